#!/usr/bin/env bash
# Full screen on the real binary: F11 makes the window the size of the
# screen and back, in the menu and in play; the aim turns by exactly 0.2
# degrees per pixel there too; --fullscreen starts that way. The 600x600
# window looks exactly as it did before windows could take other shapes.
# Frames are compared pixel for pixel.
# Usage: fullscreen_test.sh GAME RUN_DIR [GAME OPTION...]
# With --no-raw-motion the aim follows pointer positions, and every move is
# pulled back to the middle of the window, which is checked too.
set -u
GAME=$1
RUN_DIR=$2
shift 2
OPTIONS="$*"
raw_motion=1
case " $OPTIONS " in *" --no-raw-motion "*) raw_motion=0 ;; esac
GAME_ARGS=$OPTIONS
source "$(dirname "$0")/lib.sh"
KEPT="$(dirname "$0")/frames"

# "x y width height" of the window on the screen.
geometry() {
  xwininfo -id "$WINDOW" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}

has_size() { set -- "$1" "$2" $(geometry); [ "$5" = "$1" ] && [ "$6" = "$2" ]; }

# Waits until the window has the given size.
wait_size() { wait_until 20 "the window at ${1}x${2} (it is $(geometry))" has_size "$1" "$2"; }

screen_size() { xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }'; }

read -r SCREEN_W SCREEN_H <<<"$(screen_size)"

make_sandbox
quiet_course 0
printf 3 >"$SANDBOX/data.dat"  # every course offered, as in the kept menu
start_to_menu

# The menu: as kept; full screen and back.
expect same menu "$KEPT/menu_600.png" "the 600x600 menu differs from the kept picture"
key F11
wait_size "$SCREEN_W" "$SCREEN_H"
settled_shot menu_full
[ "$(red_at menu_full 5 5)" -eq 255 ] || fail "full-screen menu background is not white"
key F11
wait_size 600 600
[ "$(geometry)" = "1 1 600 600" ] || fail "the window came back at $(geometry)"
expect same menu_back "$KEPT/menu_600.png" "the menu differs after full screen and back"

# Play in the window, as kept, then turned 10 degrees to the right.
enter_play
# Aiming by position, the first motion only sets the reference.
[ "$raw_motion" -eq 0 ] && xdotool mousemove_relative -- 1 0 2>/dev/null
expect same straight "$KEPT/play_start_600.png" "the 600x600 play view differs from the kept picture"
burst 10 5 0
expect differs right straight "the view did not turn"

# Going full screen and back leaves the aim where it was.
key F11
wait_size "$SCREEN_W" "$SCREEN_H"
settled_shot full_right
[ "$(red_at full_right 3 3)" -lt 20 ] || fail "no mask in the full-screen corner"
[ "$(red_at full_right $((SCREEN_W - 3)) $((SCREEN_H / 2)))" -lt 20 ] || fail "no mask at the full-screen edge"
key F11
wait_size 600 600
expect same right_again right "full screen and back moved the aim"
key F11
wait_size "$SCREEN_W" "$SCREEN_H"
expect same full_right_again full_right "full screen a second time moved the aim"

# In full screen: back to straight, then past the aim's limits and back by
# exactly the pixels that 45 degrees right and 20 down take at 0.2 a pixel.
burst 10 -5 0
expect differs full_straight full_right "the view did not turn in full screen"
# Aiming by position, the pointer is pulled back to the middle of the full
# screen after moving.
if [ "$raw_motion" -eq 0 ]; then
  read -r wx wy ww wh <<<"$(geometry)"
  pointer=$(xdotool getmouselocation 2>/dev/null | sed 's/x:\([-0-9]*\) y:\([-0-9]*\).*/\1 \2/')
  [ "$pointer" = "$((wx + ww / 2)) $((wy + wh / 2))" ] || fail "the pointer rests at $pointer, not in the middle"
fi

for i in 1 2 3 4 5 6; do burst 10 5 0; done  # 300 pixels: held at 45 degrees
expect differs full_limit full_straight "the view did not turn to its limit"
for i in 1 2 3 4 5 6 7 8 9; do burst 5 -5 0; done  # 225 pixels: 45 degrees back
expect same full_back full_straight "225 pixels from the limit do not turn 45 degrees"
for i in 1 2 3; do burst 10 0 5; done  # 150 pixels down: held at 20 degrees
# Aiming by position, every move is measured from the last pull-back: the
# way back starts once the game has caught up with the way down.
expect differs full_low full_straight "the view did not tilt to its limit"
for i in 1 2; do burst 10 0 -5; done   # 100 pixels up: 20 degrees
expect same full_level full_straight "100 pixels from the lower limit do not tilt 20 degrees"
# One move at a time turns as a burst does.
for i in $(seq 1 10); do
  xdotool mousemove_relative -- 5 0 2>/dev/null
  sleep 0.15
done
expect same full_right_slowly full_right "moves one by one turn differently in full screen"
burst 10 -5 0

# And back to the window as it was.
key F11
wait_size 600 600
[ "$(geometry)" = "1 1 600 600" ] || fail "the window came back at $(geometry)"
expect same back "$KEPT/play_start_600.png" "the play view differs after full screen and back"
key Escape
wait_exit 10
[ "$STATUS" -eq 0 ] || fail "Escape ended with status $STATUS"

# Started with --fullscreen: the menu fills the screen; F11 brings the window.
rm -f "$SANDBOX/stdin"
GAME_ARGS="--fullscreen $OPTIONS" start_to_menu
wait_size "$SCREEN_W" "$SCREEN_H"
key F11
wait_size 600 600
[ "$(geometry)" = "1 1 600 600" ] || fail "the window came back at $(geometry)"
expect same menu_window "$KEPT/menu_600.png" "the menu differs after starting in full screen"
key Escape
wait_exit 10
[ "$STATUS" -eq 0 ] || fail "Escape ended with status $STATUS"
echo "fullscreen: all checks passed"
