#!/usr/bin/env bash
# The real program in a real 80x25 terminal: the main menu appears, F10 and Q each end the
# program with the closing screen left readable, and the terminal is restored.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
smoke_init "$1"

for quit in F10 q; do
  smoke_tmux kill-server 2>/dev/null || true
  smoke_start
  smoke_wait_for "MAIN MENU"
  smoke_expect "F0Return"
  smoke_keys 1
  smoke_wait_for "540EZ"
  smoke_keys Escape
  smoke_wait_for "MAIN MENU"
  smoke_keys "$quit"
  smoke_wait_exit
  smoke_expect_exit 0
  # The full-screen mode has ended: the closing lines stand in the ordinary terminal output.
  smoke_expect_after_exit "THANK YOU for using Velkor"
  smoke_expect_after_exit "REMEMBER TO BACKUP YOUR TAX RETURN DATA FILES."
  smoke_expect_absent "F0Return"
done
echo "main menu smoke test passed"
