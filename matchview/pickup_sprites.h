// Pickup sprites: screen-space stars, chocolate chips and snow pieces that burst out of a point,
// then fly to their owner's corner of the heads-up display (kind 100), to their owner's side of
// the battle screen (kind 300), or fall off the screen (kind 200). One that arrives credits its
// owner's shown counter with a sound.
#pragma once

#include <cstdint>
#include <vector>

#include "match/presentation/match_pickup_view.h"

class CTexture;

struct SPickupSprite {
    int32_t motion = 0;
    int32_t owner = -1;
    int32_t age = 0;
    float heading = 0.0f; // radians, screen axes (y down)
    float speed = 0.0f;   // pixels per update
    float fallX = 0.0f, fallY = 0.0f;
    float scale = 0.0f;
    float size = 0.0f;    // base half-size
    int32_t itemType = 0; // 0 star, 1..6 chocolate chips 0..5, 7 and 8 snow 0 and 1
    float x = 0.0f, y = 0.0f;
};

extern std::vector<SPickupSprite> g_PickupSprites;
// system/game_sys_efct; the star is its (0, 0)-(79, 79).
extern CTexture* g_GameSystemEffectTexture;

// A new pickup with its burst drawn from the match's generator (Match_RollPickupSpawn).
void View_SpawnPickupSprite(int32_t motion, int32_t owner, float x, float y, int32_t itemType);
// A new pickup with the burst it was given (the pickup view of the match's presentation).
void View_AddPickupSprite(const SPickupSpawn& spawn);
void View_UpdatePickupSprites();
void View_DrawPickupSprites();
void View_ClearPickupSprites();
void View_LoadPickupTexture();
void View_ReleasePickupTexture();
