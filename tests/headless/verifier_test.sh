#!/usr/bin/env bash
# The replay verifier says what the game's --verify says, with its statuses:
# a recorded course verifies (0) in the very same line, and a damaged file is
# refused (3). (verify_replay's own tests cover a result that differs.)
# Usage: verifier_test.sh MARKSMAN_REPLAY VERIFIER COURSE [GAME]
set -uo pipefail
recorder=$(realpath "$1") verifier=$(realpath "$2") course=$3 game=${4:+$(realpath "$4")}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() {
  echo "FAIL: $*"
  status=1
}

name=$(basename "$course")
"$recorder" "$course" "$work/run.qsr" >/dev/null || { echo "FAIL: not recorded"; exit 1; }
# A file cut short.
head -c 40 "$work/run.qsr" >"$work/cut.qsr"

# Runs the command on the file in the work folder; the line it said is left
# in `said`.
said=
check() {
  local file=$1 want_status=$2 want_text=$3 rc
  shift 3
  said=$(cd "$work" && LC_ALL=C.UTF-8 "$@" "$file" 2>&1)
  rc=$?
  [ "$rc" -eq "$want_status" ] || fail "$* $file: status $rc, not $want_status: $said"
  [[ "$said" == *"$want_text"* ]] || fail "$* $file: said \"$said\", not \"$want_text\""
  [ "$(printf '%s\n' "$said" | wc -l)" -eq 1 ] || fail "$* $file: more than one line: $said"
}

check run.qsr 0 "run.qsr: verified: $name, stage " "$verifier"
verified=$said
check cut.qsr 3 "cut.qsr: " "$verifier"
if [ -n "$game" ]; then
  check run.qsr 0 "run.qsr: verified: $name, stage " env -u DISPLAY SDL_AUDIODRIVER=none "$game" --verify
  [ "$verified" = "$said" ] || fail "the verifier said \"$verified\", the game \"$said\""
  check cut.qsr 3 "cut.qsr: " env -u DISPLAY SDL_AUDIODRIVER=none "$game" --verify
fi
[ "$status" -eq 0 ] && echo "ok: $verified"
exit $status
