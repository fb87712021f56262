#!/usr/bin/env bash
# The fuzz tests run long: every cut and every flip of each data file, and ten times the rounds
# of random input that ./test gives them. Builds the fuzz target first; takes minutes.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/scripts/setup.sh"
build_program "$top" ca94_return_fuzz
cd "$top/build"
CA94_FUZZ_LONG=1 ctest --output-on-failure -j "$(nproc)" -R '^fuzz\.'
