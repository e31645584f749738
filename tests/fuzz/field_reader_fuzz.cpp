// The field reader over arbitrary file bytes, and the snapshot's panel records over arbitrary
// record bytes. The first input byte picks the grid size the reader is given (every official size
// and a few odd ones); the rest is the file. The reader must keep to its error codes, leave no
// panels on 3 or 4, and give a loaded field exactly width x height panels of kinds a file may hold
// with four homes. The packed records must refuse what they cannot hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "board/field_reader.h"
#include "match/panel_packing.h"

namespace {

const int kSizes[][2] = {{11, 11}, {12, 12}, {13, 13}, {14, 14}, {15, 15}, {13, 10},
                         {1, 1},   {2, 6},   {50, 50}, {0, 11},  {-1, -1}, {3, 4}};

void CheckReader(const uint8_t* data, size_t size)
{
    const int* wh = kSizes[data[0] % (sizeof kSizes / sizeof kSizes[0])];
    SFieldInfo entry;
    entry.width = wh[0];
    entry.height = wh[1];
    int32_t result = Board_ReadFieldBytes(entry, data + 1, size - 1);
    int e = entry.loadError;
    if ((result == 0) != (e == 0))
        std::abort();
    if (e != 0 && e != 3 && e != 4 && e != 5 && e != 6)
        std::abort();
    if ((e == 3 || e == 4) && !entry.panels.empty())
        std::abort();
    if (e == 0 || e == 5 || e == 6) {
        if (int64_t(entry.panels.size()) != int64_t(wh[0]) * wh[1])
            std::abort();
        int homes = 0;
        for (const CPanel& p : entry.panels) {
            if (!Board_IsFileKind(p.GetBaseKind()))
                std::abort();
            homes += p.GetBaseKind() == PanelHome;
        }
        if (e == 0 && homes != 4)
            std::abort();
    }
}

void CheckRecords(const uint8_t* data, size_t size)
{
    SPackedPlacedCard card{};
    std::memcpy(card.data(), data, size < card.size() ? size : card.size());
    SPanelCard placed;
    if (Board_UnpackPlacedCard(card, placed) && placed.extraCards.size() > kPackedExtraCardSlots)
        std::abort();
    SPanelKindChange change;
    if (Board_UnpackKindChange({data[0], size > 1 ? data[1] : uint8_t(0), size > 2 ? data[2] : uint8_t(0)}, change) &&
        (change.kind < 0 || change.kind > 31 || change.turnsLeft < 0))
        std::abort();
    int32_t variant = -1;
    if (Board_UnpackChip(data[0], variant) && (variant < 0 || variant > 5))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    CheckReader(data, size);
    CheckRecords(data, size);
    return 0;
}
