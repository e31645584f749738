// The application-wide state of the shell, g_Game (SGameGlobals): the scene, campaign and room
// words, the profile copy for rooms and matches, the display handles, the long-lived archive
// object. Fields that other Parts call by g_ names are kept as separate globals of those names in
// the files of their topic (frame_globals.h, display_state.h, input_records.h, text/language.h,
// window services below); the record holds the rest, in the documented order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/archive/qza_file_op.h"
#include "match/unit_look.h"
#include "platform/win32/win_types.h"

class CSurface;
class CTexture;
class CQZATooltip;

struct SGameGlobals {
    int32_t sceneId = 0;          // EScene, updated by the main loop
    int32_t previousSceneId = 0;  // scene before the last switch
    uint8_t sceneInit = 0;        // 1 asks the scene to initialise on its next update
    CSurface* depthBuffer = nullptr;
    CTexture* letterTexture = nullptr;
    CTexture* smallLetterTexture = nullptr;
    CTexture* uiButtonsTexture = nullptr;
    CTexture* mouseLeftClickTexture = nullptr;
    CTexture* mouseRightClickTexture = nullptr;
    int16_t onlineClientWord = 0;
    uint8_t inCampaignStage = 0;
    uint8_t playersWon = 0;
    uint8_t campaignStepFlag = 0;
    int32_t currentStageId = 0;
    int32_t stageSetupWords[14] = {};
    int32_t campaignFlowState[12] = {};
    int32_t campaignReturnWord = 0;
    std::string lastLobbyName;
    std::string lastLobbySearchName;
    int32_t lastLobbySpeed = 0;      // -1 after start-up
    int32_t lastLobbyPublic = 0;     // -1 after start-up
    int32_t profileUnit = 0;
    SUnitLook profileLooks[2];
    int32_t profileDiceSkin = 0;
    int32_t profileHomeMark = 0;
    int32_t roomWord = 0;
    int16_t roomPlayerPageWords[4] = {};
    CQZATooltip* sharedTooltip = nullptr;
    uint8_t steamStatsReady = 0;
    uint8_t statusInfo4Flag = 0;
    uint8_t mainMenuFlag = 0;
    uint64_t lastOnlineCheckTime = 0;
    QZAFileOp fileLayer;             // the archive object of start-up and shutdown
    int32_t resultsUnit = 0;
    int32_t resultsLookWord = 0;
    float screenHeightZoomOffset = 0.0f;
    uint8_t steamStartFlag = 0;
    uint8_t offlineMode = 0;
    std::vector<int32_t> startupList;
};

extern SGameGlobals g_Game;

// Window services state kept as globals of their own (the window frames and services read them).
extern CTexture* g_BorderlessTarget; // borderless mode: the render target every scene draws into
extern MessageHookFn g_KeyHandler;   // typed-text handlers called by the message hooks
extern MessageHookFn g_CharHandler;
extern MessageHookFn g_ImeCharHandler;
extern int g_WindowFlashed;          // the taskbar button flashed since the last focus
extern HICON g_AppIcon;              // the window icon
