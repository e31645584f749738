/*
 * Moves and draws the pickups kept in g_PickupSprites. A new sprite bursts outwards and slows
 * down, then either steers to a target that depends on its owner or falls under gravity. Step
 * reports when a sprite is finished and View_UpdatePickupSprites then removes it; Arrive, called
 * from Step, credits the owner. Speeds and ages count updates, not time, so the pace follows how
 * often the update is called.
 */
#include "matchview/pickup_sprites.h"

#include <algorithm>
#include <cmath>

#include "board/panel_objects.h"
#include "engine/debug_log.h"
#include "engine/graphics/texture.h"
#include "match/state/match_globals.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/battle_state.h"
#include "shell/base/display_state.h"
#include "shell/game_utils.h"
#include "shell/texture_registry.h"
#include "sound/effect_table.h"

std::vector<SPickupSprite> g_PickupSprites;
CTexture* g_GameSystemEffectTexture = nullptr;

namespace {

constexpr float kPi = 3.14159265f;
// Step raises the age before comparing, so the burst covers ages 1 to 49 and the next stage starts
// at 50.
constexpr int kBurstUpdates = 50;
constexpr int kStarSound = 21, kItemSound = 49;

struct STarget {
    float x, y;
};

// Turn slots 0 to 3 map to a two by two grid, odd slots on the right and slots 2 and 3 at the
// bottom. At 1920 x 1080 slot 3 gives (1820, 1000). A missing player or another slot gives the top
// centre, (960, 40).
STarget CornerOf(int owner)
{
    const CInGamePlayer* p = Match_GetPlayer(owner);
    const int k = p ? p->turnSlot : 4;
    const float W = float(g_ResolutionWidth), H = float(g_ResolutionHeight);
    if (k >= 0 && k <= 3)
        return {(W - 200.0f) * float(k % 2) + 100.0f, (H - 160.0f) * float(k / 2) + 80.0f};
    return {W / 2.0f, 40.0f};
}

// An owner who is not the first combatant is sent to the right side.
STarget BattleSideOf(int owner)
{
    const float W = float(g_ResolutionWidth), H = float(g_ResolutionHeight);
    const bool first = owner == g_BattleCombatants[0].participant;
    return {W / 2.0f + (first ? -250.0f : 250.0f), H / 2.0f};
}

// Credits the owner and plays the arrival sound (nothing for an unknown item type).
void Arrive(const SPickupSprite& s)
{
    // The shown stars are capped at the real count: with 12 stars, 11 becomes 12 and 12 stays. The
    // sound plays even when the owner is not found.
    CInGamePlayer* p = Match_GetPlayer(s.owner);
    if (s.itemType == 0) {
        if (p)
            p->shownStars = std::min(p->shownStars + 1, p->stars);
        Snd_PlayEffect(kStarSound);
    } else if (s.itemType >= 1 && s.itemType <= 6) {
        Match_CountUpShownChips(s.owner, 10);
        Snd_PlayEffect(kItemSound);
    } else if (s.itemType == 7 || s.itemType == 8) {
        Match_CountUpShownSnow(s.owner, 1);
        Snd_PlayEffect(kItemSound);
    }
}

// One update of a sprite; false when it is gone.
bool Step(SPickupSprite& s)
{
    ++s.age;
    if (s.age < kBurstUpdates) {
        // Over the 49 burst updates the speed drops to about 29 percent for a falling sprite and 8
        // percent for the others, while the scale grows by 0.49.
        s.speed *= s.motion == kPickupFall ? 0.975f : 0.95f;
        s.x += std::cos(s.heading) * s.speed;
        s.y += std::sin(s.heading) * s.speed;
        s.scale += 0.01f;
        // The fall stage no longer uses heading and speed, so the last burst velocity is split
        // into components here. Without this the sprite would drop straight down from rest.
        if (s.motion == kPickupFall && s.age == kBurstUpdates - 1) {
            s.fallX = std::cos(s.heading) * s.speed;
            s.fallY = std::sin(s.heading) * s.speed;
        }
        return true;
    }
    if (s.motion == kPickupToCorner || s.motion == kPickupToBattleSide) {
        const STarget t = s.motion == kPickupToCorner ? CornerOf(s.owner) : BattleSideOf(s.owner);
        const float wanted = std::atan2(t.y - s.y, t.x - s.x);
        const float d = Game_AngleDifference(s.heading, wanted);
        Game_TurnAngleTowards(s.heading, wanted, 0.05f);
        // The angle is taken before the turn. Within 90 degrees of the target the sprite gains
        // speed until it reaches about 10; facing away, it brakes so that it can come round in a
        // smaller space.
        if (std::fabs(d) <= kPi / 2.0f) {
            if (s.speed < 10.0f)
                s.speed += 0.125f;
        } else {
            s.speed *= 0.9f;
        }
        s.x += std::cos(s.heading) * s.speed;
        s.y += std::sin(s.heading) * s.speed;
        struct SPoint {
            float x, y;
        };
        // The radius of 50 is much wider than a step of about 10, so a sprite cannot jump across
        // it. Returning false right after Arrive makes sure the pickup is credited once.
        if (Game_Distance2D(SPoint{s.x, s.y}, SPoint{t.x, t.y}) < 50.0f) {
            Arrive(s);
            return false;
        }
        return true;
    }
    if (s.motion == kPickupFall) {
        const float W = float(g_ResolutionWidth);
        s.fallY += 0.125f;
        s.x += s.fallX;
        s.y += s.fallY;
        // The sprite is put back on the edge before its sideways speed is reversed, so it cannot
        // stay outside and flip again on the next update.
        if (s.x < 0.0f) {
            s.x = 0.0f;
            s.fallX = -s.fallX;
        } else if (s.x > W) {
            s.x = W;
            s.fallX = -s.fallX;
        }
        // A falling sprite plays its sound 100 pixels below the screen, but Arrive is not called
        // and no counter changes.
        if (s.y > float(g_ResolutionHeight) + 100.0f) {
            Snd_PlayEffect(s.itemType == 0 ? kStarSound : kItemSound);
            return false;
        }
    }
    return true;
}

// The argument h is half the side, and both rectangles include their last pixel, hence sourceSize
// - 1.
void DrawSquare(CTexture* texture, float x, float y, int h, int sourceSize)
{
    if (!texture)
        return;
    const int cx = int(x), cy = int(y);
    texture->DrawRectInclusive(cx - h, cy - h, cx + h, cy + h, 0.0f, 0, 0, sourceSize - 1, sourceSize - 1,
                               0xFFFFFFFFu, 1);
}

} // namespace

void View_SpawnPickupSprite(int32_t motion, int32_t owner, float x, float y, int32_t itemType)
{
    View_AddPickupSprite(Match_RollPickupSpawn(motion, owner, x, y, itemType));
}

void View_AddPickupSprite(const SPickupSpawn& spawn)
{
    SPickupSprite s;
    s.motion = spawn.motion;
    s.owner = spawn.owner;
    s.x = spawn.x;
    s.y = spawn.y;
    s.itemType = spawn.itemType;
    s.scale = spawn.scale;
    s.size = spawn.size;
    s.heading = spawn.heading;
    s.speed = spawn.speed;
    // Unknown kinds are logged but still added to the list.
    if (s.motion != kPickupToCorner && s.motion != kPickupToBattleSide && s.motion != kPickupFall)
        Eng_DebugLog("Pickup sprite: motion kind %d only ages\n", s.motion);
    if (s.itemType < 0 || s.itemType > 8)
        Eng_DebugLog("Pickup sprite: item type %d is not drawn and credits nothing\n", s.itemType);
    g_PickupSprites.push_back(s);
}

void View_UpdatePickupSprites()
{
    // Erasing moves the next sprite into place i, so the index advances only when the sprite is
    // kept.
    for (size_t i = 0; i < g_PickupSprites.size();) {
        if (Step(g_PickupSprites[i]))
            ++i;
        else
            g_PickupSprites.erase(g_PickupSprites.begin() + std::ptrdiff_t(i));
    }
}

void View_DrawPickupSprites()
{
    for (const SPickupSprite& s : g_PickupSprites) {
        if (s.itemType >= 1 && s.itemType <= 6)
            DrawSquare(g_ChipSprites[s.itemType - 1].texture, s.x, s.y, int(s.size * s.scale), 128);
        // Snow pieces (7 and 8) have no picture of their own yet.
    }
    // Stars get a second pass so that they lie over the chips.
    for (const SPickupSprite& s : g_PickupSprites)
        if (s.itemType == 0)
            DrawSquare(g_GameSystemEffectTexture, s.x, s.y, int(s.size * s.scale), 80);
}

void View_ClearPickupSprites()
{
    g_PickupSprites.clear();
}

void View_LoadPickupTexture()
{
    g_GameSystemEffectTexture = Game_LoadRegistryTexture("system/game_sys_efct");
}

void View_ReleasePickupTexture()
{
    Game_ReleaseRegistrySlot(g_GameSystemEffectTexture);
}
