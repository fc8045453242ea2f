#!/usr/bin/env bash
# install_packages.sh SECTION...: installs what those sections of packages.txt list and this machine lacks, such as
# "install_packages.sh Building Playing".
set -euo pipefail
list=$(dirname "$0")/../packages.txt

# A section runs from its heading, "# Name" or "# Name: what it is for", to the next one.
sections() { sed -nE 's/^# ([A-Z][a-z]+)(:.*)?$/\1/p' "$list"; }
[ $# -gt 0 ] || { echo "Name the sections to install: $(sections | xargs)" >&2; exit 2; }
for wanted in "$@"; do
    sections | grep -qx "$wanted" || { echo "packages.txt has no section $wanted, only: $(sections | xargs)" >&2; exit 2; }
done
mapfile -t packages < <(awk -v wanted=" $* " '
    /^# [A-Z][a-z]+(:|$)/ { section = $2; sub(/:$/, "", section); next }
    !/^(#|$)/ && index(wanted, " " section " ") { print }' "$list")

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "There is no apt here, so nothing is installed. This needs your system's equivalents of: ${packages[*]}" >&2
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

command="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
echo "Installing: ${missing[*]}" >&2
as_root=()
if [ "$(id -u)" != 0 ]; then
    command -v sudo >/dev/null || { echo "That needs root, and there is no sudo. As root, run: $command" >&2; exit 1; }
    as_root=(sudo)
fi
if ! "${as_root[@]}" apt-get update -qq ||
    ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
    echo "Installing failed. As root, run: $command" >&2
    exit 1
fi
