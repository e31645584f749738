// A snow castle round played by two copies of the program over one platform service on loopback,
// each with its own program folder, runtime folder and user, driven by their pages' own clicks
// (--lobby-script). The Christmas 2018 event runs on the service, so the room plays game mode 5;
// the first castle round comes after chapter 1. Both copies' seats build by the screen's own clicks
// (the host two pieces, the member three) beside the host's two computers: every copy places the
// same pieces, tells the same scores and the same end of the round, and starts the chapters after
// it with the same shared state.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/room/online_room_copies.h"

namespace {

class SnowCastleCopiesRun : public OnlineRoomCopies {
protected:
    std::vector<std::string> ServiceOptions() const override { return {"--test"}; }
};

const std::vector<std::string> kMatchOptions = {"--end-match=3:cpu", "--goal-level=5", "--castle-at-chapter-1",
                                                "--castle-snow=40"};

std::vector<std::string> With(std::vector<std::string> more)
{
    more.insert(more.end(), kMatchOptions.begin(), kMatchOptions.end());
    return more;
}

// Every piece a copy placed in round 1, by whom, of which type and in which order ("player P
// places piece T ... order N" without the position, which is the copy's own pixels), sorted.
std::vector<std::string> Pieces(const std::string& log)
{
    const std::string marker = "Snow castle: player ", end = "Snow castle: round 1 over";
    std::vector<std::string> out;
    const size_t stop = log.find(end);
    for (size_t at = log.find(marker); at != std::string::npos && at < stop; at = log.find(marker, at + 1)) {
        const std::string line = log.substr(at, log.find('\n', at) - at);
        const size_t position = line.find(" at ("), order = line.find(", order ");
        if (line.find(" places piece ") == std::string::npos || position == std::string::npos ||
            order == std::string::npos)
            continue;
        out.push_back(line.substr(0, position) + line.substr(order));
    }
    std::sort(out.begin(), out.end());
    return out;
}

size_t CountOf(const std::vector<std::string>& pieces, const std::string& prefix)
{
    return size_t(std::count_if(pieces.begin(), pieces.end(),
                                [&](const std::string& p) { return p.rfind(prefix, 0) == 0; }));
}

TEST_F(SnowCastleCopiesRun, BothCopiesBuildTheSameCastleAndGoOnAlike)
{
    SetCommunityStat("STAT_EVT_XMAS2018", 1);
    SGameRun& a = Start("a", "host:Castle Room:tide:begin=2:castle=2", With({"--room-seed=28", "--room-field=0"}));
    ASSERT_TRUE(WaitFor(a, "Lobby script: hosting, state 500\n")) << Log(a);
    SGameRun& b = Start("b", "join:Castle Room:tide:play:castle=3", kMatchOptions);
    for (SGameRun* run : {&a, &b}) {
        ASSERT_TRUE(WaitFor(*run, "Lobby script: the match's game mode ", 600000)) << Log(*run);
        EXPECT_EQ(After(*run, "Lobby script: the match's game mode "), "5") << Log(*run);
        ASSERT_TRUE(WaitFor(*run, "Snow castle: round 1 over, the board goes on\n", 600000)) << Log(*run);
        ASSERT_TRUE(WaitFor(*run, "Lobby script: chapter 3, shared state hash ", 600000)) << Log(*run);
    }
    // Each copy's own seat built by clicks: the host is seat 0, the member seat 1.
    EXPECT_NE(Log(a).find("Lobby script: castle round 1, piece 2 placed\n"), std::string::npos) << Log(a);
    EXPECT_NE(Log(b).find("Lobby script: castle round 1, piece 3 placed\n"), std::string::npos) << Log(b);
    for (SGameRun* run : {&a, &b})
        EXPECT_NE(Log(*run).find("Lobby script: castle round 1, End\n"), std::string::npos) << Log(*run);

    const std::vector<std::string> host = Pieces(Log(a)), member = Pieces(Log(b));
    EXPECT_EQ(CountOf(host, "Snow castle: player 0 "), 2u);
    EXPECT_EQ(CountOf(host, "Snow castle: player 1 "), 3u);
    EXPECT_GT(CountOf(host, "Snow castle: player 2 ") + CountOf(host, "Snow castle: player 3 "), 0u)
        << "the host's computers build";
    EXPECT_EQ(host, member);

    const std::string scores = After(a, "Snow castle: round 1 scores ");
    ASSERT_FALSE(scores.empty()) << Log(a);
    EXPECT_NE(scores, "0 0 0 0");
    EXPECT_EQ(After(b, "Snow castle: round 1 scores "), scores) << Log(b);
    for (int chapter = 1; chapter <= 3; ++chapter) {
        SCOPED_TRACE(chapter);
        ASSERT_FALSE(ChapterHash(a, chapter).empty()) << Log(a);
        EXPECT_EQ(ChapterHash(a, chapter), ChapterHash(b, chapter)) << StateDifference(a, b, chapter);
    }
}

// Every piece a copy placed in round `round` ("round R, player P piece T, order N"), sorted: the
// lines between that round's start and its end.
std::vector<std::string> RoundPieces(const std::string& log, int round)
{
    const std::string r = std::to_string(round), marker = "Snow castle: player ";
    const size_t begin = log.find("Snow castle: round " + r + " starts"), end = log.find("Snow castle: round " + r + " over");
    std::vector<std::string> out;
    if (begin == std::string::npos || end == std::string::npos)
        return out;
    for (size_t at = log.find(marker, begin); at != std::string::npos && at < end; at = log.find(marker, at + 1)) {
        const std::string line = log.substr(at, log.find('\n', at) - at);
        const size_t piece = line.find(" places piece "), position = line.find(" at ("), order = line.find(", order ");
        if (piece == std::string::npos || position == std::string::npos || order == std::string::npos)
            continue;
        out.push_back("round " + r + ", player " + line.substr(marker.size(), piece - marker.size()) + " piece " +
                      line.substr(piece + 14, position - piece - 14) + line.substr(order));
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The pieces a joining copy read from the snapshot's castles block, in the same form, sorted.
std::vector<std::string> SnapshotPieces(const std::string& log)
{
    const std::string marker = "Snow castle: round ", from = " from the snapshot, ";
    std::vector<std::string> out;
    for (size_t at = log.find(marker); at != std::string::npos; at = log.find(marker, at + 1)) {
        const std::string line = log.substr(at + 13, log.find('\n', at) - at - 13);
        if (const size_t cut = line.find(from); cut != std::string::npos)
            out.push_back(line.substr(0, cut) + ", " + line.substr(cut + from.size()));
    }
    std::sort(out.begin(), out.end());
    return out;
}

// A third copy joins the match after its first castle round: rebuilt from the host's snapshot, it
// holds that round's castle as the players built it (player, type and order of every piece) and
// begins the chapters after its join with the same state as both, the castles and the snow piles
// in it.
TEST_F(SnowCastleCopiesRun, ACopyJoiningAfterARoundHoldsTheSameCastle)
{
    const std::vector<std::string> options = {"--end-match=8:cpu", "--goal-level=5", "--castle-at-chapter-1",
                                              "--castle-snow=40"};
    SetCommunityStat("STAT_EVT_XMAS2018", 1);
    std::vector<std::string> host = options;
    host.insert(host.end(), {"--room-seed=28", "--room-field=0"});
    SGameRun& a = Start("a", "host:Castle Room:tide:begin=2:castle=2", host);
    ASSERT_TRUE(WaitFor(a, "Lobby script: hosting, state 500\n")) << Log(a);
    SGameRun& b = Start("b", "join:Castle Room:tide:play:castle=3", options);
    for (SGameRun* run : {&a, &b})
        ASSERT_TRUE(WaitFor(*run, "Snow castle: round 1 over, the board goes on\n", 600000)) << Log(*run);
    SGameRun& c = Start("c", "join:Castle Room:tide:chat=Hello", options);
    ASSERT_TRUE(WaitFor(c, "Lobby script: in the room, state 600\n")) << Log(c);
    ASSERT_TRUE(WaitFor(c, "Room: the snapshot's player slots applied, its game set-up applied", 600000)) << Log(c);
    ASSERT_TRUE(WaitFor(c, "Lobby script: chapter ", 600000)) << Log(c);

    const std::vector<std::string> built = RoundPieces(Log(a), 1);
    EXPECT_GE(built.size(), 5u) << Log(a);
    EXPECT_EQ(RoundPieces(Log(b), 1), built);
    EXPECT_EQ(SnapshotPieces(Log(c)), built) << Log(c);

    const int first = std::stoi(After(c, "Lobby script: chapter "));
    for (int chapter = first + 1; chapter <= first + 2; ++chapter) {
        SCOPED_TRACE(chapter);
        const std::string told = "Lobby script: chapter " + std::to_string(chapter) + ", shared";
        for (SGameRun* run : {&a, &b, &c})
            ASSERT_TRUE(WaitFor(*run, told, 600000)) << Log(*run);
        for (SGameRun* run : {&a, &b})
            EXPECT_EQ(ChapterHash(c, chapter), ChapterHash(*run, chapter)) << StateDifference(c, *run, chapter);
    }
}

} // namespace
