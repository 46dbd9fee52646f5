#!/usr/bin/env bash
# A long burst of mouse movement while the console prompt waits (the window
# is open, and nothing reads its events) costs the game no memory: its peak
# stays within 10 MB of a start without it, with the pointer over the window
# and away from it. Usage: prompt_motion_test.sh GAME RUN_DIR MOTION_BURST
set -u
GAME=$1
RUN_DIR=$2
MOTION_BURST=$3
source "$(dirname "$0")/lib.sh"

MOVES=400000
SLACK_KB=10240

# Starts the game, makes the given moves with the pointer over the window or
# away from it while the prompt waits, answers, and sets PEAK_KB to the
# game's peak memory once the menu has been up a while.
peak_after() {
  local moves=$1 where=$2
  rm -f "$SANDBOX/stdin" "$SANDBOX/stdout"
  start_game
  wait_window
  wait_output "１："
  if [ "$where" = over ]; then
    pointer_to 300 300
  else
    xdotool mousemove 1000 900 2>/dev/null
    wait_until 10 "the pointer away from the window" pointer_is 1000 900
  fi
  "$MOTION_BURST" "$moves" || fail "the burst of motion could not be made"
  send_line 1
  wait_output "Escまたは"
  # The game reads whatever the prompt left before it draws the menu; the
  # menu standing still is the queue read.
  wait_until 60 "the menu drawn" menu_drawn
  settled_shot menu-after-burst
  PEAK_KB=$(awk '/^VmHWM:/ { print $2 }' "/proc/$GAME_PID/status")
  [ -n "$PEAK_KB" ] || fail "no peak memory for the game"
  key Escape
  wait_exit 10
}

make_sandbox
quiet_course 0
peak_after 0 over
IDLE_KB=$PEAK_KB
echo "idle start: peak ${IDLE_KB} kB"
for where in "away from" over; do
  peak_after "$MOVES" "$where"
  echo "$MOVES moves during the prompt, pointer $where the window: peak ${PEAK_KB} kB"
  [ "$PEAK_KB" -le $((IDLE_KB + SLACK_KB)) ] ||
    fail "$MOVES moves $where the window during the prompt took the peak from ${IDLE_KB} kB to ${PEAK_KB} kB"
done
echo "prompt motion: all checks passed"
