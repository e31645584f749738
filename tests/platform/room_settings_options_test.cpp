// The room's test settings on the command line: their values, that they start no match run, the
// values refused, and their lines in --help.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/program_options.h"

namespace {

// The tests list options only; the program name that an argument list starts with is added here,
// in a copy.
bool Parse(std::vector<const char*> args, SProgramOptions& options, std::string& error)
{
    args.insert(args.begin(), "vesk");
    return Win32_ParseProgramOptions(int(args.size()), args.data(), options, error);
}

TEST(RoomSettingsOptions, ReadTheSeedFieldAndGoalLevelWithoutStartingAMatchRun)
{
    SProgramOptions o;
    std::string error;
    // Mixes the "=" form with the form that takes its value from the next argument.
    ASSERT_TRUE(Parse({"--room-seed=4294967295", "--room-field", "3", "--goal-level=2", "--match-speed=10"}, o, error))
        << error;
    EXPECT_FALSE(o.matchRun);
    EXPECT_TRUE(o.roomSeeded);
    EXPECT_EQ(o.roomSeed, 4294967295u);
    EXPECT_EQ(o.roomField, 3);
    EXPECT_EQ(o.goalLevel, 2);
    EXPECT_EQ(o.matchSpeed, 10);
    EXPECT_EQ(o.menuSpeed, 1) << "the menus keep their own speed";
    EXPECT_EQ(o.seed, 1u) << "the match run's seed is its own";

    SProgramOptions start;
    // Start level 2 is the highest that a goal level of 3 allows, since a start at or above the
    // goal is refused.
    ASSERT_TRUE(Parse({"--goal-level=3", "--start-level=2", "--start-cards", "10"}, start, error)) << error;
    EXPECT_EQ(start.startLevel, 2);
    EXPECT_EQ(start.startCards, 10);

    SProgramOptions ends;
    ASSERT_TRUE(Parse({"--end-match=3:cpu"}, ends, error)) << error;
    EXPECT_EQ(ends.endMatchChapter, 3);
    EXPECT_FALSE(ends.endMatchLocalWins);
    // Parses into the same options again, so both the chapter and the winner must be overwritten:
    // 3 becomes 1, and the local win turns from false to true.
    ASSERT_TRUE(Parse({"--end-match", "1:local"}, ends, error)) << error;
    EXPECT_EQ(ends.endMatchChapter, 1);
    EXPECT_TRUE(ends.endMatchLocalWins);
    EXPECT_FALSE(ends.matchRun);

    SProgramOptions zero;
    // The value alone could not tell a given seed of 0 from no seed, so roomSeeded carries that.
    ASSERT_TRUE(Parse({"--room-seed", "0"}, zero, error)) << error;
    EXPECT_TRUE(zero.roomSeeded) << "seed 0 is a seed";
    EXPECT_EQ(zero.roomSeed, 0u);

    SProgramOptions plain;
    // An empty command line is valid and shows the defaults. The field and the castle snow use -1
    // for "not given", while the end chapter and the story use 0.
    ASSERT_TRUE(Parse({}, plain, error));
    EXPECT_FALSE(plain.roomSeeded);
    EXPECT_EQ(plain.roomField, -1);
    EXPECT_EQ(plain.goalLevel, 5);
    EXPECT_EQ(plain.matchSpeed, 1);
    EXPECT_EQ(plain.startLevel, 0);
    EXPECT_EQ(plain.startCards, 1);
    EXPECT_EQ(plain.endMatchChapter, 0);
    EXPECT_EQ(plain.story, 0);
    SProgramOptions story;
    ASSERT_TRUE(Parse({"--story=1901"}, story, error)) << error;
    EXPECT_EQ(story.story, 1901);
    EXPECT_EQ(plain.castleSnow, -1);
    SProgramOptions snow;
    ASSERT_TRUE(Parse({"--castle-snow=0"}, snow, error)) << error;
    EXPECT_EQ(snow.castleSnow, 0) << "no snow is a setting too";
    EXPECT_FALSE(snow.matchRun);
    // The thrower's seat: the first person's, or the K-th; the bare option takes no value.
    SProgramOptions fight;
    // The bare switch is followed by another option, which must be read as an option and not taken
    // as the switch's value.
    ASSERT_TRUE(Parse({"--snowball-start", "--end-match=2:cpu"}, fight, error)) << error;
    EXPECT_TRUE(fight.snowballStart);
    EXPECT_EQ(fight.snowballStartPerson, 0);
    EXPECT_EQ(fight.endMatchChapter, 2);
    SProgramOptions member;
    ASSERT_TRUE(Parse({"--snowball-start=2"}, member, error)) << error;
    EXPECT_TRUE(member.snowballStart);
    EXPECT_EQ(member.snowballStartPerson, 2);
    EXPECT_FALSE(member.matchRun);
}

TEST(RoomSettingsOptions, RefuseBadValues)
{
    // 4294967296 is one more than a 32-bit seed can hold. In the first pair at the end, start
    // level 3 is below the default goal of 5 and becomes wrong only once the goal option is read,
    // so the two levels have to be compared after both are known.
    const std::vector<std::vector<const char*>> bad = {
        {"--room-seed"},      {"--room-seed=-1"},   {"--room-seed=4294967296"}, {"--room-seed=7x"},
        {"--room-field="},    {"--room-field=1001"}, {"--room-field=-1"},        {"--goal-level=1"},
        {"--goal-level=6"},   {"--goal-level"},     {"--match-speed=3"},        {"--match-speed=0"},
        {"--match-speed=100"}, {"--end-match"},     {"--end-match=1"},          {"--end-match=0:local"},
        {"--end-match=2:me"}, {"--end-match=:cpu"}, {"--end-match=x:cpu"},
        {"--start-level=5"},  {"--start-level=-1"}, {"--start-cards=0"},        {"--start-cards=11"},
        {"--story=0"},        {"--story=100000"},   {"--story=12a"},
        {"--castle-snow=-1"}, {"--castle-snow=10000"}, {"--castle-snow"},
        {"--snowball-start=4"}, {"--snowball-start=x"}, {"--snowball-start="},
        // At or above the goal level, in either order.
        {"--start-level=3", "--goal-level=3"},      {"--goal-level=2", "--start-level=4"},
    };
    for (const std::vector<const char*>& args : bad) {
        SProgramOptions o;
        std::string error;
        EXPECT_FALSE(Parse(args, o, error)) << args[0];
        // The message must name the option without its value: "--room-seed=7x" is looked up as
        // "--room-seed". With no "=" in the argument, find returns npos and substr keeps the whole
        // text. For a pair, the first option is the one that must be named.
        EXPECT_NE(error.find(std::string(args[0]).substr(0, std::string(args[0]).find('='))), std::string::npos)
            << error;
    }
}

TEST(RoomSettingsOptions, HelpListsThem)
{
    const std::string help = Win32_ProgramOptionsHelp();
    // The search text includes the value's placeholder, so changing how the help writes a value
    // fails here as well as dropping the option.
    for (const char* option :
         {"--room-seed=N", "--room-field=K", "--goal-level=L", "--start-level=L", "--start-cards=N", "--match-speed=N",
          "--end-match=C:local|cpu", "--story=ID", "--castle-snow=N"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

} // namespace
