#!/usr/bin/env bash
# The real program in a real terminal: accented names typed on the name lines and on a
# statement row are stored and shown, never run as commands; keys typed while the terminal is
# too small for the screen are ignored.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
smoke_init "$1"

smoke_new_540
smoke_type "Agnès"
smoke_keys Tab
smoke_type "Núñez"
smoke_keys Tab
smoke_wait_for "Núñez"
smoke_row 3 | grep -q "Agnès .*Núñez" || smoke_fail "the names are not on their lines"

smoke_to_wages_line

smoke_keys F6
smoke_wait_for "Form 540 Line"
smoke_keys Enter            # from the name line to the first description
smoke_type "Rent"
smoke_keys Enter
smoke_type "50"
smoke_keys Enter
smoke_type "Food"
smoke_keys Enter
smoke_type "20"
smoke_keys Enter
smoke_wait_for "70.00"
smoke_keys Up Up Up Up      # back to the first description
smoke_type "Zè Núñez"
smoke_keys Enter
smoke_wait_for "Zè Núñez"
smoke_expect "Food"
smoke_expect "70.00"
smoke_expect "Form 540 Line"

smoke_tmux resize-window -t "$SMOKE_TARGET" -x 79 -y 25
smoke_wait_for "Please enlarge the terminal to 80x25"
smoke_type "Bob"
smoke_keys Enter M-\` Escape F10
sleep 0.5
smoke_tmux resize-window -t "$SMOKE_TARGET" -x 80 -y 25
smoke_wait_for "Form 540 Line"
smoke_expect "Zè Núñez"
smoke_expect "Food"
smoke_expect "70.00"
smoke_expect_absent "Bob"

smoke_keys Escape
smoke_wait_for "State wages"
smoke_quit_unsaved
echo "keys smoke test passed"
