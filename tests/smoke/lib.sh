# Shared helpers for smoke tests: the real program in a real terminal (tmux).
#
# A script receives the path of the built binary as $1 and does, for example:
#   source "$(dirname "$0")/lib.sh"
#   smoke_init "$1"
#   smoke_start
#   smoke_wait_for "MAIN MENU"
#   smoke_keys Escape
#   smoke_wait_exit
#   smoke_expect_exit 0
# Each script gets its own tmux server and a fresh copy of the program directory, both removed
# when the script ends, however it ends.

SMOKE_TIMEOUT=${SMOKE_TIMEOUT:-10}   # seconds that a wait may take before the test fails
export LC_ALL=C.UTF-8               # tmux must read and capture the box characters as UTF-8

# smoke_init BINARY: copies the program directory (the binary's directory) to a temporary one,
# leaving out the build system's files and anything an earlier run of the program wrote there.
smoke_init() {
  local binary=$1
  if [[ ! -x $binary ]]; then
    echo "smoke: no program at '$binary'" >&2
    exit 1
  fi
  SMOKE_PROGRAM=$(basename "$binary")
  SMOKE_DIR=$(mktemp -d "${TMPDIR:-/tmp}/ca94-smoke.XXXXXX")
  SMOKE_SOCKET=ca94-smoke-$$
  SMOKE_TARGET=smoke
  trap smoke_cleanup EXIT
  # A killed script (a test timeout) must clean up too: turn the signal into an exit.
  trap 'exit 1' INT TERM HUP
  find "$(dirname "$binary")" -mindepth 1 -maxdepth 1 -type f \
    ! -name 'CMakeCache.txt' ! -name 'Makefile' ! -name '*.cmake' ! -name '*.json' \
    ! -name '*.tcl' ! -iname '*.opt' ! -iname '*.ca4' ! -iname '*.bca' ! -iname '*.$$$' \
    ! -iname 'temp!*' ! -iname '*.ldt' ! -iname '*.rpt' \
    -exec cp -p {} "$SMOKE_DIR"/ \;
}

smoke_tmux() {
  tmux -L "$SMOKE_SOCKET" -f /dev/null "$@"
}

# smoke_start [ARG...]: starts the program in the copy, in a detached 80x25 terminal of type
# $SMOKE_TERM (xterm-256color unless set). The pane stays after the program ends, so that its
# last screen can be read.
smoke_start() {
  local command arg
  printf -v command 'env TERM=%q ./%q' "${SMOKE_TERM:-xterm-256color}" "$SMOKE_PROGRAM"
  for arg in "$@"; do
    printf -v command '%s %q' "$command" "$arg"
  done
  rm -f "$SMOKE_DIR/.smoke-exit"
  # The shell only records how the program ended: tmux does not always learn a dead pane's
  # status. The options go after new-session: before it there may be no server to hold them.
  printf -v command 'cd %q && %s; echo $? > .smoke-exit' "$SMOKE_DIR" "$command"
  smoke_tmux new-session -d -s "$SMOKE_TARGET" -x 80 -y 25 "$command" \; \
    set-option -g remain-on-exit on \; set-option -g status off
}

# smoke_keys KEY...: presses keys by their tmux names (Enter, Escape, F1, Up, C-e, M-x ...).
smoke_keys() {
  smoke_tmux send-keys -t "$SMOKE_TARGET" "$@"
}

# smoke_bytes HEX...: sends these bytes as the terminal's input (1b 5b 41 is Esc [ A).
smoke_bytes() {
  smoke_tmux send-keys -t "$SMOKE_TARGET" -H "$@"
}

# smoke_type TEXT: types the text character by character.
smoke_type() {
  smoke_tmux send-keys -t "$SMOKE_TARGET" -l "$1"
}

# smoke_capture: prints the screen, one line per row.
smoke_capture() {
  smoke_tmux capture-pane -p -t "$SMOKE_TARGET"
}

# smoke_capture_all: the screen with the lines scrolled above it. When the program has ended,
# tmux's "Pane is dead" line scrolls the screen up by one, so what the program left on the top
# row is only found here.
smoke_capture_all() {
  smoke_tmux capture-pane -p -S -25 -t "$SMOKE_TARGET"
}

# smoke_row N: prints screen row N (1 is the top row).
smoke_row() {
  smoke_capture | sed -n "${1}p"
}

# smoke_fail MESSAGE: ends the test as failed, showing the screen.
smoke_fail() {
  echo "smoke: $1" >&2
  echo "--- screen ---" >&2
  smoke_capture >&2
  exit 1
}

# smoke_wait_for TEXT [SECONDS]: waits until the text is on the screen.
smoke_wait_for() {
  local text=$1 tries=$(( ${2:-$SMOKE_TIMEOUT} * 10 ))
  while (( tries-- > 0 )); do
    smoke_capture | grep -qF -- "$text" && return 0
    sleep 0.1
  done
  smoke_fail "'$text' did not appear"
}

# smoke_wait_file PATH: waits until the file exists (a save reaches the disk after the screen
# has already moved on).
smoke_wait_file() {
  local tries=$(( SMOKE_TIMEOUT * 10 ))
  while (( tries-- > 0 )); do
    [[ -f $1 ]] && return 0
    sleep 0.1
  done
  smoke_fail "no $1"
}

# smoke_settled_row N: row N once it has stopped changing (the program redraws it after a key,
# and a busy machine may show the row before that).
smoke_settled_row() {
  local last now tries=$(( SMOKE_TIMEOUT * 5 ))
  last=$(smoke_row "$1")
  while (( tries-- > 0 )); do
    sleep 0.2
    now=$(smoke_row "$1")
    [[ $now == "$last" ]] && { printf '%s\n' "$now"; return 0; }
    last=$now
  done
  smoke_fail "row $1 kept changing"
}

# smoke_expect TEXT / smoke_expect_absent TEXT: the text is / is not on the screen now.
smoke_expect() {
  smoke_capture | grep -qF -- "$1" || smoke_fail "'$1' is not on the screen"
}

smoke_expect_after_exit() {
  smoke_capture_all | grep -qF -- "$1" || smoke_fail "'$1' is not in the terminal's output"
}

smoke_expect_absent() {
  ! smoke_capture | grep -qF -- "$1" || smoke_fail "'$1' is on the screen"
}

# smoke_wait_exit [SECONDS]: waits until the program has ended; its exit status ("signal N"
# when a signal ended it) is then in SMOKE_EXIT_STATUS, and smoke_capture shows what the
# terminal was left showing, above tmux's own "Pane is dead" line.
smoke_wait_exit() {
  local tries=$(( ${1:-$SMOKE_TIMEOUT} * 10 ))
  while (( tries-- > 0 )); do
    if [[ -s $SMOKE_DIR/.smoke-exit ]]; then
      SMOKE_EXIT_STATUS=$(<"$SMOKE_DIR/.smoke-exit")
      # A status above 128 is a signal, as the shell reports it.
      (( SMOKE_EXIT_STATUS > 128 )) && SMOKE_EXIT_STATUS="signal $(( SMOKE_EXIT_STATUS - 128 ))"
      return 0
    fi
    sleep 0.1
  done
  smoke_fail "the program did not end"
}

# smoke_expect_exit STATUS: the program ended with this exit status.
smoke_expect_exit() {
  [[ $SMOKE_EXIT_STATUS == "$1" ]] || smoke_fail "exit status ${SMOKE_EXIT_STATUS:-none}, expected $1"
}

# smoke_new_540: starts the program and a new Form 540 from the main menu.
smoke_new_540() {
  smoke_start
  smoke_wait_for "MAIN MENU"
  smoke_keys 1
  smoke_wait_for "540EZ"
  smoke_keys 1
  smoke_wait_for "Your name and address"
}

# smoke_to_wages_line: page 2 of Form 540, then Enter until the cursor stands on the wages line,
# whose screen row it leaves in wages_row.
smoke_to_wages_line() {
  smoke_keys M-2
  smoke_wait_for "State wages"
  local cursor_row
  wages_row=$(smoke_capture | grep -n "State wages" | head -1 | cut -d: -f1)
  for _ in $(seq 1 30); do
    cursor_row=$(( $(smoke_tmux display-message -p -t "$SMOKE_TARGET" '#{cursor_y}') + 1 ))
    [[ $cursor_row == "$wages_row" ]] && return 0
    smoke_keys Enter
    sleep 0.05
  done
  smoke_fail "the cursor never reached the wages line"
}

# smoke_quit_unsaved: from a main form with unsaved changes, Esc, "y" to quit without saving,
# then Q in the main menu; the program must end with status 0.
smoke_quit_unsaved() {
  smoke_keys Escape
  smoke_wait_for "OK to quit without saving tax return?"
  smoke_keys y
  smoke_wait_for "MAIN MENU"
  smoke_keys q
  smoke_wait_exit
  smoke_expect_exit 0
}

smoke_cleanup() {
  smoke_tmux kill-server 2>/dev/null
  # A program that the hangup found with unsaved changes may still be writing its recovery
  # file for a moment.
  if [[ -n ${SMOKE_DIR:-} ]]; then
    for _ in $(seq 20); do rm -rf "$SMOKE_DIR" 2>/dev/null && break; sleep 0.1; done
  fi
  return 0
}
