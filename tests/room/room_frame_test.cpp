// The room's frame headless: the passages that wait for the transition fade, catch-up updates
// drawing once, the four entry paths, the leave, the way back from a local deck page, and the
// match intro's sounds, fade and hand-over.
#include <ctime>
#include <vector>

#include "campaign/stage_setup.h"
#include "frontend/game_mode_button.h"
#include "frontend/menu_character.h"
#include "frontend/room_state.h"
#include "frontend/title_header.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/room_match_setup_stub.h"
#include "profile/coop_unlock_display.h"
#include "profile/coop_unlock_tables.h"
#include "room/room_figures.h"
#include "room/room_intro.h"
#include "room/room_match_start.h"
#include "room/room_random.h"
#include "room/room_scene.h"
#include "shell/base/frame_globals.h"
#include "shell/game_globals.h"
#include "shell/scene_switch.h"
#include "shell/screen_fade.h"
#include "sound/character_voices.h"
#include "sound/sound_requests.h"
#include "tests/frontend/scene_fixture.h"
#include "tests/support/scene_updates.h"

namespace {

// One request heard through a sound hook, stamped with the room's state timer at that moment, so a
// test can check when a sound was asked for as well as which one.
struct SHeard {
    int timer;
    int effect;
};
std::vector<SHeard> s_Effects;
std::vector<SHeard> s_Voices; // effect holds the voice category

// The hooks are plain functions with no fixture at hand, so what they hear goes into file-level
// vectors that SetUp empties before each test.
void NoteEffect(ESoundRequest kind, int value, int)
{
    // Requests of another kind are dropped, which lets the intro test compare the whole list of
    // effects exactly.
    if (kind == SOUND_REQUEST_EFFECT)
        s_Effects.push_back({g_Room.stateTimer, value});
}

void NoteVoice(int, int category, int, int, int)
{
    s_Voices.push_back({g_Room.stateTimer, category});
}

class RoomFrame : public fetest::SceneTest {
protected:
    // Puts the shared globals into a known state: a local room outside the campaign, no online
    // session, one update per drawn frame. sceneInit starts at 0, so a plain Update runs the page
    // in g_Room.state; a test that wants the room's entry goes through Enter, which sets it to 1.
    void SetUp() override
    {
        fetest::SceneTest::SetUp();
        s_Effects.clear();
        s_Voices.clear();
        g_SoundRequestHook = NoteEffect;
        g_VoiceRequestObserver = NoteVoice;
        g_Game.sceneId = SCENE_ROOM;
        g_Game.sceneInit = 0;
        g_Game.previousSceneId = SCENE_MAIN_MENU;
        g_UpdatesPerFrame = 1;
        g_LocalRoomFlag = 1;
        g_IsCampaignStage = 0;
        g_RoomReturnFromOnlineMatch = 0;
        g_OnlineSession = false;
        g_Room.leaveReason = 0;
    }
    // The hooks are unset first, so nothing requested during the clean-up is recorded. The base
    // TearDown must stay last, because the steps before it release objects that belong to the
    // device.
    void TearDown() override
    {
        g_SoundRequestHook = nullptr;
        g_VoiceRequestObserver = nullptr;
        g_Players.clear();
        g_LocalRoomFlag = 0;
        Room_Leave(); // the filter windows go with the device
        g_TitleHeader = STitleHeader(); // its sheets too
        for (CMenuCharacter& figure : g_SharedCharacterFigures)
            figure.Clear(); // the deck page's figures hold the device's textures
        Room_ClearMemberFigures(); // the seats' figures a test showed go with the device
        fetest::SceneTest::TearDown();
    }
    // One update of the main loop's scene 7, through the scene table.
    static void Update(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            testsupport::RunSceneUpdate(SCENE_ROOM);
            // The counter moves after the update, so a run that starts at 1 sees 1, 2, 3 and so
            // on. It wraps from 9999 to 0.
            g_UpdateCounter = (g_UpdateCounter + 1) % 10000;
        }
    }
    static void Enter()
    {
        g_Game.sceneInit = 1;
        Update();
    }
    // Four local players, the first the local human.
    static void SeatFour()
    {
        // Clearing before the resize makes four fresh records; a resize alone would keep whatever
        // an earlier case left in them.
        g_Players.clear();
        g_Players.resize(4);
        for (int i = 0; i < 4; ++i) {
            g_Players[size_t(i)].controllerKind = i == 0 ? kControllerLocalHuman : kControllerLocalCpu;
            g_Players[size_t(i)].unitId = 100 + i;
            // Each player stands on the turn slot of its own record number, so record and line-up
            // place agree until a test changes one of them.
            g_Players[size_t(i)].turnSlot = i;
        }
        g_LocalPlayer = 0;
    }
};

TEST_F(RoomFrame, PassagesAfterTheFadeWaitOutAWholeFade)
{
    struct Case {
        int from, to;
    };
    // Each row is a state that must hold while the transition fade runs and the state that the
    // first update after the fade must reach.
    const Case cases[] = {
        {ROOM_TO_RULES, ROOM_RULES_ENTER}, {ROOM_RULES_ENTER, ROOM_RULES},   {ROOM_DECK_ENTER, ROOM_DECK},
        {ROOM_MATCH_STARTED, ROOM_INTRO_ENTER}, {ROOM_INTRO_ENTER, ROOM_INTRO}, {ROOM_HOST_TO_DECKS, ROOM_DECK_ENTER},
    };
    for (const Case& c : cases) {
        // The players are seated again for each row, since the passage before it may have changed
        // them.
        SeatFour();
        g_Room.state = c.from;
        for (int k = 0; k < 300; ++k) {
            // The flag is raised again before each update, so the fade cannot run out by itself
            // during the 300 updates.
            g_TransitionFade.active = 1; // a fade of 300 updates
            Update();
            ASSERT_EQ(g_Room.state, c.from) << c.from << " moved while the fade ran, update " << k;
        }
        // A default layer is an inactive fade. Exactly one update follows, so a passage that needs
        // a second one fails here.
        g_TransitionFade = SFadeLayer();
        Update();
        EXPECT_EQ(g_Room.state, c.to) << c.from;
    }
}

TEST_F(RoomFrame, ALocalRulesPageBackingOutKeepsRunningUntilTheFadeEnds)
{
    SeatFour();
    g_Room.state = ROOM_RULES_BACK_LOCAL;
    g_Room.caretVisible = 0;
    g_Room.caretClock = 0;
    // The caret's clock stands at 0 and the time at 10000, so a blink is long overdue and a single
    // update of the page turns caretVisible from 0 to 1. That is how the test sees that the page
    // still runs behind the fade.
    g_FrameTickCount = 10000;
    g_TransitionFade.active = 1;
    Update();
    EXPECT_EQ(g_Room.state, ROOM_RULES_BACK_LOCAL);
    EXPECT_EQ(g_Room.caretVisible, 1) << "the page's own update ran";
    g_TransitionFade = SFadeLayer();
    Update();
    EXPECT_EQ(g_Room.nextScene, SCENE_CAMPAIGN_SELECT);
}

TEST_F(RoomFrame, FourCatchUpUpdatesDrawOnceAndAllAdvance)
{
    g_LocalRoomFlag = 0;
    g_Room.state = ROOM_LOBBY_LIST;
    g_Room.stateTimer = 0;
    g_UpdatesPerFrame = 4;
    // The four updates see the counter at 1, 2, 3 and 4, and just the last is a multiple of
    // g_UpdatesPerFrame. The present counter must therefore rise by one while the state timer
    // rises by four.
    g_UpdateCounter = 1; // the frame's last update is the fourth
    const int before = g_PresentCounter;
    Update(4);
    EXPECT_EQ(g_PresentCounter - before, 1);
    EXPECT_EQ(g_Room.stateTimer, 4);
}

TEST_F(RoomFrame, EachEntryPathReachesItsPage)
{
    struct Case {
        const char* name;
        uint8_t local, campaign, returning, host;
        int state;
    };
    // The columns after the name are the local, campaign, returning and host flags. The last two
    // rows differ in the host flag alone, which decides between the host's and the member's page.
    const Case cases[] = {
        {"online lobby list", 0, 0, 0, 0, ROOM_LOBBY_LIST},
        {"campaign deck page", 1, 1, 0, 0, ROOM_DECK_ENTER},
        {"local rules page", 1, 0, 0, 0, ROOM_RULES_ENTER},
        {"host back from a match", 0, 0, 1, 1, ROOM_HOST},
        {"member back from a match", 0, 0, 1, 0, ROOM_MEMBER},
    };
    for (const Case& c : cases) {
        SeatFour();
        g_LocalRoomFlag = c.local;
        g_IsCampaignStage = c.campaign;
        g_RoomReturnFromOnlineMatch = c.returning;
        g_IsMatchHost = c.host;
        // Without a running fade the entry's update could already pass on from ROOM_DECK_ENTER or
        // ROOM_RULES_ENTER, and the expected state would be missed.
        g_TransitionFade.active = 1; // the passages after the entry wait
        Enter();
        EXPECT_EQ(g_Room.state, c.state) << c.name;
        EXPECT_EQ(g_Room.nextScene, SCENE_ROOM) << c.name;
        // The entry uses the return flag up; left set, it would make a later entry look like a
        // return from a match.
        EXPECT_EQ(g_RoomReturnFromOnlineMatch, 0) << c.name;
        g_TransitionFade = SFadeLayer();
    }
    // The local path passes through 120 into the fresh rules page with the players reset.
    ASSERT_EQ(g_Players.size(), 4u);
}

TEST_F(RoomFrame, TheCoopDisplayFollowsTheModeRememberedForTheRoom)
{
    // From the campaign select, where a campaign stage left mode 0, back into a co-op room.
    g_GameModeButton = std::make_unique<CQZAGameModeButton>();
    // The current mode and the remembered one differ on purpose, so the checks below show which of
    // them the entry went by.
    g_GameMode = GameModeStandard;
    g_RoomRememberedGameMode = GameModeCoopBoss;
    g_Game.previousSceneId = SCENE_CAMPAIGN_SELECT;
    g_CoopUnlockDisplay = SCoopUnlockDisplay();
    SeatFour();
    g_TransitionFade.active = 1;
    Enter();
    g_TransitionFade = SFadeLayer();
    EXPECT_EQ(g_GameMode, GameModeCoopBoss);
    EXPECT_EQ(g_CoopUnlockDisplay.roleButtons.size(), size_t(kCoopRoles)) << "the co-op display is built";
    // The mode button and both modes are globals that this fixture's TearDown does not restore, so
    // the test puts them back itself.
    g_GameModeButton.reset();
    g_GameMode = GameModeStandard;
    g_RoomRememberedGameMode = GameModeStandard;
}

TEST_F(RoomFrame, ACampaignStageSeatsItsHeroAndOpponentsOnItsField)
{
    struct SCase {
        int32_t stage;
        int32_t units[4];
        int32_t field;
    };
    // The profile's unit differs from the hero of stage 101, so finding 103 in seat 0 proves that
    // the stage's unit won over the player's own.
    g_ProfileUnitId = 101;
    // Stage 101 names its hero; stage 904 leaves seat 0 to the deck page's choice (-1: not checked).
    for (const SCase& c : {SCase{101, {103, 10000, 10002, 107}, 1}, SCase{904, {-1, 103, 107, 107}, 1}}) {
        SeatFour();
        Story_SetupCampaignStage(0, c.stage);
        g_LocalRoomFlag = 1;
        g_IsCampaignStage = 1;
        g_TransitionFade.active = 1;
        // The seats are checked after the entry, so the test covers the stage set-up together with
        // what the entry makes of it.
        Enter();
        ASSERT_EQ(g_Players.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            if (c.units[i] >= 0) {
                EXPECT_EQ(g_Players[size_t(i)].unitId, c.units[i]) << c.stage << " seat " << i;
            }
        }
        EXPECT_EQ(g_Players[1].controllerKind, kControllerLocalCpu);
        EXPECT_EQ(g_MatchFieldNumber, c.field);
        g_TransitionFade = SFadeLayer();
    }
    g_IsCampaignStage = 0;
}

TEST_F(RoomFrame, AnOnlineEntryAfterAKickFadesFromBlack)
{
    for (int reason : {4, 0}) {
        g_LocalRoomFlag = 0;
        g_Game.previousSceneId = SCENE_MATCH;
        g_Room.leaveReason = reason;
        // Both fade layers are cleared in each pass; otherwise the black fade of the first pass
        // would still be active when reason 0 is checked.
        g_ScreenFade = SFadeLayer();
        g_TransitionFade = SFadeLayer();
        g_Game.sceneInit = 1;
        // Room_Enter is called directly, with no page update after it, so the fades are seen just
        // as the entry started them.
        Room_Enter();
        if (reason == 4) {
            EXPECT_TRUE(g_ScreenFade.active);
            EXPECT_EQ(g_ScreenFade.type, 2u);
            EXPECT_FALSE(g_TransitionFade.active);
        } else {
            EXPECT_FALSE(g_ScreenFade.active);
            EXPECT_EQ(g_TransitionFade.type, 6u);
        }
    }
}

TEST_F(RoomFrame, LeavingGoesToTheNextSceneAndReseeds)
{
    g_Room.nextScene = SCENE_CAMPAIGN_SELECT;
    // A fixed seed beforehand makes the draws predictable, so a leave that did not reseed would
    // carry on this known sequence.
    Room_SeedRandom(7);
    // The leave seeds from the clock at some second between t0 and t1. The loop below tries each
    // second in that range: usually one, or two if the clock ticks in between.
    const uint32_t t0 = uint32_t(std::time(nullptr));
    Room_Leave();
    // This must be the first draw after the leave, because the loop compares it with the first
    // draw after each candidate seed.
    const int32_t drawn = Room_Rand();
    const uint32_t t1 = uint32_t(std::time(nullptr));
    EXPECT_EQ(g_Game.sceneId, SCENE_CAMPAIGN_SELECT);
    EXPECT_EQ(g_Game.previousSceneId, SCENE_ROOM);
    EXPECT_EQ(g_Game.sceneInit, 1);
    EXPECT_EQ(g_Room.fieldFilterWindow, nullptr);
    bool fromClock = false;
    for (uint32_t t = t0; t <= t1; ++t) {
        Room_SeedRandom(t);
        fromClock = fromClock || Room_Rand() == drawn;
    }
    EXPECT_TRUE(fromClock) << "the draws continue from the clock's seed";
}

TEST_F(RoomFrame, BackFromALocalDeckPageKeepsTheRules)
{
    SeatFour();
    g_MatchFieldNumber = 3;
    g_RoomBoardEvents.on = 1;
    g_Room.state = ROOM_DECK_BACK;
    Update();
    EXPECT_EQ(g_Room.state, ROOM_RULES_ENTER);
    EXPECT_EQ(g_MatchFieldNumber, 3);
    EXPECT_EQ(g_RoomBoardEvents.on, 1);
    EXPECT_EQ(g_Game.sceneId, SCENE_ROOM);
    ASSERT_EQ(g_Players.size(), 4u);
    EXPECT_EQ(g_Players[0].controllerKind, kControllerLocalHuman);
    // SeatFour had put a computer here, so kind 0 shows fresh records, while the field and the
    // board events above outlive the remake.
    EXPECT_EQ(g_Players[1].controllerKind, 0) << "the seats are made again";
}

TEST_F(RoomFrame, TheIntroTicksSpeaksFadesAndLeavesAfterIt)
{
    SeatFour();
    g_Room.state = ROOM_INTRO;
    g_Room.stateTimer = 0;
    int fadeAt = -1, leftAt = -1;
    // The limit of 3000 turns an intro that never leaves the room into failed checks instead of an
    // endless loop.
    for (int k = 0; k < 3000 && g_Game.sceneId == SCENE_ROOM; ++k) {
        // The timer is read before the update, which may advance it or leave the scene, so fadeAt
        // and leftAt name the tick at which the change happened.
        const int t = g_Room.stateTimer;
        Update();
        if (fadeAt < 0 && g_ScreenFade.active)
            fadeAt = t;
        if (g_Game.sceneId != SCENE_ROOM)
            leftAt = t;
    }
    std::vector<int> ticks, starts;
    // Effect 6 is sorted into the ticks and every other effect into the starts, so an unexpected
    // sound also breaks one of the two exact comparisons.
    for (const SHeard& e : s_Effects)
        (e.effect == 6 ? ticks : starts).push_back(e.timer);
    EXPECT_EQ(ticks, (std::vector<int>{1, 50, 100, 150, 200}));
    EXPECT_EQ(starts, (std::vector<int>{250}));
    ASSERT_EQ(s_Voices.size(), 1u);
    EXPECT_EQ(s_Voices[0].timer, 250);
    EXPECT_EQ(s_Voices[0].effect, 27);
    EXPECT_EQ(fadeAt, 300);
    EXPECT_GE(leftAt, 301);
    EXPECT_EQ(g_Game.sceneId, SCENE_MATCH);
}

TEST_F(RoomFrame, TheIntroLinesUpOnlyTheSeatedPlayers)
{
    // Two players among four records, the other two empty.
    SeatFour();
    g_Players[1].controllerKind = 0;
    g_Players[3].controllerKind = 0;
    // The index is the line-up place and the value the player's record, with -1 for a place nobody
    // takes. Emptying records 1 and 3 leaves {0, -1, 2, -1}.
    EXPECT_EQ(Room_ListIntroPlayers(), (std::vector<int>{0, -1, 2, -1}));
    // Only two records, on line-up places 0 and 2.
    g_Players.resize(2);
    g_Players[1].controllerKind = kControllerLocalCpu;
    // Record 1 now has turn slot 2, so it appears at place 2 and place 1 stays empty: the turn
    // slot decides the place, not the record number.
    g_Players[1].turnSlot = 2;
    EXPECT_EQ(Room_ListIntroPlayers(), (std::vector<int>{0, -1, 1, -1}));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Room_GetIntroCardCentre(0, x0, y0);
    Room_GetIntroCardCentre(1, x1, y1);
    // The first card is centred at 640 - 285 = 355 and the second at 355 + 190 = 545, 20 pixels
    // lower.
    EXPECT_EQ(x0, 1280 / 2 - 285);
    EXPECT_EQ(x1 - x0, 190);
    EXPECT_EQ(y1 - y0, 20);
}

} // namespace
