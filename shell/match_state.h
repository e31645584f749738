// The state of the match being set up or played, g_MatchState (SMatchState). The fields that the
// match's Parts call by g_ names are globals of those names: the plain ones are defined here, the
// ones of the match's own types by the subsystems that own those types (g_GameMode, g_Players,
// g_FieldNpcs, ...). The record holds the remaining words, lists and the camera of the match view.
// Nothing here is saved; the match setup resets what it uses at the start of every match.
#pragma once

#include <cstdint>
#include <vector>

#include "ingame_events/minigames_stub.h"
#include "shell/input_records.h"

class CCamera;

extern bool g_OnlineSession; // shell/unit_availability.h

struct SMatchState {
    int32_t matchFieldId = 0;
    uint8_t boardEventsOn = 0;
    int16_t boardEventSettingA = 0, boardEventSettingB = 0, boardEventSettingC = 0;
    int32_t rulesWord = 0;
    std::vector<int32_t> turnOrder;
    std::vector<int32_t> matchSetupList;
    int32_t neutralUnitIndex = 0;
    std::vector<int32_t> normaOptions[5];
    CCamera* boardCamera = nullptr;
    float cameraMoveSpeed = 0, cameraMoveProgress = 0, cameraZoom = 0;
    float cameraStartZoom = 0, cameraTargetZoom = 0;
    float cameraEye[3] = {}, cameraLookAt[3] = {}, cameraStartPoint[3] = {}, cameraTargetPoint[3] = {};
    float cameraDistance = 0;
    float zoomOffset = 0, zoomMinimum = 0, zoomMaximum = 0, zoomOffsetTarget = 0, zoomOffsetSpeed = 0;
    uint8_t zoomDirection = 0, zoomLock = 0;
    int32_t turnWord = 0;
    int32_t matchUpdateCounter = 0; // 1..10000, the match view's animation clock
    int32_t matchWords[3] = {};
    bool& onlineMatch = g_OnlineSession; // the online-session flag that the unit rules read
    uint8_t secondOnlineFlag = 0;
    int32_t snapshotWords[2] = {};
    int32_t resultsWord = 0;
    int32_t onlineEndWord = 0;
    int32_t syncWord = 0;
    int16_t networkWords[2] = {};
    int32_t matchUpdateWords[4] = {};
    uint8_t matchFlags[2] = {};
    int32_t resultsWords[4] = {};
    int32_t minigameWord = 0;
    CMinigame_Base* currentMinigame = nullptr; // one of the four below while a minigame runs
    CMinigame_CardShuffle cardShuffle;
    CMinigame_MemoryMatch memoryMatch;
    CMinigame_Roulette roulette;
    CMinigame_WhackBombo whackBombo;
    int16_t coopTurnWords[2] = {};
    int32_t coopTargetWord = 0;
    int32_t eventStackWord = 0;
};

extern SMatchState g_MatchState;

extern uint8_t g_IsMatchHost;
extern std::vector<int32_t> g_DrawPile;
extern std::vector<int32_t> g_DiscardPile;
extern int32_t g_ChapterCounter;
extern int32_t g_CurrentPlayer;
extern int32_t g_MatchPhase;
extern int32_t g_MatchPhaseTimer;
extern int32_t g_GoalLevel;
extern int32_t g_GameMessageSeq;
extern SInputState g_MatchInput; // the match scene's input record
