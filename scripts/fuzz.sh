#!/bin/sh
# Builds the fuzz targets with clang and libFuzzer into build-fuzz/ and runs each one for
# $VESK_FUZZ_SECONDS seconds (default 10) on its seed corpus. Non-zero when one finds a crash.
# Line tables are enough for the sanitizers' stack traces and keep the build small.
# "scripts/fuzz.sh build" only builds them and "scripts/fuzz.sh run" only runs what was built
# (scripts/test.sh builds them beside the test suite and runs them after it); no argument does both.
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VESK_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${VESK_FUZZ_SECONDS:-10}
what=${1:-all}
targets=$(cd "$root/tests/fuzz" && ls *_fuzz.cpp 2>/dev/null | sed 's/\.cpp$//' | sed 's/^/fuzz_/')
[ -z "$targets" ] && exit 0
if [ "$what" != run ]; then
  if [ ! -f "$build/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DVESK_FUZZ=ON -DVESK_TESTS=OFF \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG" \
      "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG" >/dev/null
  fi
  # shellcheck disable=SC2086
  cmake --build "$build" --target $targets
fi
[ "$what" = build ] && exit 0
# The targets run side by side, $VESK_FUZZ_JOBS at a time (default: half the processors, at least
# 4); each writes its own log. Each runs on one processor, so more at a time fuzz as much each.
jobs=${VESK_FUZZ_JOBS:-$(( $(nproc 2>/dev/null || echo 8) / 2 ))}
[ "$jobs" -lt 4 ] && jobs=4
run_one() {
  t=$1
  stem=${t#fuzz_}
  work=$build/fuzz-work/$stem
  rm -rf "$work" && mkdir -p "$work/corpus"
  if [ -d "$root/tests/data/fuzz/$stem" ]; then
    cp -r "$root/tests/data/fuzz/$stem/." "$work/corpus/"
  fi
  if (cd "$work" && "$build/tests/fuzz/$t" -max_total_time="$seconds" -rss_limit_mb=2048 \
        -print_final_stats=0 corpus >"$work/log.txt" 2>&1); then
    echo "fuzzed $stem for ${seconds}s"
  else
    echo "fuzz target $stem failed; see $work/log.txt" >&2
    tail -n 40 "$work/log.txt" >&2
    touch "$build/fuzz-work/failed"
  fi
}
mkdir -p "$build/fuzz-work" && rm -f "$build/fuzz-work/failed"
running=0
for t in $targets; do
  run_one "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait
    running=0
  fi
done
wait
[ ! -e "$build/fuzz-work/failed" ]
