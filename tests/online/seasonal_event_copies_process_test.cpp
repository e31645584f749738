// A seasonal event's match played by copies of the program over one platform service on loopback,
// each with its own program folder, runtime folder and user, driven by their pages' own clicks
// (--lobby-script). The service's community values make the event run; every copy makes it current
// as the main menu's entry does, plays its own seat by itself (--end-match) and tells the shared
// state each chapter began with.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/room/online_room_copies.h"

namespace {

class SeasonalEventCopiesRun : public OnlineRoomCopies {
protected:
    std::vector<std::string> ServiceOptions() const override { return {"--test"}; }
};

const std::vector<std::string> kMatchOptions = {"--end-match=4:cpu", "--goal-level=5"};

std::vector<std::string> With(std::vector<std::string> more)
{
    more.insert(more.end(), kMatchOptions.begin(), kMatchOptions.end());
    return more;
}

// The Christmas 2018 switch on: the event is current on both copies, the host's room starts in its
// game mode (5, the snow castles) on its standard face, the member takes that mode from the lobby,
// and both begin every chapter of the match alike.
TEST_F(SeasonalEventCopiesRun, ChristmasTwentyEighteenStartsTheRoomsStandardFaceInItsMode)
{
    SetCommunityStat("STAT_EVT_XMAS2018", 1);
    SGameRun& a = Start("a", "host:Snow Room:tide:begin=2", With({"--room-seed=28", "--room-field=0"}));
    ASSERT_TRUE(WaitFor(a, "Lobby script: current event 6\n")) << Log(a);
    ASSERT_TRUE(WaitFor(a, "Lobby script: game mode ")) << Log(a);
    EXPECT_EQ(After(a, "Lobby script: game mode "), "5") << Log(a);
    SGameRun& b = Start("b", "join:Snow Room:tide:play", kMatchOptions);
    ASSERT_TRUE(WaitFor(b, "Lobby script: current event 6\n")) << Log(b);
    for (SGameRun* run : {&a, &b}) {
        ASSERT_TRUE(WaitFor(*run, "Lobby script: the match's game mode ", 600000)) << Log(*run);
        EXPECT_EQ(After(*run, "Lobby script: the match's game mode "), "5") << Log(*run);
        ASSERT_TRUE(WaitFor(*run, "Lobby script: chapter 3, shared state hash ", 600000)) << Log(*run);
    }
    for (int chapter = 1; chapter <= 3; ++chapter) {
        SCOPED_TRACE(chapter);
        EXPECT_EQ(ChapterHash(a, chapter), ChapterHash(b, chapter)) << StateDifference(a, b, chapter);
    }
}

// Without the switch no event runs: the room's standard face is the standard match.
TEST_F(SeasonalEventCopiesRun, WithoutTheSwitchTheRoomsStandardFaceIsTheStandardMatch)
{
    SGameRun& a = Start("a", "host:Plain Room:tide");
    ASSERT_TRUE(WaitFor(a, "Lobby script: game mode ")) << Log(a);
    EXPECT_EQ(After(a, "Lobby script: current event "), "0") << Log(a);
    EXPECT_EQ(After(a, "Lobby script: game mode "), "0") << Log(a);
}

} // namespace
