/*
 * Keeps the one installed maker and passes each look to it, giving null while none is set.
 */
#include "ingame_events/aoe_select_event_button.h"

namespace {

EventButtonMaker g_EventButtonMaker = nullptr;

} // namespace

void Evt_SetEventButtonMaker(EventButtonMaker maker)
{
    g_EventButtonMaker = maker;
}

std::unique_ptr<IEventButton> Evt_MakeEventButton(const SEventButtonLook& look)
{
    return g_EventButtonMaker ? g_EventButtonMaker(look) : nullptr;
}
