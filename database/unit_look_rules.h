// Which parts of a look a unit can wear: its outfits, hair colours, hats and colour variants. The
// unit graphics loaders check a look against them, and the validation of a received or stored look
// (shell/unit_availability.h) uses them too.
#pragma once

#include <cstdint>

#include "database/unit_look.h"

// False for a value that the unit may not wear.
bool Game_IsLookOutfitValid(int32_t unit, const SUnitLook& look);
bool Game_IsLookHairColourValid(int32_t unit, const SUnitLook& look);
bool Game_IsLookHatValid(int32_t unit, int32_t colourVariant, int32_t hat);
bool Game_IsLookColourValid(int32_t unit, int32_t colourVariant);
