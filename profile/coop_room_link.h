// What the co-op role window and the party strip need of the room, which sits beside the profile
// and reads the profile's headers: the current unit entry, the deck and its budget, the room's
// input and its open pickers, and the party figures. The room installs it
// (Room_InstallCoopRoomLink); until then the window works on its own fields alone.
#pragma once

#include <cstdint>
#include <vector>

#include "text/text_object.h"

struct SInputState;
class CQZALabelButton;

struct SCoopRoomLink {
    // The room's unit list is not empty.
    bool (*hasUnits)() = nullptr;
    // The current unit entry's unit id (0 without one).
    int32_t (*currentUnit)() = nullptr;
    // Writes the current entry's co-op role, level and role-hyper choice.
    void (*setEntryCoop)(int32_t role, int32_t level, bool useRoleHyper) = nullptr;
    void (*setEntryRoleHyper)(bool useRoleHyper) = nullptr;
    // Empties the local player's deck back into the collection and refreshes the saved-deck flags
    // for the unit and the role.
    void (*returnDeck)(int32_t unitId, int32_t role) = nullptr;
    void (*setDeckPoints)(int32_t points) = nullptr;
    const SInputState* (*input)() = nullptr;
    // The deck page's look editor or the unit picker is open: role clicks are ignored.
    bool (*pickerOpen)() = nullptr;
    // The four party figures: rebuilt empty, and figure i's head drawn for a unit into the
    // square (x, y, size) (flag 4 for the wide unit).
    void (*resetPartyFigures)() = nullptr;
    void (*drawPartyHead)(int slot, int32_t unitId, int x, int y, int size, int flag) = nullptr;
    // The room's role button slot: the profile's button is handed to it.
    void (*setRoleButton)(CQZALabelButton* button) = nullptr;
    // The room's co-op boss caption (boss name, difficulty name).
    std::vector<STextObject>* (*bossCaption)() = nullptr;
    // Online: the host re-sends its room blocks, a member sends its co-op choice (type 22).
    void (*sendCoopChoice)() = nullptr;
};

void Profile_SetCoopRoomLink(const SCoopRoomLink& link);
const SCoopRoomLink& Profile_GetCoopRoomLink();
