#!/usr/bin/env bash
# A description typed longer than its field on the save screen stays in the description: the
# return is saved in the data path under its name, and the data path kept in the options file
# is the one it was.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
smoke_init "$1"

smoke_start
smoke_wait_for "MAIN MENU"
smoke_keys 1
smoke_wait_for "540EZ"
smoke_keys 1
smoke_wait_for "TAX ="
smoke_keys F2
smoke_wait_for "SAVE TAX RETURN"
smoke_keys Enter
smoke_type "LONG"
smoke_keys Enter
smoke_type "ABCDEFGHIJKLMNOPQRSTUVWXYZ12"
smoke_keys F2
smoke_wait_for "[LONG    ]"
[[ -f $SMOKE_DIR/LONG.CA4 ]] || smoke_fail "no LONG.CA4 in the data path"
if compgen -G "$SMOKE_DIR/*Z12*" >/dev/null; then smoke_fail "a file named after the description's end"; fi
smoke_keys Escape
smoke_wait_for "MAIN MENU"
smoke_keys q
smoke_wait_exit
smoke_expect_exit 0
grep -q $'^BC:\\\\ *\r$' "$SMOKE_DIR/CA94.OPT" || smoke_fail "the options file's data path changed"
echo "long description smoke test passed"
