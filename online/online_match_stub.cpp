/*
 * Holds the room's member-count handler, which currently ignores the count.
 */
#include "online/online_match_stub.h"

void Net_OnRoomMemberCountChanged(int) {}
