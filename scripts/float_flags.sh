# The floating-point flag check of a configured build folder, shared by the
# golden trace scripts: no compile command may use a flag that lets the
# compiler compute differently from the source (fast-math and its parts,
# contraction other than off, code for a particular processor), every one
# must turn contraction off, and a 32-bit x86 build must compute in SSE2
# rather than in the x87 unit.
# Usage: source scripts/float_flags.sh; float_flag_problems BUILD_DIR
# prints what is wrong, nothing when the flags are right.

forbidden_float_flags='-ffast-math|-Ofast|-funsafe-math-optimizations|-fassociative-math|-freciprocal-math|-ffinite-math-only|-fno-signed-zeros|-fno-trapping-math|-fcx-limited-range|-ffp-contract=(fast|on)|-ffp-model=fast|-march=|-mtune=native|-mfma|-mavx|-mfpmath=387|-fexcess-precision=fast|-mno-sse2'

# The processor a build folder compiles for, as CMake recorded it.
build_processor() {
  sed -n 's/^set(CMAKE_SYSTEM_PROCESSOR "\(.*\)")$/\1/p' "$1"/CMakeFiles/*/CMakeSystem.cmake 2>/dev/null | head -n 1
}

# Compile commands of the folder that lack the flag.
commands_without() {
  grep -- '"command"' "$1/compile_commands.json" | grep -cv -- "$2" || true
}

float_flag_problems() {
  local dir=$1 commands=$1/compile_commands.json bad missing flag
  if [ ! -s "$commands" ]; then
    echo "no compile commands in $dir"
    return
  fi
  bad=$(grep -oE -- "$forbidden_float_flags" "$commands" | sort -u | tr '\n' ' ' || true)
  if [ -n "$bad" ]; then echo "flags: $bad"; fi
  missing=$(commands_without "$dir" -ffp-contract=off)
  if [ "$missing" -ne 0 ]; then echo "$missing compile commands without -ffp-contract=off"; fi
  if [[ "$(build_processor "$dir")" =~ ^(i[3-6]86|x86)$ ]]; then
    for flag in -msse2 -mfpmath=sse; do
      missing=$(commands_without "$dir" "$flag")
      if [ "$missing" -ne 0 ]; then
        echo "$missing compile commands without $flag (32-bit x86 needs SSE2 arithmetic)"
      fi
    done
  fi
}
