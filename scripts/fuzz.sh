#!/usr/bin/env bash
# Builds the fuzz targets in build-asan/ (clang, libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer, the whole tree instrumented for coverage:
# the build the sanitized test pass uses too), then runs each one for a
# while, starting from its seeds in tests/fuzz/corpus/. Any crash, leak,
# sanitizer report, broken invariant or hang fails the run; the input is kept
# and named.
#
# Usage: scripts/fuzz.sh [target...]        (default: every target)
#   QS_FUZZ_SECONDS  seconds per target (default 20)
#   QS_FUZZ_RUNS     stop each target after this many inputs instead
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${QS_FUZZ_SECONDS:-20}
runs=${QS_FUZZ_RUNS:-}

targets=(fuzz_stage_reader fuzz_font fuzz_ranking fuzz_progress fuzz_start_prompt fuzz_midi fuzz_replay fuzz_settings)
[ $# -gt 0 ] && targets=("$@")

command -v clang++ >/dev/null || { echo "fuzz: clang++ not found (scripts/deps.sh test installs it)" >&2; exit 2; }

echo "== configure"
build=$(QS_SANITIZE_COMPILER=clang scripts/configure_sanitized.sh) || exit 1

echo "== build"
cmake --build "$build" -j2 --target "${targets[@]}" >"$build/fuzz-build.log" 2>&1 || {
  tail -n 40 "$build/fuzz-build.log" >&2
  echo "fuzz: the targets did not build" >&2
  exit 1
}

limit=(-max_total_time="$seconds")
[ -n "$runs" ] && limit=(-runs="$runs")
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"

mkdir -p "$build/fuzz-logs" "$build/fuzz-artifacts"

# Runs one target and writes its status and seconds beside its log.
run_target() {
  local target=$1 seeds="$root/tests/fuzz/corpus/$1" found="$build/fuzz-corpus/$1"
  local log="$build/fuzz-logs/$1.log" start status
  # Inputs found in this run only: what an earlier run found would make this
  # one explore differently from a fresh clone's.
  rm -rf "$found"
  mkdir -p "$found"
  start=$(date +%s)
  "$build/tests/fuzz/$target" "${limit[@]}" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-artifacts/$target-" "$found" "$seeds" >"$log" 2>&1
  status=$?
  echo "$status $(( $(date +%s) - start ))" >"$log.result"
}

# One target a processor at a time.
jobs_at_once=$(nproc)
for target in "${targets[@]}"; do
  rm -f "$build/fuzz-logs/$target.log.result"
  while [ "$(jobs -rp | wc -l)" -ge "$jobs_at_once" ]; do wait -n; done
  run_target "$target" &
done
wait

failed=()
printf '%-20s %12s %8s %8s %8s  %s\n' target executions seconds cov ft result
for target in "${targets[@]}"; do
  log="$build/fuzz-logs/$target.log"
  read -r status elapsed <"$log.result" 2>/dev/null || { status=-; elapsed=-; }
  execs=$(awk '/stat::number_of_executed_units/ { print $2 }' "$log")
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | awk '{ print $2 }')
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -n 1 | awk '{ print $2 }')
  result=ok
  if [ "$status" != 0 ]; then
    result="FAILED (status $status)"
    failed+=("$target")
  fi
  printf '%-20s %12s %8s %8s %8s  %s\n' "$target" "${execs:--}" "$elapsed" "${cov:--}" "${ft:--}" "$result"
  if [ "$status" != 0 ]; then
    grep -E 'ERROR|invariant broken|SUMMARY|Test unit written|==[0-9]+==' "$log" | head -n 20 >&2
    echo "   full log: $log" >&2
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: failed: ${failed[*]}" >&2
  exit 1
fi
