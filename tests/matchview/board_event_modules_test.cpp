// The board-wide events of kinds 32 to 35 and 37 on small boards: the AMP boosts from the shared
// seed, the chocolate frenzy's chips and message, the store's 500-chip rule, the playground's
// panels and message, the terror's count, and clients refusing bad host choices.
#include <set>

#include "board/field_info.h"
#include "match/sequences/board_event_queries.h"
#include "match/state/player_resources.h"
#include "matchview/board_event_modules.h"
#include "matchview/effect_sequence_helpers.h"
#include "rules/status_effects.h"
#include "match/state/match_state.h"
#include "tests/matchview/effect_board_fixture.h"

namespace {

using fxtest::EffectBoard;

// Plays the board-wide events through their run and checks what they do to panels and players.
// Start begins an event by its kind, and RunToEnd updates it until it closes and gives the number
// of updates. For the frenzy and the playground the host draws its choice in the first update and
// sends it, and the tests read the packet; a client takes the choice from HostSends and either
// applies it or logs a refusal and changes nothing. The AMP boosts need no such packet here, since
// each machine derives them from g_MatchSeed.
class BoardEventModules : public EffectBoard {
protected:
    // One entry per player, 0 without a boost, so two machines' results can be compared as whole
    // vectors. A boost is one of the ids 3002 to 3004 and has to last 6 turns.
    std::vector<int32_t> Boosts()
    {
        std::vector<int32_t> out;
        for (int i = 0; i < 4; ++i) {
            int32_t found = 0;
            for (const SStatusEffect& e : P(i).statusEffects)
                if (e.cardId >= 3002 && e.cardId <= 3004) {
                    EXPECT_EQ(e.turns, 6);
                    found = e.cardId;
                }
            out.push_back(found);
        }
        return out;
    }
    void ClearBoosts()
    {
        for (int i = 0; i < 4; ++i)
            P(i).statusEffects.clear();
    }
    // Counts only changes that have one turn left and do not recur; each match adds 1 to the sum,
    // and several on one panel all count.
    int CountKindChanges(int32_t kind)
    {
        int n = 0;
        for (const CPanel& p : g_Board.panels)
            for (const SPanelKindChange& c : p.kindChanges)
                n += c.kind == kind && c.turnsLeft == 1 && !c.everyTurn;
        return n;
    }
    // A generator seed whose first draw of 2..3 is `draw`.
    uint16_t SeedDrawing(int draw)
    {
        // Starts at 1 because 0 is returned when no seed fits.
        for (uint16_t seed = 1; seed < 1000; ++seed) {
            SRandomGenerator r;
            Eng_SeedRandomGenerator(r, seed);
            if (Eng_RandomGeneratorInt(r, 2, 3) == draw)
                return seed;
        }
        return 0;
    }
};

TEST_F(BoardEventModules, AmpGivesEveryMachineTheSameBoostsInPlayerOrder)
{
    Start(32);
    EXPECT_TRUE(View_IsAnyBlockingSequenceActive());
    EXPECT_EQ(RunToEnd(32), 153);
    const std::vector<int32_t> host = Boosts();
    for (int32_t b : host)
        EXPECT_NE(b, 0);
    EXPECT_TRUE(View_AnyPlayerHasAmp());

    // A client's draws come from the same seed, whatever its own generators hold.
    ClearBoosts();
    EXPECT_FALSE(View_AnyPlayerHasAmp());
    g_IsMatchHost = 0;
    // Both generators get a seed of their own, so equal boosts can only come from the match seed.
    g_Random.Seed(555);
    std::srand(555);
    Start(32);
    RunToEnd(32);
    EXPECT_EQ(Boosts(), host);

    ClearBoosts();
    g_MatchSeed = 78;
    std::vector<std::vector<int32_t>> seen;
    for (uint16_t seed : {78, 79, 80, 81}) {
        g_MatchSeed = seed;
        Start(32);
        RunToEnd(32);
        seen.push_back(Boosts());
        ClearBoosts();
    }
    EXPECT_NE(std::set<std::vector<int32_t>>(seen.begin(), seen.end()).size(), 1u) << "the seed decides";
}

TEST_F(BoardEventModules, AFrenzyOnABoardOfFourChipPanelsDropsAtMostOneChipOnEach)
{
    // Five chips are the most a panel takes, so with four on it each panel has room for exactly
    // one more and counts once in the draw.
    for (CPanel& p : g_Board.panels)
        if (p.IsPanel())
            for (int k = 0; k < 4; ++k)
                p.SpawnChocolateChip(0, 0.0f);
    for (int i = 0; i < 4; ++i)
        P(i).panel = -1; // nobody picks chips up
    Start(33);
    Run(33, 1);
    ASSERT_EQ(g_LastSentGameMessage.channel, kChocolateFrenzyChannel);
    ASSERT_EQ(Match_GetMessageKind(Sent()), kChocolateFrenzyType);
    const int n = SentShort(8);
    // 35 panels with room for one chip each: n = trunc(f x 35 + 0.5), f in 0.2 .. 0.6.
    EXPECT_GE(n, 7);
    EXPECT_LE(n, 21);
    int previous = -1;
    for (int e = 0; e < n; ++e) {
        // An entry takes four bytes from offset 10: the panel as a short, then the chip kind as a
        // byte two further on.
        const int panel = SentShort(10 + 4 * e);
        EXPECT_GT(panel, previous) << "ascending, one chip per panel";
        EXPECT_LE(SentByte(12 + 4 * e), 5);
        previous = panel;
    }
    EXPECT_EQ(SentShort(10 + 4 * n), -1);
    EXPECT_EQ(SentByte(12 + 4 * n), 255);
    RunToEnd(33);
    int five = 0;
    for (const CPanel& p : g_Board.panels) {
        EXPECT_LE(p.ChipCount(), 5);
        five += p.ChipCount() == 5;
    }
    EXPECT_EQ(five, n);
}

TEST_F(BoardEventModules, AFrenzyWithoutRoomSendsMinusOneAndDropsNothing)
{
    for (CPanel& p : g_Board.panels)
        if (p.IsPanel())
            for (int k = 0; k < 5; ++k)
                p.SpawnChocolateChip(1, 0.0f);
    Start(33);
    EXPECT_EQ(UpdatesUntilState(33, g_ChocolateFrenzy, 300), 51);
    EXPECT_EQ(SentShort(8), -1);
    EXPECT_TRUE(g_ChocolateFrenzyChips.empty());
    EXPECT_EQ(RunToEnd(33), 1 + 251);
}

TEST_F(BoardEventModules, PlayersStandingWhereChipsFallCollectThemAtOnce)
{
    g_GameMode = GameModeChocolate;
    Start(33);
    Run(33, 1);
    // The first update has made the draw, so it can be swapped here for a known one before the
    // chips fall: two on player 2's panel and one on panel 20, which stays lying.
    g_ChocolateFrenzyChips.clear();
    g_ChocolateFrenzyChips[int16_t(P(2).panel)] = {3, 4};
    g_ChocolateFrenzyChips[int16_t(20)] = {1};
    RunToEnd(33);
    EXPECT_EQ(g_Board.panels[size_t(P(2).panel)].ChipCount(), 0);
    EXPECT_EQ(g_Board.panels[20].ChipCount(), 1);
}

TEST_F(BoardEventModules, AClientTakesTheFrenzyAsSentAndRefusesBadEntries)
{
    struct SCase {
        int16_t count, panel;
        uint8_t kind;
        const char* refused; // null: accepted
    };
    // -2 is refused although a negative count exists: -1 is what the host sends when there is no
    // room. Chip kinds run to 5, so 6 is one too many.
    const SCase cases[] = {
        {2, 14, 3, nullptr},
        {101, 14, 3, "(count 101)"},
        {-2, 14, 3, "(count -2)"},
        {1, 25, 3, "(panel 25)"},
        {1, 99, 3, "(panel 99)"},
        {1, 14, 6, "(chip kind 6)"},
    };
    BecomeClient();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.count);
        std::ofstream(g_LogFilePath, std::ios::trunc).close();
        for (CPanel& p : g_Board.panels)
            p.chips.clear();
        Start(33);
        SGamePacket m = Match_MakeGameMessage(kChocolateFrenzyType);
        Match_PutMessageShort(m, 8, c.count);
        for (int e = 0; e < kFrenzyEntries; ++e) {
            // Two entries are filled whatever the count says, and the rest carry the closing
            // values; the count of 2 puts two chips on the same panel, which is accepted.
            Match_PutMessageShort(m, 10 + 4 * e, e < 2 ? c.panel : -1);
            Match_PutMessageByte(m, 12 + 4 * e, e < 2 ? c.kind : 255);
        }
        HostSends(m, kChocolateFrenzyChannel);
        RunToEnd(33);
        if (c.refused) {
            EXPECT_NE(Log().find(std::string("Chocolate frenzy: refused the host's choice ") + c.refused),
                      std::string::npos)
                << Log();
            EXPECT_EQ(g_Board.panels[14].ChipCount(), 0);
        } else {
            EXPECT_EQ(g_Board.panels[14].ChipCount(), 2);
        }
    }
}

TEST_F(BoardEventModules, TheStoreBanksFromExactly500Chips)
{
    g_GameMode = GameModeChocolate;
    struct SCase {
        int32_t carried, banked, carriedAfter, bankedAfter;
    };
    // 499 is one short and stays put. 500 goes over whole: 10 + 500 = 510. 9500 + 800 = 10300 is
    // cut to 9999, and the carried chips still drop to 0.
    for (const SCase c : {SCase{499, 10, 499, 10}, SCase{500, 10, 0, 510}, SCase{800, 9500, 0, 9999}}) {
        P(1).chipsCarried = c.carried;
        P(1).chipsBanked = c.banked;
        Start(34, 1);
        EXPECT_TRUE(View_IsAnyBlockingSequenceActive());
        EXPECT_EQ(RunToEnd(34), 1 + 201);
        EXPECT_EQ(P(1).chipsCarried, c.carriedAfter) << c.carried;
        EXPECT_EQ(P(1).chipsBanked, c.bankedAfter) << c.carried;
    }
}

TEST_F(BoardEventModules, ThePlaygroundTurnsAShareOfThePanelsForOneTurn)
{
    Start(35);
    Run(35, 1);
    ASSERT_EQ(g_LastSentGameMessage.channel, kPlaygroundChannel);
    ASSERT_EQ(Match_GetMessageKind(Sent()), kPlaygroundType);
    // 30 candidates (no homes, warp moves or hole): trunc(f x 30 + 0.5), f in 0.1 .. 0.4.
    const int n = SentShort(8);
    // f = 0.1 gives trunc(3.5) = 3 and f = 0.4 gives trunc(12.5) = 12.
    EXPECT_GE(n, 3);
    EXPECT_LE(n, 12);
    std::set<int> panels;
    for (int i = 0; i < n; ++i) {
        const int panel = SentShort(10 + 2 * i);
        ASSERT_TRUE(fx::IsRealPanel(panel));
        EXPECT_NE(g_Board.panels[size_t(panel)].GetBaseKind(), PanelHome);
        EXPECT_NE(g_Board.panels[size_t(panel)].GetBaseKind(), PanelWarpMove);
        panels.insert(panel);
    }
    EXPECT_EQ(int(panels.size()), n) << "no panel twice";
    EXPECT_EQ(CountKindChanges(PanelMinigame), 0) << "not before 50 updates";
    // The first update only chooses and sends; the panels change when state 200 is reached, 50
    // updates later.
    EXPECT_EQ(UpdatesUntilState(35, g_PlaygroundPanels, 200), 50);
    EXPECT_EQ(CountKindChanges(PanelMinigame), n);
    EXPECT_EQ(RunToEnd(35), 251);
}

TEST_F(BoardEventModules, AClientChecksThePlaygroundsSixteenBitCountAgainstTheMessage)
{
    struct SCase {
        int16_t count, panel;
        int changes;        // kind changes made
        const char* refused; // null: accepted
    };
    // Entries are shorts from offset 10, so 291 of them end at 10 + 2 x 291 = 592 and a 292nd
    // would not fit. 291 is also beyond a byte, whose low part would read 35. -1 is a valid
    // answer: it brings no change and no refusal.
    const SCase cases[] = {
        {291, 3, 291, nullptr}, // the most the 592-byte message holds
        {292, 3, 0, "(count 292)"},
        {-1, 3, 0, nullptr},    // no candidate on the host
        {-7, 3, 0, "(count -7)"},
        {2, 25, 0, "(panel 25)"},
    };
    BecomeClient();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.count);
        std::ofstream(g_LogFilePath, std::ios::trunc).close();
        for (CPanel& p : g_Board.panels)
            p.kindChanges.clear();
        Start(35);
        SGamePacket m = Match_MakeGameMessage(kPlaygroundType);
        Match_PutMessageShort(m, 8, c.count);
        // Filled to the end of the packet, so a count of 291 finds a valid panel in each entry;
        // naming panel 3 each time also shows that repeats are accepted.
        for (int i = 0; 10 + 2 * i + 1 < int(m.size()); ++i)
            Match_PutMessageShort(m, 10 + 2 * i, c.panel);
        HostSends(m, kPlaygroundChannel);
        RunToEnd(35);
        EXPECT_EQ(CountKindChanges(PanelMinigame), c.changes);
        if (c.refused) {
            EXPECT_NE(Log().find(std::string("Playground: refused the host's choice ") + c.refused), std::string::npos)
                << Log();
        }
    }
}

class TerrorEvent : public BoardEventModules {
protected:
    void SetUp() override
    {
        BoardEventModules::SetUp();
        // 50 plain panels, four homes, two holes.
        matchtest::MakeBoard({"HooooooH", "oooooooo", "oooooooo", "oooooooo", "oooooooo", "oooooooo", "Hoo..ooH"});
        g_GameMode = GameModeCoopBoss;
    }
};

TEST_F(TerrorEvent, ChapterTenWithFiftyCandidatesAndADrawOfThreeTurnsFifteen)
{
    g_ChapterCounter = 10;
    // At this chapter and board size a draw of 3 turns 15 panels and a draw of 2 turns 10, five
    // for each step of the draw.
    g_MatchSeed = SeedDrawing(3);
    ASSERT_NE(g_MatchSeed, 0);
    Start(37);
    EXPECT_FALSE(View_IsAnyBlockingSequenceActive()) << "the terror does not hold the queue";
    Run(37, 1);
    EXPECT_EQ(g_TerrorEvent.candidates.size(), 50u - 15u) << "the turned ones leave the list";
    EXPECT_EQ(CountKindChanges(PanelBoss), 15);
    EXPECT_EQ(RunToEnd(37), 200);

    g_MatchSeed = SeedDrawing(2);
    // Cleared because the 15 changes of the first run would otherwise be counted along with the
    // new ones.
    for (CPanel& p : g_Board.panels)
        p.kindChanges.clear();
    Start(37);
    RunToEnd(37);
    EXPECT_EQ(CountKindChanges(PanelBoss), 10);
}

TEST_F(TerrorEvent, FromChapterFortyEveryCandidateTurnsAndHomesStillHomeAreSpared)
{
    g_ChapterCounter = 40;
    // One home is something else this turn: it becomes a candidate.
    g_Board.panels[0].PushKindChange(Board_MakeKindChange(PanelPlain, 1, false));
    Start(37);
    Run(37, 1);
    EXPECT_EQ(CountKindChanges(PanelBoss), 51);
    // Panels are numbered row by row, eight to a row, so these are the other three corner homes.
    for (int home : {7, 48, 55}) {
        for (const SPanelKindChange& c : g_Board.panels[size_t(home)].kindChanges)
            EXPECT_NE(c.kind, PanelBoss) << "home " << home;
    }
    EXPECT_EQ(g_Board.panels[0].kindChanges.back().kind, PanelBoss);
}

} // namespace
