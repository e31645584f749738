/*
 * Loads the texts for fields and field events, and turns a match's event choices into concrete
 * event numbers. Event numbers and text ids are two separate numberings, joined by
 * Board_FieldEventTextId. Data passes through three stages: texts by text id, texts by event
 * number, and the list of events. Each stage copies from the one before, so they must be filled in
 * that order and rebuilt after the texts are loaded again. The list then feeds both the count of
 * enabled events and the random draw.
 */
#include "board/field_names.h"

#include <algorithm>
#include <cstdlib>

#include "board/field_info.h"
#include "shell/save_data.h"
#include "text/font_slots.h"
#include "text/screen_sections.h"

TextStringTable g_FieldNameTexts;
STextObject g_RandomFieldNameText;
STextObject g_UnknownFieldNameText;
// Keyed by text id, as loaded; the map below is keyed by event number and built from this one.
std::map<int, SFieldEventTexts> g_FieldEventTextsById;
std::map<int, SFieldEventTexts> g_FieldEventTexts;
std::vector<SFieldEventListEntry> g_FieldEventList;

namespace {

TextKeyTable MakeKeyTable(const std::vector<std::pair<std::string, int>>& keys)
{
    TextKeyTable table;
    for (const auto& [key, id] : keys)
        table.emplace(key, id);
    return table;
}

// The save data lists the events that are off, so a number missing there counts as on. The cast
// makes negative numbers large: -1 is looked up as 65535.
bool IsSwitchedOff(int number)
{
    const auto& off = g_SaveData.RandomFilterFieldEvents;
    return std::find(off.begin(), off.end(), uint16_t(number)) != off.end();
}

} // namespace

TEXT_SCREEN_SECTION("fieldnames", Board_LoadFieldNameTable);

// Each id is written out and doesn't follow from the position: FIELD_OCEANDIVE has 254 although it
// stands between 233 and 234. A new key therefore needs an unused id, and inserting it renumbers
// nothing.
const std::vector<std::pair<std::string, int>>& Board_FieldNameKeys()
{
    static const std::vector<std::pair<std::string, int>> keys = {
        {"FIELD_RANDOM", 204}, {"FIELD_UNKNOWN", 205}, {"FIELD_PRACTICE", 206},
        {"FIELD_SPACEWANDERER", 207}, {"FIELD_CUSTARDCHASE", 208},
        {"FIELD_CHRISTMASMIRACLE", 209}, {"FIELD_PLANETEARTH", 210},
        {"FIELD_LAGOONFLIGHT", 211}, {"FIELD_WARFARE", 212}, {"FIELD_HIGHWAYHEIST", 213},
        {"FIELD_SEALEDARCHIVE", 214}, {"FIELD_SUNSET", 215}, {"FIELD_MINETTEABYSS", 216},
        {"FIELD_WHITEWINTER", 217}, {"FIELD_NIGHTFLIGHT", 218}, {"FIELD_CLOVER", 219},
        {"FIELD_FARM", 220},
        {"FIELD_STARCIRCUIT", 221}, {"FIELD_TRAININGPROGRAM", 222}, {"FIELD_VORTEX", 223},
        {"FIELD_SWEETHEAVEN", 224}, {"FIELD_STARSHIP", 225}, {"FIELD_FROSTCAVE", 226},
        {"FIELD_SHIPYARD", 227}, {"FIELD_TREASUREISLAND", 228},
        {"FIELD_TREASUREISLANDNIGHT", 229}, {"FIELD_WITCHFOREST", 230},
        {"FIELD_ICYHIDEOUT", 231}, {"FIELD_SAKURA", 232}, {"FIELD_WORKSHOP", 233},
        {"FIELD_OCEANDIVE", 254}, {"FIELD_COOP_LAGOONFLIGHT", 234},
        {"FIELD_COOP_SUNSET", 235}, {"FIELD_COOP_BOMBOABYSS", 236},
        {"FIELD_COOP_STARCIRCUIT", 237}, {"FIELD_COOP_SPACEWANDERER", 238},
        {"FIELD_COOP_HIGHWAYHEIST", 239}, {"FIELD_COOP_FARM", 240},
        {"FIELD_COOP_SHIPYARD", 241}, {"FIELD_COOP_TRAININGPROGRAM", 242},
        {"FIELD_COOP_VORTEX", 243}, {"FIELD_COOP_NIGHTFLIGHT", 244},
        {"FIELD_COOP_CYBERSPACE", 245}, {"FIELD_COOP_PLANETEARTH", 246},
        {"FIELD_COOP_WITCHFOREST", 247}, {"FIELD_COOP_WORKSHOP", 248},
        {"FIELD_COOP_SAKURA", 249}, {"FIELD_COOP_CUSTARDCHASE", 252},
        {"FIELD_COOP_TREASUREISLAND", 250}, {"FIELD_COOP_TREASUREISLANDNIGHT", 251},
        {"FIELD_COOP_OCEANDIVE", 253},
    };
    return keys;
}

// These are text ids, not event numbers: FIELDEVENT_BOSSENCOUNTER has text id 3 but belongs to
// event 8.
const std::vector<std::pair<std::string, int>>& Board_FieldEventKeys()
{
    static const std::vector<std::pair<std::string, int>> keys = {
        {"FIELDEVENT_NONE", 0}, {"FIELDEVENT_DEFAULT", 1}, {"FIELDEVENT_RANDOM", 2},
        {"FIELDEVENT_BOSSENCOUNTER", 3}, {"FIELDEVENT_REGENERATION", 4},
        {"FIELDEVENT_RANDOMWARP", 5}, {"FIELDEVENT_CHARITY", 6}, {"FIELDEVENT_AIRRAID", 7},
        {"FIELDEVENT_MINELAYER", 8}, {"FIELDEVENT_MIRACLE", 9}, {"FIELDEVENT_BATTLEFIELD", 10},
        {"FIELDEVENT_CONFUSION", 11}, {"FIELDEVENT_BACKTRACK", 12}, {"FIELDEVENT_SPRINT", 13},
        {"FIELDEVENT_HOMEROULETTE", 14}, {"FIELDEVENT_BOMBER", 15}, {"FIELDEVENT_MYSTERY", 16},
        {"FIELDEVENT_FREEZE", 17}, {"FIELDEVENT_TREASURE", 18}, {"FIELDEVENT_AMP", 19},
        {"FIELDEVENT_PLAYGROUND", 20}, {"FIELDEVENT_TERROR", 21},
    };
    return keys;
}

int Board_FieldEventTextId(int number)
{
    // Numbers -2 .. 20 to the text ids of their keys; 18 has none.
    static const int ids[23] = {1, 2, 0, 4, 5, 6, 7, 8, 9, 10, 3, 11, 12,
                                13, 14, 15, 16, 17, 18, 19, -1, 20, 21};
    if (number < kFieldEventDefault || number > kFieldEventHighest)
        return -1;
    // The offset of 2 puts event -2 at index 0. Event 8 reads index 10 and gets text id 3; event
    // 18 reads index 20 and gets -1, the same answer as a number out of range.
    return ids[number + 2];
}

void Board_LoadFieldNameTable()
{
    g_FieldNameTexts = Text_LoadStringTable("fieldnames", MakeKeyTable(Board_FieldNameKeys()), "",
                                            false);
    // Both text objects are built from the table just loaded, so they must be set again whenever
    // it is.
    g_RandomFieldNameText = Text_SetTextObject(g_FontScenarioNames, Text_GetById(g_FieldNameTexts, kRandomFieldNameId), 300, 28);
    g_UnknownFieldNameText = Text_SetTextObject(g_FontScenarioNames, Text_GetById(g_FieldNameTexts, kUnknownFieldNameId), 320, 28);
}

void Board_LoadFieldEventTable()
{
    g_FieldEventTextsById = Text_LoadNameDescrTable("fieldevents", MakeKeyTable(Board_FieldEventKeys()));
    // The loaded name is plain input for the text object that replaces it, now with font and size.
    // Descriptions stay as loaded.
    for (auto& [id, texts] : g_FieldEventTextsById)
        texts.name = Text_SetTextObject(g_FontSystemMedium, texts.name.text, 160, 22);
}

// Gives every number from the default event to the highest an entry. Event 18 has no text id and
// gets empty texts, so a lookup still finds it. The texts are copies, so this has to run after
// Board_LoadFieldEventTable.
void Board_BuildFieldEventTexts()
{
    g_FieldEventTexts.clear();
    for (int number = kFieldEventDefault; number <= kFieldEventHighest; ++number) {
        int id = Board_FieldEventTextId(number);
        g_FieldEventTexts.emplace(number, id < 0 ? SFieldEventTexts() : Board_GetFieldEventTextsByTextId(id));
    }
}

SFieldEventTexts Board_GetFieldEventTextsByTextId(int id)
{
    auto it = g_FieldEventTextsById.find(id);
    return it == g_FieldEventTextsById.end() ? SFieldEventTexts() : it->second;
}

SFieldEventTexts Board_GetFieldEventTexts(int number)
{
    auto it = g_FieldEventTexts.find(number);
    return it == g_FieldEventTexts.end() ? SFieldEventTexts() : it->second;
}

// Names are compared exactly, in ascending order of number, so the lowest number wins if two
// events share a name. An unknown name is treated as the random event.
int Board_FindFieldEventByName(const std::string& name)
{
    for (const auto& [number, texts] : g_FieldEventTexts)
        if (texts.name.text == name)
            return number;
    return kFieldEventRandom;
}

// Texts and the switch are copied at the time of the call, so a later change to the texts or the
// save data doesn't show in an entry already added.
void Board_AddFieldEventListEntry(int number, uint8_t selectable)
{
    SFieldEventTexts texts = Board_GetFieldEventTexts(number);
    SFieldEventListEntry entry;
    entry.number = number;
    entry.reserved = 0;
    entry.selectable = selectable ? 1 : 0;
    entry.name = texts.name.text;
    entry.description = texts.description.text;
    entry.switchedOn = IsSwitchedOff(number) ? 0 : 1;
    g_FieldEventList.push_back(entry);
}

// Counts events that are both selectable and switched on, looking no further than the position of
// the highest event number.
int Board_CountEnabledFieldEvents()
{
    int count = 0;
    size_t n = std::min<size_t>(g_FieldEventList.size(), kFieldEventHighest + 1);
    for (size_t i = 0; i < n; ++i) {
        // The test is on the position in the list, not on the entry's number. The two agree as
        // long as the entries are added in ascending order starting with event 0.
        if (i == 8 || i == 18)
            continue;
        const SFieldEventListEntry& e = g_FieldEventList[i];
        if (e.selectable == 1 && e.switchedOn)
            ++count;
    }
    return count;
}

// Works in two passes over the three slots: defaults are replaced first, then random slots are
// drawn. The order matters because a field's own default may be random and must then be drawn too.
void Board_ResolveMatchFieldEvents(int16_t slots[3], int field)
{
    bool validField = field >= 0 && field < int(g_FieldList.size());
    // The record holds five default events, of which the first three are used here. An invalid
    // field index gives event 0 instead.
    for (int k = 0; k < 3; ++k)
        if (slots[k] == kFieldEventDefault)
            slots[k] = validField ? g_FieldList[size_t(field)].defaultEvents[k] : int16_t(0);
    // With nothing random left the function stops here, so std::rand is not called and its
    // sequence stays undisturbed.
    int wanted = int(std::count(slots, slots + 3, int16_t(kFieldEventRandom)));
    if (wanted == 0)
        return;
    std::vector<int16_t> candidates;
    for (const SFieldEventListEntry& e : g_FieldEventList) {
        if (e.selectable != 1 || !e.switchedOn)
            continue;
        // An event already in a slot may not be drawn again; event 0 is exempt and can repeat.
        // With slots -1, 5, -1 and events 0, 5 and 7 enabled, the candidates are 0 and 7.
        bool taken = e.number != 0 && std::find(slots, slots + 3, int16_t(e.number)) != slots + 3;
        if (!taken)
            candidates.push_back(int16_t(e.number));
    }
    // Padding with event 0 guarantees a candidate for each random slot. With two slots to fill and
    // just event 7 enabled, the list becomes 7, 0. It also keeps the remainder below from dividing
    // by zero.
    while (int(candidates.size()) < wanted)
        candidates.push_back(0);
    for (int k = 0; k < 3; ++k) {
        if (slots[k] != kFieldEventRandom)
            continue;
        size_t j = size_t(std::rand()) % candidates.size();
        slots[k] = candidates[j];
        // Removing the drawn candidate stops a later slot from getting the same entry. One is
        // removed per random slot, so the padded list can't run out early.
        candidates.erase(candidates.begin() + long(j));
    }
}
