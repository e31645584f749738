// Which units a player may use and how they may look: unit availability, the selectable unit
// cards, random units for computer players, small queries on the unit records, and the
// validation of unit looks (a peer's choice, a stored look) against what a unit can wear.
#pragma once

#include <cstdint>
#include <vector>

#include "database/unit_look.h"
#include "database/unit_look_rules.h"

struct SUnitAvailabilityQuery {
    int32_t unitId = 0;
    uint8_t community = 0; // also accept the unit's community unlock
    int32_t refresh = 0;   // passed to that check
    uint8_t starter = 0;   // units 100..103 count as available without their card
};

bool Game_HasCharacterRecord(int32_t unit);
bool Game_UnitHasTrait(int32_t unit, int32_t trait);
int Game_GetUnitHeadOffset(int32_t unit);
int Game_GetUnitSpriteHeight(int32_t unit);
bool Game_IsUnitAvailable(const SUnitAvailabilityQuery& query);
std::vector<int32_t> Game_ListSelectableUnitCards(bool starter, bool community);
// The candidate units of the computer players, in their fixed order.
std::vector<int32_t> Game_ListCpuUnitCandidates();
int32_t Game_PickRandomCpuUnit(const std::vector<int32_t>& excluded);
int32_t Game_PickRandomUnit();
bool Game_IsUnitUnlockGranted(int32_t unit, int slot);
void Game_ValidateUnitLook(int32_t unit, SUnitLook& look);
// The online-session flag of the match state (set while a networked match runs).
extern bool g_OnlineSession;
// The two looks kept by the room screens.
extern SUnitLook g_RoomLooks[2];
void Game_ResetRoomLooks();

// Validation of a received or stored look (the parts a unit can wear: database/unit_look_rules.h):
// false for a value that may not be used.
bool Game_IsValidUnitId(int32_t unit, bool playerUnit);

// The colour variants 0..22 of a 20000-range unit that the save image has unlocked.
std::vector<int> Text_ListUnlockedSpecialUnitVariants(int unitId);
// One of them at random (the C library's generator, seeded with the time), 0 when none is.
int Text_PickSpecialUnitVariant(int unitId);
