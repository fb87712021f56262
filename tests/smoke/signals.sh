#!/usr/bin/env bash
# Signals and the keys that stand for them, with the program run from an interactive shell as a
# preparer runs it: Ctrl-Z typed and SIGTSTP sent stop the program with the terminal given back,
# and "fg" brings the screen back; Ctrl-C typed is only a key; SIGINT and SIGQUIT keep an
# unsaved return in its recovery file; a save that meets the file-size limit fails as on a full
# disk and the program goes on.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
smoke_init "$1"

# An interactive shell in the pane, so that it controls jobs (stops and "fg").
shell_start() {
  smoke_tmux new-session -d -s "$SMOKE_TARGET" -x 80 -y 25 \
    "env -i PATH=$PATH HOME=$SMOKE_DIR TERM=xterm-256color LC_ALL=C.UTF-8 PS1='smoke\$ ' bash --norc --noprofile -i" \; \
    set-option -g remain-on-exit on \; set-option -g status off
  smoke_wait_for 'smoke$'
  smoke_type "cd $SMOKE_DIR"
  smoke_keys Enter
}

# Runs a command line in the shell, as a job of its own (a list after it would run on as soon
# as the job stops).
shell_run() {
  rm -f "$SMOKE_DIR/.smoke-exit"
  smoke_type "$1"
  smoke_keys Enter
}

# Waits until the program has ended, then has the shell tell how (smoke_wait_exit).
shell_wait_exit() {
  local pid=$1
  for _ in $(seq $(( SMOKE_TIMEOUT * 10 ))); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  smoke_type "echo \$? > .smoke-exit"
  smoke_keys Enter
  smoke_wait_exit
}

program_pid() {
  local pid
  for _ in $(seq 50); do
    pid=$(pgrep -x "$SMOKE_PROGRAM" -s "$(smoke_tmux list-panes -t "$SMOKE_TARGET" -F '#{pane_pid}')" | head -1) || true
    [[ -n $pid ]] && { echo "$pid"; return 0; }
    sleep 0.1
  done
  smoke_fail "the program is not running"
}

# Waits until the process is in the state (ps: T stopped, S sleeping).
wait_state() {
  local pid=$1 want=$2
  for _ in $(seq $(( SMOKE_TIMEOUT * 10 ))); do
    [[ $(ps -o stat= -p "$pid" | cut -c1) == "$want" ]] && return 0
    sleep 0.1
  done
  smoke_fail "process $pid is not in state $want"
}

alternate_screen() {
  smoke_tmux display-message -p -t "$SMOKE_TARGET" '#{alternate_on}'
}

# The program stopped: the terminal is the shell's again (the normal screen, no form on it).
expect_stopped() {
  wait_state "$1" T
  smoke_wait_for "Stopped"
  [[ $(alternate_screen) == 0 ]] || smoke_fail "the terminal was not given back"
  smoke_expect_absent "F1 Help"
}

expect_back() {
  wait_state "$1" S
  smoke_wait_for "SMOKEY"
  smoke_expect "F1 Help"
  [[ $(alternate_screen) == 1 ]] || smoke_fail "the screen was not taken back"
}

shell_start
shell_run ./ca94
smoke_wait_for "MAIN MENU"
smoke_keys 1
smoke_wait_for "540EZ"
smoke_keys 1
smoke_wait_for "TAX ="
smoke_type "SMOKEY"
smoke_keys Enter
pid=$(program_pid)

smoke_keys C-z
expect_stopped "$pid"
smoke_type "fg"
smoke_keys Enter
expect_back "$pid"

kill -TSTP "$pid"
expect_stopped "$pid"
smoke_type "fg"
smoke_keys Enter
expect_back "$pid"

# Ctrl-C is a key: the program goes on, the return as it was.
smoke_keys C-c
sleep 0.3
expect_back "$pid"

kill -INT "$pid"
shell_wait_exit "$pid"
smoke_expect_exit "signal 2"
smoke_wait_for 'Unsaved return kept in C:\UNNAMED!.RCV'
[[ $(alternate_screen) == 0 ]] || smoke_fail "the terminal was not restored"
[[ -f $SMOKE_DIR/UNNAMED!.RCV ]] || smoke_fail "no recovery file after SIGINT"

shell_run ./ca94
smoke_wait_for "A new return was not saved when the program stopped. Recover it?"
smoke_keys y
smoke_wait_for "SMOKEY"
pid=$(program_pid)
kill -QUIT "$pid"
shell_wait_exit "$pid"
smoke_expect_exit "signal 3"
[[ -f $SMOKE_DIR/UNNAMED!.RCV ]] || smoke_fail "no recovery file after SIGQUIT"

# A file-size limit below a return's size: the save fails as on a full disk, leaves no
# temporary file, and the return stays in memory to be saved elsewhere or kept.
shell_run "(ulimit -f 1; exec ./ca94)"
smoke_wait_for "Recover it?"
pid=$(program_pid)
smoke_keys y
smoke_wait_for "SMOKEY"
smoke_keys F2
smoke_wait_for "Description"
smoke_keys Enter
smoke_type "LIMITED"
smoke_keys F2
smoke_wait_for "Diskette error (probably full)"
[[ ! -e $SMOKE_DIR/LIMITED.\$\$\$ ]] || smoke_fail "the partial temporary file was left"
[[ ! -e $SMOKE_DIR/LIMITED.CA4 ]] || smoke_fail "a return was saved past the limit"
smoke_keys Escape
smoke_wait_for "SMOKEY"
smoke_keys Escape
smoke_wait_for "OK to quit without saving tax return?"
smoke_keys y
smoke_wait_for "MAIN MENU"
smoke_keys q
shell_wait_exit "$pid"
smoke_expect_exit 0
echo "signals smoke test passed"
