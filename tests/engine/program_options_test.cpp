/*
 * Checks how a command line is turned into SProgramOptions, by handing short argument lists to the
 * parser and reading back the fields it set. Accepted lists must give exact values and defaults,
 * and refused ones must return false with a message. Service requests and file names come back as
 * lists in the order given. Applying the options is tested for the log name, which ends up in the
 * global g_LogFilePath, so that test clears it again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/debug_log.h"
#include "platform/win32/program_options.h"

namespace {

// The parser takes the arguments as main receives them, so a program name goes in front as element
// 0. The vector is passed by value, which leaves the caller's row unchanged.
bool Parse(std::vector<const char*> args, SProgramOptions& options, std::string& error)
{
    args.insert(args.begin(), "vesk");
    return Win32_ParseProgramOptions(int(args.size()), args.data(), options, error);
}

} // namespace

TEST(ProgramOptions, ReadsTheRunningAndTestingOptions)
{
    SProgramOptions o;
    std::string error;
    ASSERT_TRUE(Parse({"--log", "a.log", "--video=null", "--audio=null"}, o, error));
    EXPECT_EQ(o.logFile, "a.log");
    EXPECT_TRUE(o.nullVideo);
    EXPECT_TRUE(o.nullAudio);
    EXPECT_FALSE(o.help);

    SProgramOptions p;
    ASSERT_TRUE(Parse({"--log=b.log"}, p, error));
    EXPECT_EQ(p.logFile, "b.log");
    EXPECT_FALSE(p.nullVideo);
    EXPECT_EQ(p.menuSpeed, 1);

    SProgramOptions q;
    ASSERT_TRUE(Parse({"--menu-speed=20"}, q, error));
    EXPECT_EQ(q.menuSpeed, 20);
    EXPECT_FALSE(q.matchRun);
}

// Missing and unknown values, unknown options and stray arguments are refused, each with a message
// that names what is wrong.
TEST(ProgramOptions, RefusesMissingAndUnknownValuesAndUnknownOptions)
{
    // The second field is a piece of text the message must contain, not the whole message.
    struct Row {
        std::vector<const char*> args;
        const char* named;
    };
    const Row rows[] = {{{"--log"}, "--log"},           {{"--log="}, "--log"},
                        {{"--video=gl"}, "gl"},         {{"--audio"}, "--audio"},
                        {{"--video", "x"}, "x"},        {{"--later"}, "unknown option --later"},
                        {{"--helpme"}, "--helpme"},     {{"--video=null", "extra"}, "extra"},
                        // One update of every frame must draw: a divisor of the counter's round.
                        {{"--menu-speed=3"}, "--menu-speed"}, {{"--menu-speed=0"}, "--menu-speed"},
                        {{"--menu-speed=100"}, "--menu-speed"}};
    for (const Row& row : rows) {
        SProgramOptions o;
        std::string error;
        EXPECT_FALSE(Parse(row.args, o, error)) << row.args[0];
        EXPECT_NE(error.find(row.named), std::string::npos) << error;
    }
}

TEST(ProgramOptions, HelpListsEveryOption)
{
    SProgramOptions o;
    std::string error;
    // Asking for help is a successful parse that sets a flag; the text itself comes from a
    // separate call.
    ASSERT_TRUE(Parse({"--video=null", "--help"}, o, error));
    EXPECT_TRUE(o.help);
    for (const char* option : {"--log FILE", "--video=null", "--audio=null", "--menu-speed=N", "--help"})
        EXPECT_NE(std::string(Win32_ProgramOptionsHelp()).find(option), std::string::npos) << option;
}

// The run changes into the program's folder before it logs anything, so a relative log name is
// taken from the folder the program was started in.
TEST(ProgramOptions, ALogNamedRelativelyStaysInTheStartingFolder)
{
    SProgramOptions o;
    std::string error;
    ASSERT_TRUE(Parse({"--log", "runs/a.log"}, o, error));
    // The parsed name is still relative up to this call, which joins it to the current directory.
    Win32_ApplyProgramOptions(o);
    EXPECT_EQ(g_LogFilePath, (std::filesystem::current_path() / "runs/a.log").string());
    g_LogFilePath.clear();
}

TEST(ProgramOptions, ReadsThePlatformServicesOptions)
{
    SProgramOptions o;
    std::string error;
    ASSERT_TRUE(Parse({"--steam=off", "--add-stat=3:5", "--unlock-achievement", "16", "--service-check=join:trio"}, o,
                      error));
    EXPECT_TRUE(o.steamOff);
    EXPECT_EQ(o.serviceCheck, "join:trio");
    // Both spellings of a request become the option's name without dashes, a colon and the value:
    // --add-stat=3:5 gives add-stat:3:5.
    EXPECT_EQ(o.steamRequests,
              (std::vector<std::string>{"add-stat:3:5", "unlock-achievement:16"}));
    // Among these, host: lacks a name after the colon and meet is not an accepted action.
    for (auto args : std::vector<std::vector<const char*>>{
             {"--steam=on"}, {"--steam"}, {"--add-stat"}, {"--unlock-achievement="}, {"--service-check=host:"},
             {"--service-check=meet:trio"}, {"--service-check"}}) {
        SProgramOptions p;
        EXPECT_FALSE(Parse(args, p, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(ProgramOptions, ReadsTheFileRewrites)
{
    SProgramOptions o;
    std::string error;
    ASSERT_TRUE(Parse({"--rewrite-files=stats,settings", "--rewrite-rounds", "3"}, o, error)) << error;
    EXPECT_EQ(o.rewriteFiles, (std::vector<std::string>{"stats", "settings"}));
    EXPECT_EQ(o.rewriteRounds, 3);
    EXPECT_FALSE(o.matchRun);
    // A trailing comma leaves an empty name, save is given twice, config is not an accepted file,
    // and 0 rounds is too few.
    for (auto args : std::vector<std::vector<const char*>>{{"--rewrite-files"},
                                                           {"--rewrite-files=settings,"},
                                                           {"--rewrite-files=save,save"},
                                                           {"--rewrite-files=config"},
                                                           {"--rewrite-rounds=0"}}) {
        SProgramOptions p;
        EXPECT_FALSE(Parse(args, p, error)) << args[0];
        // Fifteen characters are the length of --rewrite-files; the rounds option is cut to
        // --rewrite-round, which a message with the full name still contains.
        EXPECT_NE(error.find(std::string(args[0]).substr(0, 15)), std::string::npos) << error;
    }
}
