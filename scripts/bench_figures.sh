#!/bin/sh
# Runs the benchmarks whose figures docs/development.md quotes and prints each figure in the doc's
# words, with the machine's load before and after each program (the doc states the load of every
# figure it quotes).
#
#   scripts/bench_figures.sh [program ...]
#
# Programs are named without their bench_ prefix (board_frame, cpu_match, headless_match, ...);
# without names every one the doc quotes runs, which takes a long while (bench_match_run alone
# plays a whole match in a window). The benchmarks must be built (scripts/build.sh), in build/ or
# $VESK_BUILD_DIR. Without a display the programs run under xvfb-run. Each program's own output
# and its JSON results are kept in build/scratch/bench_figures/. Extra benchmark options go in
# $VESK_FIGURES_ARGS (for example --benchmark_repetitions=3).
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VESK_BUILD_DIR:-$root/build}
out=$build/scratch/bench_figures
mkdir -p "$out"

all="startup frame_cost quad_draws board_frame title_frame room_frame route_search cpu_match presented_match headless_match paced_window match_run"
programs=${*:-$all}

load() {
  cut -d' ' -f1-3 /proc/loadavg
}

# The data kit from scratch (every generator run, into a folder of its own) and again with nothing
# changed: the doc's "data kit from scratch (N generators)", in the kit's own count ("0 of N
# generators ran").
kit=$build/tools/datakit
if [ -x "$kit" ]; then
  kit_out=$out/datakit
  rm -rf "$kit_out"
  for pass in "from scratch" "again with nothing changed"; do
    fresh=
    [ "$pass" = "from scratch" ] && fresh=--no-cache
    before=$(load)
    start=$(date +%s.%N)
    # shellcheck disable=SC2086
    "$kit" --out "$kit_out" --sources "$root/tools/datakit/sources" --root "$root" $fresh \
      >"$out/datakit.log" 2>&1 ||
      { echo "data kit failed: see $out/datakit.log" >&2; break; }
    end=$(date +%s.%N)
    echo "== data kit $pass (load before: $before; after: $(load))"
    echo "  $(grep -m1 "generators ran" "$out/datakit.log")"
    echo "  wall: $(echo "$end - $start" | bc) s"
  done
else
  echo "data kit: not built ($kit)" >&2
fi

for name in $programs; do
  exe=$build/tests/benchmarks/bench_$name
  if [ ! -x "$exe" ]; then
    echo "bench_$name: not built ($exe)" >&2
    continue
  fi
  wrap=
  if [ -z "$DISPLAY" ]; then
    wrap="xvfb-run -a"
  fi
  before=$(load)
  # shellcheck disable=SC2086
  if ! (cd "$build" && $wrap "$exe" --benchmark_out="$out/$name.json" --benchmark_out_format=json \
        $VESK_FIGURES_ARGS >"$out/$name.log" 2>&1); then
    echo "bench_$name failed: see $out/$name.log" >&2
    tail -5 "$out/$name.log" >&2
    continue
  fi
  after=$(load)
  echo "== bench_$name (load before: $before; after: $after)"
  python3 - "$name" "$out/$name.json" <<'EOF'
import json, re, sys

name, path = sys.argv[1], sys.argv[2]
runs = [b for b in json.load(open(path))["benchmarks"]
        if b.get("run_type", "iteration") == "iteration" or b.get("aggregate_name") == "mean"]

def ms(b, key):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b.get("time_unit", "ns")]
    return b[key] * scale

# For each program: (pattern of the benchmark's name, figure in the doc's words, value of the run);
# a run without the value's counter is passed over.
FIGURES = {
    "startup": [
        (r"BM_StartupToFirstScene/", "start-up to the first scene, headless (ms)", lambda b: b["main_loop_startup_ms"]),
        (r"BM_StartupToFirstScene/", "peak resident memory headless (MB)", lambda b: b["peak_resident_mb"]),
        (r"WithWindow", "start-up to the first scene, with a window (ms)", lambda b: b["main_loop_startup_ms"]),
        (r"WithWindow", "peak resident memory with a window after start-up (MB)", lambda b: b["peak_resident_mb"]),
    ],
    "frame_cost": [
        (r"SettingsScreenFrame", "main-thread CPU per frame, settings screen (ms)", lambda b: ms(b, "cpu_time")),
        (r"TitleFrame", "main-thread CPU per frame, title (ms)", lambda b: ms(b, "cpu_time")),
    ],
    "quad_draws": [
        (r"EngineFrames", "CPU next to the bare program", lambda b: b["cpu_vs_bare"]),
        (r"EngineFrames", "wall next to the bare program", lambda b: b["time_vs_bare"]),
    ],
    "board_frame": [
        (r"^(Board|Battle|Busiest)Frame/0", "game-side main-thread CPU per frame, null device (ms)", lambda b: ms(b, "cpu_time")),
        (r"^(Board|Battle|Busiest)Frame/2", "the raw fill floor, wall per frame (ms)", lambda b: ms(b, "real_time")),
        (r"^(Board|Battle|Busiest)Frame/1", "wall time per frame with a window (ms)", lambda b: ms(b, "real_time")),
        (r"^(Board|Battle|Busiest)Frame/1", "main-thread CPU per frame with a window (ms)", lambda b: ms(b, "cpu_time")),
        (r".", "wall time over the floor's", lambda b: b["x_floor"]),
        (r"^ReplayedFrame", "the game's wall over the replay's (x_replay)", lambda b: b["x_replay"]),
    ],
    "title_frame": [
        (r"^BM_TitleFrameNull", "the title's own main-thread CPU per frame, null device (ms)", lambda b: ms(b, "cpu_time")),
        (r"^BM_TitleFrame/", "wall time per title frame with a window (ms)", lambda b: ms(b, "real_time")),
        (r"^BM_TitleReplayedFrame", "the game's wall per title frame (ms)", lambda b: b["game_ms/frame"]),
        (r"^BM_TitleReplayedFrame", "the replay's wall per title frame (ms)", lambda b: b["replay_ms/frame"]),
        (r"^BM_TitleReplayedFrame", "the game's wall over the replay's (x_replay)", lambda b: b["x_replay"]),
    ],
    "room_frame": [
        (r".", "wall per frame (ms)", lambda b: ms(b, "real_time")),
        (r".", "CPU per frame (ms)", lambda b: ms(b, "cpu_time")),
    ],
    "route_search": [
        (r".", "time per search (ms)", lambda b: ms(b, "real_time")),
        (r".", "routes", lambda b: b["routes"]),
    ],
    "cpu_match": [
        (r".", "turns per second", lambda b: b["turns_per_s"]),
        (r".", "updates per turn", lambda b: b["updates_per_turn"]),
        (r".", "the computers' decisions per turn (microseconds)", lambda b: b["decision_us_per_turn"]),
        (r".", "heap in use at the end (KB)", lambda b: b["heap_in_use_KB_at_end"]),
    ],
    "presented_match": [
        (r".", "turns a second", lambda b: b["turns_per_s"]),
        (r".", "updates a second", lambda b: b["updates_per_s"]),
        (r".", "main-thread CPU per update (microseconds)", lambda b: b["main_thread_cpu_us/update"]),
        (r".", "peak resident memory (MB)", lambda b: b["peak_resident_MB"]),
    ],
    "headless_match": [
        (r".", "process turns a second", lambda b: b["process_turns_per_s"]),
        (r".", "in-process turns a second", lambda b: b["cpu_match_turns_per_s"]),
        (r".", "ratio", lambda b: b["ratio"]),
        (r".", "kernel share (%)", lambda b: b["system_share_pct"]),
        (r".", "processor seconds", lambda b: b["process_cpu_s"]),
        (r".", "same hash", lambda b: b["same_hash"]),
    ],
    "paced_window": [
        (r".", "frames a second", lambda b: b["frames_per_s"]),
        (r".", "frames over the period", lambda b: b["over_period"]),
        (r".", "late wake-ups", lambda b: b["late_wake_ups"]),
        (r".", "longest period (ms)", lambda b: b["longest_ms"]),
    ],
    "match_run": [
        (r".", "frames a second", lambda b: b["frames_per_second"]),
        (r".", "longest frame (ms)", lambda b: b["longest_frame_ms"]),
        (r".", "main-thread CPU per frame (ms)", lambda b: b["main_thread_cpu_ms/frame"]),
        (r".", "peak resident memory (MB)", lambda b: b["peak_resident_MB"]),
        (r".", "peak resident memory after start-up (MB)", lambda b: b["peak_resident_MB_after_startup"]),
        (r".", "picture pixels, peak (MB)", lambda b: b["picture_pixels_MB_peak"]),
    ],
}

def show(v):
    return f"{v:,.0f}" if abs(v) >= 100 else f"{v:.3g}"

for b in runs:
    if b.get("error_occurred"):
        continue
    for pattern, words, value in FIGURES.get(name, []):
        if not re.search(pattern, b["name"]):
            continue
        try:
            v = value(b)
        except KeyError:
            continue
        print(f"  {b['name']}: {words}: {show(v)}")
for b in runs:
    if b.get("error_occurred"):
        print(f"  {b['name']}: skipped ({b.get('error_message', '')})")
EOF
done
