// Starting and ending the program for a road test: a program folder whose save holds one slot,
// the copy started in its window with the driver following its log, and its end by SIGTERM (a
// copy that does not end is killed); the road tests' fixture that holds one copy at a time.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "tests/shell_run/display/road_driver.h"
#include "tests/shell_run/display/screen_grab.h"
#include "tests/support/frame_capture.h"
#include "tests/support/game_process.h"
#include "tests/support/save_fixture.h"
#include "tests/support/test_paths.h"
#include "tests/support/window_capture.h"

namespace road {

// <dir>/<name> with the test settings and a save whose first slot, Anna's, is `slot` (its used
// flag and name are set here) and is the last one loaded.
inline void MakeSavedFolder(const std::string& dir, const std::string& name, testsupport::SFixtureSlot slot)
{
    std::vector<testsupport::SFixtureSlot> slots(3);
    slot.used = true;
    if (slot.name.empty())
        slot.name = "Anna";
    slots[0] = slot;
    ASSERT_TRUE(MakeProgramFolder(dir + "/" + name, TestSettingsFile()));
    ASSERT_TRUE(testsupport::WriteSaveFile(dir + "/" + name + "/user.dat", slots, 0));
}

// Starts copy <dir>/<name> (its log taken away first) and waits for its window; the driver
// follows it.
inline void StartInWindow(SGameRun& run, CRoadDriver& driver, const std::string& dir, const std::string& name,
                          const std::vector<std::string>& args)
{
    std::remove((dir + "/" + name + ".log").c_str());
    ASSERT_TRUE(StartGame(run, dir, name, args));
    ASSERT_TRUE(testsupport::WaitForFileText(run.logFile, "Scene 0", 30000))
        << testsupport::ReadTextFile(run.stderrFile);
    ASSERT_TRUE(driver.FindWindow(run.process.Pid()));
    driver.Command("xdotool windowfocus --sync " + std::to_string(driver.window) + " 2>/dev/null");
    driver.log = run.logFile;
}

// Ends the copy; true when it ended by itself within 20 s.
inline bool StopRun(SGameRun& run)
{
    run.process.Signal(SIGTERM);
    if (run.process.Wait(20000))
        return true;
    run.process.Signal(SIGKILL);
    run.process.Wait(5000);
    return false;
}

// A road test: skipped where xdotool is missing, a scratch folder of the test's own (`dir`), one
// copy of the program at a time, ended with the test, and frames saved as build/frames/<frames>.*.
// A fixture that adds to SetUp calls this one first and returns when IsSkipped().
class CRoadTest : public ::testing::Test {
protected:
    explicit CRoadTest(std::string frames) : m_Frames(std::move(frames)) {}
    void SetUp() override
    {
        if (screengrab::CommandOutput("command -v xdotool").empty())
            GTEST_SKIP() << "xdotool is not installed (scripts/deps.sh installs it)";
        dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    }
    void TearDown() override { Stop(); }
    // Starts copy <dir>/<name> in its window (StartInWindow).
    void StartCopy(const std::string& name, const std::vector<std::string>& args)
    {
        started = true;
        StartInWindow(run, driver, dir, name, args);
    }
    void Stop()
    {
        if (started)
            StopRun(run);
        started = false;
    }
    void Capture(const std::string& name)
    {
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        if (testsupport::CaptureXWindow(driver.window, rgba, w, h))
            testsupport::SaveFramePng(m_Frames + "." + name, w, h, rgba);
    }
    std::string Log() const { return testsupport::ReadTextFile(driver.log); }

    std::string dir;
    SGameRun run;
    bool started = false;
    CRoadDriver driver;

private:
    std::string m_Frames;
};

} // namespace road
