// Stand-in for the save image until the save data is built: the fields that the unit and card
// database reads. The save-data work replaces this file with the real SSaveData.
#pragma once

#include <cstdint>
#include <vector>

struct SSaveData {
    uint8_t playerName[10] = {'P', 'P', 'P', 'P', 'P', 'P', 'P', 'P', 'P', 'P'}; // name code
    int32_t savedPet = -1;
    std::vector<uint16_t> g_DisabledFieldEvents;
    // Not stored in the save file: mirrors of seasonal event states.
    uint8_t outfit2Unlocked = 0;
    uint8_t outfit3Unlocked = 0;
};

extern SSaveData g_SaveData;
