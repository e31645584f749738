// Stand-in for the event of the hyper card 763, until it is built (docs/stubs.md): the object the
// match set-up puts in its slot, constructed as the base constructs an event (inactive); nothing
// starts it and it does nothing.
#pragma once

#include <memory>

#include "match/state/game_event.h"

class CQZAGameEvent_SolenneHyper : public CQZAGameEvent {
public:
    void Update() override {}
};

inline std::unique_ptr<CQZAGameEvent_SolenneHyper> Evt_MakeSolenneHyper()
{
    return std::make_unique<CQZAGameEvent_SolenneHyper>();
}
