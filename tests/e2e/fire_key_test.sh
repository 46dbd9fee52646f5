#!/usr/bin/env bash
# The fire key on the real binary: set to B, it still starts Basic from the
# menu, and in play it fires like the left button; the run, played with the
# key alone, is kept as a replay whose shots verify.
# Usage: fire_key_test.sh GAME RUN_DIR
set -u
GAME=$1
RUN_DIR=$2
source "$(dirname "$0")/lib.sh"

make_sandbox
rm -rf "$SANDBOX/data.dat" "$SANDBOX/replays"
# Two big figures rising straight ahead, where the unturned aim meets them.
printf '1\n# two figures ahead\n2 20\n0 0.6 -60 0 90 0 100 1 3 3.0 0\n0 0.6 -60 0 90 0 100 1 12 3.0 0\n' \
  >"$SANDBOX/basic.txt"

GAME_ARGS="--set fire_key=b"
start_to_menu
enter_play
for i in $(seq 1 60); do
  key b
  sleep 0.2
  replay_written && break
done
only_replay
key Escape
wait_exit 10
verify_replay "$REPLAY"
shots=$(printf '%s\n' "$VERIFIED" | grep -oE '[0-9]+ shots' | grep -oE '[0-9]+')
[ "${shots:-0}" -gt 0 ] || fail "the fire key fired no shot: $VERIFIED"
echo "fire key: all checks passed"
