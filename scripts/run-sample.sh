#!/bin/sh
# Builds a result list and starts it on a copy of the sample data folder,
# with a fresh profile in a temporary folder: the program and its module ini
# (the ini lies beside the program), the data folder MeasData, the cache
# database and the emulated registry. Nothing of the user's is touched.
#
#   scripts/run-sample.sh PT    the PT result list (CorlaAnalyzePT)
#   scripts/run-sample.sh KF    the KF result list (CorlaAnalyzeKF)
#
# ORV_PRESET picks the build (default: the optimised "default" preset).
set -eu

build=${1:-PT}
case "$build" in
  PT | KF) ;;
  *)
    echo "usage: $0 PT|KF" >&2
    exit 2
    ;;
esac
program=CorlaAnalyze$build
preset=${ORV_PRESET:-default}
root=$(cd "$(dirname "$0")/.." && pwd)

cd "$root"
# The system packages the build needs (installed when missing, as root).
scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j4 --target "$program"

profile=$(mktemp -d "${TMPDIR:-/tmp}/orv-$program-XXXXXX")
# A copy, not a link: the program finds its ini beside its own file.
cp "build/$preset/result_list/$program" "$profile/"
mkdir -p "$profile/MeasData"
cp -R testdata/sample/. "$profile/MeasData/"
mkdir -p "$profile/registry"
# The copy finds the suite's libraries where the build left them.
libraries=$(find "$root/build/$preset" -name '*.so*' -type f -printf '%h\n' | sort -u | tr '\n' ':')
echo "profile: $profile"
LD_LIBRARY_PATH="$libraries${LD_LIBRARY_PATH:-}" ORV_REGISTRY_DIR="$profile/registry" exec "$profile/$program"
