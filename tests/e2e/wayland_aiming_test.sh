#!/usr/bin/env bash
# Mouse-look under a real Wayland compositor: weston with its X11 back end in
# a private Xvfb, the game on weston's Xwayland, and xdotool moving weston's
# own pointer on the outer Xvfb, so that the game gets real Wayland pointer
# input. No click is ever made: the compositor grants no pointer lock before
# one. The course is static, so a frame depends on the aim alone; frames are
# compared pixel for pixel.
#
# Weston's X11 back end takes its pointer's place from the first outer
# motion that enters its window. A window that already covers the outer
# pointer when weston starts gets no such motion: weston then puts its
# pointer at (0, 0) and turns later moves into relative motion from there,
# far from the game. So the outer pointer is put outside weston's window
# before weston starts, and before measuring, the test checks on Xwayland
# that the pointer really is over the game window's middle.
#
# Before a click weston grants no confinement: the real pointer can leave
# the window, and what it does outside reaches no X client. From the middle
# of the window it leaves only well past the yaw clamp (225 pixels out, the
# edge 300), so aiming is whole there; after a click the pointer stays in.
# Usage: wayland_aiming_test.sh GAME RUN_DIR
set -u
GAME=$1
RUN_DIR=$2
source "$(dirname "$0")/lib.sh"

# Weston, Xwayland and Xvfb are installed with the test packages: a missing
# one is a failure of the set-up, never a pass.
for tool in weston Xwayland Xvfb; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/deps.sh test installs it)"
done

OUTER_PID=
WESTON_PID=
WORK=$(mktemp -d)
# Ends what this test started: the game, weston (and with it Xwayland), the
# outer Xvfb.
cleanup() {
  stop_game
  [ -n "$WESTON_PID" ] && kill "$WESTON_PID" 2>/dev/null && wait "$WESTON_PID" 2>/dev/null
  [ -n "$OUTER_PID" ] && kill "$OUTER_PID" 2>/dev/null && wait "$OUTER_PID" 2>/dev/null
  rm -rf "$WORK" "${SANDBOX:-}"
}
trap cleanup EXIT

# A private Xvfb on a display number of its own choosing, large enough for
# weston's window at scale 2 (1520x1400) with room to its right. The
# sanitizers' preload stays out of the servers and the compositor: they are
# not under test, and the preload changes how weston starts.
env -u LD_PRELOAD Xvfb -displayfd 5 -screen 0 1700x1400x24 -noreset -nolisten tcp 5>"$WORK/outer" >/dev/null 2>&1 &
OUTER_PID=$!
outer_ready() { [ -s "$WORK/outer" ]; }
wait_until 15 "the outer Xvfb" outer_ready
OUTER=":$(head -n 1 "$WORK/outer")"

# Starts weston at the given scale and sets XWL to its Xwayland display.
start_weston() {
  local scale=$1 i
  mkdir -p "$WORK/runtime" && chmod 700 "$WORK/runtime"
  : >"$WORK/weston.log"
  # Outside the window weston is about to open at (0, 0): its first motion
  # then enters the window and carries the pointer's true place.
  DISPLAY=$OUTER xdotool mousemove 1690 10 2>/dev/null
  wait_until 10 "the outer pointer outside weston's window" outer_pointer_is 1690 10
  DISPLAY=$OUTER XDG_RUNTIME_DIR=$WORK/runtime env -u LD_PRELOAD weston --backend=x11-backend.so --use-pixman \
    --xwayland --socket="qs-wayland-$$-$scale" --width=760 --height=700 --scale="$scale" \
    --log="$WORK/weston.log" >/dev/null 2>"$WORK/weston.err" &
  WESTON_PID=$!
  XWL=
  for i in $(seq 1 300); do
    XWL=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$WORK/weston.log" | head -n 1)
    [ -n "$XWL" ] && break
    kill -0 "$WESTON_PID" 2>/dev/null || break
    sleep 0.05
  done
  [ -n "$XWL" ] || fail "weston did not start: $(cat "$WORK/weston.log" "$WORK/weston.err" | tail -n 3 | tr '\n' ' ')"
  # Xwayland starts when the first X program connects.
  xwayland_up() { xdpyinfo -display "$XWL" >/dev/null 2>&1; }
  wait_until 30 "weston's Xwayland on $XWL ($(tail -n 2 "$WORK/weston.log" | tr '\n' ' '))" xwayland_up
}

outer_pointer_is() { [ "$(DISPLAY=$OUTER pointer_at)" = "$1 $2" ]; }

# The pointer's place on Xwayland's root is within a pixel of (x, y).
xwayland_pointer_near() {
  local x y
  read -r x y < <(DISPLAY=$XWL pointer_at)
  [ -n "$x" ] && [ $((x - $1)) -ge -1 ] && [ $((x - $1)) -le 1 ] && [ $((y - $2)) -ge -1 ] && [ $((y - $2)) -le 1 ]
}

stop_weston() {
  grep -q "without raw motion" "$SANDBOX/stderr" && fail "the game gave raw motion up: $(cat "$SANDBOX/stderr")"
  stop_game
  kill "$WESTON_PID" 2>/dev/null
  wait "$WESTON_PID" 2>/dev/null
  WESTON_PID=
}

# Weston's pointer, moved on the outer display: n moves of (dx, dy) host
# pixels in one call of xdotool, each a little after the one before.
moves() {
  local n=$1 dx=$2 dy=$3 args=() i
  for i in $(seq 1 "$n"); do args+=(mousemove_relative -- "$dx" "$dy" sleep 0.01); done
  DISPLAY=$OUTER xdotool "${args[@]}" 2>/dev/null
}

# The same moves sent at once, as fast as they go.
outer_burst() { DISPLAY=$OUTER burst "$@"; }

# Starts the game on Xwayland, opens Basic and puts weston's pointer on the
# middle of the game window.
start_play() {
  local scale=$1
  make_sandbox_in_place
  quiet_course 0
  export DISPLAY=$XWL
  # --verbose: the game says how it reads the mouse, also when it is the
  # usual raw motion.
  GAME_ARGS=--verbose
  start_game
  send_line 1
  wait_window
  wait_output "Escまたは"
  # The window's place on the root, which the frame around it does not shift.
  local left top
  left=$(xwininfo -id "$WINDOW" | awk '/Absolute upper-left X/ { print $NF }')
  top=$(xwininfo -id "$WINDOW" | awk '/Absolute upper-left Y/ { print $NF }')
  DISPLAY=$OUTER xdotool mousemove $(((left + 300) * scale)) $(((top + 300) * scale)) 2>/dev/null
  # What is measured below is only meaningful with the pointer over the game:
  # a compositor that lost the pointer's place fails here, not as "did not turn".
  local deadline=$((SECONDS + 15))
  until xwayland_pointer_near $((left + 300)) $((top + 300)); do
    [ "$SECONDS" -lt "$deadline" ] ||
      fail "the pointer is not over the game window's middle on Xwayland: it is at $(DISPLAY=$XWL pointer_at), the middle at $((left + 300)) $((top + 300))"
    sleep 0.05
  done
  enter_play
  grep -q "aiming from XInput2 raw motion" "$SANDBOX/stderr" || fail "the game does not aim from raw motion: $(cat "$SANDBOX/stderr")"
}

# Like make_sandbox, but the trap stays ours.
make_sandbox_in_place() {
  rm -rf "${SANDBOX:-}"
  SANDBOX=$(mktemp -d)
  cp -r "$RUN_DIR"/. "$SANDBOX"/
}

# (a) Before any click: far past the lower pitch limit (100 pixels down),
# then back and forth again. The yaw limit lies where the game pulls the
# pointer back from the edge, which before a click Xwayland only fakes while
# weston's pointer moves on: how far the view turns there depends on which of
# the two comes first, so the limit is tried downwards, well inside.
start_weston 1
start_play 1
settled_shot a_start
moves 15 0 10  # 150 pixels down: 10 degrees past the limit
expect differs a_limit a_start "(a) the view did not tilt"
moves 8 0 -10
expect differs a_back a_limit "(a) coming back, the view stuck"
moves 8 0 10
expect same a_forth a_limit "(a) back and forth again, the view is off the limit"
moves 10 0 -10  # level again, the pointer 50 pixels below the middle

# (c) A burst of 200 pixels at once, then back in small steps.
moves 2 5 0
settled_shot c_start
outer_burst 40 5 0
expect differs c_burst c_start "(c) the burst did not turn the view"
moves 20 -10 0
expect same c_back c_start "(c) after a burst and its way back the view is off"

# After a click the pointer is held in the window: 500 pixels right would
# take it out, yet 20 moves back and 20 forward come back to the clamp.
DISPLAY=$OUTER xdotool click 1 2>/dev/null
moves 25 20 0
expect differs d_clamp c_back "(d) 500 pixels right did not turn the view"
moves 20 -10 0
expect differs d_back d_clamp "(d) with the pointer held, coming back the view stuck"
moves 20 10 0
expect same d_forth d_clamp "(d) with the pointer held, back and forth is off the clamp"
stop_weston

# (b) At scale 2 one host pixel is half a logical pixel: 40 half-pixel moves
# on both axes turn the view, and 40 back return it exactly.
start_weston 2
start_play 2
settled_shot b_start
moves 40 1 1
expect differs b_forth b_start "(b) half-pixel moves did not turn the view"
moves 40 -1 -1
expect same b_back b_start "(b) half-pixel moves there and back do not return the view"
# The right amount: 40 half pixels on each axis turn as 20 whole ones do.
moves 20 2 2
expect same b_whole b_forth "(b) 40 half-pixel moves do not turn as far as 20 whole pixels"
stop_weston

echo "wayland aiming: all checks passed"
