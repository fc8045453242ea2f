#!/usr/bin/env bash
# window_test.sh GAME: run under xvfb-run. The game must find the display, and the real window must take a real click
# and a real key, and quit cleanly.
# It is given no sound card, which must cost one warning.
set -euo pipefail
"$1" --check-display || { echo "The game did not find the display that it then opens a window on" && exit 1; }
folder=$(mktemp -d)
echo '{"ads": {"fill": false}}' >"$folder/config.json"
ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH=/dev/null "$1" --data-dir "$folder" --size 640x360 >"$folder/log" 2>&1 &
game=$!
trap 'kill -9 $game 2>/dev/null || true; rm -rf "$folder"' EXIT

fail() {
    echo "$1" && cat "$folder/log" && exit 1
}

# Repeats an action until the log shows what it should lead to.
until_logged() {
    for _ in $(seq 240); do
        grep -q "$1" "$folder/log" && return
        "${@:2}"
        sleep 0.5
    done
    fail "The log never showed $1:"
}

window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Halvex City')
# That point lies on the first mode of the menu.
until_logged Play_btn_clk xdotool mousemove --window "$window" 143 165 click 1
until_logged Hand_Gun_Selected xdotool key 2
kill -TERM $game
wait $game || fail "The game did not quit cleanly:"
if grep -qE '^(error|ALSA|AL lib)' "$folder/log"; then fail "There were complaints:"; fi
[ "$(grep -c '^warning: No sound card' "$folder/log")" = 1 ] || fail "There was not exactly one warning:"
