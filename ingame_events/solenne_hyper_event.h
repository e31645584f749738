// The warp of hyper card 763, the second half of the pair with card 762 (which tags a panel): the
// user's unit goes to the tagged panel. Unit 20033 vanishes in a dark dust column and reappears on
// the panel (about 12.5 s); any other unit queues an ordinary warp move (player event 7). Either
// way the opposing units around the landing panel get status 3006 for 4 turns.
#pragma once

#include <cstdint>
#include <memory>

#include "match/state/game_event.h"

struct SSolenneSprite {
    float scale[2] = {1.0f, 1.0f};
    uint32_t colour = 0; // packed ARGB; 0 invisible
};

class CQZAGameEvent_SolenneHyper : public CQZAGameEvent {
public:
    void Update() override;
    void Draw() override;
    void Begin(int32_t user, int32_t panel);
    // Status 3006 to the players around the target panel but the user and the knocked out; with
    // spareTeam also not the user's team.
    void ApplyLandingEffect(bool spareTeam);

    int32_t m_User = 0;
    int32_t m_Panel = -1;
    SSolenneSprite m_Dust;
    SSolenneSprite m_Sphere;
};

std::unique_ptr<CQZAGameEvent_SolenneHyper> Evt_MakeSolenneHyper();
// Begins the match's event (its slot) and pushes it; false for a user or panel that is not valid.
bool Evt_BeginSolenneHyper(int32_t user, int32_t panel);
