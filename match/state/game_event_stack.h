// The in-match event stack and the match's ten event slots: the stack the match update gives the
// turn to (only its top event runs, an ended event is taken off) and the match draw walks in two
// layers; the slots that own one event object of each class for the match (filled by the in-match
// events at the match set-up, ingame_events/match_event_creation.h). Also the two records the
// events leave for the match (the SolenneHyper flag, the snatcher's stars).
#pragma once

#include <cstdint>
#include <vector>

#include "match/state/game_event.h"

// The slot of each event class, in the order the match set-up creates them.
enum EGameEventSlot : int {
    GameEventSlotCardSelect = 0,
    GameEventSlotAoESelect = 1,
    GameEventSlotSnowballFight = 2,
    GameEventSlotSnowCastle = 3,
    GameEventSlotItemHeart = 4,
    GameEventSlotBattlePigHeart = 5,
    GameEventSlotSolenneHyper = 6,
    GameEventSlotNemethHyper = 7,
    GameEventSlotPassingPlayer = 8,
    GameEventSlotLoveliesHyper = 9,
};
constexpr int kGameEventSlots = 10;

// The running events, top last. The stack never owns or deletes an event; an event may be on it
// more than once. A starter starts its event (active, a stage) and then pushes it.
extern std::vector<CQZAGameEvent*> g_GameEventStack;
// The owners of the match's events, from one match set-up to the next (the last match's objects
// live until the program ends).
extern CQZAGameEvent* g_GameEventSlots[kGameEventSlots];

bool Evt_IsStackEmpty();
// False while an active event on the stack has draw flag 2.
bool Evt_IsNoExclusiveEventActive();
// The stack's step of a match update: false when the stack is empty (the sub-states and the phase
// handler run). Else only the top event is handled: an inactive one is taken off the stack (the
// object untouched, and nothing else runs in this update); an active one gets this update's input
// and its tick, a kind-2 event only on the first update of a displayed frame.
bool Evt_RunEventStackStep(const SInputState& input);
// The active events on the stack, bottom to top: layer 0 those with draw flag 0 (drawn with the
// board, before the heads-up display), layer 1 every other (after the heads-up display).
void Evt_DrawEventLayer(int layer);

// Set when the Solenne hyper event begins for a local human with unit 20033; the winner sequence
// reads it, the turn end and the match set-up clear it.
extern uint8_t g_SolenneHyperUsed;
// Stars a local human gained through the snatcher's passing effect (achievement 173 at 50); every
// knock-out clears it.
extern int32_t g_SnatchedStars;
