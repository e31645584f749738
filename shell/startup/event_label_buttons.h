// The in-match events' buttons (ingame_events/aoe_select_event_button.h) built as the menu
// screens' captioned buttons (frontend/ui/label_button.h): the maker the start-up installs.
#pragma once

#include <memory>

#include "ingame_events/aoe_select_event_button.h"

// A label button of the look: its skin, the menu text as caption at the caption scale, the dimmed
// colour, centred at the position at the scale, pulsing from the clock by the factor.
std::unique_ptr<IEventButton> Game_MakeEventLabelButton(const SEventButtonLook& look);
