# Helpers for end-to-end tests of the real game binary under X.
# Sourced with GAME (the binary) and RUN_DIR (its data folder) set.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Makes a private copy of the run folder so that saved files stay apart.
make_sandbox() {
  SANDBOX=$(mktemp -d)
  cp -r "$RUN_DIR"/. "$SANDBOX"/
  # The player's own settings file must not change a test: the game reads its
  # settings from the sandbox.
  export XDG_CONFIG_HOME="$SANDBOX/config"
  trap 'stop_game; rm -rf "$SANDBOX"' EXIT
}

# Starts the game in the sandbox with its input from a fifo kept open by us,
# with the options in GAME_ARGS if any.
start_game() {
  mkfifo "$SANDBOX/stdin"
  (cd "$SANDBOX" && SDL_AUDIODRIVER=dummy exec "$GAME" ${GAME_ARGS:-} <"$SANDBOX/stdin" >"$SANDBOX/stdout" 2>"$SANDBOX/stderr") &
  GAME_PID=$!
  exec 7>"$SANDBOX/stdin"
}

send_line() { printf '%s\n' "$1" >&7; }

# Ends a game still running: SIGTERM first, then SIGKILL, so that a game
# stuck on its way out cannot hang the test.
stop_game() {
  [ -n "${GAME_PID:-}" ] || return 0
  kill "$GAME_PID" 2>/dev/null
  local i
  for i in $(seq 1 20); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -9 "$GAME_PID" 2>/dev/null
  wait "$GAME_PID" 2>/dev/null
  GAME_PID=
}

# Waits for the game to end and sets STATUS; fails after the given seconds.
wait_exit() {
  local seconds=$1 i
  for i in $(seq 1 $((seconds * 10))); do
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
      wait "$GAME_PID"
      STATUS=$?
      GAME_PID=
      return 0
    fi
    sleep 0.1
  done
  fail "the game did not end within ${seconds}s"
}

# Sets WINDOW to the game's window, if it has one yet.
find_window() {
  WINDOW=$(xdotool search --pid "$GAME_PID" --name '^Quorrelstead$' 2>/dev/null | head -n 1)
  [ -n "$WINDOW" ]
}

# Waits for the game window and sets WINDOW to its id.
wait_window() { wait_until 30 "a window titled Quorrelstead" find_window; }

# Waits for a text on the game's console.
wait_output() { wait_until "${2:-30}" "the console showing '$1'" grep -qF -- "$1" "$SANDBOX/stdout"; }

# Writes a one-stage course in the sandbox as basic.txt: one spawner whose
# figure comes only after a very long delay, and the given bullets.
quiet_course() {
  printf '1\n# nothing happens for a long while\n1 %d\n0 6 -100 0 90 0 0 1 100000 1.0 0\n' "${1:-0}" >"$SANDBOX/basic.txt"
}

# A key that ends the game can take the window with it before xdotool sends
# the release, which then never comes: the key would stay down on the server
# and quit every game started after. So every key is let go once more.
key() {
  xdotool key --window "$WINDOW" "$@" 2>/dev/null
  xdotool keyup "$@" 2>/dev/null
  return 0
}

# One call of xdotool that moves the pointer n times by (dx, dy), as fast as
# they go.
burst() {
  local n=$1 dx=$2 dy=$3 args=() i
  for i in $(seq 1 "$n"); do args+=(mousemove_relative -- "$dx" "$dy"); done
  xdotool "${args[@]}" 2>/dev/null
}

# Saves the window's image under the given name in the sandbox, as it is now.
capture() {
  # A window that is gone would leave import waiting for ever.
  timeout 10 import -window "$WINDOW" "$SANDBOX/$1.png" 2>/dev/null || fail "no screenshot $1"
}

# Runs a command again and again until it succeeds; fails, naming what was
# awaited, when it has not within the given seconds.
# Usage: wait_until SECONDS "what is awaited" command [args...]
wait_until() {
  local seconds=$1 what=$2 deadline
  shift 2
  deadline=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$what: not within ${seconds}s"
    sleep 0.05
  done
}

# Captures NAME once the picture holds still: two captures at least a tick
# apart that agree. Only for scenes where nothing moves on its own.
settled_shot() {
  local name=$1 seconds=${2:-30} deadline
  deadline=$((SECONDS + seconds))
  capture "$name"
  while :; do
    sleep 0.15  # longer than a tick: a game still catching up draws anew
    capture "$name.again"
    [ "$(pixels_differing "$name.again" "$name")" -eq 0 ] && return 0
    mv "$SANDBOX/$name.again.png" "$SANDBOX/$name.png"
    [ "$SECONDS" -lt "$deadline" ] || fail "the picture $name did not settle within ${seconds}s"
  done
}

# Captures NAME until it is the same as REF ("same"), or has settled
# differing from it in more than 1000 pixels ("differs", or "differs:N" for
# more than N); fails with the message when it has not within the seconds
# (default 30). REF is another capture, or a kept picture given by its path.
expect() {
  local how=$1 name=$2 ref=$3 message=$4 seconds=${5:-30} deadline n least=1000
  case $how in differs:*) least=${how#differs:}; how=differs ;; esac
  deadline=$((SECONDS + seconds))
  while :; do
    capture "$name"
    n=$(pixels_differing "$name" "$ref")
    case $how in
      same) [ "$n" -eq 0 ] && return 0 ;;
      differs)
        if [ "$n" -gt "$least" ]; then
          settled_shot "$name"
          n=$(pixels_differing "$name" "$ref")
          [ "$n" -gt "$least" ] && return 0
        fi ;;
      *) fail "expect: unknown relation $how" ;;
    esac
    [ "$SECONDS" -lt "$deadline" ] || fail "$message ($n pixels differ after ${seconds}s)"
    sleep 0.05
  done
}

# The red channel of one pixel of a screenshot.
red_at() {
  convert "$SANDBOX/$1.png" -crop "1x1+$2+$3" -depth 8 txt:- | awk 'NR == 2 { split($2, c, /[(,]/); print int(c[2]) }'
}

# "r g b" of one pixel of a screenshot.
rgb_at() {
  convert "$SANDBOX/$1.png" -crop "1x1+$2+$3" -depth 8 txt:- | awk 'NR == 2 { split($2, c, /[(,)]/); print int(c[2]), int(c[3]), int(c[4]) }'
}

# Number of pixels in which two pictures differ: captures named as in
# capture, or kept pictures given by a path. Pictures that cannot be compared
# (a size that differs, a file missing) fail the test.
pixels_differing() {
  local a="$SANDBOX/$1.png" b="$SANDBOX/$2.png" n
  case $1 in */*) a=$1 ;; esac
  case $2 in */*) b=$2 ;; esac
  n=$(compare -metric AE "$a" "$b" null: 2>&1)
  [[ "$n" =~ ^[0-9]+(\.[0-9]+)?(e\+?[0-9]+)?$ ]] || fail "cannot compare $1 with $2: $n"
  awk -v n="$n" 'BEGIN { printf "%d\n", n }'
}

# The scope's black mask covers the corner in play, never in the menu.
in_play_view() {
  capture play-check
  [ "$(red_at play-check 2 2)" -lt 20 ]
}

# The menu: white at the corner, and its near-black texts somewhere.
menu_drawn() {
  capture menu-check
  [ "$(red_at menu-check 5 5)" -eq 255 ] &&
    [ "$(convert "$SANDBOX/menu-check.png" -format '%[fx:int(255*minima)]' info:)" -lt 100 ]
}

# The pointer's place on the screen, "x y".
pointer_at() { xdotool getmouselocation 2>/dev/null | sed -n 's/^x:\([0-9]*\) y:\([0-9]*\).*/\1 \2/p'; }

pointer_is() { [ "$(pointer_at)" = "$1 $2" ]; }

# The pointer's place in the window, "x y".
pointer_in_window() {
  local left top x y
  read -r left top < <(xwininfo -id "$WINDOW" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }')
  read -r x y < <(pointer_at)
  echo "$((x - left)) $((y - top))"
}

# Moves the pointer to a place in the window until it is there: a window
# still being placed can take the first move elsewhere.
pointer_to() {
  local x=$1 y=$2 deadline=$((SECONDS + 20))
  until xdotool mousemove --window "$WINDOW" "$x" "$y" 2>/dev/null && [ "$(pointer_in_window)" = "$x $y" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the pointer is at $(pointer_in_window) of the window, not at $x $y, after 20s"
    sleep 0.05
  done
}

# Answers the prompt with 1 and waits for the window, the menu drawn, and
# the pointer in its middle.
start_to_menu() {
  start_game
  send_line 1
  wait_window  # the window exists from before the prompt
  wait_output "Escまたは"
  wait_until 30 "the menu drawn" menu_drawn
  pointer_to 300 300
}

# Presses B in the menu and waits for the play view.
enter_play() {
  key b
  wait_until 30 "the play view after B" in_play_view
}

# Starts the game with the options given as one word, enters Basic, and moves
# the pointer by a pixel: aiming by position, that move sets the reference.
start_to_play() {
  GAME_ARGS=$1
  rm -f "$SANDBOX/stdin"
  start_to_menu
  enter_play
  xdotool mousemove_relative -- 1 0 2>/dev/null
}

replay_written() { compgen -G "$SANDBOX/replays/*.qsr" >/dev/null; }

# Writes basic.txt: one stage, a big one-hit figure that rises and falls
# straight ahead, and a second one a little later and to the right.
two_figures_course() {
  printf '1\n# two figures ahead\n2 20\n0 0.6 -60 0 90 0 100 1 3 3.0 0\n6 0.6 -60 0 90 0 100 1 12 3.0 0\n' \
    >"$SANDBOX/basic.txt"
}

# In play: sweeps the aim a little each way while firing, until the course
# is over and its replay is written (or forty shots have gone).
fire_until_replay() {
  local i
  for i in $(seq 1 40); do
    xdotool mousemove_relative -- $(( i % 4 < 2 ? 3 : -3 )) $(( i % 6 < 3 ? -1 : 1 )) 2>/dev/null
    sleep 0.05
    xdotool click 1 2>/dev/null
    sleep 0.2
    replay_written && break
  done
}

# Some pixel of the row y between x0 and x1 of a capture is in the play
# texts' red.
red_text_in_row() {
  local name=$1 y=$2 x0=$3 x1=$4
  convert "$SANDBOX/$name.png" -crop "$((x1 - x0 + 1))x1+$x0+$y" -depth 8 txt:- | awk '
    NR > 1 { split($2, c, /[(,)]/); if (int(c[2]) > 150 && int(c[3]) < 60 && int(c[4]) < 60) n++ }
    END { exit n > 0 ? 0 : 1 }'
}

# The results scene: its retry prompt is written in red across row 408.
results_shown() { capture results-check; red_text_in_row results-check 408 200 300; }

# Sets REPLAY to the one replay the sandbox's replays/ holds; fails if there
# is none or more than one.
only_replay() {
  local files=("$SANDBOX"/replays/*.qsr)
  [ -f "${files[0]}" ] || fail "no replay was written when the course ended"
  [ ${#files[@]} -eq 1 ] || fail "${#files[@]} replays for one course"
  REPLAY=$(basename "${files[0]}")
}

# Runs --verify on a replay of the sandbox's replays/ and sets VERIFIED (its
# one line) and VERIFIED_TICKS; fails unless it confirms the replay.
verify_replay() {
  VERIFIED=$(cd "$SANDBOX" && "$GAME" --verify "replays/$1" 2>&1)
  local status=$?
  echo "$VERIFIED"
  [ "$status" -eq 0 ] || fail "--verify gave status $status for $1"
  [ "$(printf '%s\n' "$VERIFIED" | wc -l)" -eq 1 ] || fail "--verify printed more than one line for $1"
  VERIFIED_TICKS=$(printf '%s\n' "$VERIFIED" | grep -oE '[0-9]+ ticks' | grep -oE '[0-9]+')
  [ -n "$VERIFIED_TICKS" ] || fail "--verify gave no tick count for $1"
}

# Watches a replay of the sandbox's replays/ in the window, the file named
# relative to the caller's folder, with any further options; waits for the
# window. Its output goes to replay-stdout and replay-stderr.
watch_replay() {
  local name=$1
  shift
  (cd "$SANDBOX" && SDL_AUDIODRIVER=dummy QUORRELSTEAD_CALLER_DIR="$SANDBOX/replays" \
    exec "$GAME" --replay "$name" "$@" </dev/null >"$SANDBOX/replay-stdout" 2>"$SANDBOX/replay-stderr") &
  GAME_PID=$!
  wait_window
}
