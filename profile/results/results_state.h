// The results scene's record: what a finished match earned (the score rows, their total, the
// experience), what the scene's setup drew for it (reward slots, figures, the bonus list, the
// queued notices) and where the scene stands (sub-state and timers). One record for the whole run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "database/unit_look.h"
#include "frontend/unlock_popup_record.h"
#include "shell/base/input_records.h"
#include "shop/daily_challenges.h"

// The scene's sub-states.
enum EResultsState : int32_t {
    RESULTS_ROWS = 100,
    RESULTS_EXCHANGE_WAIT = 105,
    RESULTS_FADE_IN = 110,
    RESULTS_TALLY = 800,
    RESULTS_REWARD_LIST_STEP = 810,
    RESULTS_REWARD_NOTICE = 850,
    RESULTS_REWARD_LIST = 851,
    RESULTS_POPUPS = 852,
    RESULTS_COOP = 855,
    RESULTS_FINAL = 890,
    RESULTS_FADE_OUT = 900,
};

constexpr int kResultScoreRows = 12;
constexpr int kResultRewardSlots = 16;
constexpr int kResultFigures = 16;
constexpr int32_t kResultScoreCap = 10000;
constexpr int32_t kResultSavedPointsCap = 99999;

// A reward of the bonus list.
enum EResultRewardKind : int32_t {
    RESULT_REWARD_LOOK = 1,
    RESULT_REWARD_DICE = 3,
    RESULT_REWARD_HOME_MARK = 4,
    RESULT_REWARD_EVENT_CURRENCY = 5,
    RESULT_REWARD_VORNS = 6,
};
struct SResultReward {
    int32_t value = -1; // look: roster index; dice and home mark: id; currencies: amount
    int32_t kind = RESULT_REWARD_EVENT_CURRENCY;
    SUnitLook look = {0, -1, -1, 0, 0};
};

// A figure of the reward notice: a unit in the look it was given.
struct SResultFigure {
    int32_t unitId = 0; // 0: empty
    SUnitLook look;
    SUnitLook partnerLook;
};

struct SResultsState {
    int32_t subState = RESULTS_FADE_IN;
    int32_t stateTimer = 0; // T, wraps at 10000
    int32_t sceneTimer = 0; // S, wraps at 10000
    SInputState input;

    // The score (Results_ComputeScore).
    int32_t rows[kResultScoreRows] = {};
    int32_t shownRows = 0;
    int32_t total = 0;
    int32_t decay = 0;
    int32_t finalRank = 0;
    uint8_t expGranted = 0;
    int32_t levelSpan = 0;
    int32_t expToNextLevel = 0;
    int32_t tallyStep = 1;
    uint8_t unlockFlag = 0;
    uint8_t bonusFlag = 0;
    int32_t presentCount = 0;
    uint8_t presentFlag = 0;
    int32_t eventAmount = 0;
    uint8_t speedAdjusted = 0;
    int32_t localUnitId = 0;
    int32_t localPlayer = -1;
    uint8_t localSideWon = 0;
    int32_t chapters = 0;
    // What the daily challenges count of the match (the setup hands it over before their progress).
    SChallengeMatchFigures challenge;

    // The setup's draws.
    int32_t rewardSlots[kResultRewardSlots];
    SResultFigure figures[kResultFigures];
    int32_t figureCount = 0;
    int32_t dailyReward = -1;
    int32_t dailyClaimedCount = 0;
    int32_t vornsEarned = 0;

    // What has been revealed.
    uint8_t totalShown = 0;
    uint8_t eventAmountShown = 0;
    uint8_t expShown = 0;

    // The inventory exchange of the rows' step.
    uint8_t exchangeStarted = 0;
    uint8_t exchangeDone = 0;
    uint8_t exchangeGranted = 0;
    int32_t exchangeQuantity = 0;
    int32_t exchangeWaitUpdates = 0;
    uint32_t exchangeRequest = 0; // the number of the exchange asked for (0: none)

    // Co-op.
    int32_t coopRole = -1;
    int32_t coopSteps = 0;
    int32_t coopRemaining = 0;
    int32_t coopBonusVorns = 0;

    SResultsState();
};

extern SResultsState g_Results;
// The experience still to move into the player's statistics (kept with the match state).
extern int32_t g_ResultsPendingExperience;
extern std::vector<SResultReward> g_ResultBonusRewards;
extern std::vector<SUnlockPopup> g_ResultsPopupQueue;
// Set for an online match that was not given up: the scene moves on by itself.
extern uint8_t g_ResultsAutoAdvance;

// Back to a fresh record (the pending experience and the lists too).
void Results_ResetState();
// A reward slot is in 0..15.
bool Results_IsValidRewardSlot(int slot);
// Puts a figure in the next free place; false (logged) once all are used.
bool Results_AddFigure(int32_t unitId, const SUnitLook& look, const SUnitLook& partner = {});
