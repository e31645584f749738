#!/bin/sh
# Configures and builds into build/ (or $VESK_BUILD_DIR): everything (the game, its data, its tests,
# benchmarks and checks), or only the targets $VESK_BUILD_TARGETS names (space-separated; for
# example vesk_play, what playing needs). Arguments go to CMake when it configures (the first run).
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VESK_BUILD_DIR:-$root/build}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja "$@"
fi
if [ -n "$VESK_BUILD_TARGETS" ]; then
  # shellcheck disable=SC2086
  cmake --build "$build" --target $VESK_BUILD_TARGETS
else
  cmake --build "$build"
fi
