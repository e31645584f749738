#include "shell/game_globals.h"

// The declarations of the named fields kept elsewhere, so that a type that drifts fails here. (The
// player records, which sit above the shell, declare the letter sheets again.)
#include "shell/community_flags.h"
#include "shell/save_data.h"

SGameGlobals g_Game;

CSurface* g_DepthBuffer = nullptr;
// The letter sheets are read by the player-name code under these names.
CTexture* g_LetterTexture = nullptr;
CTexture* g_SmallLetterTexture = nullptr;
CTexture* g_UiButtonsTexture = nullptr;
CTexture* g_MouseLeftClickTexture = nullptr;
CTexture* g_MouseRightClickTexture = nullptr;
uint8_t g_IsCampaignStage = 0;
int32_t g_CampaignFlowState = 0;
uint8_t g_CampaignReplay = 0;
uint8_t g_SpecialStageTrackHeard = 0;
int32_t g_CampaignScenarioBefore = 0;
int32_t g_CampaignScenarioAfter = 0;
int32_t g_CampaignStageField = 0;
int32_t g_CampaignBoardEvents = 0;
int32_t g_CampaignStageUnits[4] = {};
int32_t g_CampaignClearBonus = 0;
CQZATooltip* g_SharedTooltip = nullptr;
float g_ScreenHeightZoomOffset = 0.0f;
uint8_t g_OfflineMode = 0;
uint8_t g_LocalRoomFlag = 0;
uint8_t g_RoomStartFlag = 0;
int32_t g_RoomRememberedGameMode = 0;

HICON g_AppIcon = nullptr;
