#!/usr/bin/env bash
# scripts/build.sh PRESET [TARGET...]: builds into build/PRESET. Warnings are errors when CI is set.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:?usage: $0 release|sanitize [TARGET...]}
shift

werror=OFF
[ -z "${CI:-}" ] || werror=ON
cmake --preset "$preset" -DRINGFALL_WERROR=$werror --log-level=WARNING >/dev/null
cmake --build --preset "$preset" --parallel "$(nproc)" --target "${@:-all}"
