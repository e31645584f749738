// The state of the prompts a turn opens: the target-player and destination prompts, the home
// stop, the hand discard, the played-card display and the battle challenge. The turn flow opens
// them and runs their updates; the presentation draws them from these records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A portrait button of list mode.
struct STargetPortraitButton {
    int32_t player = -1;
    int32_t x = 0, y = 0; // centre, screen pixels
    uint8_t selected = 0;
    uint8_t hovered = 0;
};

struct STargetPrompt {
    uint8_t active = 0;
    int32_t state = 0;   // 100 choosing, 200 closing
    int32_t counter = 0;
    uint8_t selectable[4] = {1, 1, 1, 1};
    int32_t chooser = -1;
    int32_t target = -1;
    uint8_t listMode = 0;
    uint8_t extraRow = 0;
    std::vector<STargetPortraitButton> buttons;
};
extern STargetPrompt g_TargetPlayerPrompt;

// The card in use, read for the computer's target choice (set by the card-use phase).
extern int32_t g_TargetPromptCard;

struct SDestinationPrompt {
    uint8_t active = 0;
    int32_t state = 0;   // 100 choosing, 200 closing
    int32_t counter = 0;
    int32_t hovered = -1;
    int32_t chooser = -1;
    std::vector<int32_t> candidates;
    std::vector<float> screen; // x, y and a spare per candidate, the arrows' screen points
    std::vector<int32_t> shownRoute;
    int32_t shownCandidate = -1;
};
extern SDestinationPrompt g_DestinationPrompt;

constexpr int kCardEffectParamBytes = 404;

struct SHomeStopPrompt {
    uint8_t active = 0;
    int32_t state = 0; // 100 asking, 200 closing
    int32_t timer = 0;
    int32_t choice = -1; // -1 none, 0 YES stop, 1 NO go on
    int32_t player = -1;
};
extern SHomeStopPrompt g_HomeStopPrompt;

struct SHandDiscardPrompt {
    uint8_t active = 0;
    int32_t state = 0; // 100 choosing, 300 discarding, 400 closing
    int32_t timer = 0;
    int32_t player = -1;
    int32_t chosen = -1; // hand index
};
extern SHandDiscardPrompt g_HandDiscardPrompt;

struct SCardUseDisplay {
    uint8_t active = 0;
    uint8_t noSync = 0;
    int32_t state = 0; // 100 sync, 300 flip, 310 grow
    int32_t timer = 0;
    int32_t player = -1;
    int32_t card = 0;
    uint8_t effectParams[kCardEffectParamBytes] = {};
};
extern SCardUseDisplay g_CardUseDisplay;
extern uint8_t g_CardParamsSynced;

struct SBattleChallengePrompt {
    uint8_t active = 0;
    uint8_t decided = 0;
    int32_t timer = 0;
    int32_t choice = -1; // -1 none, 0 YES, 1 NO; while undecided the button under the pointer
    uint8_t rescue = 0;  // the other unit is a teammate: heal or revive instead of battle
    int32_t cost = 0;    // stars a revival costs
    int32_t challenger = -1;
    int32_t target = -1;
    std::string costText;
};
extern SBattleChallengePrompt g_BattleChallengePrompt;
// Set when a battle is accepted against a local human.
extern uint8_t g_LocalHumanChallenged;
