#!/usr/bin/env bash
# Configures and builds into build/ at the repository root: everything, or
# one target ("play" is the game and its data; ./test builds plain_pass).
# Usage: scripts/build.sh [play|TARGET]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
case "${1:-all}" in
  all) cmake --build build -j"$(nproc)" ;;
  play) cmake --build build -j"$(nproc)" --target game ;;
  *) cmake --build build -j"$(nproc)" --target "$1" ;;
esac
