#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
#   ./test.sh [--sanitize] [ctest options, such as -R Prefs]
set -euo pipefail
cd "$(dirname "$0")"
preset=release
if [ "${1:-}" = --sanitize ]; then
  preset=sanitize
  shift
fi
scripts/setup.sh
scripts/build.sh $preset
exec ctest --preset $preset --parallel "$(nproc)" "$@"
