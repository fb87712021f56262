#!/usr/bin/env bash
# A return typed in, saved with F2 under a new name, and loaded again after a restart: the
# same values and the same tax line come back.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
smoke_init "$1"

smoke_start
smoke_wait_for "MAIN MENU"
smoke_keys 1
smoke_wait_for "540EZ"
smoke_keys 1
smoke_wait_for "TAX ="
smoke_type "SMOKEY"
smoke_keys Enter
smoke_type "TESTER"
smoke_keys Enter
smoke_wait_for "TESTER"
before=$(smoke_settled_row 24)
smoke_keys F2
smoke_wait_for "SAVE TAX RETURN"
smoke_keys Enter
smoke_type "SMOKE"
smoke_keys Enter
smoke_type "Smoke test return"
smoke_keys F2
smoke_wait_file "$SMOKE_DIR/SMOKE.CA4"
smoke_wait_for "TAX ="
smoke_keys Escape
smoke_wait_for "MAIN MENU"
smoke_keys q
smoke_wait_exit
smoke_expect_exit 0

smoke_tmux kill-server 2>/dev/null || true
smoke_start
smoke_wait_for "MAIN MENU"
smoke_keys 1
smoke_wait_for "540EZ"
smoke_keys 2
smoke_wait_for "LOAD A TAX RETURN"
smoke_expect "Smoke test return"
smoke_keys Enter
smoke_wait_for "TESTER"
smoke_expect "SMOKEY"
after=$(smoke_settled_row 24)
[[ $before == "$after" ]] || smoke_fail "line 24 differs: '$before' then '$after'"
smoke_keys Escape
smoke_wait_for "MAIN MENU"
smoke_keys q
smoke_wait_exit
smoke_expect_exit 0
echo "save and load smoke test passed"
