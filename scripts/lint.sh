#!/usr/bin/env bash
# lint.sh format: checks the formatting.
# lint.sh layers: checks that includes run one way, and that the libraries stay behind the engine.
# lint.sh tidy: runs clang-tidy over the game's sources, with the compile commands of the release preset.
set -euo pipefail
cd "$(dirname "$0")/.."

# Everything that each top folder of src/ may include besides itself.
declare -A below
below[engine]=""
below[services]="engine"
below[kits]="engine"
below[urban]="engine"
below[ads]="${below[services]} services"
below[gameplay]="${below[ads]} kits ads/ads_manager.h"
below[pedestrians]="${below[gameplay]} gameplay urban"
below[traffic]="${below[pedestrians]} pedestrians"
below[content]="${below[traffic]} traffic ads"
below[app]="${below[content]} content"

includes_from_above() {
    local folder allowed
    for folder in src/*/; do
        folder=$(basename "$folder")
        allowed=$(echo "$folder" ${below[$folder]:-} | tr ' ' '|')
        grep -rn '^#include "' "src/$folder" | grep -vE "#include \"($allowed)[/\"]" || true
    done
}

# Follows the includes of everything above the engine, so that a library is also found behind another header.
libraries_in_reach() {
    local headers known=""
    headers=$(grep -rhoP --exclude-dir=engine '^#include "\K[^"]+' src | sort -u)
    while [[ $headers != "$known" ]]; do
        known=$headers
        headers=$( (echo "$known" && cd src && grep -hoP '^#include "\K[^"]+' $known) | sort -u)
    done
    # Only the standard library's headers have neither a folder nor an ending.
    (cd src && grep -HnP '^#include <(?!glm/|fmt/).*[./]' $headers) | sed 's|^|src/|' || true
}

check_layers() {
    local faults
    faults=$(
        includes_from_above | sed 's/$/ runs against the layers/'
        libraries_in_reach | sed 's/$/ shows a library to game code/'
    )
    [[ -z $faults ]] || { echo "$faults" >&2 && exit 1; }
}

case ${1:-} in
    format)
        find src tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 |
            xargs -0 -P "$(nproc)" -n 32 clang-format --dry-run -Werror
        ;;
    layers) check_layers ;;
    tidy)
        # Configuring is enough to write the compile commands, and quick when it was done before.
        cmake --preset release --log-level=WARNING >/dev/null
        # The compile commands are g++'s, and clang does not know the warnings that only g++ has.
        find src -name '*.cpp' -print0 |
            xargs -0 -P "$(nproc)" -n 1 clang-tidy -p build/release --quiet --extra-arg=-Wno-unknown-warning-option \
                2> >(grep -v 'warnings\? generated' >&2)
        ;;
    *) echo "usage: $0 format|layers|tidy" >&2 && exit 2 ;;
esac
