#!/bin/bash
# The review on the command line, with no display, on the marksman's run of
# a shipped course: the summary and the rows count the shots and hits the
# replay verifier finds, and a damaged file is refused with status 3. Both
# the headless replay_review and, where it is built, the game's --review.
#   review_command_test.sh MARKSMAN_REPLAY REPLAY_VERIFIER REPLAY_REVIEW COURSE [GAME]
set -u
MARKSMAN=$1 VERIFIER=$2 REVIEW=$3 COURSE=$4 GAME=${5:-}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

reviewers=("$REVIEW")
[ -n "$GAME" ] && reviewers+=("$GAME --review")

"$MARKSMAN" "$COURSE" "$WORK/run.qsr" >/dev/null || fail "the marksman's run was not recorded"
result=$(cd "$WORK" && env -u DISPLAY "$VERIFIER" run.qsr) || fail "the run does not verify: $result"
shots=$(sed -n 's/.*, \([0-9]*\) shots, .*/\1/p' <<<"$result")
hits=$(sed -n 's/.*, \([0-9]*\) hits, .*/\1/p' <<<"$result")
[ -n "$shots" ] && [ -n "$hits" ] || fail "no counts in: $result"

for program in "${reviewers[@]}"; do
  summary=$(cd "$WORK" && env -u DISPLAY $program run.qsr) || fail "$program gave status $?"
  grep -q "^run.qsr: $(basename "$COURSE"), .*, $shots shots, $hits hits" <<<"$summary" || fail "$program names another run: $summary"
  grep -q "^shots: $shots, [0-9]* hitting ($hits figures hit)" <<<"$summary" || fail "$program counts otherwise: $summary"
  for line in "miss: mean" "bias of the misses:" "misses behind a moving figure" "first shot at a figure: median"; do
    grep -qF "$line" <<<"$summary" || fail "$program prints no '$line'"
  done

  rows=$(cd "$WORK" && env -u DISPLAY $program run.qsr --csv) || fail "$program --csv gave status $?"
  [ "$(head -n 1 <<<"$rows")" = "shot,tick,stage,hits,figure,launch_tick,closest_tick,distance,miss_x_deg,miss_y_deg,lead_deg" ] ||
    fail "$program: unexpected header: $(head -n 1 <<<"$rows")"
  [ "$(tail -n +2 <<<"$rows" | wc -l)" -eq "$shots" ] || fail "$program: not one row per shot"
  [ "$(tail -n +2 <<<"$rows" | awk -F, '{ s += $4 } END { print s }')" -eq "$hits" ] ||
    fail "$program: the rows' hits do not add up to $hits"

  head -c 100 "$WORK/run.qsr" >"$WORK/cut.qsr"
  (cd "$WORK" && env -u DISPLAY $program cut.qsr >"$WORK/out" 2>"$WORK/err")
  status=$?
  [ "$status" -eq 3 ] || fail "$program: a damaged replay gave status $status"
  [ "$(wc -l <"$WORK/err")" -eq 1 ] && grep -q "^quorrelstead: cut.qsr: " "$WORK/err" ||
    fail "$program: not one line on a damaged replay: $(cat "$WORK/err")"
  [ ! -s "$WORK/out" ] || fail "$program: a damaged replay printed a review"
done
echo "ok: $shots shots, $hits hits, reviewed by ${#reviewers[@]} programs"
