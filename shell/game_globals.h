// The application-wide state of the shell, g_Game (SGameGlobals): the scene, campaign and room
// words, the profile copy for rooms and matches, the display handles, the long-lived archive
// object. Fields that the game calls by g_ names are globals of those names, kept in the files of
// their topic (frame_globals.h, display_state.h, input_records.h, text/language.h, save_data.h,
// player_records.h, community_flags.h, base/window_services.h); where the record lists such a
// field too, its member is another name for that same global, so there is one storage per field.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "database/unit_look.h"
#include "engine/archive/qza_file_op.h"
#include "platform/win32/win_types.h"

class CSurface;
class CTexture;
class CQZATooltip;

// Named fields of the record, declared where their topic keeps them (the definitions say which).
extern CSurface* g_DepthBuffer;            // made by the system start-up
extern CTexture* g_LetterTexture;          // glyph sheets of the player-name code
extern CTexture* g_SmallLetterTexture;
extern CTexture* g_UiButtonsTexture;       // skin of the label buttons
extern CTexture* g_MouseLeftClickTexture;  // mouse-button hint pictures
extern CTexture* g_MouseRightClickTexture;
// The campaign chain: a stage, a story-only episode or a gallery replay runs (campaign/campaign_flow.h).
extern uint8_t g_IsCampaignStage;
extern int32_t g_CampaignStageId;          // the stage id; for an episode or a replay, the scenario
extern int32_t g_CampaignNewMarks[12];     // per campaign, the stage the campaign select marks new
extern int32_t g_CampaignFlowState;        // EStageState of the chain
extern uint8_t g_CampaignReplay;           // the chain is a replay from the profile's gallery
// The special-stage track (67) was heard: the gallery's music list offers it.
extern uint8_t g_SpecialStageTrackHeard;
// The stage's settings, written by the stage set-up.
extern int32_t g_CampaignScenarioBefore;
extern int32_t g_CampaignScenarioAfter;
extern int32_t g_CampaignStageField;
extern int32_t g_CampaignBoardEvents;
extern int32_t g_CampaignStageUnits[4];
extern int32_t g_CampaignClearBonus;
extern int32_t g_ProfileUnitId;            // the player's unit for rooms and matches
extern SUnitLook g_ProfileUnitLooks[2];
extern int32_t g_ProfileDiceSkin;
extern int32_t g_ProfileHomeMark;
extern CQZATooltip* g_SharedTooltip;       // tooltip shared by several screens
extern uint8_t g_SteamStatsReady;          // cached Steam answers
extern uint8_t g_StatusInfo4Flag;
extern float g_ScreenHeightZoomOffset;     // camera zoom offset for tall screens
extern uint8_t g_OfflineMode;              // the next match is local
// The room opens for a local match (set by the campaign select, cleared by the main menu's free
// battle, which opens the online lobby list).
extern uint8_t g_LocalRoomFlag;
extern uint8_t g_RoomStartFlag;
// The game mode the room comes back to from the campaign select: the match's, kept when the main
// menu makes its game-mode button and whenever the room builds its field lists.
extern int32_t g_RoomRememberedGameMode;

struct SGameGlobals {
    int32_t sceneId = 0;          // EScene, updated by the main loop
    int32_t previousSceneId = 0;  // scene before the last switch
    uint8_t sceneInit = 0;        // 1 asks the scene to initialise on its next update
    int32_t sceneSubState = 0;    // how the last scene was left, read by the next one
    CSurface*& depthBuffer = g_DepthBuffer;
    CTexture*& letterTexture = g_LetterTexture;
    CTexture*& smallLetterTexture = g_SmallLetterTexture;
    CTexture*& uiButtonsTexture = g_UiButtonsTexture;
    CTexture*& mouseLeftClickTexture = g_MouseLeftClickTexture;
    CTexture*& mouseRightClickTexture = g_MouseRightClickTexture;
    int16_t onlineClientWord = 0;
    uint8_t& isCampaignStage = g_IsCampaignStage;
    uint8_t campaignStepFlag = 0;
    int32_t& campaignStageId = g_CampaignStageId;
    int32_t& campaignFlowState = g_CampaignFlowState;
    uint8_t& campaignReplay = g_CampaignReplay;
    int32_t& campaignScenarioBefore = g_CampaignScenarioBefore;
    int32_t& campaignScenarioAfter = g_CampaignScenarioAfter;
    int32_t& campaignStageField = g_CampaignStageField;
    int32_t& campaignBoardEvents = g_CampaignBoardEvents;
    int32_t (&campaignStageUnits)[4] = g_CampaignStageUnits;
    int32_t& campaignClearBonus = g_CampaignClearBonus;
    int32_t (&campaignNewMarks)[12] = g_CampaignNewMarks;
    int32_t campaignReturnWord = 0;
    std::string lastLobbyName;
    std::string lastLobbySearchName;
    int32_t lastLobbySpeed = 0;      // -1 after start-up
    int32_t lastLobbyPublic = 0;     // -1 after start-up
    int32_t& profileUnit = g_ProfileUnitId;
    SUnitLook (&profileLooks)[2] = g_ProfileUnitLooks;
    int32_t& profileDiceSkin = g_ProfileDiceSkin;
    int32_t& profileHomeMark = g_ProfileHomeMark;
    int32_t roomWord = 0;
    int16_t roomPlayerPageWords[4] = {};
    CQZATooltip*& sharedTooltip = g_SharedTooltip;
    uint8_t& steamStatsReady = g_SteamStatsReady;
    uint8_t& statusInfo4Flag = g_StatusInfo4Flag;
    uint8_t mainMenuFlag = 0;
    uint64_t lastOnlineCheckTime = 0;
    QZAFileOp fileLayer;             // the archive object of start-up and shutdown
    int32_t resultsUnit = 0;
    int32_t resultsLookWord = 0;
    float& screenHeightZoomOffset = g_ScreenHeightZoomOffset;
    uint8_t steamStartFlag = 0;
    uint8_t& offlineMode = g_OfflineMode;
    std::vector<int32_t> startupList;
};

extern SGameGlobals g_Game;

// The window icon (the window services' globals are in shell/base/window_services.h).
extern HICON g_AppIcon;
