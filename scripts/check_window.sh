#!/usr/bin/env bash
# scripts/check_window.sh GAME: starts the real binary on a private X server, and in the bad
# conditions that it must explain.
set -euo pipefail
game=$(realpath "${1:?usage: $0 GAME}")
scratch=$(mktemp -d)
log=$scratch/log
# The X server keeps a log of its own, so that it never writes into the game's.
server_log=$scratch/server.log
trap 'jobs -p | xargs -r kill 2>/dev/null || true; rm -rf "$scratch"' EXIT
cd "$scratch"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$scratch/data

fail() {
  echo "FAILED: $1" >&2
  cat "$log" >&2
  [ ! -s "$server_log" ] || { echo "X server:" >&2; cat "$server_log" >&2; }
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

# start_display WIDTHxHEIGHT: a private X server of that size, which DISPLAY then names.
start_display() {
  [ -z "${server:-}" ] || { kill "$server"; wait "$server" 2>/dev/null || true; }
  rm -f display
  mkfifo display
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>display 2>>"$server_log" &
  server=$!
  read -r -t 30 number <display || fail "the X server did not start"
  export DISPLAY=:$number
}

start_display 1280x720
expect_refusal "OpenGL ES 3" env MESA_GLES_VERSION_OVERRIDE=2.0 "$game"
cp "$game" copy
expect_refusal "assets/" ./copy
cp -r "$(dirname "$game")/assets" .
sed -i 's/"PickupRange"/"Misspelt"/' assets/config/ScriptableOjbs/Config/PlayerCfg.json
expect_refusal "PlayerCfg.json: PickupRange" ./copy

# start_game [ARGUMENT...]: the game, without sound, in the background; `window` names its window.
start_game() {
  ALSOFT_DRIVERS=none timeout --kill-after 10 120 "$game" "$@" >"$log" 2>&1 &
  running=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name Ringfall | head -1) ||
    fail "no window"
}

# stop_game [SIGNAL]: asks the game to quit as the system does, by SIGTERM unless told otherwise.
stop_game() {
  kill -"${1:-TERM}" $running 2>/dev/null || fail "the game did not stay up"
  wait $running || fail "exit status $? on SIG${1:-TERM}"
  if grep -q '^error' "$log"; then fail "the game logged an error"; fi
}

# No sound driver has this name, so the game finds no device.
start_game
sleep 5
xdotool mousemove 640 360 click 1 key d space
sleep 2
stop_game
grep -q "No sound device" "$log" || fail "no word of the missing sound device"

# The first window fits the display, whatever its size, and lies wholly on it.
# A closed terminal or a logout ends it as SIGTERM does.
for case in "1024x768 TERM" "2400x1080 HUP"; do
  read -r screen signal <<<"$case"
  start_display $screen
  start_game
  read -r x y width height < <(xwininfo -id "$window" |
    awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF}
         /Height:/ {h=$NF} END {print x, y, w, h}')
  placed="${width}x$height at $x,$y on $screen"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + width)) -le "${screen%x*}" ] &&
    [ $((y + height)) -le "${screen#*x}" ] || fail "the window lies off the display: $placed"
  [ $((width * 10)) -ge $((${screen%x*} * 8)) ] || [ $((height * 10)) -ge $((${screen#*x} * 8)) ] ||
    fail "the window is small for the display: $placed"
  stop_game "$signal"
done

# table_text LANGUAGE KEY: the text under the key in that language's string table, the game's name
# filled in.
table_text() {
  sed -n "s/^  \"$2\": \"\(.*\)\",\?$/\1/p" "$(dirname "$game")/assets/strings/LangsTable.$1.json" |
    sed 's/{0}/Ringfall/g'
}

# A second copy on the same saves says why, in the system's language and in a window of its own,
# and does not start. Its button (or Enter or Escape) ends it, and a signal to quit does so at once.
start_display 1280x720
start_game
# LANG and LANGUAGE as the system sets them, the language that they ask for, and the ending.
for case in "en_GB.UTF-8 - en Return" "zh_CN.UTF-8 - zh TERM" "C zh_CN:en zh INT" \
  "de_DE.UTF-8 fr:en en HUP" "zh_TW.UTF-8 - zh Escape"; do
  read -r lang language table ending <<<"$case"
  title=$(table_text "$table" AlreadyRunningTitleKEY)
  text=$(table_text "$table" AlreadyRunningKEY | sed "s|{1}|$XDG_DATA_HOME/ringfall|")
  [ -n "$title" ] && [ -n "$text" ] || fail "no text for the second copy in the $table table"
  second=$scratch/second.log
  LANG=$lang LANGUAGE=${language#-} ALSOFT_DRIVERS=none timeout 60 "$game" >"$second" 2>&1 &
  other=$!
  # xdotool matches no name beyond Latin-1.
  box=
  for _ in $(seq 150); do
    box=$(xwininfo -root -children | awk -v name="\"$title\":" 'index($0, name) {print $1}')
    [ -z "$box" ] || break
    sleep 0.2
  done
  [ -n "$box" ] || fail "no window \"$title\" from the second copy ($case)"
  case $ending in
    Return | Escape) xdotool windowfocus --sync "$box" key "$ending" ;;
    *) kill -"$ending" $other ;;
  esac
  for _ in $(seq 30); do
    kill -0 $other 2>/dev/null || break
    sleep 0.1
  done
  kill -0 $other 2>/dev/null && fail "the second copy went on after $ending ($case)"
  status=0
  wait $other || status=$?
  [ $status -eq 1 ] || fail "exit status $status from the second copy after $ending ($case)"
  for line in "$title" "${text%%\\n*}" "${text#*\\n}"; do
    grep -qF -- "$line" "$second" || fail "the second copy did not say \"$line\" ($case)"
  done
done
stop_game

# last_change [N]: "pauses FRAME" or "resumes FRAME", the game's last word (or the one N before
# it) about its pause.
last_change() {
  grep -o 'The application [a-z]* after frame [0-9]*' "$log" | tail -$((${1:-0} + 1)) | head -1 |
    awk '{print $3, $NF}'
}

# expect_change pauses|resumes WHAT: waits for that change; a resumption must come after no frame
# has run since the pause.
expect_change() {
  for _ in $(seq 50); do
    [ "$(last_change | cut -d' ' -f1)" != "$1" ] || break
    sleep 0.1
  done
  read -r change frame < <(last_change)
  [ "$change" = "$1" ] || fail "the game did not say it $1 when $2"
  [ "$1" = pauses ] || [ "$(last_change 1)" = "pauses $frame" ] || fail "frames ran while $2"
}

# Hidden, minimised or without the focus, the game pauses: first with no window manager, then
# under one that minimises, switches workspaces and hands the focus to another window.
start_display 1280x720
start_game --debug
sleep 3
xdotool windowunmap --sync "$window"
expect_change pauses "the window was unmapped"
sleep 2
xdotool windowmap --sync "$window"
sleep 2
# With no window manager, nothing gives the focus back, so it waits for the player's press.
[ "$(last_change | cut -d' ' -f1)" = pauses ] || fail "the game went on without the focus"
xdotool mousemove --window "$window" 100 100 click 1
expect_change resumes "the window was unmapped"
# Nor does anything give it the keyboard back, which the press must then take.
[ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] || fail "the keys went elsewhere after the press"
stop_game

openbox >"$scratch/wm.log" 2>&1 &
sleep 1
start_game --debug
sleep 3
xdotool windowminimize --sync "$window"
expect_change pauses "the window was minimised"
sleep 2
xdotool windowactivate --sync "$window"
expect_change resumes "the window was minimised"
xdotool set_desktop 1
expect_change pauses "another workspace was shown"
sleep 2
xdotool set_desktop 0
expect_change resumes "another workspace was shown"
xmessage -center "Another window" &
xdotool search --sync --onlyvisible --name xmessage >/dev/null
expect_change pauses "another window had the focus"
sleep 2
xdotool windowactivate --sync "$window"
expect_change resumes "another window had the focus"
stop_game
echo "The window checks passed."
