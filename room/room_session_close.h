// Closing the online room's session on this machine: the lobby left, the peers' checks and
// sessions ended (a member's join ticket cancelled), the player and member records gone and every
// session id cleared (the lobby's and the host's, the online record to be read again).
#pragma once

void Room_CloseOnlineSession();
