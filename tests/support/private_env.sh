#!/usr/bin/env bash
# Runs one test in an environment of its own, so that nothing an earlier run
# or a neighbouring test left behind can change it: a fresh HOME, XDG folders,
# runtime folder and TMPDIR, and an Xvfb of its own on a display number the
# server picks itself. All of it is removed when the test ends, whatever way.
#
# Usage: private_env.sh [--screen WxH] [--no-display] command [args...]
set -u
screen=1280x1024
display=yes
while [ $# -gt 0 ]; do
  case "$1" in
    --screen) screen=$2; shift 2 ;;
    --no-display) display=no; shift ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || { echo "usage: private_env.sh [--screen WxH] [--no-display] command..." >&2; exit 2; }

base=$(mktemp -d "${TMPDIR:-/tmp}/qs-env.XXXXXX") || exit 2
xvfb_pid=
child=
cleanup() {
  [ -n "$child" ] && kill "$child" 2>/dev/null && wait "$child" 2>/dev/null
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  rm -rf "$base"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

mkdir -p "$base/home" "$base/config" "$base/data" "$base/cache" "$base/tmp" "$base/runtime"
chmod 700 "$base/runtime"
export HOME=$base/home XDG_CONFIG_HOME=$base/config XDG_DATA_HOME=$base/data \
  XDG_CACHE_HOME=$base/cache XDG_RUNTIME_DIR=$base/runtime TMPDIR=$base/tmp
unset WAYLAND_DISPLAY
# No session bus: the sound library would otherwise fork dbus-launch, a
# process that can outlive the test holding its display.
export DBUS_SESSION_BUS_ADDRESS=disabled:

if [ "$display" = yes ]; then
  command -v Xvfb >/dev/null || { echo "private_env: Xvfb is not installed (scripts/deps.sh test installs it)" >&2; exit 1; }
  # The sanitizers' preload is for the programs under test, not for the server.
  env -u LD_PRELOAD Xvfb -displayfd 5 -screen 0 "${screen}x24" -noreset -nolisten tcp \
    5>"$base/display" >"$base/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 300); do
    [ -s "$base/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  [ -s "$base/display" ] || { echo "private_env: Xvfb did not start within 15 s: $(tail -n 3 "$base/xvfb.log")" >&2; exit 1; }
  export DISPLAY=":$(head -n 1 "$base/display")"
else
  unset DISPLAY
fi

# In the background, so that a timeout's SIGTERM ends the test and its server
# at once rather than after the test.
"$@" <&0 &
child=$!
wait "$child"
status=$?
child=
exit "$status"
