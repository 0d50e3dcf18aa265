#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
# Usage: ./test.sh [--sanitize] [arguments of ctest]
set -euo pipefail
cd "$(dirname "$0")"
. tools/scripts/packages.sh
install_packages test

preset=release
if [ "${1:-}" = --sanitize ]; then
    preset=sanitize
    shift
fi
cmake --preset $preset -DHALVENSTRO_TESTS=ON
cmake --build --preset $preset
ctest --preset $preset --parallel "$(nproc)" --no-tests=error "$@"
