// The heal and the board events of the match's own: REGENERATION and the healing panels (event
// kind 14), MIRACLE (15), RANDOMWARP (16), BATTLEFIELD (17), CHARITY (18), AIRRAID (19), the
// silent event (20) and MINELAYER (21). Each announces itself with its board event's banner and
// follows the sequence pattern of the panel sequences. RANDOMWARP and MINELAYER are drawn on the
// host alone, which sends the outcome; clients wait for it.
#pragma once

#include <cstdint>
#include <vector>

#include "match/state/game_messages.h"

struct SBoardEventSequence {
    uint8_t active = 0;
    int32_t state = 0; // 100, then 900
    int32_t counter = 0;
    int32_t player = -1; // the heal: -1 every player
    int32_t amount = 0;
    uint8_t exchanged = 0;
    std::vector<int32_t> destinations; // RANDOMWARP: one per player record
    int32_t mineCard = 200;            // MINELAYER
    int32_t minePanel = -1;
};

// By event kind 14..21.
constexpr int kFirstBoardEventKind = 14;
constexpr int kLastBoardEventKind = 21;
extern SBoardEventSequence g_BoardEventSequences[kLastBoardEventKind - kFirstBoardEventKind + 1];
SBoardEventSequence& Match_GetBoardEventSequence(int32_t kind);

// The host's messages: MINELAYER kind 13 on channel 43 (card at 8, panel i16 at 16), RANDOMWARP
// kind 13 on channel 44 (250 at 8, one i16 destination per player from 16).
constexpr int kMineLayerChannel = 43;
constexpr int kRandomWarpChannel = 44;
constexpr int32_t kBoardEventMessageKind = 13;

// A host's outcome as a client reads it; false (nothing taken) for a destination that is not a
// real panel, a mine card other than 200..202 or a mine panel that is neither -1 nor free.
bool Match_ReadRandomWarpMessage(const SGamePacket& message, std::vector<int32_t>& destinations);
bool Match_ReadMineLayerMessage(const SGamePacket& message, int32_t& card, int32_t& panel);

void Match_OpenHealSequence(int player, int amount);
void Match_UpdateHealSequence();
void Match_OpenMiracleEvent();
void Match_UpdateMiracleEvent();
void Match_OpenRandomWarpEvent();
void Match_UpdateRandomWarpEvent();
void Match_OpenBattlefieldEvent();
void Match_UpdateBattlefieldEvent();
void Match_OpenCharityEvent();
void Match_UpdateCharityEvent();
void Match_OpenAirRaidEvent();
void Match_UpdateAirRaidEvent();
void Match_OpenSilentBoardEvent();
void Match_UpdateSilentBoardEvent();
void Match_OpenMineLayerEvent();
void Match_UpdateMineLayerEvent();
void Match_DrawMineLayerEvent();

bool Match_IsBoardEventSequenceActive();
// Runs the update of the first active one; true when one ran.
bool Match_RunBoardEventSequence();
void Match_ResetBoardEventSequences();
