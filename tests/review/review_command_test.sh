#!/bin/bash
# --review FILE and --review FILE --csv on the marksman's run of a shipped
# course, with no display: the summary and the rows count the run's shots
# and hits, and a damaged file is refused with status 3.
#   review_command_test.sh MARKSMAN_REPLAY GAME REPLAY_REVIEW COURSE
set -u
MARKSMAN=$1 GAME=$2 REVIEW=$3 COURSE=$4
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$MARKSMAN" "$COURSE" "$WORK/run.qsr" >/dev/null || fail "the marksman's run was not recorded"
result=$(cd "$WORK" && env -u DISPLAY "$GAME" --verify run.qsr) || fail "the run does not verify: $result"
shots=$(sed -n 's/.*, \([0-9]*\) shots, .*/\1/p' <<<"$result")
hits=$(sed -n 's/.*, \([0-9]*\) hits, .*/\1/p' <<<"$result")
[ -n "$shots" ] && [ -n "$hits" ] || fail "no counts in: $result"

for program in "$GAME --review" "$REVIEW"; do
  summary=$(cd "$WORK" && env -u DISPLAY $program run.qsr) || fail "$program gave status $?"
  grep -q "^run.qsr: $(basename "$COURSE"), .*, $shots shots, $hits hits" <<<"$summary" || fail "$program names another run: $summary"
  grep -q "^shots: $shots, [0-9]* hitting ($hits figures hit)" <<<"$summary" || fail "$program counts otherwise: $summary"
  for line in "miss: mean" "bias of the misses:" "misses behind a moving figure" "first shot at a figure: median"; do
    grep -qF "$line" <<<"$summary" || fail "$program prints no '$line'"
  done
done

rows=$(cd "$WORK" && env -u DISPLAY "$GAME" --review run.qsr --csv) || fail "--csv gave status $?"
[ "$(head -n 1 <<<"$rows")" = "shot,tick,stage,hits,figure,launch_tick,closest_tick,distance,miss_x_deg,miss_y_deg,lead_deg" ] ||
  fail "unexpected header: $(head -n 1 <<<"$rows")"
[ "$(tail -n +2 <<<"$rows" | wc -l)" -eq "$shots" ] || fail "not one row per shot"
[ "$(tail -n +2 <<<"$rows" | awk -F, '{ s += $4 } END { print s }')" -eq "$hits" ] || fail "the rows' hits do not add up to $hits"

head -c 100 "$WORK/run.qsr" >"$WORK/cut.qsr"
(cd "$WORK" && env -u DISPLAY "$GAME" --review cut.qsr >"$WORK/out" 2>"$WORK/err")
status=$?
[ "$status" -eq 3 ] || fail "a damaged replay gave status $status"
[ "$(wc -l <"$WORK/err")" -eq 1 ] && grep -q "^quorrelstead: cut.qsr: " "$WORK/err" || fail "not one line on a damaged replay: $(cat "$WORK/err")"
[ ! -s "$WORK/out" ] || fail "a damaged replay printed a review"
echo "ok: $shots shots, $hits hits"
