#!/bin/sh
# Configures and builds the game, its data and its tests into build/ (or $VESK_BUILD_DIR).
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VESK_BUILD_DIR:-$root/build}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja "$@"
fi
cmake --build "$build"
