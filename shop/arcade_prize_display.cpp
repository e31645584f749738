// The prize display of a pet exchange: two copies of the old pet sway in, merge in a flash, and the
// new colour spins into view under its caption. Every click ends the phase it is in.
#include <algorithm>
#include <cmath>

#include "engine/debug_log.h"
#include "engine/graphics/render_states.h"
#include "online/steam/steam_services.h"
#include "shell/base/frame_globals.h"
#include "shell/base/input_records.h"
#include "shop/arcade_machine.h"
#include "shop/arcade_screen.h"
#include "shop/arcade_texts.h"
#include "shop/pet_graphics.h"
#include "text/current_language.h"
#include "text/font_slots.h"

SArcadePrizeDisplay g_ArcadePrizeDisplay;

namespace {

constexpr float kPi = 3.14159265f;
// The old and the new pet share this slot, so DrawPet has to attach the right one before it draws.
constexpr int32_t kPetSlot = -4;

// White with the given alpha, held between 0 and 255. Fully transparent is 0x00FFFFFF and not 0,
// so it does not count as hidden in DrawPet; code that wants no draw at all sets 0 itself.
uint32_t Alpha(float a)
{
    const int v = std::clamp(int(a), 0, 255);
    return (uint32_t(v) << 24) | 0xFFFFFFu;
}

// The phase time starts again at 0, and the list of played sounds is emptied so that the next
// phase can play a sound the last one used.
void Next(SArcadePrizeDisplay& d)
{
    ++d.phase;
    d.phaseTime = 0.0f;
    d.soundsPlayed.clear();
}

// Lengths of phases 0 to 5 in milliseconds, 11.6 seconds without clicks. Phase 6 means finished
// and has no entry, so code must leave before it indexes with it.
const float kPhaseEnds[6] = {300.0f, 2000.0f, 1000.0f, 2000.0f, 6000.0f, 300.0f};

void DrawPet(int32_t pet, const CArcadeAvatar& frame)
{
    if (frame.GetColor() == 0)
        return;
    Shop_AttachPetGraphics(kPetSlot, pet);
    const SIntRect r = frame.GetScreenRect();
    // A frame mirrored by its scale has its left edge right of its right one: drawn mirrored.
    Shop_DrawPetInRect({r.left, r.top, r.right, r.bottom}, kPetSlot, frame.pose, frame.GetColor(), BLEND_ALPHA);
}

} // namespace

// Takes the hue in degrees and the other two from 0 to 1; the result is opaque. For (120, 1, 1)
// the sector i is 2 and f is 0, so p and t are 0 and green is 1: 0xFF00FF00.
uint32_t Arcade_HsvToArgb(float h, float s, float v)
{
    float r = v, g = v, b = v;
    if (s > 0.0f) {
        // A hue of 360 is the same as 0; without this it would land in sector 6 and be drawn by
        // the last case.
        if (h >= 360.0f)
            h = 0.0f;
        const float hh = h / 60.0f;
        const int i = int(hh);
        const float f = hh - float(i);
        const float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
        switch (i) {
        case 0: r = v, g = t, b = p; break;
        case 1: r = q, g = v, b = p; break;
        case 2: r = p, g = v, b = t; break;
        case 3: r = p, g = q, b = v; break;
        case 4: r = t, g = p, b = v; break;
        default: r = v, g = p, b = q; break;
        }
    }
    auto channel = [](float c) { return uint32_t(std::clamp(c, 0.0f, 1.0f) * 255.0f); };
    return 0xFF000000u | channel(r) << 16 | channel(g) << 8 | channel(b);
}

// Puts the display at the start of phase 0. Sizes are set at every start because they depend on
// the UI scale, while textures, skins and source rectangles are set at the first one.
void ArcadePrizeDisplay_Start(int32_t oldPet, int32_t newPet, float x, float y, float z, float width, float height,
                              float depth)
{
    SArcadePrizeDisplay& d = g_ArcadePrizeDisplay;
    const float s = Arcade_UiScale();
    Net_UnlockAchievement(146);
    d.oldPet = oldPet;
    d.newPet = newPet;
    const float area[6] = {x, y, z, width, height, depth};
    std::copy(area, area + 6, d.area);
    d.band[0] = x;
    d.band[3] = width;
    d.phase = 0;
    d.phaseTime = d.elapsedTotal = d.openness = d.clock = 0.0f;
    d.soundsPlayed.clear();
    d.leftCopy.SetSize(300.0f * s, 300.0f * s, 0.0f);
    d.leftCopy.SetSourceRect(0.0f, 0.0f, 256.0f, 256.0f);
    // The pivot sits low in the frame and right of its middle, at 201 by 270 in a frame of 300.
    // Negative scales mirror the pet around this point.
    d.leftCopy.SetPivot(0.67f * 300.0f * s, 0.9f * 300.0f * s, 0.0f);
    d.leftCopy.SetColor(0);
    d.leftCopy.pose = 0;
    // Both other frames take over everything set on the left copy so far, so shared settings
    // belong above this line.
    d.rightCopy = d.leftCopy;
    d.newPetFrame = d.leftCopy;
    CTexture* ui = Arcade_GetUiTexture();
    if (!d.loaded) {
        d.loaded = true;
        d.background.LoadTexture("shop/arcade_petbg_common");
        for (CArcadeStar& star : d.starBurst) {
            star.SetTexture(ui);
            star.SetSourceRect(213.0f, 286.0f, 104.0f, 103.0f);
            star.SetBlendMode(2);
        }
        d.caption.SetSkin(kOwnImageStyle);
        d.caption.SetPulse(false);
        const bool medium = g_CurrentLanguage == 1 || g_CurrentLanguage == 2 || g_CurrentLanguage == 3 ||
                            g_CurrentLanguage == 5;
        d.caption.SetFont(medium ? g_FontGameSystemMedium : g_FontGameSystemLarge);
        d.caption.SetCaption(Arcade_GetText(kArcadeTextNewPetColour), 1.0f, 1.0f, 1.0f);
        d.sphere.LoadTexture("qzaadd/eff_sphere");
        d.sphere.SetBlendMode(2);
        d.halo.SetTexture(ui);
        d.halo.SetSourceRect(92.0f, 1188.0f, 272.0f, 272.0f);
        d.halo.SetBlendMode(2);
        d.rays.SetTexture(ui);
        d.rays.SetSourceRect(437.0f, 1175.0f, 369.0f, 375.0f);
    }
    d.background.SetPositionVector(x, y, z);
    d.background.SetSize(width, height, 0.0f);
    // The source keeps the proportions of the target: an area of 800 by 240 takes about 1707 by
    // 512 texels. The lower limit of 1 prevents a division by zero height.
    d.background.SetSourceRect(0.0f, 0.0f, 2.0f * width / std::max(height, 1.0f) * 256.0f, 512.0f);
    d.caption.SetPosition(width * 0.5f, height * 0.3f);
    for (CBasicSprite* sp : {&d.sphere, &d.halo, &d.rays}) {
        const float size = sp == &d.sphere ? 256.0f * s : sp == &d.halo ? 200.0f * s : 260.0f * s;
        sp->SetSize(size, size, 0.0f);
        sp->SetPivot(size / 2.0f, size / 2.0f, 0.0f);
    }
    for (CArcadeStar& star : d.starBurst) {
        star.SetSize(50.0f * s, 50.0f * s, 0.0f);
        star.SetPivot(25.0f * s, 25.0f * s, 0.0f);
    }
    d.rays.SetScale(1.5f, 1.5f, 0.0f);
    // One random angle, up to a full turn, rotates the whole burst, so that it looks different
    // each time.
    const float r = float(Arcade_Rand() % 6284) / 1000.0f;
    for (size_t i = 0; i < d.starBurst.size(); ++i) {
        CArcadeStar& star = d.starBurst[i];
        // Between -0.3 and 0.5, which makes the speed run from -6 to 10.
        star.bonus = float(Arcade_Rand() % 801) / 1000.0f - 0.3f;
        star.speed = 20.0f * star.bonus;
        star.angle = float(i) * 2.0f * kPi / 16.0f + r;
        star.SetColor(0);
    }
    Eng_DebugLog("Arcade: the prize display starts (pet %d to %d).", oldPet, newPet);
}

// Hides or resets the moving parts first, and then the current phase switches on what it needs. A
// part that a new phase does not mention therefore disappears by itself.
void ArcadePrizeDisplay_Update(const SInputState& input)
{
    SArcadePrizeDisplay& d = g_ArcadePrizeDisplay;
    if (d.phase >= 6)
        return;
    if (input.leftButton == INPUT_PRESSED || input.rightButton == INPUT_PRESSED) {
        // A click skips one phase and nothing else happens in this update, so the new phase is
        // first laid out in the next one.
        Next(d);
        return;
    }
    const float s = Arcade_UiScale();
    const float t = d.phaseTime;
    d.openness = 1.0f;
    for (CBasicSprite* sp : {&d.rays, &d.sphere, &d.halo, static_cast<CBasicSprite*>(&d.newPetFrame)})
        sp->SetColor(0);
    d.captionShown = false;
    d.band[4] = 240.0f * s;
    d.rightCopy.SetScale(1.0f, 1.0f, 1.0f);
    // The left copy is mirrored by its negative width, so the two copies are turned opposite ways.
    d.leftCopy.SetScale(-1.0f, 1.0f, 1.0f);
    const float petY = 240.0f * s * 0.3f + d.band[1];
    for (CArcadeAvatar* a : {&d.leftCopy, &d.rightCopy, &d.newPetFrame})
        a->SetPosition(a->GetX(), petY);
    const float cx = d.area[3] / 2.0f, cy = d.area[4] / 2.0f, dd = 100.0f * s;
    const float e = Arcade_Progress(t, kPhaseEnds[d.phase]);
    switch (d.phase) {
    case 0:
        d.openness = e;
        d.band[4] = 240.0f * s * e;
        break;
    case 1: {
        const uint32_t a = Alpha(Arcade_Progress(t, 600.0f) * 255.0f);
        const float sway = 1.0f + 0.03f * std::sin(0.005f * t);
        d.leftCopy.SetColor(a);
        d.rightCopy.SetColor(a);
        d.leftCopy.SetScale(-1.0f, sway, 1.0f);
        d.rightCopy.SetScale(1.0f, sway, 1.0f);
        d.leftCopy.SetPosition(cx - dd, petY);
        d.rightCopy.SetPosition(cx + dd, petY);
        break;
    }
    case 2: {
        // The two copies meet in the first 200 ms: halfway, with s at 1, they stand 50 from the
        // centre at an alpha of 127.
        const float m = Arcade_Progress(t, 200.0f);
        const uint32_t a = Alpha(255.0f - 255.0f * m);
        d.leftCopy.SetColor(a);
        d.rightCopy.SetColor(a);
        d.leftCopy.SetPosition(cx - dd + dd * m, petY);
        d.rightCopy.SetPosition(cx + dd - dd * m, petY);
        // m stays above the limit for many frames; the list in soundsPlayed is what keeps this to
        // one sound in the phase.
        if (m >= 0.8f)
            ArcadeMachine_PlaySoundOnce(d.soundsPlayed, 47, 0);
        d.halo.SetScale(1.0f + 0.1f * std::sin(2.0f * kPi * m), 1.0f + 0.1f * std::sin(2.0f * kPi * m), 0.0f);
        d.halo.SetRotation(d.halo.GetRotation() + g_FrameDeltaMs * 10.0f);
        d.halo.SetColor(Alpha(m * 255.0f));
        d.rays.SetColor(Alpha(m * 255.0f));
        d.halo.SetPosition(cx, petY - 40.0f * s);
        d.rays.SetPosition(cx, petY - 40.0f * s);
        const float g = Arcade_Ease(t, 1000.0f);
        if (g >= 0.2f) {
            ArcadeMachine_PlaySoundOnce(d.soundsPlayed, 23, 0);
            // Stretches the rest of the ease to a full 0 to 1, so the sphere starts small and
            // bright. At g = 0.6, k is 0.5, the scale 1.45 and the alpha 127.
            const float k = (g - 0.2f) / 0.8f;
            d.sphere.SetPosition(cx, cy);
            d.sphere.SetScale(0.7f + 1.5f * k, 0.7f + 1.5f * k, 0.0f);
            d.sphere.SetColor(Alpha(255.0f - 255.0f * k));
        }
        break;
    }
    case 3:
        // A plain 0 and not Alpha(0), so DrawPet skips the old pet and does not attach its
        // graphics any more.
        d.leftCopy.SetColor(0);
        d.rightCopy.SetColor(0);
        d.halo.SetScale(1.0f + 0.05f * std::sin(4.0f * kPi * e), 1.0f + 0.05f * std::sin(4.0f * kPi * e), 0.0f);
        d.halo.SetRotation(d.halo.GetRotation() + g_FrameDeltaMs);
        d.halo.SetColor(0xFFFFFFFFu);
        d.rays.SetColor(0xFFFFFFFFu);
        d.halo.SetPosition(cx, petY - 40.0f * s);
        d.rays.SetPosition(cx, petY - 40.0f * s);
        break;
    case 4: {
        const float g = Arcade_Ease(t, 1000.0f);
        d.captionShown = true;
        d.caption.SetColor(Alpha(g * 255.0f));
        // Uses the total time and not the phase time for its slow swing.
        const float cs = (1.2f + 0.05f * std::sin(0.005f * d.elapsedTotal)) * s;
        d.caption.SetScale(cs, cs, 0.0f);
        d.newPetFrame.SetColor(0xFFFFFFFFu);
        d.newPetFrame.SetPosition(cx, petY);
        // The cosine as width is one full turn: 1 at the start, 0 edge-on at a quarter, -1
        // mirrored at half, and 1 again at the end.
        d.newPetFrame.SetScale(std::cos(2.0f * kPi * g), 1.0f + 0.03f * std::sin(0.005f * t), 1.0f);
        // The pose changes when g passes about 0.71, before the turn is complete.
        d.newPetFrame.pose = g * g >= 0.5f ? 3 : 0;
        ArcadeMachine_PlaySoundOnce(d.soundsPlayed, 18, 0);
        d.rays.SetColor(0xFFFFFFFFu);
        d.rays.SetPosition(d.halo.GetX(), d.halo.GetY());
        for (CArcadeStar& star : d.starBurst)
            ArcadeStar_SetBurst(star, g, cx, cy);
        d.sphere.SetPosition(cx, cy);
        d.sphere.SetScale(0.7f + 2.0f * g, 0.7f + 2.0f * g, 0.0f);
        d.sphere.SetColor(Alpha(255.0f - 255.0f * g));
        break;
    }
    case 5:
        d.openness = 1.0f - e;
        d.band[4] = 240.0f * s * (1.0f - e);
        break;
    default: break;
    }
    // Tested after the layout, so the last frame of a phase is still shown in that phase's state.
    // Time beyond the end is dropped and not carried over.
    if (t >= kPhaseEnds[d.phase]) {
        Next(d);
    } else {
        d.phaseTime += g_FrameDeltaMs;
        d.clock += g_FrameDeltaMs / 10.0f;
    }
    d.elapsedTotal += g_FrameDeltaMs;
    // The background sways 100 texels to either side while the clock moves it steadily along the
    // other axis. The source size is passed back unchanged.
    d.background.SetSourceRect(100.0f * std::sin(0.001f * d.elapsedTotal), d.clock, d.background.GetSourceWidth(),
                               d.background.GetSourceHeight());
    d.band[1] = d.area[1] + d.area[4] / 2.0f;
    // Reached when the last phase runs out by itself; a click in phase 5 returns further up
    // without this line.
    if (d.phase == 6)
        Eng_DebugLog("Arcade: the prize display ends.");
}

void ArcadePrizeDisplay_Draw()
{
    SArcadePrizeDisplay& d = g_ArcadePrizeDisplay;
    if (d.phase >= 6)
        return;
    const float s = Arcade_UiScale();
    // The hue moves 0.1 degrees per millisecond, a full circle in 3.6 seconds; the low saturation
    // keeps it pastel.
    const uint32_t top = Arcade_HsvToArgb(std::fmod(d.elapsedTotal * 0.1f, 360.0f), 0.2f, 0.9f);
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_DrawGradientRect(int(d.band[0]), int(d.band[1] - 120.0f * s), int(d.band[0] + d.band[3]),
                         int(d.band[1] + 120.0f * s), top, top, 0xFFFFFFFFu, 0xFFFFFFFFu);
    Eng_End2DDraw();
    // Black at an alpha of 50, so the pattern is a faint shade over the gradient.
    d.background.SetColor(0x32000000u);
    d.background.Draw();
    d.rays.SetRotation(d.elapsedTotal * 20.0f);
    d.rays.Draw();
    // The pets lie over the rays and under the stars, the sphere and the halo, so the flash can
    // cover the change of pets.
    DrawPet(d.oldPet, d.leftCopy);
    DrawPet(d.oldPet, d.rightCopy);
    DrawPet(d.newPet, d.newPetFrame);
    for (CArcadeStar& star : d.starBurst)
        star.Draw();
    d.sphere.Draw();
    d.halo.Draw();
    if (d.phase >= 4 && d.captionShown)
        d.caption.Draw();
}

// Arcade_Update polls this to return to the idle state.
bool ArcadePrizeDisplay_IsIdle()
{
    return g_ArcadePrizeDisplay.phase == 6;
}

// Rises from 0 to 1 in phase 0, stays at 1, and falls back in phase 5.
float ArcadePrizeDisplay_GetOpenness()
{
    return g_ArcadePrizeDisplay.openness;
}
