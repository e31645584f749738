// A member-info block from the host, whatever its bytes: it is refused whole (the table
// unchanged) or it changes only the record it names (by index or slot id), inside the table, with a state of 0..2, and
// never this machine's own Steam id.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "match/state/match_globals.h"
#include "online/match_members.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    g_LobbyMembers.assign(size > 64 ? 1 + data[64] % 8 : 8, SLobbyMember());
    g_LocalPlayer = 0;
    g_LobbyMembers[0].steamId = 0x0110000100000001ull;
    g_LobbyMembers[0].state = 1;
    const auto before = g_LobbyMembers;
    SMemberInfo block{};
    for (size_t i = 0; i < block.size() && i < size; ++i)
        block[i] = data[i];
    const bool applied = Net_ApplyMemberInfo(block);
    if (g_LobbyMembers.size() != before.size() || g_LobbyMembers[0].steamId != before[0].steamId)
        std::abort();
    for (size_t i = 0; i < g_LobbyMembers.size(); ++i) {
        const SLobbyMember& m = g_LobbyMembers[i];
        if (m.state < 0 || m.state > 2)
            std::abort();
        const bool changed = m.steamId != before[i].steamId || m.state != before[i].state || m.unitId != before[i].unitId;
        if (changed && (!applied || int(i) != Net_MemberRecordOfSlot(block[0])))
            std::abort();
    }
    return 0;
}
