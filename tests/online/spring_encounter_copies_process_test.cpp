// The spring event's match played by two copies of the program over one platform service on
// loopback, each with its own program folder, runtime folder and user, driven by their pages' own
// clicks (--lobby-script). The event runs on the host alone: its --community-stat is that copy's
// own value over the service, and the host's save holds the event's record with the encounter at
// its highest chance. The host's room starts in the event's game mode, the member takes it from
// the lobby; --minigame opens the card shuffle on both copies at the host's person's first action
// choice (room seed 13 gives that person the first turn), whose launch (kind 44) carries the
// event opponent the host drew and the game's seed, which deals the opponent's card first. Both copies play it to the same outcome, every chapter begins
// alike, and once the results are left only the host's save holds the part its person found.
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/room/online_room_copies.h"

namespace {

constexpr int32_t kSpringEvent = 2;
constexpr int kGame = 0; // the card shuffle, in which a person playing by itself takes the first card

class SpringEncounterCopiesRun : public OnlineRoomCopies {
protected:
    // The host's account has seen the event's opening story and meets an event opponent in four
    // minigames of five (an encounter chance of 1000 is the highest); it owns the event's six
    // bonus items, so that the results' bonus roll wins nothing and no notice waits for a click
    // before the results are left (and the save written). The member's account is a fresh one.
    void FillCopySlot(const std::string& copy, testsupport::SFixtureSlot& slot) const override
    {
        if (copy != "a")
            return;
        slot.events.push_back({kSpringEvent, 0, false, {{0, 1000}}});
        slot.rewards = {Season_InitDiceReward(26),     Season_InitDiceReward(27),     Season_InitDiceReward(28),
                        Season_InitHomeMarkReward(11), Season_InitHomeMarkReward(12), Season_InitHatReward(20020, 12)};
    }
    // The parts of the spring event the save of copy `name` holds (bits 0..3), -1 without one.
    int64_t SavedParts(const std::string& name) const
    {
        testsupport::SFixtureEvent record;
        if (!testsupport::ReadSaveFileEvent(m_Dir + "/" + name, kSpringEvent, record))
            return -1;
        return record.words[2].second;
    }
};

const std::vector<std::string> kMatchOptions = {"--end-match=4:cpu", "--goal-level=5",
                                                "--minigame=" + std::to_string(kGame)};

std::vector<std::string> With(std::vector<std::string> more)
{
    more.insert(more.end(), kMatchOptions.begin(), kMatchOptions.end());
    return more;
}

// The shared state hash each chapter of a copy's match began with ("N, shared state hash H").
std::vector<std::string> ChapterHashes(const SGameRun& run)
{
    const std::string log = testsupport::ReadTextFile(run.logFile), prefix = "Lobby script: chapter ";
    std::vector<std::string> out;
    for (size_t at = log.find(prefix); at != std::string::npos; at = log.find(prefix, at + 1)) {
        const size_t from = at + prefix.size();
        const std::string line = log.substr(from, log.find('\n', from) - from);
        if (line.find(", shared state hash ") != std::string::npos)
            out.push_back(line);
    }
    return out;
}

TEST_F(SpringEncounterCopiesRun, TheHostsEncounterTravelsInTheLaunchAndOnlyItsSaveFindsThePart)
{
    SGameRun& a = Start("a", "host:Spring Room:tide:begin=2",
                        With({"--community-stat=STAT_EVT_SPRING:1", "--room-seed=13", "--room-field=0"}));
    ASSERT_EQ(SavedParts("a"), 0);
    ASSERT_TRUE(WaitFor(a, "Lobby script: current event ")) << Log(a);
    EXPECT_EQ(After(a, "Lobby script: current event "), "2") << Log(a);
    ASSERT_TRUE(WaitFor(a, "Lobby script: game mode ")) << Log(a);
    EXPECT_EQ(After(a, "Lobby script: game mode "), "2") << Log(a);
    SGameRun& b = Start("b", "join:Spring Room:tide:play", kMatchOptions);
    ASSERT_TRUE(WaitFor(b, "Lobby script: current event ")) << Log(b);
    EXPECT_EQ(After(b, "Lobby script: current event "), "0") << Log(b); // not this copy's event
    for (SGameRun* run : {&a, &b}) {
        ASSERT_TRUE(WaitFor(*run, "Lobby script: the match's game mode ", 600000)) << Log(*run);
        EXPECT_EQ(After(*run, "Lobby script: the match's game mode "), "2") << Log(*run);
        ASSERT_TRUE(WaitFor(*run, "Minigame outcome: ", 600000)) << Log(*run);
    }

    // The host drew the game's seed and opponent for its person (player 0); the member took them
    // from the launch message, kind 44, and opened the same game with the same opponent.
    const std::string shown = After(a, "Minigame shown: ");
    EXPECT_EQ(shown.rfind("game " + std::to_string(kGame) + " for player 0 (", 0), 0u) << shown;
    const size_t at = shown.find("opponent ");
    ASSERT_NE(at, std::string::npos) << shown;
    const int opponent = std::atoi(shown.c_str() + at + 9);
    ASSERT_GE(opponent, 0) << "the host drew no encounter: " << shown;
    ASSERT_LE(opponent, 3);
    EXPECT_EQ(After(b, "Minigame shown: "), shown);
    const std::string log = Log(b);
    const size_t received = log.find("Received packet type 44 ");
    EXPECT_NE(received, std::string::npos) << "the member never took a launch message";
    EXPECT_LT(received, log.find("Minigame shown: "));
    // The same outcome on both: the person took the event opponent's card (type 0), the part found.
    EXPECT_EQ(After(a, "Minigame outcome: ").rfind("type 0 ", 0), 0u) << After(a, "Minigame outcome: ");
    EXPECT_EQ(After(b, "Minigame outcome: "), After(a, "Minigame outcome: "));

    for (SGameRun* run : {&a, &b})
        ASSERT_TRUE(WaitFor(*run, "saved; scene 11 to scene 7\n", 600000)) << Log(*run);
    // Every chapter began alike on both copies (the match ends after its fourth).
    EXPECT_EQ(ChapterHashes(a).size(), 4u);
    EXPECT_EQ(ChapterHashes(a), ChapterHashes(b));
    // The part is the host's person's: only the host's save found it.
    EXPECT_EQ(SavedParts("a"), int64_t(1) << opponent);
    EXPECT_EQ(SavedParts("b"), 0);
}

} // namespace
