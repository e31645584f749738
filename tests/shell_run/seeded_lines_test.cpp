// The seeded lines pinned: two short match runs whose last chapter lines are written down here, one
// with auto-play seats (the example line of docs/development.md) and one with four computer players,
// whose battle challenges and routes follow their own rules. Each is played twice and gives the
// same line both times. A change that moves the players' choices on purpose takes the lines again
// (the commands are in docs/development.md, "Seeded values") and says why in its commit; any other
// change must leave them as they are.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/game_process.h"
#include "tests/support/test_paths.h"

namespace {

struct SSeededRun {
    const char* name;
    std::vector<std::string> options;
    const char* line; // the start of the run's last chapter line, up to its hash
};

// The line of the run's last chapter (its "chapter=" line), empty when the run printed none.
std::string LastChapterLine(const std::string& out)
{
    const size_t at = out.rfind("\nchapter=");
    const size_t start = at == std::string::npos ? (out.rfind("chapter=", 0) == 0 ? 0 : std::string::npos) : at + 1;
    if (start == std::string::npos)
        return "";
    return out.substr(start, out.find('\n', start) - start);
}

TEST(SeededLines, ShortRunsPrintThePinnedLinesTwice)
{
    const SSeededRun runs[] = {
        {"auto", {"--seed=5", "--field=0", "--seats=auto,auto,auto,auto", "--chapters=5"},
         "chapter=5 match=1 updates=21330 stars=8,15,19,6 levels=0,0,0,0 battles=1 hash=518038bcbbfe2291"},
        {"cpu", {"--seed=3", "--field=0", "--seats=cpu,cpu,cpu,cpu", "--chapters=20"},
         "chapter=20 match=1 updates=99479 stars=164,78,24,73 levels=3,2,1,0 battles=2 hash=cff32a8c7beb21ef"},
    };
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    for (const SSeededRun& r : runs) {
        for (int time = 0; time < 2; ++time) {
            std::vector<std::string> options = {"--video=null", "--audio=null"};
            options.insert(options.end(), r.options.begin(), r.options.end());
            SGameRun run;
            ASSERT_TRUE(StartGame(run, dir, std::string(r.name) + std::to_string(time), options));
            ASSERT_TRUE(run.process.Wait(300000)) << r.name << ": the run did not end";
            ASSERT_EQ(run.process.ExitCode(), 0) << testsupport::ReadTextFile(run.stderrFile);
            const std::string line = LastChapterLine(testsupport::ReadTextFile(run.stdoutFile));
            EXPECT_EQ(line.substr(0, std::string(r.line).size()), r.line) << r.name << " run " << time;
        }
    }
}

} // namespace
