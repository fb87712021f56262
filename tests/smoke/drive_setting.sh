#!/usr/bin/env bash
# The real program with a drive setting that maps C: elsewhere: C: stays the program
# directory, the program starts and says so, and the other drives of the setting are mapped.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
smoke_init "$1"

elsewhere=$SMOKE_DIR/ELSEWHERE
mkdir "$elsewhere" "$SMOKE_DIR/D"
# The tmux server started for this script passes its environment on to the program.
export CA94_DRIVES="C=$elsewhere;D=$SMOKE_DIR/D"
smoke_start
smoke_wait_for "MAIN MENU"
smoke_expect "CA94_DRIVES may not map C: (the program directory)"
# Drive D: is there: the configuration screen takes it as the data path.
smoke_keys 4 1
smoke_wait_for "DRIVES, PATHS AND SETTINGS"
smoke_type 'D:\'
smoke_keys C-End Enter
smoke_expect_absent "Drive and/or path invalid."
smoke_keys Escape
smoke_wait_for "SYSTEM CONFIGURATION"
smoke_keys q
smoke_wait_for "MAIN MENU"
smoke_keys q
smoke_wait_exit
smoke_expect_exit 0
[[ -z $(ls -A "$elsewhere") ]] || smoke_fail "files were written to the directory given for C:"
grep -q $'^BD:\\\\\r$' "$SMOKE_DIR/CA94.OPT" || smoke_fail "the data path D:\\ was not stored"
echo "drive setting smoke test passed"
