// The neutral and boss units of the unit table: units that no player picks.
#include <vector>

#include "database/sprite_name_lists.h"
#include "database/unit_def.h"
#include "database/unit_table_rows.h"

namespace {

// Rows are filled by position, so the field order must match the initialisers below. Ten integers
// in a row follow the traits, and a swapped pair would still compile. Read in order, 10025 has 60
// hit points, track 19, no hyper or unit card, attack 1, defence 0, evasion -4, recovery 1 and a
// portrait band from 37 to 242.
struct SNeutralUnitRow {
    int32_t id;
    const char* displayName;
    const char* key;
    int32_t colourClass;
    int32_t baseUnitId;
    std::vector<int32_t> traits;
    int32_t maxHp;
    int32_t musicTrack;
    int32_t hyperCard;
    int32_t unitCard;
    int32_t attack;
    int32_t defence;
    int32_t evasion;
    int32_t recovery;
    int32_t portraitTop;
    int32_t portraitBottom;
};

// In insertion order. 10009 to 10011 and 10012 to 10014 differ only in one raised battle value.
const std::vector<SNeutralUnitRow>& NeutralRows()
{
    // Built on the first call and kept for the rest of the run, so the reference handed out stays
    // valid.
    static const std::vector<SNeutralUnitRow> rows = {
        {10025, "Big the Barnaby", "seagullboss", 4, 10002, {1, 5}, 60, 19, 0, 0, 1, 0, -4, 1, 37, 242},
        {10003, "Seagull", "seagull", 3, 10002, {1, 5}, 3, 40, 0, 82, 2, -1, -1, 1, 0, 255},
        {10004, "Seagull", "seagull", 3, 10002, {1, 5}, 3, 40, 0, 82, 1, 2, -1, 1, 0, 255},
        {10005, "Seagull", "seagull", 3, 10002, {1, 5}, 3, 40, 0, 82, 1, -1, 2, 1, 0, 255},
        {10006, "Chicken", "chicken", 1, 10000, {1, 5}, 3, 37, 0, 80, 1, -1, 1, 1, 124, 242},
        {10007, "Chicken", "chicken", 1, 10000, {1, 5}, 3, 37, 0, 80, -1, 1, 1, 1, 124, 242},
        {10008, "Chicken", "chicken", 1, 10000, {1, 5}, 3, 37, 0, 80, -1, -1, 2, 1, 124, 242},
        {10009, "Robo Ball", "ball", 2, 10001, {3}, 3, 39, 0, 81, 1, 1, -1, 1, 121, 181},
        {10010, "Robo Ball", "ball", 2, 10001, {3}, 3, 39, 0, 81, -1, 2, -1, 1, 121, 181},
        {10011, "Robo Ball", "ball", 2, 10001, {3}, 3, 39, 0, 81, -1, 1, 1, 1, 121, 181},
        {10012, "Bombo", "bombo", 4, 107, {2, 8}, 4, 18, 110, 60, 1, -1, -1, 1, 111, 240},
        {10013, "Bombo", "bombo", 4, 107, {2, 8}, 4, 18, 110, 60, -1, 1, -1, 1, 111, 240},
        {10014, "Bombo", "bombo", 4, 107, {2, 8}, 4, 18, 110, 60, -1, -1, 1, 1, 111, 240},
        {10026, "Boss Chicken", "bchicken", 1, 10000, {2, 5}, 50, 37, 0, 2500, -1, 1, 1, 1, 15, 245},
        {10027, "Boss Gyroball", "bball", 2, 10001, {3}, 50, 39, 0, 2522, 1, 1, -2, 1, 60, 215},
        {10028, "Boss Bombo", "gbombo", 4, 107, {2, 8}, 75, 18, 0, 2546, 1, -1, -1, 1, 75, 249},
        {30003, "Big bombo", "bbombo", 4, 107, {2}, 12, 18, 0, 0, 2, -1, -1, 5, 37, 242},
        {10029, "Boss ZIB", "bzib", 1, 100, {2}, 5, 8, 0, 2571, 0, 0, 0, 1, 75, 249},
    };
    return rows;
}

} // namespace

// Turns each row into a unit record in three steps: copy the columns, add the sprite name lists,
// insert under the row's id. Values that no column holds are set here in code.
void Db_BuildNeutralAndBossUnits()
{
    constexpr int32_t kCoopBigBombo = 30003;
    // The co-op Big Bombo takes the name lists of the other Big Bombo record: one body stem.
    constexpr int32_t kBigBombo = 10024;
    for (const SNeutralUnitRow& row : NeutralRows()) {
        // A fresh record per row keeps the special settings of 30003 from leaking into 10029,
        // which comes after it.
        SUnitDef record;
        record.colourClass = row.colourClass;
        record.baseUnitId = row.baseUnitId;
        record.traits = row.traits;
        record.maxHp = row.maxHp;
        record.musicTrack = row.musicTrack;
        record.hyperCard = row.hyperCard;
        record.unitCard = row.unitCard;
        record.attack = row.attack;
        record.defence = row.defence;
        record.evasion = row.evasion;
        // The same for every unit here, which is why the rows have no column for it.
        record.handLimit = 3;
        record.recovery = row.recovery;
        record.displayName = row.displayName;
        record.key = row.key;
        record.portraitTop = row.portraitTop;
        record.portraitBottom = row.portraitBottom;
        // Only 30003 leaves the default CPU norma style and die bias; the other rows keep what
        // SUnitDef starts with.
        if (row.id == kCoopBigBombo) {
            record.cpuNormaStyle = 4;
            // Taken by reference so that the writes land in the record; each bias row gets 3, 3, 4
            // in its first three places.
            for (auto& bias : record.dieBias) {
                bias[0] = 3;
                bias[1] = 3;
                bias[2] = 4;
            }
        }
        // The id passed here only chooses whose name lists are used: 30003 passes 10024 but is
        // still inserted as 30003 below. The lists have to be in place before the record is handed
        // to Db_InsertUnit.
        Db_BuildSpriteNameLists(record, row.id == kCoopBigBombo ? kBigBombo : row.id);
        Db_InsertUnit(row.id, record);
    }
}
