#!/usr/bin/env bash
# scripts/check_window.sh GAME: starts the real binary on a private X server, and in the bad
# conditions that it must explain.
set -euo pipefail
game=$(realpath "${1:?usage: $0 GAME}")
scratch=$(mktemp -d)
log=$scratch/log
trap 'jobs -p | xargs -r kill 2>/dev/null || true; rm -rf "$scratch"' EXIT
cd "$scratch"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$scratch/data

fail() {
  echo "FAILED: $1" >&2
  cat "$log" >&2
  exit 1
}

# expect_refusal MESSAGE COMMAND...
expect_refusal() {
  local status=0
  timeout 60 "${@:2}" >"$log" 2>&1 || status=$?
  [ $status -eq 1 ] || [ $status -eq 2 ] || fail "exit status $status from ${*:2}"
  grep -qF -- "$1" "$log" || fail "no \"$1\" from ${*:2}"
}

"$game" --help >"$log" || fail "--help"
expect_refusal "unknown option" "$game" --no-such-option
expect_refusal "no display" "$game"

mkfifo display
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>display 2>"$log" &
read -r -t 30 number <display || fail "the X server did not start"
export DISPLAY=:$number

expect_refusal "OpenGL ES 3" env MESA_GLES_VERSION_OVERRIDE=2.0 "$game"
cp "$game" copy
expect_refusal "assets/" ./copy
cp -r "$(dirname "$game")/assets" .
sed -i 's/"PickupRange"/"Misspelt"/' assets/config/ScriptableOjbs/Config/PlayerCfg.json
expect_refusal "PlayerCfg.json: PickupRange" ./copy

# No sound driver has this name, so the game finds no device.
ALSOFT_DRIVERS=none timeout --kill-after 10 90 "$game" >"$log" 2>&1 &
running=$!
timeout 60 xdotool search --sync --onlyvisible --name Ringfall >/dev/null || fail "no window"
sleep 5
xdotool mousemove 640 360 click 1 key d space
sleep 2
kill -TERM $running 2>/dev/null || fail "the game did not stay up"
wait $running || fail "exit status $? on SIGTERM"
grep -q "No sound device" "$log" || fail "no word of the missing sound device"
if grep -q '^error' "$log"; then fail "the game logged an error"; fi
echo "The window checks passed."
