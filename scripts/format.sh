#!/usr/bin/env bash
# Formats every C++ file in place; with --check, only reports the files that would change.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
[ "${1:-}" = --check ] && mode=(--dry-run --Werror)
find src tools tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 2>/dev/null |
  xargs -0 -r -n 40 -P "$(nproc)" clang-format "${mode[@]}"
