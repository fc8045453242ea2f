#!/usr/bin/env bash
# run_test.sh SOURCE BIN: ./run.sh, in a copy of the tree whose build only talks and whose tour is short, with the
# programs of BIN. Without a display, or with one that cannot be opened, it must refuse a bad flag as the game does,
# say why it plays the tour and which flags the tour leaves out, and keep the build's output off stdout.
set -euo pipefail
source=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/scripts" "$tree/build/release" "$tree/tests/playthroughs"
cp "$source/run.sh" "$tree/"
ln -s "$(realpath "$2")" "$tree/build/release/bin"
printf '#!/bin/sh\necho "[1/1] Linking CXX executable bin/halvex-city"\n' >"$tree/scripts/build.sh"
printf '#!/bin/sh\necho "$@" >%s/played\nexec %s "$@"\n' "$tree" "$source/tests/playthroughs/play.sh" \
    >"$tree/tests/playthroughs/play.sh"
chmod +x "$tree/scripts/build.sh" "$tree/tests/playthroughs/play.sh"
printf 'forbid error *\nscreenshot 01-title.png\n' >"$tree/tests/playthroughs/tour.play"

fail() {
    echo "$1" && echo "stdout:" && cat "$tree/out" && echo "stderr:" && cat "$tree/err" && exit 1
}

# Runs ./run.sh without a display, or on $display where that is set, and checks its exit code.
display=
run() {
    local code=$1
    shift
    rm -f "$tree/played"
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY ${display:+DISPLAY=$display} "$tree/run.sh" "$@" >"$tree/out" 2>"$tree/err" ||
        status=$?
    [ "$status" = "$code" ] || fail "./run.sh $* exited with $status, not $code:"
}

# Each with the exit code of the game's refusal.
for bad in "2 --bogus" "2 --seed 010" "2 --data-dir --seed 5" "2 --size 12by7" "1 --scene Bogus"; do
    read -ra flags <<<"$bad"
    run "${flags[@]}"
    flags=("${flags[@]:1}")
    if [ -s "$tree/out" ] || [ -e "$tree/played" ]; then fail "./run.sh $bad played, or said something on stdout:"; fi
    "$2/halvex-city" --check-flags "${flags[@]}" 2>"$tree/expected" || true
    [ "$(tail -1 "$tree/err")" = "$(cat "$tree/expected")" ] || fail "./run.sh $bad did not end with the game's line:"
done

run 0 --version
[ "$(cat "$tree/out")" = "$("$2/halvex-city" --version)" ] || fail "./run.sh --version printed more than the version:"

run 0 --fullscreen --seed 5 --scene AdTest
grep -qx "The tour keeps its own .*, so it leaves out: --fullscreen --scene AdTest" "$tree/out" ||
    fail "./run.sh did not say which flags the tour leaves out:"
grep -q -- "--seed 5$" "$tree/played" || fail "The tour was not given the seed: $(cat "$tree/played")"
grep -qx "01-title.png" "$tree/out" || fail "The tour's screenshot was not listed:"

# A display that nobody serves.
number=99
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
display=:$number
run 2 --bogus
[ ! -e "$tree/played" ] || fail "./run.sh --bogus played on a display that cannot be opened:"
run 0 --seed 5
why="The display $display cannot be opened, so the game plays a tour by itself and takes screenshots."
[ "$(head -1 "$tree/out")" = "$why" ] ||
    fail "./run.sh did not say why it plays the tour on a display that cannot be opened:"
grep -q -- "--seed 5$" "$tree/played" || fail "The tour on a display that cannot be opened was not played:"
run 0 --version
[ "$(cat "$tree/out")" = "$("$2/halvex-city" --version)" ] || fail "./run.sh --version needed the display:"
