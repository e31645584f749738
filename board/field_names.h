// Names of the fields and of the field events, the room's list of offered field events, and the
// resolution of a match's three field event slots.
//
// A field event is a number from -2 to 20 everywhere outside the text tables: -2 the field's
// default, -1 random, 0 none, 1 to 20 the events (18 has no texts).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "text/text_object.h"
#include "text/text_table.h"

constexpr int kFieldEventDefault = -2;
constexpr int kFieldEventRandom = -1;
constexpr int kFieldEventNone = 0;
constexpr int kFieldEventHighest = 20;
// Text id of the random-field name.
constexpr int kRandomFieldNameId = 204;
constexpr int kUnknownFieldNameId = 205;

// The "fieldnames" keys with their text ids, in registration order.
const std::vector<std::pair<std::string, int>>& Board_FieldNameKeys();
// The "fieldevents" keys with their text ids 0..21.
const std::vector<std::pair<std::string, int>>& Board_FieldEventKeys();
// The text id of a field event number, or -1 (number 18 and numbers out of range).
int Board_FieldEventTextId(int number);

// Name, description and colour of a field event, as the name-and-description tables load them.
using SFieldEventTexts = SNameDescrText;

struct SFieldEventListEntry {
    int32_t number = 0;
    int32_t reserved = 0;
    int32_t selectable = 0;
    std::string name;
    std::string description;
    uint8_t switchedOn = 1;
};

extern TextStringTable g_FieldNameTexts;
extern STextObject g_RandomFieldNameText;
extern STextObject g_UnknownFieldNameText;
extern std::map<int, SFieldEventTexts> g_FieldEventTextsById;
extern std::map<int, SFieldEventTexts> g_FieldEventTexts;
extern std::vector<SFieldEventListEntry> g_FieldEventList;

void Board_LoadFieldNameTable();
void Board_LoadFieldEventTable();
void Board_BuildFieldEventTexts();
SFieldEventTexts Board_GetFieldEventTextsByTextId(int id);
SFieldEventTexts Board_GetFieldEventTexts(int number);
// The first number from -2 up whose name text equals the string exactly; -1 when none does, which
// callers cannot tell from the random choice.
int Board_FindFieldEventByName(const std::string& name);
void Board_AddFieldEventListEntry(int number, uint8_t selectable);
int Board_CountEnabledFieldEvents();
// Fills the three slots of a match on field `field`: -2 takes the field's default, then each -1
// takes a random selectable, switched-on event not already in a slot (0 when they run out).
void Board_ResolveMatchFieldEvents(int16_t slots[3], int field);
