#include "tests/support/save_fixture.h"

#include <cstring>
#include <fstream>

#include "shell/save_data.h"
#include "shell/save_file.h"
#include "text/text_format.h"

#include "shell/daily_challenge_slots.h"

namespace testsupport {

std::string MakeSaveFile(const std::vector<SFixtureSlot>& slots, int lastSlot)
{
    const SSaveData saved = g_SaveData;
    SSaveFileSlots stored;
    for (int i = 0; i < kSaveSlots; ++i) {
        const SFixtureSlot slot = i < int(slots.size()) ? slots[size_t(i)] : SFixtureSlot();
        if (!slot.used) {
            SSaveSlotData empty;
            empty.looks.assign(2, SUnitLook());
            empty.decks = Game_MakeDefaultDeckList();
            empty.lookSets = Game_MakeDefaultLookSets();
            stored.slots[i] = empty;
            continue;
        }
        uint8_t name[kNameCodeLength];
        std::memset(name, kNameCodePad, sizeof name);
        for (size_t k = 0; k < slot.name.size() && k < size_t(kNameCodeLength); ++k) {
            const int code = Text_CharToNameCode(slot.name[k]);
            name[k] = uint8_t(code < 0 ? kNameCodeBlank : code);
        }
        g_SaveData = SSaveData();
        Game_StartNewSave(i, slot.unit, name);
        g_SaveData.SaveVersion = kSaveVersion;
        g_SaveData.CurrentUnit = slot.unit;
        g_SaveData.UnitLooks = {slot.looks[0], slot.looks[1]};
        g_SaveData.Stars = slot.stars;
        g_SaveData.StageProgress.insert(g_SaveData.StageProgress.end(), slot.stages.begin(), slot.stages.end());
        g_SaveData.StageProgress.insert(g_SaveData.StageProgress.end(), slot.progress.begin(), slot.progress.end());
        if (slot.savedDeck.empty())
            g_SaveData.OwnedCards.assign(size_t(slot.cards), 1);
        g_SaveData.OwnedCards.insert(g_SaveData.OwnedCards.end(), slot.savedDeck.begin(), slot.savedDeck.end());
        for (SUnitDeckRecord& record : g_SaveData.UnitDecks)
            if (record.unitId == slot.unit)
                for (size_t k = 0; k < slot.savedDeck.size() && k < size_t(kCardsPerDeck); ++k)
                    record.cards[0][k] = slot.savedDeck[k];
        stored.slots[i] = Game_MakeStoredSlot(g_SaveData, 0x2468, 0x35);
    }
    g_SaveData = SSaveData();
    g_SaveData.LastSlot = int8_t(lastSlot);
    for (const SFixtureSlot& slot : slots) {
        for (int32_t mark : slot.homeMarks)
            Shop_AddHomeMark(mark);
        if (slot.used && slot.vorns != 0)
            g_SaveData.Vorns = slot.vorns;
    }
    SDailyChallenge challenges[3];
    const std::string bytes = Game_EncodeSaveFile(stored, g_SaveData, challenges, 0x5C, true);
    g_SaveData = saved;
    return bytes;
}

bool WriteSaveFile(const std::string& path, const std::vector<SFixtureSlot>& slots, int lastSlot)
{
    const std::string bytes = MakeSaveFile(slots, lastSlot);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out);
}

} // namespace testsupport
