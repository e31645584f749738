// A frame's own OpenGL calls replayed without the game: the frame benchmark runs itself again
// under apitrace, which records every call of the process (the same vertices, textures, shaders,
// render targets and state), and glretrace replays the recording in its benchmark mode. Both come
// from Debian's apitrace package (scripts/deps.sh); without them the replay benchmarks skip.
//
// glretrace --loop=N replays the recording's last frame N more times after the whole recording,
// so the time of one frame is the difference of two replays with different N over the difference
// of their N: the start-up of the recording (the device, the uploads of every picture, the frames
// before the last) is the same in both and drops out.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "tests/support/child_process.h"

namespace benchreplay {

// A program on PATH, or "".
inline std::string FindTool(const char* name)
{
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t at = 0;
    while (at <= dirs.size()) {
        const size_t end = dirs.find(':', at);
        const std::string dir = dirs.substr(at, end == std::string::npos ? std::string::npos : end - at);
        const std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    return "";
}

inline bool ToolsPresent()
{
    return !FindTool("apitrace").empty() && !FindTool("glretrace").empty();
}

// Runs this program again under apitrace with `env` (which tells it what to draw); the recording
// goes to `trace`. False when the run failed or left no recording.
inline bool Record(const std::string& trace, const std::vector<std::string>& env, const std::string& logFile)
{
    std::error_code error;
    std::filesystem::remove(trace, error);
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return false;
    testsupport::ChildProcess child;
    if (!child.Start(FindTool("apitrace"), {"trace", "--api=gl", "--output=" + trace, self.string()}, env, "",
                     logFile, logFile) ||
        !child.Wait(600000) || child.ExitCode() != 0)
        return false;
    return std::filesystem::file_size(trace, error) > 0 && !error;
}

// glretrace's own time for the whole replay of `trace` with its last frame `loops` more times:
// the seconds of its line "Rendered N frames in S secs, average of F fps".
inline bool ReplaySeconds(const std::string& trace, int loops, const std::string& outFile, double& seconds)
{
    testsupport::ChildProcess child;
    if (!child.Start(FindTool("glretrace"), {"--benchmark", "--loop=" + std::to_string(loops), trace}, {}, "",
                     outFile, outFile) ||
        !child.Wait(600000) || child.ExitCode() != 0)
        return false;
    const std::string out = testsupport::ReadTextFile(outFile);
    const size_t at = out.rfind("Rendered ");
    int frames = 0;
    return at != std::string::npos &&
           std::sscanf(out.c_str() + at, "Rendered %d frames in %lf secs", &frames, &seconds) == 2 && seconds > 0;
}

// One replayed frame's wall time in milliseconds: two replays, `fewer` and `more` loops of the
// last frame.
inline bool ReplayFrameMs(const std::string& trace, int fewer, int more, const std::string& outFile, double& ms)
{
    double a = 0, b = 0;
    if (!ReplaySeconds(trace, fewer, outFile, a) || !ReplaySeconds(trace, more, outFile, b) || more <= fewer)
        return false;
    ms = (b - a) * 1000.0 / double(more - fewer);
    return ms > 0;
}

// Frames drawn for each side of a round.
constexpr int kRoundFrames = 30;

// Rounds of a replay benchmark: VESK_BENCH_REPLAY_ROUNDS (3; the ctest smoke runs play one).
inline int RoundCount()
{
    const char* value = std::getenv("VESK_BENCH_REPLAY_ROUNDS");
    return value && *value ? std::max(1, std::atoi(value)) : 3;
}

// The rounds of a replay benchmark (one a benchmark iteration, the game's time its manual time).
// First the frame `name` is recorded into `dir`/<name>.trace: this program again under apitrace
// with `recordEnv`, which must set the frame up as `startFrames` does, draw a few frames and leave
// at once after the last present. Then each round readies the game's frame on its window
// (`startFrames`, false when there is none, with its frames outside the timing), times
// kRoundFrames of `drawFrame`, and replays the recording (ReplayFrameMs, 0 and kRoundFrames
// loops). Each round's figures are printed; the counters are their means: game_ms/frame,
// replay_ms/frame and their ratio x_replay. Skips without apitrace and glretrace.
template <typename StartFrames, typename DrawFrame>
void ReplayRounds(benchmark::State& state, const std::string& dir, const std::string& name,
                  const std::vector<std::string>& recordEnv, StartFrames startFrames, DrawFrame drawFrame)
{
    if (!ToolsPresent()) {
        state.SkipWithError("apitrace and glretrace are not installed (scripts/deps.sh)");
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    const std::string trace = dir + "/" + name + ".trace";
    if (!Record(trace, recordEnv, dir + "/" + name + ".record.log")) {
        state.SkipWithError(("the frame could not be recorded (see " + dir + ")").c_str());
        return;
    }
    double game = 0, replay = 0;
    int rounds = 0;
    for (auto _ : state) {
        if (!startFrames()) {
            state.SkipWithError("no OpenGL device or data");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        for (int f = 0; f < kRoundFrames; ++f)
            drawFrame();
        const double gameMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kRoundFrames;
        double replayMs = 0;
        if (!ReplayFrameMs(trace, 0, kRoundFrames, dir + "/" + name + ".replay.log", replayMs)) {
            state.SkipWithError("glretrace did not replay the frame");
            return;
        }
        ++rounds;
        game += gameMs;
        replay += replayMs;
        std::printf("%s round %d: game %.2f ms, replay %.2f ms a frame, ratio %.2f\n", name.c_str(), rounds, gameMs,
                    replayMs, gameMs / replayMs);
        state.SetIterationTime(gameMs / 1000.0);
    }
    if (rounds == 0)
        return;
    state.counters["game_ms/frame"] = game / rounds;
    state.counters["replay_ms/frame"] = replay / rounds;
    state.counters["x_replay"] = game / replay;
}

// The recording's own run: this program started again by Record, with VESK_BENCH_RECORD set
// (its value says which frame, where a benchmark has several); null in a normal run.
inline const char* RecordRequest()
{
    const char* record = std::getenv("VESK_BENCH_RECORD");
    return record && *record ? record : nullptr;
}

// The recording's run once its frame is set up (`started`): VESK_BENCH_RECORD_FRAMES frames (3) of
// `drawFrame`, then out at once, so that the recording's last frame is the frame itself, which the
// replay loops, not the release of the device after it. 1 when the frame could not be set up.
template <typename DrawFrame>
int RecordFramesAndLeave(bool started, DrawFrame drawFrame)
{
    if (!started)
        return 1;
    const char* value = std::getenv("VESK_BENCH_RECORD_FRAMES");
    const int frames = value && *value ? std::max(1, std::atoi(value)) : 3;
    for (int f = 0; f < frames; ++f)
        drawFrame();
    std::fflush(nullptr);
    _exit(0);
}

} // namespace benchreplay
