// The story dialogue scene (scene 8): plays g_StorySteps one step at a time, up to three
// portraits with name plates, the line typed out under its speaker, the step's sound and music,
// the present pick, the overlay fades and the seasonal logo; a band across the middle shows the
// stage's field. When no step is left it fades out and hands over to the campaign flow.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "board/field_info.h"
#include "campaign/scenarios/story_step.h"
#include "database/unit_graphics.h"
#include "shell/base/input_records.h"
#include "text/text_object.h"

class CCamera;
class CTexture;
class CDialogueLogo;

enum EStorySceneState : int32_t {
    STORY_STATE_STARTING = 10,
    STORY_STATE_RUNNING = 100,
    STORY_STATE_ENDING = 900,
};

struct SStoryScene {
    int32_t frameCounter = 0;
    int32_t state = 0;
    int32_t updatesInStep = 0;
    int32_t nextStep = 0;
    SInputState input;
    std::map<int32_t, SUnitGraphics> portraits;
    std::map<int32_t, SUnitGraphics> alternatePortraits;
    int32_t unit[3] = {};
    int32_t expression[3] = {};
    int32_t previousUnit[3] = {};
    int32_t previousExpression[3] = {};
    STextObject lastLine[3];
    uint8_t shown[3] = {};
    uint8_t alternate[3] = {};
    STextObject namePlate[3];
    float transition[3] = {};
    STextObject line;
    int32_t lineLength = 0;
    STextObject typed;
    int32_t typedLength = 0;
    int32_t speaker = 0;
    float elapsed = 0.0f;
    float autoAdvance = 0.0f;
    CCamera* camera = nullptr;
    int32_t backgroundField = 0;
    int32_t overlayField = -1;
    uint8_t overlayOn = 0;
    float overlayLevel = 0.0f;
    float overlayTarget = 1.0f;
    uint32_t overlayColour = 0xFFFFFFFFu;
    uint8_t overlayColourFading = 0;
    uint32_t overlayTargetColour = 0xFFFFFFFFu;
    float overlayFieldAlpha[2] = {1.0f, 0.15f}; // the overlay field's layer alphas before the scene
    uint8_t overlayFieldFlagged = 0;             // its first layer's plane was given the glow flags
    uint8_t flash = 0;
    float flashLevel = 0.0f;
    int32_t kind = 0;
    int32_t hoveredPresent = -1;
    int32_t hoveredButton = -1;
    STextObject confirmPrompt;
    int32_t chosenPresent = 0;
    int32_t chosenPresentX = 0;
    int32_t kindCounter = 0;
    SFieldInfo fieldCopy;
    bool fieldUsable = false; // the background field exists and has a first layer
    bool fieldRecoloured = false; // the copy's colours differ from the list entry's (1303 after its match)
    uint8_t thirdSlot = 0;
    std::vector<CDialogueBackground*> backgrounds;
    std::vector<CTexture*> extraTextures;
    std::shared_ptr<CDialogueLogo> logo;
};
extern SStoryScene g_StoryScene;

void Story_UpdateStoryScene();
void Story_PrepareStoryScene();
bool Story_AdvanceDialogueStep();
void Story_AdvanceOrEndStory();
void Story_LeaveStoryScene();
void Story_DrawStoryScene();

// Where a slot draws its leaving and its current image at transition a (0..1): a new unit slides
// and cross-fades, a new expression of the same unit squeezes the old pose shut and opens the new.
struct SStorySlotImages {
    int leavingOffset = 0, leavingAlpha = 255, leavingHalfWidth = 0;
    int currentOffset = 0, currentAlpha = 255, currentHalfWidth = 128;
};
SStorySlotImages Story_GetSlotImages(bool unitChanged, bool expressionChanged, float a);

// The outfit variant a scenario's portraits are loaded in, and the alternate set's (-1: none).
int32_t Story_GetPortraitVariant(int32_t scenario, int32_t unit);
int32_t Story_GetAlternatePortraitVariant(int32_t scenario, int32_t unit);

// The members a group speaker stands for (none for other ids), in drawing order.
std::vector<int32_t> Story_GetGroupMembers(int32_t id);
// A single portrait is drawn for the id (units below 20036, 31002, 31004, 31009).
bool Story_HasOwnPortrait(int32_t id);

// The scene's registered story pictures and background objects.
void Game_AddStoryTexture(CTexture* texture);
CTexture* Game_GetStoryTexture(int index);
void Game_AddStoryBackground(CDialogueBackground* background);
void Game_ClearStoryScene();
