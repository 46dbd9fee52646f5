# Helpers for the end-to-end tests of the player's library's pages; sourced
# after lib.sh.

# A corner of the window: white on the menu and the pages, black on the scope's mask.
corner() { red_at "$1" 3 3; }

# Takes screenshots under the given name until the corner is white (page)
# or black (scope), pressing the key given (if any) before each; fails with
# the reason after the given seconds.
wait_corner() {
  local name=$1 want=$2 seconds=$3 press=${4:-} i
  for i in $(seq 1 $((seconds * 5))); do
    [ -n "$press" ] && key "$press"
    shot "$name" 0.2
    local red
    red=$(corner "$name")
    if [ "$want" = white ] && [ "$red" -eq 255 ]; then return 0; fi
    if [ "$want" = black ] && [ "$red" -lt 16 ]; then return 0; fi
  done
  fail "after ${seconds}s the window's corner is not $want: ${5:-no page}"
}

# Pixels of exactly the colour "r,g,b" (0-255) within WxH+X+Y of a screenshot.
count_colour() {
  convert "$SANDBOX/$1.png" -crop "$3" +repage -depth 8 txt:- |
    awk -v c="($2)" 'index($2, c) == 1 { n++ } END { print n + 0 }'
}

# Waits for the file to hold the given number of lines.
wait_lines() {
  local file=$1 lines=$2 seconds=$3 i
  for i in $(seq 1 $((seconds * 10))); do
    [ -f "$file" ] && [ "$(wc -l <"$file")" -ge "$lines" ] && return 0
    sleep 0.1
  done
  fail "$file never held $lines lines"
}

# The pages' colours as the window draws them.
RATE_RGB="26,76,230"
STAGE_RGB="242,128,0"
MISS_RGB="217,13,13"
HIT_RGB="0,166,0"
