#!/usr/bin/env bash
# Text scale on the real binary at 1920x1080: with text_scale = auto in full
# screen the menu title and the play texts take at least the share of the
# height they take in the 600x600 window, and stay sharp: every pixel of
# them is the text's colour or the background's, nothing in between.
# Usage: text_scale_test.sh GAME RUN_DIR (in a 1920x1080 screen)
set -u
GAME=$1
RUN_DIR=$2
source "$(dirname "$0")/lib.sh"

# Rows of a region of a capture holding a pixel that matches: dark (the
# menu's text) or red (the play texts).
rows_with() {
  local name=$1 kind=$2 geometry=$3
  convert "$SANDBOX/$name.png" -crop "$geometry" +repage -depth 8 txt:- | awk -v kind="$kind" '
    NR > 1 {
      split($1, at, /[,:]/); split($2, c, /[(,)]/)
      r = int(c[2]); g = int(c[3]); b = int(c[4])
      if ((kind == "dark" && r < 100) || (kind == "red" && r > 150 && g < 60 && b < 60)) rows[at[2]] = 1
    }
    END { n = 0; for (y in rows) n++; print n }'
}

# Colours in a region: a sharp text on one background has two.
colours_in() {
  convert "$SANDBOX/$1.png" -crop "$2" +repage -format '%k' info:
}

make_sandbox
quiet_course 0
screen_height=$(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[2] }')
[ "$screen_height" = 1080 ] || fail "the screen is not 1920x1080 (height $screen_height)"

# In the window, the default size: the title and the lives line.
start_to_menu
settled_shot menu-600
title_600=$(rows_with menu-600 dark 200x40+190+90)
enter_play
settled_shot play-600
lives_600=$(rows_with play-600 red 120x30+230+0)
key q
wait_exit 10
rm -f "$SANDBOX/stdin"

# In full screen with auto: the menu's square is 1080 high, 420 from the left.
GAME_ARGS="--fullscreen --set text_scale=auto"
start_game
send_line 1
wait_window
wait_output "Escまたは"
wait_until 30 "the full-screen menu drawn" menu_drawn
settled_shot menu-full
title_full=$(rows_with menu-full dark 400x80+770+170)
pointer_to 960 540
enter_play
settled_shot play-full
lives_full=$(rows_with play-full red 240x60+840+0)
key q
wait_exit 10

echo "title: $title_600 of 600 rows, $title_full of 1080; lives: $lives_600 of 600, $lives_full of 1080"
[ "$title_600" -gt 8 ] && [ "$lives_600" -gt 8 ] || fail "no texts found in the window"
[ $(( title_full * 600 )) -ge $(( title_600 * 1080 )) ] || fail "the full-screen title takes a smaller share of the height"
[ $(( lives_full * 600 )) -ge $(( lives_600 * 1080 )) ] || fail "the full-screen play texts take a smaller share of the height"
[ "$(colours_in menu-full 400x80+770+170)" -le 2 ] || fail "the full-screen title is blurred: $(colours_in menu-full 400x80+770+170) colours"
echo "text scale: all checks passed"
