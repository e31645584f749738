/*
 * Defines the single room record, whose constructor also initialises its snapshot.
 */
#include "frontend/room_state.h"

#include "frontend/game_mode_button.h"
#include "frontend/ui/label_button.h"

SRoomState::SRoomState()
{
    Net_InitStateSnapshot(snapshot);
}

SRoomState g_Room;
