// The room's random choices of an unlocked value: a look's colour variant, outfit, hair colour and
// hat, a unit out of a list, and a field. Each builds its candidates and draws one
// (Room_Rand() % count); all but the unit pick first reseed from the clock in seconds, so two draws
// of one picker within a second over the same candidates agree.
#pragma once

#include <cstdint>
#include <vector>

// A colour variant of the unit; when it is 13, the hair colour handed in becomes -1.
int32_t Text_PickRandomColorVariant(int32_t unit, int32_t& hairColour);
// 0, or an outfit 1..4 that the unit has and may wear.
int32_t Text_PickRandomOutfit(int32_t unit);
// -1 or an unlocked hair colour 0..11.
int32_t Text_PickRandomHairColor(int32_t unit, int32_t colourVariant);
// -1 or an unlocked hat 0..20 that the unit and colour may wear.
int32_t Text_PickRandomHat(int32_t unit, int32_t colourVariant);
// An index into the list: a unit that may be chosen (and, with the filter, is not excluded in the
// save); none such, the save's main character; the index of the first occurrence, 0 if absent.
int32_t Text_PickRandomUnitIndex(const std::vector<int32_t>& units, bool online, bool filter);
// A field among the selectable ones the field filter leaves; -1 when there is none.
int16_t Text_PickRandomField();
