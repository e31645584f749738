#!/bin/sh
# Sets up a fresh Debian machine, builds everything and runs every test. Non-zero on any failure.
# ctest arguments may follow (for example: scripts/test.sh -L engine).
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
# Each stage's wall time goes to the log ("stage build: 512 s").
stage_start=$(date +%s)
stage_done() {
  now=$(date +%s)
  echo "stage $1: $((now - stage_start)) s"
  stage_start=$now
}
"$root/scripts/deps.sh"
stage_done deps
"$root/scripts/build.sh"
stage_done build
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
fuzz_pid=""
cleanup() {
  [ -n "$fuzz_pid" ] && kill "$fuzz_pid" 2>/dev/null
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
# Fuzz targets under libFuzzer for a short while, when clang is there (and no filter was given).
# Their clang build runs beside the suite at the lowest priority (it takes the processors the
# suite leaves idle, and half of them at most); they run once the suite has passed.
fuzz=""
if [ "$given" -eq 0 ] && [ "${VESK_FUZZ_SECONDS:-10}" != "0" ] && command -v clang++ >/dev/null; then
  fuzz=yes
  fuzz_log="$build/fuzz-build.log"
  CMAKE_BUILD_PARALLEL_LEVEL=$(( (jobs + 1) / 2 )) nice -n 19 "$root/scripts/fuzz.sh" build \
    >"$fuzz_log" 2>&1 &
  fuzz_pid=$!
fi

# A filter that selects no test is a mistake (a misspelt label), not a pass.
ctest --output-on-failure --timeout 300 --no-tests=error -j "$jobs" "$@" || status=$?
stage_done ctest

if [ -n "$fuzz" ]; then
  fuzz_status=0
  wait "$fuzz_pid" || fuzz_status=$?
  fuzz_pid=""
  stage_done "fuzz build (after the suite)"
  if [ $fuzz_status -ne 0 ]; then
    echo "the fuzz targets' build failed:" >&2
    tail -n 60 "$fuzz_log" >&2
    status=$fuzz_status
  elif [ $status -eq 0 ]; then
    "$root/scripts/fuzz.sh" run || status=$?
    stage_done fuzz
  fi
fi
exit $status
