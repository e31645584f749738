/*
 * Defines the storage for the room's match settings.
 */
#include "match/state/room_match_setup_stub.h"

#include "match/state/match_state.h"

uint8_t g_MatchCardOrder[kMatchCardOrderSize] = {};
uint8_t g_ResumeMatch = 0;
// These members are references, so writing one changes g_MatchState directly.
SRoomBoardEvents g_RoomBoardEvents{g_MatchState.boardEventsOn, g_MatchState.boardEventSettingA,
                                   g_MatchState.boardEventSettingB, g_MatchState.boardEventSettingC};
int16_t g_RoomNpcVariant = 0;
uint8_t g_RoomNoTimeLimit = 0;
