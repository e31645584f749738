// The match's packed records from peers and snapshots (neutral unit 24 bytes, status effect 6,
// look 10, hand card 4): every unpack reads only its bytes, a neutral unit it accepts names a unit
// of the table and a player of the match, and what is accepted packs back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "database/card_def.h"
#include "database/outfits.h"
#include "database/unit_def.h"
#include "match/state/field_npc.h"
#include "match/state/match_globals.h"
#include "database/unit_look.h"
#include "match/state/card_entry_packing.h"
#include "match/state/status_effect.h"

namespace {

void SetUpOnce()
{
    static bool done = false;
    if (done)
        return;
    Db_BuildOutfitTables();
    Db_BuildUnitTable();
    Db_BuildCardTable();
    g_Players.resize(4);
    done = true;
}

template <class Array>
Array Take(const uint8_t* data, size_t size, size_t& at)
{
    Array a{};
    for (size_t i = 0; i < a.size(); ++i)
        a[i] = at + i < size ? data[at + i] : 0;
    at += a.size();
    return a;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUpOnce();
    const size_t cards = g_CardDefs.size();
    size_t at = 0;
    while (at < size) {
        const SPackedFieldNpc npcBytes = Take<SPackedFieldNpc>(data, size, at);
        SFieldNpc npc;
        if (Match_UnpackFieldNpc(npcBytes, npc)) {
            if ((npc.unitId != 0 && !Db_FindUnit(npc.unitId)) ||
                (npc.linkedPlayer != -1 && (npc.linkedPlayer < 0 || npc.linkedPlayer > 3)))
                std::abort();
            SPackedFieldNpc again = Match_PackFieldNpc(npc);
            again[13] = npcBytes[13]; // the padding byte is not kept
            if (again != npcBytes)
                std::abort();
        }
        const SPackedStatusEffect statusBytes = Take<SPackedStatusEffect>(data, size, at);
        const SStatusEffect effect = Rule_UnpackStatusEffect(statusBytes);
        if (Rule_PackStatusEffect(effect) != statusBytes)
            std::abort();
        Rule_IsReceivedStatusEffectValid(effect);
        const SPackedUnitLook lookBytes = Take<SPackedUnitLook>(data, size, at);
        if (Match_PackUnitLook(Match_UnpackUnitLook(lookBytes)) != lookBytes)
            std::abort();
        uint8_t card[kPackedCardEntryBytes];
        for (int i = 0; i < kPackedCardEntryBytes; ++i)
            card[i] = at + size_t(i) < size ? data[at + size_t(i)] : 0;
        at += kPackedCardEntryBytes;
        SHandCard entry;
        Rule_UnpackCardEntry(card, entry);
        uint8_t back[kPackedCardEntryBytes];
        Rule_PackCardEntry(entry, back);
        if (std::memcmp(card, back, sizeof card) != 0)
            std::abort();
    }
    if (g_CardDefs.size() != cards) // nothing looked up may add a card record
        std::abort();
    return 0;
}
