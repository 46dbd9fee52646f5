#!/usr/bin/env bash
# The simulation on other processors: the headless configuration is
# cross-built for arm64 and i686 and run under qemu-user. Each build must
# pass the floating-point flag check, give the kept golden checksum, and
# verify a replay recorded on this machine.
#
# Usage: scripts/cross_golden.sh [NATIVE_BUILD]
#   NATIVE_BUILD (default build) records the replay with its marksman_replay.
#   The cross builds are made in build-arm64/ and build-i686/; only the
#   golden trace and the replay verifier are built.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
native=${1:-build}
read -r course ticks expected <tests/golden/trace.txt
source scripts/float_flags.sh

for tool in aarch64-linux-gnu-g++ i686-linux-gnu-g++ qemu-aarch64 qemu-i386; do
  command -v "$tool" >/dev/null || { echo "cross_golden: $tool not found (scripts/deps.sh test installs it)" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A replay recorded here, on the build machine's processor.
cmake --build "$native" -j2 --target marksman_replay >"$work/native-build.log" 2>&1 ||
  { tail -n 20 "$work/native-build.log" >&2; echo "cross_golden: $native: marksman_replay does not build" >&2; exit 1; }
"$native/tools/marksman_replay/marksman_replay" data/basic.txt "$work/basic.qsr" >/dev/null

status=0
printf '%-6s %-18s %-8s %s\n' build checksum replay result
for target in arm64:aarch64-linux-gnu:qemu-aarch64 i686:i686-linux-gnu:qemu-i386; do
  IFS=: read -r name triplet qemu <<<"$target"
  dir=build-$name
  if ! { cmake -S . -B "$dir" -DQS_HEADLESS=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
           -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/$triplet.cmake" &&
         cmake --build "$dir" -j2 --target golden_trace replay_verifier; } >"$work/$name-build.log" 2>&1; then
    tail -n 20 "$work/$name-build.log" >&2
    printf '%-6s %-18s %-8s %s\n' "$name" - - "FAILED (build)"
    status=1
    continue
  fi
  flags=$(float_flag_problems "$dir" | tr '\n' ';')
  sum=$("$qemu" "$dir/tools/golden_trace/golden_trace" "data/$course" "$ticks" 2>"$work/$name-run.log") || sum=-
  # Run where no course of that name lies, so the replay's own text is used
  # and nothing else is said.
  line=$(cd "$work" && LC_ALL=C "$qemu" "$root/$dir/run/replay_verifier" basic.qsr 2>&1) && replay=ok || replay=FAILED
  [[ "$line" == "basic.qsr: verified: basic.txt, stage "*", cleared, "* ]] || replay=FAILED
  result=ok
  if [ -n "$flags" ]; then
    result="FAILED ($flags)"
  elif [ "$sum" != "$expected" ]; then
    result="FAILED (expected $expected)"
  elif [ "$replay" != ok ]; then
    result="FAILED (replay: $line)"
  fi
  [ "$result" = ok ] || status=1
  printf '%-6s %-18s %-8s %s\n' "$name" "$sum" "$replay" "$result"
done
exit "$status"
