#!/bin/sh
# Sets up a fresh Debian machine, builds the game and its data, and starts it.
# Arguments go to the game (for example: scripts/play.sh --log vesk.log).
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
build=${VESK_BUILD_DIR:-$root/build}
cd "$build/game"
exec ./vesk "$@"
