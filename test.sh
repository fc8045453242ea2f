#!/usr/bin/env bash
# test.sh [release|sanitize] [CTEST FLAGS...]: installs what is missing, builds everything and runs all tests and
# playthroughs.
set -euo pipefail
cd "$(dirname "$0")"
preset=release
if [[ ${1:-} =~ ^(release|sanitize)$ ]]; then
    preset=$1
    shift
fi
scripts/install_packages.sh Building Playing Testing
scripts/build.sh "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
