#include <gtest/gtest.h>

#include <csignal>

#include "tests/shell_run/quiet_terminal.h"

// A fresh copy of the program folder (no settings yet) run without a display: up to its first
// scene and closed, with a sound device and without one, it prints nothing on the terminal.
TEST(QuietTerminal, AHeadlessRunPrintsNothingWithOrWithoutASoundDevice)
{
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    for (const quiet::SAudioCase& audio : quiet::kAudioCases) {
        SGameRun run;
        ASSERT_TRUE(StartGame(run, dir, audio.name, {"--video=null"},
                              quiet::AudioEnvironment(audio, dir), ""));
        ASSERT_TRUE(testsupport::WaitForFileText(run.logFile, "Start-up done", 30000))
            << testsupport::ReadTextFile(run.stderrFile);
        run.process.Signal(SIGTERM);
        ASSERT_TRUE(run.process.Wait(20000)) << audio.name;
        EXPECT_EQ(run.process.ExitCode(), 0) << audio.name;
        quiet::ExpectQuietRun(audio, run);
    }
}
