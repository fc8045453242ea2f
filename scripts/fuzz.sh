#!/usr/bin/env bash
# fuzz.sh [SECONDS]: feeds each reader of outside text (preferences, config, device settings) with clang's
# coverage-guided fuzzer for that long, 60 seconds by default, starting from tests/fuzz/inputs. Too long for CI.
# An input that breaks a reader is left in build/fuzz/findings; once it is mended, keep the input in
# tests/fuzz/inputs, where every test run reads it again.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
readers=(Preferences Config DeviceSettings)
folders=(preferences config device_settings)
scripts/install_packages.sh Building Playing Testing Fuzzing
scripts/build.sh fuzz "${readers[@]/#/fuzz-}"
status=0
for i in "${!readers[@]}"; do
    corpus=build/fuzz/corpus/${folders[i]}
    findings=build/fuzz/findings/${folders[i]}
    mkdir -p "$corpus" "$findings"
    echo "Fuzzing the ${folders[i]} reader for $seconds seconds"
    build/fuzz/bin/fuzz-"${readers[i]}" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$findings/" -print_final_stats=1 "$corpus" "tests/fuzz/inputs/${folders[i]}" \
        >"$findings/log.txt" 2>&1 || status=1
    grep -E '^(stat::number_of_executed_units|stat::new_units_added)|^SUMMARY' "$findings/log.txt" || true
done
[ $status = 0 ] && echo "No reader broke." || echo "A reader broke: see build/fuzz/findings."
exit $status
