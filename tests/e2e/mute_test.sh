#!/usr/bin/env bash
# M on the real binary: what the game plays is written by SDL's disk driver
# to a file in real time; after M a click on an empty gun leaves that file
# silent, and after M again the same click is heard.
# Usage: mute_test.sh GAME RUN_DIR
set -u
GAME=$1
RUN_DIR=$2
source "$(dirname "$0")/lib.sh"

make_sandbox
quiet_course 0
audio="$SANDBOX/audio.raw"
mkfifo "$SANDBOX/stdin"
# Music off, so that only the effects sound.
(cd "$SANDBOX" && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio" \
  exec "$GAME" --set music_volume=0 <"$SANDBOX/stdin" >"$SANDBOX/stdout" 2>"$SANDBOX/stderr") &
GAME_PID=$!
exec 7>"$SANDBOX/stdin"
send_line 1
wait_window
wait_output "Escまたは"
wait_until 30 "the menu drawn" menu_drawn
enter_play

size_now() { stat -c %s "$audio"; }
# Waits until the file has grown by a second of 16-bit stereo at 44.1 kHz.
wait_second() {
  local from=$1 i
  for i in $(seq 1 100); do
    [ $(( $(size_now) - from )) -gt 176400 ] && return 0
    sleep 0.1
  done
  fail "the audio file stopped growing"
}
# Bytes of sound from the given offset on that are not silence.
loud_bytes_after() { tail -c +$(( $1 + 1 )) "$audio" | tr -d '\000' | wc -c; }

[ -f "$audio" ] || fail "the game opened no audio device"
for step in heard muted heard_again; do
  [ "$step" = heard ] || key m
  from=$(size_now)
  xdotool click 1 2>/dev/null  # no bullets: the empty-gun effect
  wait_second "$from"
  loud=$(loud_bytes_after "$from")
  case $step in
    muted) [ "$loud" -eq 0 ] || fail "muted, the click still sounded ($loud bytes)" ;;
    *) [ "$loud" -gt 1000 ] || fail "$step: the click was not heard" ;;
  esac
done
key q
wait_exit 10
[ "$STATUS" -eq 0 ] || fail "q ended with status $STATUS"
echo "mute: all checks passed"
