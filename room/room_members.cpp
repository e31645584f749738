/*
 * Moves the host before compacting, because compaction does not update g_HostMemberIndex, and
 * refreshes the figures last from the settled order.
 */
#include "room/room_members.h"

#include "room/room_figures.h"
#include "room/room_member_order.h"

void Room_UpdateMembers()
{
    Net_MoveHostToSlot0();
    Net_CompactMembers();
    Net_RefreshMemberFigures();
}
