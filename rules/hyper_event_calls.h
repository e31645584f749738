// What the card rules and the battle's end ask of the in-match events (ingame_events/): to start the
// shows of the hyper cards 761, 763 and 764 on the event stack, and the crossover battle heart. The
// start-up installs the events' calls (Game_InstallMatchServices, shell/startup/match_services.h);
// until then no show runs (the cards' own rules still apply).
#pragma once

#include <cstdint>

struct SHyperEventCalls {
    bool (*beginNemeth)(int32_t shooter, int32_t shots) = nullptr;
    bool (*beginSolenne)(int32_t user, int32_t panel) = nullptr;
    bool (*startLovelies)(int32_t player) = nullptr;
    // The heart rising over the battle side riseSlot and flying to destinationSlot; at its end value
    // (an opponent) joins the crossover list of player.
    bool (*startBattlePigHeart)(int32_t destinationSlot, int32_t riseSlot, int32_t value, int32_t player) = nullptr;
};

void Rule_SetHyperEventCalls(const SHyperEventCalls& calls);
bool Rule_BeginNemethHyper(int32_t shooter, int32_t shots);
bool Rule_BeginSolenneHyper(int32_t user, int32_t panel);
bool Rule_StartLoveliesHyper(int32_t player);
bool Rule_StartBattlePigHeart(int32_t destinationSlot, int32_t riseSlot, int32_t value, int32_t player);
