#!/usr/bin/env bash
# memcheck.sh DRIVER SCRIPT FOLDER: plays a script as play.sh does, with the driver under valgrind's memcheck. A read of
# memory that was never written, freed or never owned fails it, unless memcheck.supp names it as not ours.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
if [ -n "${HALVEX_MEMCHECKED:-}" ]; then
    exec valgrind --quiet --error-exitcode=9 --track-origins=yes --suppressions="$here/memcheck.supp" \
        "$HALVEX_MEMCHECKED" "$@"
fi
# Valgrind reads the program as a plain file, which the kernel does not guard while it runs: a rebuild that links over
# it in place would change its code under valgrind's feet, and the run would fail anywhere. So it plays a copy.
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp "$1" "$copy/driver"
HALVEX_MEMCHECKED=$copy/driver "$here/play.sh" "$here/memcheck.sh" "$2" "$3"
