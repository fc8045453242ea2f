#!/usr/bin/env bash
# Installs what building and playing lack, builds the game and starts it. Flags are passed on: see ./run.sh --help.
# Without a display, or with one that cannot be opened, the game plays a tour by itself instead, and takes screenshots.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
bin=$root/build/release/bin

# The build talks on stderr, so that what the game prints, such as its version, stands alone on stdout.
build() { "$root/scripts/build.sh" release "$@" >&2; }

# Flags that only print something need no display.
if [[ " $* " =~ \ (-h|--help|--version)\  ]]; then
    build halvex-city
    exec "$bin/halvex-city" "$@"
fi
why="There is no display here"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    build halvex-city
    "$bin/halvex-city" --check-display && exec "$bin/halvex-city" "$@"
    why="The display ${DISPLAY:-$WAYLAND_DISPLAY} cannot be opened"
fi

build halvex-city halvex-playthrough
# A bad flag gets the game's own refusal, as it would with a display.
"$bin/halvex-city" --check-flags "$@" || exit
[[ ! " $* " =~ \ --check-flags\  ]] || exit 0

# The tour takes the seed. It keeps its own data folder and scene, and draws what a 1280x720 screen would show.
tour_flags=()
left_out=()
while [ $# -gt 0 ]; do
    case $1 in
        --seed) tour_flags+=("$1" "$2") && shift ;;
        --seed=*) tour_flags+=("$1") ;;
        --data-dir | --scene | --size) left_out+=("$1 $2") && shift ;;
        *) left_out+=("$1") ;;
    esac
    shift
done
echo "$why, so the game plays a tour by itself and takes screenshots."
[ ${#left_out[@]} = 0 ] || echo "The tour keeps its own data folder, scene and screen, so it leaves out: ${left_out[*]}"
tour=$root/build/tour
mkdir -p "$tour"
"$root/tests/playthroughs/play.sh" "$bin/halvex-playthrough" "$root/tests/playthroughs/tour.play" "$tour" \
    "${tour_flags[@]}" >"$tour/trace.txt"
echo "The screenshots are in $tour:"
cd "$tour" && ls -1 -- *.png
