#!/usr/bin/env bash
# The real program in a real terminal: accented names typed on the name lines and on a
# statement row are stored and shown, never run as commands; keys typed while the terminal is
# too small for the screen are ignored.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
smoke_init "$1"

smoke_start
smoke_wait_for "MAIN MENU"
smoke_keys 1
smoke_wait_for "540EZ"
smoke_keys 1
smoke_wait_for "Your name and address"
smoke_type "Agnès"
smoke_keys Tab
smoke_type "Núñez"
smoke_keys Tab
smoke_wait_for "Núñez"
smoke_row 3 | grep -q "Agnès .*Núñez" || smoke_fail "the names are not on their lines"

# Page 2, then down to the wages line: Enter until the cursor stands on its row.
smoke_keys M-2
smoke_wait_for "State wages"
wages_row=$(smoke_capture | grep -n "State wages" | head -1 | cut -d: -f1)
for _ in $(seq 1 30); do
  cursor_row=$(( $(smoke_tmux display-message -p -t "$SMOKE_TARGET" '#{cursor_y}') + 1 ))
  [[ $cursor_row == "$wages_row" ]] && break
  smoke_keys Enter
  sleep 0.05
done
[[ $cursor_row == "$wages_row" ]] || smoke_fail "the cursor never reached the wages line"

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
smoke_keys Escape
smoke_wait_for "OK to quit without saving tax return?"
smoke_keys y
smoke_wait_for "MAIN MENU"
smoke_keys q
smoke_wait_exit
smoke_expect_exit 0
echo "keys smoke test passed"
