// The save file reader over arbitrary bytes, in both of its forms: nothing may read past the end,
// and whatever it accepts must encode again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shell/save_data.h"
#include "shell/save_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string bytes(reinterpret_cast<const char*>(data), size);
    SSaveFileSlots slots;
    ESaveDecode full = Game_DecodeSaveFile(bytes, false, slots);
    for (const SSaveSlotData& s : slots.slots) {
        if (s.decks.size() != size_t(kUnitDeckRecords) || s.lookSets.size() != size_t(kUnitSaveIndexCount))
            std::abort();
    }
    SSaveFileSlots raw;
    ESaveDecode stored = Game_DecodeSaveFile(bytes, true, raw);
    if ((full == ESaveDecode::TooNew) != (stored == ESaveDecode::TooNew))
        std::abort();
    if (stored == ESaveDecode::Ok) {
        // A readable file encodes again and reads back.
        static const SDailyChallenge kChallenges[3];
        std::string again = Game_EncodeSaveFile(raw, g_SaveData, kChallenges, 0x5A, true);
        SSaveFileSlots back;
        if (Game_DecodeSaveFile(again, true, back) == ESaveDecode::TooNew)
            std::abort();
    }
    return 0;
}
