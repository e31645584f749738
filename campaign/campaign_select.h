// The campaign select (scene 9): a small tile map on which every campaign the player has reached
// stands as its hero's figure, with one more figure that opens the room before a free battle.
// Choosing a figure turns it round and opens its stage list, where the player picks a difficulty
// and a stage; the stage is then handed to the campaign flow. The screen also shows the reward
// pop-ups the progress has earned, one event notice on a banner strip, and holds its input while
// an item drop is asked for. Mouse only.
#pragma once

#include <cstdint>
#include <vector>

#include "campaign/campaign_flow.h"
#include "database/unit_graphics.h"
#include "engine/graphics/vector_math.h"
#include "seasonal/event_banner_strip.h"
#include "shell/base/input_records.h"
#include "text/text_object.h"

class CCamera;
class CModel;
class CTexture;

enum ECampaignSelectState : int32_t {
    CAMPAIGN_SELECT_LIST = 100,
    CAMPAIGN_SELECT_LIST_FADE_IN = 110,
    CAMPAIGN_SELECT_CHOSEN = 120,
    CAMPAIGN_SELECT_LEAVING = 125,
    CAMPAIGN_SELECT_STAGES = 200,
    CAMPAIGN_SELECT_STAGES_OPENING = 210,
    CAMPAIGN_SELECT_STAGES_FADE_IN = 215,
    CAMPAIGN_SELECT_STAGE_CHOSEN = 220,
    CAMPAIGN_SELECT_STAGES_BACK = 225,
};

constexpr int kCampaignFigures = 12;
constexpr int kCampaignLists = 11;
constexpr int kCampaignMapSlots = 32;
constexpr int32_t kCampaignFreeBattleFigure = 9;
constexpr int32_t kCampaignBackHover = 900;
constexpr int32_t kCampaignDifficultyHover = 100;

// A reached stage in a campaign's list, with its clear mark (0 open, 3 casual .. 7 extreme).
struct SCampaignStageEntry {
    int32_t stageId = 0;
    uint8_t mark = 0;
    bool operator==(const SCampaignStageEntry&) const = default;
};

struct SCampaignSelect {
    int32_t state = 0;
    // -1 nothing, 0..10 a figure, 900 the back button; in the stage list an entry index or
    // 100..103 a difficulty button.
    int32_t hover = -1;
    int32_t frameCounter = 0;
    int32_t exitScene = 9; // 5 main menu, 7 room, 9 a stage start
    SInputState input;
    int32_t selectedCampaign = -1;
    int32_t selectedStage = 0;
    SUnitGraphics figures[kCampaignFigures];
    // Slots 12..15 hold the map's tile textures and their planes.
    CTexture* mapTextures[kCampaignMapSlots] = {};
    CModel* mapModels[kCampaignMapSlots] = {};
    SVector3 world[kCampaignFigures] = {};
    // Projected by every draw (x, y in pixels, depth), read by the next updates' hit tests.
    SVector3 screen[kCampaignFigures] = {};
    float spins[kCampaignFigures] = {};
    CCamera* camera = nullptr;
    float mapScale = 1.0f;
    uint8_t rewardsGranted = 0;
    CEventBannerStrip banner;
    float requestTimer = 0.0f;
    STextObject waitingText;
    int32_t waitingWidth = 0, waitingHeight = 0;
    // The visit's first drawn frame logs the figures' positions.
    uint8_t positionsLogged = 0;
    // The figures the last frame drew, back to front.
    std::vector<int32_t> drawnFigures;
};
extern SCampaignSelect g_CampaignSelect;
extern std::vector<SCampaignStageEntry> g_CampaignStageLists[kCampaignLists];
// Handles of the item-drop requests still unanswered.
extern std::vector<int32_t> g_CampaignRewardRequests;

// What the screen reaches through the layers above it (the pop-up notices, the header's title and
// help line), installed at start-up; a missing hook does nothing and a missing pop-up test reads
// as no pop-up open.
struct SCampaignSelectHooks {
    void (*openPopup)(const SCampaignPopup& popup) = nullptr;
    void (*updatePopup)() = nullptr;
    void (*drawPopup)() = nullptr;
    bool (*popupOpen)() = nullptr;
    void (*clearPopup)() = nullptr; // clears the open flag at the screen's entry
    void (*setHelpLine)(int id) = nullptr;
    void (*setMenuTitle)(int title) = nullptr;
    void (*drawHeader)() = nullptr; // the title header and the help line
};
void Story_SetCampaignSelectHooks(const SCampaignSelectHooks& hooks);
const SCampaignSelectHooks& Story_GetCampaignSelectHooks();

// The scene's update, its entry and its leaving.
void Story_UpdateCampaignSelect();
void Story_EnterCampaignSelect();
void Story_LeaveCampaignSelect();

// Steps of the entry and the update, also run alone by tests.
void Story_RebuildCampaignStageLists();
void Story_SetCampaignFigurePositions();
// The campaign's figure stands on the map (its list holds a stage besides the back entry; the
// free battle's figure always).
bool Story_IsCampaignOnMap(int32_t campaign);
// The figure's pictures loaded (one that did not load is neither drawn nor pointed at).
bool Story_IsCampaignFigureLoaded(int32_t figure);
// Free for input: no pop-up open, the banner strip closed, no item drop pending.
bool Story_IsCampaignSelectFree();
// The current state's hover and clicks (the update's step for it).
void Story_RunCampaignSelectState();
// The entry k of a list of n entries: its column's centre x and its row.
void Story_GetStageEntryCell(int k, int n, int& x, int& row);
// The stage list's first row (y of entry 0).
int Story_GetStageListTop();
// The difficulty row's first button centre.
void Story_GetDifficultyRow(int& x, int& y);
// Where a figure is clicked at (its hit box's centre), from the last drawn frame.
void Story_GetCampaignFigureClickPoint(int32_t figure, int& x, int& y);

// The map (building, camera, release) and the drawing.
void Story_BuildCampaignMap();
void Story_SetCampaignCamera();
void Story_ReleaseCampaignMap();
void Story_DrawCampaignSelect();
void Story_DrawCampaignFigure(int32_t figure, bool highlighted);
void Story_DrawStageList();
// The campaign drawn at position 0..9 of the back-to-front order, -1 for other positions.
int32_t Story_GetCampaignDrawOrder(int position);
// The bob of the figures, 0..8 px, for a frame counter.
int Story_GetCampaignBob(int32_t frameCounter);
// The sheet cell's left and top of a clear mark's medal; false for a mark without one.
bool Story_GetClearMedalCell(uint8_t mark, int& left, int& top);

// The rewards the progress has earned, once per visit; the item drop's answer.
void Story_GrantCampaignRewards();
struct CInventoryItem;
void Story_OnCampaignItemDrop(int32_t result, int32_t handle, const std::vector<CInventoryItem>& items);
