/*
 * Makes the event object and answers whether a show runs, and for whom, straight from one shared
 * global record.
 */
#include "ingame_events/lovelies_event_stub.h"

SLoveliesHyperEventStub g_LoveliesHyperEvent;

std::unique_ptr<CQZAGameEvent_LoveliesHyper> Evt_MakeLoveliesHyper()
{
    return std::make_unique<CQZAGameEvent_LoveliesHyper>();
}

bool Evt_IsLoveliesHyperEventActive()
{
    return g_LoveliesHyperEvent.active != 0;
}

int Evt_GetEventPlayerIndex()
{
    return g_LoveliesHyperEvent.player;
}
