/*
 * Runs the campaign select as a small state machine over one file-wide record, from the fade-in
 * through choosing to one of three exits. An update reads the input, acts on the current step and,
 * unless it leaves the scene, draws when drawing is due and moves the fades on. A choice only
 * starts a fade and sets the next step; the exit itself waits until that fade is no longer active.
 * Hit tests and drawing take their boxes from the same functions, so the two must not be given
 * separate coordinates.
 */
#include "campaign/campaign_select_stub.h"

#include <algorithm>
#include <string>
#include <vector>

#include "campaign/campaign_flow.h"
#include "campaign/stage_setup.h"
#include "engine/debug_log.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "shell/base/display_state.h"
#include "shell/base/input_records.h"
#include "shell/base/window_services.h"
#include "shell/game_globals.h"
#include "shell/save_data.h"
#include "shell/placeholder_frame.h"
#include "shell/scene_switch.h"
#include "shell/screen_fade.h"
#include "sound/effect_table.h"
#include "text/bitmap_font.h"
#include "text/font_slots.h"
#include "text/text_layout.h"

namespace {

enum ECampaignSelectStep : int32_t {
    STEP_FADE_IN = 0,
    STEP_CHOOSE = 1,
    STEP_TO_ROOM = 2,
    STEP_TO_MENU = 3,
    STEP_TO_STAGE = 4,
};

constexpr int kFadeToBlack = 0;
constexpr int kFadeFromBlack = 2;
constexpr int kFadeTilesIn = 5;

// Enter replaces the whole record, so nothing from an earlier visit survives.
struct SCampaignSelectStub {
    int32_t step = STEP_FADE_IN;
    int32_t hover = -1; // 0 the figure, 1 back, 2 + k the stage caption k
    int32_t chosenStage = 0;
    std::vector<int32_t> stages; // campaign 0's reached stages, in id order
    SInputState input;
};
SCampaignSelectStub s_Select;

void Enter()
{
    SCampaignSelectStub& c = s_Select;
    g_Game.sceneInit = 0;
    c = SCampaignSelectStub();
    // The click that opened the screen counts as held.
    c.input.leftButton = c.input.rightButton = c.input.keyEscape = INPUT_HELD;
    Game_StartScreenFade(kFadeFromBlack);
    // Progress on stages outside 101 to 106 is passed over. With none of them reached the list
    // stays empty, and only the figure and the back button react to the pointer.
    for (const SStageProgress& p : g_SaveData.StageProgress)
        if (p.stageId >= 101 && p.stageId <= 106)
            c.stages.push_back(p.stageId);
    // unique drops only neighbouring equals, so the sort must come first: 103, 101, 103 becomes
    // 101, 103.
    std::sort(c.stages.begin(), c.stages.end());
    c.stages.erase(std::unique(c.stages.begin(), c.stages.end()), c.stages.end());
}

// Stage caption k of the first campaign's list, down the left side.
SCampaignSelectBox StageBox(size_t k)
{
    // Captions are 44 high with a gap of 12: caption 0 spans 80 to 124, caption 1 starts at 136.
    const int top = 80 + 56 * int(k);
    return {40, top, 340, top + 44};
}

// Gives an index into the stages list, not a stage id; -1 when the pointer is on no caption.
int32_t HoveredStage(const SInputState& in)
{
    for (size_t k = 0; k < s_Select.stages.size(); ++k)
        if (StageBox(k).Contains(in.mouseX, in.mouseY))
            return int32_t(k);
    return -1;
}

// A stage start: the campaign flow chooses the scene that really follows.
void StartStage()
{
    SCampaignSelectStub& c = s_Select;
    g_Game.previousSceneId = SCENE_CAMPAIGN_SELECT;
    g_Game.sceneId = SCENE_CAMPAIGN_SELECT;
    g_IsCampaignStage = 1;
    g_CampaignReplay = 0;
    g_CampaignStageId = 0;
    g_CampaignFlowState = 0;
    Story_SetupCampaignStage(0, c.chosenStage);
    Eng_DebugLog("Campaign select: stage %d starts\n", c.chosenStage);
    // Comes after the resets and the stage set-up, so the flow is not handed replay or stage
    // values left by an earlier run.
    Story_AdvanceCampaignFlow();
    for (int32_t& mark : g_CampaignNewMarks)
        mark = 0;
    g_CampaignPopupQueue.clear();
    // Raised again so that the scene that follows sets itself up on its first update, as this one
    // does.
    g_Game.sceneInit = 1;
}

// Hover is worked out anew on every call. Once a click has started a fade this is no longer
// called, so the last highlight stays through the fade-out.
void Choose()
{
    SCampaignSelectStub& c = s_Select;
    const SInputState& in = c.input;
    const bool onFigure = Story_GetFreeBattleFigureBox().Contains(in.mouseX, in.mouseY);
    const bool onBack = Story_GetCampaignBackBox().Contains(in.mouseX, in.mouseY);
    const int32_t stage = HoveredStage(in);
    // Captions are numbered after the figure and the back button, so caption 3 gives 5; Draw
    // compares with the same numbering.
    c.hover = onFigure ? 0 : onBack ? 1 : stage >= 0 ? 2 + stage : -1;
    if (in.leftButton == INPUT_PRESSED && stage >= 0) {
        // The id is kept now because StartStage runs only when the fade has ended.
        c.chosenStage = c.stages[size_t(stage)];
        Snd_PlayEffect(20);
        Game_StartScreenFade(kFadeToBlack);
        c.step = STEP_TO_STAGE;
    } else if (in.leftButton == INPUT_PRESSED && onFigure) {
        Eng_DebugLog("Campaign select: the free battle's figure opens the room\n");
        g_LocalRoomFlag = 1;
        g_IsCampaignStage = 0;
        Snd_PlayEffect(20);
        // This exit uses the transition fade, so STEP_TO_ROOM has to watch g_TransitionFade, while
        // the other two exits watch g_ScreenFade.
        Game_StartTransitionFade(kFadeTilesIn);
        c.step = STEP_TO_ROOM;
    } else if ((in.leftButton == INPUT_PRESSED && onBack) || in.rightButton == INPUT_PRESSED ||
               in.keyEscape == INPUT_PRESSED) {
        Eng_DebugLog("Campaign select: back to the main menu\n");
        g_IsCampaignStage = 0;
        Snd_PlayEffect(2);
        Game_StartScreenFade(kFadeToBlack);
        c.step = STEP_TO_MENU;
    }
}

void DrawLabel(const char* text, int x, int y, uint32_t colour)
{
    // Without the large font the label is left out and the rest of the screen still draws.
    if (const SFontRecord* font = Text_GetFont(g_FontSystemLarge))
        Text_DrawStringAligned(font, text, 1, x, y, 0.0f, colour, g_ScaleX, g_ScaleY);
}

// The figure: a standing hero on its plinth, brighter while pointed at.
void DrawFigure(bool lit)
{
    const SCampaignSelectBox b = Story_GetFreeBattleFigureBox();
    const int w = b.right - b.left, cx = (b.left + b.right) / 2;
    const uint32_t body = lit ? 0xFFFFD27Au : 0xFFD8A050u;
    const uint32_t shade = lit ? 0xFFC08030u : 0xFF905828u;
    Eng_Begin2DDraw(BLEND_ALPHA);
    // For the 120 by 240 box the plinth takes the bottom 30 rows. The body is 60 wide and reaches
    // from 60 below the top down to the plinth; the head above it is 48 wide and 56 high, which
    // leaves a gap of 4.
    Eng_DrawGradientRect(b.left, b.bottom - w / 4, b.right, b.bottom, 0xFF605070u, 0xFF605070u, 0xFF403050u,
                         0xFF403050u);
    Eng_DrawGradientRect(cx - w / 4, b.top + w / 2, cx + w / 4, b.bottom - w / 4, body, body, shade, shade);
    Eng_DrawGradientRect(cx - w / 5, b.top, cx + w / 5, b.top + w / 2 - 4, 0xFFFFE8C8u, 0xFFFFE8C8u,
                         0xFFE0C0A0u, 0xFFE0C0A0u);
    Eng_End2DDraw();
    DrawLabel("Free battle", cx, b.bottom + 8, lit ? 0xFFFFFFFFu : 0xFFD0D0D0u);
}

void DrawBack(bool lit)
{
    const SCampaignSelectBox b = Story_GetCampaignBackBox();
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_FillRect(b.left, b.top, b.right, b.bottom, lit ? 0xFF8070A0u : 0xFF504070u);
    Eng_End2DDraw();
    DrawLabel("Back", (b.left + b.right) / 2, b.top + (b.bottom - b.top) / 2 - 12, 0xFFFFFFFFu);
}

void Draw()
{
    // If the scene can't begin, nothing is presented either; the caller still moves the fades on.
    if (!Eng_BeginScene())
        return;
    Eng_ClearColor(0xFF302040);
    DrawFigure(s_Select.hover == 0);
    DrawBack(s_Select.hover == 1);
    for (size_t k = 0; k < s_Select.stages.size(); ++k) {
        const SCampaignSelectBox b = StageBox(k);
        const bool lit = s_Select.hover == int32_t(2 + k);
        Eng_Begin2DDraw(BLEND_ALPHA);
        Eng_FillRect(b.left, b.top, b.right, b.bottom, lit ? 0xFFB08850u : 0xFF705838u);
        Eng_End2DDraw();
        const std::string caption = "Stage " + std::to_string(s_Select.stages[k]);
        DrawLabel(caption.c_str(), (b.left + b.right) / 2, b.top + 8, 0xFFFFFFFFu);
    }
    // The fades are drawn after the figure, the button and the captions so that they cover them.
    Game_DrawTransitionFade();
    Game_DrawScreenFade();
    Game_PresentScaledScreen();
    Eng_EndScene();
    // In borderless mode the game draws into its own target, made current again after a present.
    if (D3D_SUCCEEDED(Eng_Present()) && g_BorderlessTarget)
        g_BorderlessTarget->SetAsRenderTarget();
}

} // namespace

SCampaignSelectBox Story_GetFreeBattleFigureBox()
{
    // A box of 120 by 240 centred 30 pixels above the middle of the screen: at 800 by 600 it is
    // 340, 150, 460, 390.
    const int cx = g_ResolutionWidth / 2, cy = g_ResolutionHeight / 2;
    return {cx - 60, cy - 150, cx + 60, cy + 90};
}

SCampaignSelectBox Story_GetCampaignBackBox()
{
    // Tied to the lower right corner with a margin of 20: at 800 by 600 it is 600, 520, 780, 580.
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    return {W - 200, H - 80, W - 20, H - 20};
}

void Story_UpdateCampaignSelect()
{
    SCampaignSelectStub& c = s_Select;
    // Entry must come before the input is read, since it puts in the held states that the reads
    // start from.
    if (g_Game.sceneInit)
        Enter();
    Game_ReadMouseState(c.input);
    Game_ReadKeyboardState(c.input);
    bool leave = false;
    switch (c.step) {
    case STEP_FADE_IN:
        if (!g_ScreenFade.active) {
            c.step = STEP_CHOOSE;
            Eng_DebugLog("Campaign select: takes clicks\n");
        }
        break;
    case STEP_CHOOSE: Choose(); break;
    case STEP_TO_ROOM: leave = !g_TransitionFade.active; break;
    case STEP_TO_MENU: leave = !g_ScreenFade.active; break;
    case STEP_TO_STAGE:
        // StartStage arranges the next scene itself, so the update ends there without drawing or
        // touching the fades.
        if (!g_ScreenFade.active) {
            StartStage();
            return;
        }
        break;
    default: break;
    }
    if (leave) {
        Game_SwitchScene(c.step == STEP_TO_ROOM ? SCENE_ROOM : SCENE_MAIN_MENU);
        return;
    }
    if (Game_IsDrawingUpdate())
        Draw();
    // Kept outside the drawing test, so a fade goes on during updates that are not drawn.
    Game_UpdateScreenFade();
    Game_UpdateTransitionFade();
}
