#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options are passed on to the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh release ringfall
exec build/release/ringfall "$@"
