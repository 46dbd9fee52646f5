#!/usr/bin/env bash
# Mouse-look on the real binary: however the pointer's movements arrive, in
# bursts, one by one, or with a button held, the view turns by the same
# amount for the same pixels. Frames are compared pixel for pixel.
# Usage: aiming_test.sh GAME RUN_DIR
set -u
GAME=$1
RUN_DIR=$2
source "$(dirname "$0")/lib.sh"

make_sandbox
quiet_course 0
start_to_menu
enter_play
# The first movement in play only sets the reference it is measured from.
xdotool mousemove_relative -- 1 0 2>/dev/null
settled_shot straight

burst 10 5 0  # 50 pixels right: 10 degrees
expect differs right straight "the view did not turn"

burst 10 -5 0
expect same back straight "a burst there and back does not return the view"

for i in $(seq 1 10); do
  xdotool mousemove_relative -- 5 0 2>/dev/null
  sleep 0.15
done
expect same right_slowly right "moves one by one turn differently from a burst"

# With the button held (clicks find no bullets, so nothing else changes).
xdotool mousedown 1 2>/dev/null
burst 10 -5 0
xdotool mouseup 1 2>/dev/null
expect same back_held straight "held-button moves turn differently"

# Moves while the game is busy: stopped, it finds them all queued when it
# resumes, every real movement ahead of every echo.
kill -STOP "$GAME_PID"
burst 10 5 0
kill -CONT "$GAME_PID"
expect same right_busy right "moves during a busy spell turn differently"
kill -STOP "$GAME_PID"
burst 10 -5 0
sleep 0.2
kill -CONT "$GAME_PID"
expect same back_busy straight "moves during a busy spell do not return the view"

# Up and down as well, in one mixed burst.
burst 5 3 -4
burst 5 -3 4
expect same mixed straight "a mixed burst does not return the view"

key Escape
wait_exit 10
[ "$STATUS" -eq 0 ] || fail "Escape ended with status $STATUS"
echo "aiming: all checks passed"
