// Stand-in for the passing-player effects' event, until it is built (docs/stubs.md): the object the
// match set-up puts in its slot, constructed as the base constructs an event (inactive); nothing
// starts it and it does nothing.
#pragma once

#include <memory>

#include "match/state/game_event.h"

class CQZAGameEvent_PassingPlayer : public CQZAGameEvent {
public:
    void Update() override {}
};

inline std::unique_ptr<CQZAGameEvent_PassingPlayer> Evt_MakePassingPlayer()
{
    return std::make_unique<CQZAGameEvent_PassingPlayer>();
}
