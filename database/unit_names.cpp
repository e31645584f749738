// Unit names from the unit-card texts, and the campaign character names.
#include "database/unit_names.h"

#include "database/unit_def.h"

std::map<int32_t, std::string> g_UnitNames;
// Holds only units with a variant text; Db_GetUnitName falls back to g_UnitNames for the rest.
std::map<int32_t, std::string> g_UnitVariantNames;
// Keyed by text id, not unit id. It has to be filled before Db_BuildUnitNames runs, or the
// campaign units are stored with empty names.
std::map<int32_t, std::string> g_CampaignCharacterNames;

const std::map<int32_t, int32_t>& Db_UnitMainNamePairs()
{
    // Built at the first call and handed out by reference afterwards. Unit ids are unique, but
    // text ids repeat: 112, 150, 20024 and 30001 all take text 47.
    static const std::map<int32_t, int32_t> pairs = {
        {100, 29}, // CARD_UNIT_ZIB
        {101, 43}, // CARD_UNIT_PELLIRA
        {102, 19}, // CARD_UNIT_ODILE
        {103, 12}, // CARD_UNIT_TOREN
        {104, 51}, // CARD_UNIT_SEFA
        {105, 10}, // CARD_UNIT_LISETTE
        {106, 9}, // CARD_UNIT_ORSAY
        {107, 27}, // CARD_UNIT_BOMBO
        {109, 2}, // CARD_UNIT_ILKA
        {110, 40}, // CARD_UNIT_NERITH
        {111, 28}, // CARD_UNIT_GARROW
        {112, 47}, // CARD_UNIT_MINETTE
        {150, 47}, // CARD_UNIT_MINETTE
        {10000, 4}, // CARD_UNIT_CHICKEN
        {10001, 31}, // CARD_UNIT_GYROBALL
        {10002, 34}, // CARD_UNIT_SEAGULL
        {10015, 17}, // CARD_UNIT_MANAGER
        {10016, 38}, // CARD_UNIT_TINKERROBOT
        {10017, 6}, // CARD_UNIT_CASTLE
        {10018, 4}, // CARD_UNIT_CHICKEN
        {10019, 31}, // CARD_UNIT_GYROBALL
        {10020, 34}, // CARD_UNIT_SEAGULL
        {10021, 17}, // CARD_UNIT_MANAGER
        {10022, 38}, // CARD_UNIT_TINKERROBOT
        {10023, 6}, // CARD_UNIT_CASTLE
        {10025, 57}, // CARD_UNIT_BIG_THE_BARNABY
        {10026, 64}, // CARD_UNIT_BOSS_CHICKEN
        {10027, 66}, // CARD_UNIT_BOSS_GYROBALL
        {10028, 67}, // CARD_UNIT_BOSS_BOMBO
        {10029, 71}, // CARD_UNIT_BOSS_ZIB
        {20000, 45}, // CARD_UNIT_ZERLINE
        {20001, 23}, // CARD_UNIT_ORLA
        {20002, 29}, // CARD_UNIT_ZIB
        {20003, 33}, // CARD_UNIT_MARNIE
        {20004, 16}, // CARD_UNIT_HALDOR
        {20005, 14}, // CARD_UNIT_VESNA
        {20006, 11}, // CARD_UNIT_ROSWEN
        {20007, 1}, // CARD_UNIT_BRIGID
        {20008, 15}, // CARD_UNIT_TEODORA
        {20009, 27}, // CARD_UNIT_BOMBO
        {20010, 36}, // CARD_UNIT_QUILLAN
        {20011, 37}, // CARD_UNIT_MAELIS
        {20012, 40}, // CARD_UNIT_NERITH
        {20013, 42}, // CARD_UNIT_DAZUZUZARAR
        {20014, 44}, // CARD_UNIT_VOVARIZOVERE
        {20015, 2}, // CARD_UNIT_ILKA
        {20016, 24}, // CARD_UNIT_CORBIN
        {20017, 20}, // CARD_UNIT_TIBBET
        {20018, 46}, // CARD_UNIT_PARSNIP
        {20019, 13}, // CARD_UNIT_SABELINE
        {20020, 25}, // CARD_UNIT_CIPHER
        {20021, 8}, // CARD_UNIT_VELMORROW
        {20022, 21}, // CARD_UNIT_ELOWEN
        {20023, 51}, // CARD_UNIT_SEFA
        {20024, 47}, // CARD_UNIT_MINETTE
        {20025, 43}, // CARD_UNIT_PELLIRA
        {20026, 54}, // CARD_UNIT_YSOLDE
        {20027, 55}, // CARD_UNIT_MARISOL
        {20028, 58}, // CARD_UNIT_OTTOLINE
        {20029, 59}, // CARD_UNIT_AMARANTE
        {20030, 60}, // CARD_UNIT_FENNICK
        {20031, 61}, // CARD_UNIT_LANCEL
        {20032, 62}, // CARD_UNIT_NEMETH
        {20033, 63}, // CARD_UNIT_SOLENNE
        {20034, 70}, // CARD_UNIT_LOVELIES
        {30001, 47}, // CARD_UNIT_MINETTE
        {30002, 56}, // CARD_UNIT_MARMINION
    };
    return pairs;
}

// Unit 30000 is listed here but not among the main names, so it has a name only when the variant
// is asked for.
const std::map<int32_t, int32_t>& Db_UnitVariantNamePairs()
{
    static const std::map<int32_t, int32_t> pairs = {
        {20002, 30}, // CARD_UNIT_ZIBD
        {20009, 22}, // CARD_UNIT_MIXEDBOMBO
        {20012, 41}, // CARD_UNIT_NERITHMILITARY
        {20015, 3}, // CARD_UNIT_ILKASCRAMBLE
        {20023, 52}, // CARD_UNIT_SEFA_DANGEROUS
        {20024, 49}, // CARD_UNIT_MINETTE_CASUAL
        {20025, 53}, // CARD_UNIT_PELLIRA_V2
        {30000, 26}, // CARD_UNIT_CIPHER_HEAD
        {30001, 50}, // CARD_UNIT_MINETTE_SWEETEATER
    };
    return pairs;
}

// Unit 10025 also has main text 57. Main names go in first, so in g_UnitNames it keeps that one
// and not campaign text 883.
const std::map<int32_t, int32_t>& Db_CampaignNamePairs()
{
    static const std::map<int32_t, int32_t> pairs = {
        {10025, 883}, {31000, 879}, {31001, 880}, {31002, 881}, {31007, 882}, {31009, 886},
    };
    return pairs;
}

namespace {
// A text id that was not loaded gives an empty string, which the build then stores like any other
// name.
std::string NameOf(const std::map<int32_t, std::string>& texts, int32_t textId)
{
    auto it = texts.find(textId);
    return it == texts.end() ? std::string() : it->second;
}
} // namespace

void Db_BuildUnitNames(const std::map<int32_t, std::string>& unitCardNames)
{
    // emplace never overwrites, so the order of these passes decides which name wins, and a second
    // build leaves the names of the first in place. Loading another language needs the maps
    // emptied beforehand.
    for (const auto& [unitId, textId] : Db_UnitMainNamePairs()) {
        g_UnitNames.emplace(unitId, NameOf(unitCardNames, textId));
    }
    for (const auto& [unitId, textId] : Db_UnitVariantNamePairs()) {
        g_UnitVariantNames.emplace(unitId, NameOf(unitCardNames, textId));
    }
    for (const auto& [unitId, textId] : Db_CampaignNamePairs()) {
        g_UnitNames.emplace(unitId, NameOf(g_CampaignCharacterNames, textId));
    }
    // Has to follow the main pass, which inserts 20020 with text 25; 31004 then gets a copy of
    // that string.
    auto cipher = g_UnitNames.find(20020);
    if (cipher != g_UnitNames.end()) {
        g_UnitNames.emplace(31004, cipher->second);
    }
}

// Asking for a variant is only a preference: 20002 gives text 30 with it and 29 without, while
// 20003 has no variant and gives text 33 either way. An unknown unit gives an empty string, which
// looks the same as a unit whose text was missing.
std::string Db_GetUnitName(int32_t unitId, bool variant)
{
    if (variant) {
        auto it = g_UnitVariantNames.find(unitId);
        if (it != g_UnitVariantNames.end()) {
            return it->second;
        }
    }
    auto it = g_UnitNames.find(unitId);
    return it == g_UnitNames.end() ? std::string() : it->second;
}

// Takes the campaign text id, such as 879, and not the unit id 31000 that Db_CampaignNamePairs
// maps to it.
std::string Db_GetCampaignCharacterName(int32_t textId)
{
    auto it = g_CampaignCharacterNames.find(textId);
    return it == g_CampaignCharacterNames.end() ? std::string() : it->second;
}
