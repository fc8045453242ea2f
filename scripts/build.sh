#!/usr/bin/env bash
# build.sh PRESET [TARGET...]: builds those targets, or everything, after installing what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift
scripts/install_packages.sh
[ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
cmake --build --preset "$preset" --target "${@:-all}"
