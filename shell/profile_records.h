// The profile screen's state records: SProfileState (g_ProfileState), whose collection counters
// the collection achievements read, and the profile's figures record. Built before main and
// destroyed after the main loop like the other screen records (shell/screen_records.h).
#pragma once

#include <cstdint>
#include <vector>

#include "frontend/menu_character.h"
#include "database/unit_look.h"
#include "text/text_object.h"

// Collection counters that the profile screen fills.
struct SCollectionCounts {
    int32_t groups[5][2] = {};   // (owned, total) per card group
    int32_t furtherOwned[2] = {};
    int32_t furtherPair[2] = {}; // (owned, total)
};

struct SProfileState {
    std::vector<int32_t> listA;
    std::vector<int32_t> listB;
    std::vector<int32_t> listC;
    SUnitLook looks[2];
    STextObject texts[24];
    STextObject text;
    SCollectionCounts collection; // read by Game_AwardCollectionAchievements
};

struct SProfileFiguresState {
    std::vector<int32_t> listA;
    std::vector<int32_t> listB;
    CMenuCharacter figures[16];
    uint8_t block[24] = {};
    std::vector<int32_t> listC;
    STextObject textsA[2];
    std::vector<int32_t> listD;
    STextObject textsB[2];
    std::vector<int32_t> listE;
};

extern SProfileState g_ProfileState;
extern SProfileFiguresState g_ProfileFiguresState;
