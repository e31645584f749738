// The profile screen's state record SProfileState (g_ProfileState), whose collection counters the
// collection achievements read. Built before main and destroyed after the main loop like the
// screens' own records (frontend/screen_records.h, which also has the profile's figures).
#pragma once

#include <cstdint>
#include <vector>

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

extern SProfileState g_ProfileState;
