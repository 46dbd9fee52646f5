#!/usr/bin/env bash
# Configures build-asan/, the one sanitized build that the sanitized test pass,
# the fuzz targets and the golden trace share: AddressSanitizer and
# UndefinedBehaviorSanitizer, and with clang also coverage for libFuzzer and
# the fuzz targets themselves, so that no step builds the tree a second time.
#
# Usage: scripts/configure_sanitized.sh
#   QS_SANITIZE_COMPILER=clang|gcc  compiler family (default: clang if present)
# Prints the build folder.
set -uo pipefail
cd "$(dirname "$0")/.."
build="$(pwd)/build-asan"

family=${QS_SANITIZE_COMPILER:-}
if [ -z "$family" ]; then
  if command -v clang++ >/dev/null 2>&1; then family=clang; else family=gcc; fi
fi
extra=()
case "$family" in
  clang)
    cc=clang; cxx=clang++
    extra=(-DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link -DQS_FUZZ=ON) ;;
  gcc) cc=gcc; cxx=g++; extra=(-DQS_FUZZ=OFF) ;;
  *) echo "QS_SANITIZE_COMPILER must be clang or gcc, not '$family'" >&2; exit 2 ;;
esac
cc_path=$(command -v "$cc") || { echo "$cc not found" >&2; exit 2; }
cxx_path=$(command -v "$cxx") || { echo "$cxx not found" >&2; exit 2; }

# A cache made with the other compiler cannot be switched in place.
fresh=()
if [ -f "$build/CMakeCache.txt" ] &&
   ! grep -qx "CMAKE_CXX_COMPILER:[A-Z]*=$cxx_path" "$build/CMakeCache.txt"; then
  fresh=(--fresh)
fi
cmake "${fresh[@]}" -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER="$cc_path" -DCMAKE_CXX_COMPILER="$cxx_path" -DQS_SANITIZE=ON -DQS_BENCH=OFF \
  "${extra[@]}" >/dev/null || exit 1
echo "$build"
