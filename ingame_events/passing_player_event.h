// The effects of a moving unit passing another unit on the board: a mover holding card 1050 snatches
// stars from whoever it passes (the snatcher), a unit holding status 2505 takes damage from whoever
// passes it (flight), a unit holding status 2550 loses stars to whoever passes it (elusive).
//
// The movement reports each encounter to the container (Trigger), which queues one small effect per
// encounter and, once pushed on the event stack, plays them one after another. The effects are the
// container's children: it ticks them; they never sit on the stack themselves.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "match/state/game_event.h"

class CQZAGameEvent_PassingPlayerEffect : public CQZAGameEvent {
public:
    CQZAGameEvent_PassingPlayerEffect(int32_t mover, int32_t passed);
    // Stage 0: the effect applies at 0.1 s; stage 1: it ends 2.6 s later.
    void Update() override;
    virtual void ApplyEffect() = 0;

    int32_t m_Mover = -1;
    int32_t m_Passed = -1;
};

class CQZAGameEvent_PassingPlayerEffect_BomboTheSnatcher : public CQZAGameEvent_PassingPlayerEffect {
public:
    using CQZAGameEvent_PassingPlayerEffect::CQZAGameEvent_PassingPlayerEffect;
    void ApplyEffect() override;
};

class CQZAGameEvent_PassingPlayerEffect_Flight : public CQZAGameEvent_PassingPlayerEffect {
public:
    using CQZAGameEvent_PassingPlayerEffect::CQZAGameEvent_PassingPlayerEffect;
    void ApplyEffect() override;
};

class CQZAGameEvent_PassingPlayerEffect_Elusive : public CQZAGameEvent_PassingPlayerEffect {
public:
    using CQZAGameEvent_PassingPlayerEffect::CQZAGameEvent_PassingPlayerEffect;
    void ApplyEffect() override;
};

// Each maker returns its effect running (stage 0, active).
std::unique_ptr<CQZAGameEvent_PassingPlayerEffect> Evt_MakeSnatcherEffect(int32_t mover, int32_t passed);
std::unique_ptr<CQZAGameEvent_PassingPlayerEffect> Evt_MakeFlightEffect(int32_t mover, int32_t passed);
std::unique_ptr<CQZAGameEvent_PassingPlayerEffect> Evt_MakeElusiveEffect(int32_t mover, int32_t passed);

class CQZAGameEvent_PassingPlayer : public CQZAGameEvent {
public:
    // Ends with an empty queue; otherwise ticks the first effect and drops it once it has ended.
    void Update() override;
    // Queues the effect of card 1050 (the mover's), 2505 or 2550 (the passed unit's statuses) unless
    // a team or knock-out rule spares the passed player; an effect queued makes the container active.
    void Trigger(int32_t mover, int32_t passed, int32_t card);

    std::deque<std::unique_ptr<CQZAGameEvent_PassingPlayerEffect>> m_Effects;
};

std::unique_ptr<CQZAGameEvent_PassingPlayer> Evt_MakePassingPlayer();

// The match's container (its event slot), or null before the match set-up made it.
CQZAGameEvent_PassingPlayer* Evt_GetPassingPlayerEvent();
// What the movement calls: Trigger on the match's container, and the push once a step triggered.
void Evt_TriggerPassingPlayer(int32_t mover, int32_t passed, int32_t card);
void Evt_PushPassingPlayer();
