#!/usr/bin/env bash
# Courses of one's own on the real binary: C lists courses/*.txt; Enter on a
# course with an error is refused and its position shown in red; a good one
# is played to its results, which go to the records and to its own ranking,
# never to the progress or the game's ranking, and its replay verifies.
# Usage: courses_page_test.sh GAME RUN_DIR
set -u
GAME=$1
RUN_DIR=$2
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/library_lib.sh"

make_sandbox
rm -rf "$SANDBOX/records.log" "$SANDBOX/replays" "$SANDBOX/ranking.dat" "$SANDBOX/data.dat" "$SANDBOX/courses"
mkdir "$SANDBOX/courses"
# Listed by name: the broken one first. Its second stage's spread is no number.
printf '2\n0 5\n1 5\n0 0 -60 20 85 x 180 3 0 2 0\n' >"$SANDBOX/courses/a_broken.txt"
printf '1\n0 5\n' >"$SANDBOX/courses/b_good.txt"

start_to_menu
key c
wait_until 10 "the courses page with the broken course's error" count_more courses "$FAINT_RGB" 600x20+0+64 100
settled_shot courses
# The first error's line under the broken course, in grey, then red once refused.
key Return
wait_until 10 "the refusal marking the error" count_more refused "$MISS_RGB" 600x20+0+64 100
settled_shot refused
[ "$(red_at refused 3 3)" -eq 255 ] || fail "the broken course was started"
key Down
key Return
wait_lines "$SANDBOX/records.log" 1 20
wait_corner results black 10 "" "the good course's results"
key n
wait_corner menu white 10 "" "the menu after N"
key Escape
wait_exit 10
[ "$STATUS" -eq 0 ] || fail "Esc ended with status $STATUS"

# The position as the course checker gives it.
checked=$(cd "$SANDBOX" && ./course_checker courses/a_broken.txt | grep -m 1 ": error: ")
[[ "$checked" == courses/a_broken.txt:4:15:\ error:* ]] || fail "unexpected checker line: $checked"

IFS=$'\t' read -r _ course stage _ _ _ _ end _ replay _ <"$SANDBOX/records.log"
[ "$course $stage $end" = "courses/b_good.txt 1 clear" ] || fail "records.log: $(cat "$SANDBOX/records.log")"
[ -s "$SANDBOX/courses/b_good.ranking" ] || fail "no ranking of the course's own"
[ ! -e "$SANDBOX/data.dat" ] || fail "a course of one's own wrote progress: $(cat "$SANDBOX/data.dat")"
[ ! -s "$SANDBOX/ranking.dat" ] || fail "a course of one's own entered the game's ranking"
# The replay carries the course's text: it verifies with the file removed.
rm "$SANDBOX/courses/b_good.txt"
verify_replay "$replay"
# Replays name their course by a plain file name.
grep -q ": verified: b_good.txt, stage 1, " <<<"$VERIFIED" || fail "--verify: $VERIFIED"
if [ -n "${QS_SCREENSHOT_DIR:-}" ]; then cp "$SANDBOX"/refused.png "$QS_SCREENSHOT_DIR"/courses.png; fi
echo "courses page: all checks passed"
