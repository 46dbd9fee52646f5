#!/usr/bin/env bash
# The pointer is held inside the window while a course runs, and free in the
# menu, on the results, while the window has lost the focus, and once the game
# has ended. Usage: pointer_hold_test.sh GAME RUN_DIR
set -u
GAME=$1
RUN_DIR=$2
source "$(dirname "$0")/lib.sh"

# Tries to move the pointer to a screen position far outside the window
# (which sits at (1, 1), 600x600): it is held when it stays in the window.
held() {
  local x y
  xdotool mousemove 900 800 2>/dev/null
  read -r x y < <(pointer_at)
  [ "$x" -le 600 ] && [ "$y" -le 600 ]
}
free() { ! held; }

# In play, a one-pixel move turns the view: once the picture shows it, the
# game has handled every event sent before the move.
sync_with_game() {
  capture before-sync
  xdotool mousemove_relative -- 1 0 2>/dev/null
  expect differs:10 after-sync before-sync "the game did not answer a move in play"
}

# A pointer that is let go can leave at once, so freedom is awaited; a hold
# is taken as the game handles the focus, so it is checked once the game has
# handled everything before (moving out first would find no pointer to hold).
expect_held() { sync_with_game; held || fail "$1"; }
expect_free() { wait_until 20 "$1" free; }

back_inside() { pointer_to 300 300; }

focused_on() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

make_sandbox
quiet_course 0
start_to_menu
expect_free "the pointer let go in the menu"
back_inside
enter_play
expect_held "the pointer held in the window during play"

# The focus goes to the root window: the pointer is let go, and taken again
# when the focus comes back.
ROOT=$(xwininfo -root | awk '/Window id:/ { print $4 }')
xdotool windowfocus "$WINDOW" 2>/dev/null
wait_until 10 "the focus on the game window" focused_on "$WINDOW"
expect_held "the pointer held while the window has the focus"
xdotool windowfocus "$ROOT" 2>/dev/null
expect_free "the pointer let go after the focus went elsewhere"
back_inside
xdotool windowfocus "$WINDOW" 2>/dev/null
expect_held "the pointer held again when the focus came back"

key q
wait_exit 10
[ "$STATUS" -eq 0 ] || fail "q ended with status $STATUS"
expect_free "the pointer let go once the game ended"

# A course that is over on its first tick: the results let the pointer go,
# and a retry takes it again for as long as the course runs.
printf '1\n0 0\n' >"$SANDBOX/basic.txt"
rm -f "$SANDBOX/stdin"
start_to_menu
key b
wait_until 30 "the results of a course over on its first tick" results_shown
expect_free "the pointer let go on the results"
back_inside
key Escape
wait_exit 10
echo "pointer hold: all checks passed"
