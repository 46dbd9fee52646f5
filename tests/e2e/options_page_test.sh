#!/usr/bin/env bash
# The options page on the real binary: O opens it from the menu, the arrows
# change a value, N saves it to the settings file and goes back to the menu,
# and the next start shows the saved value. Esc still quits from the page.
# Usage: options_page_test.sh GAME RUN_DIR
set -u
GAME=$1
RUN_DIR=$2
source "$(dirname "$0")/lib.sh"

make_sandbox
settings="$XDG_CONFIG_HOME/quorrelstead/settings.conf"
rm -f "$settings"

start_to_menu
settled_shot menu
key o
expect differs options menu "O did not open the options page"
# Down to the palette, one step right: safe.
key Down Down Down Down Right
expect differs:100 options-safe options "the palette's value did not change"
[ -e "$settings" ] && fail "the settings were saved before the page was left"
key n
wait_until 30 "the menu after N" menu_drawn
wait_until 10 "the settings file" test -s "$settings"
grep -qx 'palette = safe' "$settings" || fail "the file holds: $(cat "$settings")"
grep -qx 'sensitivity = 0.2' "$settings" || fail "the other settings are not kept at their values: $(cat "$settings")"
expect same menu-again menu "the menu differs after the options page"
key q
wait_exit 10
[ "$STATUS" -eq 0 ] || fail "q ended with status $STATUS"

# Started again, the page shows the saved value; Esc quits from it.
rm -f "$SANDBOX/stdin"
start_to_menu
key o
key Down Down Down Down
expect same options-saved options-safe "the page does not show the saved value"
key Escape
wait_exit 10
[ "$STATUS" -eq 0 ] || fail "Esc on the options page ended with status $STATUS"

if [ -n "${QS_SCREENSHOT_DIR:-}" ]; then
  cp "$SANDBOX/options-safe.png" "$QS_SCREENSHOT_DIR/options.png"
fi
echo "options page: all checks passed"
