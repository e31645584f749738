// The card shuffle played here offline: the deal's faces, the computer's best card, whole games of
// a person on auto-play and of a computer from the launch to the outcome, the pointer messages'
// pace, the pick that only the deciding machine announces, and the backdrop band, built afresh at
// each start and moving with every update of the run.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ingame_events/card_shuffle_message.h"
#include "ingame_events/minigame_card_shuffle.h"
#include "match/state/game_messages.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/input_records.h"

namespace {

class CardShuffleGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_ResolutionWidth = 1280;
        g_ResolutionHeight = 720;
        g_ScaleX = 1280.0f / 800.0f;
        g_ScaleY = 720.0f / 600.0f;
        g_FrameDeltaMs = 16.0f;
        g_FrameTickCount = 1000;
        g_Players.clear();
        g_Players.emplace_back();
        g_Players[0].controllerKind = kControllerLocalHuman;
        g_Players[0].hp = g_Players[0].maxHp = 10;
    }
    void TearDown() override { g_Players.clear(); }

    // A game launched with the seed, its first update made.
    void Launch(uint16_t seed, int32_t opponent = -1)
    {
        game.Setup(0, 0, seed, -1, 0, opponent);
        game.Start();
    }
    // Updates (one frame each, the clock moving on) until the game reaches the phase; false when
    // it does not within a minute of play.
    bool RunTo(int32_t phase)
    {
        for (int n = 0; n < 60 * 60 && game.IsRunning(); ++n) {
            if (game.m_Phase == phase)
                return true;
            Frame();
        }
        return game.m_Phase == phase;
    }
    void Frame(SInputState input = SInputState())
    {
        g_FrameTickCount += 16;
        game.HandleInput(input);
        game.Update();
    }
    SCardShuffleMessage LastSent() const
    {
        SCardShuffleMessage m;
        EXPECT_TRUE(Evt_DecodeCardShuffleMessage(g_LastSentGameMessage.packet.data(), m));
        return m;
    }
    SInputState PointerAt(int card) const
    {
        SInputState input;
        if (card >= 0) {
            input.mouseX = input.pointerX = int(game.m_Cards[size_t(card)].position[0]);
            input.mouseY = input.pointerY = int(game.m_Cards[size_t(card)].position[1]);
        } else {
            input.mouseX = input.mouseY = input.pointerX = input.pointerY = 2;
        }
        return input;
    }

    CMinigame_CardShuffle game;
};

TEST(CardShuffleDeal, ARollBelow20DealsARareFace)
{
    struct SCase {
        int roll, index, face;
    };
    for (const SCase& c : {SCase{1, 0, 8}, SCase{19, 5, 13}, SCase{20, 0, 1}, SCase{20, 5, 6}, SCase{100, 2, 3}})
        EXPECT_EQ(Minigame_CardShuffleFaceOfRoll(c.roll, c.index), c.face) << "roll " << c.roll;
}

TEST(CardShuffleDeal, TheBestCardIsTheFirstOfTheHighest)
{
    EXPECT_EQ(Minigame_FindBestCard({0, 0, 0, 0}), 0);
    EXPECT_EQ(Minigame_FindBestCard({3, 9, 9, 1}), 1);
    EXPECT_EQ(Minigame_FindBestCard({3, 9, 2, 10, 10, 10}), 3);
    EXPECT_EQ(Minigame_FindBestCard({}), -1);
}

TEST_F(CardShuffleGame, TheEncounterCardIsDealtOnlyWithAnOpponent)
{
    for (uint16_t seed = 0; seed < 200; ++seed) {
        for (const int32_t opponent : {-1, 2}) {
            Launch(seed, opponent);
            ASSERT_GE(game.m_CardCount, 4);
            ASSERT_LE(game.m_CardCount, 6);
            ASSERT_EQ(int(game.m_Cards.size()), game.m_CardCount);
            int sevens = 0;
            for (const CMinigame_CardShuffle_Card& c : game.m_Cards) {
                ASSERT_GE(c.face, 1);
                ASSERT_LE(c.face, 13);
                sevens += c.face == 7;
            }
            EXPECT_EQ(sevens, opponent >= 0 ? 1 : 0) << "seed " << seed;
        }
    }
}

// A person on auto-play and a computer play a whole game: the plan goes out in the intro, the
// shuffle ends with every move made, the pick is announced, the picked card's face is the outcome
// and the game ends itself.
TEST_F(CardShuffleGame, AWholeGamePlaysToItsOutcome)
{
    for (const int32_t kind : {kControllerLocalHuman, kControllerLocalCpu}) {
        g_Players[0].controllerKind = kind;
        g_Players[0].autoPlay = kind == kControllerLocalHuman;
        Launch(321);
        const int32_t sentBefore = g_LastSentGameMessage.count;
        Frame();
        EXPECT_EQ(game.m_PlanSynchronised, 1);
        EXPECT_EQ(g_LastSentGameMessage.count, sentBefore + 1);
        EXPECT_EQ(LastSent().type, CARD_SHUFFLE_PLAN);
        ASSERT_TRUE(RunTo(SHUFFLE_PICK)) << "kind " << kind;
        for (const CMinigame_CardShuffle_Card& c : game.m_Cards) {
            EXPECT_TRUE(c.moves.empty());
            EXPECT_EQ(c.moving, 0);
            EXPECT_EQ(c.flip, -1.0f);
        }
        EXPECT_TRUE(game.m_AwaitingChoice);
        ASSERT_TRUE(RunTo(SHUFFLE_REVEAL));
        const SCardShuffleMessage pick = LastSent();
        EXPECT_EQ(pick.type, CARD_SHUFFLE_POINTER);
        EXPECT_EQ(pick.picked, 1);
        EXPECT_EQ(pick.card, game.m_Chosen);
        if (kind == kControllerLocalHuman) {
            EXPECT_EQ(game.m_Chosen, 0) << "auto-play picks the first card";
        }
        ASSERT_TRUE(RunTo(SHUFFLE_END));
        const int32_t face = game.m_Cards[size_t(game.m_Chosen)].face;
        EXPECT_EQ(game.m_OutcomeType, CMinigame_CardShuffle::GetOutcomeOfFace(face));
        EXPECT_EQ(game.m_OutcomeClass, Minigame_GetCardShuffleOutcomeClass(face));
        for (int n = 0; n < 200 && game.IsRunning(); ++n)
            Frame();
        EXPECT_FALSE(game.IsRunning());
    }
}

TEST_F(CardShuffleGame, AutoPlayPicksCardZeroOnTheFirstPickUpdate)
{
    g_Players[0].autoPlay = 1;
    Launch(99);
    ASSERT_TRUE(RunTo(SHUFFLE_PICK));
    Frame(PointerAt(game.m_CardCount - 1)); // the pointer elsewhere does not matter
    EXPECT_EQ(game.m_Phase, SHUFFLE_REVEAL);
    EXPECT_EQ(game.m_Chosen, 0);
}

// Pointer messages: a changed card is told at most once per 81 ms, the same card never twice in a
// row, and the pointer leaving the cards is told as card -1.
TEST_F(CardShuffleGame, PointerMessagesKeepTheirPace)
{
    Launch(5);
    ASSERT_TRUE(RunTo(SHUFFLE_PICK));
    ASSERT_GE(game.m_CardCount, 4);
    g_FrameTickCount = 100000;
    game.m_LastHoverMessageTime = 100000 - 81;
    struct SStep {
        uint64_t tick;
        int card;     // where the pointer rests (-1 off the cards)
        int sent;     // the card told, or -2 for no message
    };
    const SStep steps[] = {
        {100000, 1, 1},   {100040, 2, -2}, {100080, 2, -2}, {100081, 2, 2}, {100200, 2, -2},
        {100300, 1, 1},   {100310, -1, -2}, {100400, -1, -1}, {100500, -1, -2}, {100600, 3, 3},
    };
    for (const SStep& s : steps) {
        const int32_t before = g_LastSentGameMessage.count;
        g_FrameTickCount = s.tick;
        SInputState input = PointerAt(s.card);
        game.HandleInput(input);
        game.Update();
        ASSERT_EQ(game.m_Phase, SHUFFLE_PICK);
        EXPECT_EQ(game.m_Hovered, s.card) << "tick " << s.tick;
        if (s.sent == -2) {
            EXPECT_EQ(g_LastSentGameMessage.count, before) << "tick " << s.tick;
        } else {
            ASSERT_EQ(g_LastSentGameMessage.count, before + 1) << "tick " << s.tick;
            EXPECT_EQ(LastSent().card, s.sent);
            EXPECT_EQ(LastSent().picked, 0);
        }
    }
}

// A machine that replays the player learns the pick from the message and does not send it on; a
// card past the row is dropped.
TEST_F(CardShuffleGame, OnlyTheDecidingMachineTellsThePick)
{
    Launch(17);
    ASSERT_TRUE(RunTo(SHUFFLE_PICK));
    g_Players[0].controllerKind = kControllerRemoteHuman;
    auto message = [](int8_t card, uint8_t picked) {
        SCardShuffleMessage m;
        m.card = card;
        m.picked = picked;
        SGamePacket packet{};
        Evt_EncodeCardShuffleMessage(m, packet.data());
        return packet;
    };
    const int32_t before = g_LastSentGameMessage.count;
    game.ApplyMessage(message(int8_t(game.m_CardCount), 1));
    EXPECT_EQ(game.m_Phase, SHUFFLE_PICK);
    EXPECT_EQ(game.m_Chosen, -1);
    game.ApplyMessage(message(2, 0));
    EXPECT_EQ(game.m_Hovered, 2);
    EXPECT_EQ(game.m_Phase, SHUFFLE_PICK);
    game.ApplyMessage(message(1, 1));
    EXPECT_EQ(game.m_Phase, SHUFFLE_REVEAL);
    EXPECT_EQ(game.m_Chosen, 1);
    EXPECT_EQ(g_LastSentGameMessage.count, before);
}

// A replaying machine waits in the intro for the plan and plays the moves it carries.
TEST_F(CardShuffleGame, AReplayingMachineTakesThePlanFromTheMessage)
{
    g_Players[0].controllerKind = kControllerRemoteHuman;
    Launch(40);
    for (const CMinigame_CardShuffle_Card& c : game.m_Cards)
        EXPECT_TRUE(c.moves.empty());
    for (int n = 0; n < 300; ++n)
        Frame();
    EXPECT_EQ(game.m_Phase, SHUFFLE_INTRO) << "no plan, no deal";
    const CardShufflePlan plan = Minigame_PlanShuffle(uint16_t(8), game.m_CardCount);
    SCardShuffleMessage m;
    m.type = CARD_SHUFFLE_PLAN;
    m.plan = Evt_CardShufflePlanEntries(plan);
    SGamePacket packet{};
    Evt_EncodeCardShuffleMessage(m, packet.data());
    game.ApplyMessage(packet);
    EXPECT_EQ(game.m_PlanSynchronised, 1);
    for (size_t c = 0; c < plan.size(); ++c)
        EXPECT_EQ(game.m_Cards[c].moves.size(), plan[c].size());
    ASSERT_TRUE(RunTo(SHUFFLE_PICK));
}

// A band restyled by an earlier run is replaced by a fresh one for the screen: scheme 0, 2 x 144
// pixels around the middle at scale 1.2, a drifting sprite every 168 pixels and the four corners.
TEST_F(CardShuffleGame, EachStartBuildsAFreshBand)
{
    Launch(3);
    SStageBand& band = game.m_Band;
    band.SetColourScheme(2);
    band.SetHeight(40);
    band.SetDriftKind(3);
    SStageBandSprite corner;
    corner.Init(6);
    band.SetCornerTemplate(corner);
    game.Abort();
    Launch(4);
    EXPECT_EQ(band.colourScheme, 0);
    EXPECT_EQ(band.left, 0);
    EXPECT_EQ(band.right, 1280);
    EXPECT_EQ(band.top, 360 - 144);
    EXPECT_EQ(band.bottom, 360 + 144);
    ASSERT_EQ(band.drifting.size(), 7u) << "x = 168 .. 1176";
    for (const SStageBandSprite& sprite : band.drifting)
        EXPECT_EQ(sprite.kind, 1);
    ASSERT_EQ(band.corners.size(), 4u);
    for (const SStageBandSprite& sprite : band.corners)
        EXPECT_EQ(sprite.kind, 0);
}

// Every update of a running game moves the band by one frame: in the intro of a machine still
// waiting for the plan as in the pick; a game that has ended leaves it still.
TEST_F(CardShuffleGame, TheBandMovesWithEveryUpdateOfTheRun)
{
    const auto expectFrames = [](const SStageBand& before, const SStageBand& after, int frames) {
        for (size_t i = 0; i < after.corners.size(); ++i) {
            const float turned = std::remainder(after.corners[i].angle - before.corners[i].angle, 2.0f * 3.14159265f);
            EXPECT_NEAR(turned, after.corners[i].spin * 16.0f * float(frames), 1e-4f) << "corner " << i;
        }
        for (size_t i = 0; i < after.drifting.size(); ++i) {
            const SStageBandSprite& a = after.drifting[i];
            if (a.start.x != before.drifting[i].start.x || a.start.y != before.drifting[i].start.y)
                continue; // came to its end and entered again from above
            const float step = a.distance / a.duration * 16.0f * float(frames);
            EXPECT_NEAR(a.position.x - before.drifting[i].position.x, a.direction.x * step, 0.01f) << "sprite " << i;
            EXPECT_NEAR(a.position.y - before.drifting[i].position.y, a.direction.y * step, 0.01f) << "sprite " << i;
        }
    };
    struct SCase {
        int32_t kind;
        int32_t phase;
    };
    for (const SCase c : {SCase{kControllerRemoteHuman, SHUFFLE_INTRO}, SCase{kControllerLocalHuman, SHUFFLE_PICK}}) {
        SCOPED_TRACE(c.phase);
        g_Players[0].controllerKind = c.kind;
        Launch(12);
        ASSERT_TRUE(RunTo(c.phase));
        const SStageBand before = game.m_Band;
        for (int n = 0; n < 10; ++n)
            Frame();
        ASSERT_EQ(game.m_Phase, c.phase);
        expectFrames(before, game.m_Band, 10);
    }
    game.Abort();
    const SStageBand ended = game.m_Band;
    Frame();
    expectFrames(ended, game.m_Band, 0);
}

} // namespace
