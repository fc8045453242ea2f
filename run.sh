#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Flags are passed on: see ./run.sh --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
bin=$root/build/release/bin

# Flags that only print something need no display.
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || [[ " $* " =~ \ (-h|--help|--version)\  ]]; then
    "$root/scripts/build.sh" release halvex-city
    exec "$bin/halvex-city" "$@"
fi

echo "There is no display here, so the game plays a tour by itself and takes screenshots."
[ $# = 0 ] || echo "The tour takes no flags, so these are ignored: $*"
"$root/scripts/build.sh" release halvex-playthrough
tour=$root/build/tour
mkdir -p "$tour"
"$root/tests/playthroughs/play.sh" "$bin/halvex-playthrough" "$root/tests/playthroughs/tour.play" "$tour" >"$tour/trace.txt"
echo "The screenshots are in $tour:"
cd "$tour" && ls -1 -- *.png
