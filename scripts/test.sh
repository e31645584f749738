#!/bin/sh
# Sets up a fresh Debian machine, builds everything and runs every test. Non-zero on any failure.
# ctest arguments may follow (for example: scripts/test.sh -L engine).
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
build=${VESK_BUILD_DIR:-$root/build}

# One private X server for the whole run's display tests when there is no display (the process
# tests that drive the game's window start servers of their own). The server writes its display
# number (-displayfd) once it takes connections, and ends when the display is taken.
xvfb_pid=""
xvfb_dir=""
if [ -z "$DISPLAY" ]; then
  xvfb_dir=$(mktemp -d "${TMPDIR:-/tmp}/vesk-run-xvfb.XXXXXX")
  for n in $(seq 90 140); do
    [ -e "/tmp/.X$n-lock" ] && continue
    rm -f "$xvfb_dir/display"
    mkfifo "$xvfb_dir/display"
    Xvfb ":$n" -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$xvfb_dir/display" >/dev/null 2>&1 &
    xvfb_pid=$!
    number=""
    read -r number <"$xvfb_dir/display" || true
    if [ "$number" = "$n" ]; then
      export DISPLAY=":$n"
      break
    fi
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  done
fi
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  [ -n "$xvfb_dir" ] && rm -rf "$xvfb_dir"
  true
}
trap cleanup EXIT INT TERM

# Tests never need a real sound card.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

cd "$build"
jobs=${VESK_JOBS:-$(nproc 2>/dev/null || echo 4)}
status=0
given=$#
# The long runs (label long: many whole matches, minutes each) run only when asked for by their
# label (scripts/test.sh -L long).
long=""
previous=""
for arg in "$@"; do
  case "$previous:$arg" in
    -L:long|--label-regex:long|*:-Llong|*:--label-regex=long) long=yes ;;
  esac
  previous=$arg
done
[ -z "$long" ] && set -- -LE '^long$' "$@"
# A filter that selects no test is a mistake (a misspelt label), not a pass.
ctest --output-on-failure --timeout 300 --no-tests=error -j "$jobs" "$@" || status=$?

# Fuzz targets under libFuzzer for a short while, when clang is there (and no filter was given).
if [ $status -eq 0 ] && [ "$given" -eq 0 ] && [ "${VESK_FUZZ_SECONDS:-10}" != "0" ] && command -v clang++ >/dev/null; then
  "$root/scripts/fuzz.sh" || status=$?
fi
exit $status
