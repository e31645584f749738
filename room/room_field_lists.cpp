/*
 * Builds and steps the room's lists of fields and field events. Room_BuildFieldChoiceList fills
 * the filter entries, the events and the arrows' choices from the unlocks, the save and the game
 * mode; the stepping functions then move g_FieldChoiceIndex through those choices and copy the
 * chosen field's events into the match's slots. Filter entries are indexed by field number while
 * choices are indexed by position, so the two kinds of index must not be mixed. The lists depend
 * on g_GameMode and g_RoomCoopFieldKind and have to be rebuilt after either changes.
 */
#include "room/room_field_lists.h"

#include <algorithm>

#include "board/field_info.h"
#include "board/field_names.h"
#include "engine/debug_log.h"
#include "frontend/main_menu_rewards.h"
#include "shell/game_globals.h"
#include "frontend/room_state.h"
#include "match/state/coop_boss_controller.h"
#include "profile/coop_unlock_display.h"
#include "match/state/match_globals.h"
#include "match/state/room_match_setup_stub.h"
#include "online/steam/steam_services.h"
#include "shell/base/display_state.h"
#include "shell/base/input_records.h"
#include "shell/community_flags.h"
#include "shell/default_game_mode.h"
#include "shell/save_data.h"
#include "shell/seasonal_events.h"
#include "sound/effect_table.h"

std::vector<SRandomFilterEntry> g_FieldEntries;
std::vector<int32_t> g_FieldChoices;
int32_t g_FieldChoiceIndex = 0;
int32_t g_FieldArrowHover = -1;
int32_t g_RoomCoopFieldKind = 0;

namespace {

bool Excluded(const std::vector<uint16_t>& list, int32_t value)
{
    // The sign test comes first because the cast would turn -1 into 65535, which could match a
    // stored value.
    return value >= 0 && std::find(list.begin(), list.end(), uint16_t(value)) != list.end();
}

bool InChoices(int32_t field)
{
    return std::find(g_FieldChoices.begin(), g_FieldChoices.end(), field) != g_FieldChoices.end();
}

bool CoopFieldsOffered()
{
    return g_GameMode == GameModeCoopBoss && g_RoomCoopFieldKind != 0;
}

// Steam available, the statistics ready and the status flag set ("open").
bool Open(int32_t flag)
{
    return Net_IsSteamAvailable() && g_Room.statsReady == 1 && Game_HasStatFlag(flag, false);
}

bool StatSet(int32_t n)
{
    return Net_IsSteamAvailable() && Net_GetStat(n) == 1;
}

// A value stepped past the ends or onto a value nobody may choose.
bool TakenByAnotherSlot(int slot, int16_t value)
{
    // 0, -1 and -2 may stand in several slots at once; real events may not.
    if (value == 0 || value == -1 || value == -2)
        return false;
    for (int k = 0; k < 3; ++k)
        if (k != slot && Room_EventSlot(k) == value)
            return true;
    return false;
}

// Saved filter entries that name no field or event are left out, with a log line.
void DropUnknownExcluded(std::vector<uint16_t>& list, int count, const char* what)
{
    // remove_if only moves the kept values forward, so the distance from bad to the end is the
    // number dropped, and it must be logged before the erase.
    const auto bad = std::remove_if(list.begin(), list.end(), [count](uint16_t v) { return v >= count; });
    if (bad == list.end())
        return;
    Eng_DebugLog("Room: the save leaves out %d %s(s) that do not exist; ignored", int(list.end() - bad), what);
    list.erase(bad, list.end());
}

} // namespace

int16_t& Room_EventSlot(int slot)
{
    // Out-of-range slots do not fail: anything below 0 gives the first slot and anything above 1
    // the third. The reference lets callers write the match state directly.
    return slot <= 0 ? g_RoomBoardEvents.first : slot == 1 ? g_RoomBoardEvents.second : g_RoomBoardEvents.third;
}

void Room_BuildFieldEventList()
{
    DropUnknownExcluded(g_SaveData.RandomFilterFieldEvents, kFieldEventValues, "field event");
    g_FieldEventList.clear();
    for (int e = 0; e < kFieldEventValues; ++e) {
        // Events 8, 18 and 20 are still listed, only marked as not selectable. The stepping
        // functions below skip the same numbers and must be kept in step with this line.
        bool selectable = e != 8 && e != 18 && e != 20;
        if (e == 11 && g_GameMode == GameModeSnowCastle)
            selectable = false;
        Board_AddFieldEventListEntry(e, selectable ? 1 : 0);
    }
}

void Room_AddFieldEntry(int32_t field, bool selectable)
{
    SRandomFilterEntry e;
    e.id = field;
    e.unitId = 0;
    e.shown = selectable ? 1 : 0;
    // The 49 entries are made even when fewer fields are loaded, so a name is taken only for a
    // field that exists.
    if (field >= 0 && field < int32_t(g_FieldList.size()))
        e.label = g_FieldList[size_t(field)].nameText.text;
    e.checked = Excluded(g_SaveData.RandomFilterFields, field) ? 0 : 1;
    g_FieldEntries.push_back(e);
}

// Entries are appended from field 0 upwards without gaps, so an entry's index is its field number.
// EntrySelectable relies on that; locked fields must therefore be added as unselectable and not
// left out.
void Room_BuildFieldList()
{
    g_Room.statsReady = 0;
    DropUnknownExcluded(g_SaveData.RandomFilterFields, kOfficialFieldCount, "field");
    g_FieldEntries.clear();
    if (CoopFieldsOffered()) {
        // In co-op every official field gets an entry, but only those in g_FieldChoices are
        // selectable, so the choices have to be built before this runs.
        for (int32_t f = 0; f < kOfficialFieldCount; ++f)
            Room_AddFieldEntry(f, InChoices(f));
        return;
    }
    if (Open(2)) {
        for (int32_t f = 0; f < kOfficialFieldCount; ++f)
            Room_AddFieldEntry(f, true);
        return;
    }
    // Fields 0 and 1 open together with either card 20 or 21. Fields 2..10 need their own card or
    // statistic: field 5 opens with card 25 or statistic 20. Fields above kLastOrdinaryField match
    // no branch and stay unselectable.
    for (int32_t f = 0; f < kOfficialFieldCount; ++f) {
        bool on = false;
        if (f <= 1)
            on = Game_HasObtainedCard(20) || Game_HasObtainedCard(21);
        else if (f <= 10)
            on = Game_HasObtainedCard(20 + f) || StatSet(15 + f);
        else if (f <= kLastOrdinaryField)
            on = Menu_IsFieldUnlocked(f) || (f == 26 && Season_GetCurrentEventId() == 2);
        Room_AddFieldEntry(f, on);
    }
}

// Gives the unlocked ordinary fields in ascending order for the arrows. Unlike the entry list,
// fields 0 and 1 each need their own card here: card 20 alone gives field 0 but not field 1.
std::vector<int32_t> Room_ListUnlockedOfficialFields()
{
    std::vector<int32_t> out;
    const bool open = Open(2);
    // Flag 2 implies flag 6 here, so whatever flag 6 opens is opened by flag 2 too.
    const bool open6 = open || Open(6);
    for (int32_t f = 0; f <= kLastOrdinaryField; ++f) {
        bool on = false;
        if (f == 0 || f == 1)
            on = Game_HasObtainedCard(20 + f);
        else if (f <= 10)
            on = Game_HasObtainedCard(20 + f) || StatSet(15 + f) || open || (f == 3 && open6);
        else {
            on = Menu_IsFieldUnlocked(f) || (f == 26 && Season_GetCurrentEventId() == 2);
            // Fields 11 and 20 also open with flag 6, the other fields from 12 on only with flag
            // 2. The last ordinary field, 28, ignores both flags and depends on its own unlock.
            if (f == 11 || f == 20)
                on = on || open6;
            else if (f != kLastOrdinaryField)
                on = on || open;
        }
        if (on)
            out.push_back(f);
    }
    return out;
}

std::vector<int32_t> Room_CoopFieldsOfBoss(int32_t bossType)
{
    // The order matters: the arrows step through it, and the first field becomes the match's field
    // when co-op is switched on. Boss type 0 and unknown types share the default list.
    switch (bossType) {
    case 1: return {39, 36, 37, 38};
    case 2: return {41, 42, 43, 44};
    case 3: return {45, 46, 47};
    default: return {29, 32, 33, 34, 35};
    }
}

int32_t Room_CoopSingleFieldOfBoss(int32_t bossType)
{
    switch (bossType) {
    case 1: return 40;
    case 2: return 31;
    case 3: return 48;
    default: return 30;
    }
}

void Room_BuildCoopFieldChoiceList()
{
    const int32_t b = g_CoopBossController.bossType;
    if (g_RoomCoopFieldKind == 1 || g_RoomCoopFieldKind == 2)
        g_FieldChoices = Room_CoopFieldsOfBoss(b);
    else if (g_RoomCoopFieldKind == 3)
        g_FieldChoices = {Room_CoopSingleFieldOfBoss(b)};
    else
        g_FieldChoices = {-1};
}

void Room_ClearFieldChoiceList()
{
    g_FieldChoices.clear();
}

// Rebuilds everything the field arrows and the filters use, and puts the choice back to the first
// place. The order depends on the mode: outside co-op the entries are built first, while in co-op
// they follow the choices because Room_BuildFieldList looks up each field in them.
void Room_BuildFieldChoiceList()
{
    if (g_GameMode != GameModeCoopBoss) {
        Room_BuildFieldList();
        Room_BuildFieldEventList();
    }
    g_FieldChoices.clear();
    g_FieldArrowHover = -1;
    g_FieldChoiceIndex = 0;
    if (CoopFieldsOffered()) {
        Room_BuildCoopFieldChoiceList();
    } else {
        g_FieldChoices = Room_ListUnlockedOfficialFields();
        // Fields listed after the 49 official ones are offered without an unlock test.
        for (int32_t f = kOfficialFieldCount; f < int32_t(g_FieldList.size()); ++f)
            g_FieldChoices.push_back(f);
        // The random choice goes last, so this list is never empty. The selectable-field stepping
        // below takes the last place for it.
        g_FieldChoices.push_back(-1);
    }
    if (g_GameMode == GameModeCoopBoss) {
        Room_BuildFieldList();
        Room_BuildFieldEventList();
    }
    Board_ResetFieldAnimation(0, 0);
}

void Room_BuildAllFieldChoiceList()
{
    // The list below holds each field at its own number, so the match's field number serves as the
    // index: field 7 is at place 7. A number of -1 falls outside and reads back as random through
    // Room_GetChosenChoice.
    g_FieldChoiceIndex = g_MatchFieldNumber;
    g_FieldChoices.clear();
    for (int32_t f = 0; f < int32_t(g_FieldList.size()); ++f)
        g_FieldChoices.push_back(f);
    g_FieldChoices.push_back(-1);
}

int32_t Room_GetChosenChoice()
{
    if (g_FieldChoiceIndex < 0 || g_FieldChoiceIndex >= int32_t(g_FieldChoices.size()))
        return -1;
    return g_FieldChoices[size_t(g_FieldChoiceIndex)];
}

void Room_ApplyFieldEvents(int32_t field)
{
    if (field == -1) {
        for (int k = 0; k < 3; ++k)
            Room_EventSlot(k) = -2;
        return;
    }
    if (field < 0 || field >= int32_t(g_FieldList.size()))
        return;
    const SFieldInfo& info = g_FieldList[size_t(field)];
    for (int k = 0; k < 3; ++k) {
        int16_t e = info.defaultEvents[k];
        // Defaults come from field data, so a number outside the known events is logged and
        // replaced by 0 before it reaches the match state.
        if (e < -2 || e > kFieldEventHighest) {
            Eng_DebugLog("Room: field %d names event %d, which does not exist; none is taken", field, int(e));
            e = 0;
        }
        if (e == 11 && g_GameMode == GameModeSnowCastle)
            e = 0;
        Room_EventSlot(k) = e;
    }
}

namespace {

void StepField(int32_t by)
{
    // With one choice or none there is nothing to step to: the index is set to 0, and the events,
    // animation and sound are left alone.
    const int32_t n = int32_t(g_FieldChoices.size());
    if (n <= 1) {
        g_FieldChoiceIndex = 0;
        return;
    }
    // The second modulo is needed because % keeps the sign: with 5 choices, stepping back from 0
    // gives -1 % 5 = -1, then -1 + 5 = 4.
    g_FieldChoiceIndex = ((g_FieldChoiceIndex + by) % n + n) % n;
    const int32_t f = Room_GetChosenChoice();
    Room_ApplyFieldEvents(f);
    // A random choice has no field of its own, so -1 is animated as field 0.
    Board_ResetFieldAnimation(std::max(f, 0), 0);
    Snd_PlayEffect(4);
    Eng_DebugLog("Room: field choice %d, field %d\n", g_FieldChoiceIndex, f);
}

} // namespace

void Room_NextField()
{
    StepField(1);
}

void Room_PreviousField()
{
    StepField(-1);
}

void Room_UpdateFieldArrows()
{
    const int32_t f = Room_GetChosenChoice();
    Board_UpdateFieldAnimation(std::max(f, 0));
    // Cleared on every call, so a highlight does not outlast the pointer leaving the arrow or the
    // list shrinking to one choice.
    g_FieldArrowHover = -1;
    if (g_FieldChoices.size() < 2)
        return;
    const int x = g_Room.input.pointerX, y = g_Room.input.pointerY;
    const int h = g_ResolutionHeight;
    // The bounds are exclusive. At a height of 720 the upper arrow takes y 242..318 and the lower
    // one 402..478, both for x 132..268.
    if (x > 131 && x < 269) {
        if (y > h / 2 - 119 && y < h / 2 - 41)
            g_FieldArrowHover = 0;
        else if (y > h / 2 + 41 && y < h / 2 + 119)
            g_FieldArrowHover = 1;
    }
    if (g_FieldArrowHover >= 0 && g_Room.input.leftButton == INPUT_PRESSED) {
        if (g_FieldArrowHover == 0)
            Room_PreviousField();
        else
            Room_NextField();
    }
}

// Moves the slot to the next event that may be chosen and that no other slot holds. The cycle runs
// up to 19 and then wraps to -1, or to -2 when the field is random, as only then is -2 on offer.
void Room_NextFieldEvent(int slot, int32_t field)
{
    if (slot < 0 || slot > 2)
        return;
    // Being a reference, the slot itself advances on each try, so the next try starts from the
    // taken value: from 4, with 5 held by another slot, it goes on to 6.
    int16_t& v = Room_EventSlot(slot);
    for (int guard = 0; guard < 64; ++guard) {
        int32_t n = v + 1;
        if (n == 8)
            n = 9;
        else if (n == 18)
            n = 19;
        if (n >= 20)
            n = field == -1 ? -2 : -1;
        // Event 11 is skipped in the snow-castle mode, matching Room_BuildFieldEventList.
        if (n == 11 && g_GameMode == GameModeSnowCastle)
            n = 12;
        v = int16_t(n);
        if (!TakenByAnotherSlot(slot, v))
            return;
    }
}

void Room_PreviousFieldEvent(int slot, int32_t field)
{
    if (slot < 0 || slot > 2)
        return;
    int16_t& v = Room_EventSlot(slot);
    for (int guard = 0; guard < 64; ++guard) {
        // Below the lowest value the step wraps to 19. For a listed field that happens from -1,
        // since -2 is refused; for a random field it happens from -2.
        int32_t n = v - 1;
        if (n < -2)
            n = 19;
        else if (n == -2 && field != -1)
            n = 19;
        if (n == 11 && g_GameMode == GameModeSnowCastle)
            n = 10;
        if (n >= 20)
            n = 19;
        // Skips go downwards here, 18 to 17 and 8 to 7; going up instead would return to the value
        // just left and trap the step there.
        if (n == 18)
            n = 17;
        else if (n == 8)
            n = 7;
        v = int16_t(n);
        if (!TakenByAnotherSlot(slot, v))
            return;
    }
}

namespace {

bool EntrySelectable(int32_t field)
{
    // The bounds test also turns away -1 and fields beyond the official entries.
    return field >= 0 && field < int32_t(g_FieldEntries.size()) && g_FieldEntries[size_t(field)].shown == 1;
}

} // namespace

// Takes and returns a place, not always a field number: in co-op an index into g_FieldEntries,
// otherwise one into g_FieldChoices. -1 means that nothing further can be selected.
int32_t Room_NextSelectableField(int32_t entry)
{
    if (CoopFieldsOffered()) {
        const int32_t n = int32_t(g_FieldEntries.size());
        // k runs up to n, so the starting entry is tried last and is returned when it is the only
        // selectable one.
        for (int32_t k = 1; k <= n; ++k) {
            const int32_t i = (((entry + k) % n) + n) % n;
            if (g_FieldEntries[size_t(i)].shown == 1)
                return i;
        }
        return -1;
    }
    const int32_t n = int32_t(g_FieldChoices.size());
    if (n == 0)
        return -1;
    int32_t i = entry;
    for (int32_t k = 0; k < n; ++k) {
        i = ((i + 1) % n + n) % n;
        // The last place is the random choice, so the search ends there with -1 and does not wrap.
        // Called again with -1, it starts over at place 0.
        if (i == n - 1)
            return -1;
        if (EntrySelectable(g_FieldChoices[size_t(i)]))
            return i;
    }
    return -1;
}

int32_t Room_PreviousSelectableField(int32_t entry)
{
    if (CoopFieldsOffered()) {
        const int32_t n = int32_t(g_FieldEntries.size());
        for (int32_t k = 1; k <= n; ++k) {
            const int32_t i = (((entry - k) % n) + n) % n;
            if (g_FieldEntries[size_t(i)].shown == 1)
                return i;
        }
        return -1;
    }
    const int32_t n = int32_t(g_FieldChoices.size());
    if (n == 0)
        return -1;
    // A negative entry starts from the random choice's place, so the first one tried is the one
    // before it.
    int32_t i = entry < 0 ? n - 1 : entry;
    for (int32_t k = 0; k < n; ++k) {
        if (i == 0)
            return -1;
        i = ((i - 1) % n + n) % n;
        if (i == n - 1)
            return -1;
        if (EntrySelectable(g_FieldChoices[size_t(i)]))
            return i;
    }
    return -1;
}

int32_t Room_CountSelectableFields()
{
    return int32_t(std::count_if(g_FieldEntries.begin(), g_FieldEntries.end(),
                                 [](const SRandomFilterEntry& e) { return e.shown == 1; }));
}

int32_t Room_CountTickedSelectableFields()
{
    int32_t n = 0;
    for (size_t i = 0; i < g_FieldEntries.size() && i < size_t(kOfficialFieldCount); ++i)
        if (g_FieldEntries[i].shown == 1 && g_FieldEntries[i].checked)
            ++n;
    return n;
}

void Room_ToggleCoopMode()
{
    if (g_GameMode == GameModeCoopBoss) {
        // The standard face plays the current event's mode (the snow-castle mode at Christmas).
        const int standard = Game_GetDefaultGameMode();
        // If the default mode is co-op itself, the standard mode is taken, as the switch would
        // otherwise not leave co-op.
        g_GameMode = standard == GameModeCoopBoss ? GameModeStandard : standard;
        g_Room.eventsOn = g_Room.eventsOnBeforeCoop;
    } else {
        g_GameMode = GameModeCoopBoss;
        // Saved before the next line clears it, so that leaving co-op can restore the player's
        // setting.
        g_Room.eventsOnBeforeCoop = g_Room.eventsOn;
        g_Room.eventsOn = 0;
        Profile_BuildCoopUnlockPanels();
    }
    // Must follow the mode change, because the lists are built for the current g_GameMode.
    Room_BuildFieldChoiceList();
    g_FieldChoiceIndex = 0;
    g_MatchFieldNumber = g_FieldChoices.empty() ? 0 : g_FieldChoices.front();
    Room_BuildFieldEventList();
    // The windows are given the entries again after the rebuild; either may not exist.
    if (g_Room.fieldFilterWindow)
        g_Room.fieldFilterWindow->SetEntries(g_FieldEntries);
    if (g_Room.eventFilterWindow)
        g_Room.eventFilterWindow->SetEntries(Room_MakeFieldEventFilterEntries());
    g_RoomRememberedGameMode = g_GameMode;
    g_RoomBoardEvents.on = g_Room.eventsOn;
    Eng_DebugLog("Room: game mode %d\n", int(g_GameMode));
}

bool Room_IsBossTypeAvailable(int32_t bossType)
{
    if (g_GameMode != GameModeCoopBoss)
        return false;
    if (bossType == 3 && g_CoopBossController.bossType == 3) {
        // The cast gives null for a missing event or one of another class, and the boss then
        // counts as unavailable.
        const auto* summer = dynamic_cast<const CQZAEvent_Summer2019*>(Season_GetEventById(9));
        return summer && (summer->m_RewardFlags & 1) != 0;
    }
    return true;
}

int32_t Room_GetBaseFieldOfCoopField(int32_t field)
{
    // Fields without a case, such as the ordinary ones, 31 and 40, come back unchanged.
    switch (field) {
    case 29: return 5;
    case 30: return 9;
    case 32: return 15;
    case 33: return 1;
    case 34: return 7;
    case 35: return 14;
    case 36: return 21;
    case 37: return 16;
    case 38: return 17;
    case 39: return 12;
    case 41: return 24;
    case 42: return 4;
    case 43: return 27;
    case 44: return 26;
    case 45: return 2;
    case 46: return 22;
    case 47: return 23;
    case 48: return 28;
    default: return field;
    }
}

std::vector<SRandomFilterEntry> Room_MakeFieldEventFilterEntries()
{
    std::vector<SRandomFilterEntry> out;
    for (const SFieldEventListEntry& e : g_FieldEventList) {
        SRandomFilterEntry f;
        f.id = e.number;
        f.shown = e.selectable;
        f.label = e.name;
        f.description = e.description;
        f.checked = Excluded(g_SaveData.RandomFilterFieldEvents, e.number) ? 0 : 1;
        out.push_back(f);
    }
    return out;
}

void Room_ReleaseFieldList()
{
    // Each record is cleared while it is still in the list.
    for (int32_t f = 0; f < int32_t(g_FieldList.size()); ++f)
        Board_ClearFieldRecord(g_FieldList[size_t(f)]);
    g_FieldList.clear();
}
