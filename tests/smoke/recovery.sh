#!/usr/bin/env bash
# A return with unsaved changes when the program is told to end (kill -HUP, then kill -TERM):
# the terminal is restored, the return is kept in its recovery file, and the next start offers
# it back.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
smoke_init "$1"

# The program's process: the only child of the shell that the pane runs.
program_pid() {
  pgrep -P "$(smoke_tmux list-panes -t "$SMOKE_TARGET" -F '#{pane_pid}')"
}

smoke_start
smoke_wait_for "MAIN MENU"
smoke_keys 1
smoke_wait_for "540EZ"
smoke_keys 1
smoke_wait_for "TAX ="
smoke_type "SMOKEY"
smoke_keys Enter
sleep 0.3
kill -HUP "$(program_pid)"
smoke_wait_exit
smoke_expect_exit "signal 1"
smoke_expect_after_exit 'Unsaved return kept in C:\UNNAMED!.RCV'
smoke_expect_absent "F1 Help"
[[ -f $SMOKE_DIR/UNNAMED!.RCV ]] || smoke_fail "no recovery file"
[[ ! -e $SMOKE_DIR/TEMP!.S94 ]] || smoke_fail "the temp storage file was left"

smoke_tmux kill-server 2>/dev/null || true
smoke_start
smoke_wait_for "A new return was not saved when the program stopped. Recover it?"
smoke_keys y
smoke_wait_for "SMOKEY"
[[ ! -e $SMOKE_DIR/UNNAMED!.RCV ]] || smoke_fail "the recovery file was left after loading it"
smoke_keys Enter
smoke_type "TESTER"
smoke_keys Enter
sleep 0.3
kill -TERM "$(program_pid)"
smoke_wait_exit
smoke_expect_exit "signal 15"
[[ -f $SMOKE_DIR/UNNAMED!.RCV ]] || smoke_fail "no recovery file after the second run"

smoke_tmux kill-server 2>/dev/null || true
smoke_start
smoke_wait_for "Recover it?"
smoke_keys y
smoke_wait_for "TESTER"
smoke_expect "SMOKEY"
# Leaving it without saving is asked, as for any unsaved return.
smoke_quit_unsaved
echo "recovery smoke test passed"
