// The candy mode on the 6 x 6 board: where the held candies sit in the HUD, an icon's life, the
// hand-out, and the exchange's paths (no candy, one candy, the computer's rule, the trick chance,
// the trick's card drawn the same on every machine, a remote pick and answer, refused values).
#include "engine/random.h"
#include "ingame_events/candy_services_stub.h"
#include "match/state/player_resources.h"
#include "matchview/candy_exchange.h"
#include "matchview/candy_icons.h"
#include "match/state/battle_state.h"
#include "rules/knockout_followup.h"
#include "rules/status_effects.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "match/state/match_state.h"
#include "tests/matchview/effect_board_fixture.h"

namespace {

using fxtest::EffectBoard;

// Steps the candy sequences by hand and reads the outcome from the players' candies,
// g_CandyExchange and the trick chance. A test gives out candies, fixes seeds or controllers,
// starts event 39 (the hand-out) or 40 (the exchange), then updates it until it ends or reaches a
// wanted state. Other tests call the rules behind the sequences directly, on an exchange state
// they fill in themselves. That state is global, so it is reset both before and after each test.
class CandyMode : public EffectBoard {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the lines below change the match and the players it
        // prepares.
        EffectBoard::SetUp();
        g_GameMode = GameModeCandy;
        g_FrameDeltaMs = 25.0f;
        g_ResolutionWidth = 1280;
        g_ResolutionHeight = 720;
        for (int i = 0; i < 4; ++i) {
            Match_SetFavouriteCandy(i, i);
            // With all four players run by the local computer, an exchange decides its pick and
            // answer without input or packets. Tests that need remote players change this
            // afterwards.
            P(i).controllerKind = kControllerLocalCpu;
        }
        // The middle of the range, so that a step in either direction is visible: a give leads to
        // 49, a trick to 51.
        g_MatchState.tallies.candyExchangeChance = 50;
        View_ResetCandyExchange();
    }
    void TearDown() override
    {
        View_ResetCandyExchange();
        g_FrameDeltaMs = 0.0f;
        EffectBoard::TearDown();
    }
    // Lists kinds in slot order and leaves out icons that are flying away, so the result is what
    // the player still holds.
    std::vector<int32_t> Kinds(int player)
    {
        std::vector<int32_t> out;
        for (const auto& c : P(player).candies)
            if (!View_IsCandyIconLeaving(*c))
                out.push_back(c->kind);
        return out;
    }
    void GiveKinds(int player, std::initializer_list<int32_t> kinds)
    {
        for (int32_t k : kinds)
            Match_GiveCandy(player, k);
    }
    // Player a picks and player b, passed in param[0], holds the candies. A failed ASSERT_TRUE
    // leaves only this helper, not the calling test.
    void StartExchange(int a, int b)
    {
        SPlayerEvent e = Event(40, a);
        e.param[0] = b;
        ASSERT_TRUE(View_StartEffectSequence(e));
    }
    int ExchangeToEnd(int limit = 5000) { return RunToEnd(40, limit); }
    // Updates until the exchange reaches the state (or ends).
    int UntilState(int32_t state, int limit = 5000)
    {
        int n = 0;
        while (n < limit && g_CandyExchange.active && g_CandyExchange.state != state) {
            View_RunEffectSequence(40);
            ++n;
        }
        return n;
    }
};

TEST_F(CandyMode, SlotsLineUpFromTheOuterEdgeOfEachCornerWindow)
{
    // Neighbouring slots are 42 apart: colour 0 slot 2 is at 148 + 2 * 42 = 232, and colour 3 slot
    // 3 at 1128 - 3 * 42 = 1002. The lower windows' y is 115 + 540 = 655.
    struct SCase {
        int32_t colour, slot;
        float x, y;
    };
    // 1280 x 720: even colours count from x 148 rightwards, odd ones from 48 + 1080 leftwards;
    // the lower windows are 540 lower.
    const SCase cases[] = {
        {0, 0, 148, 115}, {0, 2, 232, 115}, {1, 0, 1128, 115}, {1, 2, 1044, 115},
        {2, 1, 190, 655}, {3, 3, 1002, 655},
    };
    for (const SCase& c : cases) {
        float x = 0.0f, y = 0.0f;
        View_GetCandySlotPos(c.colour, c.slot, x, y);
        EXPECT_EQ(x, c.x) << c.colour << "/" << c.slot;
        EXPECT_EQ(y, c.y) << c.colour << "/" << c.slot;
    }
    // A new icon stands in the next free slot of its player's window.
    P(1).turnSlot = 3;
    GiveKinds(1, {2, 0});
    const SCandyIcon& second = *P(1).candies[1];
    EXPECT_EQ(second.x, 1128.0f - 42.0f);
    EXPECT_EQ(second.y, 655.0f);
}

TEST_F(CandyMode, AnIconPopsInThenFliesAwayAndFades)
{
    GiveKinds(0, {1});
    SCandyIcon& icon = *P(0).candies[0];
    EXPECT_EQ(icon.state, 1);
    EXPECT_EQ(icon.scale, 0.0f);
    int n = 0;
    // The cap of 100 only keeps a broken icon from looping forever; the count is checked below.
    while (icon.state == 1 && n < 100) {
        View_UpdateCandyIcon(icon);
        ++n;
    }
    EXPECT_EQ(n, 34) << "33 steps of 0.01 fall just short in floats; the 34th is held at 0.33";
    EXPECT_EQ(icon.scale, 0.33f);
    View_ReleaseCandyIcon(icon);
    EXPECT_TRUE(View_IsCandyIconLeaving(icon));
    // The count drops as soon as the release is requested, although the icon still exists and goes
    // on being updated below.
    EXPECT_EQ(Match_CountCandies(0), 0);
    const float y0 = icon.y;
    n = 0;
    while (View_IsCandyIconAlive(icon) && n < 1000) {
        View_UpdateCandyIcon(icon);
        ++n;
    }
    // One update to take the request, then fading by 2 from 255 (past 3000 ms by then).
    EXPECT_EQ(n, 1 + 128);
    EXPECT_EQ(icon.alpha, 0);
    EXPECT_NE(icon.y, y0);
}

TEST_F(CandyMode, TheFirstHandOutGivesOutTheFavouritesRotatedOrReversed)
{
    const std::vector<int32_t> favourites = {0, 1, 2, 3};
    for (uint16_t seed : {1, 2, 3, 4, 5, 6}) {
        // Earlier candies are removed so that each player ends up with exactly the one from this
        // hand-out.
        for (int i = 0; i < 4; ++i)
            P(i).candies.clear();
        g_MatchSeed = seed;
        // Chapter 1 selects the first hand-out, which deals the four favourites; the later chapter
        // set below draws kinds freely.
        g_ChapterCounter = 1;
        Start(39);
        // 40 updates of 25 ms make up the 1000 ms, and the sequence ends on the next one.
        EXPECT_EQ(RunToEnd(39), 41) << "1000 ms at 25 ms an update";
        std::vector<int32_t> given;
        for (int i = 0; i < 4; ++i) {
            ASSERT_EQ(Kinds(i).size(), 1u);
            given.push_back(Kinds(i)[0]);
        }
        // The unrotated order is not accepted, so nobody may receive their own favourite.
        // Reversed, players 0 to 3 get 3, 2, 1, 0; rotated by one they get 1, 2, 3, 0.
        bool matches = given == std::vector<int32_t>{3, 2, 1, 0};
        for (int by = 1; by <= 3; ++by) {
            std::vector<int32_t> r = favourites;
            std::rotate(r.begin(), r.begin() + by, r.end());
            matches = matches || given == r;
        }
        EXPECT_TRUE(matches) << "seed " << seed;
    }
    // Later hand-outs draw any kind from the same seed on every machine.
    g_ChapterCounter = 3;
    std::vector<std::vector<int32_t>> runs;
    for (int run = 0; run < 2; ++run) {
        for (int i = 0; i < 4; ++i)
            P(i).candies.clear();
        // The local generator starts from 1 in the first run and 1001 in the second, while
        // g_MatchSeed keeps its last value, 6. Equal results therefore show that the draw does not
        // depend on the local generator.
        g_Random.Seed(uint32_t(run * 1000 + 1));
        Start(39);
        RunToEnd(39);
        runs.push_back({Kinds(0)[0], Kinds(1)[0], Kinds(2)[0], Kinds(3)[0]});
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(CandyMode, TheHandOutIsQueuedAtChapterOneAndEveryThird)
{
    // Chapters 1, 3 and 6 must queue the hand-out; 2, 4 and 7 must not.
    for (int32_t chapter : {1, 2, 3, 4, 6, 7}) {
        g_PlayerEventQueue.clear();
        Evt_QueueCandyHandout(chapter);
        const bool queued = !g_PlayerEventQueue.empty() && g_PlayerEventQueue.back().kind == 39;
        EXPECT_EQ(queued, chapter == 1 || chapter % 3 == 0) << chapter;
    }
    // Chapter 3 would queue it in candy mode, so the empty queue is due to the mode alone.
    g_GameMode = GameModeStandard;
    g_PlayerEventQueue.clear();
    Evt_QueueCandyHandout(3);
    EXPECT_TRUE(g_PlayerEventQueue.empty());
}

TEST_F(CandyMode, AnExchangeWithoutCandiesOrWithoutAPickEndsWithNothingDone)
{
    // Starting still reports success, as StartExchange asserts, but the sequence is no longer
    // active afterwards.
    StartExchange(0, 1);
    EXPECT_FALSE(Active(40)) << "the second player holds nothing";

    // The slots gone by the pick (the path without a pick): no candy changes hands, no trick, the
    // chance stays.
    GiveKinds(1, {2, 3});
    StartExchange(0, 1);
    ASSERT_TRUE(Active(40));
    // Emptied before the first update, so the exchange finds no slot to choose from when it comes
    // to the pick, though player 1 still holds two candies.
    g_CandySlots.clear();
    EXPECT_GT(ExchangeToEnd(), 0);
    EXPECT_EQ(g_CandyExchange.pickedCandy, -1);
    EXPECT_EQ(Kinds(1), (std::vector<int32_t>{2, 3}));
    EXPECT_TRUE(Kinds(0).empty());
    EXPECT_EQ(P(0).candyExchanged, 0);
    EXPECT_EQ(g_MatchState.tallies.candyExchangeChance, 50);
}

TEST_F(CandyMode, WithOneCandyThePickIsSkipped)
{
    GiveKinds(1, {2});
    StartExchange(0, 1);
    // 2500 ms of announcement at 25 ms an update.
    EXPECT_EQ(UntilState(2), 101);
    EXPECT_EQ(g_CandyExchange.pickedSlot, 0);
    EXPECT_EQ(g_CandyExchange.chooser, 1);
}

TEST_F(CandyMode, AComputerNeverRefusesACandyThatIsNobodysFavourite)
{
    // A (favourite 0) and B (favourite 1) meet over B's kinds 2 and 3.
    for (uint16_t seed : {1, 17, 333, 4000, 65535}) {
        g_MatchSeed = seed;
        for (int i = 0; i < 2; ++i)
            P(i).candies.clear();
        GiveKinds(1, {2, 3});
        StartExchange(0, 1);
        ExchangeToEnd();
        // Neither kind is a favourite of the two, so the computer takes the first slot, which
        // holds kind 2.
        EXPECT_EQ(Kinds(0), std::vector<int32_t>{2}) << "seed " << seed << ": slot 0 given";
        EXPECT_EQ(Kinds(1), std::vector<int32_t>{3});
        EXPECT_EQ(P(0).candyExchanged, 0);
    }
    // The chance is not reset between the seeds, so the five gives add up: 50 - 5 = 45.
    EXPECT_EQ(g_MatchState.tallies.candyExchangeChance, 45) << "five gives, one lower each";
}

TEST_F(CandyMode, AFavouriteIsPickedFirstAndDefendedByTheTrickChance)
{
    // B holds A's favourite second: the computer picks it; at chance 100 every draw (1..100)
    // falls below it, so B plays a trick and keeps the candy.
    GiveKinds(1, {2, 0});
    g_MatchState.tallies.candyExchangeChance = 100;
    // Health and hand size are noted beforehand because the trick is drawn: it may cost health or
    // a card, or leave a status effect.
    const int hp = P(1).hp;
    const size_t hand = P(1).hand.size();
    StartExchange(0, 1);
    ExchangeToEnd();
    EXPECT_EQ(g_CandyExchange.answer == 1 || P(0).candyExchanged == 1, true);
    EXPECT_EQ(P(0).candyExchanged, 1) << "tricked";
    EXPECT_EQ(Kinds(1), (std::vector<int32_t>{2, 0})) << "B kept its candies";
    EXPECT_EQ(g_MatchState.tallies.candyExchangeChance, 100) << "never above 100";
    // Any one of these marks is enough, as the test does not fix which trick the seed draws.
    const bool tricked = P(1).hp < hp || P(1).hand.size() < hand || Rule_HasStatusEffect(1, 1102) ||
                         Rule_HasStatusEffect(1, 1105);
    EXPECT_TRUE(tricked);
}

TEST_F(CandyMode, ABattleWonByTheTrickedPlayerTakesThePickedCandy)
{
    GiveKinds(1, {2, 3});
    // The state is filled in as an exchange would leave it, without running the sequence. The
    // picked candy is a slot index: slot 1 holds kind 3.
    g_CandyExchange = SCandyExchange();
    g_CandyExchange.playerA = 0;
    g_CandyExchange.playerB = 1;
    g_CandyExchange.pickedCandy = 1;
    SBattleCombatant w, l;
    w.participant = 0;
    l.participant = 1;
    // The cases run on the same players, so taken is everything player 0 holds by then, not what
    // the single battle brought.
    struct SCase {
        int winner, loser;
        uint8_t tricked;
        std::vector<int32_t> taken;
    };
    // Only the tricked first player beating the second takes it, and only once.
    for (const SCase& c : {SCase{1, 0, 1, {}}, SCase{0, 1, 0, {}}, SCase{0, 1, 1, {3}}, SCase{0, 1, 1, {3}}}) {
        w.participant = c.winner;
        l.participant = c.loser;
        // The last case sets the tricked flag again, yet still expects a single kind 3: a second
        // win must take nothing more even with the flag up.
        P(c.winner).candyExchanged = c.tricked;
        Rule_OnBattleKnockOut(w, l);
        EXPECT_EQ(Kinds(0), c.taken) << c.winner << " beat " << c.loser << ", tricked " << int(c.tricked);
    }
}

TEST_F(CandyMode, TheTrickChanceStaysWithinZeroAndOneHundred)
{
    struct SCase {
        int32_t before, answer, after;
    };
    // An answer of 0 (given) lowers the chance by one, 1 (tricked) raises it by one and -1 (no
    // answer) leaves it. The first and third cases start on a limit and must stay there.
    const SCase cases[] = {{0, 0, 0}, {1, 0, 0}, {100, 1, 100}, {99, 1, 100}, {50, -1, 50}, {50, 1, 51}};
    for (const SCase& c : cases) {
        g_MatchState.tallies.candyExchangeChance = c.before;
        Evt_AdaptTrickChance(c.answer);
        EXPECT_EQ(g_MatchState.tallies.candyExchangeChance, c.after) << c.before << "/" << c.answer;
    }
}

TEST_F(CandyMode, TheTricksCardIsTheSameOnEveryMachine)
{
    // Find a seed whose trick is the discard (r = 0), then run it with other local generators.
    auto Trick = [&](uint16_t seed, uint32_t local) {
        g_MatchSeed = seed;
        g_Random.Seed(local);
        std::srand(local);
        P(1).hand = {SHandCard{102}, SHandCard{103}, SHandCard{104}, SHandCard{105}};
        P(1).statusEffects.clear();
        P(1).hp = P(1).maxHp = 10;
        g_CandyExchange = SCandyExchange();
        g_CandyExchange.playerA = 0;
        g_CandyExchange.playerB = 1;
        Evt_ApplyCandyTrick();
        std::vector<int32_t> hand;
        for (const SHandCard& c : P(1).hand)
            hand.push_back(c.cardId);
        return hand;
    };
    // 0 stands for "none found", which is why the search starts at 1. The first seed that leaves
    // three of the four cards is kept.
    uint16_t seed = 0;
    for (uint16_t s = 1; s < 500 && !seed; ++s)
        if (Trick(s, 1).size() == 3)
            seed = s;
    ASSERT_NE(seed, 0);
    // The whole hands are compared, so the same card has to be gone, not merely one card in both.
    EXPECT_EQ(Trick(seed, 1), Trick(seed, 987654));
}

TEST_F(CandyMode, ARemotePickAndAnswerComeOverChannel73AndBadOnesEndTheExchange)
{
    struct SCase {
        int32_t pick, answer;
        const char* refused; // null: carried out
    };
    // Player 1 holds two candies in slots 0 and 1, so picks 2 and -1 lie just outside on either
    // side. Answers are 0 or 1, which makes 2 the first value refused.
    const SCase cases[] = {
        {1, 0, nullptr},
        {2, 0, "pick 2"},
        {-1, 0, "pick -1"},
        {0, 2, "answer 2"},
    };
    BecomeClient();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pick * 10 + c.answer);
        // The log is emptied for each case, so a refusal written by an earlier one cannot satisfy
        // the search below.
        std::ofstream(g_LogFilePath, std::ios::trunc).close();
        for (int i = 0; i < 2; ++i) {
            P(i).candies.clear();
            // Both players become remote, so neither decision is made on this machine and each has
            // to come from a packet.
            P(i).controllerKind = kControllerRemoteHuman;
        }
        GiveKinds(1, {2, 3});
        StartExchange(0, 1);
        SGamePacket pick = Match_MakeGameMessage(kCandyPickKind);
        Match_PutMessageWord(pick, 8, c.pick);
        HostSends(pick, kCandyExchangeChannel);
        SGamePacket answer = Match_MakeGameMessage(kCandyAnswerKind);
        Match_PutMessageWord(answer, 8, c.answer);
        HostSends(answer, kCandyExchangeChannel);
        ExchangeToEnd();
        if (c.refused) {
            // The log must name the refused value, which tells a bad pick from a bad answer;
            // either way the holder keeps both candies.
            EXPECT_NE(Log().find(std::string("Candy exchange: refused the ") + c.refused), std::string::npos) << Log();
            EXPECT_EQ(Kinds(1), (std::vector<int32_t>{2, 3}));
        } else {
            EXPECT_EQ(Kinds(0), std::vector<int32_t>{3}) << "slot 1 given";
            EXPECT_EQ(Kinds(1), std::vector<int32_t>{2});
        }
    }
}

} // namespace
