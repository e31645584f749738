/*
 * Runs the mascot's sequence on the main menu as a state machine kept in g_MascotSequence.
 * Menu_ResetMascotSequence clears the record, then Menu_SetUpMascotLook picks the first unfinished
 * stage from the save and a statistic. Menu_AdvanceMascotSequence waits for the menu to slide in,
 * measures the progress, pours it into the gauge and judges it; a met goal leads through a leap
 * and a reveal to the next stage or to rest. Menu_DrawMascotSequence only reads the record. A
 * figure index of -1 switches both off.
 */
#include "frontend/main_menu_mascot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/graphics/camera.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "frontend/main_menu_scene.h"
#include "database/unit_look.h"
#include "matchview/star_confetti.h"
#include "online/steam/steam_services.h"
#include "shell/community_flags.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/input_records.h"
#include "shell/interface_sheets.h"
#include "shell/save_data.h"
#include "shell/base/save_keys.h"
#include "shell/texture_registry.h"
#include "shell/base/window_titles.h"
#include "sound/effect_table.h"
#include "text/window_title.h"

SMascotSequence g_MascotSequence;
CMenuCharacter g_MascotFigures[kMascotFigures];
CTexture* g_MascotSheet = nullptr;
uint8_t g_MascotLookApplied = 0;

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr int32_t kPointsStat = 168;  // the points of stage 1
// Menu_SetUpMascotLook takes the value 1 as stage 1 done.
constexpr int32_t kSpecialSkinStat = 167;

float S()
{
    return std::min(g_ScaleX, g_ScaleY);
}
int T(float k)
{
    return int(k * S());
}

// Turns a colour variant into an index of g_MascotFigures: 13 gives 2. An unlisted colour falls
// back to the first figure.
int FigureOfColour(int32_t colour)
{
    for (int i = 0; i < kMascotFigures; ++i)
        if (kMascotColours[i] == colour)
            return i;
    return 0;
}

// Changes state and restarts its clock together. Setting the state alone would let After() count
// time spent in the previous one.
void Enter(int32_t state)
{
    g_MascotSequence.state = state;
    g_MascotSequence.startTick = g_FrameTickCount;
}

bool After(uint64_t ms)
{
    // An unsigned difference, which relies on startTick being copied from this same tick and so
    // never lying ahead of it.
    return g_FrameTickCount - g_MascotSequence.startTick > ms;
}

// The outcome of the judge: 8 rest, 5 short of the goal, 6 the goal met.
int32_t Judge(int32_t stage)
{
    // For stage 1, 0 points rest, 1 to 199 fall short and 200 leap. The goals 200, 9 and 10 are
    // also where Menu_MeasureMascotStage reaches a full gauge, so a changed goal must change in
    // both. Stage 3 has a mark instead of a count and cannot fall short.
    const SSaveData& d = g_SaveData;
    switch (stage) {
    case 1: {
        const int32_t points = Net_GetStat(kPointsStat);
        return points <= 0 ? MASCOT_REST : (points >= 200 ? MASCOT_LEAP : MASCOT_SHORT);
    }
    case 2: return d.UnlockWord1 <= 0 ? MASCOT_REST : (d.UnlockWord1 >= 9 ? MASCOT_LEAP : MASCOT_SHORT);
    case 3: return d.UnlockMark8 == savemark::kUnit107 ? MASCOT_LEAP : MASCOT_REST;
    case 4: return d.KnockoutPoints <= 0 ? MASCOT_REST : (d.KnockoutPoints >= 10 ? MASCOT_LEAP : MASCOT_SHORT);
    default: return MASCOT_REST;
    }
}

// What a met goal unlocks: the statistic or the mark, and the figure in its new colour.
void ApplySuccess(int32_t stage)
{
    // Called once per success, on the way out of the leap. The marks and the statistic written
    // here are what Menu_SetUpMascotLook reads to choose the stage on a later entry; stage 3
    // writes none and only changes the figure.
    SMascotSequence& m = g_MascotSequence;
    switch (stage) {
    case 1:
        Net_AddToStat(kSpecialSkinStat, 1);
        m.figure = FigureOfColour(9);
        break;
    case 2:
        g_SaveData.UnlockWord2 = savemark::kUnit107;
        m.figure = FigureOfColour(13);
        break;
    case 3: m.figure = FigureOfColour(14); break;
    case 4:
        g_SaveData.UnlockMark9 = savemark::kUnit107;
        m.figure = FigureOfColour(16);
        break;
    default: break;
    }
}

CMenuCharacter* Figure()
{
    // Null while the index is -1, so callers must check before drawing.
    const int32_t i = g_MascotSequence.figure;
    return i >= 0 && i < kMascotFigures ? &g_MascotFigures[i] : nullptr;
}

void DrawFigure(int l, int t, int r, int b, int32_t pose)
{
    if (CMenuCharacter* figure = Figure())
        figure->Draw({0, 0, 255, 255}, {l, t, r, b}, pose, 0xFFFFFFFFu, BLEND_ALPHA, 0, true);
}

void DrawGauge(int x, int y, bool withFill)
{
    CTexture* sheet = g_MascotSheet;
    if (!sheet)
        return;
    const int gx = x - 70, gy = y + 10;
    sheet->DrawRectInclusive(gx - 30, gy - 35, gx + 30, gy + 35, 0.0f, 424, 496, 484, 566, 0xFFFFFFFFu, BLEND_ALPHA);
    if (!withFill)
        return;
    // The fill shows the lowest f rows of its picture at the gauge's foot, so it rises without
    // stretching: f = 34 takes rows 459 to 493. The clamp keeps rounding in the pour from passing
    // the 68 pixels available.
    const int f = std::clamp(int(g_MascotSequence.fill), 0, 68);
    if (f > 0)
        sheet->DrawRectInclusive(gx - 30, gy + 35 - f, gx + 30, gy + 35, 0.0f, 424, 493 - f, 484, 493, 0xFFFFFFFFu,
                                 BLEND_ALPHA);
}

// The confetti fall towards the screen under a camera looking down on them.
void DrawConfetti()
{
    CCamera* camera = g_TitleCamera;
    if (!camera || g_StarConfetti.empty())
        return;
    // One world unit is one pixel. The eye at 2000 with a far plane of 5000 leaves room in depth
    // on both sides of the zero plane.
    camera->SetOrthographic(float(g_ResolutionWidth), float(g_ResolutionHeight), 1.0f, 5000.0f);
    camera->Reset();
    const SVector3 eye{{0.0f, 0.0f, 2000.0f}}, target{{0.0f, 0.0f, 0.0f}}, up{{0.0f, 1.0f, 0.0f}};
    camera->LookAt(eye, target, &up);
    camera->UpdateViewMatrix();
    camera->Apply();
    Eng_SetBlendMode(BLEND_ALPHA);
    // Without the depth test the confetti cover what has been drawn before them.
    Eng_SetRenderState(D3DRS_ZENABLE, 0);
    View_DrawStarConfetti();
}

int Bob(int32_t slideIn)
{
    // Hops of at most 19 pixels, two per 50 steps because the negative half of the sine is folded
    // up. It is 0 once the menu has slid in.
    return std::abs(int(20.0f * std::sin(float(slideIn % 50) / 50.0f * kTwoPi)));
}

} // namespace

bool Menu_IsMascotModeOn()
{
    return Game_HasStatusInfo4Flag(false);
}

int32_t Menu_MeasureMascotStage(int32_t stage)
{
    // Puts every stage on the same scale, where 200 is a full gauge. In stage 2 a count of 8 gives
    // 176 and 9 jumps to 200; in stage 4 a count of 7 gives 140.
    const SSaveData& d = g_SaveData;
    int32_t v = 0;
    switch (stage) {
    case 1: v = Net_GetStat(kPointsStat); break;
    case 2: v = d.UnlockWord1 <= 0 ? 0 : (d.UnlockWord1 < 9 ? 22 * d.UnlockWord1 : 200); break;
    case 3: v = d.UnlockMark8 == savemark::kUnit107 ? 200 : 0; break;
    // A counter of 0 or below measures an empty gauge (and 20 times a large negative one would
    // not fit).
    case 4: v = d.KnockoutPoints <= 0 ? 0 : (d.KnockoutPoints > 10 ? 200 : 20 * d.KnockoutPoints); break;
    default: break;
    }
    return std::min(v, 200);
}

void Menu_ResetMascotSequence()
{
    // The fresh record has figure -1, which keeps the sequence off until the set-up chooses one.
    // This has to run before the set-up, or it would wipe the chosen stage.
    g_MascotSequence = SMascotSequence();
    g_MascotSequence.startTick = g_FrameTickCount;
}

void Menu_SetUpMascotLook()
{
    SMascotSequence& m = g_MascotSequence;
    Text_ApplyWindowTitle(true);
    Game_SetWindowLargeIcon(4000);
    View_ClearStarConfetti();
    // Remembered so that Menu_UndoMascotLook restores the title and icon only if they were
    // changed.
    g_MascotLookApplied = 1;
    for (int i = 0; i < kMascotFigures; ++i) {
        const SUnitLook look{kMascotColours[i], -1, -1, 0, 0};
        g_MascotFigures[i].SetLooks(Match_MakeUnitLookList(kMascotUnit, look, SUnitLook()), 1);
    }
    if (!g_MascotSheet)
        g_MascotSheet = Game_LoadRegistryTexture("system/result_system");
    m.active = 1;
    const SSaveData& d = g_SaveData;
    // The first goal not yet recorded decides the stage, and the figure wears the colour already
    // earned. Stage 3 is never chosen here; it is reached by the click after stage 2. Stage 5
    // means nothing is left to play.
    if (Net_GetStat(kSpecialSkinStat) != 1) {
        m.stage = 1;
        m.figure = FigureOfColour(0);
    } else if (d.UnlockWord2 != savemark::kUnit107) {
        m.stage = 2;
        m.figure = FigureOfColour(9);
    } else if (d.UnlockMark9 != savemark::kUnit107) {
        m.stage = 4;
        m.figure = FigureOfColour(14);
    } else {
        m.stage = 5;
        m.figure = FigureOfColour(16);
    }
}

void Menu_UndoMascotLook()
{
    if (!g_MascotLookApplied)
        return;
    Text_ApplyWindowTitle(false);
    Game_SetWindowLargeIcon(100);
    g_MascotLookApplied = 0;
    g_MascotSequence.active = 0;
}

void Menu_ReleaseMascotLook()
{
    SMascotSequence& m = g_MascotSequence;
    Game_ReleaseRegistrySlot(g_MascotSheet);
    for (CMenuCharacter& f : g_MascotFigures)
        f.Clear();
    m.startTick = g_FrameTickCount;
    // Stops updates and drawing from using the released sheet and figures. g_MascotLookApplied
    // stays set, so a later undo can still restore the window.
    m.figure = -1;
    m.state = MASCOT_START;
    m.value = m.speed = m.fill = 0.0;
    if (m.stage != 0)
        View_ClearStarConfetti();
}

void Menu_AdvanceMascotSequence(SInputState& input, int32_t slideIn)
{
    SMascotSequence& m = g_MascotSequence;
    if (m.figure < 0 || !Menu_IsMascotModeOn())
        return;
    switch (m.state) {
    case MASCOT_START:
        if (m.active && m.stage >= 2) {
            // The waiting figure turns once in about 33 frames.
            m.spinAngle += 0.19f;
            if (m.spinAngle > kTwoPi)
                m.spinAngle = 0.0f;
        }
        // Nothing is measured until the menu has finished sliding in; without an open stage the
        // mascot goes straight to rest.
        if (slideIn < 1)
            Enter(m.active && m.stage >= 1 && m.stage <= 4 ? MASCOT_MEASURE : MASCOT_REST);
        break;
    case MASCOT_MEASURE:
        if (After(100)) {
            const int32_t v = Menu_MeasureMascotStage(m.stage);
            m.value = double(v);
            // The pour takes about 300 frames whatever the value. A value of 0 has speed 0 and
            // ends the pour on its first frame.
            m.speed = std::max(0.0, double(v) / 300.0);
            Snd_PlayEffect(v > 0 ? 14 : 29);
            Enter(MASCOT_WAIT);
        }
        break;
    case MASCOT_WAIT:
        if (After(200))
            Enter(MASCOT_POUR);
        break;
    case MASCOT_POUR:
        // A measure of 200 adds 200 / 300 / 200 * 68 pixels a frame, 68 in all after 300 frames; a
        // measure of 100 ends at 34.
        m.fill += std::max(0.0, m.speed / 200.0) * 68.0;
        m.value -= m.speed;
        if (m.value <= 0.0)
            Enter(MASCOT_JUDGE);
        break;
    case MASCOT_JUDGE:
        if (After(50)) {
            const int32_t next = Judge(m.stage);
            if (next == MASCOT_LEAP) {
                View_SpawnStarConfetti(750);
                Snd_PlayEffect(27);
            } else if (next == MASCOT_SHORT) {
                Snd_PlayEffect(19);
            }
            Enter(next);
        }
        break;
    case MASCOT_SHORT:
        if (After(800))
            Enter(MASCOT_REST);
        break;
    case MASCOT_LEAP:
        View_UpdateStarConfetti();
        m.leapAngle = std::min(kTwoPi, m.leapAngle + 0.25f);
        // True on the seventh frame, at 1.75 radians, just after the figure has turned edge-on.
        // The colour changes while it is narrow, and the spin starts at 4.4, also near edge-on, to
        // carry on the turn.
        if (int(std::cos(m.leapAngle) * 128.0f) < 0) {
            m.spinAngle = 4.4f;
            ApplySuccess(m.stage);
            Enter(m.stage == 3 ? MASCOT_REST : MASCOT_REVEAL);
        }
        break;
    case MASCOT_REVEAL:
        View_UpdateStarConfetti();
        // Stops at a full turn, facing forward, after 13 frames.
        m.spinAngle = std::min(kTwoPi, m.spinAngle + 0.15f);
        if (After(2000) && input.leftButton == INPUT_PRESSED) {
            // Consumes the click, so that code reading this input afterwards does not see a new
            // press.
            input.leftButton = INPUT_HELD;
            if (m.stage < 4) {
                ++m.stage;
                // The gauge and both angles must start from zero, or the next stage would begin
                // with the old fill and a finished leap.
                m.value = m.speed = m.fill = 0.0;
                m.leapAngle = m.spinAngle = 0.0f;
                Enter(MASCOT_START);
            } else {
                Enter(MASCOT_REST);
            }
            Snd_PlayEffect(1);
        }
        break;
    default: break;
    }
}

void Menu_DrawMascotSequence(int x, int y, int e)
{
    const SMascotSequence& m = g_MascotSequence;
    if (m.figure < 0 || !Menu_IsMascotModeOn())
        return;
    const int W = g_ResolutionWidth, H = g_ResolutionHeight, slide = g_MainMenu.slideIn;
    // The breathing moves only the top edge, so the feet stay in place.
    const int l = x - T(80.0f), t = y - T(80.0f) - e, r = x + T(80.0f), b = y + T(80.0f);
    switch (m.state) {
    case MASCOT_START:
        if (m.active && m.stage >= 2) {
            // Half the width follows the cosine, which makes the flat picture seem to turn; past a
            // quarter turn it is negative and the left and right edges swap.
            const int w = int(std::cos(m.spinAngle) * 128.0f);
            DrawFigure(x - w, y - 128 + e, x + w, y + 128, 5);
        } else {
            DrawFigure(l, t, r, b, 0);
        }
        break;
    case MASCOT_MEASURE: DrawFigure(l, t, r, b, 0); break;
    case MASCOT_WAIT:
        DrawFigure(l, t, r, b, 5);
        DrawGauge(x, y, false);
        break;
    case MASCOT_POUR:
    case MASCOT_JUDGE:
        DrawFigure(l, t, r, b, 1);
        DrawGauge(x, y, true);
        break;
    case MASCOT_SHORT:
        DrawFigure(l, t, r, b, 2);
        DrawGauge(x, y, true);
        break;
    case MASCOT_LEAP: {
        DrawConfetti();
        DrawGauge(x, y, true);
        const int w = int(std::cos(m.leapAngle) * 128.0f);
        const uint64_t ms = g_FrameTickCount - m.startTick;
        // The leap rises a quarter of a pixel per millisecond, 25 pixels after 100 ms.
        const int cx = W / 2 + 280 + slide, cy = H / 2 + 100 - int(0.25 * double(ms)) - Bob(slide);
        DrawFigure(cx - w, cy - 128 + e, cx + w, cy + 128, 3);
        if (CTexture* sheet = g_MenuSheet)
            sheet->DrawRectInclusive(cx - w + 28, cy + 95, cx + w - 28, cy + 125, 0.0f, 400, 50, 549, 99, 0xC8FFFFFFu,
                                     BLEND_ALPHA);
        break;
    }
    case MASCOT_REVEAL: {
        Eng_Begin2DDraw(BLEND_ALPHA);
        // The half-transparent black goes down first, to darken the menu but not the confetti,
        // panel and figure drawn after it.
        Eng_FillRect(0, 0, W, H, 0x80000000u);
        Eng_End2DDraw();
        DrawConfetti();
        if (CTexture* panel = g_HudPlayerSheet2)
            panel->DrawRectInclusive(W / 2 - 149, H / 2 - 149, W / 2 + 149, H / 2 - 31, 0.0f, 140, 361, 438, 479,
                                     0xFFFFFFFFu, BLEND_ALPHA);
        const int w = int(std::cos(m.spinAngle) * 128.0f);
        const int cy = H / 2 - Bob(slide) + 2 * int(m.spinAngle);
        const int k = int(3.0f * std::sin(float(g_MainMenu.timer % 50) / 50.0f * kTwoPi)) - 2;
        DrawFigure(W / 2 - w, cy - 188 + k, W / 2 + w, cy + 68, 3);
        // Shown after the same 2000 ms from which Menu_AdvanceMascotSequence accepts the click;
        // its alpha pulses between about 71 and 255.
        if (g_FrameTickCount - m.startTick > 2000)
            if (CTexture* sheet = g_MascotSheet) {
                const float a = std::sin(float(g_MainMenu.storyTimer % 100) / 100.0f * kTwoPi);
                const uint32_t alpha = uint32_t(std::clamp(163 + int(92.0f * a), 0, 255));
                sheet->DrawRectInclusive(W / 2 - 125, H - 85, W / 2 + 125, H - 55, 0.0f, 740, 0, 989, 29,
                                         (alpha << 24) | 0x00FFFFFFu, BLEND_ALPHA);
            }
        break;
    }
    default:
        DrawFigure(l, t, r, b, 0);
        // At stage 5 all goals are met, so no gauge is drawn beside the resting mascot.
        if (m.stage < 5)
            DrawGauge(x, y, true);
        break;
    }
}
