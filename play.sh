#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. The arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
(
    cd "$root"
    . tools/scripts/packages.sh
    install_packages play
    [ -f build/build.ninja ] || cmake --preset release -DHALVENSTRO_TESTS=OFF
    cmake --build --preset release --target halvenstro playtest
)
exec "$root/build/halvenstro" "$@"
