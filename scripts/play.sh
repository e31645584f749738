#!/bin/sh
# Sets up a fresh Debian machine, builds what playing needs (the game, its music library and its
# data: the target vesk_play, no tests) and starts it. scripts/test.sh builds the rest.
# Arguments go to the game (for example: scripts/play.sh --log vesk.log).
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
VESK_BUILD_TARGETS=vesk_play "$root/scripts/build.sh"
build=${VESK_BUILD_DIR:-$root/build}
cd "$build/game"
exec ./vesk "$@"
