// The card rows of ordinary matches, in six groups, each a template plus per-row values.
#include <initializer_list>
#include <vector>

#include "database/card_table_rows.h"

namespace {

// Linear search; an empty list gives false. The two difference functions below use it to name the
// rows that leave their template.
bool IsOneOf(int32_t id, std::initializer_list<int32_t> ids)
{
    for (int32_t candidate : ids) {
        if (candidate == id) {
            return true;
        }
    }
    return false;
}

// The values every row of this build shares unless its group or row says otherwise.
SCardDef CommonRecord()
{
    // Starts from the SCardDef defaults and replaces some of them, for example trapUses -1 by 1
    // and available -1 by 1. deckLimit, starCost and minLevel are not set and would stay -1, and
    // kind, cardClass, rarity, useTiming, effectCategory and targetKind would stay 0, so a new
    // builder must fill them itself.
    SCardDef card;
    card.sortOrder = 0;
    card.cardSet = 0;
    card.battleSide = 0;
    card.trapUses = 1;
    card.toDiscardPile = true;
    card.consumedOnUse = true;
    card.areaInner = -1;
    card.areaRadius = -1;
    card.hideAsStatus = false;
    card.unitId = 0;
    card.stackable = false;
    card.stackMode = 1;
    card.resolveKind = 1;
    card.effectTurns = 0;
    // The builders of the unit and status cards set no artist, so their cards carry this credit.
    card.artistTextId = 257;
    card.originTextId = kNoOriginTextId;
    card.available = 1;
    return card;
}

// Inserts the cards 0, 1 and 2. The empty text key leaves their texts lists empty, so
// Text_GetCardText returns an empty record for them.
void BuildCardBacks()
{
    SCardDef back = CommonRecord();
    back.pictureKey = "back";
    back.kind = CARD_KIND_NONE;
    back.cardClass = CARD_CLASS_NONE;
    back.useTiming = 0;
    back.rarity = 0;
    back.effectCategory = 0;
    back.deckLimit = 0;
    back.starCost = 0;
    back.minLevel = 0;
    back.targetKind = 0;
    // Replaces the 1 that CommonRecord puts into stackMode and resolveKind.
    back.stackMode = 0;
    back.resolveKind = 0;
    back.artistTextId = kNoArtistTextId;
    // Db_FinishAndInsertCard takes its record by reference and may write texts into it, so the
    // copy is made first. With an empty key and kind 0 nothing is written here.
    SCardDef again = back;
    Db_FinishAndInsertCard(0, back, "");
    Db_FinishAndInsertCard(2, again, "");
    // Card 1 stands in the discard pile for a discarded hyper card.
    SCardDef discarded = again;
    // Everything not set here comes from the card back, such as the missing artist credit and the
    // zeros for cost, rarity and deck limit. Kind 1 also becomes the frame class, since the card
    // is not hyper.
    discarded.kind = CARD_KIND_DISCARDED_HYPER;
    discarded.cardClass = CARD_CLASS_NORMAL;
    discarded.minLevel = 1;
    discarded.pictureKey = "skylark";
    Db_FinishAndInsertCard(1, discarded, "");
}

// The rows are filled by position, so two number columns swapped by mistake would still compile.
// originTextId must lie between 290 and 301, the ids that have a cell in the unit-origin atlas.
struct SUnitCardRow {
    int32_t id;
    const char* picture;
    int32_t unitId;
    int32_t sortOrder;
    int32_t originTextId;
    const char* textKey;
};

// The unit table must be filled before this runs: Db_FinishAndInsertCard looks up each unitId for
// the hit-point caption, and the frame class later depends on the same unit.
void BuildUnitCards()
{
    // The order of the rows is free, because the card table sorts by id. sortOrder is not unique:
    // the cards 54, 2009, 2010 and 2011 share 9. Pictures are shared too, as 80 to 85 and 86 to 91
    // use the same six names with different units. A neutral frame depends on the card id, 80 to
    // 85, and not on a column here.
    static const SUnitCardRow rows[] = {
        {50, "zib", 100, 0, 292, "CARD_UNIT_ZIB"},
        {94, "zibd", 20002, 1, 293, "CARD_UNIT_ZIBD"},
        {51, "sefa", 104, 2, 292, "CARD_UNIT_SEFA"},
        {52, "ilka", 109, 3, 294, "CARD_UNIT_ILKA"},
        {92, "zerline", 20000, 4, 293, "CARD_UNIT_ZERLINE"},
        {96, "haldor", 20004, 5, 293, "CARD_UNIT_HALDOR"},
        {97, "vesna", 20005, 6, 293, "CARD_UNIT_VESNA"},
        {2007, "vovar", 20014, 7, 293, "CARD_UNIT_VOVARIZOVERE"},
        {53, "pellira", 101, 8, 296, "CARD_UNIT_PELLIRA"},
        {54, "lisette", 105, 9, 296, "CARD_UNIT_LISETTE"},
        {93, "orla", 20001, 10, 296, "CARD_UNIT_ORLA"},
        {95, "marnie", 20003, 11, 296, "CARD_UNIT_MARNIE"},
        {98, "roswen", 20006, 12, 296, "CARD_UNIT_ROSWEN"},
        {2001, "teodora", 20008, 13, 296, "CARD_UNIT_TEODORA"},
        {55, "nerith", 110, 14, 295, "CARD_UNIT_NERITH"},
        {2005, "nerithsp", 20012, 15, 295, "CARD_UNIT_NERITHMILITARY"},
        {2000, "brigid", 20007, 16, 295, "CARD_UNIT_BRIGID"},
        {2003, "quillan", 20010, 17, 295, "CARD_UNIT_QUILLAN"},
        {2006, "dazu", 20013, 18, 295, "CARD_UNIT_DAZUZUZARAR"},
        {56, "odile", 102, 19, 299, "CARD_UNIT_ODILE"},
        {57, "orsay", 106, 20, 299, "CARD_UNIT_ORSAY"},
        {58, "garrow", 111, 21, 299, "CARD_UNIT_GARROW"},
        {2004, "maelis", 20011, 22, 299, "CARD_UNIT_MAELIS"},
        {59, "toren", 103, 23, 290, "CARD_UNIT_TOREN"},
        {60, "bombo", 107, 24, 290, "CARD_UNIT_BOMBO"},
        {2002, "nbombo", 20009, 25, 291, "CARD_UNIT_MIXEDBOMBO"},
        {61, "minette", 112, 26, 290, "CARD_UNIT_MINETTE"},
        {65, "minette", 150, 26, 290, "CARD_UNIT_MINETTE_MP"},
        {2008, "ilkas", 20015, 25, 300, "CARD_UNIT_ILKASCRAMBLE"},
        {2009, "corbin", 20016, 9, 295, "CARD_UNIT_CORBIN"},
        {2010, "tibbet", 20017, 9, 292, "CARD_UNIT_TIBBET"},
        {2011, "parsnip", 20018, 9, 292, "CARD_UNIT_PARSNIP"},
        {2012, "sabeline", 20019, 11, 300, "CARD_UNIT_SABELINE"},
        {2013, "cipher", 20020, 11, 297, "CARD_UNIT_CIPHER"},
        {2014, "cipherhead", 30000, 11, 297, "CARD_UNIT_CIPHER_HEAD"},
        {2015, "velm", 20021, 13, 301, "CARD_UNIT_VELMORROW"},
        {2016, "elowen", 20022, 13, 301, "CARD_UNIT_ELOWEN"},
        {2017, "sefad", 20023, 13, 293, "CARD_UNIT_SEFA_DANGEROUS"},
        {2018, "tmsw_2_", 20024, 13, 290, "CARD_UNIT_MINETTE_CASUAL"},
        {2019, "tmsw", 30001, 13, 290, "CARD_UNIT_MINETTE_SWEETEATER"},
        {2020, "pellirab", 20025, 14, 298, "CARD_UNIT_PELLIRA_V2"},
        {2021, "ysolde", 20026, 15, 295, "CARD_UNIT_YSOLDE"},
        {2022, "marisol", 20027, 15, 299, "CARD_UNIT_MARISOL"},
        {2023, "mar_minion", 30002, 15, 299, "CARD_UNIT_MARMINION"},
        {2024, "ottoline", 20028, 18, 292, "CARD_UNIT_OTTOLINE"},
        {2025, "amarante", 20029, 18, 300, "CARD_UNIT_AMARANTE"},
        {2026, "fennick", 20030, 19, 300, "CARD_UNIT_FENNICK"},
        {2027, "lancel", 20031, 19, 294, "CARD_UNIT_LANCEL"},
        {2028, "nemeth", 20032, 20, 296, "CARD_UNIT_NEMETH"},
        {2029, "solenne", 20033, 20, 295, "CARD_UNIT_SOLENNE"},
        {2030, "lovelies", 20034, 21, 295, "CARD_UNIT_LOVELIES"},
        {80, "chicken", 10000, 0, 292, "CARD_UNIT_CHICKEN"},
        {81, "ball", 10001, 0, 296, "CARD_UNIT_GYROBALL"},
        {82, "seagull", 10002, 0, 299, "CARD_UNIT_SEAGULL"},
        {83, "master", 10015, 0, 292, "CARD_UNIT_MANAGER"},
        {84, "bossrobo", 10016, 0, 296, "CARD_UNIT_TINKERROBOT"},
        {85, "castle", 10017, 0, 299, "CARD_UNIT_CASTLE"},
        {86, "chicken", 10018, 27, 292, "CARD_UNIT_CHICKEN_MP"},
        {87, "ball", 10019, 28, 296, "CARD_UNIT_GYROBALL_MP"},
        {88, "seagull", 10020, 29, 299, "CARD_UNIT_SEAGULL_MP"},
        {89, "master", 10021, 30, 292, "CARD_UNIT_MANAGER_MP"},
        {90, "bossrobo", 10022, 31, 296, "CARD_UNIT_TINKERROBOT_MP"},
        {91, "castle", 10023, 32, 299, "CARD_UNIT_CASTLE_MP"},
    };
    for (const SUnitCardRow& row : rows) {
        // A fresh record per row, so that no text or caption carries over from the previous card.
        SCardDef card = CommonRecord();
        card.kind = CARD_KIND_UNIT;
        // Normal class keeps unit cards out of the name labels, which are built for hyper cards
        // only.
        card.cardClass = CARD_CLASS_NORMAL;
        card.useTiming = 0;
        card.rarity = 4;
        card.effectCategory = 0;
        card.deckLimit = 0;
        card.starCost = 0;
        card.minLevel = 0;
        card.targetKind = 0;
        card.stackMode = 0;
        card.resolveKind = 0;
        card.available = 1;
        card.pictureKey = row.picture;
        card.unitId = row.unitId;
        card.sortOrder = row.sortOrder;
        card.originTextId = row.originTextId;
        Db_FinishAndInsertCard(row.id, card, row.textKey);
    }
}

// There are no columns for rarity, deckLimit and cardSet; these come from the template and
// ApplyHyperDifferences. A row therefore cannot be moved to the normal table unchanged. Row 100
// reads as kind 3, useTiming 2, battleSide 1, effectCategory 3, targetKind 1, starCost 10,
// minLevel 0 and artist 257.
struct SHyperCardRow {
    int32_t id;
    const char* picture;
    const char* textKey;
    int32_t kind;
    int32_t useTiming;
    int32_t battleSide;
    int32_t effectCategory;
    int32_t targetKind;
    int32_t starCost;
    int32_t minLevel;
    int32_t artistTextId;
};

// Changes the fields in which a few hyper cards differ, on top of a filled template; an id in no
// list passes through untouched. Card 103 comes out with stackMode 3, resolveKind 3 and
// effectTurns 2, while its trapUses and areas stay as they were.
void ApplyHyperDifferences(int32_t id, SCardDef& card)
{
    // The other hyper rows have cardSet 0 and deckLimit 0.
    if (IsOneOf(id, {112, 113})) {
        card.cardSet = 1;
        card.deckLimit = 3;
    }
    // Raises the 4 that BuildHyperCards has set, so the template must be filled first.
    if (IsOneOf(id, {1106, 1107, 1108, 1109})) {
        card.rarity = 5;
    }
    if (IsOneOf(id, {100, 103, 104, 105, 109, 116, 118, 119, 121, 122, 130, 131, 751, 1107})) {
        card.stackMode = 3;
    }
    // These five are all in the stackMode 3 list above. The other nine cards of that list keep
    // resolveKind 1, so neither field can be derived from the other.
    if (IsOneOf(id, {103, 105, 109, 116, 130})) {
        card.resolveKind = 3;
    }
    // The branches exclude each other, and the first list that holds the id wins. A card in none
    // of them keeps 0 turns, even with stackMode 3, as card 130 shows.
    if (IsOneOf(id, {100, 104, 116, 118, 121, 124, 125, 126, 131, 1107})) {
        card.effectTurns = 99;
    } else if (id == 109) {
        card.effectTurns = 6;
    } else if (IsOneOf(id, {103, 105, 132, 134, 135, 751})) {
        card.effectTurns = 2;
    } else if (IsOneOf(id, {119, 122})) {
        card.effectTurns = 1;
    }
    // Three values occur among the hyper cards: 0 for card 760, -1 for 761 to 764 and 1 for the
    // rest, whether or not they are traps.
    if (id == 760) {
        card.trapUses = 0;
    } else if (IsOneOf(id, {761, 762, 763, 764})) {
        card.trapUses = -1;
    }
    // Card 133 departs from the template in this flag alone, while card 762 also clears
    // consumedOnUse below.
    if (IsOneOf(id, {133, 762})) {
        card.toDiscardPile = false;
    }
    if (id == 762) {
        card.consumedOnUse = false;
    }
    // Rows outside these lists keep -1 for both values. For card 755 only the radius changes, as
    // its inner value is -1 already.
    if (IsOneOf(id, {115, 119})) {
        card.areaInner = 0;
        card.areaRadius = 2;
    } else if (id == 755) {
        card.areaInner = -1;
        card.areaRadius = 1;
    }
    // BuildStatusCards gives its cards the same 0; the other hyper rows keep the 1.
    if (IsOneOf(id, {3001, 3005})) {
        card.available = 0;
    }
}

// Compared with the hyper row, cardSet is added after kind, rarity after battleSide, and deckLimit
// before starCost. Row 150 reads as kind 2, cardSet 1, useTiming 1, battleSide 0, rarity 1,
// effectCategory 11, targetKind 1, deckLimit 3, starCost 3, minLevel 0 and artist 261.
struct SNormalCardRow {
    int32_t id;
    const char* picture;
    const char* textKey;
    int32_t kind;
    int32_t cardSet;
    int32_t useTiming;
    int32_t battleSide;
    int32_t rarity;
    int32_t effectCategory;
    int32_t targetKind;
    int32_t deckLimit;
    int32_t starCost;
    int32_t minLevel;
    int32_t artistTextId;
};

// The normal card that is inserted among the hyper cards, after 755.
constexpr int32_t kGiftAmongHypers = 756;

// Two builders read this list: BuildHyperCards takes row 756 and BuildNormalCards the others, so
// each row is inserted once. The list is made at the first call and then shared by reference.
const std::vector<SNormalCardRow>& NormalRows()
{
    // Some patterns hold for all rows and help to check a new one. Battle cards (kind 3) have
    // useTiming 2 and a battleSide other than 0, and the other kinds have battleSide 0. Trap cards
    // (kind 4) have starCost 0 and targetKind 2. A starCost may be negative, like the -50 of cards
    // 1000 and 1030, and is passed on as it stands.
    static const std::vector<SNormalCardRow> rows = {
        {756, "redblue", "CARD_GIFT_REDBLUE", 6, 0, 1, 0, 4, 9, 4, 0, 0, 0, 284},
        {150, "dash", "CARD_BOOST_DASH", 2, 1, 1, 0, 1, 11, 1, 3, 3, 0, 261},
        {159, "custard", "CARD_BOOST_CUSTARD", 2, 1, 1, 0, 3, 7, 1, 3, 0, 3, 268},
        {151, "cookie", "CARD_BOOST_COOKIE", 2, 1, 1, 0, 1, 7, 1, 3, 0, 0, 275},
        {161, "privilege", "CARD_BOOST_PRINCESS", 2, 2, 1, 0, 3, 2, 1, 1, 20, 3, 282},
        {152, "lashout", "CARD_BOOST_FLIPOUT", 2, 1, 1, 0, 1, 8, 1, 3, 0, 0, 259},
        {154, "splendid", "CARD_BOOST_MERRYCHIME", 2, 1, 1, 0, 2, 1, 1, 1, 0, 0, 266},
        {155, "xms", "CARD_BOOST_NICEPRESENT", 2, 1, 1, 0, 2, 2, 1, 1, 10, 1, 273},
        {160, "extend", "CARD_BOOST_EXTEND", 2, 2, 1, 0, 3, 7, 1, 1, 10, 2, 280},
        {153, "farshot", "CARD_BOOST_LONGSHOT", 2, 2, 1, 0, 1, 6, 3, 3, 5, 0, 257},
        {158, "crystalline", "CARD_BOOST_RIGIDPRISM", 2, 2, 1, 0, 2, 12, 1, 1, 20, 1, 264},
        {162, "blazeup", "CARD_BATTLE_ONFIRE", 3, 1, 2, 1, 1, 3, 1, 3, 5, 0, 271},
        {163, "usabit", "CARD_BATTLE_RBITS", 3, 1, 2, 1, 1, 4, 1, 3, 3, 1, 278},
        {165, "cannon", "CARD_BATTLE_HEAVYCANNON", 3, 2, 2, 1, 2, 3, 1, 3, 20, 2, 285},
        {166, "shield", "CARD_BATTLE_SHIELD", 3, 2, 2, 3, 2, 4, 1, 3, 5, 2, 262},
        {164, "prismring", "CARD_BATTLE_RAINBOW", 3, 1, 2, 1, 1, 5, 1, 3, 5, 1, 269},
        {168, "flipside", "CARD_BATTLE_REVERSE", 3, 2, 2, 1, 3, 3, 5, 1, 10, 2, 276},
        {167, "lstbtl", "CARD_BATTLE_FINALBATTLE", 3, 1, 2, 1, 3, 3, 5, 1, 30, 3, 283},
        {200, "spoiler", "CARD_TRAP_BADCUSTARD", 4, 1, 1, 0, 1, 8, 2, 3, 0, 0, 260},
        {201, "hammer", "CARD_TRAP_TIBBET", 4, 1, 1, 0, 1, 6, 2, 3, 0, 0, 267},
        {211, "skylark", "CARD_TRAP_SKYLARK", 4, 1, 1, 0, 3, 8, 2, 1, 0, 3, 274},
        {207, "assault", "CARD_TRAP_ASSAULT", 4, 1, 1, 0, 2, 9, 2, 3, 0, 1, 281},
        {202, "danger", "CARD_TRAP_DANGEROUSCUSTARD", 4, 1, 1, 0, 1, 8, 2, 3, 0, 0, 258},
        {212, "playshop", "CARD_TRAP_PLAYSHOP", 4, 2, 1, 0, 3, 1, 2, 1, 0, 1, 265},
        {210, "flame", "CARD_TRAP_FLAMETHROWER", 4, 2, 1, 0, 2, 6, 2, 3, 0, 2, 272},
        {204, "raid", "CARD_TRAP_INVASION", 4, 2, 1, 0, 1, 9, 2, 3, 0, 0, 279},
        {206, "scorch", "CARD_TRAP_SCORCH", 4, 2, 1, 0, 1, 3, 2, 3, 0, 0, 286},
        {205, "flyaway", "CARD_TRAP_GOAWAY", 4, 2, 1, 0, 1, 11, 2, 3, 0, 0, 263},
        {203, "savings", "CARD_TRAP_PIGGYBANK", 4, 2, 1, 0, 1, 1, 2, 3, 0, 0, 270},
        {208, "midnight", "CARD_TRAP_TRAGEDY", 4, 2, 1, 0, 2, 2, 2, 3, 0, 2, 277},
        {209, "swap", "CARD_TRAP_EXCHANGE", 4, 2, 1, 0, 2, 13, 2, 1, 0, 1, 284},
        {250, "overthere", "CARD_EVENT_HEREANDTHERE", 5, 1, 1, 0, 1, 8, 4, 3, 10, 1, 261},
        {254, "prchange", "CARD_EVENT_GIFTEXCHANGE", 5, 1, 1, 0, 2, 8, 4, 3, 10, 2, 268},
        {253, "outofammo", "CARD_EVENT_OUTOFAMMO", 5, 1, 1, 0, 2, 8, 5, 3, 5, 1, 275},
        {258, "revive", "CARD_EVENT_FORCEDREVIVAL", 5, 2, 1, 0, 2, 8, 5, 3, 30, 2, 282},
        {261, "sealing", "CARD_EVENT_SEALEDGUARDIAN", 5, 2, 1, 0, 3, 6, 4, 1, 50, 4, 259},
        {259, "skirmish", "CARD_EVENT_SKIRMISH", 5, 1, 1, 0, 3, 9, 5, 1, 50, 3, 266},
        {260, "dearcompanion", "CARD_EVENT_DEARCOMPANION", 5, 2, 1, 0, 3, 9, 5, 1, 30, 0, 273},
        {251, "horde", "CARD_EVENT_SEAGULLS", 5, 2, 1, 0, 1, 6, 4, 3, 0, 0, 280},
        {252, "holy", "CARD_EVENT_SILENTEVE", 5, 1, 1, 0, 1, 1, 5, 1, 0, 0, 257},
        {255, "gromble", "CARD_EVENT_GROMBLE", 5, 2, 1, 0, 2, 8, 5, 3, 5, 1, 264},
        {257, "earnest", "CARD_EVENT_ALLOUTMODE", 5, 2, 1, 0, 2, 3, 4, 3, 30, 2, 271},
        {256, "dinner", "CARD_EVENT_DINNER", 5, 2, 1, 0, 2, 7, 4, 3, 10, 2, 260},
        {1000, "tactretr", "CARD_BATTLE_RETREAT", 3, 5, 2, 3, 1, 0, 1, 3, -50, 0, 278},
        {1001, "wagon", "CARD_BOOST_SOLITARYWAGON", 2, 5, 1, 0, 1, 11, 1, 3, 30, 2, 285},
        {1002, "ambush", "CARD_BOOST_AMBUSH", 2, 5, 1, 0, 1, 9, 4, 3, 20, 2, 262},
        {1003, "research", "CARD_BOOST_PASSIONATE", 2, 5, 1, 0, 2, 2, 1, 1, 5, 1, 269},
        {1004, "prespriv", "CARD_BOOST_PRESIDENT", 2, 5, 1, 0, 1, 1, 1, 3, 10, 3, 276},
        {1005, "shieldinv", "CARD_BATTLE_SHIELDCOUNTER", 3, 5, 2, 3, 2, 0, 2, 1, 20, 3, 283},
        {1006, "blendanom", "CARD_EVENT_BLENDANOMALY", 5, 5, 1, 0, 3, 13, 4, 1, 10, 1, 260},
        {1007, "solici", "CARD_EVENT_SOLICITATION", 5, 5, 1, 0, 2, 2, 4, 1, 30, 2, 267},
        {1008, "cheepcheep", "CARD_TRAP_CHEEPCHEEP", 4, 5, 1, 0, 3, 9, 2, 1, 0, 1, 274},
        {1009, "mimic", "CARD_BOOST_MIMIC", 2, 5, 1, 0, 3, 13, 3, 3, 5, 2, 281},
        {1010, "recallseal", "CARD_TRAP_LOCKEDRECALL", 4, 5, 1, 0, 2, 8, 2, 3, 0, 0, 258},
        {1020, "overdrive", "CARD_BATTLE_OVERDRIVE", 3, 6, 2, 1, 3, 9, 1, 1, 30, 3, 265},
        {1021, "crueljest", "CARD_TRAP_CRUELJEST", 4, 6, 1, 0, 1, 8, 2, 3, 0, 2, 272},
        {1022, "completionreward", "CARD_BOOST_COMPLETIONREWARD", 2, 6, 1, 0, 1, 1, 1, 1, 0, 0, 279},
        {1023, "extension", "CARD_BATTLE_EXTENSION", 3, 6, 2, 1, 2, 9, 1, 3, 10, 3, 286},
        {1024, "gallantduel", "CARD_BOOST_GALLANTDUEL", 2, 6, 1, 0, 1, 9, 3, 3, 10, 2, 258},
        {1025, "whimoffate", "CARD_EVENT_WHIMOFFATE", 5, 6, 1, 0, 3, 8, 4, 1, 10, 0, 263},
        {1026, "presentthief", "CARD_TRAP_PRESENTTHIEF", 4, 6, 1, 0, 2, 8, 2, 3, 0, 2, 270},
        {1027, "quickrestoration", "CARD_BATTLE_QUICKRESTORATION", 3, 6, 2, 1, 1, 9, 1, 3, 10, 1, 277},
        {1028, "muddlednight", "CARD_EVENT_MUDDLEDNIGHT", 5, 6, 1, 0, 2, 8, 4, 1, 5, 2, 284},
        {1029, "novabeam", "CARD_EVENT_NOVABEAM", 5, 6, 1, 0, 3, 6, 4, 1, 50, 3, 261},
        {1030, "jinxtoken", "CARD_GIFT_JINXTOKEN", 6, 6, 1, 0, 2, 8, 4, 1, -50, 0, 268},
        {1031, "galecharm", "CARD_GIFT_GALECHARM", 6, 6, 1, 0, 3, 11, 1, 1, 0, 0, 275},
        {1040, "darkside", "CARD_BATTLE_SHADYDEALINGS", 3, 7, 2, 1, 2, 1, 2, 3, 10, 1, 282},
        {1041, "party", "CARD_EVENT_PARTYTIME", 5, 7, 1, 0, 1, 8, 4, 3, 20, 2, 259},
        {1042, "lootbandit", "CARD_BOOST_LOOTBANDIT", 2, 7, 1, 0, 1, 2, 1, 3, 10, 1, 266},
        {1043, "lostchild", "CARD_GIFT_LOSTCHILD", 6, 7, 1, 0, 1, 11, 1, 1, 0, 0, 273},
        {1044, "wanted", "CARD_TRAP_WANTED", 4, 7, 1, 0, 2, 3, 2, 3, 0, 2, 280},
        {1045, "price", "CARD_GIFT_COSTOFMIGHT", 6, 7, 1, 0, 3, 2, 1, 1, 0, 0, 257},
        {1046, "desperate", "CARD_BATTLE_RECKLESSTUNING", 3, 7, 2, 1, 1, 13, 2, 3, 10, 1, 264},
        {1047, "pathblockers", "CARD_BOOST_PATHBLOCKERS", 2, 7, 1, 0, 1, 8, 3, 3, 13, 0, 271},
        {1048, "corvenhold", "CARD_EVENT_CORVENHOLD", 5, 7, 1, 0, 2, 3, 4, 3, 30, 2, 278},
        {1049, "bombotransformation", "CARD_TRAP_BOMBOTRANSFORMATION", 4, 7, 1, 0, 1, 8, 2, 3, 0, 1, 285},
        {1050, "bombosnatcher", "CARD_GIFT_BOMBOTHESNATCHER", 6, 7, 1, 0, 2, 1, 1, 1, 0, 0, 262},
        {1051, "bloodlust", "CARD_GIFT_BLOODLUST", 6, 7, 1, 0, 3, 9, 1, 1, 0, 0, 269},
        {1100, "vday18_", "CARD_GIFT_VALENTINESDAY2018", 6, 0, 3, 0, 4, 0, 1, 1, 0, 0, 276},
    };
    return rows;
}

// The counterpart of ApplyHyperDifferences for the normal rows; it touches only fields that have
// no column in SNormalCardRow. Card 1004 comes out with stackMode 5, resolveKind 5 and effectTurns
// 2; card 150 gets the same two modes but keeps 0 turns.
void ApplyNormalDifferences(int32_t id, SCardDef& card)
{
    // An id belongs in one of these lists at most, as only the first match counts.
    if (IsOneOf(id, {150, 206, 253, 259, 1001, 1004, 1010})) {
        card.stackMode = 5;
    } else if (IsOneOf(id, {152, 154, 158, 160, 202, 257, 1048})) {
        card.stackMode = 3;
    } else if (IsOneOf(id, {252, 1003})) {
        card.stackMode = 6;
    }
    // Both lists are parts of those above: 206, 253 and 259 have stackMode 5, and 257 and 1048
    // have stackMode 3, yet they keep resolveKind 1. The cards with stackMode 6 keep it too.
    if (IsOneOf(id, {150, 1001, 1004, 1010})) {
        card.resolveKind = 5;
    } else if (IsOneOf(id, {152, 154, 158, 160, 202})) {
        card.resolveKind = 3;
    }
    // The turns do not follow from the stack mode: 153, 155 and 251 have 99 turns with stackMode
    // 1, while 206 has stackMode 5 and 0 turns.
    if (IsOneOf(id, {152, 153, 154, 155, 158, 160, 251, 252, 255, 256, 257, 260, 1001, 1003,
                     1020})) {
        card.effectTurns = 99;
    } else if (IsOneOf(id, {259, 1048})) {
        card.effectTurns = 6;
    } else if (id == 1010) {
        card.effectTurns = 3;
    } else if (IsOneOf(id, {253, 258, 1004})) {
        card.effectTurns = 2;
    } else if (IsOneOf(id, {204, 1008})) {
        card.effectTurns = 1;
    }
    // The two cards with stackMode 6 are also the only stackable ones in the main rows.
    if (IsOneOf(id, {252, 1003})) {
        card.stackable = true;
    }
    // The other normal cards keep the common value of 1.
    if (id == 1026) {
        card.trapUses = 2;
    }
    // Card 1030 is still consumed on use, since consumedOnUse stays true.
    if (id == 1030) {
        card.toDiscardPile = false;
    }
}

// Copies the columns over the common record. The differences must go in before
// Db_FinishAndInsertCard, because the table stores a copy and later changes would be lost.
void InsertNormalCard(const SNormalCardRow& row)
{
    SCardDef card = CommonRecord();
    card.cardClass = CARD_CLASS_NORMAL;
    card.kind = row.kind;
    card.cardSet = row.cardSet;
    card.useTiming = row.useTiming;
    card.battleSide = row.battleSide;
    card.rarity = row.rarity;
    card.effectCategory = row.effectCategory;
    card.targetKind = row.targetKind;
    card.deckLimit = row.deckLimit;
    card.starCost = row.starCost;
    card.minLevel = row.minLevel;
    card.artistTextId = row.artistTextId;
    card.pictureKey = row.picture;
    ApplyNormalDifferences(row.id, card);
    Db_FinishAndInsertCard(row.id, card, row.textKey);
}

// Inserts the 69 hyper rows and, between them, the normal card 756. With its three texts set, each
// hyper card is a candidate for a name label. Those labels are handed out by ascending id up to
// 72, and hyper cards from other builders count towards that limit as well.
void BuildHyperCards()
{
    // Some cards share a picture and an artist, such as 136 with 137, or 138 with 3000 and 3001,
    // and differ in text key and other columns. Kind 11 occurs twice, for 127 and 129.
    static const SHyperCardRow rows[] = {
        {100, "hypmode", "CARD_HYPER_ZIB", 3, 2, 1, 3, 1, 10, 0, 257},
        {114, "sweet", "CARD_HYPER_ZIBD", 2, 1, 0, 2, 1, 20, 2, 264},
        {116, "castoff", "CARD_HYPER_HALDOR", 2, 1, 0, 3, 1, 10, 1, 271},
        {117, "dancea", "CARD_HYPER_VESNA", 5, 1, 0, 6, 4, 10, 1, 278},
        {118, "danceb", "CARD_HYPER_VESNA2", 4, 0, 0, 6, 2, 0, 1, 285},
        {101, "gamble", "CARD_HYPER_SEFA", 5, 1, 0, 6, 4, 13, 2, 260},
        {102, "present", "CARD_HYPER_ILKA", 5, 1, 0, 2, 4, 30, 1, 260},
        {136, "santajob", "CARD_HYPER_ILKASCRAMBLE", 6, 1, 0, 1, 4, 0, 0, 262},
        {137, "santajob", "CARD_HYPER_ILKASCRAMBLE_EFFECT", 2, 0, 0, 8, 4, 0, 0, 262},
        {103, "accel", "CARD_HYPER_PELLIRA", 2, 1, 0, 3, 1, 30, 2, 269},
        {104, "bind", "CARD_HYPER_LISETTE", 5, 1, 0, 8, 4, 10, 2, 261},
        {105, "nonsense", "CARD_HYPER_NERITH", 2, 1, 0, 3, 1, 30, 2, 276},
        {115, "bigbang", "CARD_HYPER_MARNIE", 4, 1, 0, 6, 3, 0, 2, 283},
        {119, "blazing", "CARD_HYPER_ROSWEN", 2, 1, 0, 8, 1, 10, 2, 260},
        {122, "crystalb", "CARD_HYPER_TEODORA", 2, 1, 0, 4, 1, 20, 0, 267},
        {121, "selfd", "CARD_HYPER_BRIGID", 3, 2, 1, 3, 1, 10, 2, 274},
        {124, "delta", "CARD_HYPER_QUILLAN", 5, 1, 0, 8, 1, 20, 1, 281},
        {125, "whim", "CARD_HYPER_MAELIS", 5, 1, 0, 9, 1, 30, 2, 258},
        {126, "awakening", "CARD_HYPER_NERITHM", 2, 3, 1, 9, 1, 20, 1, 265},
        {127, "dazufuse", "CARD_HYPER_DAZUZUZARAR", 11, 1, 0, 6, 4, 30, 2, 272},
        {128, "sbftibomb", "CARD_HYPER_DAZUZUZARAR2", 4, 0, 0, 6, 2, 0, 2, 279},
        {129, "melting", "CARD_HYPER_VOVARIZOVERE", 11, 1, 0, 8, 4, -50, 2, 286},
        {134, "turbo", "CARD_HYPER_BOSSROBO", 2, 1, 0, 3, 1, 20, 1, 263},
        {135, "immovable", "CARD_HYPER_CASTLE", 2, 1, 0, 3, 1, 20, 2, 269},
        {133, "banned", "CARD_HYPER_MASTER", 6, 1, 0, 8, 4, -50, 0, 267},
        {132, "rush", "CARD_HYPER_SEAGULL", 2, 1, 0, 3, 3, 20, 2, 270},
        {130, "golden", "CARD_HYPER_CHICKEN", 4, 1, 0, 1, 3, 0, 1, 272},
        {131, "reflective", "CARD_HYPER_BALL", 3, 2, 3, 3, 1, 5, 0, 277},
        {106, "bigrocket", "CARD_HYPER_ODILE", 2, 1, 0, 6, 3, -50, 0, 284},
        {107, "bombard", "CARD_HYPER_ORSAY", 5, 1, 0, 6, 4, 30, 1, 261},
        {108, "blue2nd", "CARD_HYPER_GARROW", 3, 2, 1, 3, 1, 10, 1, 261},
        {109, "lead", "CARD_HYPER_TOREN", 2, 1, 0, 3, 1, 20, 2, 260},
        {110, "emerge", "CARD_HYPER_BOMBO", 2, 1, 0, 11, 3, 0, 0, 262},
        {123, "stunnel", "CARD_HYPER_MIXEDBOMBO", 5, 1, 0, 1, 4, -50, 0, 268},
        {111, "slaughter", "CARD_HYPER_MINETTE", 5, 1, 0, 6, 4, 40, 3, 262},
        {112, "hell", "CARD_HYPER_ZERLINE", 3, 2, 1, 3, 1, 0, 0, 275},
        {113, "bitdeploy", "CARD_HYPER_ORLA", 3, 2, 1, 3, 1, 20, 1, 282},
        {138, "ultwep", "CARD_HYPER_CORBIN", 3, 2, 1, 3, 1, -50, 2, 259},
        {3000, "ultwep", "CARD_CORBIN_EFFECT", 2, 0, 0, 3, 4, 0, 0, 259},
        {140, "evilspyprep", "CARD_HYPER_TIBBET", 5, 1, 0, 8, 4, 20, 1, 266},
        {141, "evilspyexec", "CARD_HYPER_TIBBET2", 6, 0, 0, 6, 4, 0, 0, 273},
        {142, "grommachine", "CARD_HYPER_PARSNIP", 3, 2, 1, 3, 1, 10, 2, 280},
        {143, "finalsurgery", "CARD_HYPER_SABELINE", 5, 1, 0, 3, 4, 10, 1, 257},
        {144, "ruler", "CARD_HYPER_CIPHER", 5, 3, 0, 8, 5, 30, 2, 264},
        {145, "hairlock", "CARD_HYPER_VELMORROW", 2, 1, 0, 11, 3, 10, 0, 271},
        {146, "heavywitch", "CARD_HYPER_ELOWEN", 2, 1, 0, 4, 1, 20, 1, 278},
        {147, "evilm", "CARD_HYPER_SEFADANGEROUS", 5, 1, 0, 8, 5, 13, 1, 285},
        {148, "mribic", "CARD_HYPER_MINETTECASUAL", 6, 1, 0, 6, 4, 30, 2, 262},
        {149, "mrevenge", "CARD_HYPER_MINETTESWEETEATER", 5, 1, 0, 3, 4, 30, 2, 269},
        {750, "revivalos", "CARD_HYPER_PELLIRA_V2", 5, 1, 0, 13, 4, -50, 0, 276},
        {751, "stealth", "CARD_HYPER_YSOLDE", 2, 1, 0, 8, 1, 10, 1, 283},
        {752, "piratesfly", "CARD_HYPER_MARISOL", 5, 1, 0, 6, 4, 20, 2, 258},
        {753, "flyingpirate", "CARD_HYPER_MARISOL2", 4, 0, 0, 9, 2, 0, 2, 260},
        {1106, "summer18_atk_", "CARD_HYPER_SUMMER2018_ATTACKER", 3, 2, 1, 3, 1, 20, 4, 269},
        {1107, "summer18_def_", "CARD_HYPER_SUMMER2018_DEFENDER", 5, 1, 0, 3, 4, 10, 4, 277},
        {1108, "summer18_supp_", "CARD_HYPER_SUMMER2018_SUPPORT", 2, 1, 0, 7, 3, 20, 4, 275},
        {1109, "summer18_extra_", "CARD_HYPER_SUMMER2018_AVENGER", 3, 2, 1, 3, 1, 20, 4, 279},
        {754, "christsmasher", "CARD_HYPER_OTTOLINE", 5, 1, 0, 6, 4, 10, 1, 267},
        {755, "truechristsmasher", "CARD_HYPER_OTTOLINETRUE", 5, 1, 0, 6, 4, 20, 2, 274},
        {757, "cookingtime", "CARD_HYPER_AMARANTE", 5, 1, 0, 7, 4, -50, 0, 281},
        {758, "wonderrover", "CARD_HYPER_FENNICK", 2, 1, 0, 13, 1, -50, 2, 258},
        {759, "bestrategy", "CARD_HYPER_LANCEL", 2, 1, 0, 13, 1, -50, 0, 265},
        {760, "hobbyshop", "CARD_HYPER_LANCEL2", 4, 1, 0, 8, 4, 0, 0, 272},
        {761, "photonrifle", "CARD_HYPER_NEMETH", 2, 1, 0, 3, 4, -50, 0, 279},
        {762, "spaceleapm", "CARD_HYPER_SOLENNE", 2, 1, 0, 11, 5, 0, 0, 286},
        {763, "spaceleap", "CARD_HYPER_SOLENNE2", 2, 1, 0, 11, 1, 10, 1, 263},
        {764, "specialstage", "CARD_HYPER_LOVELIES", 2, 1, 0, 11, 1, -50, 0, 270},
        {3001, "ultwep", "CARD_CIPHER_EFFECT", 2, 0, 0, 3, 4, 0, 0, 259},
        {3005, "sweeteater", "CARD_HYPER_SWEETEATER_EFFECT", 2, 0, 0, 3, 4, 0, 0, 277},
    };
    for (const SHyperCardRow& row : rows) {
        // Card 756 hangs on this row: BuildNormalCards skips it, so if row 757 is removed or gets
        // another id, the card is no longer inserted. Its place among the hyper cards does not
        // change the finished table, which is sorted by id.
        if (row.id == 757) {
            for (const SNormalCardRow& normal : NormalRows()) {
                if (normal.id == kGiftAmongHypers) {
                    InsertNormalCard(normal);
                }
            }
        }
        SCardDef card = CommonRecord();
        card.cardClass = CARD_CLASS_HYPER;
        // Starting values for all hyper cards; ApplyHyperDifferences below replaces the rarity of
        // 1106 to 1109 and the deckLimit of 112 and 113.
        card.rarity = 4;
        card.deckLimit = 0;
        card.kind = row.kind;
        card.useTiming = row.useTiming;
        card.battleSide = row.battleSide;
        card.effectCategory = row.effectCategory;
        card.targetKind = row.targetKind;
        card.starCost = row.starCost;
        card.minLevel = row.minLevel;
        card.artistTextId = row.artistTextId;
        card.pictureKey = row.picture;
        ApplyHyperDifferences(row.id, card);
        Db_FinishAndInsertCard(row.id, card, row.textKey);
    }
}

// Only id, picture and text vary between status cards; the loop gives all of them the same values
// for the rest.
struct SStatusCardRow {
    int32_t id;
    const char* picture;
    const char* textKey;
};

// Kind and class 0 give these cards frame class 0 and keep them out of the name labels. Unlike the
// card backs they have texts, keep 1 in stackMode and resolveKind, and use targetKind 4.
void BuildStatusCards()
{
    // Several rows reuse texts or pictures: 3002 and 3500 agree in both, 3004 and 3504 only in the
    // text, 3505 and 3506 only in the picture. 3007 and 3008 use the pictures of the hyper cards
    // 143 and 764. Because the first record of an id stays, row 2542 takes precedence over a row
    // of the same id in the co-op builders.
    static const SStatusCardRow rows[] = {
        {3006, "smokescreen", "CARD_SMOKESCREEN_EFFECT"},
        {3002, "atkbuff", "CARD_AMPATK_EFFECT"},
        {3003, "defbuff", "CARD_AMPDEF_EFFECT"},
        {3004, "evdbuff", "CARD_AMPEVD_EFFECT"},
        {3500, "atkbuff", "CARD_AMPATK_EFFECT"},
        {3501, "defbuff", "CARD_AMPDEF_EFFECT"},
        {3502, "movbuff", "CARD_AMPMOV_EFFECT"},
        {3503, "healthbuff", "CARD_AMPHP_EFFECT"},
        {3504, "evadebuff", "CARD_AMPEVD_EFFECT"},
        {3505, "recoverybuff", "CARD_AMPRECOVERY_EFFECT"},
        {3506, "recoverybuff", "CARD_HAND_BOOST_EFFECT"},
        {2542, "recoverydown", "CARD_BOSS_COOP_RECOVERY_DOWN"},
        {3007, "finalsurgery", "CARD_SABELINE_EFFECT"},
        {3008, "specialstage", "CARD_LOVELIES_EFFECT"},
    };
    for (const SStatusCardRow& row : rows) {
        SCardDef card = CommonRecord();
        card.kind = CARD_KIND_NONE;
        card.cardClass = CARD_CLASS_NONE;
        card.useTiming = 0;
        card.rarity = 0;
        card.effectCategory = 0;
        card.targetKind = 4;
        card.deckLimit = 0;
        card.starCost = 0;
        card.minLevel = 0;
        card.available = 0;
        card.pictureKey = row.picture;
        Db_FinishAndInsertCard(row.id, card, row.textKey);
    }
}

void BuildNormalCards()
{
    for (const SNormalCardRow& row : NormalRows()) {
        // BuildHyperCards inserts this row.
        if (row.id != kGiftAmongHypers) {
            InsertNormalCard(row);
        }
    }
}

struct SSeasonalCardRow {
    int32_t id;
    const char* picture;
    const char* textKey;
    int32_t kind;
    int32_t useTiming;
    int32_t battleSide;
    int32_t starCost;
    int32_t minLevel;
    int32_t artistTextId;
};

// Seasonal class is neither normal nor hyper, so the frame class equals the kind and no name label
// is made. Card 1110, kind 3, gets frame 3, and the rows of kind 0 get frame 0.
void BuildSeasonalCards()
{
    // Card 1101 uses the picture of the normal card 1100 with a text of its own. The five rows
    // with kind 0 share the picture "dash" with the boost card 150.
    static const SSeasonalCardRow rows[] = {
        {1101, "vday18_", "CARD_GIFT_VALENTINESDAY2018_BINDER", 6, 0, 0, 0, 0, 257},
        {1102, "dash", "CARD_MINIGAME_TURNSKIP", 0, 0, 0, 0, 0, 257},
        {1103, "dash", "CARD_MINIGAME_REVERSEMOVEMENT", 0, 0, 0, 0, 0, 257},
        {1104, "dash", "CARD_MINIGAME_DOUBLEDICE", 0, 0, 0, 0, 0, 257},
        {1105, "dash", "CARD_MINIGAME_FROSTWALKER", 0, 0, 0, 0, 0, 257},
        {1110, "xmas2018_offense", "CARD_XMAS2018_GROWNUPSNOWBALLFIGHT", 3, 4, 2, 10, 2, 269},
        {1111, "xmas2018_defense", "CARD_XMAS2018_SNOWBALLREFLECTOR", 3, 4, 3, 10, 1, 275},
        {1112, "dash", "CARD_XMAS2018_SNOWBALLFIGHTBAN", 0, 0, 0, 0, 0, 257},
    };
    for (const SSeasonalCardRow& row : rows) {
        SCardDef card = CommonRecord();
        card.cardClass = CARD_CLASS_SEASONAL;
        // Seasonal rows have no difference step, so a card with another rarity, target or deck
        // limit would need a new column or a step of its own.
        card.rarity = 5;
        card.effectCategory = 0;
        card.targetKind = 1;
        card.deckLimit = 1;
        card.kind = row.kind;
        card.useTiming = row.useTiming;
        card.battleSide = row.battleSide;
        card.starCost = row.starCost;
        card.minLevel = row.minLevel;
        card.artistTextId = row.artistTextId;
        card.pictureKey = row.picture;
        Db_FinishAndInsertCard(row.id, card, row.textKey);
    }
}

} // namespace

// No id appears in two of the six groups, so their order does not affect the result. A new row
// must use a free id: with one already taken, the earlier record stays and the new row has no
// effect. The frame classes are still 0 when this returns; Db_BuildCardTable assigns them
// afterwards.
void Db_BuildMainCardRows()
{
    BuildCardBacks();
    BuildUnitCards();
    BuildHyperCards();
    BuildStatusCards();
    BuildNormalCards();
    BuildSeasonalCards();
}
