// The memory match played here offline: the deal of a seed, the cards the die shows, a machine
// that replays the throw and the picks from messages (pairs, misses, the prize of the last pair
// or of a random card after the third miss, refused and out-of-range picks, the queue of two), the
// computer's face values and a computer's whole game.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "ingame_events/memory_match_message.h"
#include "ingame_events/minigame_memory_match.h"
#include "match/state/game_messages.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/input_records.h"

namespace {

// The card goes into a signed byte, so -1 (pointing at nothing) and -2 (below the valid range)
// survive the cast, and 100, the largest value used here, still fits.
SGamePacket Message(uint8_t thrown, int card, uint8_t picked)
{
    SMemoryMatchMessage m;
    m.thrown = thrown;
    m.card = int8_t(card);
    m.picked = picked;
    return Evt_EncodeMemoryMatchMessage(m);
}

class MemoryMatchGame : public ::testing::Test {
protected:
    // Player 0 is a remote human, so the game takes the throw and the picks from ApplyMessage
    // instead of making them itself. The computer tests switch the controller to
    // kControllerLocalCpu before they launch.
    void SetUp() override
    {
        g_ResolutionWidth = 1280;
        g_ResolutionHeight = 720;
        g_FrameDeltaMs = 16.0f;
        g_FrameTickCount = 1000;
        g_Players.clear();
        g_Players.emplace_back();
        g_Players[0].controllerKind = kControllerRemoteHuman;
        g_Players[0].hp = g_Players[0].maxHp = 10;
    }
    void TearDown() override { g_Players.clear(); }

    // Setup has to come before Start, as it hands over the seed that decides the deal. The default
    // opponent of -1 means no encounter, so face 7 is not dealt.
    void Launch(uint16_t seed, int32_t opponent = -1)
    {
        game.Setup(0, 0, seed, -1, 0, opponent);
        game.Start();
    }
    // Advances the clock and the game together by 16 ms a step, matching g_FrameDeltaMs, for at
    // most 7200 updates (about 115 seconds of game time). It makes no update if the phase is
    // already reached. RunTo(-1) is used to play until the game stops running; its callers ignore
    // the result and check IsRunning instead.
    bool RunTo(int32_t phase)
    {
        for (int n = 0; n < 60 * 120 && game.IsRunning() && game.m_Phase != phase; ++n) {
            g_FrameTickCount += 16;
            game.Update();
        }
        return game.m_Phase == phase;
    }
    // A replayed turn: the two picks as messages, then the frames until the next pick may come.
    void Turn(int a, int b)
    {
        // Both picks arrive before any update, so the second has to wait in m_ReceivedPicks until
        // the game can take it.
        game.ApplyMessage(Message(0, a, 1));
        game.ApplyMessage(Message(0, b, 1));
        for (int n = 0; n < 600; ++n) {
            game.Update();
            // An empty queue alone is not enough: the two cards may still be turning back after a
            // miss, and a pick of a card that has not settled would be refused. The turn is over
            // once no pick is open, none is queued and both cards are still.
            if (game.m_Phase == MEMORY_PICKING && game.m_Picks == 0 && game.m_ReceivedPicks.empty() &&
                !game.m_Cards[size_t(a)].turning && !game.m_Cards[size_t(b)].turning)
                break;
            // The last pair or the third miss leaves the picking phase for good, so the condition
            // above could not come true again. The comparison relies on the end phases being
            // numbered from MEMORY_REVEAL_ALL upwards.
            if (game.m_Phase >= MEMORY_REVEAL_ALL)
                break;
        }
    }
    // To the first pick of a replayed game.
    void ToPicking(uint16_t seed)
    {
        // An ASSERT that fails in this helper leaves only the helper, not the test that called it,
        // so the test goes on with a game that is not in the picking phase.
        Launch(seed);
        ASSERT_TRUE(RunTo(MEMORY_THROW));
        game.ApplyMessage(Message(1, -1, 0));
        ASSERT_TRUE(RunTo(MEMORY_PICKING));
    }
    // The cards of each face.
    std::map<int32_t, std::vector<int>> ByFace() const
    {
        // The map is sorted by face and each list holds its card indices in rising order, so a
        // given deal gives the tests the same cards in the same order on every run.
        std::map<int32_t, std::vector<int>> faces;
        for (size_t i = 0; i < game.m_Cards.size(); ++i)
            faces[game.m_Cards[i].face].push_back(int(i));
        return faces;
    }

    CMinigame_MemoryMatch game;
};

TEST(MemoryMatchLayout, PairsByCountWithTheEncounterOnlyWithAnOpponent)
{
    SRandomGenerator rng;
    std::map<size_t, int> counts;
    for (int seed = 0; seed < 200; ++seed) {
        for (bool opponent : {false, true}) {
            // The generator is seeded again before the second deal, because the first one has
            // moved it on. Without this the two deals would start from different states and could
            // not be compared.
            Eng_SeedRandomGenerator(rng, seed);
            const SMemoryMatchLayout a = Minigame_BuildMemoryLayout(rng, opponent);
            Eng_SeedRandomGenerator(rng, seed);
            const SMemoryMatchLayout b = Minigame_BuildMemoryLayout(rng, opponent);
            EXPECT_EQ(a.faces, b.faces) << "the same seed deals alike";
            ASSERT_EQ(a.faces.size(), size_t(2 * a.columns));
            // The grid has two rows, so 4, 5 or 6 columns give the 8, 10 or 12 cards counted
            // below.
            counts[a.faces.size()]++;
            std::map<int32_t, int> n;
            for (int32_t f : a.faces)
                n[f]++;
            // A face may be dealt to more than one pair, so its count has to be even rather than
            // exactly two.
            for (const auto& [face, k] : n)
                EXPECT_EQ(k % 2, 0) << "face " << face << " seed " << seed;
            // Face 7 is the encounter: one pair with an opponent, none without. Reading n[7] adds
            // a zero entry when the face is absent, which does no harm as the loop over n is done.
            EXPECT_EQ(n[7], opponent ? 2 : 0) << "seed " << seed;
            EXPECT_GE(a.dieResult, 0);
            EXPECT_LE(a.dieResult, 5);
        }
    }
    // The 200 seeds with and without an opponent make 400 deals, and each of the three sizes has
    // to turn up among them.
    EXPECT_GT(counts[8], 0);
    EXPECT_GT(counts[10], 0);
    EXPECT_GT(counts[12], 0);
}

TEST_F(MemoryMatchGame, TheDieShowsItsResultPlusOneCards)
{
    for (uint16_t seed = 1; seed < 12; ++seed) {
        Launch(seed);
        ASSERT_TRUE(RunTo(MEMORY_THROW));
        // Without a message the phase must hold, however many updates pass; a remote player's
        // throw is not made up locally.
        for (int n = 0; n < 100; ++n)
            game.Update();
        EXPECT_EQ(game.m_Phase, MEMORY_THROW) << "waits for the throw's message";
        game.ApplyMessage(Message(1, -1, 0));
        ASSERT_TRUE(RunTo(MEMORY_SHOWING));
        // The result counts from zero, so a die result of 2 reveals three cards and the range 0 to
        // 5 reveals one to six.
        EXPECT_EQ(int(game.m_Revealed.size()), game.m_DieResult + 1) << seed;
        for (int32_t i : game.m_Revealed)
            EXPECT_TRUE(game.m_Cards[size_t(i)].faceUp);
        ASSERT_TRUE(RunTo(MEMORY_PICKING));
        for (const CMinigame_MemoryMatch_Card& c : game.m_Cards)
            EXPECT_FALSE(c.faceUp) << "turned back down before the picks";
    }
}

TEST_F(MemoryMatchGame, AllPairsFoundGiveTheLastPairsFace)
{
    ToPicking(5);
    const auto faces = ByFace();
    std::vector<std::pair<int, int>> pairs;
    for (const auto& [face, cards] : faces)
        for (size_t k = 0; k + 1 < cards.size(); k += 2)
            pairs.push_back({cards[k], cards[k + 1]});
    for (const auto& [a, b] : pairs)
        Turn(a, b);
    EXPECT_EQ(game.m_PairsFound, game.m_CardCount / 2);
    // The prize is held as a card index, not as a face: it is the second card picked of the last
    // pair. The outcome is then looked up from that card's face.
    EXPECT_EQ(game.m_PrizeCard, pairs.back().second);
    ASSERT_TRUE(RunTo(MEMORY_END));
    EXPECT_EQ(game.m_OutcomeType, CMinigame_MemoryMatch::GetOutcomeOfFace(game.m_Cards[size_t(pairs.back().second)].face));
    RunTo(-1);
    EXPECT_FALSE(game.IsRunning());
}

TEST_F(MemoryMatchGame, TheThirdMissEndsWithARandomCardsFaceEvenAfterAPair)
{
    ToPicking(8);
    const auto faces = ByFace();
    // One face makes the pair and two different ones make the misses, so the deal needs at least
    // three.
    ASSERT_GE(faces.size(), 3u);
    auto it = faces.begin();
    // The declarators are evaluated from left to right, each one complete before the next, so the
    // two increments step safely to the second and third face.
    const std::vector<int> first = it->second, second = (++it)->second, third = (++it)->second;
    Turn(first[0], first[1]); // a pair
    EXPECT_EQ(game.m_PairsFound, 1);
    for (int miss = 1; miss <= 3; ++miss) {
        // The same two cards can serve for all three misses because a miss turns them face down
        // again, and Turn waits until they have settled.
        Turn(second[0], third[0]);
        if (miss < 3) {
            EXPECT_EQ(game.m_Misses, miss);
        }
    }
    ASSERT_TRUE(RunTo(MEMORY_END));
    EXPECT_EQ(game.m_Misses, 3);
    ASSERT_GE(game.m_PrizeCard, 0);
    // The prize card is drawn at random here, so the test cannot name it in advance and instead
    // checks that the outcome agrees with whichever card was drawn.
    EXPECT_EQ(game.m_OutcomeType, CMinigame_MemoryMatch::GetOutcomeOfFace(game.m_Cards[size_t(game.m_PrizeCard)].face));
    for (const CMinigame_MemoryMatch_Card& c : game.m_Cards)
        EXPECT_TRUE(c.faceUp) << "every card shown at the end";
}

TEST_F(MemoryMatchGame, ReceivedPicksAreBoundedAndAFaceUpCardIsRefused)
{
    ToPicking(3);
    // Out of the grid, or a pointer below -1: dropped.
    for (int card : {game.m_CardCount, 100, -2})
        game.ApplyMessage(Message(0, card, 1));
    // All three messages are checked at once: had any of them been accepted, its card would be in
    // the queue.
    EXPECT_TRUE(game.m_ReceivedPicks.empty());
    game.ApplyMessage(Message(0, -1, 0));
    EXPECT_EQ(game.m_Selected, -1) << "pointing at nothing is fine";
    // At most two queued picks.
    for (int card : {0, 1, 2, 3})
        game.ApplyMessage(Message(0, card, 1));
    // No update runs between the four messages, so nothing drains the queue: cards 0 and 1 fill
    // it, and 2 and 3 are dropped.
    EXPECT_EQ(game.m_ReceivedPicks, (std::vector<int32_t>{0, 1}));
    game.m_ReceivedPicks.clear();

    game.ApplyMessage(Message(0, 0, 1));
    game.Update();
    ASSERT_EQ(game.m_Picks, 1);
    game.ApplyMessage(Message(0, 0, 1)); // the same card again, turning up
    game.Update();
    // If the pick were accepted, a card could be paired with itself. The count stays at 1 and the
    // turn still waits for a different second card.
    EXPECT_EQ(game.m_Picks, 1) << "refused";
}

TEST(MemoryMatchComputer, FaceValuesByTheTable)
{
    CInGamePlayer p;
    p.maxHp = 10;
    p.hp = 4;
    // The values for faces 1, 11 and 12 are checked as ranges, so they are asked for repeatedly to
    // cover more than one result.
    for (int n = 0; n < 50; ++n) {
        const int32_t heal = Minigame_MemoryFaceValue(1, &p);
        EXPECT_GE(heal, 18);
        EXPECT_LE(heal, 21);
        for (int32_t face : {8, 9})
            EXPECT_EQ(Minigame_MemoryFaceValue(face, &p), 1);
        for (int32_t face : {11, 12}) {
            EXPECT_GE(Minigame_MemoryFaceValue(face, &p), 8);
            EXPECT_LE(Minigame_MemoryFaceValue(face, &p), 14);
        }
        for (int32_t face : {2, 4, 5, 7, 10, 13})
            EXPECT_EQ(Minigame_MemoryFaceValue(face, &p), -1) << face;
    }
}

// The pick is the update's last word: no pointer message follows it (the replaying machine would
// point at the card it has just turned).
TEST_F(MemoryMatchGame, AComputersPickIsNotFollowedByAPointerInTheSameUpdate)
{
    g_Players[0].controllerKind = kControllerLocalCpu;
    Launch(21);
    ASSERT_TRUE(RunTo(MEMORY_PICKING));
    game.m_HoverCount = game.m_HoverCounter = 0; // the first action picks
    game.m_NextActionTime = 0.0f;
    // With no pointer sent yet and the message gap passed, a pointer message would be due in this
    // update, so only the pick itself can hold it back.
    game.m_LastSentPointer = -1;
    g_FrameTickCount += 1000; // past the pointer messages' gap
    const int32_t before = g_LastSentGameMessage.count;
    game.Update();
    ASSERT_EQ(game.m_Picks, 1);
    // A pointer message sent after the pick would make this 2, and the packet decoded below would
    // then no longer be the pick.
    EXPECT_EQ(g_LastSentGameMessage.count - before, 1);
    SMemoryMatchMessage m;
    ASSERT_TRUE(Evt_DecodeMemoryMatchMessage(g_LastSentGameMessage.packet, m));
    EXPECT_EQ(int(m.picked), 1);
    EXPECT_EQ(int(m.card), game.m_Picked[0]);
}

TEST_F(MemoryMatchGame, AComputerPlaysAWholeGameAndTellsEveryPick)
{
    g_Players[0].controllerKind = kControllerLocalCpu;
    for (uint16_t seed : {11, 12, 13}) {
        const int32_t before = g_LastSentGameMessage.count;
        Launch(seed);
        RunTo(-1);
        EXPECT_FALSE(game.IsRunning()) << seed;
        EXPECT_GE(game.m_OutcomeType, 0) << seed;
        // A game needs one throw and at least two picks, hence more than two messages.
        EXPECT_GT(g_LastSentGameMessage.count - before, 2) << "the throw and the picks";
        // These are the only two ways a game may end: every pair found, or the third miss.
        EXPECT_TRUE(game.m_PairsFound == game.m_CardCount / 2 || game.m_Misses == 3);
    }
}

} // namespace
