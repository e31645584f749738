// The HUD hover test (which element lies under the pointer; a right click on a player box
// switches its shown hyper card), the spectator's seat-request button and the warp move of player
// event kind 13. (The recent-card log is match/state/recent_cards.h.)
#pragma once

#include <cstdint>

#include "match/state/move_sequence_records.h"

// Hover ids: 0..n-1 player box of turn slot i, 4 the co-op ability icon, 100 (s + 1) + j hand card
// j of slot s, 1010 the seat-request button, 2000 + j recent card j, 3000 + k boss action card k.
extern int32_t& g_HudHover;
extern uint8_t g_HudHyperSwitch[4]; // 1: the player box shows the first hyper card
extern uint8_t g_SeatRequestLock;

void Match_UpdateHudHover();
void Match_UpdateSeatRequestButton();
// Sends the 24-byte seat request reliably to the host on transport channel 30; false when it
// could not be sent.
bool Match_SendSeatRequestPacket(uint64_t hostSteamId, const uint8_t* data, uint32_t size);

constexpr int32_t kWarpMoveChannel = 51;

void Match_StartWarpMoveSequence(int player, int panel, int diceCount);
void Match_UpdateWarpMoveSequence();
