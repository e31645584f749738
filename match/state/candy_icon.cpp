/*
 * Runs one candy icon through its life, one step per update: state 1 grows it to full size, state
 * 0 rests, state 2 floats it away until it is no longer alive. A release only files a request,
 * which the resting state picks up, so an icon released while growing finishes growing first.
 */
#include "match/state/candy_icon.h"

#include <algorithm>
#include <cmath>

#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"

namespace {

constexpr float kPi = 3.14159265358979f;

void Place(SCandyIcon& icon, int32_t slot)
{
    View_GetCandySlotPos(View_GetColourIndex(icon.player), slot, icon.x, icon.y);
}

} // namespace

void View_GetCandySlotPos(int32_t colourIndex, int32_t slot, float& x, float& y)
{
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    // Even colours count rightwards from the left edge, odd ones leftwards from the right: at
    // width 1280, slot 2 lies at 232 or 1044.
    x = colourIndex % 2 == 0 ? float(148 + 42 * slot) : float(48 + (w - 200) - 42 * slot);
    // Colours 0 and 1 take the top row, 2 and 3 the bottom one: 115 and 655 at height 720.
    y = float(115 + (colourIndex / 2) * (h - 180));
}

void View_InitCandyIcon(SCandyIcon& icon, int32_t kind, int32_t player, uint32_t colour)
{
    icon.shown = 1;
    icon.colour = colour;
    icon.scale = 0.0f;
    icon.rotation = 0.0f;
    // The count is -1 outside the candy mode, hence the floor.
    icon.slot = std::max(0, Match_CountCandies(player));
    icon.player = player;
    Place(icon, icon.slot);
    icon.state = 1;
    icon.requestedState = 0;
    icon.timer = 0.0f;
    icon.alpha = 255;
    icon.spin = 0.0f;
    icon.kind = kind;
    icon.alive = 1;
}

void View_UpdateCandyIcon(SCandyIcon& icon)
{
    if (icon.state == 0) {
        if (icon.shown)
            icon.colour = (uint32_t(icon.alpha) << 24) | 0x00FFFFFFu;
        if (icon.requestedState != 0)
            icon.state = icon.requestedState;
    } else if (icon.state == 1) {
        // A hidden icon counts as full size and goes to rest at once.
        float scale = icon.shown ? icon.scale : kCandyIconScale;
        if (scale < kCandyIconScale)
            scale += 0.01f;
        // Clamping makes the equality test below exact, which steps of 0.01 alone would not
        // ensure.
        if (scale > kCandyIconScale)
            scale = kCandyIconScale;
        if (icon.shown)
            icon.scale = scale;
        if (scale == kCandyIconScale)
            icon.state = 0;
    } else if (icon.state == 2) {
        const float turn = std::fmod(icon.timer, 2000.0f) / 2000.0f * 2.0f * kPi;
        // Opacity drops per update, not by time: from 255 it reaches 0 after 128 updates.
        icon.alpha = std::max(0, icon.alpha - 2);
        icon.spin += 2.0f;
        if (icon.shown) {
            icon.y = icon.y - std::sin(turn);
            icon.colour = (uint32_t(icon.alpha) << 24) | 0x00FFFFFFu;
            // 65536 is a full turn, so a spin of 90 becomes 16384.
            icon.rotation = icon.spin / 360.0f * 65536.0f;
        }
        // Both must hold: at high frame rates the fade ends early and the time decides.
        if (icon.timer > 3000.0f && icon.alpha == 0)
            icon.alive = 0;
        icon.timer += g_FrameDeltaMs;
    }
}

void View_FreeCandyIcon(SCandyIcon& icon)
{
    icon.shown = 0;
    icon.alive = 0;
}

bool View_IsCandyIconAlive(const SCandyIcon& icon)
{
    return icon.alive != 0;
}

bool View_IsCandyIconLeaving(const SCandyIcon& icon)
{
    // Tests the request, not the state, so a candy stops counting as held the moment it is
    // released.
    return icon.requestedState == 2;
}

void View_MoveCandyIconToSlot(SCandyIcon& icon, int32_t slot)
{
    icon.slot = slot;
    if (icon.shown)
        Place(icon, slot);
}

void View_SetCandyIconAlpha(SCandyIcon& icon, int32_t alpha)
{
    icon.alpha = alpha;
}

void View_ReleaseCandyIcon(SCandyIcon& icon)
{
    icon.requestedState = 2;
}
