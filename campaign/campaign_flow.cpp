/*
 * Moves a campaign run from scene to scene as a state machine. Story_AdvanceCampaignFlow reads
 * g_CampaignFlowState and hands over to the step for it, which sets the next scene together with
 * the state that will apply when that scene ends. g_CampaignStageId picks the special routes, and
 * event progress, unlocks, popups and saves are dealt with on the way. EndChain clears the running
 * flags when a run leaves for the menus. A gallery replay branches off before the states are
 * looked at.
 */
#include "campaign/campaign_flow.h"

#include <set>

#include "campaign/scenario_dispatch.h"
#include "engine/debug_log.h"
#include "match/pause_menu.h"
#include "match/state/match_state.h"
#include "shell/game_globals.h"
#include "shell/daily_challenge_slots.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "shell/scene_switch.h"
#include "shell/seasonal_events.h"
#include "sound/music_player.h"

std::vector<SCampaignPopup> g_CampaignPopupQueue;
std::vector<int32_t> g_CampaignNotices;

namespace {

void (*s_QueueMainMenuNotice)(int32_t) = nullptr;

constexpr int32_t kHatGranted = -8;
constexpr int32_t kChainHat = 11;
constexpr int32_t kSecretDice = 3;

void SetScene(int32_t scene)
{
    g_Game.sceneId = scene;
}

// A chain that ends on the main menu or the profile ends for good: no later match may take it
// for a campaign stage.
void EndChain(int32_t scene)
{
    SetScene(scene);
    if (scene == SCENE_MAIN_MENU || scene == SCENE_TITLE || scene == SCENE_PROFILE) {
        g_IsCampaignStage = 0;
        g_CampaignReplay = 0;
    }
}

void SaveNow()
{
    Game_WriteSaveFile(g_SaveData.SlotIndex, false);
}

bool IsLastStage(int32_t stage)
{
    // After their closing story these go to an ending; the other stages go straight to the
    // results.
    switch (stage) {
    case 106: case 206: case 306: case 406: case 1006: case 1106: case 1210: case 1501: case 1806:
        return true;
    default:
        return false;
    }
}

// Distinct stages 1000..1199 cleared on extreme.
int32_t CountExtremeSideClears(bool& has1150)
{
    std::set<int32_t> ids;
    has1150 = false;
    for (const SStageProgress& p : g_SaveData.StageProgress) {
        if (p.stageId >= 1000 && p.stageId <= 1199 && p.mark >= 7) {
            // The set counts a stage once even when the progress lists it several times.
            ids.insert(p.stageId);
            has1150 = has1150 || p.stageId == 1150;
        }
    }
    return int32_t(ids.size());
}

bool SecretStoryDue()
{
    if (g_LocalMatchUnitId != 101)
        return false;
    bool has1150 = false;
    const int32_t n = CountExtremeSideClears(has1150);
    // The win being handled may not be in the progress yet: twelve other stages plus this extreme
    // clear of 1150 make thirteen. If 1150 is already listed, it is among the count and thirteen
    // are needed.
    return n >= 13 || (n == 12 && !has1150 && g_SaveData.CampaignDifficulty == CAMPAIGN_DIFFICULTY_EXTREME);
}

SCampaignPopup AvatarPopup(int32_t kind, int32_t third)
{
    SCampaignPopup p;
    p.kind = kind;
    p.unitId = g_ProfileUnitId;
    p.third = third;
    return p;
}

void GrantSecretDice()
{
    // Ownership is the once-only guard: seeing the secret story again adds no dice, no popup and
    // no save.
    if (Shop_IsDiceOwned(kSecretDice))
        return;
    SOwnedItemEntry entry;
    entry.id = kSecretDice;
    entry.checkByte = Shop_GetDiceCheckByte(kSecretDice);
    Shop_AddDice(entry);
    SCampaignPopup p = AvatarPopup(3, 0);
    p.looks[0] = g_ProfileUnitLooks[0];
    p.looks[1] = g_ProfileUnitLooks[1];
    p.diceId = kSecretDice;
    g_CampaignPopupQueue.push_back(p);
    SaveNow();
}

void CompleteChristmasStage()
{
    CQZAEvent* e = Season_GetEventById(5);
    // Progress 30 or the completed flag marks the reward as given, so winning the stage again
    // changes nothing.
    if (!e || e->GetProgress() >= 30 || e->IsCompleted())
        return;
    e->SetProgress(30);
    e->SetCompleted();
    // Unit 0 stands for the whole roster, since the loop below grants the hat to all units
    // together.
    if (g_SaveData.HatUnlocks[0][kChainHat] != kHatGranted) {
        for (int i = 0; i < kUnitSaveIndexCount; ++i)
            g_SaveData.HatUnlocks[i][kChainHat] = kHatGranted;
        SCampaignPopup p = AvatarPopup(1, 3);
        for (SUnitLook& look : p.looks) {
            look = Match_InitUnitLook(0, -1, -1, 0, 0);
            look.hat = kChainHat;
        }
        g_CampaignPopupQueue.push_back(p);
    }
    g_CampaignNotices.push_back(2);
    SaveNow();
}

void AfterMatch()
{
    const int32_t stage = g_CampaignStageId;
    if (!g_LocalSideWon) {
        // An abandoned match skips the results scene but still takes their state, because the next
        // advance from it leads to the campaign select.
        g_CampaignFlowState = STAGE_STATE_RESULTS;
        SetScene(g_MatchAbandoned ? SCENE_CAMPAIGN_SELECT : SCENE_RESULTS);
        return;
    }
    const bool noStoryAfter = (stage >= 900 && stage <= 999) || (stage >= 1200 && stage <= 1209) ||
                              (stage >= 1800 && stage <= 1805) || stage == 1150;
    if (noStoryAfter) {
        SetScene(SCENE_RESULTS);
        g_CampaignFlowState = STAGE_STATE_RESULTS;
        // Replaces the results chosen just above. The stage id stays 1150, which IsLastStage
        // rejects, so the results follow the secret story instead.
        if (stage == 1150 && SecretStoryDue()) {
            Story_BuildScenarioScript(1151);
            SetScene(SCENE_STORY);
            g_CampaignFlowState = STAGE_STATE_STORY_AFTER;
            GrantSecretDice();
        }
        return;
    }
    Story_BuildScenarioScript(g_CampaignScenarioAfter);
    SetScene(SCENE_STORY);
    g_CampaignFlowState = STAGE_STATE_STORY_AFTER;
    if (stage == 1302)
        CompleteChristmasStage();
}

void CompleteEvent(int32_t eventId, int32_t notice)
{
    CQZAEvent* e = Season_GetEventById(eventId);
    // Progress 100 is the guard against a second completion, so the notice is queued once however
    // often the ending is seen.
    if (e && e->GetProgress() != 100) {
        e->SetProgress(100);
        e->SetCompleted();
        Menu_QueueMainMenuNotice(notice);
        SaveNow();
    }
}

// The current event's answer for a story of its block; 13 is the ending. The answer may start or
// complete the event, so the save is written at once.
int32_t EventScene(int32_t stage)
{
    if (Season_GetCurrentEventId() == 0)
        return SCENE_MAIN_MENU;
    CQZAEvent* e = Season_GetCurrentEvent();
    if (!e)
        return SCENE_MAIN_MENU;
    const int32_t scene = e->HandleCode(stage);
    SaveNow();
    if (scene < 0 || scene >= SCENE_COUNT) {
        Eng_DebugLog("The seasonal event sent story %d to scene %d, which does not exist: main menu.\n",
                     stage, scene);
        return SCENE_MAIN_MENU;
    }
    return scene;
}

void AfterEnding()
{
    const int32_t stage = g_CampaignStageId;
    g_CampaignFlowState = STAGE_STATE_RESULTS;
    // The default for ordinary last stages; the branches below override it.
    SetScene(SCENE_RESULTS);
    if (stage == 1210) {
        Story_BuildScenarioScript(1211);
        SetScene(SCENE_STORY);
        g_CampaignFlowState = STAGE_STATE_STORY_AFTER;
        // The id has to move on with the script: 1211 is not a last stage, so its story leads to
        // the results, while 1210 would lead back to the ending.
        g_CampaignStageId = 1211;
    } else if (stage == 1501 || stage == 1601 || stage == 1701) {
        const int32_t k = (stage - 1501) / 100; // 0, 1, 2
        // Stage 1601 gives k = 1, hence event 3 and notice 8.
        CompleteEvent(2 + k, 6 + 2 * k);
        EndChain(SCENE_MAIN_MENU);
    } else if (stage >= 1900 && stage <= 2299) {
        const int32_t scene = EventScene(stage);
        // The ending has just played, so an event that answers with it again goes to the main menu
        // instead of showing it in a loop.
        EndChain(scene == SCENE_ENDING ? SCENE_MAIN_MENU : scene);
    }
}

// A first sight of an event's opening story starts the event.
void StartEvent(int32_t eventId, int32_t notice)
{
    CQZAEvent* e = Season_GetEventById(eventId);
    // Progress -1 means not started. Moving it to 0 makes later viewings skip the notice and the
    // save.
    if (e && e->GetProgress() == -1) {
        e->SetProgress(0);
        Menu_QueueMainMenuNotice(notice);
        SaveNow();
    }
}

void ToEnding()
{
    g_CampaignFlowState = STAGE_STATE_ENDING;
    SetScene(SCENE_ENDING);
}

void AfterEpisode()
{
    const int32_t id = g_CampaignStageId;
    if (id >= 1300 && id <= 1399) {
        CQZAEvent* e = Season_GetEventById(5);
        // Ends the chain for the whole block first. The 1301 branch then changes the scene alone,
        // so the campaign select opens with no chain running.
        EndChain(SCENE_MAIN_MENU);
        if (id == 1300) {
            // Only ever raises the progress, so watching the story again cannot set a further
            // advanced event back.
            if (e && e->GetProgress() < 15)
                e->SetProgress(15);
            Menu_QueueMainMenuNotice(0);
        } else if (id == 1301) {
            if (e)
                e->SetProgress(25);
            // Mark 0 lists the stage without counting it as cleared; the check keeps a repeat
            // viewing from adding a second entry.
            if (!Game_HasStageProgress(1302)) {
                g_SaveData.StageProgress.push_back(SStageProgress{1302, 0});
                g_CampaignNewMarks[4] = 1302;
            }
            // The slots are offset by 11, so 25 lands in index 14. The byte is stored as -1.
            g_SaveData.FieldUnlocks[25 - 11] = int8_t(0xff);
            SetScene(SCENE_CAMPAIGN_SELECT);
            g_Game.previousSceneId = SCENE_MAIN_MENU;
            g_CampaignNotices.push_back(1);
        }
        SaveNow();
        return;
    }
    if (id >= 1400 && id <= 1499) {
        if (id == 1400)
            StartEvent(1, 3);
        else if (id == 1401)
            CompleteEvent(1, 4);
        EndChain(SCENE_MAIN_MENU);
        return;
    }
    if (id == 1500 || id == 1600 || id == 1700) {
        // Starting notices are odd and the matching completion is the next even one: 1600 starts
        // event 3 with notice 7, and its completion uses 8.
        StartEvent(2 + (id - 1500) / 100, 5 + 2 * ((id - 1500) / 100));
        EndChain(SCENE_MAIN_MENU);
        return;
    }
    if (id == 1501) {
        ToEnding();
        return;
    }
    if (id == 1601) {
        CQZAEvent* e = Season_GetEventById(3);
        if (e && e->GetProgress() != 100 && Season_IsSummer2018GoalReached()) {
            e->SetCompleted();
            e->SetProgress(100);
            Menu_QueueMainMenuNotice(8);
            SaveNow();
        }
        ToEnding();
        return;
    }
    if (id == 1701) {
        CQZAEvent* e = Season_GetEventById(4);
        if (e && !e->IsCompleted()) {
            e->SetCompleted();
            Menu_QueueMainMenuNotice(10);
            SaveNow();
        }
        ToEnding();
        return;
    }
    if (id >= 1900 && id <= 2299) {
        const int32_t scene = EventScene(id);
        // The running flags must survive here, because AfterEnding is reached only while the chain
        // is active; EndChain is for the other answers.
        if (scene == SCENE_ENDING) {
            SetScene(scene);
            g_CampaignFlowState = STAGE_STATE_ENDING;
        } else {
            EndChain(scene);
        }
        return;
    }
    // A story-only id without a branch would start its empty script again for ever.
    Eng_DebugLog("The story %d has no place to go after it: main menu.\n", id);
    EndChain(SCENE_MAIN_MENU);
}

void BackToProfile()
{
    EndChain(SCENE_PROFILE);
    g_Game.sceneInit = 1;
    Snd_PlayMusic(1, true);
}

} // namespace

void Story_SetMainMenuNoticeQueue(void (*queue)(int32_t code))
{
    s_QueueMainMenuNotice = queue;
}

void Menu_QueueMainMenuNotice(int32_t code)
{
    // With no queue installed the notice is dropped, not kept for later.
    if (s_QueueMainMenuNotice)
        s_QueueMainMenuNotice(code);
}

void Story_AdvanceGalleryReplay()
{
    const int32_t id = g_CampaignStageId;
    // The previous scene tells an ending that just played from a story that just finished. The id
    // alone cannot, since 1210 comes through here after both.
    if (g_Game.previousSceneId == SCENE_ENDING) {
        if (id != 1210) {
            BackToProfile();
            return;
        }
        Story_BuildScenarioScript(1211);
        g_IsCampaignStage = 1;
        g_CampaignReplay = 1;
        g_CampaignFlowState = STAGE_STATE_EPISODE;
        // With 1211 as the id, the advance after this story falls to the default case and returns
        // to the profile.
        g_CampaignStageId = g_CampaignScenarioBefore = 1211;
        g_CampaignStageField = 24;
        SetScene(SCENE_STORY);
        return;
    }
    switch (id) {
    case 111: case 211: case 311: case 411: case 1011: case 1111:
        // These story ids lie five above the last stage of their block: 111 becomes 106 and 1011
        // becomes 1006. The ending then runs under the same id as in a normal run.
        g_CampaignStageId = id - 5;
        ToEnding();
        return;
    case 1210: case 1501: case 1601: case 1701: case 1806: case 1901: case 2001: case 2101: case 2201:
        ToEnding();
        return;
    default:
        BackToProfile();
    }
}

void Story_AdvanceCampaignFlow()
{
    if (!g_IsCampaignStage)
        return;
    // Checked before the states, so a replay reaches none of the event, unlock or reward steps.
    if (g_CampaignReplay) {
        Story_AdvanceGalleryReplay();
        return;
    }
    const int32_t stage = g_CampaignStageId;
    switch (g_CampaignFlowState) {
    case STAGE_STATE_STARTING:
        // These stages have no opening story, so the chain enters at the room.
        if ((stage >= 900 && stage <= 999) || stage == 1150) {
            SetScene(SCENE_ROOM);
            g_CampaignFlowState = STAGE_STATE_ROOM;
        } else {
            Story_BuildScenarioScript(g_CampaignScenarioBefore);
            SetScene(SCENE_STORY);
            g_CampaignFlowState = STAGE_STATE_STORY_BEFORE;
        }
        break;
    case STAGE_STATE_STORY_BEFORE:
        SetScene(SCENE_ROOM);
        g_CampaignFlowState = STAGE_STATE_ROOM;
        break;
    case STAGE_STATE_ROOM:
        // Only the state moves on; the scene is left as it is.
        g_CampaignFlowState = STAGE_STATE_MATCH;
        break;
    case STAGE_STATE_MATCH:
        AfterMatch();
        break;
    case STAGE_STATE_STORY_AFTER:
        if (IsLastStage(stage)) {
            ToEnding();
        } else {
            g_CampaignFlowState = STAGE_STATE_RESULTS;
            SetScene(SCENE_RESULTS);
        }
        break;
    case STAGE_STATE_RESULTS:
        SetScene(SCENE_CAMPAIGN_SELECT);
        break;
    case STAGE_STATE_ENDING:
        AfterEnding();
        break;
    case STAGE_STATE_EPISODE:
        AfterEpisode();
        break;
    default:
        break;
    }
}
