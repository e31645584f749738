/*
 * Answers questions about the character voices from fixed tables. A unit is first turned into a
 * voice index, which also places its extra categories in a number range shared by all units; clip
 * counts, by contrast, go by the unit's own file categories. Pack and text names need a unit key,
 * fetched through a function pointer that must be set before units without a fixed name can be
 * resolved. That pointer is the only state that changes once the tables are built.
 */
#include "sound/voice_tables.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Initialised with a constant, so a source set during another file's static initialisation is not
// overwritten afterwards.
VoiceUnitKeyFn s_UnitKeys = nullptr;

bool UnitKey(int unit, std::string& key)
{
    return s_UnitKeys && s_UnitKeys(unit, key);
}

// Voice index -> its units, the first one the unit the index's pack and texts are found by.
const std::vector<int> kVoiceUnits[kVoiceIndexCount] = {
    {103},          {100, 20002},        {101, 20025}, {102},   {107, 108, 20009},
    {104, 20023},   {105},               {106},        {112, 150, 20024},
    {109, 20015},   {110, 20012},        {111},        {20026}, {20027},
    {30002},        {20000},             {20001},      {20003}, {20004},
    {20028},        {20029},             {20030},      {20031}, {20005},
    {20006},        {20007},             {20008},      {20032}, {20033},
    {20010},        {20011},             {20034},      {20035},
};

// The position of a row is the group number that Snd_GetVoiceGroup returns. Row 0 matters to
// Snd_GetVoiceClipCount, which gives its units no clips in category 46.
const std::vector<int> kVoiceGroups[] = {
    {100, 101, 102, 103, 20002, 20025},
    {104, 105, 106, 107, 20009, 20023},
    {109, 110, 111, 112, 150, 20012, 20015, 20024},
    {20026, 20027, 30002},
    {20000, 20001},
    {20003, 20004},
    {20028, 20029},
    {20030, 20031},
    {20005, 20006},
    {20007, 20008},
    {20032, 20033},
    {20010, 20011},
    {20034, 20035},
};

bool In(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A cell of the two-figure table: "X", "Y", "X+Y" (both at once), "X,Y1.5" (X now, Y after 1.5 s).
std::vector<SDuoSpeaker> Parse(const char* cell)
{
    // The cell is read by position: in "X,Y1.5" the speakers are characters 0 and 2, and the delay
    // starts at character 3. A new cell has to keep to the forms above, because nothing here
    // checks it.
    const std::string s = cell;
    auto unit = [](char c) { return c == 'X' ? kDuoUnitX : kDuoUnitY; };
    if (s.size() == 1)
        return {{unit(s[0]), 0.0f}};
    if (s[1] == '+')
        return {{unit(s[0]), 0.0f}, {unit(s[2]), 0.0f}};
    return {{unit(s[0]), 0.0f}, {unit(s[2]), std::strtof(s.c_str() + 3, nullptr)}};
}

struct SDuoRow {
    std::vector<int> categories;
    std::vector<const char*> clips; // one cell: the same line for every clip number
};

// Rows are searched from the top and the first one holding the category decides. Cells stand in
// clip order from 0. Categories from 1150 up are stored numbers as Snd_GetExtraVoiceCategory makes
// them.
const std::vector<SDuoRow>& DuoRows()
{
    static const std::vector<SDuoRow> rows = {
        {{0}, {"X,Y1.5", "X+Y", "X", "Y"}},
        {{1}, {"X,Y1.2", "X,Y1.5", "Y,X1.4", "Y,X1.5"}},
        {{2}, {"X,Y2.25", "X,Y1.5", "X,Y1.5", "Y,X2.2"}},
        {{3}, {"X", "X,Y1.5", "Y,X1.9", "Y"}},
        {{4}, {"Y,X1"}},
        {{5}, {"X,Y1", "X,Y2", "Y,X2", "X,Y2"}},
        {{6, 8, 12, 13, 15, 16, 17, 19, 20, 21, 24, 25, 28, 29}, {"X", "X", "Y", "Y"}},
        {{7}, {"Y", "Y,X1.5", "X", "X,Y1"}},
        {{9}, {"X", "X,Y1.8", "Y,X1.8", "X,Y1.4"}},
        {{10}, {"X,Y0.8", "Y,X1.6", "X", "Y"}},
        {{11}, {"X,Y2", "Y,X2", "X,Y1", "Y,X0.6"}},
        {{14}, {"X+Y", "X+Y", "X,Y0.4", "Y,X0.4"}},
        {{18}, {"X,Y1", "X,Y1.5", "Y,X2", "Y,X2"}},
        {{22}, {"Y,X1", "X,Y1", "X", "Y"}},
        {{23}, {"X", "X,Y2", "Y,X1.5", "Y"}},
        {{26}, {"X,Y1.5", "X,Y2.5", "Y,X4", "Y,X3.5"}},
        {{27}, {"X", "X,Y0.8", "Y,X1.25", "Y"}},
        {{46}, {"X,Y2", "Y,X1", "Y,X1.8", "X,Y2"}},
        {{31, 32, 33}, {"X,Y0.5"}},
        {{34, 36, 37, 41, 42}, {"X"}},
        {{35, 38, 40, 43, 45}, {"Y"}},
        {{39}, {"X,Y1.75"}},
        {{44}, {"X,Y1"}},
        {{1150}, {"X,Y4.2"}},
        {{1151, 1152, 1155, 1156}, {"X"}},
        {{1153, 1154, 1157, 1158}, {"Y"}},
        {{1159}, {"X,Y2.4"}},
        {{1160}, {"X,Y1.5"}},
        {{1161}, {"X,Y2.5"}},
        {{1162}, {"X,Y2.2"}},
        {{1163}, {"Y,X1.75"}},
        {{1164}, {"X,Y2.8"}},
        {{1165}, {"Y,X3.8"}},
        {{1166}, {"X,Y4.75"}},
        {{1167}, {"X,Y1.8"}},
        {{1168}, {"X,Y2.2"}},
        {{1169}, {"Y,X2.5"}},
        {{1170}, {"X,Y2.5"}},
        {{1171}, {"Y,X1.7"}},
    };
    return rows;
}

} // namespace

const std::map<int, std::vector<int>> g_VoiceForms = {{kDuoUnitX, {kDuoUnitY}}};

// Numbers above 49 are stored categories, not file categories: 142 is file category 57 of unit 100
// (50 + 57 + 35 x 1), and 1164..1171 are file categories 64..71 of unit 20034 (k = 30).
const std::vector<int> g_VoicePreloadCategories = {41,   26,   27,   29,   35,   31,   32,   142,
                                                   1164, 1165, 1166, 1167, 1168, 1169, 1170, 1171};
const std::vector<int> g_VoicePreloadCategoriesAlt = {19, 14, 18};

int Snd_GetVoiceIndexForUnit(int unit)
{
    for (int i = 0; i < kVoiceIndexCount; ++i)
        if (In(kVoiceUnits[i], unit))
            return i;
    return -1;
}

int Snd_GetUnitForVoiceIndex(int index)
{
    return index >= 0 && index < kVoiceIndexCount ? kVoiceUnits[index].front() : 0;
}

// Units that share a voice index come out the same: 20025 gives 101, and 108 and 20009 both give
// 107.
int Snd_NormaliseVoiceUnit(int unit)
{
    const int index = Snd_GetVoiceIndexForUnit(unit);
    return index < 0 ? unit : Snd_GetUnitForVoiceIndex(index);
}

int Snd_GetVoiceGroup(int unit)
{
    for (size_t g = 0; g < std::size(kVoiceGroups); ++g)
        if (In(kVoiceGroups[g], unit))
            return int(g);
    return -1;
}

int Snd_GetVoiceBaseUnit(int unit)
{
    return unit == kDuoUnitY ? kDuoUnitX : 0;
}

const std::vector<int>& Snd_GetVoiceFormList(int unit)
{
    // The shared empty list lets the function return a reference for units without forms too.
    static const std::vector<int> none;
    auto it = g_VoiceForms.find(unit);
    return it == g_VoiceForms.end() ? none : it->second;
}

// Counts go by the unit itself, not its voice index, so units sharing a voice need their own
// entries. A count of 8 means file categories 50..57.
int Snd_GetExtraVoiceCategoryCount(int unit)
{
    static const std::map<int, int> counts = [] {
        std::map<int, int> m;
        auto set = [&](std::initializer_list<int> units, int n) {
            for (int u : units)
                m[u] = n;
        };
        set({100, 101, 102, 20002, 20025}, 8);
        set({103}, 4);
        set({104, 106, 110, 20000, 20001, 20004, 20005, 20006, 20007, 20008, 20010, 20011,
             20012, 20023, 20027, 20032, 20033},
            20);
        set({105}, 23);
        set({107, 108, 112, 20009, 20024, 20028, 20034, 20035}, 22);
        set({109, 20015}, 19);
        set({111, 20029}, 21);
        set({20003, 20026}, 24);
        set({20030, 20031}, 31);
        return m;
    }();
    auto it = counts.find(unit);
    return it == counts.end() ? 0 : it->second;
}

// Each voice index gets a block of 35 numbers; the largest extra count is 31, so blocks do not
// overlap, and a count above 35 would run into the next one. Unit 20035 uses the block of 20034:
// index 31 becomes k = 30, and file category 50 is stored as 50 + 50 + 1050 = 1150.
int Snd_GetExtraVoiceCategory(int unit, int fileCategory)
{
    const int base = Snd_GetVoiceBaseUnit(unit);
    int k = Snd_GetVoiceIndexForUnit(base ? base : unit);
    // Index 14 is unit 30002, which has no extra categories, so the indices after it move down one
    // and leave no unused block.
    if (k > 14)
        k -= 1;
    return 50 + fileCategory + 35 * k;
}

int Snd_GetVoiceClipCount(int unit, int fileCategory)
{
    // Extra file categories are bounded by the unit's count alone; the rules of
    // Snd_VoiceCategoryExists apply to the categories below 50.
    if (fileCategory >= 50)
        return fileCategory < 50 + Snd_GetExtraVoiceCategoryCount(unit) ? 1 : 0;
    if (fileCategory < 0 || !Snd_VoiceCategoryExists(unit, fileCategory))
        return 0;
    // Has to come before the test for 29 and below, which would give category 4 four clips.
    if (fileCategory == 4)
        return 1;
    if (fileCategory <= 29)
        return 4;
    if (fileCategory == 30)
        return 0;
    if (fileCategory <= 45)
        return 1;
    if (fileCategory == 46)
        return Snd_GetVoiceGroup(unit) == 0 ? 0 : 4;
    if (fileCategory == 47)
        return 1;
    return 0;
}

bool Snd_VoiceCategoryExists(int unit, int category)
{
    // The list for this unit is complete, so the later rules never apply to it.
    if (unit == kVoiceAltUnit)
        return category == 4 || (category >= 12 && category <= 19);
    if (category == 47)
        return unit == 107 || unit == 109 || unit == 110;
    if (category == 17)
        return unit != 20008;
    return true;
}

const std::vector<int>& Snd_GetStartupVoiceCategories(int unit)
{
    return unit == kVoiceAltUnit ? g_VoicePreloadCategoriesAlt : g_VoicePreloadCategories;
}

std::string Snd_GetVoicePackPath(int unit)
{
    // These units are answered before the key is asked for, so their paths work without a key
    // source.
    switch (unit) {
    case 20004:
        return "./data/voice_cha_haldor.pak";
    case kDuoUnitX:
        return "./data/voice_cha_quillan_idol.pak";
    case kDuoUnitY:
        return "./data/voice_cha_nerith_idol.pak";
    default:
        break;
    }
    std::string key;
    return UnitKey(unit, key) ? "./data/voice_cha_" + key + ".pak" : std::string();
}

std::string Snd_GetVoiceTextTableName(int unit)
{
    switch (unit) {
    case 20004:
        return "charavoice_haldor";
    case kDuoUnitX:
        return "charavoice_quillan_idol";
    case kDuoUnitY:
        return "charavoice_nerith_idol";
    default:
        break;
    }
    std::string key;
    // A failed lookup is not reported: the result is then the bare prefix "charavoice_", whereas
    // Snd_GetVoicePackPath returns an empty string.
    UnitKey(unit, key);
    return "charavoice_" + key;
}

std::string Snd_GetVoiceClipFileName(int fileCategory, int clip)
{
    return std::to_string(fileCategory) + "_" + std::to_string(clip) + ".wav";
}

std::vector<SDuoSpeaker> Snd_GetDuoSpeakers(int category, int clip)
{
    if (clip < 0)
        return {};
    for (const SDuoRow& row : DuoRows()) {
        if (!In(row.categories, category))
            continue;
        // A single cell serves every clip number from 0 up. In longer rows a clip past the last
        // cell has no speakers: category 0 has clips 0..3, and clip 4 gives an empty list.
        if (row.clips.size() == 1)
            return Parse(row.clips[0]);
        if (size_t(clip) < row.clips.size())
            return Parse(row.clips[size_t(clip)]);
        return {};
    }
    return {};
}

bool Snd_IsDuoSpeaker(int unit, int category, int clip)
{
    if (unit != kDuoUnitX && unit != kDuoUnitY)
        return true;
    // A line missing from the table has no speakers, so both figures get false. For category 34,
    // 20034 gets true and 20035 false.
    for (const SDuoSpeaker& s : Snd_GetDuoSpeakers(category, clip))
        if (s.unit == unit)
            return true;
    return false;
}

// Replaces the earlier source; null makes each key lookup fail again.
void Snd_SetVoiceUnitKeySource(VoiceUnitKeyFn source)
{
    s_UnitKeys = source;
}
