#include "room/room_members.h"

#include "online/room_session_stub.h"
#include "room/room_member_order.h"

void Room_UpdateMembers()
{
    Net_MoveHostToSlot0();
    Net_CompactMembers();
    Net_RefreshMemberFigures();
}
