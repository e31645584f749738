#!/bin/sh
# Plays bench_cpu_match (four computer players, headless, the null presentation) of this checkout
# and of another commit side by side, and prints both figures.
#
#   scripts/bench_compare.sh <commit> [rounds]
#
# The commit's tree is exported (git archive, no worktree) to build/bench-compare/<hash>/src and
# built in build/bench-compare/<hash>/build, kept for the next comparison with the same commit.
# This checkout's benchmark is built in build/ (or $VESK_BUILD_DIR). The two run one after the
# other, `rounds` times (3 by default), each round VESK_BENCH_MATCHES matches (10 by default) from
# field VESK_BENCH_FIELD with seed VESK_BENCH_SEED, so that both meet the same load of the machine.
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 1 ]; then
  echo "usage: $0 <commit> [rounds]" >&2
  exit 2
fi
sha=$(git -C "$root" rev-parse --verify "$1^{commit}")
rounds=${2:-3}
build=${VESK_BUILD_DIR:-$root/build}
scratch=$build/bench-compare/$sha
export VESK_BENCH_MATCHES=${VESK_BENCH_MATCHES:-10}

if [ ! -d "$scratch/src" ]; then
  mkdir -p "$scratch/src.part"
  git -C "$root" archive "$sha" | tar -x -C "$scratch/src.part"
  mv "$scratch/src.part" "$scratch/src"
fi
if [ ! -f "$scratch/build/build.ninja" ]; then
  cmake -S "$scratch/src" -B "$scratch/build" -G Ninja >/dev/null
fi
echo "building bench_cpu_match of ${sha} ..." >&2
cmake --build "$scratch/build" --target bench_cpu_match gamedata >/dev/null
echo "building bench_cpu_match of this checkout ..." >&2
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja >/dev/null
fi
cmake --build "$build" --target bench_cpu_match gamedata >/dev/null

# One run: its turns a second, updates a second and the computer's decision time per turn.
run() {
  "$1/tests/support/isolated.sh" "$2/tests/benchmarks/bench_cpu_match" --benchmark_format=json \
    2>/dev/null | python3 -c '
import json, sys
b = json.load(sys.stdin)["benchmarks"][0]
print("%8.1f %10.0f %8.1f" % (b["turns_per_s"], b["updates_per_s"], b["decision_us_per_turn"]))'
}

head=$(git -C "$root" rev-parse --short HEAD)
old=$(git -C "$root" rev-parse --short "$sha")
echo "bench_cpu_match, ${VESK_BENCH_MATCHES} matches a run: turns/s, updates/s, decision us/turn"
printf '%-8s %-14s %s\n' round commit "turns/s    updates/s  decision"
i=1
while [ "$i" -le "$rounds" ]; do
  printf '%-8s %-14s %s\n' "$i" "$old" "$(run "$scratch/src" "$scratch/build")"
  printf '%-8s %-14s %s\n' "$i" "$head (here)" "$(run "$root" "$build")"
  i=$((i + 1))
done
