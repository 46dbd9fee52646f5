#!/usr/bin/env bash
# The records page on the real binary: two courses finished in the window
# append two lines to records.log, and R in the menu shows the page with its
# plot; --records prints the same results; N goes back to the menu.
# Usage: records_page_test.sh GAME RUN_DIR
set -u
GAME=$1
RUN_DIR=$2
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/library_lib.sh"

make_sandbox
rm -rf "$SANDBOX/records.log" "$SANDBOX/replays"
# A course cleared on its first tick: nothing to launch.
printf '1\n0 5\n' >"$SANDBOX/basic.txt"

start_to_menu
key b
wait_lines "$SANDBOX/records.log" 1 20
key n
wait_corner menu white 10 "" "the menu after the first course"
key b
wait_lines "$SANDBOX/records.log" 2 20
key n
wait_corner menu2 white 10 "" "the menu after the second course"
settled_shot menu_before
key r
expect differs records menu_before "R left the menu as it was"
if [ -n "${QS_SCREENSHOT_DIR:-}" ]; then cp "$SANDBOX"/records.png "$QS_SCREENSHOT_DIR"/; fi
# Both series of the plot, in the lower part of the page.
rate=$(count_colour records "$RATE_RGB" 600x300+0+260)
stage=$(count_colour records "$STAGE_RGB" 600x300+0+260)
[ "$rate" -gt 100 ] || fail "no hit-rate line in the plot ($rate pixels)"
[ "$stage" -gt 100 ] || fail "no stage line in the plot ($stage pixels)"
# The best line is drawn in its own colour near the top.
[ "$(count_colour records 217,13,13 600x40+0+35)" -gt 50 ] || fail "no best result shown"

key n
expect same back menu_before "N did not come back to the menu as it was"
key Escape
wait_exit 10
[ "$STATUS" -eq 0 ] || fail "Esc ended with status $STATUS"

# Two whole lines, for the course as played, each naming its replay.
[ "$(wc -l <"$SANDBOX/records.log")" -eq 2 ] || fail "records.log holds $(wc -l <"$SANDBOX/records.log") lines"
while IFS=$'\t' read -r date course stage shots hits rate lives end title replay _; do
  [[ "$date" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}\ [0-9]{2}:[0-9]{2}:[0-9]{2}$ ]] || fail "bad date: $date"
  [ "$course $stage $shots $hits $rate $lives $end" = "basic.txt 1 0 0 0 5 clear" ] ||
    fail "unexpected result: $course $stage $shots $hits $rate $lives $end"
  [ -f "$SANDBOX/replays/$replay" ] || fail "the line names no kept replay: $replay"
done <"$SANDBOX/records.log"
table=$(cd "$SANDBOX" && LC_ALL=C.UTF-8 "$GAME" --records </dev/null) || fail "--records failed"
grep -q "^2 results$" <<<"$table" || fail "--records: $table"
grep -q "^basic.txt: 2 attempts, cleared 2 times$" <<<"$table" || fail "--records: $table"
[ "$(grep -c "stage  1    0%" <<<"$table")" -eq 3 ] || fail "--records lists not the best and both latest: $table"

echo "records page: all checks passed"
