// The options of a match run: their values, and the values refused.
#include <gtest/gtest.h>

#include <vector>

#include "platform/win32/program_options.h"

namespace {

// Takes its arguments by value because the program name is put in front of them; the parser gets
// an argument list shaped like that of main.
bool Parse(std::vector<const char*> args, SProgramOptions& options, std::string& error)
{
    args.insert(args.begin(), "vesk");
    return Win32_ParseProgramOptions(int(args.size()), args.data(), options, error);
}

TEST(MatchRunOptions, ReadTheSeedFieldSeatsAndLimits)
{
    SProgramOptions o;
    std::string error;
    // Options appear in both forms, "--name=value" and "--name value". The seed is the largest
    // 32-bit unsigned value, so reading it through a signed int would fail.
    ASSERT_TRUE(Parse({"--video=null", "--seed=4294967295", "--field", "12", "--seats=auto,cpu,auto,cpu",
                       "--chapters=1000", "--updates=5", "--matches=1", "--speed", "60", "--mode=3", "--boss", "2",
                       "--random-events", "--show-chapters=10,1,5,10"},
                      o, error))
        << error;
    EXPECT_TRUE(o.matchRun);
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.field, 12);
    EXPECT_EQ(o.seats, (std::vector<std::string>{"auto", "cpu", "auto", "cpu"}));
    EXPECT_EQ(o.chapters, 1000);
    EXPECT_EQ(o.updates, 5);
    EXPECT_EQ(o.matches, 1);
    EXPECT_EQ(o.speed, 60);
    EXPECT_EQ(o.gameMode, 3);
    EXPECT_EQ(o.bossType, 2);
    EXPECT_EQ(o.bossLevel, 1) << "level 1 unless given";

    SProgramOptions levelled;
    // The level follows the colon, and 0 is a level of its own, distinct from the 1 that applies
    // when no colon is given.
    ASSERT_TRUE(Parse({"--mode=3", "--boss=3:0"}, levelled, error)) << error;
    EXPECT_EQ(levelled.bossType, 3);
    EXPECT_EQ(levelled.bossLevel, 0);
    EXPECT_TRUE(o.randomBoardEvents);
    EXPECT_EQ(o.showChapters, (std::vector<int>{1, 5, 10})) << "sorted, without repeats";

    SProgramOptions fields;
    ASSERT_TRUE(Parse({"--field=0,7,7,48"}, fields, error)) << error;
    // With a list, field holds the first entry and fields the whole list.
    EXPECT_EQ(fields.field, 0);
    EXPECT_EQ(fields.fields, (std::vector<int>{0, 7, 7, 48})) << "in the order given, repeats kept";

    // The video option alone starts no match run, so the flag checked at the top came from the
    // other options.
    SProgramOptions plain;
    ASSERT_TRUE(Parse({"--video=null"}, plain, error));
    EXPECT_FALSE(plain.matchRun);
}

TEST(MatchRunOptions, RefuseBadValues)
{
    // Besides values out of range, these are numbers with trailing text, empty list entries, a
    // trailing comma, missing values, a seat list of two, a seat kind that is not accepted, and a
    // value given to a switch that takes none.
    const std::vector<std::vector<const char*>> bad = {
        {"--seed=-1"},      {"--seed=12x"},        {"--field=1001"},       {"--chapters=0"},
        {"--updates="},     {"--seats=auto,auto"}, {"--seats=auto,auto,auto,human"},
        {"--seats=auto,,auto,auto"}, {"--seats"}, {"--matches=0"}, {"--speed=0"}, {"--speed=1001"},
        {"--mode=6"}, {"--mode=-1"}, {"--boss=4"}, {"--boss=1:4"}, {"--boss=1:"}, {"--boss=:2"}, {"--boss=x"},
        {"--random-events=1"}, {"--show-chapters"},
        {"--show-chapters="}, {"--show-chapters=0"}, {"--show-chapters=1,,2"}, {"--show-chapters=3,x"},
        {"--show-chapters=1,"}, {"--field=1,,2"}, {"--field=1,"}, {"--field=3,1001"},
    };
    // Options and error text are new for each case, so a message left by an earlier one cannot
    // satisfy the check.
    for (const std::vector<const char*>& args : bad) {
        SProgramOptions o;
        std::string error;
        EXPECT_FALSE(Parse(args, o, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

} // namespace
