// The fixed tables of the character voices: which units speak with which voice index, the voice
// groups, the two-figure character's forms, the categories each unit has with their clip counts,
// the start-up categories, the files of a unit's voices and the two figures' share of each line.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

constexpr int kVoiceIndexCount = 33;
constexpr int kDuoUnitX = 20034;  // the first figure of the two-figure character
constexpr int kDuoUnitY = 20035;  // the second figure, voiced through the first's settings
constexpr int kVoiceAltUnit = 30002;

// Voice index 0..32 of a unit, -1 for units without voices.
int Snd_GetVoiceIndexForUnit(int unit);
// The first unit of a voice index's row, 0 outside 0..32.
int Snd_GetUnitForVoiceIndex(int index);
// The unit normalised to the first unit of its voice index (itself when it has none).
int Snd_NormaliseVoiceUnit(int unit);
// Voice group 0..12, -1 for every other unit.
int Snd_GetVoiceGroup(int unit);

// Alternate forms: unit -> the units whose voices belong with it (20034 -> [20035]).
extern const std::map<int, std::vector<int>> g_VoiceForms;
// 20034 for 20035, otherwise 0.
int Snd_GetVoiceBaseUnit(int unit);
// The forms of the unit (empty for most).
const std::vector<int>& Snd_GetVoiceFormList(int unit);

// Character-specific categories of a unit (loaded from files 50..49 + E).
int Snd_GetExtraVoiceCategoryCount(int unit);
// The category under which file category n (50 and above) of the unit is stored:
// 50 + n + 35 k, k the voice index (of the base form for 20035), minus 1 above 14.
int Snd_GetExtraVoiceCategory(int unit, int fileCategory);
// Clips of file category n (0..49 the categories themselves, 50 and above the extra ones) for the
// unit; 0 when the category does not exist for it.
int Snd_GetVoiceClipCount(int unit, int fileCategory);
// Whether the category rules keep the stored category d for the unit (unit 30002 only 4 and
// 12..19; category 47 only for 107, 109 and 110; no category 17 for 20008).
bool Snd_VoiceCategoryExists(int unit, int category);

extern const std::vector<int> g_VoicePreloadCategories;
extern const std::vector<int> g_VoicePreloadCategoriesAlt; // unit 30002
// The start-up categories of a unit.
const std::vector<int>& Snd_GetStartupVoiceCategories(int unit);

// Where the voices find a unit's key (the name its files are known by): the unit table
// (database/unit_def.h), which connects itself when it is part of the program. False, leaving the
// key as it is, for a unit the table does not hold.
using VoiceUnitKeyFn = bool (*)(int unit, std::string& key);
void Snd_SetVoiceUnitKeySource(VoiceUnitKeyFn source);

// ./data/voice_cha_<key>.pak of the unit (three units have fixed names); empty for a unit that the
// unit table does not hold.
std::string Snd_GetVoicePackPath(int unit);
// charavoice_<key> (three units have fixed names).
std::string Snd_GetVoiceTextTableName(int unit);
// The clip file of a file category and clip number inside a pack: "<n>_<clip>.wav".
std::string Snd_GetVoiceClipFileName(int fileCategory, int clip);

// One speaker of a two-figure line: the figure and its delay in seconds.
struct SDuoSpeaker {
    int unit;
    float delay;
};
// The speakers of category and clip of the two-figure character, in order; empty for lines that
// do not exist (and for clip -1).
std::vector<SDuoSpeaker> Snd_GetDuoSpeakers(int category, int clip);
// For 20034 and 20035: the figure speaks in that line; true for every other unit.
bool Snd_IsDuoSpeaker(int unit, int category, int clip);
