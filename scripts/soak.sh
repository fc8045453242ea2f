#!/usr/bin/env bash
# soak.sh [SEEDS] [MINUTES]: random play for that many simulated minutes on each seed; ten hours in all by default. The
# seed also decides whether there are ads, a network and analytics. Too long for CI.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install_packages.sh Building Playing Testing
scripts/build.sh release app-tests
export HALVEX_SOAK_MINUTES=${2:-20}
seq "${1:-30}" | xargs -P "$(nproc)" -I{} sh -c '
    output=$(HALVEX_SOAK_SEED={} build/release/bin/app-tests --gtest_filter="LongSoak.RandomPlay*" 2>&1) &&
        echo "seed {}: fine" || { echo "seed {} FAILED: $output"; exit 1; }'
