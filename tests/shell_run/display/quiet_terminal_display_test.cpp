#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "tests/shell_run/display/screen_grab.h"
#include "tests/shell_run/quiet_terminal.h"

// Last: Xlib's macros (None, Bool, Status) would clash with the headers above.
#include "tests/shell_run/display/x_server.h"

namespace {

// Does `act` until `done` holds, up to the time limit, waiting a little between tries.
template <typename Act, typename Done>
bool ActUntil(int timeoutMs, Act act, Done done)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        act();
        for (int i = 0; i < 10; ++i) {
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    return done();
}

} // namespace

// A fresh copy of the program folder on a screen, as a player first starts it: the launcher is
// confirmed with Enter, and without a sound device the music's error box shows on the screen and
// is closed as a player closes it. Up to the first scene and closed, the run prints nothing on
// the terminal, with a sound device and without one.
TEST(QuietTerminalOnAScreen, AFirstRunPrintsNothingWithOrWithoutASoundDevice)
{
    if (screengrab::CommandOutput("command -v xdotool").empty())
        GTEST_SKIP() << "xdotool is not installed (scripts/deps.sh installs it)";
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    testsupport::CXServer server;
    ASSERT_TRUE(server.Start(dir, {}, "1600x900")) << "no X server could be started";
    const std::string display = "DISPLAY=" + server.Name();
    for (const quiet::SAudioCase& audio : quiet::kAudioCases) {
        std::vector<std::string> env = quiet::AudioEnvironment(audio, dir);
        env.push_back(display);
        env.push_back("VESK_MESSAGE_BOX="); // the boxes are windows, as for a player
        SGameRun run;
        ASSERT_TRUE(StartGame(run, dir, audio.name, {}, env, ""));
        auto logged = [&](const char* text) {
            return testsupport::ReadTextFile(run.logFile).find(text) != std::string::npos;
        };

        Window launcher = 0;
        ASSERT_TRUE(ActUntil(30000, [] {}, [&] { return (launcher = server.FindWindow("Game Options")) != 0; }))
            << audio.name << ": no launcher\n" << testsupport::ReadTextFile(run.stderrFile);
        ASSERT_TRUE(ActUntil(
            30000,
            [&] {
                screengrab::CommandOutput(display + " xdotool key --window " + std::to_string(launcher) +
                                          " Return");
            },
            [&] { return logged("Start Application"); }))
            << audio.name << ": the launcher did not take Enter";

        if (!audio.device) {
            Window box = 0;
            ASSERT_TRUE(ActUntil(30000, [] {}, [&] { return (box = server.FindWindow("Error")) != 0; }))
                << "no music box on the screen\n" << testsupport::ReadTextFile(run.logFile);
            ASSERT_TRUE(ActUntil(30000, [&] { server.AskToClose(box); }, [&] { return logged("Start-up done"); }))
                << "the box did not close";
        }
        ASSERT_TRUE(testsupport::WaitForFileText(run.logFile, "Start-up done", 30000)) << audio.name;
        run.process.Signal(SIGTERM);
        ASSERT_TRUE(run.process.Wait(20000)) << audio.name;
        EXPECT_EQ(run.process.ExitCode(), 0) << audio.name;
        quiet::ExpectQuietRun(audio, run);
    }
}
