#!/usr/bin/env bash
# The programs that need no window must not need the window's libraries: the
# dynamic section of each names none of OpenGL, GLU, GLUT, SDL, its mixer,
# FluidSynth, X11 or XInput2.
# Usage: window_libraries_test.sh [--flagged PROGRAM]... PROGRAM...
#   A program after --flagged must be caught (the game itself shows the check
#   can fail); every other one must be clean.
set -uo pipefail
window_libraries='^lib(GL|GLX|OpenGL|GLU|glut|SDL2|SDL2_mixer|fluidsynth|X11|Xi)(-[0-9.]+)?\.so'

# The libraries the program needs, one a line; fails when there is no
# dynamic section to read (a static program needs none).
needed() {
  local out
  out=$(LC_ALL=C readelf -d "$1" 2>&1) || { echo "readelf failed: $out" >&2; return 1; }
  if [[ "$out" == *"There is no dynamic section"* ]]; then return 0; fi
  [[ "$out" == *"Dynamic section at offset"* ]] || { echo "no dynamic section read from $1" >&2; return 1; }
  sed -n 's/.*(NEEDED).*Shared library: \[\(.*\)\]$/\1/p' <<<"$out"
}

status=0
checked=0
flagged=false
for arg in "$@"; do
  if [ "$arg" = --flagged ]; then
    flagged=true
    continue
  fi
  name=$(basename "$arg")
  if ! libs=$(needed "$arg"); then
    echo "FAIL: $name: cannot read its dynamic section"
    status=1
  else
    window=$(grep -E "$window_libraries" <<<"$libs" | tr '\n' ' ')
    if $flagged && [ -z "$window" ]; then
      echo "FAIL: $name needs no window library, yet it opens a window: the check does not see them"
      status=1
    elif ! $flagged && [ -n "$window" ]; then
      echo "FAIL: $name needs $window"
      status=1
    else
      echo "ok: $name${window:+ (needs $window as it should)}"
    fi
    checked=$((checked + 1))
  fi
  flagged=false
done
[ "$checked" -gt 0 ] || { echo "FAIL: no program checked"; status=1; }
exit $status
