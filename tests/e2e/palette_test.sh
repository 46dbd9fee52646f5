#!/usr/bin/env bash
# The colour-safe palette on the real binary: a one-hit figure flies up
# straight ahead, red in the classic palette and vermilion in the safe one.
# Usage: palette_test.sh GAME RUN_DIR
set -u
GAME=$1
RUN_DIR=$2
source "$(dirname "$0")/lib.sh"

# Pixels below the play texts in a colour: "red" the classic one-hit red as
# the range's light leaves it, "vermilion" the safe one.
pixels_in() {
  convert "$SANDBOX/$1.png" -crop 600x380+0+180 +repage -depth 8 txt:- | awk -v kind="$2" '
    NR > 1 {
      split($2, c, /[(,)]/); r = int(c[2]); g = int(c[3]); b = int(c[4])
      if (kind == "red" && r > 60 && g < 16 && b < 16 && g == b) n++
      if (kind == "vermilion" && r > 60 && g > r / 5 && g < r / 2 && b < g / 2) n++
    }
    END { print n + 0 }'
}

# Captures frames while the figure flies until one shows it in the colour.
# The game is held still while a frame is read and judged, so that however
# slow the reading, the figure's flight is sampled all along.
figure_in() {
  local colour=$1 name=$2 seen
  kill -STOP "$GAME_PID"
  capture "$name"
  seen=$(pixels_in "$name" "$colour")
  kill -CONT "$GAME_PID"
  [ "$seen" -gt 100 ]
}

make_sandbox
printf '1\n# one big figure ahead\n1 0\n0 0.6 -60 0 90 0 100 1 3 3.0 0\n' >"$SANDBOX/basic.txt"

for run in "classic::red:vermilion" "safe:--set palette=safe:vermilion:red"; do
  IFS=: read -r name args colour other <<<"$run"
  rm -f "$SANDBOX/stdin" "$SANDBOX/data.dat"
  GAME_ARGS=$args
  start_to_menu
  enter_play
  wait_until 30 "the $name figure in $colour" figure_in "$colour" "$name"
  [ "$(pixels_in "$name" "$other")" -lt 20 ] || fail "the $name figure shows $other too"
  key q
  wait_exit 10
done
echo "palette: all checks passed"
