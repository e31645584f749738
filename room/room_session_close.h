// Closing the online room's session on this machine: the lobby left, the peers' checks and
// sessions ended, the player and member records gone and every session id cleared.
#pragma once

void Room_CloseOnlineSession();
