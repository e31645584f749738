/*
 * Plays one dialogue from g_StorySteps as a small state machine whose whole state is g_StoryScene.
 * Story_UpdateStoryScene runs it once per update: it prepares the scene when g_Game.sceneInit is
 * set, waits for the opening fade, runs the current step, and after the closing fade hands control
 * back to the campaign flow. Story_AdvanceDialogueStep copies one step into the scene, and the
 * helpers then type its text, read input, apply the rule of its kind and move the overlay.
 * Portraits and the camera are taken in preparation and given back on leaving.
 */
#include "campaign/story_scene.h"

#include <algorithm>
#include <iterator>

#include "board/field_background.h"
#include "campaign/campaign_flow.h"
#include "campaign/dialogue_logo.h"
#include "campaign/scenario_dispatch.h"
#include "campaign/story_texts.h"
#include "database/unit_def.h"
#include "engine/debug_log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/model.h"
#include "engine/graphics/texture.h"
#include "engine/utf8.h"
#include "frontend/ui/mouse_pointer.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/game_globals.h"
#include "shell/interface_sheets.h"
#include "shell/placeholder_frame.h"
#include "shell/scene_switch.h"
#include "shell/screen_fade.h"
#include "shell/seasonal_events.h"
#include "sound/effect_table.h"
#include "sound/music_player.h"
#include "text/font_slots.h"

SStoryScene g_StoryScene;

namespace {

constexpr int kFadeToBlack = 0;
constexpr int kFadeFromBlack = 2;
// A step with this music value leaves the current track alone. Story_AdvanceDialogueStep hands any
// other value to Snd_PlayMusic, 0 included.
constexpr int kKeepMusic = 68;
constexpr int kPresentConfirmText = 885;

bool Pressed(int32_t state)
{
    return state == INPUT_PRESSED;
}

bool Held(int32_t state)
{
    return state == INPUT_HELD;
}

// Only begins the end: the scene stays and is drawn until the update finds the fade no longer
// active and calls Story_LeaveStoryScene.
void StartEnding()
{
    SStoryScene& s = g_StoryScene;
    s.state = STORY_STATE_ENDING;
    Game_StartScreenFade(kFadeToBlack);
    g_FastForwardAllowed = 0;
}

// The sign is tested first because -1, the mark for no field, would become a huge index once cast
// to size_t.
bool ValidField(int32_t n)
{
    return n >= 0 && size_t(n) < g_FieldList.size();
}

// The stage's special backdrops are chosen by the stage, not by a replayed or episode scenario
// that shares its number.
void ApplySpecialCases()
{
    SStoryScene& s = g_StoryScene;
    const int32_t stage = g_CampaignStageId;
    const bool afterMatch = g_CampaignFlowState == STAGE_STATE_STORY_AFTER;
    const bool stageChain = g_CampaignFlowState != STAGE_STATE_EPISODE;
    // Before the match of 1006, field 18 lies as a tinted overlay over field 6; after it, field 18
    // is the background itself and there is no overlay.
    if (stageChain && stage == 1006) {
        if (afterMatch) {
            s.backgroundField = 18;
        } else {
            s.backgroundField = 6;
            s.overlayField = 18;
            s.overlayColour = 0xFFFFEEC0u;
        }
        return;
    }
    if (stageChain && stage == 1106) {
        if (afterMatch)
            s.backgroundField = 4;
        // Returns before the match too, so the stage keeps its own field and the scenario tests
        // below are not reached.
        return;
    }
    if (stageChain && stage == 1302) {
        if (afterMatch)
            s.overlayField = 3;
        return;
    }
    const int32_t id = g_StoryScenarioId;
    if (id == 1400) {
        s.overlayField = 2;
        s.overlayColour = 0xFFFFEEC0u;
    } else if (id == 1500 || id == 1600 || id == 1601 || id == 1700 || id == 1701) {
        s.thirdSlot = 1;
    } else if (id >= 1800 && id <= 1806) {
        static const int32_t kFields[7] = {11, 10, 22, 16, 26, 27, 27};
        s.thirdSlot = 1;
        // The range test above keeps the index within 0 to 6. Scenario 1803 takes entry 3, which
        // is field 16, and 1805 and 1806 share field 27.
        s.backgroundField = kFields[id - 1800];
    } else if (id >= 1901) {
        s.thirdSlot = 1;
    }
}

constexpr int kPlainLayerMeshFlags = 0x100;
constexpr int kGlowLayerMeshFlags = 0x400;

// The overlay field's layers: their alphas are kept to be put back when the scene is left; before
// stage 1006's match the first layer's plane glows as it fades in.
void PrepareOverlayField()
{
    SStoryScene& s = g_StoryScene;
    std::vector<SFieldLayer>& layers = g_FieldList[size_t(s.overlayField)].layers;
    // Both entries are filled even for a field with fewer than two layers, with 1.0 and 0.15
    // standing in for the missing alphas.
    for (size_t i = 0; i < 2; ++i)
        s.overlayFieldAlpha[i] = i < layers.size() ? layers[i].colour[0] : (i == 0 ? 1.0f : 0.15f);
    s.overlayFieldFlagged = 0;
    const bool stageChain = g_CampaignFlowState != STAGE_STATE_EPISODE;
    if (stageChain && g_CampaignStageId == 1006 && !layers.empty() && layers[0].model) {
        layers[0].model->SetMeshShaderFlags(kGlowLayerMeshFlags, -1);
        layers[0].model->ApplyVertexLighting(-1);
        // Remembered so that the restore depends on what was really changed and not on the stage
        // number at that later time.
        s.overlayFieldFlagged = 1;
    }
}

// The overlay field's layers as they were: alphas, white material, the first plane's plain flags.
void RestoreOverlayField()
{
    SStoryScene& s = g_StoryScene;
    // With no overlay this returns at once, which lets both preparing and leaving the scene call
    // it without a check.
    if (!ValidField(s.overlayField))
        return;
    std::vector<SFieldLayer>& layers = g_FieldList[size_t(s.overlayField)].layers;
    for (size_t i = 0; i < std::min<size_t>(2, layers.size()); ++i) {
        SFieldLayer& layer = layers[i];
        layer.colour[0] = s.overlayFieldAlpha[i];
        if (!layer.model)
            continue;
        layer.model->SetMaterialColor(1.0f, 1.0f, 1.0f, 1.0f, -1);
        if (i == 0 && s.overlayFieldFlagged)
            layer.model->SetMeshShaderFlags(kPlainLayerMeshFlags, -1);
        layer.model->ApplyVertexLighting(-1);
    }
    s.overlayFieldFlagged = 0;
}

// After its match, 1303 shows its field in the layers' second colours.
void RecolourFieldCopy()
{
    SStoryScene& s = g_StoryScene;
    s.fieldRecoloured = false;
    // fieldUsable guarantees a first layer, which the copy below reads without a test.
    if (g_StoryScenarioId != 1303 || g_CampaignFlowState != STAGE_STATE_STORY_AFTER || !s.fieldUsable)
        return;
    // Works on the scene's copy, so the colours in g_FieldList stay as they are for whoever shows
    // the field next.
    std::vector<SFieldLayer>& layers = s.fieldCopy.layers;
    std::copy(std::begin(layers[0].blendTargetW), std::end(layers[0].blendTargetW), layers[0].blendColour);
    if (layers.size() > 1)
        std::copy(std::begin(layers[1].fadeTargetAlpha), std::end(layers[1].fadeTargetAlpha), layers[1].colour);
    s.fieldRecoloured = true;
}

// A usable field brings its own camera settings in its first layer. Without one the view is
// orthographic, as wide as the screen and a third as high: 1280 by 720 gives 1280 by 240.
void MakeCamera()
{
    SStoryScene& s = g_StoryScene;
    s.camera = CCamera::Create();
    if (!s.camera)
        return;
    if (s.fieldUsable) {
        Board_ApplyFieldCamera(*s.camera, s.fieldCopy.layers[0]);
        return;
    }
    s.camera->SetOrthographic(float(g_ResolutionWidth), float(g_ResolutionHeight / 3), 1.0f, 5000.0f);
    s.camera->Reset();
    s.camera->UpdateViewMatrix();
    s.camera->Apply();
}

// Walks all steps before the first is shown, so no portrait has to be loaded in the middle of the
// dialogue. The maps are keyed by unit, and the count tests keep a unit that returns in later
// steps from being loaded twice. Story_LeaveStoryScene releases both maps.
void LoadPortraits()
{
    SStoryScene& s = g_StoryScene;
    const int32_t id = g_StoryScenarioId;
    for (const SStoryStep& step : g_StorySteps) {
        for (int32_t unit : step.portraitId) {
            if (unit == 0)
                continue;
            if (!s.portraits.count(unit))
                s.portraits[unit] = Db_LoadUnitPortraits(unit, Story_GetPortraitVariant(id, unit));
            const int32_t alt = Story_GetAlternatePortraitVariant(id, unit);
            if (alt >= 0 && !s.alternatePortraits.count(unit))
                s.alternatePortraits[unit] = Db_LoadUnitPortraits(unit, alt);
        }
    }
}

// May return null, for a scenario without a logo or an event that is not found; KindRule then
// passes over the logo step.
CTexture* LogoTexture()
{
    const int32_t id = g_StoryScenarioId;
    if (id == 1800)
        return g_CampaignStoryPicture;
    int32_t eventId = 0;
    if (id == 1900 || id == 1901)
        eventId = 6;
    else if (id == 2000 || id == 2001)
        eventId = 7;
    CQZAEvent* e = eventId ? Season_GetEventById(eventId) : nullptr;
    return e ? e->GetData() : nullptr;
}

// Types one character per update, two with shift or ctrl held and three with both. typedLength
// counts bytes and not characters, so the decoder is asked where the next character starts: a
// two-byte letter at 4 moves it to 6, and the cut below never splits it.
void Typing(bool speedUp)
{
    SStoryScene& s = g_StoryScene;
    const int steps = 1 + (speedUp && Held(s.input.keyShift)) + (speedUp && Held(s.input.keyCtrl));
    for (int k = 0; k < steps && s.typedLength < s.lineLength; ++k) {
        size_t next = size_t(s.typedLength) + 1;
        Eng_Utf8DecodeAt(s.line.text.data(), s.line.text.size(), size_t(s.typedLength), &next);
        s.typedLength = int32_t(std::min(next, s.line.text.size()));
        if (s.typedLength <= 0)
            s.typedLength = 1;
    }
    s.typed.text = s.line.text.substr(0, size_t(s.typedLength));
}

// A portrait's transition takes about 20 updates at 0.05 each, 10 with one key held and 7 with
// both.
void Transitions(bool speedUp)
{
    SStoryScene& s = g_StoryScene;
    float rise = 0.05f;
    if (speedUp && Held(s.input.keyShift))
        rise += 0.05f;
    if (speedUp && Held(s.input.keyCtrl))
        rise += 0.05f;
    for (float& t : s.transition)
        t = std::min(1.0f, t + rise);
}

// Right click ends the whole story at once, typed out or not. Otherwise autoAdvance decides: 0
// waits for the player, a positive value waits for that time and the full text, and a negative
// value does not advance from here at all.
void SkipOrAdvance()
{
    SStoryScene& s = g_StoryScene;
    if (Pressed(s.input.rightButton)) {
        Eng_DebugLog("Story %d: skipped\n", int(g_StoryScenarioId));
        StartEnding();
        Game_ClearStoryScene();
        if (g_StoryScenarioId == 1901) {
            Eng_DebugLog("Story %d: music %d\n", int(g_StoryScenarioId), 61);
            Snd_PlayMusic(61, true);
        }
        return;
    }
    const bool typedOut = s.typedLength >= s.lineLength;
    bool advance = false;
    if (s.autoAdvance == 0.0f) {
        // nextStep already points past the step on screen, so reaching the size means the last
        // step is showing. That one goes on without input after 100 updates, the others after
        // 1000.
        const bool last = size_t(s.nextStep) >= g_StorySteps.size();
        advance = (last && s.updatesInStep > 100) || s.updatesInStep > 1000 ||
                  (typedOut && (Pressed(s.input.leftButton) || Held(s.input.keyShift) || Held(s.input.keyCtrl)));
    } else {
        advance = s.autoAdvance > 0.0f && s.elapsed > s.autoAdvance && typedOut;
    }
    if (!advance)
        return;
    Story_AdvanceOrEndStory();
    // RunStep calls KindRule right after this, in the same update and already with the new step's
    // kind. Were the click still a fresh press, a pick step would take it as a choice of present.
    if (s.input.leftButton == INPUT_PRESSED)
        s.input.leftButton = INPUT_HELD;
}

// Five boxes of 128 by 128 stand 154 apart, numbered from right to left. Box 0 spans w + 244 to w
// + 372, box 2 lies around the centre and box 4 spans w - 372 to w - 244.
void PresentPick()
{
    SStoryScene& s = g_StoryScene;
    const int w = g_ResolutionWidth / 2, h = g_ResolutionHeight / 2;
    s.hoveredPresent = -1;
    for (int i = 0; i < 5; ++i) {
        const int x = s.input.pointerX, y = s.input.pointerY;
        if (x > w + 244 - 154 * i && x < w + 372 - 154 * i && y > h - 32 && y < h + 96) {
            s.hoveredPresent = i;
            if (Pressed(s.input.leftButton)) {
                s.confirmPrompt = Text_SetTextObject(g_FontSystemMedium, Db_GetCampaignCharacterName(kPresentConfirmText),
                                                     340, 26);
                s.hoveredButton = -1;
                s.kind = STORY_STEP_CONFIRM_PICK;
                Snd_PlayEffect(1);
            }
            break;
        }
    }
}

// Two buttons of 200 by 100 meet at the screen's centre, the left one accepting the pick and the
// right one going back. The comparisons are strict, so a pointer exactly on the shared edge hits
// neither.
void PresentConfirm()
{
    SStoryScene& s = g_StoryScene;
    const int w = g_ResolutionWidth / 2, h = g_ResolutionHeight / 2;
    s.hoveredButton = -1;
    for (int i = 0; i < 2; ++i) {
        const int x = s.input.pointerX, y = s.input.pointerY;
        if (x > w - 200 + 200 * i && x < w + 200 * i && y > h + 20 && y < h + 120) {
            s.hoveredButton = i;
            if (Pressed(s.input.leftButton)) {
                Snd_PlayEffect(1);
                if (i == 0) {
                    // hoveredPresent is still the clicked box, since PresentPick does not run
                    // while the question is shown.
                    s.chosenPresent = s.hoveredPresent;
                    s.kindCounter = 0;
                    s.kind = STORY_STEP_CENTRE_PICK;
                    // The centre of the chosen box: box 0 gives w + 308, midway between its edges
                    // at w + 244 and w + 372.
                    s.chosenPresentX = w + (2 - s.chosenPresent) * 154;
                } else {
                    s.kind = STORY_STEP_PICK_ITEM;
                }
            }
            break;
        }
    }
    if (Pressed(s.input.rightButton)) {
        s.kind = STORY_STEP_PICK_ITEM;
        Snd_PlayEffect(2);
    }
}

void KindRule()
{
    SStoryScene& s = g_StoryScene;
    const int w = g_ResolutionWidth / 2;
    switch (s.kind) {
    case STORY_STEP_PICK_ITEM:
        PresentPick();
        break;
    case STORY_STEP_CONFIRM_PICK:
        PresentConfirm();
        break;
    case STORY_STEP_CENTRE_PICK:
        ++s.kindCounter;
        if (s.chosenPresentX < w)
            s.chosenPresentX = std::min(w, s.chosenPresentX + 2);
        else if (s.chosenPresentX > w)
            s.chosenPresentX = std::max(w, s.chosenPresentX - 2);
        // At 2 pixels per update box 0 needs 154 updates for its 308 pixels. The middle box is
        // there from the start, so the lower limit holds it for 101 updates, and the upper limit
        // ends the walk even if the box has not arrived.
        if ((s.chosenPresentX == w && s.kindCounter > 100) || s.kindCounter > 200) {
            s.kind = STORY_STEP_REVEAL_PICK;
            s.kindCounter = 0;
            Snd_PlayEffect(14);
        }
        break;
    case STORY_STEP_REVEAL_PICK:
        if (++s.kindCounter > 300)
            Story_AdvanceOrEndStory();
        break;
    case STORY_STEP_DIM_LINE:
        s.overlayOn = 1;
        s.overlayTarget = 0.5f;
        s.overlayColour = 0xFF000000u;
        s.flash = 0;
        s.overlayLevel = 0.0f;
        break;
    case STORY_STEP_FADE_TO_WHITE:
        // Sets targets only. UpdateOverlay does the fading, and only if an earlier step has turned
        // the overlay on.
        s.overlayColourFading = 1;
        s.overlayTargetColour = 0xFFFFFFFFu;
        s.overlayTarget = 1.0f;
        if (++s.kindCounter > 200)
            Story_AdvanceOrEndStory();
        break;
    case STORY_STEP_FADE_OVERLAY_OUT:
        s.overlayTarget = 0.0f;
        if (++s.kindCounter > 200)
            Story_AdvanceOrEndStory();
        break;
    case STORY_STEP_EVENT_LOGO:
        // The logo is made on the step's first update and kept, as its own ticks decide when the
        // step is over.
        if (!s.logo) {
            CTexture* texture = LogoTexture();
            if (!texture) {
                Story_AdvanceOrEndStory();
                break;
            }
            s.logo = std::make_shared<CXmas2018DialogueLogo>(texture);
        }
        s.logo->Tick();
        if (s.logo->IsFinished())
            Story_AdvanceOrEndStory();
        break;
    default:
        break;
    }
}

void UpdateOverlay()
{
    SStoryScene& s = g_StoryScene;
    if (!s.overlayOn)
        return;
    // Moves by 0.004 per update and stops exactly on the target, so a full change from 0 to 1
    // takes about 250 updates.
    if (s.overlayLevel < s.overlayTarget)
        s.overlayLevel = std::min(s.overlayTarget, s.overlayLevel + 0.004f);
    else if (s.overlayLevel > s.overlayTarget)
        s.overlayLevel = std::max(s.overlayTarget, s.overlayLevel - 0.004f);
    if (s.overlayColourFading) {
        uint32_t c = 0xFF000000u;
        for (int shift = 0; shift <= 16; shift += 8) {
            const uint32_t now = (s.overlayColour >> shift) & 0xFF;
            const uint32_t target = (s.overlayTargetColour >> shift) & 0xFF;
            // Channels climb by 4 and stop at the target, so 0 reaches 255 in 64 updates. A
            // channel already above its target drops to it in one go.
            c |= std::min(now + 4, target) << shift;
        }
        s.overlayColour = c;
    }
    if (s.flash && s.overlayLevel < 0.5f)
        s.flashLevel = std::min(0.9f, s.flashLevel + 0.025f);
}

// The order matters: the line is typed before input is read, so a click counts in the very update
// that completes the text.
void RunStep()
{
    SStoryScene& s = g_StoryScene;
    if (ValidField(s.backgroundField))
        Board_UpdateFieldAnimation(s.backgroundField);
    if (s.kind >= 0) {
        const bool speedUp = s.autoAdvance == 0.0f;
        Typing(speedUp);
        Transitions(speedUp);
        if (s.kind == STORY_STEP_LINE || s.kind == STORY_STEP_DIM_LINE)
            SkipOrAdvance();
    }
    // SkipOrAdvance may just have ended the story, and the kind rule must not then advance it
    // again.
    if (s.state == STORY_STATE_RUNNING)
        KindRule();
    UpdateOverlay();
}

} // namespace

int32_t Story_GetPortraitVariant(int32_t scenario, int32_t unit)
{
    switch (scenario) {
    case 1500: case 1501:
        return unit == 102 || unit == 110 || unit == 111 ? 1 : 0;
    case 1601:
        return 2;
    case 1700:
        return unit == 20019 ? 1 : 0;
    case 1701:
        return 1;
    case 2101:
        return unit == 100 ? 2 : unit == 101 || unit == 20029 ? 1 : unit == 102 ? 3 : 0;
    case 2200: case 2201:
        return unit == 106 ? 1 : unit == 100 ? 3 : unit == 102 ? 4 : 0;
    default:
        return 0;
    }
}

// A result of -1 means the scenario has no alternate portraits. In the scenarios listed here every
// unit gets one: in 2200, unit 100 has variant 3 and alternate 4.
int32_t Story_GetAlternatePortraitVariant(int32_t scenario, int32_t unit)
{
    if (scenario == 2000 || scenario == 2001)
        return unit == 110 ? 3 : unit == 102 ? 2 : 1;
    if (scenario == 2200)
        return unit == 100 ? 4 : 1;
    return -1;
}

// An empty list means the id is not a group. None of the four group ids passes
// Story_HasOwnPortrait.
std::vector<int32_t> Story_GetGroupMembers(int32_t id)
{
    switch (id) {
    case 31003: return {100, 20003};
    case 31005: return {111, 20020};
    case 31006: return {102, 110, 20000};
    case 31008: return {109, 20015};
    default: return {};
    }
}

bool Story_HasOwnPortrait(int32_t id)
{
    return (id > 0 && id < 20036) || id == 31002 || id == 31004 || id == 31009;
}

// Defaults come first, then ApplySpecialCases overrides them, and only then are the fields
// checked, copied and given a camera. The old overlay is put back before overlayField is reset,
// because the restore finds its layers through that index.
void Story_PrepareStoryScene()
{
    SStoryScene& s = g_StoryScene;
    s.updatesInStep = s.nextStep = s.frameCounter = 0;
    s.state = STORY_STATE_STARTING;
    s.thirdSlot = 0;
    s.input = SInputState();
    for (int i = 0; i < 3; ++i) {
        s.unit[i] = s.expression[i] = s.previousUnit[i] = s.previousExpression[i] = 0;
        s.lastLine[i].text.clear();
        s.shown[i] = s.alternate[i] = 0;
        s.transition[i] = 0.0f;
        s.namePlate[i] = STextObject();
    }
    s.line.text.clear();
    s.typed.text.clear();
    s.lineLength = s.typedLength = 0;
    s.speaker = s.kind = s.kindCounter = 0;
    s.logo.reset();
    s.hoveredPresent = -1;
    s.backgroundField = g_CampaignStageField;
    RestoreOverlayField(); // a scene left unfinished
    s.overlayField = -1;
    s.overlayLevel = 0.0f;
    s.overlayTarget = 1.0f;
    s.overlayOn = s.overlayColourFading = s.flash = 0;
    s.flashLevel = 0.0f;
    s.overlayColour = 0xFFFFFFFFu;
    ApplySpecialCases();
    if (!ValidField(s.backgroundField)) {
        Eng_DebugLog("The story's field %d is not in the field list: the band shows the dark fill.\n",
                     s.backgroundField);
    } else {
        Board_ResetFieldAnimation(s.backgroundField, 0);
    }
    if (ValidField(s.overlayField)) {
        Board_ResetFieldAnimation(s.overlayField, 0);
        PrepareOverlayField();
    } else {
        s.overlayField = -1;
    }
    s.fieldCopy = ValidField(s.backgroundField) ? g_FieldList[size_t(s.backgroundField)] : SFieldInfo();
    s.fieldUsable = ValidField(s.backgroundField) && !s.fieldCopy.layers.empty();
    RecolourFieldCopy();
    if (s.camera)
        s.camera->Release();
    s.camera = nullptr;
    MakeCamera();
    LoadPortraits();
    Game_StartScreenFade(kFadeFromBlack);
    g_FastForwardAllowed = 0;
    // Cleared last, so the next update goes on with this scene and does not prepare it again.
    g_Game.sceneInit = 0;
}

// Loads the step at nextStep into the scene and returns true, or clears the scene and returns
// false when no step is left. It does not change the scene's state; that is left to the callers.
bool Story_AdvanceDialogueStep()
{
    SStoryScene& s = g_StoryScene;
    if (s.nextStep < 0 || size_t(s.nextStep) >= g_StorySteps.size()) {
        Game_ClearStoryScene();
        return false;
    }
    SStoryStep& step = g_StorySteps[size_t(s.nextStep)];
    for (int i = 0; i < 3; ++i) {
        if (i == 2 && !s.thirdSlot)
            continue;
        s.previousUnit[i] = s.unit[i];
        s.previousExpression[i] = s.expression[i];
        // s.speaker and s.line still belong to the outgoing step here, so this has to come before
        // both are overwritten below.
        if (i == s.speaker)
            s.lastLine[i] = s.line;
        s.unit[i] = step.portraitId[i];
        s.expression[i] = step.expression[i];
        const auto plate = g_SpeakerNamePlates.find(s.unit[i]);
        s.namePlate[i] = s.unit[i] != 0 && plate != g_SpeakerNamePlates.end() ? plate->second : STextObject();
        // Only a changed unit or expression restarts the transition; a portrait that carries over
        // stays as it is.
        if (s.unit[i] != s.previousUnit[i] || s.expression[i] != s.previousExpression[i])
            s.transition[i] = 0.0f;
    }
    // Wrapped before the length is taken, so that typing runs over the same text that is shown.
    Text_WrapToWidth(step.line, 430, 120);
    s.line = step.line;
    s.lineLength = int32_t(s.line.text.size());
    // Copies the whole text object and then empties its text, so the typed part keeps the line's
    // other settings.
    s.typed = step.line;
    s.typed.text.clear();
    s.typedLength = 0;
    s.speaker = step.speakerSlot;
    for (int i = 0; i < 3; ++i) {
        s.shown[i] = step.slotFrame[i];
        s.alternate[i] = step.slotAltPortrait[i];
    }
    if (step.soundCue != 0)
        Snd_PlayEffect(step.soundCue);
    if (step.music != kKeepMusic) {
        Eng_DebugLog("Story %d: music %d\n", int(g_StoryScenarioId), int(step.music));
        Snd_PlayMusic(step.music, true);
    }
    // The washed field turns the overlay and its flash on from the step on.
    if (step.backdrop == STORY_BACKDROP_WASHED_FIELD)
        s.overlayOn = s.flash = 1;
    s.kind = step.kind;
    s.autoAdvance = step.autoAdvanceMs;
    s.kindCounter = 0;
    s.elapsed = 0.01f;
    s.updatesInStep = 0;
    // From here on nextStep is one ahead of the step on screen, which is why the log below counts
    // from 1.
    ++s.nextStep;
    Eng_DebugLog("Story %d: step %d of %d\n", int(g_StoryScenarioId), int(s.nextStep), int(g_StorySteps.size()));
    return true;
}

void Story_AdvanceOrEndStory()
{
    if (!Story_AdvanceDialogueStep())
        StartEnding();
}

// Releases what preparation loaded and then moves the campaign on. The previous scene's id is set
// before the flow advances, and sceneInit afterwards, so that if another story follows, its first
// update prepares it afresh.
void Story_LeaveStoryScene()
{
    SStoryScene& s = g_StoryScene;
    s.line.text.clear();
    s.typed.text.clear();
    for (auto* sets : {&s.portraits, &s.alternatePortraits}) {
        for (auto& [unit, set] : *sets)
            Db_ReleaseUnitGraphics(set);
        sets->clear();
    }
    Eng_DebugLog("Story %d: ends\n", int(g_StoryScenarioId));
    g_StorySteps.clear();
    if (s.camera)
        s.camera->Release();
    s.camera = nullptr;
    Story_BuildScenarioScript(0);
    g_FastForwardAllowed = 0;
    g_Game.previousSceneId = SCENE_STORY;
    Story_AdvanceCampaignFlow();
    RestoreOverlayField();
    s.overlayField = -1;
    g_Game.sceneInit = 1;
}

void Story_UpdateStoryScene()
{
    SStoryScene& s = g_StoryScene;
    if (g_Game.sceneInit)
        Story_PrepareStoryScene();
    Game_ReadMouseState(s.input);
    Game_ReadKeyboardState(s.input);
    Menu_UpdatePointer(s.input);
    // Leaving waits until the counters are done and then takes the place of drawing, since by then
    // the steps, portraits and camera are gone.
    bool leave = false;
    switch (s.state) {
    case STORY_STATE_STARTING:
        if (!g_ScreenFade.active) {
            if (Story_AdvanceDialogueStep()) {
                s.state = STORY_STATE_RUNNING;
                Eng_DebugLog("Story %d: music %d\n", int(g_StoryScenarioId), int(g_StoryOpeningMusic));
                // Called after the first step is loaded, so the opening music comes after any
                // music cue of that step.
                Snd_PlayMusic(g_StoryOpeningMusic, true);
            } else {
                s.state = STORY_STATE_ENDING;
                Game_StartScreenFade(kFadeToBlack);
            }
        }
        break;
    case STORY_STATE_RUNNING:
        RunStep();
        break;
    case STORY_STATE_ENDING:
        leave = !g_ScreenFade.active;
        break;
    default:
        break;
    }
    // Keeps the counter between 1 and 10000: the update that reaches 10001 sets it back to 1.
    if (++s.frameCounter > 10000)
        s.frameCounter -= 10000;
    ++s.updatesInStep;
    s.elapsed += g_FrameDeltaMs;
    if (leave)
        Story_LeaveStoryScene();
    else if (Game_IsDrawingUpdate())
        Story_DrawStoryScene();
    Game_UpdateScreenFade();
}
