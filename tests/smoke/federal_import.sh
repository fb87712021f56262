#!/usr/bin/env bash
# A federal return file in the program directory (the federal data path when no federal program
# is installed): F3 on a new Form 540 lists it with its description, Enter fills the form and
# names the return after it, and line 24 shows the tax of the imported income.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
smoke_init "$1"

# Records: a 2-byte little-endian length counting the whole record, the type, the data.
{
  printf '\x29\x00H04/15/9512:00Doe federal return       '
  printf '\x29\x00F\x01\x01'; printf '\x00%.0s' {1..36}
  printf '\x0c\x00D\x00\x00\x00\x00JANE\x00'
  printf '\x0b\x00D\x01\x00\x00\x00DOE\x00'
  printf '\x08\x00D\x17\x00\x01\x001'
  printf '\x0b\x00D\x9b\x00\x05\x00\x80\x58\x4f\x00'
} > "$SMOKE_DIR/DOE.R94"

smoke_start
smoke_wait_for "MAIN MENU"
smoke_keys 1
smoke_wait_for "540EZ"
smoke_keys 1
smoke_wait_for "TAX ="
smoke_keys F3
smoke_wait_for "CHOOSE A FEDERAL RETURN"
smoke_expect "Doe federal return"
smoke_keys Enter
smoke_wait_for "JANE"
smoke_expect "[DOE     ]"
tax=$(smoke_row 24)
[[ $tax == *"TAX =         3030.00"* ]] || smoke_fail "line 24 after the import: '$tax'"
# The imported return is unsaved: leaving it asks first.
smoke_keys F10
smoke_wait_for "F9  Yes F0  No"
smoke_keys F9
smoke_wait_for "MAIN MENU"
smoke_keys q
smoke_wait_exit
smoke_expect_exit 0
