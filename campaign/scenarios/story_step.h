// One step of a story dialogue script, as the scenario builders write it and the story scene reads
// it; the base of the animated story backgrounds; and the builders of the event-story blocks.
#pragma once

#include <cstdint>

#include "frontend/ui/basic_sprite.h"
#include "text/text_object.h"

class CTexture;

// An animated backdrop of a story (backdrop mode 4). The scene places it and draws it; when the
// scene's list lets it go it releases its textures. The objects are not owned by the scene.
class CDialogueBackground : public CBasicSprite {
public:
    virtual void ReleaseTextures() { ReleaseTexture(); }
};

enum EStoryStepKind : int32_t {
    STORY_STEP_LINE = 0,
    STORY_STEP_PICK_ITEM = 1,
    STORY_STEP_CONFIRM_PICK = 2,
    STORY_STEP_CENTRE_PICK = 3,
    STORY_STEP_REVEAL_PICK = 4,
    STORY_STEP_DIM_LINE = 5,
    STORY_STEP_FADE_TO_WHITE = 6,
    STORY_STEP_FADE_OVERLAY_OUT = 7,
    STORY_STEP_EVENT_LOGO = 8,
};

enum EStoryBackdrop : int32_t {
    STORY_BACKDROP_FIELD = 0,
    STORY_BACKDROP_DARK = 1,
    STORY_BACKDROP_WASHED_FIELD = 2,
    STORY_BACKDROP_PICTURE = 3,
    STORY_BACKDROP_BACKGROUND = 4,
};

struct SStoryStep {
    int32_t portraitId[3] = {0, 0, 0};
    int32_t expression[3] = {-1, -1, -1};
    STextObject line;
    int32_t speakerSlot = -1;
    uint8_t slotFrame[3] = {0, 0, 0};
    uint8_t slotAltPortrait[3] = {0, 0, 0};
    uint8_t slotSpare[3] = {0, 0, 0};
    int32_t soundCue = 0;
    int32_t music = 0;
    int32_t backdrop = STORY_BACKDROP_FIELD;
    int32_t kind = STORY_STEP_LINE;
    float autoAdvanceMs = 0.0f;
    CTexture* picture = nullptr;
    uint32_t backdropColour = 0xFFFFFFFFu;
    uint32_t pictureColour = 0xFFFFFFFFu;
    float backdropShake[3] = {0.0f, 0.0f, 0.0f};
    float slotShake[3][3] = {};
    CDialogueBackground* background = nullptr;
};

void Scenario_InitStoryStep(SStoryStep& step);
void Scenario_DestroyStoryStep(SStoryStep& step);
// Empties slot n (0 to 2): no portrait, expression -1, no frame, flags and shake cleared.
void Scenario_ClearStepSlot(SStoryStep& step, int n);

// The event-story blocks (campaign/scenarios/event_stories.cpp): each builds the id's step table,
// none for an id of its block without a story.
void Scenario_BuildDizaroveScenarios(int32_t id);
void Scenario_BuildChristmasScenarios(int32_t id);
void Scenario_BuildValentine2018Scenarios(int32_t id);
void Scenario_BuildSpring2018Scenarios(int32_t id);
void Scenario_BuildSummer2018Scenarios(int32_t id);
void Scenario_BuildHalloween2018Scenarios(int32_t id);
void Scenario_BuildDozoDazeroScenarios(int32_t id);
void Scenario_BuildChristmas2018Scenarios(int32_t id);
void Scenario_BuildChNewYear2019Scenarios(int32_t id);
void Scenario_BuildSpring2019Scenarios(int32_t id);
void Scenario_BuildSummer2019Scenarios(int32_t id);
