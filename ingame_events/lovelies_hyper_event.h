// The show of hyper card 764, the special stage (the card's status itself is the card rule's): for
// unit 20034 a twenty-second sequence, a close-up of the unit, then a ring of stars and music notes
// and a shower of confetti; for any other unit only the music and the stage lights switch. The
// board's stage lights ask whether the event runs and for whom.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/random.h"
#include "match/state/game_event.h"

class CQZAGameEvent_LoveliesHyper : public CQZAGameEvent {
public:
    void Update() override;
    void Draw() override;
    // Nothing for an invalid player or a unit without a character record.
    void Start(int32_t player);

    int32_t m_Player = -1;
    SRandomGenerator m_Random;
    std::vector<uint32_t> m_Palette = {0xFFEB6D6Bu, 0xFFFABA79u, 0xFF81BAFBu};

private:
    void DrawRing(float t);
    void DrawConfetti(float t);
};

std::unique_ptr<CQZAGameEvent_LoveliesHyper> Evt_MakeLoveliesHyper();
// Starts the match's event (its slot) and pushes it on the event stack; what card 764 calls.
bool Evt_StartLoveliesHyper(int32_t player);

// Whether the match's event runs.
bool Evt_IsLoveliesHyperEventActive();
// The player the running event is for (the acting player), -1 when none.
int Evt_GetEventPlayerIndex();
