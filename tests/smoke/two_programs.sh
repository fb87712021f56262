#!/usr/bin/env bash
# Two real programs in two terminals on one program directory: each keeps its statements in a
# temp storage file of its own, and the one that ends first deletes only its own file, so the
# other one's statements are still there afterwards.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
smoke_init "$1"

# cursor_to ROW: Enter until the cursor stands on the screen row (1 is the top row).
cursor_to() {
  local cursor_row
  for _ in $(seq 1 30); do
    cursor_row=$(( $(smoke_tmux display-message -p -t "$SMOKE_TARGET" '#{cursor_y}') + 1 ))
    [[ $cursor_row == "$1" ]] && return 0
    smoke_keys Enter
    sleep 0.05
  done
  smoke_fail "the cursor never reached row $1"
}

# new_return_with_statements TEXT1 AMOUNT1 TEXT2 AMOUNT2: a new Form 540 with a statement on
# the wages line and one on the next line, each with one row.
new_return_with_statements() {
  smoke_start
  smoke_wait_for "MAIN MENU"
  smoke_keys 1
  smoke_wait_for "540EZ"
  smoke_keys 1
  smoke_wait_for "Your name and address"
  smoke_keys M-2
  smoke_wait_for "State wages"
  wages_row=$(smoke_capture | grep -n "State wages" | head -1 | cut -d: -f1)
  cursor_to "$wages_row"
  add_row "$1" "$2"
  smoke_keys Down
  cursor_to $(( wages_row + 1 ))
  add_row "$3" "$4"
}

add_row() {
  smoke_keys F6
  smoke_wait_for "Form 540 Line"
  smoke_keys Enter
  smoke_type "$1"
  smoke_keys Enter
  smoke_type "$2"
  smoke_keys Enter
  smoke_wait_for "$2.00"
  smoke_keys Escape
  smoke_wait_for "State wages"
}

# expect_statement ROW TEXT AMOUNT: F6 on the row shows the statement's row, then Esc.
expect_statement() {
  cursor_to "$1"
  smoke_keys F6
  smoke_wait_for "Form 540 Line"
  smoke_capture | grep -q "1\.  $2 .*$3" || smoke_fail "the statement does not show $2 $3"
  smoke_keys Escape
  smoke_wait_for "State wages"
}

temp_files() { (cd "$SMOKE_DIR" && ls -1 | grep '^TEMP!.*\.S94$' | tr '\n' ' ') || true; }

quit_unsaved() {
  smoke_quit_unsaved
  rm -f "$SMOKE_DIR/.smoke-exit"
}

SMOKE_TARGET=first
new_return_with_statements "First" 100 "Second" 200

SMOKE_TARGET=second
new_return_with_statements "Other" 999 "More" 888
[[ $(temp_files) == "TEMP!.S94 TEMP!1.S94 " ]] || smoke_fail "temp storage files: $(temp_files)"
quit_unsaved
[[ $(temp_files) == "TEMP!.S94 " ]] || smoke_fail "after the second program: $(temp_files)"

SMOKE_TARGET=first
expect_statement "$wages_row" "First" "100.00"
expect_statement $(( wages_row + 1 )) "Second" "200.00"
quit_unsaved
[[ -z $(temp_files) ]] || smoke_fail "left behind: $(temp_files)"
echo "two programs smoke test passed"
