#!/usr/bin/env bash
# The real program in a real terminal: a new Form 540, a name and an amount typed, a statement
# opened with F6 on the wages line, two rows with their running total, and back on the form the
# "*" mark on the wages line with the statement's total in it.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
smoke_init "$1"

smoke_start
smoke_wait_for "MAIN MENU"
smoke_keys 1
smoke_wait_for "540EZ"
smoke_keys 1
smoke_wait_for "Your name and address"
smoke_type "PAT"
smoke_keys Enter
smoke_wait_for "PAT"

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
smoke_type "Employer one"
smoke_keys Enter
smoke_type "1000"
smoke_keys Enter
smoke_type "Employer two"
smoke_keys Enter
smoke_type "234.56"
smoke_keys Enter
smoke_wait_for "1234.56"     # the running total
smoke_keys Escape
smoke_wait_for "State wages"
smoke_capture | sed -n "${wages_row}p" | grep -q '\*.*1234\.56' \
  || smoke_fail "the wages line does not show the statement mark and total"

smoke_keys Escape
smoke_wait_for "OK to quit without saving tax return?"
smoke_keys y
smoke_wait_for "MAIN MENU"
smoke_keys q
smoke_wait_exit
smoke_expect_exit 0
echo "statement smoke test passed"
