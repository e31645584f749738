// A normal run prints nothing on the terminal: the two ways a run meets sound, and what both must
// leave on its standard output, standard error and log. Shared by the run without a display and
// the run on a screen.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/game_process.h"
#include "tests/support/test_paths.h"

namespace quiet {

struct SAudioCase {
    const char* name;
    bool device; // a sound device opens
};

// SDL's dummy driver (a device that plays nowhere), and ALSA with a configuration that names no
// device, as on a machine without a sound card (ALSA then reports its failures, which SDL meets).
const SAudioCase kAudioCases[] = {{"dummy_audio", true}, {"no_audio_device", false}};

// The environment of a run of that case; `dir` holds the empty ALSA configuration.
inline std::vector<std::string> AudioEnvironment(const SAudioCase& audio, const std::string& dir)
{
    if (audio.device)
        return {"SDL_AUDIODRIVER=dummy"};
    const std::string config = dir + "/no_devices.conf";
    std::ofstream(config, std::ios::trunc).flush();
    return {"SDL_AUDIODRIVER=alsa", "ALSA_CONFIG_PATH=" + config};
}

// Nothing on the terminal; the log holds what there was to say. Without a device the music's box
// is the game's own message (shown on a screen, logged everywhere), and what ALSA said is logged.
inline void ExpectQuietRun(const SAudioCase& audio, const SGameRun& run)
{
    EXPECT_EQ(testsupport::ReadTextFile(run.stdoutFile), "") << audio.name;
    EXPECT_EQ(testsupport::ReadTextFile(run.stderrFile), "") << audio.name;
    const std::string log = testsupport::ReadTextFile(run.logFile);
    const bool musicFailed =
        log.find("Message box [Error]: Failed to initialize music playback") != std::string::npos;
    EXPECT_EQ(musicFailed, !audio.device) << audio.name << "\n" << log;
    if (!audio.device) {
        EXPECT_NE(log.find("ALSA: "), std::string::npos) << log;
    }
}

} // namespace quiet
