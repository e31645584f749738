/*
 * Runs the results scene as a state machine: an update does the online upkeep, reads the input,
 * runs the current sub-state, advances two timers and then draws or leaves. The rows lead, perhaps
 * by way of an item exchange or the co-op step, to the tally and the reward notice. After that
 * RESULTS_REWARD_LIST_STEP is the hub to which the bonus list and the popups return until both are
 * used up, and the final fade follows. Enter changes the sub-state and no timer, so a transition
 * that needs a fresh count resets the timer itself.
 */
#include "profile/results/results_scene.h"

#include <algorithm>
#include <utility>

#include "campaign/campaign_flow.h"
#include "engine/debug_log.h"
#include "frontend/scene_frame.h"
#include "frontend/ui/menu_snowfall.h"
#include "frontend/ui/mouse_pointer.h"
#include "frontend/unlock_popup.h"
#include "frontend/screen_records.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "online/chat.h"
#include "online/room_messages.h"
#include "profile/results/results_coop.h"
#include "profile/results/results_draw.h"
#include "profile/results/results_figures.h"
#include "profile/results/reward_reveal.h"
#include "profile/results/results_setup.h"
#include "profile/results/results_state.h"
#include "profile/results/results_tally.h"
#include "shell/community_flags.h"
#include "shell/game_globals.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "shell/scene_switch.h"
#include "shell/screen_fade.h"
#include "sound/character_voices.h"
#include "sound/effect_table.h"

namespace {

// A multiple of the 100 and 250 update intervals in OnlineUpkeep, so their rhythm holds across the
// wrap.
constexpr int32_t kTimerWrap = 10000;
constexpr int32_t kExchangeGive = 12000, kExchangeTake = 15000;
// Numbers the exchanges asked for, never reused in a run.
uint32_t g_LastExchangeRequest = 0;
void (*g_HostNoticeReader)() = nullptr;

void Enter(int32_t state)
{
    g_Results.subState = state;
}

bool Clicked()
{
    return g_Results.input.leftButton == 3;
}

void OnlineUpkeep()
{
    if (!g_OnlineSession)
        return;
    const int32_t s = g_Results.sceneTimer;
    Net_UpdateChat(0, true);
    if (s % 250 == 0)
        Net_SendLobbyState(g_IsMatchHost != 0, 5);
    if (g_IsMatchHost)
        Net_PollRoomHost(s % 100 == 0);
    else {
        if (g_HostNoticeReader)
            g_HostNoticeReader();
        Client_ListenForServerPackets();
    }
}

void UpdateRows()
{
    SResultsState& r = g_Results;
    if (g_OnlineSession && !r.exchangeStarted) {
        // Set before the item count is looked at, so that this block is passed over when the wait
        // returns to RESULTS_ROWS.
        r.exchangeStarted = 1;
        if (Shop_GetSteamInventory().GetItemCount(kExchangeTake) >= 1) {
            r.exchangeWaitUpdates = 0;
            Enter(RESULTS_EXCHANGE_WAIT);
            r.stateTimer = 0;
            // The number is stored before the call and captured by value: an answer that came
            // during the call would already match, and a much later one still carries the number
            // it was asked under.
            const uint32_t request = ++g_LastExchangeRequest;
            r.exchangeRequest = request;
            Shop_GetSteamInventory().ExchangeItems(
                kExchangeTake, 1, kExchangeGive, 1,
                [request](int32_t result, CInventoryHandle handle, const std::vector<CInventoryItem>& items) {
                    Results_OnItemExchangeAnswer(request, result, std::move(handle), items);
                });
            return;
        }
    }
    const int32_t n = r.shownRows;
    int32_t& t = r.stateTimer;
    if (t % 50 == 0 && t <= n * 50)
        Snd_PlayEffect(6);
    // With three rows the ticks end at 150, the total appears at 200 and the step ends at 250. A
    // click at 70 jumps to 200, so the total still stands for 50 updates; a click at 160 shows it
    // at once and leaves the timer alone.
    if (t == (n + 1) * 50 || Clicked() || (t > 400 && g_ResultsAutoAdvance)) {
        // The auto-advance condition stays true after update 400, so this flag keeps the sound
        // from repeating.
        if (!r.totalShown)
            Snd_PlayEffect(10);
        r.totalShown = 1;
        r.expShown = 1;
        if (r.eventAmount > 0)
            r.eventAmountShown = 1;
        if (t < n * 50)
            t = n * 50 + 50;
    }
    if (t >= (n + 2) * 50) {
        if (g_GameMode == GameModeCoopBoss) {
            Enter(RESULTS_COOP);
            t = 0;
        } else {
            Results_BeginExperienceTally();
        }
    }
}

void UpdateExchangeWait()
{
    SResultsState& r = g_Results;
    // The flag is tested first, so counting stops once an answer is in. A timeout sets the same
    // flag, which makes Results_OnItemExchangeResult drop an answer that comes afterwards.
    if (!r.exchangeDone && ++r.exchangeWaitUpdates >= kResultsExchangeTimeout) {
        Eng_DebugLog("  Results: the item exchange did not answer in %d updates; taken as failed\n",
                     int(kResultsExchangeTimeout));
        r.exchangeDone = 1;
        r.exchangeGranted = 0;
    }
    if (r.exchangeDone) {
        Enter(RESULTS_ROWS);
        r.stateTimer = 0;
    }
}

void UpdateRewardListStep()
{
    SResultsState& r = g_Results;
    if (g_ResultBonusRewards.empty()) {
        r.stateTimer = 0;
        Enter(g_ResultsPopupQueue.empty() ? RESULTS_FINAL : RESULTS_POPUPS);
        return;
    }
    Profile_OpenRewardReveal(g_ResultBonusRewards, Game_HasStatFlag(6, false) ? 0 : 1);
    // Emptied before the list shows, as the list returns to this step and the same rewards would
    // otherwise open again.
    g_ResultBonusRewards.clear();
    Enter(RESULTS_REWARD_LIST);
}

void UpdatePopups()
{
    SResultsState& r = g_Results;
    if (!g_UnlockPopupActive && !g_ResultsPopupQueue.empty()) {
        // Copied, because the erase destroys the queued element. The notice leaves the queue
        // before it opens, so one that fails to open cannot hold up the next.
        const SUnlockPopup front = g_ResultsPopupQueue.front();
        g_ResultsPopupQueue.erase(g_ResultsPopupQueue.begin());
        Menu_OpenUnlockPopup(front);
        if (!g_UnlockPopupActive)
            Eng_DebugLog("  Results: a notice of kind %d could not open; skipped\n", int(front.kind));
    }
    if (g_UnlockPopupActive) {
        Menu_UpdateUnlockPopup();
        r.input.leftButton = r.input.rightButton = 2;
        r.input.keyEscape = r.input.keyEnter = 2;
        return;
    }
    if (g_ResultsPopupQueue.empty()) {
        r.stateTimer = 0;
        Enter(RESULTS_REWARD_LIST_STEP);
    }
}

void RunSubState()
{
    SResultsState& r = g_Results;
    switch (r.subState) {
    case RESULTS_FADE_IN:
        if (!g_ScreenFade.active)
            Enter(RESULTS_ROWS);
        break;
    case RESULTS_ROWS: UpdateRows(); break;
    case RESULTS_EXCHANGE_WAIT: UpdateExchangeWait(); break;
    case RESULTS_COOP:
        if (Results_UpdateCoopStep(Clicked()))
            Results_BeginExperienceTally();
        break;
    case RESULTS_TALLY:
        if (Results_UpdateTally(Clicked()))
            Results_FinishTally();
        break;
    case RESULTS_REWARD_NOTICE:
        if ((Clicked() && r.sceneTimer > 49) || (g_ResultsAutoAdvance && r.sceneTimer >= 200)) {
            Snd_PlayEffect(1);
            r.sceneTimer = 0;
            Enter(RESULTS_REWARD_LIST_STEP);
        }
        break;
    case RESULTS_REWARD_LIST_STEP: UpdateRewardListStep(); break;
    case RESULTS_REWARD_LIST:
        // The scene timer is not restarted on entering the list; it runs on from the notice's end
        // or from Results_FinishTally. A click needs the reveal to be open or, with auto-advance,
        // 200 updates; the branch below leaves on time alone and without the sound.
        if (Clicked() && r.sceneTimer > 49 &&
            (g_RewardReveal.state == kRewardRevealOpen || (g_ResultsAutoAdvance && r.sceneTimer >= 200))) {
            Snd_PlayEffect(1);
            r.stateTimer = 0;
            Enter(RESULTS_REWARD_LIST_STEP);
        } else if (g_ResultsAutoAdvance && r.sceneTimer >= 200) {
            r.stateTimer = 0;
            Enter(RESULTS_REWARD_LIST_STEP);
        }
        break;
    case RESULTS_POPUPS: UpdatePopups(); break;
    case RESULTS_FINAL:
        if ((r.stateTimer > 20 && Clicked()) || (g_ResultsAutoAdvance && r.stateTimer >= 200)) {
            Snd_PlayEffect(1);
            // The fade has to start before the state changes: later in this same update
            // Results_Update leaves the scene if it finds RESULTS_FADE_OUT without an active fade.
            Game_StartScreenFade(0);
            Enter(RESULTS_FADE_OUT);
        }
        break;
    default: break;
    }
}

} // namespace

void Results_BeginExperienceTally()
{
    if (g_ResultsPendingExperience > 0) {
        Enter(RESULTS_TALLY);
        g_Results.stateTimer = 0;
        Snd_PlayEffect(4);
    } else {
        Results_FinishTally();
    }
}

void Results_FinishTally()
{
    SResultsState& r = g_Results;
    // This is the default, replaced below when there is a reward to show. Restarting sceneTimer
    // makes the notice's click delay of 50 updates count from here.
    Enter(RESULTS_REWARD_LIST_STEP);
    r.sceneTimer = 0;
    bool reward = r.dailyReward != -1;
    for (int32_t s : r.rewardSlots)
        reward = reward || s != -1;
    if (reward) {
        Enter(RESULTS_REWARD_NOTICE);
        Snd_PlayEffect(18);
        // The local unit cheers the rewards: a line of its voices' category 29, a clip at random.
        if (r.localUnitId > 0)
            Snd_PlayCharacterVoice(r.localUnitId, 29, 1, -1, -1, nullptr, -1.0f, false);
    }
}

void Results_SetHostNoticeReader(void (*reader)())
{
    g_HostNoticeReader = reader;
}

void Results_OnItemExchangeAnswer(uint32_t request, int32_t result, CInventoryHandle handle,
                                  const std::vector<CInventoryItem>& items)
{
    // Numbers start at 1. If request 1 timed out and a later visit asked as number 2, the answer
    // to 1 stops here; the exchangeDone flag alone could not tell the two apart.
    if (request != g_Results.exchangeRequest) {
        Eng_DebugLog("  Results: an answer (%d) to an earlier item exchange is ignored\n", int(result));
        return;
    }
    Results_OnItemExchangeResult(result, std::move(handle), items);
}

void Results_OnItemExchangeResult(int32_t result, CInventoryHandle, const std::vector<CInventoryItem>& items)
{
    SResultsState& r = g_Results;
    if (r.exchangeDone) {
        Eng_DebugLog("  Results: a late item exchange answer (%d) is ignored\n", int(result));
        return;
    }
    // Set for a failed answer too, since the wait ends on this flag. A grant needs result 1 and at
    // least one item, and takes the last item's quantity, cut to 65535.
    r.exchangeDone = 1;
    if (result == 1 && !items.empty()) {
        r.exchangeGranted = 1;
        r.exchangeQuantity = int32_t(std::min<uint32_t>(items.back().quantity, 0xFFFF));
    } else if (result == 1) {
        Eng_DebugLog("  Results: the item exchange answered with no items; nothing granted\n");
    }
}

void Results_Leave()
{
    SResultsState& r = g_Results;
    // Added in 64 bits so that the sum cannot overflow before the cap is applied; a negative total
    // adds nothing.
    const int64_t points = int64_t(g_SaveData.Stars) + std::max(r.total, 0);
    g_SaveData.Stars = int32_t(std::min<int64_t>(points, kResultSavedPointsCap));
    Game_WriteSaveFile(g_SaveData.SlotIndex, false);
    Eng_DebugLog("  Results: %d points added, %d saved; scene 11 to scene 7\n", int(r.total),
                 int(g_SaveData.Stars));
    for (int32_t& v : r.rows)
        v = 0;
    for (int32_t& s : r.rewardSlots)
        s = -1;
    for (SResultFigure& f : r.figures)
        f = SResultFigure();
    r.figureCount = 0;
    Results_ReleaseFigureGraphics();
    Profile_ReleaseRewardReveal();
    g_Game.previousSceneId = SCENE_RESULTS;
    g_Game.sceneId = SCENE_ROOM;
    Story_AdvanceCampaignFlow();
    g_ResultsPopupQueue.clear();
    g_Game.sceneInit = 1;
}

void Results_Update()
{
    SResultsState& r = g_Results;
    if (g_Game.sceneInit)
        Results_Init();
    OnlineUpkeep();
    Game_ReadMouseState(r.input);
    Game_ReadKeyboardState(r.input);
    Menu_UpdatePointer(r.input);
    RunSubState();
    // The timers advance after the sub-state has run, so one that a handler sets to 0 reads 1 on
    // the next update.
    r.stateTimer = (r.stateTimer + 1) % kTimerWrap;
    r.sceneTimer = (r.sceneTimer + 1) % kTimerWrap;
    // Nothing is drawn on the leaving update, as Results_Leave has just released the figures.
    if (r.subState == RESULTS_FADE_OUT && !g_ScreenFade.active) {
        Results_Leave();
    } else if (Menu_IsDrawingUpdate()) {
        Results_Draw();
    }
    Game_UpdateScreenFade();
    Menu_UpdateSnowfall(g_Snowfall);
}
