// The laser show of hyper card 761 (and of the co-op ball boss's photon rifle): the shooter fires a
// number of one-damage shots at opposing players drawn from the turn seed. Units 20032 and 10027
// fly up above the draw pile, lock on to each target in turn, fire and fly back; any other unit
// fires from where it stands, one shot every 1.5 s.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/graphics/vector_math.h"
#include "match/state/game_event.h"

struct SNemethCandidate {
    int32_t player = -1;
    int32_t hits = 0; // the shots it can still take (its HP)
};

class CQZAGameEvent_NemethHyper : public CQZAGameEvent {
public:
    void Update() override;
    void Draw() override;

    // Starts the show (the unit's flight or the plain version) with its targets drawn; the caller
    // pushes the event on the event stack.
    void Begin(int32_t shooter, int32_t shots);
    // Draws the targets from the turn seed and the shooter (shots are fired from the back).
    void ChooseTargets();
    // One shot's damage and its knock-out bookkeeping.
    void HitTarget(int32_t target);

    int32_t m_Shooter = -1;
    int32_t m_Shots = 0;
    uint8_t m_Returning = 0;
    std::vector<int32_t> m_Targets;
    SVector3 m_Current{};
    SVector3 m_Start{};
    SVector3 m_Aim{};
    int32_t m_AimScreen[2] = {0, 0};
    float m_Distance = 0.0f;
    float m_DistanceStep = 0.0f;
    uint8_t m_LockShown = 0;
    uint8_t m_LaserOn = 0;
    int32_t m_Frame = 0;
    int32_t m_LockCount = 0;
    int32_t m_CurrentTarget = -1;
    uint8_t m_KnockedOut = 0;

private:
    void UpdateFlight();
    void UpdateLock();
    void UpdateFire();
    void UpdatePlain();
    void RefreshAim();
    void FocusOnTargets(float speed);
};

// Who may be shot, in index order: neither the shooter nor its team, alive and targetable; each with
// its HP as the hits it can take.
std::vector<SNemethCandidate> Evt_ListNemethCandidates(int32_t shooter);
// The targets in firing store order (fired from the back) for a seed: each shot draws one of the
// remaining candidates; a candidate leaves once its hits are used up, and shots beyond what the
// candidates can take are dropped. Every peer given the same seed draws the same list.
std::vector<int32_t> Evt_DrawNemethTargets(std::vector<SNemethCandidate> candidates, int32_t shots, int seed);

std::unique_ptr<CQZAGameEvent_NemethHyper> Evt_MakeNemethHyper();

// Knock-outs by a local human's unit 20032 over the whole run (achievement 148 at 5).
extern int32_t g_NemethKnockOutCount;

// Begins the match's Nemeth event (its event slot) for the shooter and pushes it on the event stack:
// what card 761 and the co-op boss's laser call. False when the match has no such event.
bool Evt_BeginNemethHyper(int32_t shooter, int32_t shots);

// How the event draws the shooter's unit over the board (the match view installs it; none draws
// nothing).
void Evt_SetHyperUnitDraw(void (*draw)(int player));
void Evt_DrawHyperUnit(int player);
