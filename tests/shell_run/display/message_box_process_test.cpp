// The second copy's "Game is already running." box on a screen of its own: an X server where the
// system's message box can be shown, and one without the core fonts that box draws with, where
// the game shows its own dialog instead. Either way the box is a window on the screen, and
// closing it ends the second copy.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "tests/support/frame_capture.h"
#include "tests/support/game_process.h"
#include "tests/support/test_paths.h"

// Last: Xlib's macros (None, Bool, Status) would clash with the headers above.
#include "tests/shell_run/display/x_server.h"

namespace {

void SecondCopysBoxIsAWindowOnTheScreen(const std::vector<std::string>& serverArgs, bool systemBox)
{
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    testsupport::CXServer server;
    ASSERT_TRUE(server.Start(dir, serverArgs)) << "no X server could be started";

    // The first copy holds the lock (headless); the second is on the private screen and shows
    // its box there for real.
    SGameRun first;
    ASSERT_TRUE(StartGame(first, dir, "first", {"--video=null"}));
    ASSERT_TRUE(testsupport::WaitForFileText(first.logFile, "Start Application", 20000))
        << testsupport::ReadTextFile(first.stderrFile);
    SGameRun second;
    ASSERT_TRUE(StartGame(second, dir, "second", {}, {"DISPLAY=" + server.Name(), "VESK_MESSAGE_BOX="}));

    Window box = 0;
    for (int tries = 0; tries < 400 && !box && second.process.Running(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        box = server.FindWindow("Error");
    }
    ASSERT_NE(box, 0u) << "no box on the screen\n" << testsupport::ReadTextFile(second.stderrFile);
    EXPECT_TRUE(second.process.Running()) << "the box does not wait for the player";
    // The box is drawn: inside it, pixels of more than one colour on the black screen. Its first
    // frame can take a while on a busy machine, so the screen is looked at until it shows.
    XWindowAttributes attributes{};
    int width = 0, height = 0, lit = 0, dark = 0;
    std::vector<uint8_t> screen;
    for (int tries = 0; tries < 40 && lit == 0; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        // A window of that title may have gone again (the system's box opens and closes where it
        // cannot load its fonts): the box is the one on the screen now.
        box = server.FindWindow("Error");
        ASSERT_NE(box, 0u) << "the box went\n" << testsupport::ReadTextFile(second.stderrFile);
        ASSERT_TRUE(XGetWindowAttributes(server.Connection(), box, &attributes));
        screen = server.Screenshot(width, height);
        ASSERT_FALSE(screen.empty());
        Window child = 0;
        int x = 0, y = 0;
        XTranslateCoordinates(server.Connection(), box, DefaultRootWindow(server.Connection()), 0, 0,
                              &x, &y, &child);
        lit = dark = 0;
        for (int py = std::max(0, y); py < std::min(height, y + attributes.height); ++py)
            for (int px = std::max(0, x); px < std::min(width, x + attributes.width); ++px) {
                const uint8_t* p = &screen[(size_t(py) * size_t(width) + size_t(px)) * 4];
                (p[0] + p[1] + p[2] > 384 ? lit : dark) += 1;
            }
    }
    testsupport::SaveFramePng(testsupport::CurrentTestName(), width, height, screen);
    EXPECT_GT(attributes.width, 100);
    EXPECT_GT(attributes.height, 40);
    EXPECT_GT(lit, 0);
    EXPECT_GT(dark, 0);

    // Closed as a player closes it: the second copy ends, as a second copy does.
    server.AskToClose(box);
    ASSERT_TRUE(second.process.Wait(20000)) << "the box did not close";
    EXPECT_EQ(second.process.ExitCode(), 1);
    const std::string log = testsupport::ReadTextFile(second.logFile);
    const std::string errors = testsupport::ReadTextFile(second.stderrFile);
    EXPECT_NE(log.find("Message box [Error]: Game is already running."), std::string::npos) << log;
    const bool ownBox = errors.find("showing the game's own") != std::string::npos;
    EXPECT_EQ(ownBox, !systemBox) << errors;
    EXPECT_EQ(errors.find("[Error] Game is already running."), std::string::npos)
        << "the box went to standard error only";
    EXPECT_EQ(log.find("Cannot load the launcher font"), std::string::npos) << log;

    first.process.Signal(SIGTERM);
    ASSERT_TRUE(first.process.Wait(20000));
}

} // namespace

TEST(MessageBoxRun, TheSystemsBoxShowsWhereItCan)
{
    SecondCopysBoxIsAWindowOnTheScreen({}, true);
}

// An X server with only its built-in fonts, as on a machine without the core font packages.
TEST(MessageBoxRun, TheGamesOwnBoxShowsWhereTheSystemsCannot)
{
    SecondCopysBoxIsAWindowOnTheScreen({"-fp", "built-ins"}, false);
}

// No screen at all (started from a terminal without a display): SDL then draws windows nowhere, so
// neither box can be seen. The text goes to standard error and the second copy ends at once
// instead of waiting for a click on a window nobody sees.
TEST(MessageBoxRun, WithoutAScreenTheTextGoesToStandardError)
{
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    SGameRun first;
    ASSERT_TRUE(StartGame(first, dir, "first", {"--video=null"}));
    ASSERT_TRUE(testsupport::WaitForFileText(first.logFile, "Start Application", 20000))
        << testsupport::ReadTextFile(first.stderrFile);
    SGameRun second;
    ASSERT_TRUE(StartGame(second, dir, "second", {},
                          {"DISPLAY=", "WAYLAND_DISPLAY=", "VESK_MESSAGE_BOX="}));
    const bool ended = second.process.Wait(20000);
    first.process.Signal(SIGTERM);
    EXPECT_TRUE(first.process.Wait(20000));
    ASSERT_TRUE(ended) << "the second copy waits on a box nobody can see";
    EXPECT_EQ(second.process.ExitCode(), 1);
    const std::string errors = testsupport::ReadTextFile(second.stderrFile);
    EXPECT_NE(errors.find("[Error] Game is already running."), std::string::npos) << errors;
    EXPECT_EQ(errors.find("showing the game's own"), std::string::npos) << errors;
}
