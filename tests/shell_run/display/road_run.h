// Starting and ending the program for a road test: a program folder whose save holds one slot,
// the copy started in its window with the driver following its log, and its end by SIGTERM (a
// copy that does not end is killed).
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/shell_run/display/road_driver.h"
#include "tests/support/game_process.h"
#include "tests/support/save_fixture.h"
#include "tests/support/test_paths.h"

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

} // namespace road
