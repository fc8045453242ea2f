#!/usr/bin/env bash
# lint.sh format: checks the formatting. lint.sh tidy: runs clang-tidy over the game's sources, after a release build.
set -euo pipefail
cd "$(dirname "$0")/.."
case ${1:-} in
    format) find src tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -P "$(nproc)" -n 32 clang-format --dry-run -Werror ;;
    tidy) find src -name '*.cpp' -print0 | xargs -0 -P "$(nproc)" -n 1 clang-tidy -p build/release --quiet 2> >(grep -v 'warnings\? generated' >&2) ;;
    *) echo "usage: $0 format|tidy" >&2; exit 2 ;;
esac
