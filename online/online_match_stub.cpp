#include "online/online_match_stub.h"

CQZASteamLobby g_SteamLobby;

void Net_OnRoomMemberCountChanged(int) {}
