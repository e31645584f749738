/*
 * Runs the light show from one switch, one intensity and two clocks held in globals. The update
 * moves these values, and the two draw functions only read them, so a frame's picture depends on
 * the last update. Starting sets the switch and zeroes the clocks; the update then fades the
 * intensity in, or out once no player holds the status. The board lights scale with that
 * intensity, while the elapsed clock times the handover from panel lights to glow sticks around
 * seconds 10 to 12.
 */
#include "matchview/stage_lights.h"

#include <algorithm>
#include <cmath>

#include "board/field_info.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "engine/math_utils.h"
#include "frontend/ui/basic_sprite.h"
#include "ingame_events/lovelies_hyper_event.h"
#include "match/state/match_globals.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "matchview/board_models.h"
#include "match/state/match_camera.h"
#include "rules/status_effects.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/texture_registry.h"

std::vector<CTexture*> g_StageLightTextures;
uint8_t g_StageLightsOn = 0;
float g_StageLightIntensity = 0.0f;
float g_StageLightClock = 0.0f;
float g_StageLightElapsed = 0.0f;

namespace {

constexpr int32_t kStageStatus = 764;
constexpr float kPi = 3.14159265f;
const char* const kStageLightPaths[4] = {"qzaadd/eff_panellight", "qzaadd/eff_stagelight",
                                         "qzaadd/eff_beamlight", "qzaadd/eff_glowstick"};

float Clamp01(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}

CTexture* StageTexture(size_t n)
{
    // A texture that is not loaded gives null, and the drawing code then leaves out that layer
    // alone.
    return n < g_StageLightTextures.size() ? g_StageLightTextures[n] : nullptr;
}

// A sprite of the whole texture with its origin at (ox, oy) times the texture's size.
CBasicSprite StageSprite(CTexture* texture, float ox, float oy)
{
    CBasicSprite sprite;
    sprite.SetTexture(texture);
    sprite.SetBlendMode(BLEND_ADD_ALPHA);
    sprite.SetPivot(float(texture->GetWidth()) * ox, float(texture->GetHeight()) * oy, 0.0f);
    return sprite;
}

uint32_t Colour(int alpha, uint32_t rgb)
{
    // Without the clamp an alpha of 300 (0x12C) would lose its top bit in the shift and come out
    // as 0x2C, nearly transparent instead of opaque.
    return (uint32_t(std::clamp(alpha, 0, 255)) << 24) | (rgb & 0xFFFFFFu);
}

bool AnyHolder()
{
    for (size_t n = 0; n < g_Players.size(); ++n)
        if (Rule_HasStatusEffect(int(n), kStageStatus))
            return true;
    return false;
}

} // namespace

void View_LoadStageLightTextures()
{
    // The pushes below must follow the path order, because StageTexture finds a picture by its
    // position: 0 panel, 1 spot, 2 beam, 3 stick.
    View_ReleaseStageLightTextures();
    for (const char* path : kStageLightPaths)
        g_StageLightTextures.push_back(Game_LoadRegistryTexture(path));
}

void View_ReleaseStageLightTextures()
{
    Game_ReleaseRegistrySlots(g_StageLightTextures);
}

void View_StartStageLights()
{
    // The intensity is left alone, so a start during a fade-out brightens from the current level
    // instead of jumping to black.
    g_StageLightClock = 0.0f;
    g_StageLightElapsed = 0.0f;
    g_StageLightsOn = 1;
}

void View_StopStageLights()
{
    // Zeroing the intensity too ends the show at once; the gradual fade happens only when the
    // update itself clears the switch.
    g_StageLightClock = 0.0f;
    g_StageLightIntensity = 0.0f;
    g_StageLightElapsed = 0.0f;
    g_StageLightsOn = 0;
}

void View_UpdateStageLights()
{
    // An intensity above zero keeps the update running after the switch is off, which lets the
    // fade-out finish.
    if (!g_StageLightsOn && g_StageLightIntensity <= 0.0f)
        return;
    const float ms = g_FrameDeltaMs;
    // Tested before the clock advances below, so elapsed time stays 0 through roughly the first
    // second.
    if (g_StageLightClock >= 1.0f)
        g_StageLightElapsed += ms / 1000.0f;
    if (g_StageLightsOn && AnyHolder()) {
        // A full fade takes 2500 ms; a 25 ms frame adds 0.01.
        g_StageLightIntensity += ms / 2500.0f;
    } else {
        // Losing the last holder clears the switch for good: a later holder does not relight the
        // stage until View_StartStageLights is called again.
        g_StageLightsOn = 0;
        g_StageLightIntensity -= ms / 2500.0f;
    }
    g_StageLightIntensity = Clamp01(g_StageLightIntensity);
    g_StageLightClock += ms / 1000.0f;
}

void View_FillStageDarkness(int alpha)
{
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_FillRect(0, 0, g_ResolutionWidth, g_ResolutionHeight, Colour(alpha, 0x0A0A1E));
    Eng_End2DDraw();
}

void View_DrawStageLights()
{
    const float i = g_StageLightIntensity;
    if (i <= 0.0f)
        return;
    const float W = float(g_ResolutionWidth), H = float(g_ResolutionHeight);
    const float s = 1.0f / View_GetCameraScale();
    const float e = g_StageLightElapsed, c = g_StageLightClock;

    // This layer lies under the lights and darkens the board; the second one at the end of the
    // function covers the lights as well and tones them down.
    View_FillStageDarkness(int(i * 120.0f));
    // Glow sticks stay invisible until 10 elapsed seconds and reach full strength at 12: at 11
    // seconds f is 0.5.
    const float f = Clamp01((e - 10.0f) * 0.5f);

    if (CTexture* beam = StageTexture(2)) {
        CBasicSprite sprite = StageSprite(beam, 0.5f, 0.05f);
        sprite.SetScale(8.0f * s, 12.0f * s, 1.0f);
        for (int k = -1; k <= 1; ++k) {
            const int degrees =
                180 - int(10.0f * float(k) - 30.0f * std::sin(2.0f * float(k) + 0.3f * c));
            // The middle beam swings between 150 and 210 degrees; the outer two lean 10 degrees to
            // either side of that, and the 2-radian offset per beam keeps them out of step.
            sprite.SetRotation(float(Eng_DegreesToAngle(degrees)));
            sprite.SetPosition(W / 2.0f + 600.0f * float(k), H + 100.0f);
            sprite.SetColor(Colour(int(i * 185.0f), k == 0 ? 0xFFFFFF : 0xFFC8F0));
            sprite.Draw();
        }
    }

    if (CTexture* stick = StageTexture(3)) {
        CBasicSprite sprite = StageSprite(stick, 0.5f, 0.5f);
        sprite.SetScale(1.0f, 1.0f, 1.0f);
        // Flips between 0 and 1 every 1.5 seconds, so the sticks snap between two poses: at c = 2,
        // int(1.33) is 1 and t is 1.
        const float t = (int(c / 1.5f) % 2 != 0) ? 1.0f : 0.0f;
        const float u = 0.5f * s + 1.0f;
        const SVector3 look = g_MatchCamera.lookAt;
        for (int v = -6; v <= 6; ++v)
            for (int w = 0; w <= 3; ++w) {
                // Compared with 0 because v runs negative and -3 % 2 is -1 in C++; a test for 1
                // would miss the odd columns on the left.
                const bool vOdd = v % 2 != 0;
                const float x = (100.0f + 20.0f * float(w % 2)) * u * float(v) + W * 0.5f -
                                0.2f * look.x;
                const float y = (100.0f * float(w) + 50.0f + (vOdd ? 0.5f : 1.0f) * t * 20.0f) * u +
                                0.7f * H - 0.2f * look.y;
                sprite.SetRotation(float(Eng_DegreesToAngle(vOdd ? 30 : -30)) * t);
                // The position serves as the phase of the sine, so neighbouring sticks flicker
                // differently; at full f the alpha stays between about 112 and 127.
                sprite.SetColor(Colour(int((std::sin(x * y + 5.0f * e) * 15.0f + 240.0f) * f * 0.5f),
                                       0xFFFFFF));
                sprite.SetPosition(x, y);
                sprite.Draw();
            }
    }

    if (CTexture* spot = StageTexture(1)) {
        CBasicSprite sprite = StageSprite(spot, 0.5f, 0.5f);
        const float p = std::sin(0.7f * e) * 0.1f + 1.0f;
        sprite.SetScale(5.0f * p, 5.0f * p, 1.0f);
        const float r = 500.0f - 200.0f * s;
        for (int k = -2; k <= 2; ++k) {
            // The five spots lie on one diagonal through the board origin, with height rising from
            // 100 in the middle to 300 at the ends.
            const float x = std::cos(-kPi / 4.0f) * float(k) * r;
            const float y = std::sin(-kPi / 4.0f) * float(k) * r;
            float at[2] = {0.0f, 0.0f};
            if (!Match_ProjectToScreen(View_Point(x, y, std::fabs(100.0f * float(k)) + 100.0f), at))
                continue;
            sprite.SetColor(Colour(int((std::sin(y * x + 0.5f * e) * 10.0f + 245.0f) * i), 0xFFFFFF));
            sprite.SetPosition(at[0], at[1]);
            sprite.Draw();
        }
    }

    View_FillStageDarkness(int(i * 80.0f));
}

void View_DrawPanelLights()
{
    const float e = g_StageLightElapsed;
    if (!Evt_IsLoveliesHyperEventActive() || e >= 12.0f)
        return;
    // Full strength up to 10 seconds, then gone by 11: at 10.25 seconds g is 0.75.
    const float g = e < 10.0f ? 1.0f : 1.0f - Clamp01(e - 10.0f);
    View_FillStageDarkness(int(g_StageLightIntensity * 180.0f * g));
    CTexture* light = StageTexture(0);
    if (!light)
        return;
    const float s = 1.0f / View_GetCameraScale();
    CBasicSprite sprite = StageSprite(light, 0.5f, 0.5f);
    sprite.SetScale(0.5f * s, 0.5f * s, 0.5f * s);
    const SVector3 centre = Match_GetPlayerBoardPos(Evt_GetEventPlayerIndex());
    for (const CPanel& panel : g_Board.panels) {
        if (panel.GetBaseKind() == 0)
            continue;
        const SVector3 p = panel.GetPosition();
        // The lit radius grows by 100 units per second, so at 3 seconds panels up to 300 from the
        // player are lit, and they stay lit as it spreads.
        if (Eng_DistanceVector3(p, centre) > 100.0f * e)
            continue;
        float at[2] = {0.0f, 0.0f};
        if (!Match_ProjectToScreen(View_Point(p.x + 28.0f, p.y + 28.0f, p.z), at))
            continue;
        sprite.SetColor(Colour(int((std::sin(p.y * p.x + 5.0f * e) * 25.0f + 230.0f) * g), 0xFFFFFF));
        sprite.SetPosition(at[0], at[1]);
        sprite.Draw();
    }
    // The sprites use additive blending, so normal alpha blending is set again for later drawing.
    Eng_SetBlendMode(BLEND_ALPHA);
}
