# Shared by ./run and ./test: install the Debian packages the build needs, then configure and
# build into build/.
set -euo pipefail

CA94_PACKAGES=(g++ cmake make pkg-config libncurses-dev libcairo2-dev fonts-dejavu-core libgtest-dev libbenchmark-dev
               libcli11-dev nlohmann-json3-dev poppler-utils qpdf ncurses-term parallel tmux)

install_missing_packages() {
  local missing=()
  for p in "${CA94_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

# build_program TOP [TARGET]: configures build/ and builds everything, or only TARGET.
build_program() {
  local top="$1"
  cmake -S "$top" -B "$top/build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$top/build" -j "$(nproc)" ${2:+--target "$2"}
}
