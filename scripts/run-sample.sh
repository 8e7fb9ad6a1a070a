#!/bin/sh
# Builds a result list with its analysis programs and starts it on a copy of
# the sample data folder, with a fresh profile laid out as an installation
# is: the list, the analysis programs beside it (a double click on a row
# opens the result in its program), the list's module ini beside the list,
# the data folder MeasData, the cache database and the emulated registry,
# plus a copy of the sample memory card to import. Nothing of the user's is
# touched.
#
#   scripts/run-sample.sh PT    the PT result list (CorlaAnalyzePT, CorlaRecalcPT)
#   scripts/run-sample.sh KF    the KF result list (CorlaAnalyzeKF, CorlaRecalcHV, CorlaRecalcHC)
#
# ORV_PRESET picks the build (default: the optimised "default" preset).
# ORV_BUILD_DIR names a build folder to take the programs from instead;
# nothing is built then (the tests lay the profile out from their own build).
# ORV_SAMPLE_PROFILE names the profile folder (default: a new temporary one).
set -eu

build=${1:-PT}
case "$build" in
  PT) analysis="pt_analysis/CorlaRecalcPT" ;;
  KF) analysis="kf_analysis/CorlaRecalcHV kf_analysis/CorlaRecalcHC" ;;
  *)
    echo "usage: $0 PT|KF" >&2
    exit 2
    ;;
esac
program=CorlaAnalyze$build
root=$(cd "$(dirname "$0")/.." && pwd)

if [ -n "${ORV_BUILD_DIR:-}" ]; then
  bin=$(cd "$ORV_BUILD_DIR" && pwd)
  cd "$root"
else
  preset=${ORV_PRESET:-default}
  cd "$root"
  # The system packages the build needs (installed when missing, as root).
  scripts/install-deps.sh
  cmake --preset "$preset" >/dev/null
  targets=$program
  for a in $analysis; do targets="$targets $(basename "$a")"; done
  # shellcheck disable=SC2086 # one target per word
  cmake --build --preset "$preset" -j4 --target $targets
  bin=$root/build/$preset
fi

profile=${ORV_SAMPLE_PROFILE:-$(mktemp -d "${TMPDIR:-/tmp}/orv-$program-XXXXXX")}
mkdir -p "$profile"
# Copies, not links: each program finds its module ini beside its own file,
# and the list starts the analysis programs from its own folder.
cp "$bin/result_list/$program" "$profile/"
for a in $analysis; do cp "$bin/$a" "$profile/"; done
mkdir -p "$profile/MeasData"
cp -R testdata/sample/. "$profile/MeasData/"
rm -rf "$profile/sample-card"
cp -R testdata/sample-card "$profile/sample-card"
mkdir -p "$profile/registry"
# The programs find the suite's libraries where the build left them; the
# analysis programs the list starts inherit the search path.
libraries=$(find "$bin" -name '*.so*' -type f -printf '%h\n' | sort -u | tr '\n' ':')
echo "profile: $profile"
echo "sample memory card to import (Other folder...): $profile/sample-card"
LD_LIBRARY_PATH="$libraries${LD_LIBRARY_PATH:-}" ORV_REGISTRY_DIR="$profile/registry" exec "$profile/$program"
