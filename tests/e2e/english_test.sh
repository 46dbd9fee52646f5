#!/usr/bin/env bash
# The game in English on the real binary: the console opening and every
# later line in English, the menu drawn in other texts than the Japanese
# one, and a run played in English verifying in Japanese, and the other way.
# Usage: english_test.sh GAME RUN_DIR
set -u
GAME=$1
RUN_DIR=$2
source "$(dirname "$0")/lib.sh"

expected_opening='NOW LOADING…
********************************************
*                                          *
*            Quorrelstead                  *
*                                          *
********************************************
1: start the game  2: quit
!!! NOTE !!!
The mouse pointer is hidden once the game starts.
To quit the game at any time, press Esc or Q.'

make_sandbox
rm -f "$SANDBOX/data.dat"
two_figures_course

# The Japanese menu, for comparison.
start_to_menu
settled_shot menu-ja
key q
wait_exit 10
rm -f "$SANDBOX/stdin"

# In English the opening waits for no Japanese line: the last English one.
GAME_ARGS="--set language=en"
start_game
send_line 1
wait_window
wait_output "press Esc or Q."
wait_until 30 "the menu drawn" menu_drawn
[ "$(head -n 10 "$SANDBOX/stdout")" = "$expected_opening" ] || fail "the English opening printed: $(cat "$SANDBOX/stdout")"
settled_shot menu-en
differing=$(pixels_differing menu-ja menu-en)
[ "$differing" -gt 300 ] || fail "the English menu differs from the Japanese one in only $differing pixels"

pointer_to 300 300
enter_play
fire_until_replay
only_replay
wait_until 30 "the results screen" results_shown
key Escape
wait_exit 10
# Every line after the opening is English too: only the loading line has a
# character outside ASCII.
non_ascii=$(tail -n +2 "$SANDBOX/stdout" | LC_ALL=C grep -c '[^ -~]')
[ "$non_ascii" -eq 0 ] || fail "English console lines with other characters: $(tail -n +2 "$SANDBOX/stdout" | LC_ALL=C grep '[^ -~]')"

# Played in English, verified in Japanese: the same run, the title in Japanese.
verify_replay "$REPLAY"
ja_line=$VERIFIED
en_line=$(cd "$SANDBOX" && "$GAME" --set language=en --verify "replays/$REPLAY" 2>&1) || fail "--verify in English failed: $en_line"
[ "${ja_line%%, stage*}" = "${en_line%%, stage*}" ] || fail "the English check names another file: $en_line"
[ "${ja_line##*, }" = "${en_line##*, }" ] || fail "the English check gives another tick count: $en_line"
printf '%s\n' "$en_line" | LC_ALL=C grep -q '[^ -~]' && fail "the English check is not English: $en_line"
echo "english: all checks passed"
