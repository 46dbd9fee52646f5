#!/usr/bin/env bash
# Replays and the smooth mode on the real binary: one course played with the
# same scripted pointer input, classic and with --smooth, writes a replay
# each; --verify confirms both and finds the same result in them. Watched
# with --replay FILE --smooth, a replay is drawn between the ticks too
# (figures in flight show in pictures the classic replay never shows) and
# ends on the classic replay's results screen, pixel for pixel.
# Usage: smooth_replay_test.sh GAME RUN_DIR FRAME_WATCH
set -u
GAME=$1
RUN_DIR=$2
FRAME_WATCH=$3
source "$(dirname "$0")/lib.sh"

make_sandbox
rm -rf "$SANDBOX/data.dat" "$SANDBOX/ranking.dat" "$SANDBOX/replays"
mkdir -p "$SANDBOX/kept"
# Figures rise and fall straight ahead while the lives run out on figures
# that escape at once; the aim turns away from them before any shot, so that
# no shot can hit and the result does not hang on when a click lands.
printf '%s\n' 1 '# figures ahead, shots aside' '3 20' \
  '0 0 -40 2 90 0 100 6 0 2.0 2' '-8 0 -60 3 70 0 120 4 1 2.0 1' '100 0 -50 4 90 0 0 5 60 1.0 0' \
  >"$SANDBOX/basic.txt"

# Plays the course with the given options and keeps its replay as kept/NAME.qsr.
play_course() {
  local name=$1 i
  start_to_play "$2"
  # Every shot lands seconds before the lives run out, even on a slow build.
  for i in 1 2 3 4 5; do
    xdotool mousemove_relative -- 40 0 2>/dev/null
    sleep 0.05
  done
  for i in 1 2 3 4 5 6; do
    xdotool click 1 2>/dev/null
    sleep 0.1
  done
  wait_until 60 "a replay written when the course ends" replay_written
  only_replay
  key Escape
  wait_exit 10
  [ "$STATUS" -eq 0 ] || fail "Esc ended with status $STATUS"
  mv "$SANDBOX/replays/$REPLAY" "$SANDBOX/kept/$name.qsr"
}

play_course classic ""
play_course smooth --smooth
mv "$SANDBOX"/kept/*.qsr "$SANDBOX/replays/"

# Both verify headless, and hold the same result.
verify_replay classic.qsr
classic_result=${VERIFIED#*: verified: }
verify_replay smooth.qsr
smooth_result=${VERIFIED#*: verified: }
[ "$classic_result" = "$smooth_result" ] ||
  fail "the replays differ: classic $classic_result; smooth $smooth_result"
printf '%s\n' "$classic_result" | grep -q ' 6 shots, 0 hits' || fail "not the six shots played: $classic_result"

# Watches a replay and keeps its results screen as NAME.png. Meanwhile
# frame_watch writes a hash of every picture the window showed to
# NAME.pictures: from the window's first frame to the results when the file
# is the classic collection, for three seconds of play otherwise.
watch_and_collect() {
  local name=$1 watcher seconds
  shift
  watch_replay "$@"
  if [ "$name" = classic-watched ]; then
    seconds=$(( VERIFIED_TICKS / 10 + 60 ))  # ended below, once the results stand
  else
    wait_until 30 "the replay's play view" in_play_view
    seconds=3
  fi
  "$FRAME_WATCH" "$WINDOW" --pictures "$seconds" >"$SANDBOX/$name.pictures" &
  watcher=$!
  if [ "$name" = classic-watched ]; then
    wait_until $(( VERIFIED_TICKS / 10 + 30 )) "the replay's results screen" results_shown
    settled_shot "$name"
    kill "$watcher" 2>/dev/null
    wait "$watcher" 2>/dev/null
  else
    expect same "$name" classic-watched "the smooth replay's results differ from the classic one's" \
      $(( VERIFIED_TICKS / 10 + 30 ))
  fi
  wait "$watcher" 2>/dev/null
  [ -s "$SANDBOX/$name.pictures" ] || fail "frame_watch read no picture of the $name replay"
  [ -s "$SANDBOX/replay-stdout" ] && fail "--replay printed: $(head -c 200 "$SANDBOX/replay-stdout")"
  key q
  wait_exit 10
  [ "$STATUS" -eq 0 ] || fail "q left the replay with status $STATUS"
}

watch_and_collect classic-watched smooth.qsr
watch_and_collect smooth-watched smooth.qsr --smooth
# The classic replay shows the tick's pictures only; the smooth one draws
# figures part of the way between two ticks too, pictures the classic replay
# never shows. Counted as such, rather than as a rate, this holds however
# busy the machine is, as long as a frame or two come between the ticks.
classic=$(sort -u "$SANDBOX/classic-watched.pictures" | wc -l)
smooth=$(sort -u "$SANDBOX/smooth-watched.pictures" | wc -l)
between=$(sort -u "$SANDBOX/smooth-watched.pictures" | comm -23 - <(sort -u "$SANDBOX/classic-watched.pictures") | wc -l)
echo "pictures: classic $classic in the whole replay; smooth $smooth in 3 s, $between of them between the ticks"
[ "$classic" -ge 10 ] || fail "the classic replay showed only $classic pictures: were the figures in view?"
[ "$between" -ge 5 ] || fail "the smooth replay drew only $between pictures between the ticks"

if [ -n "${QS_SCREENSHOT_DIR:-}" ]; then
  cp "$SANDBOX"/classic-watched.png "$SANDBOX"/smooth-watched.png "$QS_SCREENSHOT_DIR"/
fi
echo "smooth replay: all checks passed"
