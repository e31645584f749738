// Stand-in for the card selection event, until it is built (docs/stubs.md): the object the
// match set-up puts in its slot, constructed as the base constructs an event (inactive); nothing
// starts it and it does nothing.
#pragma once

#include <memory>

#include "match/state/game_event.h"

class CQZAGameEvent_CardSelect : public CQZAGameEvent {
public:
    void Update() override {}
};

inline std::unique_ptr<CQZAGameEvent_CardSelect> Evt_MakeCardSelect()
{
    return std::make_unique<CQZAGameEvent_CardSelect>();
}
