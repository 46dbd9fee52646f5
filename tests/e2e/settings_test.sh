#!/usr/bin/env bash
# Settings on the real binary: a bad settings file is reported by file and
# line and the game still starts as always; a sensitivity of 0.1 turns the
# view half as far as 0.2 for the same movement, the vertical factor and the
# inversion turn the view up as they say, and a run made at 0.1 is kept as a
# version-2 replay that verifies, as the default run's version-1 replay does.
# Usage: settings_test.sh GAME RUN_DIR
set -u
GAME=$1
RUN_DIR=$2
source "$(dirname "$0")/lib.sh"

# Byte 9 of a replay file: its format version.
version_of() { od -An -tu1 -j8 -N1 "$1" | tr -d ' '; }

make_sandbox
settings="$XDG_CONFIG_HOME/quorrelstead/settings.conf"
mkdir -p "$(dirname "$settings")"

# A bad line: one line on standard error, and the game starts as it always has.
printf '# mine\nsensitivity = fast\nlanguage = ja\n' >"$settings"
start_to_menu
[ "$(grep -F settings.conf "$SANDBOX/stderr")" = "$settings:2: sensitivity takes a number from 0.001 to 10 (degrees per count)" ] ||
  fail "the bad line gave: $(cat "$SANDBOX/stderr")"
grep -qF "１：ゲームを開始する２：終了" "$SANDBOX/stdout" || fail "the opening changed"
key q
wait_exit 10
[ "$STATUS" -eq 0 ] || fail "q ended with status $STATUS"
rm -f "$settings" "$SANDBOX/stdin"

# The same view from other movements at other settings. Entering play moves
# the pointer by one count; after it, 50 counts across at 0.2 and 101 at 0.1
# both make 10.2 degrees, and 50 counts up at 0.2 equal 100 at 0.1, 100 at a
# vertical factor of a half, and 50 down when inverted.
quiet_course 0
turned() {
  local name=$1 args=$2 dx=$3 dy=$4 extra=$5
  start_to_play "$args"
  settled_shot "$name-straight"
  burst 10 "$dx" "$dy"
  [ "$extra" -ne 0 ] && xdotool mousemove_relative -- "$extra" 0 2>/dev/null
  expect differs "$name" "$name-straight" "the view did not turn with '$args'"
  key q
  wait_exit 10
  rm -f "$SANDBOX/stdin"
}
turned default "" 5 -5 0
turned tenth "--set=sensitivity=0.1" 10 -10 1
turned half_vertical "--set vertical_factor=0.5" 5 -10 0
turned inverted "--set invert_vertical=on" 5 5 0
[ "$(pixels_differing default tenth)" -eq 0 ] || fail "0.1 does not turn exactly half as far as 0.2"
[ "$(pixels_differing default half_vertical)" -eq 0 ] || fail "a vertical factor of 0.5 does not halve the turn up"
[ "$(pixels_differing default inverted)" -eq 0 ] || fail "inverted, down does not turn up"

# A run at 0.1 and one at the default: each replay verifies.
two_figures_course
for run in "--set sensitivity=0.1:2" ":1"; do
  args=${run%:*} version=${run##*:}
  rm -rf "$SANDBOX/replays" "$SANDBOX/data.dat" "$SANDBOX/stdin"
  GAME_ARGS=$args
  start_to_menu
  enter_play
  fire_until_replay
  only_replay
  key Escape
  wait_exit 10
  [ "$(version_of "$SANDBOX/replays/$REPLAY")" = "$version" ] || fail "the run '$args' was kept as version $(version_of "$SANDBOX/replays/$REPLAY")"
  verify_replay "$REPLAY"
done
GAME_ARGS=
echo "settings: all checks passed"
