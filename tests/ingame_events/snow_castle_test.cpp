// The snow-castle rounds headless: the piece catalogue and the piece's turning and landing, the
// 12-byte record, the deal and the tally rules, the message payloads from the host, and the
// castles block of the state snapshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

#include "board/field_info.h"
#include "board/panel.h"
#include "ingame_events/board_event_services.h"
#include "ingame_events/snow_castle_event.h"
#include "ingame_events/snow_castle_pieces.h"
#include "ingame_events/snow_castle_rules.h"
#include "match/state/game_event_stack.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_resources.h"
#include "match/winner_sequence.h"
#include "shell/base/frame_globals.h"
#include "sound/character_voices.h"
#include "tests/support/match_fixture.h"
#include "tests/support/match_services.h"

namespace {

// Checks the castle rules from the smallest part up to whole matches. The first tests work on
// single pieces, deals and byte buffers; the middle ones write castles into the snapshot block and
// read them back into a second event; the last ones run the slot's event with RunRound. Rounds
// share global state: the snow counts, chapter counter, event stack and winner sequence must be
// set before Evt_CheckSnowCastleRound is called. Piece positions depend on the plot in
// g_CastleBuildArea, which constructing an event lays out anew.
class SnowCastle : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::SetMatchServicesInstaller(&testsupport::InstallEventMatchServices);
        testsupport::SMatchDescription d;
        d.gameMode = 5;
        d.grid = testsupport::RingGrid();
        testsupport::SetUpMatch(d);
        // A plot of 500 by 500 pixels makes one pixel two thousandths, so positions survive the
        // record's units without rounding.
        g_CastleBuildArea = {100, 50, 600, 550};
        g_FrameDeltaMs = 25.0f;
        g_IsMatchHost = 1; // offline: this machine deals and counts
    }
};

TEST_F(SnowCastle, CatalogueGivesCategoryAndPictures)
{
    struct Row {
        int type, k, category;
        const char* plain;
        const char* overlay;
    };
    // The picture number is the offset within a range: 108 - 66 = 42 for a decoration, 114 - 111 =
    // 3 for a player's set. The player number k matters only for the "p" pictures, so type 59
    // ignores its k of 2.
    const Row rows[] = {
        {0, 0, 0, "events/xmas2018/build/tiles/00a", "events/xmas2018/build/tiles/00b"},
        {59, 2, 0, "events/xmas2018/build/tiles/59a", "events/xmas2018/build/tiles/59b"},
        {62, 3, 0, "events/xmas2018/build/tiles/p00_3a", "events/xmas2018/build/tiles/p00_3b"},
        {63, 1, 0, "events/xmas2018/build/tiles/p01_1a", "events/xmas2018/build/tiles/p01_1b"},
        {66, 0, 1, "events/xmas2018/build/tiles/deco/00a", "events/xmas2018/build/tiles/deco/00b"},
        {108, 0, 1, "events/xmas2018/build/tiles/deco/42a", "events/xmas2018/build/tiles/deco/42b"},
        {114, 2, 1, "events/xmas2018/build/tiles/deco/p03_2a",
         "events/xmas2018/build/tiles/deco/p03_2b"},
        {111, 7, 1, "events/xmas2018/build/tiles/deco/p00_0a",
         "events/xmas2018/build/tiles/deco/p00_0b"}, // no valid player number: set 0
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        EXPECT_EQ(SnowCastle_GetPieceCategory(r.type), r.category);
        EXPECT_EQ(SnowCastle_GetPiecePicture(r.type, r.k, false), r.plain);
        EXPECT_EQ(SnowCastle_GetPiecePicture(r.type, r.k, true), r.overlay);
    }
    // These values lie before, between and after the valid ranges. They have no category and an
    // empty picture name.
    for (int t : {-1, 60, 61, 64, 65, 109, 110, 115, 127}) {
        EXPECT_EQ(SnowCastle_GetPieceCategory(t), -1) << t;
        EXPECT_EQ(SnowCastle_GetPiecePicture(t, 0, false), "") << t;
    }
    // An invalid type keeps the previous image.
    CSnowCastlePiece piece;
    piece.SetType(12);
    // The type field takes the invalid number, while the image stays with the last valid type, so
    // the two can differ.
    piece.SetType(60);
    EXPECT_EQ(piece.type, 60);
    EXPECT_EQ(piece.ImageType(), 12);
}

TEST_F(SnowCastle, RotationRunsToEightThenWrapsToOne)
{
    CSnowCastlePiece piece;
    // Set by hand because a newly made piece is a tray template, which refuses to turn.
    piece.state = CSnowCastlePiece::Held;
    std::vector<int> seen;
    // Nine turns make a full circle and one more, which shows that 8 is followed by 1 and not by
    // 0.
    for (int turn = 0; turn < 9; ++turn) {
        ASSERT_TRUE(piece.Rotate());
        seen.push_back(piece.rotationIndex);
        EXPECT_FALSE(piece.IsReady() && turn == 0) << "a fresh turn is not reached at once";
        EXPECT_FALSE(piece.Rotate()) << "a turning piece does not rotate again";
        // Bounded at ten updates so that a turn which never arrives fails the check below instead
        // of looping forever.
        for (int f = 0; f < 10 && !piece.IsReady(); ++f)
            piece.Update();
        ASSERT_TRUE(piece.IsReady());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 1}));
    EXPECT_EQ(piece.angle, 45);
    // Index 8 aims at 360: the turn from 315 goes on clockwise and is shown as 0.
    CSnowCastlePiece p8;
    p8.state = CSnowCastlePiece::Held;
    // SetRotation puts the angle at 7 x 45 = 315 at once. Writing rotationIndex directly
    // afterwards leaves the angle behind, which starts a turn to 360.
    p8.SetRotation(7);
    p8.rotationIndex = 8;
    for (int f = 0; f < 3; ++f)
        p8.Update();
    EXPECT_EQ(p8.angle, 0);
    EXPECT_TRUE(p8.IsReady());
    // A template, landing or settled piece never rotates.
    CSnowCastlePiece tray;
    // Rotate also reports refusal through its return value, as it does for a piece that is still
    // turning.
    EXPECT_FALSE(tray.Rotate());
}

TEST_F(SnowCastle, LandingFlashFadesAndSettles)
{
    CSnowCastlePiece piece;
    piece.state = CSnowCastlePiece::Held;
    ASSERT_TRUE(piece.StartLanding());
    EXPECT_EQ(piece.state, CSnowCastlePiece::Landing);
    EXPECT_FLOAT_EQ(piece.scale, 1.3f);
    std::vector<int> flashes;
    // The alpha is recorded after each update, so the last entry comes from the update that
    // settles the piece.
    while (piece.state == CSnowCastlePiece::Landing)
        piece.Update(), flashes.push_back(piece.flashAlpha);
    // The scale drops 0.05 an update from 1.3, which takes six updates to reach 1.0.
    EXPECT_GE(flashes.size(), 6u); // 1.25 .. 1.0, a frame more for the float's rest
    EXPECT_LE(flashes.size(), 7u);
    // Index 2 is the third update: 1.3 - 0.15 = 1.15. Half of the extra 0.3 is left, and so is
    // about half of 255.
    EXPECT_NEAR(flashes[2], 127, 2); // scale 1.15
    EXPECT_EQ(flashes.back(), 0);
    EXPECT_EQ(piece.state, CSnowCastlePiece::Settled);
    // Ascending when read backwards means that the flash never gets brighter on the way.
    EXPECT_TRUE(std::is_sorted(flashes.rbegin(), flashes.rend()));
}

TEST_F(SnowCastle, RecordRoundTripsAndHandlesEdges)
{
    // 321 does not fit in one byte, so both bytes of the order field are exercised.
    CSnowCastlePiece piece(321);
    piece.owner = 2;
    piece.SetType(111);
    piece.SetRotation(5);
    piece.SetPosition(600, 50); // right edge, top
    uint8_t bytes[12];
    SnowCastle_EncodeRecord(piece.WriteRecord(0xBEEF), bytes);
    // Two-byte fields are stored low byte first, whatever the machine's own order.
    EXPECT_EQ(bytes[0], 0xEF);
    EXPECT_EQ(bytes[1], 0xBE);
    EXPECT_EQ(int8_t(bytes[2]), 111);
    EXPECT_EQ(bytes[3], 2);
    EXPECT_EQ(bytes[4] | (bytes[5] << 8), 321);
    EXPECT_EQ(bytes[6], 5);
    // (600 - 100) x 1000 / 500 = 1000, so the right edge is the top of the range and the top edge
    // gives 0.
    EXPECT_EQ(bytes[8] | (bytes[9] << 8), 1000);
    EXPECT_EQ(bytes[10] | (bytes[11] << 8), 0);

    CSnowCastlePiece back;
    back.FromRecord(SnowCastle_DecodeRecord(bytes));
    EXPECT_EQ(back.x, 600);
    EXPECT_EQ(back.y, 50);
    EXPECT_EQ(back.type, 111);
    EXPECT_EQ(back.owner, 2);
    EXPECT_EQ(back.order, 321);
    // The angle is not in the record; it follows from the index, 5 x 45 = 225.
    EXPECT_EQ(back.angle, 225);
    EXPECT_TRUE(back.IsReady()); // remote pieces arrive already turned

    CSnowCastlePiece noSprite;
    // A piece given neither type nor position writes zero coordinates.
    const SSnowCastlePieceRecord r = noSprite.WriteRecord(1);
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 0);
}

TEST_F(SnowCastle, DealGivesFourTilesAndTwoDecorationsToEachPlayer)
{
    std::vector<int> pool0, pool1;
    SnowCastle_FillPiecePool(0, pool0);
    SnowCastle_FillPiecePool(1, pool1);
    // The first pool holds types 0 to 59 plus 62 and 63, which is 62. The second holds 66 to 108
    // plus 111 to 114, which is 43 + 4 = 47.
    EXPECT_EQ(pool0.size(), 62u);
    EXPECT_EQ(pool1.size(), 47u);
    unsigned seed = 7;
    // A small repeatable generator. Unsigned overflow wraps by definition, and the shift leaves at
    // most 65535, so the int is not negative and the result stays in 0 to n - 1.
    auto next = [&seed](int n) { return int((seed = seed * 1103515245u + 12345u) >> 16) % n; };
    const SnowCastleDeal deal = SnowCastle_DealPieces(4, next);
    std::set<int> tiles;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 6; ++j) {
            // The slot is the first index and the player the second, the reverse of the loop
            // nesting.
            const int t = deal[size_t(j)][size_t(i)];
            EXPECT_EQ(SnowCastle_GetPieceCategory(t), j < 4 ? 0 : 1) << i << "," << j;
            if (j < 4)
                tiles.insert(t);
        }
    EXPECT_EQ(tiles.size(), 16u) << "one shuffled pool: no tile dealt twice";

    // What the host sends, a client reads alike; types without category become 14.
    uint8_t payload[24];
    SnowCastle_WriteDeal(deal, payload);
    EXPECT_EQ(SnowCastle_ReadDeal(payload), deal);
    payload[0] = uint8_t(int8_t(-1));
    // The payload runs slot by slot with four players each, so byte 5 is slot 1, player 1 (1 x 4 +
    // 1).
    payload[5] = 60;
    const SnowCastleDeal bad = SnowCastle_ReadDeal(payload);
    EXPECT_EQ(bad[0][0], 14);
    EXPECT_EQ(bad[1][1], 14);
}

TEST_F(SnowCastle, PricesScoresAndWinners)
{
    EXPECT_EQ(SnowCastle_GetPrice(1), 5);
    EXPECT_EQ(SnowCastle_GetPrice(2), 10);
    EXPECT_EQ(SnowCastle_GetPrice(3), 15);
    EXPECT_EQ(SnowCastle_GetPrice(4), 20);

    // Each entry is the owner of one piece. Owners -1 and 9 name no seat and are left out of the
    // counts.
    const auto scores = SnowCastle_CountScores({1, 3, 1, 3, 0, -1, 9});
    EXPECT_EQ(scores, (std::array<int, 4>{1, 2, 0, 2}));
    EXPECT_EQ(SnowCastle_FindWinners(scores, 4), (std::vector<int>{1, 3})) << "a tie: both win";
    // When nobody has a piece the best score is 0, and that must not make all four winners.
    EXPECT_TRUE(SnowCastle_FindWinners(SnowCastle_CountScores({}), 4).empty());
}

TEST_F(SnowCastle, HostPayloadsAreClampedAndTheClockSnapsAtThree)
{
    SSnowCastleScores s;
    s.scores = {3, 0, 7, 1};
    s.snowAtStart = {0, 25, 9999, 40};
    uint8_t payload[16];
    SnowCastle_WriteScores(s, payload);
    const SSnowCastleScores back = SnowCastle_ReadScores(payload);
    EXPECT_EQ(back.scores, s.scores);
    EXPECT_EQ(back.snowAtStart, s.snowAtStart);
    // The four scores fill bytes 0 to 7, so the snow counts start at byte 8, two bytes a player.
    payload[8] = 0xFF, payload[9] = 0xFF;   // -1
    payload[10] = 0x10, payload[11] = 0x27; // 10000
    EXPECT_EQ(SnowCastle_ReadScores(payload).snowAtStart[0], 0);
    EXPECT_EQ(SnowCastle_ReadScores(payload).snowAtStart[1], 9999);

    // Read low byte first, the first pair is 0xFFFB, or -5, which is raised to 0; 100 is cut to
    // 45.
    const uint8_t negative[2] = {0xFB, 0xFF}, big[2] = {100, 0};
    EXPECT_EQ(SnowCastle_ReadClockSeconds(negative), 0);
    EXPECT_EQ(SnowCastle_ReadClockSeconds(big), 45);

    struct Case {
        int left, host, want;
        float baseMove;
    };
    // A difference of up to 2 seconds is ignored. From 3 on the host's value is taken and the base
    // moves by host - left, for example 27 - 30 = -3, so 10 becomes 7.
    for (const Case& c : {Case{30, 32, 30, 0.0f}, Case{30, 28, 30, 0.0f}, Case{30, 27, 27, -3.0f},
                          Case{30, 33, 33, 3.0f}}) {
        // Passed by reference and changed by the call, so each case needs a fresh one.
        float base = 10.0f;
        EXPECT_EQ(SnowCastle_AdjustClock(c.left, c.host, base), c.want) << c.left << "/" << c.host;
        EXPECT_FLOAT_EQ(base, 10.0f + c.baseMove);
    }
}

// Builds a piece as it is after landing; the state is set by hand to skip the flash. Ownership
// passes to the caller and then to AddPiece.
std::unique_ptr<CSnowCastlePiece> Piece(int type, int owner, int order, int x, int y)
{
    auto p = std::make_unique<CSnowCastlePiece>(order);
    p->owner = owner;
    p->SetType(type);
    p->SetPosition(x, y);
    p->state = CSnowCastlePiece::Settled;
    return p;
}

TEST_F(SnowCastle, CastlesBlockRoundTripsThreeFullRoundsInStackingOrder)
{
    // Both made first: a constructor lays the plot out for the screen, and the record is in
    // thousandths of the plot.
    CQZAGameEvent_SnowCastle event, joined;
    g_CastleBuildArea = {100, 50, 600, 550};
    event.SetRoundNumber(3);
    // 150 is the most a round's block holds. The order 149 - p / 2 is shared by pairs, such as p =
    // 0 and 1 with 149, so the owner must break the tie.
    for (int k = 1; k <= 3; ++k)
        for (int p = 0; p < 150; ++p) // added out of order; written sorted by (order, owner)
            event.AddPiece(uint8_t(k), Piece(p % 60, p % 4, 149 - p / 2, 100 + p, 50 + 3 * p));
    event.AddPiece(0, Piece(58, -1, -1, 300, 300)); // the intro castle is not written
    // Sixteen extra bytes with a known value follow the block; the first of them shows a write
    // past the end.
    std::vector<uint8_t> block(kSnowCastleBlockBytes + 16, 0xCC);
    event.WriteCastles(block.data());
    EXPECT_EQ(block[kSnowCastleBlockBytes], 0xCC) << "stays inside the block";

    ASSERT_TRUE(joined.ReadCastles(block.data()));
    EXPECT_EQ(joined.GetCastleCount(), 3);
    // The block is written in sorted order while the pieces were added unsorted, so the source is
    // sorted before the two are compared index by index.
    for (int k = 1; k <= 3; ++k)
        event.SortCastle(uint8_t(k));
    EXPECT_EQ(joined.Castles().count(0), 0u);
    for (int k = 1; k <= 3; ++k) {
        const auto& mine = event.Castles().at(uint8_t(k));
        const auto& theirs = joined.Castles().at(uint8_t(k));
        ASSERT_EQ(theirs.size(), 150u);
        for (size_t p = 0; p < 150; ++p) {
            EXPECT_EQ(theirs[p]->order, mine[p]->order);
            EXPECT_EQ(theirs[p]->owner, mine[p]->owner);
            EXPECT_EQ(theirs[p]->type, mine[p]->type);
            EXPECT_EQ(theirs[p]->x, mine[p]->x);
            EXPECT_EQ(theirs[p]->state, CSnowCastlePiece::Settled);
            if (p > 0) {
                // Checks that no piece belongs before its predecessor, which also allows equal
                // ones.
                EXPECT_FALSE(SnowCastle_StacksBefore(*theirs[p], *theirs[p - 1]));
            }
        }
    }
}

TEST_F(SnowCastle, CastlesBlockInRoundFourAndDamagedBlocks)
{
    // Round 4: the true round number, three rounds written, nothing past the block.
    CQZAGameEvent_SnowCastle event;
    event.SetRoundNumber(4);
    for (int k = 1; k <= 4; ++k)
        for (int p = 0; p < 150; ++p)
            event.AddPiece(uint8_t(k), Piece(1, 0, p, 100, 50));
    std::vector<uint8_t> block(kSnowCastleBlockBytes + 16, 0xCC);
    event.WriteCastles(block.data());
    // Byte 0 is the round number itself and not the number of castles written, so the two differ
    // from round 4 on.
    EXPECT_EQ(block[0], 4);
    EXPECT_EQ(block[kSnowCastleBlockBytes], 0xCC);
    CQZAGameEvent_SnowCastle joined;
    ASSERT_TRUE(joined.ReadCastles(block.data()));
    EXPECT_EQ(joined.GetCastleCount(), 4);
    EXPECT_EQ(joined.Castles().size(), 3u);

    // A count outside 0..150 is clamped; N above 4 is damaged and reads nothing.
    std::vector<uint8_t> bad(kSnowCastleBlockBytes, 0);
    bad[0] = 2;
    // Round 1's piece count is at bytes 2 and 3, low byte first. The next round's count lies
    // kSnowCastleRoundBytes further on.
    bad[2] = 0xFF, bad[3] = 0x7F;                               // 32767
    bad[2 + kSnowCastleRoundBytes] = 0xFF, bad[3 + kSnowCastleRoundBytes] = 0xFF; // -1
    CQZAGameEvent_SnowCastle c1;
    ASSERT_TRUE(c1.ReadCastles(bad.data()));
    EXPECT_EQ(c1.Castles().at(1).size(), 150u);
    // Accepts a missing castle as well as an empty one for the count of -1.
    EXPECT_EQ(c1.Castles().count(2) ? c1.Castles().at(2).size() : 0u, 0u);
    bad[0] = 255;
    CQZAGameEvent_SnowCastle c2;
    EXPECT_FALSE(c2.ReadCastles(bad.data()));
    // A rejected block leaves the event as it was made, with round number 0.
    EXPECT_EQ(c2.GetCastleCount(), 0);
    EXPECT_TRUE(c2.Castles().empty());
}

// Ticks the event as the stack does, once a frame, until it stops or the frame limit.
int RunRound(CQZAGameEvent_SnowCastle& event, int frames = 20000)
{
    int n = 0;
    // A running winner sequence also ends the loop, so callers must reset g_WinnerSequence first
    // or no tick is made.
    while (event.IsActive() && n < frames && !g_WinnerSequence.active) {
        event.Tick();
        ++n;
    }
    return n;
}

TEST_F(SnowCastle, FourComputerRoundsPayBuildGiveSnowBackAndEndTheMatch)
{
    auto* event = dynamic_cast<CQZAGameEvent_SnowCastle*>(g_GameEventSlots[GameEventSlotSnowCastle]);
    ASSERT_NE(event, nullptr);
    ASSERT_EQ(Evt_FindSnowCastleEvent(), event);
    // This global outlives a single test, and a sequence left active would stop RunRound at once.
    g_WinnerSequence = SWinnerSequence();
    for (int i = 0; i < 4; ++i)
        Match_SetSnowCount(i, 100, true);
    Match_SetSnowCount(2, 3, true); // cannot pay round 1's price: skips it

    // Scores add up over the match, so each round's new pieces are the difference from the total
    // before it.
    size_t placedBefore = 0;
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE(round);
        // Rounds fall at the end of chapters 6, 12, 18 and 24.
        g_ChapterCounter = 6 * round;
        g_GameEventStack.clear();
        Evt_CheckSnowCastleRound();
        ASSERT_EQ(g_GameEventStack.size(), 1u);
        EXPECT_EQ(g_VoiceSubtitlesSuppressed, 1) << "no speech bubbles over the castle screen";
        EXPECT_EQ(event->GetCastleCount(), round);
        EXPECT_EQ(event->Price(), 5 * round);
        RunRound(*event);
        // Every player got four tiles and two decorations.
        for (int p = 0; p < 4; ++p) {
            ASSERT_EQ(event->DealtPieces(p).size(), 6u);
            EXPECT_EQ(SnowCastle_GetPieceCategory(event->DealtPieces(p)[0]), 0);
            EXPECT_EQ(SnowCastle_GetPieceCategory(event->DealtPieces(p)[5]), 1);
        }
        const auto& castle = event->Castles().at(uint8_t(round));
        EXPECT_GT(castle.size(), 0u);
        // A computer stacks every piece of the round on its one drop point.
        for (const auto& piece : castle) {
            int x = 0, y = 0;
            ASSERT_TRUE(event->DropPoint(piece->owner, x, y));
            EXPECT_EQ(piece->x, x);
            EXPECT_EQ(piece->y, y);
            EXPECT_NE(piece->owner, 2) << "a player without snow for the price skips";
        }
        // Snow spent on pieces is handed back after the tally, so all rounds start from the same
        // 100 although the price rises from 5 to 20.
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(Match_GetSnowCount(p), p == 2 ? 3 : 100) << "snow goes back to the round start";
        size_t placed = 0;
        for (int s : event->Scores())
            placed += size_t(s);
        EXPECT_EQ(placed, placedBefore + castle.size()) << "scores count every round's pieces";
        placedBefore = placed;
        // After round 4 RunRound leaves because of the winner sequence, so whether the event is
        // still active is checked only for the first three.
        if (round < 4) {
            EXPECT_FALSE(event->IsActive());
            EXPECT_FALSE(g_WinnerSequence.active);
        }
        EXPECT_EQ(g_VoiceSubtitlesSuppressed, 0) << "the bubbles come back with the board";
    }
    EXPECT_TRUE(g_WinnerSequence.active) << "the fourth round ends the match";
    ASSERT_FALSE(event->Winners().empty());
    // In a tie the winner sequence gets the first entry of the winner list.
    EXPECT_EQ(g_WinnerSequence.winnerSlot, event->Winners().front());
}

TEST_F(SnowCastle, RoundWithoutPiecesHasNoWinnerAndOtherModesStartNothing)
{
    auto* event = dynamic_cast<CQZAGameEvent_SnowCastle*>(g_GameEventSlots[GameEventSlotSnowCastle]);
    ASSERT_NE(event, nullptr);
    g_WinnerSequence = SWinnerSequence();
    for (int i = 0; i < 4; ++i)
        Match_SetSnowCount(i, 0, true);
    // Pretends that three rounds are over, so the next start is the fourth and ends the match
    // without playing the others.
    event->SetRoundNumber(3);
    g_ChapterCounter = 24;
    g_GameEventStack.clear();
    Evt_CheckSnowCastleRound();
    RunRound(*event);
    EXPECT_TRUE(event->Winners().empty());
    EXPECT_TRUE(g_WinnerSequence.active);
    EXPECT_EQ(g_WinnerSequence.winnerSlot, 0); // -1 passed: no winner's slot

    g_GameEventStack.clear();
    // 11 is not a multiple of six, so no round is due.
    g_ChapterCounter = 11;
    Evt_CheckSnowCastleRound();
    EXPECT_TRUE(g_GameEventStack.empty());
    g_ChapterCounter = 1; // only with the test option
    Evt_CheckSnowCastleRound();
    EXPECT_TRUE(g_GameEventStack.empty());
    g_SnowCastleRoundAfterChapterOne = true;
    Evt_CheckSnowCastleRound();
    // Switched off straight after the call, because the option is a global that later tests would
    // also see.
    g_SnowCastleRoundAfterChapterOne = false;
    EXPECT_EQ(g_GameEventStack.size(), 1u);
    g_GameEventStack.clear();
    // Chapter 12 would start a round in mode 5, so here the mode alone must prevent it.
    g_GameMode = 0;
    g_ChapterCounter = 12;
    Evt_CheckSnowCastleRound();
    EXPECT_TRUE(g_GameEventStack.empty());
    EXPECT_EQ(Evt_FindSnowCastleEvent(), nullptr);
}

// Piles grow on the panels players walk, never in the board's holes, whose idle turns count too: a
// pile there could not be collected, nor reach a machine that joins the match later.
TEST_F(SnowCastle, PilesGrowOnPanelsButNotInTheBoardsHoles)
{
    CPanel* panel = nullptr;
    CPanel* hole = nullptr;
    // Keeps the last panel and the last hole of the ring board; which ones they are does not
    // matter.
    for (CPanel& p : g_Board.panels)
        (p.IsPanel() ? panel : hole) = &p;
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(hole, nullptr);
    for (int idle = 1; idle <= 12; ++idle)
        for (CPanel* p : {panel, hole}) {
            // The idle count is set by hand, so both places go through the same twelve turns and
            // only their kind differs.
            p->turnsSinceVisit = idle;
            Evt_TickPanelSnow(*p);
        }
    EXPECT_EQ(panel->snow.GetLevel(), 2);
    EXPECT_EQ(hole->snow.GetLevel(), -1);
    // A pending level would turn into a pile later, so the hole must have neither; -1 stands for
    // none.
    EXPECT_EQ(hole->snow.GetPendingLevel(), -1);
}

} // namespace
