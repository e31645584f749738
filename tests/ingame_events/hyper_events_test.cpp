// The shows of the hyper cards on a set-up match: Nemeth's seeded targets and the two ways the laser
// runs (the flying unit's and the plain one), Solenne's landing and warp, and the Lovelies' short
// version for other units.
#include <gtest/gtest.h>

#include <algorithm>

#include "ingame_events/lovelies_hyper_event.h"
#include "ingame_events/nemeth_hyper_event.h"
#include "ingame_events/solenne_hyper_event.h"
#include "match/state/game_event_stack.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/status_effect_list.h"
#include "rules/card_effect_roll.h"
#include "rules/card_effects.h"
#include "shell/base/frame_globals.h"
#include "shell/game_globals.h"
#include "sound/music_player.h"
#include "sound/sound_requests.h"
#include "tests/support/match_fixture.h"
#include "tests/support/match_services.h"
#include "tests/support/test_steam.h"

namespace {

// Track numbers of the music requests, in the order they came in. Tests compare the whole list, so
// an extra request fails as well as a missing one.
std::vector<int> g_Music;

// Stands in g_SoundRequestHook during a test. Requests of other kinds are dropped, so sound
// effects do not disturb the comparisons.
void RecordSound(ESoundRequest kind, int value, int)
{
    if (kind == SOUND_REQUEST_MUSIC)
        g_Music.push_back(value);
}

// Fixture for shows run on a four-seat match. A test sets units, HP and panels through P(), starts
// a show by its Evt_ function or by resolving a card, then lets RunStack play it out and checks
// the globals it changed. The shows live in fixed slots of g_GameEventSlots, which is where tests
// fetch them to look at their stages.
class HyperEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::SetMatchServicesInstaller(&testsupport::InstallEventMatchServices);
        testsupport::SMatchDescription d;
        d.seats[0].controllerKind = 1;
        testsupport::SetUpMatch(d);
        // With 5 HP each, three shots cannot knock anyone out, even if all of them hit the same
        // player.
        for (CInGamePlayer& p : g_Players)
            p.hp = p.maxHp = 5;
        g_FrameDeltaMs = 1000.0f / 60.0f;
        g_UpdatesPerFrame = 1;
        g_Music.clear();
        // Hooked up last, so music requested while the match is being set up does not reach
        // g_Music.
        g_SoundRequestHook = RecordSound;
    }
    void TearDown() override
    {
        g_SoundRequestHook = nullptr;
        g_GameEventStack.clear();
        testsupport::ClearMatchForTest();
        testsupport::SetMatchServicesInstaller(nullptr);
    }
    // Runs the event stack until it is empty or the limit; the number of updates run.
    static int RunStack(int limit)
    {
        // Counts the updates that found something on the stack. The one in which the last event
        // leaves still counts, so an event that leaves at once gives 1. Reaching the limit means
        // that the show may not have ended.
        int n = 0;
        while (n < limit && Evt_RunEventStackStep(SInputState()))
            ++n;
        return n;
    }
    static CInGamePlayer& P(int n) { return g_Players[size_t(n)]; }
};

TEST(NemethTargets, ShotsAreCappedByHpAndFollowTheSeed)
{
    // Three shots against one opponent with 2 HP: twice that opponent, the third shot dropped.
    EXPECT_EQ(Evt_DrawNemethTargets({{2, 2}}, 3, 7), (std::vector<int32_t>{2, 2}));
    EXPECT_TRUE(Evt_DrawNemethTargets({}, 4, 7).empty());
    // A candidate without HP can take no shot, so the list stays empty instead of being filled up
    // to four.
    EXPECT_TRUE(Evt_DrawNemethTargets({{1, 0}}, 4, 7).empty());
    // Same seed, same order on every peer; each player at most its HP.
    const std::vector<SNemethCandidate> c = {{1, 1}, {2, 3}, {3, 2}};
    // The candidates have 1 + 3 + 2 = 6 HP for five shots, so no shot is dropped and one hit point
    // is left over. With players 1 and 3 held to 1 and 2 shots, player 2 gets at least two.
    for (int seed : {0, 1, 99, 65535}) {
        const std::vector<int32_t> a = Evt_DrawNemethTargets(c, 5, seed);
        EXPECT_EQ(a, Evt_DrawNemethTargets(c, 5, seed));
        EXPECT_EQ(a.size(), 5u);
        EXPECT_LE(std::count(a.begin(), a.end(), 1), 1);
        EXPECT_LE(std::count(a.begin(), a.end(), 3), 2);
    }
}

TEST_F(HyperEvents, NemethCandidatesLeaveOutTeamKnockedOutAndUntargetable)
{
    // Teams count in this mode: shooter 0 shares team 1 with player 1, which leaves 2 and 3.
    g_GameMode = GameModeCoopBoss;
    P(0).teamId = P(1).teamId = 1;
    P(2).teamId = P(3).teamId = 2;
    std::vector<int32_t> ids;
    for (const SNemethCandidate& c : Evt_ListNemethCandidates(0))
        ids.push_back(c.player);
    EXPECT_EQ(ids, (std::vector<int32_t>{2, 3}));
    P(2).hp = 0;
    // Status 751 makes player 3 untargetable. Player 2 has no HP, so nobody is left to shoot at.
    P(3).statusEffects.push_back({751, 2, 3, -1, 1});
    EXPECT_TRUE(Evt_ListNemethCandidates(0).empty());
    // The team numbers stay as they were, but this mode ignores them. For shooter 1, player 0
    // becomes a candidate, while 2 is still knocked out and 3 still carries 751.
    g_GameMode = GameModeStandard;
    ids.clear();
    for (const SNemethCandidate& c : Evt_ListNemethCandidates(1))
        ids.push_back(c.player);
    EXPECT_EQ(ids, (std::vector<int32_t>{0})) << "no teams outside co-op: 0 alive and targetable";
}

TEST_F(HyperEvents, APlainShooterHitsEveryOneAndHalfSecondsThenEndsAtFive)
{
    P(0).unitId = 100;
    g_MatchSeed = 1234;
    ASSERT_TRUE(Evt_BeginNemethHyper(0, 3));
    auto* e = static_cast<CQZAGameEvent_NemethHyper*>(g_GameEventSlots[GameEventSlotNemethHyper]);
    // A unit other than 20032 starts straight at stage 3 and skips the flight, which uses stages 0
    // to 2.
    EXPECT_EQ(e->m_Stage, 3);
    const std::vector<int32_t> targets = e->m_Targets;
    ASSERT_EQ(targets.size(), 3u);
    // Summed over all opponents, because the draw decides who is hit. Three shots must take the
    // total from 15 to 12, however they are spread.
    int hpBefore = 0;
    for (int i = 1; i < 4; ++i)
        hpBefore += P(i).hp;
    // 3 x 1.5 s of shots, then 5 s more: about 9.5 s.
    const int updates = RunStack(2000);
    EXPECT_NEAR(updates / 60.0, 9.5, 0.2);
    int hpAfter = 0;
    for (int i = 1; i < 4; ++i)
        hpAfter += P(i).hp;
    EXPECT_EQ(hpBefore - hpAfter, 3);
    EXPECT_TRUE(g_GameEventStack.empty());
}

TEST_F(HyperEvents, TheFlyingUnitWithNoTargetFliesOutLocksOnNobodyAndComesBack)
{
    P(0).unitId = 20032;
    for (int i = 1; i < 4; ++i)
        P(i).hp = 0;
    // The show starts even though there is nobody to shoot at; an empty target list is no reason
    // to refuse it.
    ASSERT_TRUE(Evt_BeginNemethHyper(0, 2));
    auto* e = static_cast<CQZAGameEvent_NemethHyper*>(g_GameEventSlots[GameEventSlotNemethHyper]);
    EXPECT_EQ(P(0).drawOnBoard, 0) << "the event draws the shooter itself";
    // Holds the stage at the start and then each change seen after an update, so the order of the
    // flight can be compared as a whole.
    std::vector<int32_t> stages = {e->m_Stage};
    for (int i = 0; i < 3000 && Evt_RunEventStackStep(SInputState()); ++i) {
        if (stages.empty() || stages.back() != e->m_Stage)
            stages.push_back(e->m_Stage);
        EXPECT_EQ(e->m_CurrentTarget, -1);
    }
    // The flight goes back to stage 0 at its end and never enters stage 3, the plain shooter's
    // stage.
    EXPECT_EQ(stages, (std::vector<int32_t>{0, 1, 2, 0}));
    EXPECT_TRUE(g_GameEventStack.empty());
    // The flag has to be given back when the show ends, or the shooter would stay missing from the
    // board.
    EXPECT_EQ(P(0).drawOnBoard, 1);
}

TEST_F(HyperEvents, TheFlightFiresAtEachTargetAndFiveKnockOutsUnlockTheAchievement)
{
    testsupport::StartTestSteam();
    // Emptied first, so that finding achievement 148 below proves it was unlocked by this run.
    testsupport::ClearTestAchievements();
    // Starts at 3, so the two knock-outs of this show bring the count to exactly 5, the number
    // that unlocks the achievement.
    g_NemethKnockOutCount = 3;
    P(0).unitId = 20032;
    P(1).hp = P(2).hp = 1;
    P(3).hp = 0;
    ASSERT_TRUE(Evt_BeginNemethHyper(0, 4));
    auto* e = static_cast<CQZAGameEvent_NemethHyper*>(g_GameEventSlots[GameEventSlotNemethHyper]);
    // Player 3 has no HP and the other two have 1 each, so four requested shots shrink to two
    // targets.
    EXPECT_EQ(e->m_Targets.size(), 2u) << "two targets with 1 HP each take the four shots";
    const int winsBefore = P(0).wins;
    RunStack(5000);
    EXPECT_TRUE(g_GameEventStack.empty());
    EXPECT_EQ(P(1).hp, 0);
    EXPECT_EQ(P(2).hp, 0);
    // Each knock-out is worth one win to the shooter.
    EXPECT_EQ(P(0).wins, winsBefore + 2);
    EXPECT_EQ(g_NemethKnockOutCount, 5);
    EXPECT_EQ(testsupport::TestAchievements().count(148), 1u);
    testsupport::StopTestSteam();
}

TEST_F(HyperEvents, SolenneLandingSparesTheTeamOnlyForHerOwnUnit)
{
    g_GameMode = GameModeCoopBoss;
    // 0 uses the card; 1 is on 0's team, 2 an opponent, 3 knocked out; all stand on the target.
    const int32_t target = 1 + 7 * 3;
    P(0).teamId = P(1).teamId = 1;
    P(2).teamId = P(3).teamId = 2;
    for (int i = 0; i < 4; ++i)
        P(i).panel = P(i).nextPanel = target;
    P(3).hp = 0;
    auto has3006 = [](int n) { return Rule_HasStatusEffect(n, 3006); };

    // First case, the card used by unit 20033 itself: neither the user nor the teammate gets
    // status 3006.
    P(0).unitId = 20033;
    ASSERT_TRUE(Evt_BeginSolenneHyper(0, target));
    EXPECT_EQ(g_SolenneHyperUsed, 1);
    RunStack(2000);
    EXPECT_FALSE(has3006(0));
    EXPECT_FALSE(has3006(1)) << "her teammate is spared";
    EXPECT_TRUE(has3006(2));
    EXPECT_FALSE(has3006(3));
    // Her own show moves her itself, so no move is queued for the board.
    EXPECT_TRUE(g_PlayerEventQueue.empty());

    // Player 2 still carries 3006 from the first landing. Without this the second half would pass
    // for that player even if the warp did nothing.
    for (int i = 0; i < 4; ++i)
        P(i).statusEffects.clear();
    P(0).unitId = 100;
    // The user starts from panel 8 this time, so the queued move has an origin that differs from
    // its target.
    P(0).panel = P(0).nextPanel = 1 + 7 * 1;
    ASSERT_TRUE(Evt_BeginSolenneHyper(0, target));
    EXPECT_EQ(RunStack(10), 2) << "one update's work, one to leave the stack";
    EXPECT_FALSE(has3006(0));
    EXPECT_TRUE(has3006(1)) << "another unit's warp reaches the team too";
    EXPECT_TRUE(has3006(2));
    EXPECT_FALSE(has3006(3));
    // For another unit the event leaves the walk to the queue: one entry of kind 7, from panel 8
    // to panel 22.
    ASSERT_EQ(g_PlayerEventQueue.size(), 1u);
    const SPlayerEvent& move = g_PlayerEventQueue[0];
    EXPECT_EQ(move.kind, 7);
    EXPECT_EQ(move.player, 0);
    EXPECT_EQ(move.param[0], 1 + 7 * 1);
    EXPECT_EQ(move.param[1], target);
}

TEST_F(HyperEvents, SolennesUnitStandsOnTheTargetFromThreeSecondsOfTheVanish)
{
    const int32_t from = 1 + 7 * 1, target = 5 + 7 * 5;
    P(0).unitId = 20033;
    P(0).panel = P(0).nextPanel = from;
    ASSERT_TRUE(Evt_BeginSolenneHyper(0, target));
    auto* e = static_cast<CQZAGameEvent_SolenneHyper*>(g_GameEventSlots[GameEventSlotSolenneHyper]);
    // Stops shortly before the three seconds of stage 1 are up, when the unit must still be on
    // panel 8.
    while (e->m_Stage != 1 || e->m_StageTime < 2.9f)
        ASSERT_TRUE(Evt_RunEventStackStep(SInputState()));
    EXPECT_EQ(P(0).panel, from);
    // Crosses the three-second mark and stops at 3.1 s, or earlier if the stage changes. By then
    // the unit must be on panel 40.
    while (e->m_Stage == 1 && e->m_StageTime < 3.1f)
        ASSERT_TRUE(Evt_RunEventStackStep(SInputState()));
    EXPECT_EQ(P(0).panel, target);
    // A negative panel is no target, and the start reports failure.
    EXPECT_FALSE(Evt_BeginSolenneHyper(0, -1));
}

TEST_F(HyperEvents, LoveliesForAnotherUnitOnlySwitchesTheMusicAndEndsNextUpdate)
{
    struct SRow {
        int32_t unit;
        int music;
        uint8_t heard;
    };
    // 107 is the unit whose character has the special-stage track of its own.
    for (const SRow& r : {SRow{100, 66, 0}, SRow{107, 67, 1}}) {
        // Reset for each row, so the flag of one unit cannot carry over to the next: unit 100 must
        // leave it at 0, unit 107 must set it.
        g_SpecialStageTrackHeard = 0;
        g_Music.clear();
        P(1).unitId = r.unit;
        ASSERT_TRUE(Evt_StartLoveliesHyper(1));
        EXPECT_TRUE(Evt_IsLoveliesHyperEventActive());
        EXPECT_EQ(Evt_GetEventPlayerIndex(), 1);
        EXPECT_EQ(g_Music, std::vector<int>{r.music});
        EXPECT_EQ(g_SpecialStageTrackHeard, r.heard);
        // As with the plain warp, one update does the work and one takes the event off the stack.
        EXPECT_EQ(RunStack(10), 2);
        EXPECT_FALSE(Evt_IsLoveliesHyperEventActive());
    }
    // Nobody valid: the event stays inactive and leaves the stack at once.
    EXPECT_FALSE(Evt_StartLoveliesHyper(7));
    // Seat 7 does not exist. The failed start still puts the event on the stack, and one update is
    // needed to remove it.
    EXPECT_EQ(RunStack(10), 1);
}

TEST_F(HyperEvents, LoveliesOwnShowRunsTwentySeconds)
{
    P(0).unitId = 20034;
    ASSERT_TRUE(Evt_StartLoveliesHyper(0));
    EXPECT_EQ(g_Music, std::vector<int>{65});
    // The limit of 3,000 updates is 50 s, so a show that runs too long fails on its length; 20 s
    // are 1,200 updates.
    const int updates = RunStack(3000);
    EXPECT_NEAR(updates / 60.0, 20.0, 0.2);
}

TEST_F(HyperEvents, LoveliesRequestsItsTrackUnlessItIsAlreadyOnItsWay)
{
    struct SRow {
        int playing, requested;
        std::vector<int> want;
    };
    // 65 fading out towards another track is not 65 playing; 65 on its way is left alone.
    const SRow rows[] = {{65, 65, {}}, {30, 65, {}}, {65, 30, {65}}, {30, 30, {65}}};
    // The rows below overwrite the player's real track state and the fixture does not restore it,
    // so it is kept here and put back at the end.
    const int savedTrack = g_MusicTrack, savedRequest = g_MusicRequest;
    P(0).unitId = 20034;
    for (const SRow& r : rows) {
        g_MusicTrack = r.playing;
        g_MusicRequest = r.requested;
        g_Music.clear();
        ASSERT_TRUE(Evt_StartLoveliesHyper(0));
        // The requested track decides, not the one playing: with 30 playing and 65 requested
        // nothing is sent, with 65 playing and 30 requested 65 is asked for again.
        EXPECT_EQ(g_Music, r.want) << r.playing << " -> " << r.requested;
        g_GameEventStack.clear();
    }
    g_MusicTrack = savedTrack;
    g_MusicRequest = savedRequest;
}

TEST_F(HyperEvents, TheHyperCardsStartTheirShows)
{
    SCardEffectRoll roll;
    // Player 0 uses all three cards, and -1 says that no other player is involved.
    roll.actingPlayer = 0;
    roll.otherPlayer = -1;
    // 761: the laser with level + 1 shots.
    P(0).unitId = 100;
    P(0).level = 2;
    Rule_ResolveCardEffect(0, 761, roll);
    auto* nemeth = static_cast<CQZAGameEvent_NemethHyper*>(g_GameEventSlots[GameEventSlotNemethHyper]);
    EXPECT_EQ(g_GameEventStack, std::vector<CQZAGameEvent*>{nemeth});
    EXPECT_EQ(nemeth->m_Shooter, 0);
    // Level 2 gives 2 + 1 = 3 shots.
    EXPECT_EQ(nemeth->m_Shots, 3);
    // Dropped without being run, so the laser hits nobody and the next card finds an empty stack.
    g_GameEventStack.clear();
    // 763 with a tagged panel: the warp to it; the tag goes.
    const int32_t tagged = 5 + 7 * 1;
    // Panel 5 + 7 * 1 = 12 is where the warp must lead. Afterwards the mark reads -1, the value
    // for no panel.
    P(0).markedPanel = tagged;
    Rule_ResolveCardEffect(0, 763, roll);
    auto* solenne = static_cast<CQZAGameEvent_SolenneHyper*>(g_GameEventSlots[GameEventSlotSolenneHyper]);
    EXPECT_EQ(g_GameEventStack, std::vector<CQZAGameEvent*>{solenne});
    EXPECT_EQ(solenne->m_Panel, tagged);
    EXPECT_EQ(P(0).markedPanel, -1);
    g_GameEventStack.clear();
    // 764: the status, then the show.
    Rule_ResolveCardEffect(0, 764, roll);
    // The status is there as soon as the card is resolved, before the stack has run a single
    // update.
    EXPECT_TRUE(Rule_HasStatusEffect(0, 764));
    EXPECT_TRUE(Evt_IsLoveliesHyperEventActive());
    EXPECT_EQ(g_GameEventStack.size(), 1u);
}

} // namespace
