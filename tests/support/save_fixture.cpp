/*
 * Makes save files by using the program's own globals as a workbench. MakeSaveFile builds each
 * used slot in g_SaveData and packs it, then starts g_SaveData afresh for what belongs to the
 * account, and the encoder joins the two. ReadSaveFileEvent goes the other way, letting the game's
 * reader load over the live events and copying one out. Both put back the save image and any
 * events they changed before they return.
 */
#include "tests/support/save_fixture.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include "shell/base/save_stream.h"
#include "shell/base/user_folder.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "shell/seasonal_events.h"
#include "text/text_format.h"

#include "shell/daily_challenge_slots.h"

namespace testsupport {

namespace {

// The nine events' records as the program holds them, to put back afterwards.
std::string SnapshotEvents()
{
    // Ids without an event are skipped here and in RestoreEvents alike. Nothing here writes an id
    // into the stream, so both loops must visit the same events in the same order.
    CSaveWriter w;
    for (int32_t id = 1; id <= 9; ++id)
        if (const CQZAEvent* e = Season_GetEventById(id))
            e->Save(w);
    return w.Bytes();
}

void RestoreEvents(const std::string& snapshot)
{
    CSaveReader r(snapshot);
    for (int32_t id = 1; id <= 9; ++id)
        if (CQZAEvent* e = Season_GetEventById(id))
            e->Load(r, kSaveVersion);
}

void ApplyEvent(const SFixtureEvent& wanted)
{
    CQZAEvent* e = Season_GetEventById(wanted.id);
    if (!e)
        return;
    // The reset comes first because the values set after it must survive. Words not named keep
    // what Reset gives them, and an index outside 0..3 is ignored.
    e->Reset(false, -1);
    e->SetProgress(wanted.progress);
    e->completed = wanted.completed ? 1 : 0;
    for (const auto& [index, value] : wanted.words)
        if (index >= 0 && index < 4)
            e->words[index] = value;
}

} // namespace

std::string MakeSaveFile(const std::vector<SFixtureSlot>& slots, int lastSlot)
{
    const SSaveData saved = g_SaveData;
    SSaveFileSlots stored;
    for (int i = 0; i < kSaveSlots; ++i) {
        // Slots past the end of the list count as unused, so a list of one slot still gives a file
        // with all kSaveSlots slots.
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
        // The padding fills whatever the name does not reach: "AB" sets the first two codes and
        // the rest stay kNameCodePad. A character without a code becomes a blank, and a longer
        // name is cut at kNameCodeLength.
        std::memset(name, kNameCodePad, sizeof name);
        for (size_t k = 0; k < slot.name.size() && k < size_t(kNameCodeLength); ++k) {
            const int code = Text_CharToNameCode(slot.name[k]);
            name[k] = uint8_t(code < 0 ? kNameCodeBlank : code);
        }
        // A fresh image for each slot keeps the previous slot's data out of this one.
        // Game_StartNewSave then lays down the new game, so the fixture's own values have to be
        // written after it.
        g_SaveData = SSaveData();
        Game_StartNewSave(i, slot.unit, name);
        g_SaveData.SaveVersion = kSaveVersion;
        g_SaveData.CurrentUnit = slot.unit;
        g_SaveData.UnitLooks = {slot.looks[0], slot.looks[1]};
        g_SaveData.Stars = slot.stars;
        g_SaveData.StageProgress.insert(g_SaveData.StageProgress.end(), slot.stages.begin(), slot.stages.end());
        g_SaveData.StageProgress.insert(g_SaveData.StageProgress.end(), slot.progress.begin(), slot.progress.end());
        // Without a saved deck the new game's cards are replaced by slot.cards entries of value 1,
        // so the default of 0 leaves no owned cards. With one, the new game's cards stay and the
        // deck's are added behind them.
        if (slot.savedDeck.empty())
            g_SaveData.OwnedCards.assign(size_t(slot.cards), 1);
        g_SaveData.OwnedCards.insert(g_SaveData.OwnedCards.end(), slot.savedDeck.begin(), slot.savedDeck.end());
        // A deck list shorter than kCardsPerDeck overwrites only the front of the unit's first
        // deck.
        for (SUnitDeckRecord& record : g_SaveData.UnitDecks)
            if (record.unitId == slot.unit)
                for (size_t k = 0; k < slot.savedDeck.size() && k < size_t(kCardsPerDeck); ++k)
                    record.cards[0][k] = slot.savedDeck[k];
        stored.slots[i] = Game_MakeStoredSlot(g_SaveData, 0x2468, 0x35);
    }
    g_SaveData = SSaveData();
    g_SaveData.LastSlot = int8_t(lastSlot);
    // Home marks and rewards are taken from unused slots too, but vorns only from used ones: used
    // slots with 300, 0 and 500 vorns leave 500.
    for (const SFixtureSlot& slot : slots) {
        for (int32_t mark : slot.homeMarks)
            Shop_AddHomeMark(mark);
        for (const SEventReward& reward : slot.rewards)
            Season_GrantReward(reward);
        if (slot.used && slot.vorns != 0)
            g_SaveData.Vorns = slot.vorns;
    }
    std::vector<SFixtureEvent> records;
    for (const SFixtureSlot& slot : slots)
        if (slot.used)
            records.insert(records.end(), slot.events.begin(), slot.events.end());
    // Without records of its own the file takes the program's events as they are, untouched.
    const std::string events = records.empty() ? std::string() : SnapshotEvents();
    // Records are applied in slot order, each after a reset, so when two slots name the same event
    // the later record replaces the earlier one entirely.
    for (const SFixtureEvent& e : records)
        ApplyEvent(e);
    SDailyChallenge challenges[3];
    const std::string bytes = Game_EncodeSaveFile(stored, g_SaveData, challenges, 0x5C, true);
    if (!records.empty())
        RestoreEvents(events);
    g_SaveData = saved;
    return bytes;
}

bool WriteSaveFile(const std::string& path, const std::vector<SFixtureSlot>& slots, int lastSlot)
{
    const std::string bytes = MakeSaveFile(slots, lastSlot);
    // If the file cannot be opened the stream is already in a failed state and the write does
    // nothing, so the one test at the end covers that too.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out);
}

bool ReadSaveFileEvent(const std::string& folder, int32_t id, SFixtureEvent& out)
{
    CQZAEvent* e = Season_GetEventById(id);
    if (!e || !std::filesystem::is_regular_file(std::filesystem::path(folder) / "user.dat"))
        return false;
    const SSaveData saved = g_SaveData;
    // Both copies must be taken before the read, which loads the file's events over the live ones
    // and takes its folder from g_SaveFolder.
    const std::string events = SnapshotEvents(), savedFolder = g_SaveFolder;
    g_SaveFolder = folder;
    SSaveFileSlots slots;
    Game_ReadSaveFile(slots);
    out = SFixtureEvent();
    out.id = id;
    // e points at the live event, so its values have to be copied out before RestoreEvents puts
    // the old ones back.
    out.progress = e->GetProgress();
    out.completed = e->IsCompleted();
    for (int i = 0; i < 4; ++i)
        out.words.emplace_back(i, e->words[i]);
    g_SaveFolder = savedFolder;
    RestoreEvents(events);
    g_SaveData = saved;
    return true;
}

} // namespace testsupport
