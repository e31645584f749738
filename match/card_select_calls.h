// What the action choice asks of the card selection (ingame_events/card_select_event.h): to start
// it over a player's hand (on the event stack), whether it still runs, and the hand index it chose
// (-1 none). The start-up installs the event's calls (Game_InstallMatchServices,
// shell/startup/match_services.h); until then nothing starts, nothing runs and nothing is chosen.
#pragma once

#include <cstdint>

struct SCardSelectCalls {
    void (*start)(int player) = nullptr;
    bool (*isActive)() = nullptr;
    int32_t (*selectedIndex)() = nullptr;
};

void Match_SetCardSelectCalls(const SCardSelectCalls& calls);
void Match_StartCardSelect(int player);
bool Match_IsCardSelectActive();
int32_t Match_GetCardSelectIndex();
