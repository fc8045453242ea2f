#!/usr/bin/env bash
# memcheck.sh DRIVER SCRIPT FOLDER: plays a script as play.sh does, with the driver under valgrind's memcheck. A read of
# memory that was never written, freed or never owned fails it.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
if [ -n "${HALVEX_MEMCHECKED:-}" ]; then
    exec valgrind --quiet --error-exitcode=9 --track-origins=yes "$HALVEX_MEMCHECKED" "$@"
fi
HALVEX_MEMCHECKED=$(realpath "$1") exec "$here/play.sh" "$here/memcheck.sh" "$2" "$3"
