// The campaign chain: the story before a stage's match, the room, the match, the story after a
// win, an ending, the results and back to the campaign select; story-only episodes and gallery
// replays run on the same chain. Every scene of a chain hands over through
// Story_AdvanceCampaignFlow, which picks the next scene, builds its script and moves the state on.
#pragma once

#include <cstdint>
#include <vector>

#include "database/unit_look.h"

enum EStageState : int32_t {
    STAGE_STATE_STARTING = 0,
    STAGE_STATE_STORY_BEFORE = 100,
    STAGE_STATE_ROOM = 200,
    STAGE_STATE_MATCH = 500,
    STAGE_STATE_STORY_AFTER = 600,
    STAGE_STATE_RESULTS = 700,
    STAGE_STATE_ENDING = 900,
    STAGE_STATE_EPISODE = 1000,
};

class CTexture;

// A reward notice the campaign select shows: kind 1 a hat for everyone, 3 a dice skin, 4 a home
// mark, 9 pets.
struct SCampaignPopup {
    int32_t kind = 0;
    int32_t unitId = 0;
    int32_t third = 0;
    SUnitLook looks[2];
    int32_t diceId = 0;
    int32_t homeMark = 0;
    std::vector<int32_t> petIds;
    CTexture* picture = nullptr; // not owned
};
extern std::vector<SCampaignPopup> g_CampaignPopupQueue;
// Codes the campaign select announces: 1 stage 1302 opened, 2 its event completed.
extern std::vector<int32_t> g_CampaignNotices;

// How the flow reaches the main menu's notice queue (installed at start-up; none: not queued).
void Story_SetMainMenuNoticeQueue(void (*queue)(int32_t code));
void Menu_QueueMainMenuNotice(int32_t code);

// Nothing while no chain runs. Sets the next scene; the caller sets the scene-init flag after it.
void Story_AdvanceCampaignFlow();
// The chain of a replay from the gallery (run instead of the states while it is one).
void Story_AdvanceGalleryReplay();
