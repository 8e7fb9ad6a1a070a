#!/bin/sh
# Installs what is missing (as root), then configures, builds and runs every
# test with the address and undefined-behaviour sanitizers. Each test program
# runs whole in one process; ORV_TEST_GRANULARITY=test gives every test a
# process of its own instead (slower; shows a test that needs a fresh process).
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset asan -DORV_TEST_GRANULARITY="${ORV_TEST_GRANULARITY:-program}"
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"
