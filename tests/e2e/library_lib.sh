# Helpers for the end-to-end tests of the player's library's pages; sourced
# after lib.sh.

# Whether the corner of a capture taken now is white (the menu and the
# pages) or black (the scope's mask), after pressing the key if one is given.
corner_is() {
  local name=$1 want=$2 press=${3:-} red
  [ -n "$press" ] && key "$press"
  capture "$name"
  red=$(red_at "$name" 3 3)
  if [ "$want" = white ]; then [ "$red" -eq 255 ]; else [ "$red" -lt 16 ]; fi
}

# Waits until the corner is white or black, pressing the key (if any)
# before each look; the last look is kept under the name.
# Usage: wait_corner NAME white|black SECONDS [KEY] [what is awaited]
wait_corner() { wait_until "$3" "${5:-the page}, its corner $2" corner_is "$1" "$2" "${4:-}"; }

# Pixels of exactly the colour "r,g,b" (0-255) within WxH+X+Y of a capture.
count_colour() {
  convert "$SANDBOX/$1.png" -crop "$3" +repage -depth 8 txt:- |
    awk -v c="($2)" 'index($2, c) == 1 { n++ } END { print n + 0 }'
}

# Whether a capture taken now has more than N pixels of the colour in the
# region: count_more NAME RGB REGION N.
count_more() {
  capture "$1"
  [ "$(count_colour "$1" "$2" "$3")" -gt "$4" ]
}

lines_at_least() { [ -f "$1" ] && [ "$(wc -l <"$1")" -ge "$2" ]; }

# Waits for the file to hold the given number of lines.
wait_lines() { wait_until "$3" "$1 holding $2 lines" lines_at_least "$1" "$2"; }

# The pages' colours as the window draws them.
RATE_RGB="26,76,230"
STAGE_RGB="242,128,0"
MISS_RGB="217,13,13"
HIT_RGB="0,166,0"
FAINT_RGB="153,153,153"
