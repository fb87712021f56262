#!/usr/bin/env bash
# The real program in a real terminal: a new Form 540, a name and an amount typed, a statement
# opened with F6 on the wages line, two rows with their running total, and back on the form the
# "*" mark on the wages line with the statement's total in it; the screen kept up to date by its
# changes alone is the one drawn anew.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
smoke_init "$1"

smoke_new_540
smoke_type "PAT"
smoke_keys Enter
smoke_wait_for "PAT"

smoke_to_wages_line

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
# Only the changed cells were sent as the lines were typed: the whole screen drawn anew (the
# terminal resized and back) shows the same.
typed=$(smoke_capture)
smoke_tmux resize-window -t "$SMOKE_TARGET" -x 81 -y 25
smoke_tmux resize-window -t "$SMOKE_TARGET" -x 80 -y 25
sleep 0.5
[[ $(smoke_capture) == "$typed" ]] || smoke_fail "the screen drawn anew differs from the one updated cell by cell"
smoke_keys Escape
smoke_wait_for "State wages"
smoke_capture | sed -n "${wages_row}p" | grep -q '\*.*1234\.56' \
  || smoke_fail "the wages line does not show the statement mark and total"

smoke_quit_unsaved
echo "statement smoke test passed"
