#!/usr/bin/env bash
# The replays page on the real binary: W lists the kept replays newest first,
# a damaged one in red with its reason; Enter watches the chosen one, V on
# its results opens the review, N goes back to the results and N again to
# the list as it was; Enter on the damaged one leaves the list standing.
# Usage: replays_page_test.sh GAME RUN_DIR
set -u
GAME=$1
RUN_DIR=$2
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/library_lib.sh"

make_sandbox
rm -rf "$SANDBOX/records.log" "$SANDBOX/replays" "$SANDBOX/ranking.dat"
printf '1\n0 5\n' >"$SANDBOX/basic.txt"

# One course played and kept.
start_to_menu
key b
wait_lines "$SANDBOX/records.log" 1 20
key Escape
wait_exit 10
only_replay
# An older file that is no replay.
echo "not a replay" >"$SANDBOX/replays/20200101-000000-00_basic_s2_50pct_over.qsr"

rm -f "$SANDBOX/stdin"
start_to_menu
key w
# Two rows: the newest chosen (blue), the damaged one in red beneath it.
wait_until 10 "the replays page, the newest replay chosen" count_more list "$RATE_RGB" 600x20+0+45 100
settled_shot list
[ "$(count_colour list "$MISS_RGB" 600x20+0+64)" -gt 100 ] || fail "the damaged replay is not shown in red"

key Return
wait_corner watching black 10 "" "the replay being watched"
wait_corner review white 20 v "V on the watched run's results"
[ "$(pixels_differing list review)" -gt 1000 ] || fail "V showed the list again, not the review"
key n
wait_corner results black 10 "" "the watched results after N"
key n
wait_corner list_again white 10 "" "the list after N"
settled_shot list_again
[ "$(pixels_differing list list_again)" -eq 0 ] || fail "the list came back otherwise than it was left"

key Down
key Return
wait_until 10 "the reason the damaged replay cannot be watched" count_more refused "$MISS_RGB" 600x40+0+530 50
settled_shot refused
[ "$(red_at refused 3 3)" -eq 255 ] || fail "Enter on the damaged replay left the list"
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"

key q
wait_exit 10
[ "$STATUS" -eq 0 ] || fail "q ended with status $STATUS"
if [ -n "${QS_SCREENSHOT_DIR:-}" ]; then cp "$SANDBOX"/list.png "$SANDBOX"/review.png "$QS_SCREENSHOT_DIR"/; fi
echo "replays page: all checks passed"
