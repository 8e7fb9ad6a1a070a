#!/bin/sh
# Installs what is missing (as root), then configures, builds and runs every
# test with the address and undefined-behaviour sanitizers.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"
