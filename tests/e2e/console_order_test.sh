#!/usr/bin/env bash
# The console, standard output and standard error together as a terminal
# shows them: with no options the game's own "NOW LOADING…" comes first, and
# how the mouse is read goes unsaid while it is the usual raw motion; with
# --verbose it is said. Usage: console_order_test.sh GAME RUN_DIR
set -u
GAME=$1
RUN_DIR=$2
source "$(dirname "$0")/lib.sh"

# Starts the game with the given options, both its streams into one file
# (stdout, which wait_output reads), and leaves at the prompt.
console_of() {
  rm -f "$SANDBOX/stdin" "$SANDBOX/stdout"
  mkfifo "$SANDBOX/stdin"
  (cd "$SANDBOX" && SDL_AUDIODRIVER=dummy exec "$GAME" "$@" <"$SANDBOX/stdin" >"$SANDBOX/stdout" 2>&1) &
  GAME_PID=$!
  exec 7>"$SANDBOX/stdin"
  wait_window
  wait_output "１："
  send_line 2
  wait_exit 10
  exec 7>&-
}

make_sandbox
console_of
FIRST=$(head -n 1 "$SANDBOX/stdout")
[ "$FIRST" = "NOW LOADING…" ] || fail "the console opens with '$FIRST', not NOW LOADING…: $(cat "$SANDBOX/stdout")"
grep -q "mouse:" "$SANDBOX/stdout" && fail "the usual way of reading the mouse is said: $(cat "$SANDBOX/stdout")"

console_of --verbose
grep -q "quorrelstead: mouse: aiming from XInput2 raw motion" "$SANDBOX/stdout" ||
  fail "--verbose does not say how the mouse is read: $(cat "$SANDBOX/stdout")"
echo "console order: all checks passed"
