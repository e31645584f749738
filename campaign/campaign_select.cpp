/*
 * Runs the campaign select as a state machine kept in one global record that the drawing code
 * shares. An update enters the scene when sceneInit is set, grants the rewards after the opening
 * fade, shows queued notices, reads the input and runs the current state's handler. Handlers
 * answer a click with a new state and, where the screen goes dark, a fade; later updates move on
 * once it has ended. A state that asks to leave ends the visit in place of a draw. Figures are hit
 * where the last draw projected them, so a draw has to come before they can be clicked.
 */
#include "campaign/campaign_select.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "campaign/campaign_texts.h"
#include "campaign/stage_setup.h"
#include "engine/debug_log.h"
#include "frontend/ui/menu_snowfall.h"
#include "frontend/ui/menu_texts.h"
#include "frontend/ui/mouse_pointer.h"
#include "frontend/ui/tooltip.h"
#include "seasonal/event_banner_strip.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/game_globals.h"
#include "shell/menu_event_textures.h"
#include "shell/placeholder_frame.h"
#include "shell/save_data.h"
#include "shell/scene_switch.h"
#include "shell/screen_fade.h"
#include "sound/character_voices.h"
#include "sound/effect_table.h"
#include "sound/music_player.h"
#include "text/font_slots.h"
#include "text/text_format.h"

SCampaignSelect g_CampaignSelect;
std::vector<SCampaignStageEntry> g_CampaignStageLists[kCampaignLists];
std::vector<int32_t> g_CampaignRewardRequests;

namespace {

SCampaignSelectHooks s_Hooks;

constexpr int kHelpSelectScenario = 43;
constexpr int kHelpSelectStage = 44;
constexpr int kTitleCampaigns = 11;
constexpr int kTitleStages = 12;
constexpr int kMenuTextStageProgress = 651;
constexpr int kMenuTextEventComplete = 652;
constexpr int kMenuTextLoading = 678;
constexpr int kFadeToBlack = 0;
constexpr int kFadeFromBlack = 2;
constexpr int kTileWipe = 5;
constexpr float kRequestTimeout = 5.0f;
constexpr float kFullTurn = 6.2831855f;

bool PopupOpen()
{
    return s_Hooks.popupOpen && s_Hooks.popupOpen();
}

void SetHeader(int title, int help)
{
    if (s_Hooks.setHelpLine)
        s_Hooks.setHelpLine(help);
    if (s_Hooks.setMenuTitle) {
        s_Hooks.setMenuTitle(-1);
        s_Hooks.setMenuTitle(title);
    }
}

// The range of stage ids a campaign's list takes, by campaign index.
bool InList(int32_t list, int32_t stage)
{
    switch (list) {
    case 0: return stage >= 100 && stage <= 199;
    case 1: return stage >= 200 && stage <= 299;
    case 2: return stage >= 300 && stage <= 399;
    case 3: return stage >= 400 && stage <= 499;
    // Two lone ids join the 900s here. 1150 lies just past the range of list 6, which ends at
    // 1149, so no stage falls into two lists.
    case 4: return (stage >= 900 && stage <= 999) || stage == 1150 || stage == 1302;
    case 5: return stage >= 1000 && stage <= 1099;
    case 6: return stage >= 1100 && stage <= 1149;
    case 7: return stage >= 1200 && stage <= 1210;
    case 10: return stage >= 1800 && stage <= 1806;
    // Lists 8 and 9 have no range and take no stage: figure 8 stands beside campaign 7, and 9 is
    // the free battle's figure.
    default: return false;
    }
}

void TakesClicks(int32_t state)
{
    g_CampaignSelect.state = state;
    Eng_DebugLog("Campaign select: takes clicks\n");
}

void ShowNotice(int32_t kind)
{
    SCampaignSelect& c = g_CampaignSelect;
    if (kind != 1 && kind != 2)
        return;
    const SUnitLook look = Match_InitUnitLook(0, -1, -1, 0, kind == 1 ? 5 : 3);
    const SUnitLook partner = Match_InitUnitLook(0, -1, -1, 0, 0);
    Season_SetBannerContent(c.banner, g_SeasonLogos.xmas2017, Match_MakeUnitLookList(20015, look, partner));
    const std::string text =
        kind == 1 ? Text_FormatStrings(Menu_GetMenuString(kMenuTextStageProgress),
                                       Story_GetCampaignText(kCampaignTextChristmas2017), std::string())
                  : Menu_GetMenuString(kMenuTextEventComplete);
    Season_AddBannerPage(c.banner, new CQZAEventBannerPage(text));
    Season_OpenEventBanner(c.banner);
}

// Opens at most one pop-up per call, so the queue moves on only once the last one has closed. A
// banner notice waits until the whole queue is empty.
void ShowQueuedNotices()
{
    if (PopupOpen())
        return;
    if (!g_CampaignPopupQueue.empty()) {
        const SCampaignPopup front = g_CampaignPopupQueue.front();
        g_CampaignPopupQueue.erase(g_CampaignPopupQueue.begin());
        Eng_DebugLog("Campaign select: a pop-up of kind %d opens\n", front.kind);
        if (s_Hooks.openPopup)
            s_Hooks.openPopup(front);
    }
    if (!PopupOpen() && g_CampaignPopupQueue.empty() && !g_CampaignNotices.empty() && !g_ScreenFade.active) {
        const int32_t first = g_CampaignNotices.front();
        // The waiting notices shrink to the first: from a queue of 1 and 2, kind 1 is shown and 2
        // is dropped.
        g_CampaignNotices.clear();
        ShowNotice(first);
    }
}

bool Clicked(int32_t button)
{
    return button == INPUT_PRESSED;
}

// Works out the hovered figure or back button afresh, then acts on a click. While the screen is
// not free, hover stays -1 and a left click does nothing.
void RunCampaignList()
{
    SCampaignSelect& c = g_CampaignSelect;
    const SInputState& in = c.input;
    const bool free = Story_IsCampaignSelectFree();
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    const int e = int(80.0f * c.mapScale);
    c.hover = -1;
    // Figure 11 is left out, and where boxes overlap the highest index wins because later hits
    // overwrite earlier ones.
    for (int i = 0; i <= 10; ++i) {
        if (!Story_IsCampaignFigureLoaded(i))
            continue; // an unloaded figure stands nowhere
        const int x = int(c.screen[i].x), y = int(c.screen[i].y) - 50;
        if (free && x - e < in.mouseX && in.mouseX < x + e && y - e < in.mouseY && in.mouseY < y + e)
            c.hover = i;
    }
    if (c.hover == 8)
        c.hover = 7;
    // The margins grow with the window. At 800x600 the corner is (790, 590), so the button takes x
    // 661 to 779 and y 539 to 587.
    const int bx = w - int(10.0f * float(w) / 800.0f), by = h - int(10.0f * float(h) / 600.0f);
    if (free && bx - 130 < in.mouseX && in.mouseX < bx - 10 && by - 52 < in.mouseY && in.mouseY < by - 2)
        c.hover = kCampaignBackHover;

    if ((Clicked(in.leftButton) && c.hover == kCampaignBackHover) || (Clicked(in.rightButton) && !PopupOpen())) {
        Eng_DebugLog("Campaign select: back to the main menu\n");
        c.exitScene = SCENE_MAIN_MENU;
        g_IsCampaignStage = 0;
        c.state = CAMPAIGN_SELECT_LEAVING;
        Snd_PlayEffect(2);
        Game_StartScreenFade(kFadeToBlack);
        return;
    }
    if (!Clicked(in.leftButton) || c.hover < 0 || c.hover > 10)
        return;
    if (c.hover == kCampaignFreeBattleFigure) {
        Eng_DebugLog("Campaign select: the free battle's figure opens the room\n");
        c.exitScene = SCENE_ROOM;
        g_IsCampaignStage = 0;
        g_LocalRoomFlag = 1;
        c.state = CAMPAIGN_SELECT_LEAVING;
        Game_StartTransitionFade(kTileWipe);
        Snd_PlayEffect(20);
    } else if (Story_IsCampaignOnMap(c.hover)) {
        Eng_DebugLog("Campaign select: campaign %d chosen\n", c.hover);
        c.selectedCampaign = c.hover;
        c.state = CAMPAIGN_SELECT_CHOSEN;
        g_CampaignNewMarks[c.hover] = 0;
        Snd_PlayEffect(1);
        Snd_PlayCharacterVoice(Story_GetCampaignVoiceUnit(c.hover), 26, 1, -1, -1, nullptr, -1.0f, false);
        // Cleared because the stage list reads hover as an entry index: a leftover 2 would light
        // its third entry while the list opens.
        c.hover = -1;
    }
}

// Tests the entries, then the difficulty buttons, and acts on a click in a fixed order: back,
// difficulty, stage. Back has to come first because the back entry is also a valid index, which
// the stage branch would start as a stage.
void RunStageList()
{
    SCampaignSelect& c = g_CampaignSelect;
    const SInputState& in = c.input;
    const bool free = Story_IsCampaignSelectFree();
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    if (c.selectedCampaign < 0 || c.selectedCampaign >= kCampaignLists)
        return;
    const std::vector<SCampaignStageEntry>& list = g_CampaignStageLists[c.selectedCampaign];
    const int n = int(list.size());
    const int yb = Story_GetStageListTop();
    c.hover = -1;
    for (int k = 0; k < n; ++k) {
        int x = 0, r = 0;
        Story_GetStageEntryCell(k, n, x, r);
        if (free && x - 200 < in.mouseX && in.mouseX < x + 200 && yb + 60 * r - 20 < in.mouseY &&
            in.mouseY < yb + 60 * r + 24)
            c.hover = k;
    }
    int tx = 0, ty = 0;
    Story_GetDifficultyRow(tx, ty);
    for (int i = 0; i < 4; ++i) {
        // Each button takes 140 px, the same as the pitch, so the row has no gaps: the first ends
        // at tx + 70 and the second starts at tx + 71.
        if (!(free && tx - 70 + 140 * i < in.mouseX && in.mouseX < tx + 71 + 140 * i && ty - 24 < in.mouseY &&
              in.mouseY < ty + 30))
            continue;
        c.hover = kCampaignDifficultyHover + i;
        if (size_t(i) < g_DifficultyTexts.size() && g_SharedTooltip) {
            // The update hides the tooltip before this runs, so it stays visible only while a
            // button is hovered.
            g_SharedTooltip->Show();
            g_SharedTooltip->SetText(g_DifficultyTexts[size_t(i)].text, 8, w - 120, h - 120);
            g_SharedTooltip->SetPosition(in.mouseX, in.mouseY);
            g_SharedTooltip->SetOffset(6, 20);
        }
    }
    const bool onBackEntry = c.hover >= 0 && c.hover < n && list[size_t(c.hover)].stageId == kCampaignBackStage;
    if (free && ((onBackEntry && Clicked(in.leftButton)) || Clicked(in.rightButton))) {
        c.exitScene = SCENE_MAIN_MENU;
        c.state = CAMPAIGN_SELECT_STAGES_BACK;
        c.hover = -1;
        c.selectedCampaign = -1;
        Snd_PlayEffect(2);
        return;
    }
    if (!free || !Clicked(in.leftButton))
        return;
    if (c.hover >= kCampaignDifficultyHover && c.hover < kCampaignDifficultyHover + 4) {
        g_SaveData.CampaignDifficulty = c.hover - kCampaignDifficultyHover;
        Eng_DebugLog("Campaign select: difficulty %d\n", g_SaveData.CampaignDifficulty);
        Snd_PlayEffect(1);
        return;
    }
    if (c.hover >= 0 && c.hover < n) {
        c.exitScene = SCENE_CAMPAIGN_SELECT;
        c.selectedStage = list[size_t(c.hover)].stageId;
        c.state = CAMPAIGN_SELECT_STAGE_CHOSEN;
        Game_StartScreenFade(kFadeToBlack);
        Snd_PlayEffect(20);
    }
}

// True when the state asks to leave.
bool RunState()
{
    SCampaignSelect& c = g_CampaignSelect;
    switch (c.state) {
    case CAMPAIGN_SELECT_LIST_FADE_IN:
        if (!g_ScreenFade.active)
            TakesClicks(CAMPAIGN_SELECT_LIST);
        break;
    case CAMPAIGN_SELECT_LIST: RunCampaignList(); break;
    case CAMPAIGN_SELECT_CHOSEN:
        if (!g_TransitionFade.active) {
            if (s_Hooks.setMenuTitle)
                s_Hooks.setMenuTitle(kTitleStages);
            if (s_Hooks.setHelpLine)
                s_Hooks.setHelpLine(kHelpSelectStage);
            c.state = CAMPAIGN_SELECT_STAGES_OPENING;
        }
        break;
    case CAMPAIGN_SELECT_STAGES_OPENING:
        if (!g_TransitionFade.active)
            TakesClicks(CAMPAIGN_SELECT_STAGES);
        break;
    case CAMPAIGN_SELECT_STAGES_FADE_IN:
        if (!g_ScreenFade.active)
            TakesClicks(CAMPAIGN_SELECT_STAGES);
        break;
    case CAMPAIGN_SELECT_STAGES: RunStageList(); break;
    case CAMPAIGN_SELECT_STAGE_CHOSEN: return !g_ScreenFade.active;
    case CAMPAIGN_SELECT_STAGES_BACK:
        if (!g_TransitionFade.active) {
            if (s_Hooks.setMenuTitle)
                s_Hooks.setMenuTitle(kTitleCampaigns);
            if (s_Hooks.setHelpLine)
                s_Hooks.setHelpLine(kHelpSelectScenario);
            TakesClicks(CAMPAIGN_SELECT_LIST);
        }
        break;
    // The exit to the main menu starts the screen fade and the exit to the room the transition
    // fade, so both must be over.
    case CAMPAIGN_SELECT_LEAVING: return !g_ScreenFade.active && !g_TransitionFade.active;
    default: break;
    }
    return false;
}

// Carries the answer of RunState to Story_UpdateCampaignSelect, since the public step between them
// returns nothing. The update clears it before leaving, so the next visit does not begin by
// leaving.
bool s_LeaveAsked = false;

} // namespace

void Story_SetCampaignSelectHooks(const SCampaignSelectHooks& hooks)
{
    s_Hooks = hooks;
}

const SCampaignSelectHooks& Story_GetCampaignSelectHooks()
{
    return s_Hooks;
}

// Deals the saved progress out to the lists by id range, keeping the order of the save data.
// Progress of 101, 205, 101 gives list 0 the entries 101 and back, and list 1 the entries 205 and
// back; a repeated stage keeps its first mark.
void Story_RebuildCampaignStageLists()
{
    for (auto& list : g_CampaignStageLists)
        list.clear();
    for (int32_t list = 0; list < kCampaignLists; ++list) {
        for (const SStageProgress& p : g_SaveData.StageProgress) {
            if (!InList(list, p.stageId))
                continue;
            // A stage the progress lists twice is listed once.
            bool seen = false;
            for (const SCampaignStageEntry& e : g_CampaignStageLists[list])
                seen = seen || e.stageId == p.stageId;
            if (!seen)
                g_CampaignStageLists[list].push_back({p.stageId, p.mark});
        }
        // List 9 stays empty. The others end with the back entry, even those without a stage, so a
        // size of 1 means that no stage was reached.
        if (list != 9)
            g_CampaignStageLists[list].push_back({kCampaignBackStage, 0});
    }
}

void Story_SetCampaignFigurePositions()
{
    static const float kWorld[kCampaignFigures][2] = {{140, 70},   {20, 140},   {-150, -20},  {-20, -110},
                                                       {20, 20},    {140, -40},  {160, -130},  {-105, -130},
                                                       {-130, -105}, {-120, 110}, {-20, -240}, {-50, -210}};
    SCampaignSelect& c = g_CampaignSelect;
    for (int i = 0; i < kCampaignFigures; ++i) {
        c.world[i].x = kWorld[i][0];
        c.world[i].y = kWorld[i][1];
        c.world[i].z = 0.0f;
        c.spins[i] = 0.0f;
    }
}

bool Story_IsCampaignOnMap(int32_t campaign)
{
    if (campaign == kCampaignFreeBattleFigure)
        return true;
    // The bounds come before the index: figure 11 has no list and must not reach the array.
    return campaign >= 0 && campaign < kCampaignLists && g_CampaignStageLists[campaign].size() >= 2;
}

bool Story_IsCampaignSelectFree()
{
    return !PopupOpen() && !g_CampaignSelect.banner.open && g_CampaignRewardRequests.empty();
}

void Story_GetStageEntryCell(int k, int n, int& x, int& row)
{
    // Up to 7 entries fit one column. From 8 on each column holds 6, so entry 7 of 10 lands at x
    // 600, row 1.
    if (n <= 7) {
        x = 200;
        row = k;
    } else {
        x = 200 + 400 * (k / 6);
        row = k % 6;
    }
}

int Story_GetStageListTop()
{
    return g_ResolutionHeight / 2 - (g_ResolutionHeight < 720 ? 140 : 120);
}

// Low windows use a fixed place, (204, 104) at 800x600. Higher ones hang the row above figure 4
// where the last draw projected it, so there the result depends on a draw having run.
void Story_GetDifficultyRow(int& x, int& y)
{
    const SCampaignSelect& c = g_CampaignSelect;
    if (g_ResolutionHeight < 720) {
        x = g_ResolutionWidth - 596;
        y = 104;
    } else {
        x = int(c.screen[4].x) - 200;
        y = int(c.screen[4].y) - int(360.0f * c.mapScale);
    }
}

void Story_GetCampaignFigureClickPoint(int32_t figure, int& x, int& y)
{
    const SCampaignSelect& c = g_CampaignSelect;
    if (figure < 0 || figure >= kCampaignFigures) {
        x = y = -1;
        return;
    }
    // Has to match the box in RunCampaignList, whose centre lies the same 50 px above the
    // projected point.
    x = int(c.screen[figure].x);
    y = int(c.screen[figure].y) - 50;
}

// Prepares a visit: map, opening state, header, lists and music. selectedCampaign survives from
// the last visit and decides between the stage list and the campaign list.
void Story_EnterCampaignSelect()
{
    SCampaignSelect& c = g_CampaignSelect;
    Story_BuildCampaignMap();
    if (c.selectedCampaign < -1 || c.selectedCampaign >= kCampaignLists)
        c.selectedCampaign = -1;
    // Returning from a stage reopens its campaign's stage list, the first campaign's too.
    if (c.selectedCampaign >= 0) {
        c.state = CAMPAIGN_SELECT_STAGES_FADE_IN;
        SetHeader(kTitleStages, kHelpSelectStage);
    } else {
        c.state = CAMPAIGN_SELECT_LIST_FADE_IN;
        c.selectedStage = 0;
        SetHeader(kTitleCampaigns, kHelpSelectScenario);
    }
    c.frameCounter = 0;
    c.exitScene = SCENE_CAMPAIGN_SELECT;
    c.hover = -1;
    c.input = SInputState();
    c.positionsLogged = 0;
    Game_AwardMainCampaignAchievements();
    Game_AwardSideCampaignAchievements();
    Game_AwardEpisodeAchievement();
    Game_AwardExtraStoryAchievement();
    Text_ResetTextObject(c.waitingText);
    c.waitingText = Text_SetTextObject(g_FontSystemLarger, Menu_GetMenuString(kMenuTextLoading), 999, 999);
    Text_MeasureHeight(c.waitingText);
    Text_MeasureWidth(c.waitingText);
    c.waitingHeight = c.waitingText.height;
    c.waitingWidth = c.waitingText.width;
    Story_RebuildCampaignStageLists();
    Story_SetCampaignFigurePositions();
    Game_StartScreenFade(kFadeFromBlack);
    const int32_t previous = g_Game.previousSceneId;
    Snd_PlayMusic(2, previous == SCENE_MAIN_MENU || previous == SCENE_STORY);
    c.mapScale = g_ResolutionWidth >= 1024 ? 1.0f : 0.64f;
    if (s_Hooks.clearPopup)
        s_Hooks.clearPopup();
    c.rewardsGranted = 0;
    // Without this the next update would enter the scene again.
    g_Game.sceneInit = 0;
}

void Story_RunCampaignSelectState()
{
    s_LeaveAsked = RunState();
}

// Hands over to the next scene and releases what the visit built. Lists, unopened pop-ups and new
// marks are dropped whatever the exit.
void Story_LeaveCampaignSelect()
{
    SCampaignSelect& c = g_CampaignSelect;
    for (auto& list : g_CampaignStageLists)
        list.clear();
    g_Game.previousSceneId = SCENE_CAMPAIGN_SELECT;
    g_Game.sceneId = c.exitScene;
    // This exit value means that a stage was chosen. The replay flag, stage id and flow state are
    // zeroed before the setup, and the flow advances last, on the finished setup.
    if (c.exitScene == SCENE_CAMPAIGN_SELECT) {
        g_IsCampaignStage = 1;
        g_CampaignReplay = 0;
        g_CampaignStageId = 0;
        g_CampaignFlowState = 0;
        Story_SetupCampaignStage(c.selectedCampaign, c.selectedStage);
        Eng_DebugLog("Campaign select: stage %d starts\n", c.selectedStage);
        Story_AdvanceCampaignFlow();
    }
    for (int32_t& mark : g_CampaignNewMarks)
        mark = 0;
    g_CampaignPopupQueue.clear();
    Story_ReleaseCampaignMap();
    // Makes the next scene run its entry, this one included when it comes back.
    g_Game.sceneInit = 1;
}

void Story_UpdateCampaignSelect()
{
    SCampaignSelect& c = g_CampaignSelect;
    if (g_Game.sceneInit)
        Story_EnterCampaignSelect();
    if (PopupOpen()) {
        if (s_Hooks.updatePopup)
            s_Hooks.updatePopup();
        // The pop-up has had this input. INPUT_HELD is not the INPUT_PRESSED that Clicked asks
        // for, and the reads below start from these values.
        c.input.leftButton = c.input.rightButton = c.input.keyEscape = c.input.keyEnter = INPUT_HELD;
    }
    if (!c.rewardsGranted && !g_ScreenFade.active) {
        Story_GrantCampaignRewards();
        c.rewardsGranted = 1;
    }
    ShowQueuedNotices();
    if (!g_CampaignRewardRequests.empty()) {
        c.requestTimer += g_FrameDeltaMs / 1000.0f;
        // After more than five seconds without an answer the requests are dropped, which frees the
        // input again.
        if (c.requestTimer > kRequestTimeout) {
            Eng_DebugLog("Campaign select: the item drop got no answer in time\n");
            g_CampaignRewardRequests.clear();
        }
    }
    if (g_SharedTooltip)
        g_SharedTooltip->Hide();
    Game_ReadMouseState(c.input);
    Game_ReadKeyboardState(c.input);
    Menu_UpdatePointer(c.input);
    Story_RunCampaignSelectState();
    // Wraps 10001 to 1. The bob repeats every 50 counts and 10000 is a multiple of that, so the
    // figures do not jump.
    if (++c.frameCounter > 10000)
        c.frameCounter -= 10000;
    Story_SetCampaignCamera();
    // The chosen figure turns by 0.25 an update and stops at a full turn on the 26th; outside the
    // open stage list the angle snaps back to 0.
    for (int i = 0; i < kCampaignFigures; ++i) {
        if (i == 8 || i == 11)
            continue;
        if (c.state == CAMPAIGN_SELECT_STAGES && i == c.selectedCampaign)
            c.spins[i] = std::min(kFullTurn, c.spins[i] + 0.25f);
        else
            c.spins[i] = 0.0f;
    }
    // Second figures copy the angle of their partner so that the pair turns together.
    c.spins[8] = c.spins[7];
    c.spins[11] = c.spins[10];
    if (!PopupOpen())
        Season_UpdateEventBanner(c.banner, c.input);
    // Leaving releases the map, so this update must not draw after it.
    if (s_LeaveAsked) {
        s_LeaveAsked = false;
        Story_LeaveCampaignSelect();
    } else if (Game_IsDrawingUpdate()) {
        Story_DrawCampaignSelect();
    }
    Game_UpdateScreenFade();
    Game_UpdateTransitionFade();
    Menu_UpdateSnowfall(g_Snowfall);
}
