// The co-op boss sequences on the 6 x 6 board with the chicken boss as player 4: the announcement
// queue (last in, first run; the shown message paced by frames; the skip text of a blocked ability;
// a deciding ability ending the turn), the host's parameter block and what a client does with a
// bad or missing one, the boss strike and the minion battles.
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "database/card_def.h"
#include "match/state/match_globals.h"
#include "match/sequences/coop_boss_sequences.h"
#include "match/sequences/effect_sequences.h"
#include "matchview/message_bubble.h"
#include "rules/status_effects.h"
#include "seasonal/coop_boss_controller.h"
#include "shell/base/frame_globals.h"
#include "text/text_format.h"
#include "tests/matchview/effect_board_fixture.h"

namespace {

constexpr int kBoss = 4;
constexpr int kBossPanel = 14; // row 2, column 2: players 0, 1, 2 (panels 7, 8, 9) stand next to it

// The message texts with their placeholders, and names for the cards of the actions used here.
const std::map<int, std::string> kMessages = {
    {345, "%s uses %s!"}, {346, "%s skips %s!"}, {347, "%s readies %s!"}, {348, "%s grows into %s!"}};
const std::map<int32_t, std::string> kCardNames = {{107, "Bombard"}, {2504, "Peck"}, {2513, "Hen Pecked"}};

// Fixture state lives mostly in process-wide globals, so whatever SetUp or a test changes has to
// be put back in TearDown. The texts, the message strings and the boss name are kept as members
// for that and for building the expected messages.
class CoopBoard : public fxtest::EffectBoard {
protected:
    // The base board comes first because the boss joins its players. The game mode and a fresh
    // controller are set before Season_CreateCoopBoss, and the assertion on five records guards
    // the use of index 4 that follows.
    void SetUp() override
    {
        EffectBoard::SetUp();
        g_GameMode = GameModeCoopBoss;
        g_CoopBossController = CCoopBossController();
        g_FrameDeltaMs = 1000.0f / 60.0f;
        Season_CreateCoopBoss(false);
        ASSERT_EQ(g_Players.size(), 5u);
        // Tests read this queue by size and content, so an event left from the boss's creation
        // would be counted as theirs.
        g_PlayerEventQueue.clear(); // the chicken's first roost
        P(kBoss).panel = P(kBoss).nextPanel = kBossPanel;
        savedStrings = g_GameMessageStrings;
        for (const auto& [id, text] : kMessages)
            g_GameMessageStrings[id] = text;
        // The old texts are copied before the resize, which makes index 1 valid even for a card
        // that has no texts yet. Only that entry's name is replaced, and the tests compare against
        // it.
        for (const auto& [card, name] : kCardNames) {
            SCardDef& def = g_CardDefs[card];
            saved[card] = def.texts;
            def.texts.resize(3);
            def.texts[1].name.text = name;
        }
        bossName = Season_GetCoopBossTypeName(0);
    }
    // The saved tables go back before the base class tears down its board. The resync hook is
    // cleared because the one a test installs contains expectations that must not run in a later
    // test.
    void TearDown() override
    {
        for (const auto& [card, texts] : saved)
            g_CardDefs[card].texts = texts;
        g_GameMessageStrings = savedStrings;
        g_HostChoiceResyncHook = nullptr;
        View_ResetCoopBossSequences();
        g_CoopBossController = CCoopBossController();
        g_GameMode = GameModeStandard;
        EffectBoard::TearDown();
    }

    // A kind-38 event through the framework, as the dispatcher starts it.
    void Announce(int32_t kind, int32_t action, int32_t value = -1, int32_t second = -1)
    {
        // The slots do not follow the order of the arguments: second goes to param[2] and value to
        // param[3]. Announce(kCoopAnnounceUpgrade, 17, -1, 26) therefore fills the parameters with
        // kind, 17, 26, -1, 0. A failed assertion here leaves only this helper, and the calling
        // test goes on.
        SPlayerEvent e = Event(38, kBoss);
        e.param[0] = kind;
        e.param[1] = action;
        e.param[2] = second;
        e.param[3] = value;
        e.param[4] = 0;
        ASSERT_TRUE(View_StartEffectSequence(e));
    }
    // Queue updates until it is empty; the number of updates.
    int RunQueue(int updatesPerFrame = 1, int limit = 5000)
    {
        // The flag passed on says whether the update also begins a new frame. With updatesPerFrame
        // 3, updates 0, 3 and 6 get true and the ones between get false. The limit turns a queue
        // that never empties into a returned count equal to limit instead of a hang.
        int n = 0;
        while (n < limit && View_AnyCoopAnnouncement())
            View_UpdateCoopAnnouncements(n++ % updatesPerFrame == 0);
        return n;
    }
    // Updates until the last record reaches the state.
    int RunUntilState(int32_t state, int limit = 2000)
    {
        // The state is tested before each update, so the record is left in the wanted state with
        // no further update made. The loop also ends when the queue empties or the limit is
        // reached, so the count alone does not tell that the state was reached.
        int n = 0;
        while (n < limit && View_AnyCoopAnnouncement() && g_CoopAnnouncementQueue.back().state != state) {
            View_UpdateCoopAnnouncements(true);
            ++n;
        }
        return n;
    }
    std::string Text(int id, const std::string& a, const std::string& b)
    {
        return Text_FormatStrings(kMessages.at(id), a, b);
    }

    std::map<int32_t, std::vector<SCardText>> saved;
    TextStringTable savedStrings;
    std::string bossName;
};

TEST_F(CoopBoard, TheLastAnnouncementRunsFirstAndTheFirstWaitsUntilItIsRemoved)
{
    // New records go to the back of the queue and the back one is updated, so action 17 (Peck) is
    // shown before action 26 (Hen Pecked).
    Announce(kCoopAnnounceLater, 26);
    Announce(kCoopAnnounceLater, 17);
    ASSERT_EQ(g_CoopAnnouncementQueue.size(), 2u);
    RunUntilState(5);
    EXPECT_EQ(g_CoopAnnouncementQueue.back().action, 17);
    EXPECT_EQ(g_CoopAnnouncementQueue.front().state, 0) << "the first one has not moved";
    EXPECT_EQ(g_MessageBubble.text.text, Text(347, bossName, "Peck"));
    while (g_CoopAnnouncementQueue.size() == 2)
        View_UpdateCoopAnnouncements(true);
    EXPECT_EQ(g_CoopAnnouncementQueue.back().action, 26);
    RunQueue();
    // Both announced cards stand on the boss's list, and Hen Pecked's area is marked.
    EXPECT_EQ(Season_GetCoopBossPendingCards(), (std::vector<int32_t>{2504, 2513}));
    // Nine panels are the boss's own and its eight neighbours. Panel 14 is not on the border of
    // the 6 x 6 board, so none of them is cut off.
    const SHighlightGroup* area = Board_GetHighlightGroup(6);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->panelList.size(), 9u);
}

TEST_F(CoopBoard, TheShownMessageKeepsItsPaceUnderFastForward)
{
    struct SCount {
        // before counts updates spent in states below 4, showCalls all updates in state 4, and
        // showFrames only those of them that begin a frame.
        int before = 0, showCalls = 0, showFrames = 0;
    };
    const auto count = [this](int perFrame) {
        Announce(kCoopAnnounceUpgrade, 17, -1, 26);
        SCount c;
        int n = 0;
        for (; View_AnyCoopAnnouncement() && n < 5000; ++n) {
            // Everything is sampled before the update, because the update may change the record's
            // state or remove it, after which back() would no longer be valid.
            const bool frame = n % perFrame == 0;
            const bool showing = g_CoopAnnouncementQueue.back().state == 4;
            c.before += g_CoopAnnouncementQueue.back().state < 4;
            c.showCalls += showing;
            c.showFrames += showing && frame;
            View_UpdateCoopAnnouncements(frame);
        }
        return c;
    };
    // The two runs follow each other, the normal one finishing before the fast one begins, so they
    // do not share a queue.
    const SCount normal = count(1), fast = count(3);
    EXPECT_EQ(fast.showFrames, normal.showFrames) << "state 4 lasts as many frames";
    // SetUp fixes the frame time at 1000 / 60 ms, so 1.8 s is 1.8 * 60 = 108 frames. The tolerance
    // of one allows for rounding in the summed time.
    EXPECT_NEAR(normal.showFrames, 108, 1) << "1.8 s for an upgrade";
    // From the first to the last of 108 frames there are 107 steps of three updates, plus the last
    // frame's own: 3 * 107 + 1 = 322 = 3 * 108 - 2.
    EXPECT_GE(fast.showCalls, 3 * normal.showFrames - 2);
    EXPECT_EQ(fast.before, normal.before) << "the states before it run on every update";
    // An upgrade names the old and the new ability and not the boss, so the boss's name is absent
    // from the expected text.
    EXPECT_EQ(g_MessageBubble.text.text, Text(348, "Peck", "Hen Pecked"));
}

TEST_F(CoopBoard, ABlockedAbilityShowsTheSkipTextAndDoesNothingButStillFinishes)
{
    struct SCase {
        int32_t blockingStatus; // 0: none
        int expectedText;
        int32_t hpAfter;
    };
    // Unblocked, Peck takes player 0 from 5 HP to 3. Under either blocking status the HP stays at
    // 5 and text 346 replaces 345.
    for (const SCase& c : {SCase{0, 345, 3}, SCase{2618, 346, 5}, SCase{2634, 346, 5}}) {
        SCOPED_TRACE(c.blockingStatus);
        P(0).hp = 5;
        P(0).panel = kBossPanel;
        P(kBoss).statusEffects.clear();
        if (c.blockingStatus)
            Rule_ApplyStatusEffect(Rule_MakeStatusEffect(c.blockingStatus, 3, kBoss, -1, 1), kBoss, false, 999);
        CCoopBoss* boss = Season_GetCoopBossUnit(0);
        ASSERT_NE(boss, nullptr);
        // Both lists are written directly so that action 17 is due in the call below without
        // playing any chapters. Assigning them whole also drops what the previous case left there.
        boss->pending = {{17, 1, 7}};
        boss->queue = {{0, 17, 0, 7}};
        g_PlayerEventQueue.clear(); // the upgrade the last finish brought
        // Here the event comes from the controller and not from Announce, so the way from a due
        // action to its reported finish is covered as well.
        Season_RunCoopBossDueActions(0);
        ASSERT_EQ(g_PlayerEventQueue.size(), 1u);
        ASSERT_TRUE(View_StartEffectSequence(g_PlayerEventQueue.back()));
        g_PlayerEventQueue.clear();
        // In state 5 the message, the damage and the used-up status can all be checked, while the
        // record is still in the queue. The finish is only reported once RunQueue has emptied it.
        RunUntilState(5);
        EXPECT_EQ(g_MessageBubble.text.text, Text(c.expectedText, bossName, "Peck"));
        EXPECT_EQ(P(0).hp, c.hpAfter) << "Peck deals 2";
        EXPECT_FALSE(c.blockingStatus && Rule_HasStatusEffect(kBoss, c.blockingStatus)) << "used up";
        RunQueue();
        EXPECT_TRUE(boss->running.empty()) << "the finish value is reported";
    }
    // Action 92 and actions without a shown card are never blocked.
    Rule_ApplyStatusEffect(Rule_MakeStatusEffect(2618, 3, kBoss, -1, 1), kBoss, false, 999);
    EXPECT_TRUE(Season_CanCoopBossActionProceed(0, 92, false));
    EXPECT_TRUE(Season_CanCoopBossActionProceed(0, 2, false));
    P(kBoss).hp = 0;
    EXPECT_FALSE(Season_CanCoopBossActionProceed(0, 92, false)) << "a knocked-out boss never acts";
}

TEST_F(CoopBoard, AnAbilityThatDecidesTheMatchEndsTheTurnAndDropsTheQueuedEvents)
{
    struct SCase {
        bool fourthNear; // player 3 next to the boss too, so that Hen Pecked knocks out all four
        bool decided;
    };
    for (const SCase& c : {SCase{false, false}, SCase{true, true}}) {
        SCOPED_TRACE(c.fourthNear);
        for (int i = 0; i < 4; ++i)
            P(i).hp = 5;
        // Panel 15 is directly beside the boss on 14. Panel 10 is row 1, column 4, two columns
        // away and outside the area, so player 3 survives and the match goes on.
        P(3).panel = c.fourthNear ? kBossPanel + 1 : 10;
        g_MatchPhase = 200;
        // Three queued events show the difference: they are dropped when the ability decides the
        // match and kept otherwise.
        g_PlayerEventQueue.assign(3, Event(16));
        Announce(kCoopAnnounceUse, 26, 0);
        RunQueue();
        EXPECT_EQ(P(0).hp, 0);
        EXPECT_EQ(P(3).hp, c.fourthNear ? 0 : 5);
        EXPECT_EQ(g_MatchPhase, c.decided ? 990 : 200);
        EXPECT_EQ(g_PlayerEventQueue.size(), c.decided ? 0u : 3u);
    }
}

TEST_F(CoopBoard, TheHostSendsTheParameterBlockAndAClientUsesOnlyAGoodOne)
{
    Announce(kCoopAnnounceUse, 8, 0);
    RunUntilState(3);
    EXPECT_EQ(g_LastSentGameMessage.channel, kCoopAnnouncementChannel);
    EXPECT_EQ(Match_GetMessageKind(Sent()), kCoopAnnouncementType);
    EXPECT_EQ(Match_GetMessageShort(Sent(), 8), kBoss) << "the block names the boss";
    RunQueue();

    BecomeClient();
    // The hook reports through g_MatchPhaseTimer, used here as a plain call counter that each case
    // sets to 0 before it announces.
    g_HostChoiceResyncHook = [](int32_t channel, int32_t type) {
        EXPECT_EQ(channel, kCoopAnnouncementChannel);
        EXPECT_EQ(type, kCoopAnnouncementType);
        ++g_MatchPhaseTimer;
    };
    // This block costs player 0 one HP and player 1 two, so an accepted block (4 and 3) differs
    // from a refused one (5 and 5). Each bad case changes a single field of a copy.
    SCardEffectRoll roll;
    roll.actingPlayer = kBoss;
    roll.otherPlayer = 0;
    roll.values[0] = 0;
    roll.values[1] = 1;
    roll.values[2] = 2;
    roll.values[3] = 2;
    struct SCase {
        const char* what;
        int16_t actingPlayer;
        int16_t value0;
        bool send;
        int32_t hp0, hp1;
    };
    for (const SCase& c : {SCase{"good", kBoss, 0, true, 4, 3}, SCase{"another player", 1, 0, true, 5, 5},
                           SCase{"a value out of range", kBoss, 500, true, 5, 5}, SCase{"nothing", kBoss, 0, false, 5, 5}}) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 4; ++i)
            P(i).hp = 5;
        g_MatchPhaseTimer = 0;
        Announce(kCoopAnnounceUse, 8, 0);
        // A client stops in state 1 until the host's block arrives, so the message is sent only
        // after the record has begun to wait.
        RunUntilState(1);
        SCardEffectRoll sent = roll;
        sent.actingPlayer = c.actingPlayer;
        sent.values[0] = c.value0;
        SGamePacket m = Match_MakeGameMessage(kCoopAnnouncementType);
        const SPackedCardEffectRoll packed = Rule_PackCardEffectRoll(sent);
        std::memcpy(m.data() + kCoopAnnouncementBlockOffset, packed.data(), packed.size());
        if (c.send)
            HostSends(m, kCoopAnnouncementChannel);
        // Without a message the limit lies five updates past the point where the long wait is
        // logged, enough to see the warning and a single hook call.
        const int waited = RunUntilState(3, c.send ? 2000 : kHostChoiceWaitLogUpdates + 5);
        if (!c.send) {
            EXPECT_EQ(g_CoopAnnouncementQueue.back().state, 1) << "still waiting";
            EXPECT_EQ(g_MatchPhaseTimer, 1) << "the resync hook, once";
            EXPECT_NE(Log().find("has waited 600 updates for the host's parameters"), std::string::npos);
            View_ResetCoopBossSequences();
            continue;
        }
        // A refused block ends the wait as quickly as a good one. The announcement then runs out
        // without its effect, so the client does not hang on bad data.
        EXPECT_LT(waited, 100);
        RunQueue();
        EXPECT_EQ(P(0).hp, c.hp0);
        EXPECT_EQ(P(1).hp, c.hp1);
    }
    EXPECT_NE(Log().find("refused the host's parameters"), std::string::npos);
}

TEST_F(CoopBoard, ThreeStrikesPayTheBossAtOnceAndTheLastEndsHalfASecondLater)
{
    for (int i = 0; i < 4; ++i)
        P(i).stars = 100; // the team shares one pool
    // Starting the boss at 0 makes its star count equal to the sum paid so far: 15 for each of
    // three strikes.
    P(kBoss).stars = 0;
    Start(71, kBoss);
    ASSERT_TRUE(Active(71));
    std::vector<int32_t> starsAfterStrike;
    int updates = 0, lastStrikeAt = -1, focusMoves = 0;
    uint8_t focused = 0;
    while (Active(71) && updates < 5000) {
        // The count before the update is kept so that a strike is noticed in the very update that
        // makes it. Reading the boss's stars at that moment shows that the payment is not delayed.
        const int32_t done = g_CoopBossStrike.strikesDone;
        Run(71, 1);
        ++updates;
        // Only the change from unfocused to focused counts as a camera move, so a focus held over
        // many updates is counted once.
        if (g_CoopBossStrike.focused && !focused)
            ++focusMoves;
        focused = g_CoopBossStrike.focused;
        if (g_CoopBossStrike.strikesDone != done) {
            starsAfterStrike.push_back(P(kBoss).stars);
            lastStrikeAt = updates;
        }
    }
    // Players 0, 1 and 2 stand next to the boss (the random warp is only queued here).
    EXPECT_EQ(starsAfterStrike, (std::vector<int32_t>{15, 30, 45}));
    EXPECT_EQ(g_CoopBossStrike.totalStars, 45);
    EXPECT_EQ(focusMoves, 3) << "no fourth camera move";
    // At 60 updates a second, 1.5 s and 0.5 s make 90 + 30 = 120 updates.
    EXPECT_NEAR(updates - lastStrikeAt, 120, 1) << "1.5 s to the end of the strike, 0.5 s more";
    int warps = 0;
    for (const SPlayerEvent& e : g_PlayerEventQueue)
        warps += e.kind == 16 && e.player == -1;
    EXPECT_EQ(warps, 3);
    Start(71, 9);
    EXPECT_FALSE(Active(71)) << "no boss, no strike";
}

TEST_F(CoopBoard, MinionBattlesFightUpToTwoEnemiesInTurn)
{
    SFieldNpc crew;
    crew.unitId = 30002;
    crew.linkedPlayer = 0;
    // The crew member is placed at index 1 behind an empty entry, so that the entry number carried
    // by the battle event can be told from a default of 0.
    g_FieldNpcs = {SFieldNpc(), crew};
    struct SCase {
        const char* what;
        bool secondBoss;     // a second record on the boss's team
        bool knockOutFirst;  // the first opponent is knocked out in its battle
        int battles;
    };
    for (const SCase& c : {SCase{"one enemy twice", false, false, 2}, SCase{"two enemies", true, true, 2},
                           SCase{"the only enemy falls", false, true, 1}}) {
        SCOPED_TRACE(c.what);
        P(kBoss).hp = 10;
        // Shrinking to five records removes the second enemy an earlier case added.
        g_Players.resize(5);
        if (c.secondBoss) {
            CInGamePlayer& summon = g_Players.emplace_back();
            // The index must equal the record's position in g_Players, which is 5 after the
            // resize.
            summon.playerIndex = summon.turnSlot = 5;
            summon.hp = summon.maxHp = 10;
            summon.teamId = P(kBoss).teamId;
            summon.panel = summon.nextPanel = kBossPanel;
        }
        g_PlayerEventQueue.clear();
        Start(72, 0);
        ASSERT_TRUE(Active(72));
        std::vector<int32_t> opponents;
        // The battles are not fought. Each queued event is taken out and noted, and the sequence
        // goes on to its next battle.
        for (int n = 0; n < 1000 && Active(72); ++n) {
            Run(72, 1);
            if (g_PlayerEventQueue.empty())
                continue;
            // The event is copied because pop_back ends the life of the element that back() refers
            // to.
            const SPlayerEvent battle = g_PlayerEventQueue.back();
            g_PlayerEventQueue.pop_back();
            EXPECT_EQ(battle.kind, 2);
            EXPECT_EQ(battle.param[0], 101) << "the crew member, entry 1";
            EXPECT_EQ(battle.param[1], 1);
            EXPECT_EQ(battle.param[2], P(battle.player).panel);
            opponents.push_back(battle.player);
            // The knock-out comes after the first battle is queued and before the second opponent
            // is chosen. With two enemies the other one is fought next; with one, the sequence
            // ends after a single battle.
            if (c.knockOutFirst && opponents.size() == 1)
                P(battle.player).hp = 0;
        }
        EXPECT_EQ(int(opponents.size()), c.battles);
        if (c.secondBoss) {
            EXPECT_NE(opponents[0], opponents[1]);
        }
        for (int32_t o : opponents)
            EXPECT_GE(o, 4) << "only the boss team is fought";
    }
    // Nobody to fight: no sequence, the user shrugs.
    for (size_t i = 4; i < g_Players.size(); ++i)
        g_Players[i].hp = 0;
    Start(72, 0);
    EXPECT_FALSE(Active(72));
    EXPECT_EQ(P(0).motionKind, 2);
    Start(72, 1);
    EXPECT_FALSE(Active(72)) << "player 1 has no crew member";
}

} // namespace
