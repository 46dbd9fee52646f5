#!/usr/bin/env bash
# The shot review on the real binary: a course whose one figure rises
# straight ahead, shot at too early, so that every shot passes above it. V
# on its results opens the review, misses marked in red around the
# cross-hair; N goes back to the results. V on the results of the same run
# watched with --replay opens the same review.
# Usage: review_page_test.sh GAME RUN_DIR
set -u
GAME=$1
RUN_DIR=$2
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/library_lib.sh"

make_sandbox
rm -rf "$SANDBOX/records.log" "$SANDBOX/replays"
# One figure from the floor 60 ahead, up to 2.5 high and down again in two
# seconds, never within reach of a shot at eye height (6); it escapes, and
# the course ends.
printf '1\n1 5\n0 0 -60 0 90 0 50 1 0 1.0 0\n' >"$SANDBOX/basic.txt"

start_to_menu
key b
wait_corner play black 10 "" "the course"
# Shots straight ahead while the figure flies: they pass above it.
for i in 1 2 3; do
  xdotool click 1 2>/dev/null
  sleep 0.15
done
wait_lines "$SANDBOX/records.log" 1 20
key v
wait_corner review white 10 "" "the review after V on the results"
settled_shot review
if [ -n "${QS_SCREENSHOT_DIR:-}" ]; then cp "$SANDBOX"/review.png "$QS_SCREENSHOT_DIR"/review_page.png; fi
# The scatter fills the left half below the title: three misses.
misses=$(count_colour review "$MISS_RGB" 320x330+0+40)
[ "$misses" -ge 25 ] || fail "no misses marked in the scatter ($misses pixels)"
[ "$(count_colour review "$HIT_RGB" 320x330+0+40)" -eq 0 ] || fail "a hit is marked, but every shot missed"
key n
wait_corner results black 10 "" "the results after N"
key Escape
wait_exit 10
[ "$STATUS" -eq 0 ] || fail "Esc ended with status $STATUS"

only_replay
summary=$(cd "$SANDBOX" && "$GAME" --review "replays/$REPLAY") || fail "--review failed"
grep -q "^shots: 3, 0 hitting (0 figures hit), 3 with a figure in flight$" <<<"$summary" || fail "--review: $summary"

watch_replay "$REPLAY"
wait_corner replayed_review white 30 v "V on the results of --replay"
settled_shot replayed_review
[ "$(pixels_differing review replayed_review)" -eq 0 ] || fail "the review after --replay differs from the one after play"
key q
wait_exit 10
[ "$STATUS" -eq 0 ] || fail "q ended with status $STATUS"
if [ -n "${QS_SCREENSHOT_DIR:-}" ]; then cp "$SANDBOX"/review.png "$QS_SCREENSHOT_DIR"/review_page.png; fi
echo "review page: all checks passed"
