#!/usr/bin/env bash
# The real program under terminal types other than xterm: under screen-256color (tmux's own
# keys) and under cons25, the FreeBSD console, whose F1-F12 are Esc [ M .. Esc [ X (its F5 is
# what xterm sends for F2), the keys do in a form what they do on xterm.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
smoke_init "$1"

# wait_cursor ROW,COL: waits until the cursor stands there (counted from 0, as tmux does).
wait_cursor() {
  local tries=$(( SMOKE_TIMEOUT * 10 )) at
  while (( tries-- > 0 )); do
    at=$(smoke_tmux display-message -p -t "$SMOKE_TARGET" '#{cursor_y},#{cursor_x}')
    [[ $at == "$1" ]] && return 0
    sleep 0.1
  done
  smoke_fail "the cursor is at $at, not at $1"
}

# press KEY: the key as the terminal under test sends it. After Esc the next key waits, or it
# would be read as Alt with that key.
declare -A sent
press() {
  local how=${sent[$1]}
  if [[ $how == key:* ]]; then smoke_keys "${how#key:}"; else smoke_bytes $how; fi
}

# In a new Form 540 with a name typed: the lines of page 1 by Tab, Shift-Tab, Home and End, the
# pages by PgDn and PgUp, then the F5, F8 and F10 windows.
try_form_keys() {
  smoke_start
  smoke_wait_for "MAIN MENU"
  smoke_keys 1
  smoke_wait_for "New Form 540"
  smoke_keys 1
  smoke_wait_for "Your name and address"
  wait_cursor 2,21
  smoke_type "Ann"
  press Tab
  wait_cursor 2,54
  press BTab
  wait_cursor 2,21
  press End
  wait_cursor 20,69
  press Home
  wait_cursor 2,21
  press PageDown
  smoke_wait_for "PG  2 of  6"
  press PageUp
  smoke_wait_for "PG  1 of  6"
  press F5
  smoke_wait_for "COMMANDS MENU"
  smoke_expect_absent "SAVE TAX RETURN"
  smoke_keys Escape
  sleep 0.3
  press F8
  smoke_wait_for "FORMS LIST"
  smoke_keys Escape
  sleep 0.3
  press F10
  smoke_wait_for "OK to quit without saving tax return?"
}

for k in Tab BTab End Home PageDown PageUp F5 F8 F10; do sent[$k]=key:$k; done
SMOKE_TERM=screen-256color try_form_keys

sent=([Tab]=09 [BTab]="1b 5b 5a" [End]="1b 5b 46" [Home]="1b 5b 48" [PageDown]="1b 5b 47"
      [PageUp]="1b 5b 49" [F5]="1b 5b 51" [F8]="1b 5b 54" [F10]="1b 5b 56")
smoke_tmux kill-session -t "$SMOKE_TARGET"
# The hangup kept the unsaved return for recovery; the second run starts without it.
for _ in $(seq 50); do compgen -G "$SMOKE_DIR/*.RCV" >/dev/null && break; sleep 0.1; done
rm -f "$SMOKE_DIR"/*.RCV
SMOKE_TERM=cons25 try_form_keys
