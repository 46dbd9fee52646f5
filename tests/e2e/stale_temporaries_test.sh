#!/usr/bin/env bash
# A save killed part-way leaves its temporary file beside the file it was to
# replace. The next start removes those of the game's own naming whose writer
# has ended, beside data.dat, beside ranking.dat and where its link leads,
# and in replays/, and leaves every other file alone.
# Usage: stale_temporaries_test.sh GAME RUN_DIR
set -u
GAME=$1
RUN_DIR=$2
source "$(dirname "$0")/lib.sh"

make_sandbox
# The id of a process that has ended.
sh -c 'exit 0' &
GONE=$!
wait "$GONE"
REPLAY=20261211-171502-00_basic_s6_85pct_clear.qsr
mkdir -p "$SANDBOX/replays" "$SANDBOX/sync"
printf '100\t\t1\t10\tA\n' >"$SANDBOX/sync/ranking.dat"
ln -s sync/ranking.dat "$SANDBOX/ranking.dat"
STALE=(data.dat.$GONE-0.new sync/ranking.dat.$GONE-3.new ranking.dat.$GONE-0.new replays/$REPLAY.$GONE-1.new)
KEPT=(data.dat.$$-0.new notes.txt.$GONE-0.new replays/notes.txt.$GONE-0.new data.dat.new replays/$REPLAY)
for f in "${STALE[@]}" "${KEPT[@]}"; do printf 'x' >"$SANDBOX/$f"; done

start_game
wait_window
wait_output "１："
send_line 2
wait_exit 10
for f in "${STALE[@]}"; do [ -e "$SANDBOX/$f" ] && fail "the start left $f"; done
for f in "${KEPT[@]}"; do [ -e "$SANDBOX/$f" ] || fail "the start removed $f"; done
[ -L "$SANDBOX/ranking.dat" ] || fail "ranking.dat is no longer a link"
echo "stale temporaries: all checks passed"
