// The room's field and field-event choice: the 49 field entries (which fields may be chosen and
// which a random pick may land on), the field events' entries (g_FieldEventList, the board's),
// the ordered choices the field arrows step through (-1 a random field), the co-op fields of
// each boss, stepping a field-event slot past the events nobody may choose, a field's own events,
// and the switch between the co-op game mode and the normal one.
#pragma once

#include <cstdint>
#include <vector>

#include "frontend/random_filter_window.h"

constexpr int kOfficialFieldCount = 49;   // 29..48 are the co-op fields
constexpr int kLastOrdinaryField = 28;
constexpr int kFieldEventValues = 21;     // 0..20

// One entry per official field: id the field, shown = selectable, checked = a random pick may
// land on it.
extern std::vector<SRandomFilterEntry> g_FieldEntries;
// The fields the arrows step through, in order; -1 stands for a random field.
extern std::vector<int32_t> g_FieldChoices;
extern int32_t g_FieldChoiceIndex;
extern int32_t g_FieldArrowHover;       // -1 none, 0 previous, 1 next
// Which fields the co-op controller offers: 0 none (the list of the other bosses' random
// choice), 1 or 2 the boss's fields, 3 its single field.
extern int32_t g_RoomCoopFieldKind;

void Room_BuildFieldEventList();
void Room_BuildFieldList();
void Room_AddFieldEntry(int32_t field, bool selectable);
void Room_BuildFieldChoiceList();
void Room_BuildCoopFieldChoiceList();
std::vector<int32_t> Room_ListUnlockedOfficialFields();
void Room_ClearFieldChoiceList();
void Room_BuildAllFieldChoiceList();
// The co-op fields of a boss type and its single field.
std::vector<int32_t> Room_CoopFieldsOfBoss(int32_t bossType);
int32_t Room_CoopSingleFieldOfBoss(int32_t bossType);

// The field shown by the arrows (-1 random, and -1 for an empty list).
int32_t Room_GetChosenChoice();
// The match's three event slots from a field: -1 all -2, a listed field its defaults (11 → 0 in
// game mode 5); anything else leaves them.
void Room_ApplyFieldEvents(int32_t field);
void Room_NextField();
void Room_PreviousField();
void Room_UpdateFieldArrows();
// Step event slot 0..2 for the given field (its choice value: -1 random).
void Room_NextFieldEvent(int slot, int32_t field);
void Room_PreviousFieldEvent(int slot, int32_t field);

int32_t Room_NextSelectableField(int32_t entry);
int32_t Room_PreviousSelectableField(int32_t entry);
int32_t Room_CountSelectableFields();
int32_t Room_CountTickedSelectableFields();

void Room_ToggleCoopMode();
bool Room_IsBossTypeAvailable(int32_t bossType);
int32_t Room_GetBaseFieldOfCoopField(int32_t field);
void Room_ReleaseFieldList();
// The field-event filter window's entries from g_FieldEventList (shown = selectable, checked
// unless the save leaves the event out of random picks).
std::vector<SRandomFilterEntry> Room_MakeFieldEventFilterEntries();

// Event slot 0..2 of the match (the match state's own fields).
int16_t& Room_EventSlot(int slot);
