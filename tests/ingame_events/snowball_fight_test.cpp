// The snowball fight of the snow-castle mode, headless on a 9 x 9 field of plain panels: who may
// start one, the sides and roles, hits and the dropped snow, the decisions of computers and of
// other machines, and whole fights of computer players.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "board/field_info.h"
#include "engine/random.h"
#include "ingame_events/aoe_select_event.h"
#include "ingame_events/aoe_select_event_button.h"
#include "ingame_events/card_select_event.h"
#include "ingame_events/snowball_fight_event.h"
#include "ingame_events/snowball_fight_looks.h"
#include "match/match_scene.h"
#include "shell/base/display_state.h"
#include "ingame_events/snowball_fight_messages.h"
#include "ingame_events/snowball_fight_start.h"
#include "ingame_events/snowball_objects.h"
#include "match/routes.h"
#include "match/state/game_event_stack.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/match_object_pool.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "match/state/player_accessors.h"
#include "match/state/player_objects.h"
#include "match/state/player_resources.h"
#include "match/state/status_effect_list.h"
#include "rules/card_use_rules.h"
#include "rules/status_effects.h"
#include "shell/base/frame_globals.h"
#include "sound/character_voices.h"
#include "tests/support/match_fixture.h"
#include "tests/support/match_services.h"
#include "tests/support/message_peer.h"
#include "tests/support/online_session.h"
#include "tests/support/test_steam.h"

namespace {

// Width and height of the square field alike, so panel numbers run from 0 to 80 and kW * kW = 81
// is the first number off the board, which the start message test sends as a bad panel.
constexpr int kW = 9;

// Panels are numbered row by row from the top left: At(5, 4) = 5 + 9 * 4 = 41, the value the
// layout test finds in the encoded start message. The arguments are not checked, so a column of 9
// would give the first panel of the next row.
int At(int column, int row)
{
    return column + kW * row;
}

// Builds a fresh four-player match for each test and keeps a pointer to the match's own fight
// event. Tests either drive the fight by hand (StartRound, AcceptDecision, setting m_Stage) or
// step the event stack. Nearly all state sits in globals such as g_Players, g_MatchInput and
// g_FrameDeltaMs, so whatever SetUp leaves alone must be put back by the test that changed it.
class SnowballFight : public ::testing::Test {
protected:
    // Some tests call this again in their own loops to get a fresh match for each case, so it must
    // work on top of a match that is already set up. An ASSERT that fails in here returns from
    // SetUp alone.
    void SetUp() override
    {
        // A screen of its own: the balls land by their place on the screen, and another test's
        // size (or a size beside another's scale) would play other fights.
        g_ResolutionWidth = 1280;
        g_ResolutionHeight = 720;
        // Gives 1.6 across and 1.2 down. Size and scale have to change together.
        g_ScaleX = 1280.0f / 800.0f;
        g_ScaleY = 720.0f / 600.0f;
        // The installer must be in place before SetUpMatch builds the match below.
        testsupport::SetMatchServicesInstaller(&testsupport::InstallEventMatchServices);
        testsupport::SMatchDescription d;
        d.gameMode = GameModeSnowCastle;
        d.grid.width = d.grid.height = kW;
        // One entry for each of the 81 panels. Kind 1 can be stood on; the cornered case of the
        // attack card test sets panels to kind 0 to close them.
        d.grid.kinds.assign(size_t(kW * kW), 1);
        d.grid.arrows.assign(size_t(kW * kW), 0);
        testsupport::SetUpMatch(d);
        // 0 starts at the left; 1 stands four panels to its right with 2 beside it; 3 far away.
        Place({At(1, 4), At(5, 4), At(5, 5), At(8, 0)});
        // Equal players with empty hands, no snow and nothing played this turn, so a test states
        // only what differs. A leftover cardPlayed or turnActionUsed would forbid the fight.
        for (int i = 0; i < 4; ++i) {
            g_Players[size_t(i)].hp = 10;
            g_Players[size_t(i)].stars = 100;
            g_Players[size_t(i)].level = 5;
            g_Players[size_t(i)].hand.clear();
            g_Players[size_t(i)].turnActionUsed = 0;
            g_Players[size_t(i)].cardPlayed = 0;
            // With true the shown count follows at once; the pickup test passes false to leave the
            // shown count behind the real one.
            Match_SetSnowCount(i, 0, true);
        }
        // Exactly the price of a fight, so a start leaves player 0 with 0.
        Match_SetSnowCount(0, 10, true);
        // 40 updates make one second; the update counts in the tests are worked out from this
        // step.
        g_FrameDeltaMs = 25.0f;
        fight = Evt_GetSnowballFight();
        ASSERT_NE(fight, nullptr);
    }
    void TearDown() override
    {
        // The match goes first, then the installer it was built with.
        testsupport::ClearMatchForTest();
        testsupport::SetMatchServicesInstaller(nullptr);
    }
    // Sets panel and nextPanel together so that nobody is between two panels. Players past the end
    // of the list stay where they are, and the list may hold at most one entry for each player, as
    // the index is not checked.
    static void Place(const std::vector<int>& panels)
    {
        for (size_t i = 0; i < panels.size(); ++i)
            g_Players[i].panel = g_Players[i].nextPanel = panels[i];
    }
    // Updates the match's event stack, objects, carried snow and camera until the fight is over.
    int RunFight(int limit = 60000)
    {
        // The count returned does not tell a finished fight from one stopped by the limit; the
        // caller has to look at IsActive() for that.
        int n = 0;
        // The limit turns a stuck fight into a failed check instead of a hang: 60000 updates of 25
        // ms are 1500 seconds of play.
        while (fight->IsActive() && n < limit) {
            Evt_RunEventStackStep(g_MatchInput);
            View_UpdateMatchObjects();
            for (int i = 0; i < 4; ++i)
                Match_UpdatePlayerObjects(i);
            View_UpdateCamera();
            ++n;
        }
        return n;
    }
    // Belongs to the match, not to the fixture, and is fetched anew by each SetUp. It is a single
    // event used for fight after fight.
    CQZAGameEvent_SnowballFight* fight = nullptr;
};

// Spoils one condition at a time and mends it before the next, so each refusal has a single cause.
// The ban comes last because it is not taken off again.
TEST_F(SnowballFight, WhoMayStartOne)
{
    EXPECT_TRUE(Evt_CanStartSnowballFight(0)); // exactly the cost, a player four panels away
    Match_SetSnowCount(0, 9, true);
    EXPECT_FALSE(Evt_CanStartSnowballFight(0));
    Match_SetSnowCount(0, 10, true);
    // Player 2 is now three columns and one row away and does not count as a target either.
    Place({At(2, 4), At(5, 4), At(5, 5), At(8, 0)}); // three panels away: no target
    EXPECT_FALSE(Evt_CanStartSnowballFight(0));
    Place({At(1, 4), At(5, 4), At(5, 5), At(8, 0)});
    g_Players[0].cardPlayed = 1;
    EXPECT_FALSE(Evt_CanStartSnowballFight(0));
    g_Players[0].cardPlayed = 0;
    g_Players[0].turnActionUsed = 1;
    EXPECT_FALSE(Evt_CanStartSnowballFight(0));
    g_Players[0].turnActionUsed = 0;
    SStatusEffect ban;
    ban.cardId = kSnowballBanStatus;
    ban.turns = 99;
    ban.stacks = 1;
    Rule_ApplyStatusEffect(ban, 0, false, 999);
    EXPECT_FALSE(Evt_CanStartSnowballFight(0));
}

// Participants come with the starter first on side 0, then the player on the target panel and the
// one beside it on side 1. Player 3 is too far from the target and gets role -1.
TEST_F(SnowballFight, StartPaysAndGathersBothSides)
{
    // Starter, target panel and token; the token is the number by which decision messages are
    // matched to this fight.
    Evt_StartSnowballFight(0, At(5, 4), 77);
    EXPECT_EQ(Match_GetSnowCount(0), 0);
    EXPECT_EQ(g_MatchPhase, 211);
    ASSERT_TRUE(fight->IsActive());
    ASSERT_EQ(fight->m_Participants.size(), 3u);
    EXPECT_EQ(fight->m_Participants[0].player, 0);
    EXPECT_EQ(fight->m_Participants[0].side, 0);
    EXPECT_EQ(fight->m_Participants[1].side, 1);
    EXPECT_EQ(fight->m_Participants[2].side, 1);
    EXPECT_EQ(fight->GetPlayerRole(3), -1);
    // Called by hand, so the roles are there without running the intro through the event stack.
    fight->StartRound(); // round 0: side 0 attacks
    // Role 0 attacks and role 1 defends.
    EXPECT_EQ(fight->GetPlayerRole(0), 0);
    EXPECT_EQ(fight->GetPlayerRole(1), 1);
    // The snowball cards only for their role in a running fight; no other card meanwhile.
    EXPECT_FALSE(Rule_CanUseCard(kSnowballReflectCard, 0, false, false));
    EXPECT_TRUE(Rule_CanUseCard(kSnowballReflectCard, 1, false, false));
    EXPECT_FALSE(Rule_CanUseCard(kSnowballAttackCard, 1, false, false));
    EXPECT_TRUE(Rule_CanUseCard(kSnowballAttackCard, 0, false, false));
    EXPECT_TRUE(fight->IsPlayerChoosing(1));
    // Ends the fight at once. The attack card, allowed a moment ago, is refused again because its
    // use hangs on a running fight.
    fight->Deactivate();
    EXPECT_FALSE(Rule_CanUseCard(kSnowballAttackCard, 0, false, false));
}

// The card button offers the hand's snowball card of the role, as the card table builds 1110 and
// 1111; no other card counts.
TEST_F(SnowballFight, TheCardsOfEachRoleAreKnownFromTheCardTable)
{
    // The later tests draw from the random numbers as this program leaves them.
    SMersenneTwister saved;
    Eng_SaveRandomState(&saved);
    Evt_StartSnowballFight(0, At(5, 4), 5);
    Eng_RestoreRandomState(saved);
    SSnowballParticipant* p = fight->FindParticipant(0);
    ASSERT_NE(p, nullptr);
    // The last hand holds both cards behind an ordinary one: place in the hand does not matter,
    // and both answers may be true together because they ask about the hand and not about the
    // role.
    const struct {
        std::vector<int32_t> hand;
        bool attack, reflect;
    } cases[] = {
        {{kSnowballAttackCard}, true, false},
        {{kSnowballReflectCard}, false, true},
        {{kSnowballBanStatus, 101}, false, false},
        {{101, kSnowballReflectCard, kSnowballAttackCard}, true, true},
    };
    // The participant is fetched once and the hand changes under it, so the answers must be read
    // from g_Players at each call and not kept from the start of the fight.
    for (const auto& c : cases) {
        g_Players[0].hand.clear();
        for (int32_t card : c.hand)
            g_Players[0].hand.push_back(SHandCard{card, 0, 1});
        // The first card names the failing case, so a new case needs at least one card: front() of
        // an empty vector is undefined.
        EXPECT_EQ(p->HoldsAttackCard(), c.attack) << c.hand.front();
        EXPECT_EQ(p->HoldsReflectCard(), c.reflect) << c.hand.front();
    }
}

TEST_F(SnowballFight, MoveOptionsStayInTheAreaAndOffTheOpponents)
{
    Evt_StartSnowballFight(0, At(5, 4), 5);
    // Refers into m_Participants, so it holds only while that list is not rebuilt.
    const SSnowballParticipant& a = fight->m_Participants[0];
    std::vector<int32_t> own = fight->GetMoveOptions(a);
    // Sorted because the order of the options is no part of the rule. By panel number the five are
    // 28, 36, 37, 38 and 46: above, left, own, right and below.
    std::sort(own.begin(), own.end());
    EXPECT_EQ(own, (std::vector<int32_t>{At(1, 3), At(0, 4), At(1, 4), At(2, 4), At(1, 5)}));
    // An opponent standing in the area takes its panel out of the options.
    g_Players[1].panel = At(2, 4);
    own = fight->GetMoveOptions(a);
    EXPECT_TRUE(std::find(own.begin(), own.end(), At(2, 4)) == own.end());
    EXPECT_EQ(own.size(), 4u);
}

// The count is halved rounding down, and the same half is dropped as pickups: 7 keeps 3 and drops
// 3, and the odd one is lost. With 1 nothing is kept or dropped. A later hit adds its thrower to
// the hitters and leaves the snow alone.
TEST_F(SnowballFight, AHitDropsHalfTheSnowOnlyTheFirstTime)
{
    struct Case {
        int snow, kept, dropped;
    };
    for (const Case c : {Case{7, 3, 3}, Case{1, 0, 0}, Case{0, 0, 0}, Case{10, 5, 5}}) {
        Match_SetSnowCount(1, c.snow, true);
        // Stands outside any fight: TakeHit needs no more than the player number to find the snow.
        SSnowballParticipant p;
        p.player = 1;
        p.TakeHit({0});
        EXPECT_EQ(Match_GetSnowCount(1), c.kept) << c.snow;
        EXPECT_EQ(p.droppedPickups.size(), size_t(c.dropped)) << c.snow;
        EXPECT_TRUE(p.out);
        // Without the check on an earlier hit this would halve again, 10 to 5 to 2.
        p.TakeHit({2});
        EXPECT_EQ(Match_GetSnowCount(1), c.kept) << "hit again: " << c.snow;
        EXPECT_EQ(p.droppedPickups.size(), size_t(c.dropped));
        EXPECT_EQ(p.hitters, (std::vector<int32_t>{0, 2}));
    }
}

// Pins the bytes that two machines must agree on. Values lie low byte first, so token 0xBEEF
// becomes EF BE.
TEST_F(SnowballFight, DecisionMessageLayout)
{
    SSnowballDecisionMessage m;
    m.token = 0xBEEF;
    m.player = 2;
    m.targets[0] = 40;
    m.targets[1] = -1;
    m.cardHandIndex = -1;
    const SGamePacket p = Evt_EncodeSnowballDecision(m);
    // The eight leading bytes begin with the kind, 65. The body follows: token at 8, player at 10,
    // a zero byte, two 16-bit targets at 12 and 14, the hand index at 16. A -1 is FF FF as a
    // target and FF as a hand index.
    const std::vector<uint8_t> head(p.begin(), p.begin() + 18);
    EXPECT_EQ(head, (std::vector<uint8_t>{65, 0, 0, 0, 0, 0, 0, 0, 0xEF, 0xBE, 2, 0, 40, 0, 0xFF, 0xFF, 0xFF, 0}));
    SSnowballDecisionMessage back;
    ASSERT_TRUE(Evt_DecodeSnowballDecision(p, back));
    EXPECT_EQ(back.token, 0xBEEF);
    EXPECT_EQ(back.targets[0], 40);
    EXPECT_EQ(back.cardHandIndex, -1);
    SSnowballStartMessage s{At(5, 4), 0x1234};
    const SGamePacket q = Evt_EncodeSnowballStart(s);
    // Here the panel takes four bytes, 41 for At(5, 4), and the token the next two.
    EXPECT_EQ(std::vector<uint8_t>(q.begin() + 8, q.begin() + 14), (std::vector<uint8_t>{41, 0, 0, 0, 0x34, 0x12}));
    SSnowballStartMessage sb;
    EXPECT_FALSE(Evt_DecodeSnowballStart(p, sb)); // another kind
    ASSERT_TRUE(Evt_DecodeSnowballStart(q, sb));
    EXPECT_EQ(sb.targetPanel, At(5, 4));
    EXPECT_EQ(sb.token, 0x1234);
}

TEST_F(SnowballFight, ReceivedDecisionsAreBroughtWithinTheRules)
{
    // With all three fighters remote no computer decides for them, so each decision below comes
    // from AcceptDecision.
    g_Players[1].controllerKind = kControllerRemoteHuman;
    g_Players[2].controllerKind = kControllerRemoteHuman;
    g_Players[0].controllerKind = kControllerRemoteHuman;
    // Index 0 is the defender's card and index 1 the attacker's; the message below names index 1
    // while player 1 defends, so the index is valid but the card is not.
    g_Players[1].hand = {SHandCard{kSnowballReflectCard, 0, 1}, SHandCard{kSnowballAttackCard, 0, 1}};
    g_Players[0].hand = {SHandCard{kSnowballAttackCard, 0, 1}};
    Evt_StartSnowballFight(0, At(5, 4), 9);
    fight->StartRound();
    // Builds the packet from plain values; -1 stands for no second target and for no card.
    const auto decision = [](uint16_t token, int player, int16_t t0, int16_t t1, int8_t card) {
        SSnowballDecisionMessage m;
        m.token = token;
        m.player = uint8_t(player);
        m.targets[0] = t0;
        m.targets[1] = t1;
        m.cardHandIndex = card;
        return Evt_EncodeSnowballDecision(m);
    };
    EXPECT_FALSE(fight->AcceptDecision(decision(8, 1, At(5, 4), -1, -1), 1)); // another fight's token
    EXPECT_FALSE(fight->AcceptDecision(decision(9, 3, At(5, 4), -1, -1), 3)); // not in the fight
    // A defender's step off its options becomes its own panel; a hand index naming the wrong card
    // is no card.
    ASSERT_TRUE(fight->AcceptDecision(decision(9, 1, At(0, 0), -1, 1), 1));
    SSnowballParticipant* d = fight->FindParticipant(1);
    EXPECT_EQ(d->targets, (std::vector<int32_t>{At(5, 4)}));
    EXPECT_EQ(d->cardHandIndex, -1);
    // The first decision stands, so a repeated message cannot change it.
    EXPECT_FALSE(fight->AcceptDecision(decision(9, 1, At(5, 4), -1, -1), 1)); // decided already
    // The attacker's two targets stand with its attack card, and the card shows here too.
    ASSERT_TRUE(fight->AcceptDecision(decision(9, 0, At(5, 4), At(5, 5), 0), 0));
    SSnowballParticipant* a = fight->FindParticipant(0);
    EXPECT_EQ(a->targets, (std::vector<int32_t>{At(5, 4), At(5, 5)}));
    EXPECT_EQ(a->cardHandIndex, 0);
    EXPECT_EQ(a->cardEffect, kSnowballAttackCard);
}

// The message claims two targets and hand index 3 while the hand is empty. The index becomes -1,
// the first target falls out as no opponent can stand there, and the second becomes the single
// throw.
TEST_F(SnowballFight, AttackerWithoutTheCardThrowsOnceAtAnOpponentsOption)
{
    g_Players[0].controllerKind = kControllerRemoteHuman;
    Evt_StartSnowballFight(0, At(5, 4), 9);
    fight->StartRound();
    SSnowballDecisionMessage m;
    m.token = 9;
    m.player = 0;
    m.targets[0] = At(1, 1); // not where an opponent may stand
    m.targets[1] = At(5, 5);
    m.cardHandIndex = 3;
    ASSERT_TRUE(fight->AcceptDecision(Evt_EncodeSnowballDecision(m), 0));
    SSnowballParticipant* a = fight->FindParticipant(0);
    EXPECT_EQ(a->targets, (std::vector<int32_t>{At(5, 5)}));
    EXPECT_EQ(a->cardHandIndex, -1);
}

// The person attacking with 1110 aims at two panels, but at no more than the opponents may stand
// on: a panel cannot be picked twice, so with one between them a single click decides.
TEST_F(SnowballFight, TheAttackCardAsksForNoMorePicksThanTheOpponentsHavePanels)
{
    // The cornered case closes panels of the field, so the fresh match from SetUp is what gives
    // the second case its open board again.
    for (const bool cornered : {true, false}) {
        SetUp();
        // The local person is the one for whom the fight opens the panel selection; both the
        // controller kind and g_LocalPlayer have to say so.
        g_Players[0].controllerKind = kControllerLocalHuman;
        g_LocalPlayer = 0;
        g_Players[0].hand = {SHandCard{kSnowballAttackCard, 0, 1}};
        if (cornered) {
            // 1 alone on the target panel, with no panel beside it to step to.
            Place({At(1, 4), At(5, 4), At(8, 8), At(8, 0)});
            for (int panel : {At(4, 4), At(6, 4), At(5, 3), At(5, 5)})
                g_Board.panels[size_t(panel)].SetBaseKind(0);
        }
        Evt_StartSnowballFight(0, At(5, 4), 21);
        // Steps through the intro to stage 1, where the decisions are made. 4000 updates are 100
        // seconds, and the check below tells arrival from giving up.
        for (int n = 0; n < 4000 && fight->m_Stage != 1; ++n)
            Evt_RunEventStackStep(g_MatchInput);
        ASSERT_EQ(fight->m_Stage, 1);
        // m_LocalRole counts differently from GetPlayerRole: the attacker is 1 here and 0 there.
        ASSERT_EQ(fight->m_LocalRole, 1);
        ASSERT_TRUE(fight->m_LocalCardAvailable);
        // The fight uses the match's shared selection events. dynamic_cast gives null for an empty
        // slot as well as for another type, so the check on the pointers covers both.
        auto* select = dynamic_cast<CQZAGameEvent_AoESelect*>(g_GameEventSlots[GameEventSlotAoESelect]);
        auto* cards = dynamic_cast<CQZAGameEvent_CardSelect*>(g_GameEventSlots[GameEventSlotCardSelect]);
        ASSERT_TRUE(select && cards && select->IsActive());
        // A copy, since the clicks below work on the selection itself.
        const std::vector<int32_t> candidates = select->Candidates();
        ASSERT_EQ(candidates.size() == 1, cornered) << candidates.size();
        // The hand's 1110 chosen through the card button.
        cards->Start(0);
        cards->m_Selected = 0;
        cards->Deactivate();
        fight->m_CardSelectOpen = 1;
        Evt_RunEventStackStep(g_MatchInput);
        // The smaller of the card's two throws and the number of candidates. Asking for two with
        // one candidate would leave the person unable to finish.
        EXPECT_EQ(select->m_PickCount, cornered ? 1 : 2);
        // A click on the first candidate.
        SVector3 at{};
        ASSERT_TRUE(Match_GetPanelPos(candidates[0], at));
        g_MatchState.cursorPoint = at;
        // The button stays pressed for both steps. In the open case that still leaves one pick to
        // make, as the same panel does not count twice.
        g_MatchInput.leftButton = INPUT_PRESSED;
        Evt_RunEventStackStep(g_MatchInput);
        Evt_RunEventStackStep(g_MatchInput);
        // The input is global; a button left down would click in the next case too.
        g_MatchInput.leftButton = INPUT_UP;
        const SSnowballParticipant* p = fight->FindParticipant(0);
        EXPECT_EQ(p->decided != 0, cornered) << "cornered " << cornered;
        if (cornered) {
            EXPECT_EQ(p->targets, (std::vector<int32_t>{At(5, 4)}));
            EXPECT_EQ(p->cardEffect, kSnowballAttackCard);
        }
    }
}

// The card button sits low over the board: a click on it opens the card choice and picks no
// panel behind it.
class CHoverButton final : public IEventButton {
public:
    // Stands in for the real button with a plain hit box, so the test needs no textures and knows
    // exactly where the button is.
    explicit CHoverButton(const SEventButtonLook& look) : m_Look(look) {}
    void Update(const SInputState& input) override
    {
        // A box of 128 by 52 pixels around the look's position, edges excluded.
        m_Hovered = std::abs(float(input.mouseX) - m_Look.x) < 64.0f &&
                    std::abs(float(input.mouseY) - m_Look.y) < 26.0f;
        // Set anew by each update, so a click not consumed before the next one is gone.
        m_Clicked = m_Hovered && input.leftButton == INPUT_PRESSED;
    }
    // Hands out a click once and clears it, so one press cannot open the choice twice.
    bool ConsumeClick() override { return std::exchange(m_Clicked, false); }
    bool IsHovered() const override { return m_Hovered; }
    void Draw() override {}

    // The button itself belongs to the event that asked for it; this copy lets the test read the
    // look last requested.
    static inline SEventButtonLook s_LastLook;
    SEventButtonLook m_Look;
    bool m_Hovered = false, m_Clicked = false;
};

TEST_F(SnowballFight, AClickOnTheCardButtonPicksNoPanelBehindIt)
{
    // Its destructor takes the maker off on each way out, also when an ASSERT returns early, so
    // later tests do not get this button.
    struct SMakerReset {
        ~SMakerReset() { Evt_SetEventButtonMaker(nullptr); }
    } reset;
    Evt_SetEventButtonMaker([](const SEventButtonLook& look) -> std::unique_ptr<IEventButton> {
        CHoverButton::s_LastLook = look;
        return std::make_unique<CHoverButton>(look);
    });
    g_Players[0].controllerKind = kControllerLocalHuman;
    g_LocalPlayer = 0;
    g_Players[0].hand = {SHandCard{kSnowballAttackCard, 0, 1}};
    Evt_StartSnowballFight(0, At(5, 4), 21);
    for (int n = 0; n < 4000 && fight->m_Stage != 1; ++n)
        Evt_RunEventStackStep(g_MatchInput);
    ASSERT_EQ(fight->m_Stage, 1);
    ASSERT_TRUE(fight->m_LocalCardAvailable);
    // The button stands 51 below the team panel's middle, at 0.8, pulsing with the match's frames,
    // without the hover tint.
    const SEventButtonLook& look = CHoverButton::s_LastLook;
    // The scale is 1.2 at 1280 x 720, and the fully shown panel stands at 360 + 148 + 48 = 556, so
    // the button is expected at 640, 607.
    const float s = Evt_SnowballUiScale(g_ResolutionWidth, g_ResolutionHeight);
    EXPECT_EQ(look.x, float(g_ResolutionWidth / 2));
    EXPECT_EQ(look.y, float(Evt_SnowballPanelY(g_ResolutionHeight, s, 1.0f) + 51));
    EXPECT_EQ(look.scale, 0.8f);
    // Compares addresses: the look must point at the running counter itself, since a copy of its
    // value would stand still.
    EXPECT_EQ(look.pulseClock, &g_MatchFrameCounter);
    EXPECT_EQ(look.pulseFactor, 0.2f);
    EXPECT_FALSE(look.hoverHighlight);
    auto* select = dynamic_cast<CQZAGameEvent_AoESelect*>(g_GameEventSlots[GameEventSlotAoESelect]);
    ASSERT_TRUE(select && select->IsActive());
    // The board point under the pointer is a candidate, and the pointer is over the button.
    SVector3 at{};
    ASSERT_TRUE(Match_GetPanelPos(select->Candidates()[0], at));
    // Both places are set by hand and need not agree: the board point would pick a candidate while
    // the mouse is over the button, and the button has to win.
    g_MatchState.cursorPoint = at;
    g_MatchInput.mouseX = int32_t(CHoverButton::s_LastLook.x);
    g_MatchInput.mouseY = int32_t(CHoverButton::s_LastLook.y);
    g_MatchInput.leftButton = INPUT_PRESSED;
    Evt_RunEventStackStep(g_MatchInput);
    g_MatchInput.leftButton = INPUT_UP;
    const SSnowballParticipant* p = fight->FindParticipant(0);
    EXPECT_FALSE(p->decided);
    EXPECT_TRUE(p->targets.empty());
    EXPECT_TRUE(fight->m_CardSelectOpen);
}

// While a played card is shown (stage 7) the match's card display is drawn once more over the
// team panel; in the other stages only the match draws it.
TEST_F(SnowballFight, ThePlayedCardsDisplayComesOverThePanelInStageSeven)
{
    // Static because a lambda without captures cannot reach an ordinary local. It is set to 0
    // separately since the initialiser runs once for the whole program, also when the test is
    // repeated.
    static int s_Displays = 0;
    s_Displays = 0;
    SSnowballFightLooks looks;
    looks.drawCardUseDisplay = [] { ++s_Displays; };
    Evt_SetSnowballFightLooks(looks);
    Evt_StartSnowballFight(0, At(5, 4), 21);
    for (int n = 0; n < 4000 && fight->m_Stage != 1; ++n)
        Evt_RunEventStackStep(g_MatchInput);
    ASSERT_EQ(fight->m_Stage, 1);
    fight->Draw();
    EXPECT_EQ(s_Displays, 0);
    // Set by hand; Draw() goes by the stage alone here, with no card really played.
    fight->m_Stage = 7;
    fight->Draw();
    EXPECT_EQ(s_Displays, 1);
    // The looks are global, so the default ones go back for the tests that follow.
    Evt_SetSnowballFightLooks(SSnowballFightLooks());
}

// Panels 81 and -1 lie just outside the board on either side. Then the ordinary start rule applies
// to messages too: 9 snow is one short. None of the refusals may leave a fight running, and the
// one accepted takes its token from the message.
TEST_F(SnowballFight, StartMessagesNeedAPanelAndTheRule)
{
    g_Players[0].controllerKind = kControllerRemoteHuman;
    EXPECT_FALSE(Evt_ApplySnowballStartMessage(0, Evt_EncodeSnowballStart({kW * kW, 3})));
    EXPECT_FALSE(Evt_ApplySnowballStartMessage(0, Evt_EncodeSnowballStart({-1, 3})));
    Match_SetSnowCount(0, 9, true);
    EXPECT_FALSE(Evt_ApplySnowballStartMessage(0, Evt_EncodeSnowballStart({At(5, 4), 3})));
    EXPECT_FALSE(fight->IsActive());
    Match_SetSnowCount(0, 10, true);
    EXPECT_TRUE(Evt_ApplySnowballStartMessage(0, Evt_EncodeSnowballStart({At(5, 4), 3})));
    EXPECT_TRUE(fight->IsActive());
    EXPECT_EQ(fight->m_Token, 3);
}

TEST_F(SnowballFight, ComputersFightToTheEndAndTheStarterIsBanned)
{
    Match_SetSnowCount(0, 30, true);
    Match_SetSnowCount(1, 7, true);
    Match_SetSnowCount(2, 4, true);
    // 31 snow remain in play once the starter has paid.
    const int total = 30 + 7 + 4 - 10;
    Evt_StartSnowballFight(0, At(5, 4), 1234);
    const int updates = RunFight();
    ASSERT_FALSE(fight->IsActive()) << "stuck in stage " << fight->m_Stage << " after " << updates;
    EXPECT_TRUE(Rule_HasStatusEffect(0, kSnowballBanStatus));
    EXPECT_FALSE(Rule_HasStatusEffect(1, kSnowballBanStatus));
    EXPECT_FALSE(Evt_CanStartSnowballFight(0));
    // Snow only moves between the fighters; an odd count loses one on its first hit.
    int now = 0, out = 0;
    for (int i = 0; i < 3; ++i)
        now += Match_GetSnowCount(i);
    for (const SSnowballParticipant& p : fight->m_Participants)
        out += p.out;
    EXPECT_LE(now, total);
    // Leaves room for two odd hits: 7 splits into 3 and 3 with one gone, so 31 may end as 29.
    EXPECT_GE(now, total - 2);
    EXPECT_GE(fight->m_Round, 0);
    // Without a winner the fight has to have gone the full six rounds, counted from 0 to 5. A win
    // needs at least one fighter hit.
    if (fight->m_WinningSide < 0)
        EXPECT_EQ(fight->m_Round, 5);
    else
        EXPECT_GE(out, 1);
    // No selection event or other helper may still be running on the stack after the fight.
    EXPECT_TRUE(g_GameEventStack.empty() || !g_GameEventStack.back()->IsActive());
}

// The state is saved once and both runs start from it. Any source of chance outside the match's
// generator, or anything carried over from the first fight, would show as a different outcome.
TEST_F(SnowballFight, TheSameSeedFightsTheSameWay)
{
    SMersenneTwister saved;
    Eng_SaveRandomState(&saved);
    const auto run = [this, &saved] {
        SetUp();
        Match_SetSnowCount(1, 7, true);
        Match_SetSnowCount(2, 5, true);
        // Restored after SetUp, so numbers drawn while building the match do not shift the fight.
        Eng_RestoreRandomState(saved);
        Evt_StartSnowballFight(0, At(5, 4), 42);
        RunFight();
        // Rounds, winner and the three snow counts: five values compared as one.
        std::vector<int> outcome = {fight->m_Round, fight->m_WinningSide};
        for (int i = 0; i < 3; ++i)
            outcome.push_back(Match_GetSnowCount(i));
        return outcome;
    };
    const std::vector<int> first = run();
    EXPECT_EQ(run(), first);
}

// One voice request with the fight's stage and stage time at the moment it was made, since both
// have moved on when the lines are checked.
struct SHeardLine {
    int player, category, stage;
    float time;
};
// At file level because the observer is a plain function and has no other way to reach them.
std::vector<SHeardLine> s_Heard;
const CQZAGameEvent_SnowballFight* s_Listening = nullptr;

// s_Listening is read without a check, so it must be set before the observer is installed.
void HearLine(int, int category, int, int player, int)
{
    s_Heard.push_back({player, category, s_Listening->m_Stage, s_Listening->m_StageTime});
}

// No voice files are loaded here, so every line falls back to its general category: the
// challenge 12, the answer 13, the victory 18 and the defeat 19.
TEST_F(SnowballFight, TheSidesSpeakAtTheIntroAndTheResult)
{
    SMersenneTwister saved;
    Eng_SaveRandomState(&saved);
    bool decided = false;
    // Goes on until one fight is won, up to six. Fights without a winner are checked as well: they
    // must bring neither victory nor defeat lines.
    for (uint16_t token = 1; token <= 6 && !decided; ++token) {
        SetUp();
        Match_SetSnowCount(1, 6, true);
        Eng_RestoreRandomState(saved);
        Eng_RandomInt(0, token); // another fight for each token
        s_Heard.clear();
        // SetUp has just fetched the fight again, so the listener is pointed at it before the
        // observer goes in.
        s_Listening = fight;
        g_VoiceRequestObserver = HearLine;
        Evt_StartSnowballFight(0, At(5, 4), token);
        int stage = fight->m_Stage;
        size_t resultFrom = 0;
        for (int n = 0; n < 60000 && fight->IsActive(); ++n) {
            // Taken before the step, so when the step enters stage 12 the lines spoken in that
            // same step count as lines of the result.
            const size_t before = s_Heard.size();
            Evt_RunEventStackStep(g_MatchInput);
            View_UpdateMatchObjects();
            for (int i = 0; i < 4; ++i)
                Match_UpdatePlayerObjects(i);
            View_UpdateCamera();
            if (fight->m_Stage == 12 && stage != 12)
                resultFrom = before;
            stage = fight->m_Stage;
        }
        // Removed before the first ASSERT, which may leave the test and would otherwise keep the
        // observer installed for later ones.
        g_VoiceRequestObserver = nullptr;
        ASSERT_FALSE(fight->IsActive()) << "stuck in stage " << fight->m_Stage;
        // Looks through the lines from the first index up to, but not including, the second.
        const auto heard = [&](size_t from, size_t to, auto&& match) {
            return std::any_of(s_Heard.begin() + long(from), s_Heard.begin() + long(to), match);
        };
        // Gives -1 for someone outside the fight, such as player 3.
        const auto side = [&](int player) {
            for (const SSnowballParticipant& p : fight->m_Participants)
                if (p.player == player)
                    return p.side;
            return -1;
        };
        // The challenge may come until just past 3 seconds, while the answer has to come after
        // them; the third check makes sure side 1 is silent before that.
        EXPECT_TRUE(heard(0, s_Heard.size(), [](const SHeardLine& l) {
            return l.stage == 0 && l.player == 0 && l.category == 12 && l.time > 0.5f && l.time <= 3.1f;
        })) << "side 0 challenges";
        EXPECT_TRUE(heard(0, s_Heard.size(), [&](const SHeardLine& l) {
            return l.stage == 0 && side(l.player) == 1 && l.category == 13 && l.time > 3.0f;
        })) << "side 1 answers";
        EXPECT_FALSE(heard(0, s_Heard.size(), [&](const SHeardLine& l) {
            return l.stage == 0 && side(l.player) == 1 && l.time <= 3.0f;
        })) << "side 1 waits for its turn";
        // Fails if stage 12 was not seen, as the start index then still has its first value.
        ASSERT_GT(resultFrom, 0u);
        // The lines of the update that shows the result.
        const size_t to = std::min(s_Heard.size(), resultFrom + 16);
        const int winner = fight->m_WinningSide;
        const bool victory = heard(resultFrom, to, [&](const SHeardLine& l) {
            return l.category == 18 && side(l.player) == winner;
        });
        // Without a winner the side is -1 and 1 - (-1) = 2, which no fighter has, so no defeat can
        // be found.
        const bool defeat = heard(resultFrom, to, [&](const SHeardLine& l) {
            return l.category == 19 && side(l.player) == 1 - winner;
        });
        EXPECT_EQ(victory, winner >= 0) << "token " << token;
        EXPECT_EQ(defeat, winner >= 0) << "token " << token;
        decided = winner >= 0;
    }
    EXPECT_TRUE(decided) << "no fight of these was won";
}

// This machine hosts; player 1 fights on a scripted client, which decides by kind 65 and reads
// the decisions of the computers run here.
TEST_F(SnowballFight, ARemoteParticipantDecidesByMessages)
{
    // Has to run before the peer is made. The inner block ends the peer's life before
    // StopTestSteam.
    testsupport::StartTestSteam();
    {
        testsupport::CMessagePeer peer(612, "Peer");
        testsupport::HostSessionWithPeer(0x3131, peer.Id());
        g_Players[1].controllerKind = kControllerRemoteHuman;
        Match_SetSnowCount(1, 8, true);
        Evt_StartSnowballFight(0, At(5, 4), 0x4242);
        std::vector<int> heard; // the players whose decisions reached the client
        // -1 makes round 0 count as a new round.
        int sent = 0, n = 0, lastRound = -1;
        while (fight->IsActive() && n++ < 60000) {
            SSnowballParticipant* p = fight->FindParticipant(1);
            // Sends while a decision is open, and once in a round: the message may take more than
            // one update to arrive, and without lastRound it would go out again meanwhile.
            if (fight->m_Stage == 1 && p && !p->out && !p->decided && fight->m_Round != lastRound) {
                lastRound = fight->m_Round;
                // One decision a round, after one of another fight (dropped).
                for (uint16_t token : {uint16_t(0x4141), uint16_t(0x4242)}) {
                    SSnowballDecisionMessage m;
                    m.token = token;
                    m.player = 1;
                    // As attacker it aims at the first panel where side 0 may stand; as defender
                    // it stays on its own panel. Both are within the rules, so the decision is
                    // taken unchanged.
                    m.targets[0] =
                        int16_t(fight->IsAttacker(*p) ? fight->GetSideMoveOptions(0)[0] : g_Players[1].panel);
                    ASSERT_TRUE(peer.Send(g_LobbyMembers[0].steamId, Evt_EncodeSnowballDecision(m), 1,
                                          kSnowballDecisionChannel, g_SessionId, uint16_t(sent)));
                    ++sent;
                }
            }
            Evt_RunEventStackStep(g_MatchInput);
            View_UpdateMatchObjects();
            View_UpdateCamera();
            SGamePacket packet{};
            // Empties the channel at each update, so decisions of the two computers are gathered
            // round by round.
            while (peer.Receive(0, kSnowballDecisionChannel, packet)) {
                SSnowballDecisionMessage m;
                if (Evt_DecodeSnowballDecision(packet, m) && m.token == 0x4242)
                    heard.push_back(m.player);
            }
        }
        EXPECT_FALSE(fight->IsActive());
        // Two messages make one round, the dropped one and the real one.
        EXPECT_GE(sent, 2);
        EXPECT_TRUE(std::find(heard.begin(), heard.end(), 0) != heard.end());
        EXPECT_TRUE(std::find(heard.begin(), heard.end(), 2) != heard.end());
        EXPECT_TRUE(std::find(heard.begin(), heard.end(), 1) == heard.end()) << "not sent back to its sender";
        EXPECT_TRUE(Rule_HasStatusEffect(0, kSnowballBanStatus));
    }
    // Ends the online session for the tests after this one; the match globals alone would not take
    // it back.
    g_LobbyMembers.clear();
    g_HostMemberIndex = -1;
    testsupport::StopTestSteam();
}

// ---- The objects ----

TEST(SnowballObjects, ABallEndingWhereItStartsLandsInItsFirstUpdate)
{
    // These tests have no fixture, so each sets the time step itself.
    g_FrameDeltaMs = 25.0f;
    const SVector3 at = Board_Vector(10.0f, 20.0f, 0.0f);
    CQZAGameObject_Snowball ball({0}, 3, at, at, 1.0f, 0.0f, 50.0f);
    // Read before the first update, so this is the angle of a new ball.
    const float angle = ball.GetAngle();
    ball.Update();
    EXPECT_TRUE(ball.HasLanded());
    // Its first step ran from the origin; a ball that stands still keeps its facing.
    CQZAGameObject_Snowball still({0}, 3, Board_Vector(0.0f, 0.0f, 0.0f), Board_Vector(0.0f, 0.0f, 0.0f), 1.0f, 0.0f,
                                  0.0f);
    still.Update();
    EXPECT_EQ(still.GetAngle(), angle);
    EXPECT_FALSE(std::isnan(still.GetAngle()));
}

TEST(SnowballObjects, ARedirectedBallStartsAgainFromWhereItLanded)
{
    g_FrameDeltaMs = 25.0f;
    const SVector3 at = Board_Vector(0.0f, 0.0f, 0.0f);
    CQZAGameObject_Snowball ball({0}, 3, at, at, 1.0f, 0.0f, 50.0f);
    ball.Update();
    ASSERT_TRUE(ball.HasLanded());
    const SVector3 landed = ball.GetTransform().position;
    // The distance is measured from the landing point: 500 from x = 0 to x = 500. Throwers and
    // target index are replaced, not added to, and the ball counts as flying again.
    ball.Redirect({1, 2}, 7, Board_Vector(500.0f, 0.0f, 0.0f), 2.0f, 0.0f, 30.0f);
    EXPECT_FALSE(ball.HasLanded());
    EXPECT_EQ(ball.GetThrowers(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(ball.GetTargetIndex(), 7);
    EXPECT_FLOAT_EQ(ball.GetDistance(), 500.0f);
    ball.Update(); // elapsed 0: the arc starts at the landing point
    EXPECT_FLOAT_EQ(ball.GetTransform().position.x, landed.x);
    EXPECT_FLOAT_EQ(ball.GetTransform().position.z, landed.z);
}

TEST(SnowballObjects, SplashesScatterChunksOnceAfterFourTenths)
{
    // The object pool is shared by the whole program; leftovers would spoil the counts.
    View_ClearMatchObjects();
    g_FrameDeltaMs = 25.0f;
    CQZAGameObject_SnowballGroundHit ground(Board_Vector(0.0f, 0.0f, 0.0f), 30.0f);
    CQZAGameObject_SnowballHit body(Board_Vector(0.0f, 0.0f, 0.0f));
    // New objects wait until the pool's next update, so counting without it would miss them.
    const auto chunks = [] {
        View_UpdateMatchObjects(); // the chunks handed over join the pool
        return View_GetMovableObjects().size();
    };
    for (int i = 0; i < 16; ++i) { // 0.4 s
        ground.Update();
        body.Update();
    }
    EXPECT_EQ(chunks(), 0u);
    // The 17th update takes the clock past 0.4 seconds, and the chunks of both splashes come now.
    ground.Update();
    body.Update();
    const size_t n = chunks();
    EXPECT_GE(n, 10u);
    EXPECT_LE(n, 20u);
    // Ten more updates must not scatter again; the number may fall as chunks die away.
    for (int i = 0; i < 10; ++i) {
        ground.Update();
        body.Update();
    }
    EXPECT_LE(chunks(), n);
    int updates = 0;
    while (!ground.IsFinished() && updates < 1000) {
        ground.Update();
        ++updates;
    }
    // A life of 4 seconds is 160 updates, and 16 + 1 + 10 = 27 have gone by, which leaves 133. The
    // margin of 2 allows for rounding in the summed time.
    EXPECT_NEAR(updates, 4.0 / 0.025 - 27, 2);
    View_ClearMatchObjects();
}

TEST_F(SnowballFight, AnOwnedPickupCreditsTheShownSnowOnArrival)
{
    Match_SetSnowCount(1, 5, true);
    Match_SetSnowCount(1, 6, false); // one more snow on its way
    ASSERT_EQ(g_Players[1].shownSnow, 5);
    const SVector3 to = Match_GetPlayerBoardPos(1);
    // Two flakes on the same path: the first belongs to player 1, the second, with owner -1, to
    // nobody.
    CQZAGameObject_SnowCurrency owned(1, 1, Board_Vector(to.x + 30.0f, to.y, to.z), to, 0.12f, 0.01f, false);
    CQZAGameObject_SnowCurrency waiting(-1, 1, Board_Vector(to.x + 30.0f, to.y, to.z), to, 0.12f, 0.01f, true);
    const size_t texts = g_Players[1].floatingTexts.size();
    // 20 updates are half a second, still within the hidden first second. The owned flake has not
    // been updated yet, so its alpha is the one it was made with.
    for (int i = 0; i < 20; ++i)
        waiting.Update();
    EXPECT_EQ(waiting.GetAlpha(), 0.0f) << "a bright flake is invisible for its first second";
    EXPECT_FLOAT_EQ(owned.GetAlpha(), 0.5f * owned.GetMaxAlpha()) << "a dim one shows at once";
    for (int i = 0; i < 2000 && !owned.IsDone(); ++i) {
        owned.Update();
        waiting.Update();
    }
    EXPECT_TRUE(owned.IsDone());
    // Without an owner, reaching the target does not finish a flake or credit anyone, so the shown
    // snow rises by exactly one and a single text appears.
    EXPECT_FALSE(waiting.IsDone());
    EXPECT_EQ(g_Players[1].shownSnow, 6);
    EXPECT_EQ(g_Players[1].floatingTexts.size(), texts + 1);
}

} // namespace

namespace {

TEST(SnowballFightScreen, PanelAndPortraitPlaces)
{
    // The panel sinks by 40 s as it fades in, and stands 44 s higher below 720 pixels.
    EXPECT_EQ(Evt_SnowballPanelY(600, 1.0f, 0.0f), 380);
    EXPECT_EQ(Evt_SnowballPanelY(600, 1.0f, 1.0f), 420);
    EXPECT_FLOAT_EQ(Evt_SnowballUiScale(1280, 720), 1.2f);
    // From 720 pixels on the offset is 124 s: 124 * 1.2 = 148.8, cut to 148.
    EXPECT_EQ(Evt_SnowballPanelY(720, 1.2f, 0.0f), 360 + 148);
    EXPECT_EQ(Evt_SnowballPanelY(720, 1.2f, 1.0f), 360 + 148 + 48);
    EXPECT_EQ(Evt_SnowballPanelY(718, 1.0f, 0.0f), 359 + 80);
    EXPECT_EQ(Evt_SnowballPanelY(720, 1.0f, 0.0f), 360 + 124);
    // Side 0 comes in from the left, its first face leftmost; side 1 from the right.
    EXPECT_EQ(Evt_SnowballIntroPortraitX(0, 0, 2, 100.0f, 1.0f, 400), 150);
    EXPECT_EQ(Evt_SnowballIntroPortraitX(0, 1, 2, 100.0f, 1.0f, 400), 240);
    EXPECT_EQ(Evt_SnowballIntroPortraitX(1, 0, 1, 100.0f, 1.0f, 400), 560);
    // Side 1 mirrors this, its first face outermost: 640 + 260 * 1.6 + 90 * 1.6 = 1200 with no
    // slide yet.
    EXPECT_EQ(Evt_SnowballIntroPortraitX(1, 0, 2, 0.0f, 1.6f, 640), 640 + 416 + 144);
    struct Case {
        float seconds;
        int frame;
    };
    // Three frames of 3 seconds each; the boundary belongs to the next frame, and from 9 seconds
    // on there is no bubble, given as -1.
    for (const Case c : {Case{0.0f, 0}, Case{2.9f, 0}, Case{3.0f, 1}, Case{6.5f, 2}, Case{8.99f, 2}, Case{9.0f, -1}})
        EXPECT_EQ(Evt_SnowballBubbleFrame(c.seconds), c.frame) << c.seconds;
}

} // namespace
