#!/usr/bin/env bash
# build.sh PRESET [TARGET...]: builds those targets, or everything, after installing what building and playing lack.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift
scripts/install_packages.sh Building Playing
# Configuring again is quick, and it finds the packages of the tests once they have been installed.
cmake --preset "$preset" --log-level=WARNING
cmake --build --preset "$preset" --target "${@:-all}"
