#!/usr/bin/env bash
# Replays on the real binary: a course played with pointer moves and clicks
# until its results show is recorded into replays/; --verify confirms it;
# --replay plays it in the window, and its results screen, the aim turned on
# it included, is the one the player saw, pixel for pixel. Esc leaves the
# replay with status 0.
# Usage: replay_test.sh GAME RUN_DIR
set -u
GAME=$1
RUN_DIR=$2
source "$(dirname "$0")/lib.sh"

make_sandbox
rm -rf "$SANDBOX/data.dat" "$SANDBOX/ranking.dat" "$SANDBOX/replays"
two_figures_course

start_to_menu
enter_play
fire_until_replay
only_replay
# Turn the aim on the results screen: the replay, kept again when the scene
# is left, must show the same view.
wait_until 30 "the results screen" results_shown
xdotool mousemove_relative -- 40 -15 2>/dev/null
settled_shot played-results

key Escape
wait_exit 10
[ "$STATUS" -eq 0 ] || fail "Esc ended with status $STATUS"

verify_replay "$REPLAY"

# Watching: from another folder, with the file named relative to it.
watch_replay "$REPLAY"
# The run plays at its own pace, then its results stay.
expect same replayed-results played-results "the replayed results differ from the played ones" \
  $(( VERIFIED_TICKS / 10 + 30 ))
[ -s "$SANDBOX/replay-stdout" ] && fail "--replay printed: $(head -c 200 "$SANDBOX/replay-stdout")"
key q
wait_exit 10
[ "$STATUS" -eq 0 ] || fail "q left the replay with status $STATUS"

if [ -n "${QS_SCREENSHOT_DIR:-}" ]; then
  cp "$SANDBOX"/played-results.png "$SANDBOX"/replayed-results.png "$QS_SCREENSHOT_DIR"/
fi
echo "replay: all checks passed"
