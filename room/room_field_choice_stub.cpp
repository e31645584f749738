/*
 * Replaces the placeholders in the match's three event slots by usable event numbers.
 */
#include "room/room_field_choice_stub.h"

#include "board/field_info.h"
#include "match/state/match_globals.h"
#include "match/state/room_match_setup_stub.h"

namespace {

void Resolve(int16_t& slot, const SFieldInfo* field, int k)
{
    // The default may itself be negative, so the clamp follows: -2 with default -1 ends as 0.
    if (slot == -2)
        slot = field ? field->defaultEvents[k] : int16_t(0);
    if (slot < 0)
        slot = 0;
}

} // namespace

void Room_ResolveFieldEvents()
{
    const int n = g_MatchFieldNumber;
    // Without a listed field, -2 becomes 0.
    const SFieldInfo* field = n >= 0 && n < int(g_FieldList.size()) ? &g_FieldList[size_t(n)] : nullptr;
    Resolve(g_RoomBoardEvents.first, field, 0);
    Resolve(g_RoomBoardEvents.second, field, 1);
    Resolve(g_RoomBoardEvents.third, field, 2);
}
