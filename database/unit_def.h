// The unit record and the unit table: one record per character that can stand on the board,
// keyed by unit id.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Rows of the die-bias table: the roll situations.
enum EDieBiasSituation : int32_t {
    DIE_BIAS_MOVE = 0,
    DIE_BIAS_STAR_GAIN = 1,
    DIE_BIAS_STAR_LOSS = 2,
    DIE_BIAS_REVIVAL = 3,
    DIE_BIAS_ATTACK = 4,
    DIE_BIAS_DEFENCE = 5,
    DIE_BIAS_EVASION = 6,
};
constexpr int kDieBiasRows = 7;
constexpr int kDieBiasTiers = 3;

struct SUnitDef {
    int32_t colourClass = 0;
    int32_t baseUnitId = 0;
    std::vector<int32_t> traits;
    int32_t maxHp = 0;
    std::string key;
    std::string bodyFolder = "units/";
    std::string hairFolder = "hairs/";
    std::string hatFolder = "hats/";
    std::string faceFolder = "face/";
    std::string alphaMaskFolder = "alphamasks/";
    // Per alternate outfit, the sprite name stems by look value (built by Db_BuildSpriteNameLists).
    std::vector<std::vector<std::string>> bodyNames;
    std::vector<std::vector<std::string>> hairNames;
    std::vector<std::vector<std::string>> hatNames;
    std::vector<std::vector<std::string>> alphaMaskNames;
    int32_t musicTrack = 0;
    int32_t hyperCard = 0;
    int32_t hyperCard2 = 0;
    int32_t unitCard = 0;
    int32_t cpuNormaStyle = 1;
    // Bias types of the weighted die by roll situation (row) and tier (column).
    int32_t dieBias[kDieBiasRows][kDieBiasTiers] = {{3, 2, 3}, {3, 2, 3}, {3, 2, 3}, {3, 2, 3},
                                                    {3, 2, 3}, {3, 2, 3}, {3, 2, 3}};
    int32_t attack = 0;
    int32_t defence = 0;
    int32_t evasion = 0;
    int32_t handLimit = 3;
    int32_t recovery = 6;
    std::string displayName;
    int32_t portraitTop = 0;
    int32_t portraitBottom = 0;

    // The record that indexing an absent id inserts: every string empty (the folders too), every
    // list empty, every number 0. It differs from the default-constructed record.
    static SUnitDef Blank();

    bool operator==(const SUnitDef&) const = default;
};

using UnitTable = std::map<int32_t, SUnitDef>;
// One entry of the unit table: the unit id with its record.
using UnitTableEntry = UnitTable::value_type;

extern UnitTable g_UnitDefs;

// Empties the unit table and fills it: the playable rows, then the neutral and boss units. Needs
// the outfit tables (Db_BuildOutfitTables).
void Db_BuildUnitTable();

// Inserts a copy of the record under the id unless the id is present; the first record stays.
// True when it was inserted.
bool Db_InsertUnit(int32_t unitId, const SUnitDef& record);

// Find-only look-up: the record, or null when the table has no such id. Ids that come from
// outside (peers, save files) are looked up with this, so that they never add a record.
const SUnitDef* Db_FindUnit(int32_t unitId);
const UnitTableEntry* Db_FindUnitEntry(int32_t unitId);
bool Db_HasUnit(int32_t unitId);

// Indexing look-up: the record of the id, inserting a blank record first when it is absent.
SUnitDef& Db_IndexUnit(int32_t unitId);

// True when the unit is in the table and its trait list holds the trait (1 to 11).
bool Db_UnitHasTrait(int32_t unitId, int32_t trait);

// Localised names (filled from the unit texts): the variant name when asked for and present,
// otherwise the main name; empty when neither table has the id.
std::string Db_GetUnitName(int32_t unitId, bool variant);
std::string Db_GetCampaignCharacterName(int32_t textId);
