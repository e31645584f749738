// What a co-op boss announces: the kinds of the first parameter of its announcement event (player
// event kind 38), which the boss controller queues and the co-op boss sequences show.
#pragma once

#include <cstdint>

constexpr int32_t kCoopAnnounceUse = 0;     // the boss uses an ability now
constexpr int32_t kCoopAnnounceLater = 2;   // an ability for a later turn, with its area
constexpr int32_t kCoopAnnounceUpgrade = 3; // one ability grows into another
