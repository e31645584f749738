// What a card effect hands the turn flow when it puts a player onto a panel: the panel's own
// event, as if the player had walked there (match/turn_hooks.h), and the card-draw sequence of a
// panel (match/panel_event_sequences.h). The match sets the hooks at its start
// (Match_InstallCoreHooks, match/core_hooks.h); unset, nothing follows.
#pragma once

#include <cstdint>

#include "board/hand_card.h"

struct SPanelStepHooks {
    void (*stepOnPanel)(int player) = nullptr;
    void (*openCardDrawSequence)(int player, int panel, int count, const SHandCard& card) = nullptr;
};

void Rule_SetPanelStepHooks(const SPanelStepHooks& hooks);
void Rule_OnPlayerStepOnPanel(int player);
// A card id of 0 draws count cards from the pile; any other card is given with its value.
void Rule_OpenCardDrawSequence(int player, int panel, int count, const SHandCard& card);
