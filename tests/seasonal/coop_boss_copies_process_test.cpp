// Co-op boss battles played by copies of the program over one platform service on loopback, each
// with its own program folder, runtime folder and user, driven by their pages' own clicks
// (--lobby-script): the host turns the room to a co-op battle, every copy plays its own seat by
// itself (--end-match) and tells the shared state each chapter began with, which takes in the
// bosses' planning lists. Every copy must plan, announce and carry out the boss's actions alike.
#include <string>
#include <vector>

#include "tests/room/online_room_copies.h"

namespace {

class CoopBossCopiesRun : public OnlineRoomCopies {
protected:
    // Cards a co-op deck may hold, within the first role's deck points.
    void FillSlot(testsupport::SFixtureSlot& slot) const override
    {
        slot.unit = 100;
        slot.savedDeck = {250, 162, 163, 163, 151, 202, 202, 201, 201, 150};
    }
};

const std::vector<std::string> kMatchOptions = {"--end-match=6:cpu"};

std::vector<std::string> With(std::vector<std::string> more)
{
    more.insert(more.end(), kMatchOptions.begin(), kMatchOptions.end());
    return more;
}

// The boss's events 38 a copy started, in order ("boss B, mode M, action C"), from `from`'s chapter
// start to `to`'s: the lines logged between those chapters' shared states.
std::vector<std::string> BossEvents(const SGameRun& run, int from, int to)
{
    const std::string log = testsupport::ReadTextFile(run.logFile);
    const auto told = [&](int chapter) {
        return log.find("Lobby script: chapter " + std::to_string(chapter) + ", shared state hash ");
    };
    const size_t begin = told(from), end = told(to);
    const std::string marker = "Co-op: boss ";
    std::vector<std::string> out;
    if (begin == std::string::npos || end == std::string::npos)
        return out;
    for (size_t at = log.find(marker, begin); at != std::string::npos && at < end; at = log.find(marker, at + 1)) {
        const std::string line = log.substr(at, log.find('\n', at) - at);
        if (line.find(", mode ") != std::string::npos)
            out.push_back(line);
    }
    return out;
}

// The host and one member play the chicken: the boss joins on both, every chapter begins with the
// same state (the bosses' lists in it) and the announcements and actions come in the same order.
TEST_F(CoopBossCopiesRun, TwoCopiesPlanAnnounceAndFightTheBossAlike)
{
    SGameRun& a = Start("a", "host:Boss Room:tide:coop=2", With({"--room-seed=28", "--room-field=0"}));
    ASSERT_TRUE(WaitFor(a, "Lobby script: hosting, state 500\n")) << Log(a);
    ASSERT_TRUE(WaitFor(a, "Room: game mode 3\n")) << Log(a);
    SGameRun& b = Start("b", "join:Boss Room:tide:play", kMatchOptions);
    for (SGameRun* run : {&a, &b}) {
        ASSERT_TRUE(WaitFor(*run, "Co-op: boss type 0 (unit 10026) at level 1 joins as player 4.", 600000)) << Log(*run);
        ASSERT_TRUE(WaitFor(*run, "Lobby script: chapter 4, shared state hash ", 600000)) << Log(*run);
    }
    // From the second chapter on: the first chapter's start waits for the boss's entrance, whose
    // updates each copy's phase timer counts from its own start of the match (one or two apart).
    for (int chapter = 2; chapter <= 4; ++chapter) {
        SCOPED_TRACE(chapter);
        ASSERT_FALSE(ChapterHash(a, chapter).empty()) << Log(a);
        EXPECT_EQ(ChapterHash(a, chapter), ChapterHash(b, chapter)) << StateDifference(a, b, chapter);
    }
    const std::vector<std::string> host = BossEvents(a, 1, 4), member = BossEvents(b, 1, 4);
    // Three rounds' announcements at least, and the actions carried out between them.
    EXPECT_GE(host.size(), 3u) << Log(a);
    EXPECT_EQ(host, member);
    EXPECT_NE(Log(a).find("Co-op: boss 0, mode 0, action "), std::string::npos) << Log(a);
}

// A third copy joins the battle while it runs: rebuilt from the host's snapshot and the bosses'
// lists, it begins the chapters after its join with the same state as both players, the bosses'
// lists included, and announces what they announce.
TEST_F(CoopBossCopiesRun, ACopyJoiningARunningBattleKeepsPlanningInStep)
{
    SGameRun& a = Start("a", "host:Boss Room:tide:coop=2", With({"--room-seed=28", "--room-field=0"}));
    ASSERT_TRUE(WaitFor(a, "Lobby script: hosting, state 500\n")) << Log(a);
    ASSERT_TRUE(WaitFor(a, "Room: game mode 3\n")) << Log(a);
    SGameRun& b = Start("b", "join:Boss Room:tide:play", kMatchOptions);
    for (SGameRun* run : {&a, &b})
        ASSERT_TRUE(WaitFor(*run, "Lobby script: chapter 1, shared state hash ", 600000)) << Log(*run);
    SGameRun& c = Start("c", "join:Boss Room:tide:chat=Hello", kMatchOptions);
    ASSERT_TRUE(WaitFor(c, "Lobby script: in the room, state 600\n")) << Log(c);
    ASSERT_TRUE(WaitFor(c, "Room: the snapshot's player slots applied, its game set-up applied", 600000)) << Log(c);
    ASSERT_TRUE(WaitFor(c, "Lobby script: chapter ", 600000)) << Log(c);
    const int first = std::stoi(After(c, "Lobby script: chapter "));
    for (int chapter = first + 1; chapter <= first + 2; ++chapter) {
        SCOPED_TRACE(chapter);
        const std::string told = "Lobby script: chapter " + std::to_string(chapter) + ", shared";
        for (SGameRun* run : {&a, &b, &c})
            ASSERT_TRUE(WaitFor(*run, told, 600000)) << Log(*run);
        for (SGameRun* run : {&a, &b})
            EXPECT_EQ(ChapterHash(c, chapter), ChapterHash(*run, chapter)) << StateDifference(c, *run, chapter);
    }
    // The events 38 the joiner started between those chapters' starts are the players'.
    const std::vector<std::string> joiner = BossEvents(c, first + 1, first + 2);
    EXPECT_FALSE(joiner.empty()) << Log(c);
    for (SGameRun* run : {&a, &b})
        EXPECT_EQ(joiner, BossEvents(*run, first + 1, first + 2));
}

} // namespace
