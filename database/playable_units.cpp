// The playable rows of the unit table with their die biases.
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "database/sprite_name_lists.h"
#include "database/unit_def.h"
#include "database/unit_table_rows.h"

namespace {

// One line of the playable table, with the values StoreRow copies into a SUnitDef. Rows are filled
// by position, so the field order here and the column order in PlayableRows must change together;
// long runs of fields are int32_t, and two swapped columns would still compile. Row 100 reads as
// colourClass 1, baseUnitId 100, traits 2 and 10, maxHp 5, zero attack, defence and evasion,
// handLimit 3 and recovery 6.
struct SPlayableUnitRow {
    int32_t id;
    // Start of the unit's sprite stems. It need not be unique: 107 and 108 share one key, as do
    // 112 and 150.
    const char* key;
    const char* displayName;
    int32_t colourClass;
    // Equal to id for a unit that stands on its own; other forms name another row, as 150 names
    // 112 and 20002 names 100.
    int32_t baseUnitId;
    // One to three numbers, kept in the order written.
    std::vector<int32_t> traits;
    int32_t maxHp;
    int32_t attack;
    int32_t defence;
    int32_t evasion;
    int32_t handLimit;
    int32_t recovery;
    int32_t musicTrack;
    int32_t hyperCard;
    // 0 when the row has no second card, as in row 100; row 20005 has 117 and 118. Rows 20024 and
    // 30001 hold the same pair, 148 and 149, in opposite order.
    int32_t hyperCard2;
    int32_t unitCard;
    int32_t cpuNormaStyle;
    int32_t portraitTop;
    int32_t portraitBottom;
};

// Tiers 1 and 2 of the seven roll situations; tier 0 is 3 for every playable unit.
struct SDieBiasRow {
    // The units that share these biases. Each playable id has to be listed, because DieBiasOf
    // aborts on an id it cannot find. Nothing is inherited through baseUnitId, which is why 150 is
    // listed beside 112.
    std::vector<int32_t> units;
    // The first index is the situation, the second the tier less one. A row written with too few
    // pairs would still compile and leave zeros in the remaining situations.
    int32_t tiers[kDieBiasRows][2];
};

// Returns the one table, built on the first call and kept until the program ends, so references to
// its rows stay valid. The order matters to Db_BuildPlayableUnits, which walks it from top to
// bottom: a row placed between 20034 and 20035 would become the record that 20035 starts from.
const std::vector<SPlayableUnitRow>& PlayableRows()
{
    // In insertion order. The last row (20035) is built on the record of the row before it.
    static const std::vector<SPlayableUnitRow> rows = {
        {100, "zib", "ZIB", 1, 100, {2, 10}, 5, 0, 0, 0, 3, 6, 8, 100, 0, 50, 3, 78, 252},
        {101, "pellira", "Pellira", 2, 101, {2}, 4, 1, -1, 2, 3, 6, 11, 103, 0, 53, 5, 66, 246},
        {102, "odile", "Odile", 3, 102, {2}, 4, 1, 1, -1, 3, 6, 14, 106, 0, 56, 5, 63, 248},
        {103, "toren", "Toren", 4, 103, {1}, 5, 1, 0, 0, 3, 6, 17, 109, 0, 59, 4, 69, 246},
        {104, "sefa", "Sefa", 1, 104, {2}, 5, 2, -1, -1, 3, 6, 9, 101, 0, 51, 4, 76, 252},
        {105, "lisette", "Lisette", 2, 105, {2, 6, 9}, 5, 1, -1, 1, 3, 6, 12, 104, 0, 54, 3, 68, 245},
        {106, "orsay", "Orsay", 3, 106, {2, 6, 9}, 6, -1, 2, -2, 3, 6, 15, 107, 0, 57, 5, 72, 250},
        {107, "bombo", "Bombo", 4, 107, {2, 8, 11}, 7, -1, -1, -1, 3, 6, 18, 110, 0, 60, 5, 111, 240},
        {108, "bombo", "Bombo", 4, 107, {2, 8, 11}, 7, -1, -1, -1, 3, 6, 18, 110, 0, 60, 5, 111, 240},
        {109, "ilka", "Ilka", 1, 109, {2, 11}, 5, -1, -1, 2, 4, 6, 10, 102, 0, 52, 3, 50, 252},
        {110, "nerith", "Nerith", 5, 110, {2}, 4, 1, 0, 1, 3, 6, 13, 105, 0, 55, 4, 68, 255},
        {111, "garrow", "Garrow", 3, 111, {1}, 3, 1, 1, 1, 3, 5, 16, 108, 0, 58, 4, 63, 253},
        {112, "minette", "Minette", 4, 112, {2, 10, 11}, 6, 2, 0, 1, 3, 7, 19, 111, 0, 61, 4, 51, 253},
        {150, "minette", "Minette", 4, 112, {2, 10, 11}, 4, 2, 0, 0, 3, 7, 19, 111, 0, 65, 4, 51, 253},
        {10000, "chicken", "Chicken", 1, 10000, {1, 5}, 3, -1, -1, 1, 3, 1, 37, 0, 0, 80, 5, 124, 242},
        {10001, "ball", "Robo Ball", 2, 10001, {3}, 3, -1, 1, -1, 3, 1, 39, 0, 0, 81, 3, 121, 181},
        {10002, "seagull", "Seagull", 3, 10002, {1, 5}, 3, 1, -1, -1, 3, 1, 40, 0, 0, 82, 4, 126, 237},
        {10015, "master", "Store Manager", 1, 10015, {1}, 8, 3, 2, -1, 3, 1, 38, 0, 0, 83, 4, 71, 250},
        {10016, "brobo", "Tinker Robot", 2, 10016, {3}, 7, 2, 3, -2, 3, 1, 41, 0, 0, 84, 4, 26, 246},
        {10017, "castle", "Flying Castle", 3, 10017, {3}, 10, 2, 1, -3, 3, 1, 36, 0, 0, 85, 3, 25, 206},
        {10018, "chicken", "Chicken", 1, 10000, {1, 5}, 3, -1, -1, 1, 3, 4, 37, 130, 0, 86, 5, 124, 242},
        {10019, "ball", "Robo Ball", 2, 10001, {3}, 3, -1, 1, -1, 3, 5, 39, 131, 0, 87, 3, 121, 181},
        {10020, "seagull", "Seagull", 3, 10002, {1, 5}, 3, 1, -1, -1, 3, 5, 40, 132, 0, 88, 4, 126, 237},
        {10021, "master", "Store Manager", 1, 10015, {1}, 6, 2, 0, -1, 3, 7, 38, 133, 0, 89, 4, 71, 250},
        {10022, "brobo", "Tinker Robot", 2, 10016, {3}, 5, 1, 0, -1, 3, 1, 41, 134, 0, 90, 4, 26, 246},
        {10023, "castle", "Flying Castle", 3, 10017, {3}, 8, 1, -1, -2, 3, 7, 36, 135, 0, 91, 3, 25, 206},
        {20000, "zerline", "Zerline", 1, 20000, {2}, 4, 0, 1, 0, 3, 5, 22, 112, 0, 92, 3, 61, 249},
        {20001, "orla", "Orla", 2, 20001, {2, 8}, 3, 0, 2, 1, 3, 5, 21, 113, 0, 93, 3, 70, 247},
        {20002, "zibd", "ZIB (Dangerous)", 1, 100, {2, 10}, 5, 0, 0, -1, 3, 6, 23, 114, 0, 94, 3, 82, 252},
        {20003, "marnie", "Marnie", 2, 20003, {2}, 4, 0, 0, 1, 3, 5, 24, 115, 0, 95, 3, 58, 244},
        {20004, "haldor", "Haldor", 1, 20004, {1}, 5, -1, 2, 0, 3, 6, 25, 116, 0, 96, 3, 69, 248},
        {20005, "vesna", "Vesna", 1, 20005, {2, 6}, 6, 0, 0, -1, 3, 6, 26, 117, 118, 97, 3, 53, 245},
        {20006, "roswen", "Roswen", 2, 20006, {2}, 4, 0, -1, 1, 3, 5, 27, 119, 0, 98, 4, 42, 250},
        {20007, "brigid", "Brigid", 5, 20007, {2, 4}, 5, 0, -1, 1, 3, 6, 28, 121, 0, 2000, 4, 80, 248},
        {20008, "teodora", "Teodora", 2, 20008, {2, 4, 7}, 5, -1, 3, -2, 3, 6, 29, 122, 0, 2001, 5, 71, 247},
        {20009, "nbombo", "Bombo (Mixed)", 4, 107, {2, 8, 11}, 7, -1, -1, -1, 3, 6, 30, 123, 0, 2002, 5, 87, 240},
        {20010, "quillan", "Quillan", 5, 20010, {2, 7}, 4, 0, 1, 1, 3, 6, 31, 124, 0, 2003, 5, 58, 253},
        {20011, "maelis", "Maelis", 3, 20011, {2, 4, 7}, 5, 1, 1, 1, 3, 6, 32, 125, 0, 2004, 4, 67, 249},
        {20012, "nerithsp", "Nerith (Military)", 5, 110, {2}, 4, 1, 0, 1, 3, 6, 33, 126, 0, 2005, 4, 68, 253},
        {20013, "dazu", "Dazu Zuzarar", 5, 20013, {2}, 5, 2, 0, -1, 3, 6, 34, 127, 128, 2006, 4, 65, 245},
        {20014, "vovar", "Vovar Izovere", 1, 20014, {2, 10}, 6, 0, 0, 0, 3, 7, 35, 129, 0, 2007, 4, 64, 248},
        {10024, "bbombo", "Big bombo", 4, 107, {2}, 12, 1, 1, -1, 3, 5, 18, 0, 0, 0, 4, 37, 242},
        {20015, "ilkas", "Ilka (Scramble)", 1, 109, {2, 11}, 5, -1, -1, 2, 4, 6, 42, 136, 0, 2008, 3, 40, 249},
        {20016, "corbin", "Corbin", 5, 20016, {2}, 5, -1, -1, 1, 3, 6, 43, 138, 0, 2009, 4, 52, 246},
        {20017, "tibbet", "Tibbet", 1, 20017, {2, 8}, 3, -1, 0, 1, 3, 2, 44, 140, 141, 2010, 3, 156, 246},
        {20018, "parsnip", "Parsnip", 1, 20018, {2, 8}, 3, 1, 0, 0, 3, 4, 44, 142, 0, 2011, 3, 62, 251},
        {20019, "sabeline", "Sabeline", 1, 20019, {2, 7}, 8, 0, -1, 0, 3, 6, 45, 143, 0, 2012, 3, 52, 246},
        {20020, "non", "Cipher", 2, 20020, {1}, 5, 1, -1, 0, 3, 7, 46, 144, 0, 2013, 3, 52, 246},
        {30000, "non_head", "Cipher (Head)", 2, 20020, {1}, 2, -1, -1, -1, 3, 7, 46, 144, 0, 2014, 1, 52, 246},
        {20021, "velm", "Velmorrow", 6, 20021, {2}, 4, 0, 0, 1, 3, 6, 47, 145, 0, 2015, 1, 74, 246},
        {20022, "elowen", "Elowen", 6, 20022, {2}, 4, 1, -2, 0, 3, 6, 48, 146, 0, 2016, 1, 45, 246},
        {20023, "sefad", "Sefa (Dangerous)", 1, 104, {2}, 5, 1, 0, -1, 3, 6, 49, 147, 0, 2017, 4, 67, 249},
        {20024, "tmsw", "Minette (Casual)", 4, 112, {2, 10, 11}, 4, -1, 0, 1, 3, 6, 50, 148, 149, 2018, 3, 110, 243},
        {30001, "tmsw", "Minette (Sweet Eater)", 4, 112, {2, 10}, 6, 3, 0, 0, 3, 7, 51, 149, 148, 2019, 4, 21, 244},
        {20025, "pellirab", "Pellira (v2)", 2, 101, {2}, 4, 1, -1, 2, 2, 6, 52, 750, 0, 2020, 3, 75, 250},
        {20026, "ysolde", "Ysolde", 5, 20026, {2, 8}, 4, 0, -1, 2, 3, 6, 53, 751, 0, 2021, 3, 74, 250},
        {20027, "marisol", "Marisol", 3, 20027, {1}, 5, 0, 1, -3, 3, 7, 54, 752, 753, 2022, 4, 67, 246},
        {30002, "mar_minion", "Pirate Crew Member", 3, 30002, {1}, 2, 1, -1, -1, 3, 1, 37, 0, 0, 2023, 5, 78, 248},
        {20028, "ottoline", "Zud", 1, 20028, {2}, 4, 0, 0, 0, 3, 6, 55, 754, 755, 2024, 3, 77, 245},
        {20029, "amarante", "Amarante", 1, 20029, {2, 10}, 5, -1, 0, 0, 3, 6, 56, 757, 0, 2025, 1, 75, 249},
        {20030, "fennick", "Fennick", 1, 20030, {2, 11}, 4, 0, 0, 1, 4, 6, 57, 758, 0, 2026, 1, 75, 249},
        {20031, "lancel", "Lancel", 1, 20031, {1, 11}, 7, 0, -1, -1, 3, 7, 58, 759, 760, 2027, 1, 75, 249},
        {20032, "nemeth", "Nemeth", 2, 20032, {2}, 5, 0, -1, 0, 3, 6, 62, 761, 0, 2028, 1, 75, 249},
        {20033, "solenne", "Solenne", 5, 20033, {2, 1}, 5, 1, -1, 1, 3, 6, 63, 763, 762, 2029, 1, 75, 249},
        {20034, "lovelies", "Lovelies", 5, 20034, {2}, 4, 0, 0, 1, 3, 6, 64, 764, 0, 2030, 1, 75, 249},
        {20035, "lovelies", "Lovelies", 5, 20034, {2}, 4, 0, 0, 1, 3, 6, 64, 764, 0, 2030, 1, 75, 249},
    };
    return rows;
}

const std::vector<SDieBiasRow>& DieBiasRows()
{
    // In the first row, unit 100 has 3 and 4 in situation 0 and 2 and 3 in situation 4, which
    // become the dieBias rows 3, 3, 4 and 3, 2, 3. Tier 2 may be lower than tier 1, as the pair 3,
    // 2 in situation 2 shows. Row order has no effect as long as no id is listed twice.
    static const std::vector<SDieBiasRow> rows = {
        {{100}, {{3, 4}, {3, 5}, {3, 2}, {3, 4}, {2, 3}, {2, 3}, {3, 4}}},
        {{101}, {{3, 4}, {2, 3}, {3, 3}, {4, 5}, {3, 5}, {2, 3}, {4, 5}}},
        {{102}, {{4, 4}, {3, 4}, {2, 2}, {3, 5}, {2, 4}, {2, 4}, {3, 3}}},
        {{103}, {{2, 3}, {3, 4}, {4, 3}, {3, 4}, {3, 4}, {3, 4}, {3, 4}}},
        {{104, 20023}, {{3, 4}, {3, 4}, {4, 5}, {3, 4}, {3, 5}, {2, 3}, {2, 4}}},
        {{105, 20020}, {{2, 3}, {2, 4}, {3, 3}, {2, 4}, {4, 4}, {3, 5}, {4, 4}}},
        {{106}, {{3, 4}, {4, 5}, {5, 3}, {2, 4}, {2, 3}, {3, 4}, {2, 3}}},
        {{107, 108}, {{4, 5}, {3, 5}, {1, 2}, {2, 4}, {2, 3}, {1, 3}, {3, 3}}},
        {{109, 20015}, {{3, 4}, {4, 5}, {1, 1}, {3, 4}, {2, 3}, {2, 4}, {3, 4}}},
        {{110}, {{4, 4}, {2, 3}, {3, 3}, {3, 3}, {3, 4}, {2, 4}, {3, 4}}},
        {{111}, {{2, 3}, {3, 4}, {4, 3}, {3, 4}, {4, 4}, {3, 5}, {2, 3}}},
        {{112, 150, 20024, 30001}, {{3, 4}, {4, 5}, {3, 3}, {2, 3}, {5, 5}, {4, 4}, {3, 4}}},
        {{10000, 10001, 10002, 10018, 10019, 10020, 20021, 20022, 20028, 20029, 20030, 20031, 20032, 20033, 20034, 20035, 30000, 30002}, {{2, 3}, {2, 3}, {2, 3}, {2, 3}, {2, 3}, {2, 3}, {2, 3}}},
        {{10015, 10016, 10017, 10021, 10022, 10023, 10024}, {{3, 4}, {3, 4}, {3, 4}, {3, 4}, {3, 4}, {3, 4}, {3, 4}}},
        {{20000, 20019}, {{3, 4}, {4, 5}, {5, 3}, {2, 4}, {3, 4}, {3, 4}, {2, 3}}},
        {{20001}, {{3, 4}, {4, 5}, {5, 2}, {2, 4}, {2, 3}, {3, 5}, {2, 4}}},
        {{20002}, {{3, 3}, {3, 5}, {3, 4}, {3, 4}, {2, 5}, {2, 2}, {3, 4}}},
        {{20003}, {{3, 4}, {4, 5}, {1, 1}, {3, 4}, {4, 4}, {2, 4}, {3, 3}}},
        {{20004}, {{3, 4}, {4, 2}, {5, 2}, {2, 3}, {2, 4}, {3, 5}, {2, 3}}},
        {{20005}, {{3, 4}, {4, 5}, {5, 3}, {2, 4}, {2, 3}, {3, 4}, {2, 2}}},
        {{20006}, {{3, 5}, {4, 3}, {5, 2}, {2, 3}, {2, 5}, {3, 2}, {2, 3}}},
        {{20007}, {{3, 5}, {4, 3}, {5, 3}, {2, 4}, {2, 4}, {3, 4}, {2, 3}}},
        {{20008}, {{3, 4}, {4, 5}, {5, 3}, {2, 4}, {3, 3}, {4, 4}, {2, 5}}},
        {{20009}, {{4, 4}, {4, 5}, {3, 3}, {2, 3}, {3, 4}, {4, 4}, {3, 4}}},
        {{20010}, {{3, 4}, {4, 4}, {5, 3}, {2, 4}, {3, 3}, {3, 4}, {2, 5}}},
        {{20011}, {{3, 4}, {4, 5}, {5, 3}, {2, 4}, {2, 4}, {3, 2}, {2, 4}}},
        {{20012}, {{3, 4}, {4, 3}, {5, 3}, {2, 4}, {4, 5}, {3, 5}, {4, 4}}},
        {{20013, 20016}, {{3, 4}, {4, 4}, {5, 3}, {2, 3}, {2, 5}, {3, 4}, {2, 5}}},
        {{20014}, {{3, 4}, {4, 5}, {5, 3}, {2, 4}, {2, 3}, {3, 4}, {2, 5}}},
        {{20017, 20018}, {{3, 4}, {4, 4}, {5, 3}, {3, 3}, {2, 5}, {2, 4}, {3, 5}}},
        {{20025}, {{3, 4}, {4, 5}, {1, 1}, {3, 4}, {1, 3}, {2, 4}, {3, 5}}},
        {{20026}, {{4, 4}, {3, 5}, {3, 3}, {3, 3}, {3, 5}, {2, 4}, {3, 4}}},
        {{20027}, {{4, 4}, {3, 5}, {3, 2}, {2, 3}, {2, 4}, {3, 5}, {2, 4}}},
    };
    return rows;
}

// Searches the id lists in turn and returns the first row that names the unit. The reference
// points into the static table, so it stays valid after the call. There is no result for "not
// found": a reference cannot be null, so an id without a row ends the program.
const SDieBiasRow& DieBiasOf(int32_t unitId)
{
    for (const SDieBiasRow& row : DieBiasRows()) {
        for (int32_t id : row.units) {
            if (id == unitId) {
                return row;
            }
        }
    }
    // Reached when a unit is added to PlayableRows but not to DieBiasRows; the gap then shows
    // while the table is built, not as wrong rolls later.
    std::fprintf(stderr, "unit %d has no die-bias row\n", unitId);
    std::abort();
}

// Overwrites the fields named below and leaves the others in the record as they were.
// Db_BuildPlayableUnits relies on this: a fresh record keeps its defaults there, and the record
// for 20035 keeps what 20034 had. A new column in SPlayableUnitRow needs a line here to take
// effect.
void StoreRow(SUnitDef& record, const SPlayableUnitRow& row)
{
    record.key = row.key;
    record.displayName = row.displayName;
    record.colourClass = row.colourClass;
    record.baseUnitId = row.baseUnitId;
    record.traits = row.traits;
    record.maxHp = row.maxHp;
    record.attack = row.attack;
    record.defence = row.defence;
    record.evasion = row.evasion;
    record.handLimit = row.handLimit;
    record.recovery = row.recovery;
    record.musicTrack = row.musicTrack;
    record.hyperCard = row.hyperCard;
    record.hyperCard2 = row.hyperCard2;
    record.unitCard = row.unitCard;
    record.cpuNormaStyle = row.cpuNormaStyle;
    record.portraitTop = row.portraitTop;
    record.portraitBottom = row.portraitBottom;
    // Looked up by the row's own id, not by baseUnitId: 20002 has its own biases although its base
    // is 100.
    const SDieBiasRow& bias = DieBiasOf(row.id);
    for (int situation = 0; situation < kDieBiasRows; ++situation) {
        // The bias table leaves tier 0 out, so its columns move up by one here. Unit 101 in
        // situation 3 has the pair 4, 5 and ends up with 3, 4, 5.
        record.dieBias[situation][0] = 3;
        record.dieBias[situation][1] = bias.tiers[situation][0];
        record.dieBias[situation][2] = bias.tiers[situation][1];
    }
}

} // namespace

// Stores each row in a working record, gives it its sprite name lists and inserts it under its id.
// The outfit tables must be ready before the call, because building the name lists asks how many
// outfits a unit has.
void Db_BuildPlayableUnits()
{
    constexpr int32_t kBuiltOnPrevious = 20035;
    SUnitDef working;
    for (const SPlayableUnitRow& row : PlayableRows()) {
        // Row 20035 skips the reset, so fields that StoreRow does not write, such as the sprite
        // folders, start from the record left by 20034. For the other rows the reset keeps such
        // values from leaking from one unit into the next.
        if (row.id != kBuiltOnPrevious) {
            working = SUnitDef();
        }
        StoreRow(working, row);
        // Comes after StoreRow because it reads the key, and before the insert so that the record
        // goes in with its lists filled. For 20035 it replaces the lists left over from 20034.
        Db_BuildSpriteNameLists(working, row.id);
        Db_InsertUnit(row.id, working);
    }
}
