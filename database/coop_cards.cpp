// The cards of the co-operative boss battles: co-op player cards, boss unit and action cards, the
// co-op boost, the role hyper cards and the class skills.
#include "database/card_face_texts.h"
#include "database/card_table_rows.h"

namespace {

// Fields every co-op row sets alike (apart from the per-group values).
SCardDef CoopRecord()
{
    // Fields not set here or by a builder keep what SCardDef itself gives them. Every builder
    // below sets the kind, class, timing, rarity, effect category, deck limit, star cost, minimum
    // level, target, stacking, resolving, turns, artist and picture on top of this record, so a
    // new builder has to do the same.
    SCardDef card;
    card.sortOrder = 0;
    // Stays 0 except for the player cards 2602, 2603 and 2604, which get sets 6, 5 and 2.
    card.cardSet = 0;
    card.battleSide = 0;
    // The player cards 2606 and 2617 change this to 0 and 2612 changes it to -1; the other co-op
    // cards keep 1, whatever their kind.
    card.trapUses = 1;
    card.toDiscardPile = true;
    // The pair -1 and -1 stands on every co-op card but three: 2613 and 2628 use 0 and 2, and 2621
    // raises the radius alone to 1.
    card.areaInner = -1;
    card.areaRadius = -1;
    // Overwritten from the row by the boss action builder; the other builders leave it false.
    card.hideAsStatus = false;
    card.stackable = false;
    // Replaced in BuildBossUnitCards, whose rows carry a unit id. The other co-op cards keep 0.
    card.unitId = 0;
    card.available = 1;
    return card;
}

// One row of the player card table. Rows are filled by position, and most columns are plain
// int32_t, so two swapped numbers still compile. Row 2602 ends in 2, 1, 9, 10, 2, 3, 1, 1, 0, 258,
// which reads as kind 2, timing 1, effect category 9, star cost 10, minimum level 2, target 3,
// stacking 1, resolving 1, turns 0 and artist text 258.
struct SCoopPlayerCardRow {
    int32_t id;
    const char* picture;
    const char* textKey;
    int32_t kind;
    int32_t useTiming;
    int32_t effectCategory;
    int32_t starCost;
    int32_t minLevel;
    int32_t targetKind;
    int32_t stackMode;
    int32_t resolveKind;
    int32_t effectTurns;
    int32_t artistTextId;
};

// Changes the card in place for the few ids that differ from the shared values in something the
// table has no column for. It is reached through the row loop of Db_BuildCoopHyperCards, so a case
// without a table row has no effect. A card that needs a new odd value gets a case here rather
// than a new column in all the rows.
void ApplyCoopPlayerDifferences(int32_t id, SCardDef& card)
{
    switch (id) {
    // Cards 2602 to 2604 are the normal-class cards of the table. Each one replaces the loop's
    // hyper class, its rarity 4 and its deck limit 0, and names a card set of its own.
    case 2602:
        card.cardClass = CARD_CLASS_NORMAL;
        card.rarity = 1;
        card.cardSet = 6;
        card.deckLimit = 3;
        break;
    case 2603:
        card.cardClass = CARD_CLASS_NORMAL;
        card.rarity = 1;
        card.cardSet = 5;
        card.deckLimit = 3;
        break;
    case 2604:
        card.cardClass = CARD_CLASS_NORMAL;
        card.rarity = 2;
        card.cardSet = 2;
        card.deckLimit = 3;
        break;
    // These five are exactly the rows with kind 3. The side is not derived from the kind, so a new
    // row of kind 3 stays at side 0 until its id is added here.
    case 2605:
    case 2624:
    case 2625:
    case 2630:
    case 2636:
        card.battleSide = 1;
        break;
    // Both rows have kind 4, yet the rule goes by id: 2609, 2628 and 2633 are also kind 4 and keep
    // the shared value 1.
    case 2606:
    case 2617:
        card.trapUses = 0;
        break;
    // The one negative count among these cards, on a row of kind 2. Code that reads trapUses must
    // therefore expect -1 as well as 0 and 1.
    case 2612:
        card.trapUses = -1;
        break;
    // Both bounds change together here: the inner one goes from -1 to 0 and the radius from -1 to
    // 2.
    case 2613:
    case 2628:
        card.areaInner = 0;
        card.areaRadius = 2;
        break;
    // The single co-op card that does not keep the shared true.
    case 2618:
        card.toDiscardPile = false;
        break;
    case 2621:
        // Repeats the value CoopRecord already set, so that both bounds can be read in one place;
        // the radius is the real difference.
        card.areaInner = -1;
        card.areaRadius = 1;
        break;
    // The card is still finished and inserted like the rest, so a lookup by its id can find it;
    // what marks it out is the -1 where other co-op cards have 1.
    case 2644:
        card.available = -1;
        break;
    // Most rows need no correction and leave with the shared and row values untouched.
    default:
        break;
    }
}

// Holds just the columns in which boss unit cards differ. Rules, costs and rarity are the same for
// all of them and are written in the loop, so changing one of those there changes every boss unit
// card.
struct SBossUnitCardRow {
    int32_t id;
    const char* picture;
    const char* textKey;
    int32_t unitId;
    int32_t artistTextId;
};

// Like the other row types it is filled by position. The class and kind columns take raw numbers,
// not the named constants used elsewhere, and hideAsStatus is a 0 or 1 that the builder turns into
// a bool.
struct SBossActionRow {
    int32_t id;
    const char* picture;
    const char* textKey;
    int32_t cardClass;
    int32_t minLevel;
    int32_t kind;
    int32_t hideAsStatus;
    int32_t artistTextId;
};

// The columns do not line up with SCoopPlayerCardRow: there is no timing or minimum level, and the
// deck limit stands before the star cost. A row copied over from the player table would have too
// many values and would put numbers in the wrong fields.
struct SRoleCardRow {
    int32_t id;
    const char* picture;
    const char* textKey;
    int32_t kind;
    int32_t effectCategory;
    int32_t deckLimit;
    int32_t starCost;
    int32_t targetKind;
    int32_t stackMode;
    int32_t resolveKind;
    int32_t effectTurns;
    int32_t artistTextId;
};

// Has no kind, deck limit, star cost or artist column, because the builder gives all class skills
// the same values for these. After the text key come the class, timing, effect category, minimum
// level, target, stacking, resolving and turns.
struct SClassSkillRow {
    int32_t id;
    const char* picture;
    const char* textKey;
    int32_t cardClass;
    int32_t useTiming;
    int32_t effectCategory;
    int32_t minLevel;
    int32_t targetKind;
    int32_t stackMode;
    int32_t resolveKind;
    int32_t effectTurns;
};

// Builds the cards that stand for a boss unit. They are the only cards in these builders with a
// unit id and with an origin text set through Db_SetCardOriginText.
void BuildBossUnitCards()
{
    // A normal and a hyper form are two cards for one unit: 2500 and 2501 share unit 10026, the
    // picture and the artist, and differ in id and text key. The unit id is thus not unique in
    // this table and can't serve as a key to a card.
    static const SBossUnitCardRow rows[] = {
        {2500, "bchicken", "CARD_UNIT_BOSS_CHICKEN", 10026, 275},
        {2501, "bchicken", "CARD_UNIT_BOSS_CHICKEN_HYPER", 10026, 275},
        {2522, "bball", "CARD_UNIT_BOSS_GYROBALL", 10027, 269},
        {2546, "gbombo", "CARD_UNIT_BOSS_BOMBO", 10028, 275},
        {2547, "gbombo", "CARD_UNIT_BOSS_BOMBO_HYPER", 10028, 275},
        {2548, "bbombo", "CARD_UNIT_BIG_BOMBO", 30003, 255},
        {2571, "bzib", "CARD_UNIT_BOSS_ZIB", 10029, 257},
    };
    for (const SBossUnitCardRow& row : rows) {
        // A fresh record for each row keeps values of the previous card from leaking into the next
        // one.
        SCardDef card = CoopRecord();
        card.kind = CARD_KIND_UNIT;
        card.cardClass = CARD_CLASS_NORMAL;
        card.useTiming = 0;
        card.rarity = 4;
        card.effectCategory = 0;
        card.deckLimit = 0;
        // Zero is written out for the play rules, since CoopRecord does not set these fields.
        card.starCost = 0;
        card.minLevel = 0;
        card.targetKind = 0;
        card.stackMode = 0;
        card.resolveKind = 0;
        card.effectTurns = 0;
        card.unitId = row.unitId;
        card.artistTextId = row.artistTextId;
        Db_SetCardOriginText(card, kThisGameOriginTextId);
        card.pictureKey = row.picture;
        // Comes last in each builder, as it takes the finished record together with the id and the
        // text key. A field assigned to the local card after this call would come too late for the
        // insertion.
        Db_FinishAndInsertCard(row.id, card, row.textKey);
    }
}

// The boss action groups, in insertion order: chicken, robo, bombo and ZIB bosses, then the home
// sweeper.
void BuildBossActionCards()
{
    // The ids have gaps because other builders own some of them: 2522, 2546 to 2548 and 2571 are
    // unit cards and 2567 is the boost. Some rows are equal in all but the id, such as 2510 and
    // 2511, 2518 and 2519, or 2585 and 2586. They are separate cards, so merging them would lose
    // an id. The minimum level runs from -1 to 2, and the kind is 5 except for 2557 and 2580,
    // which have 4.
    static const SBossActionRow rows[] = {
        {2502, "coop_chicken_doze", "CARD_BOSS_COOP_DOZE", 1, -1, 5, 0, 280},
        {2503, "coop_chicken_groupup", "CARD_BOSS_COOP_GROUPUP", 1, 0, 5, 0, 280},
        {2504, "coop_chicken_peck", "CARD_BOSS_COOP_PECK", 1, 0, 5, 0, 280},
        {2505, "coop_chicken_flight", "CARD_BOSS_COOP_FLIGHT", 1, 0, 5, 0, 280},
        {2506, "coop_chicken_chickenattack", "CARD_BOSS_COOP_CHICKEN_ATTACK", 1, 0, 5, 0, 280},
        {2507, "coop_chicken_cheepmarch", "CARD_BOSS_COOP_CHEEP_MARCH", 1, 0, 5, 0, 280},
        {2508, "coop_chicken_regeneration", "CARD_BOSS_COOP_REGENERATION", 1, 0, 5, 0, 280},
        {2509, "coop_chicken_present", "CARD_BOSS_COOP_PRESENT", 1, 0, 5, 0, 280},
        {2510, "coop_chicken_headlesschicken", "CARD_BOSS_COOP_HEADLESS_CHICKEN", 1, 1, 5, 0, 280},
        {2511, "coop_chicken_headlesschicken", "CARD_BOSS_COOP_HEADLESS_CHICKEN", 1, 1, 5, 0, 280},
        {2512, "coop_chicken_callofthechicken", "CARD_BOSS_COOP_CALL_OF_CHICKEN", 1, 1, 5, 0, 280},
        {2513, "coop_chicken_henpecked", "CARD_BOSS_COOP_HEN_PECKED", 1, 1, 5, 0, 280},
        {2514, "coop_chicken_secondwing", "CARD_BOSS_COOP_SECOND_WING", 1, 1, 5, 0, 280},
        {2515, "coop_chicken_swarm", "CARD_BOSS_COOP_SWARM", 1, 2, 5, 0, 280},
        {2516, "coop_chicken_finalwarning", "CARD_BOSS_COOP_FINAL_WARNING", 1, 2, 5, 0, 280},
        {2517, "coop_chicken_savagetalons", "CARD_BOSS_COOP_SAVAGE_TALONS", 1, 2, 5, 0, 280},
        {2518, "coop_chicken_beakofthegodbird", "CARD_BOSS_COOP_BEAK_OF_GODBIRD", 1, 2, 5, 0, 280},
        {2519, "coop_chicken_beakofthegodbird", "CARD_BOSS_COOP_BEAK_OF_GODBIRD", 1, 2, 5, 0, 280},
        {2520, "coop_chicken_roost", "CARD_BOSS_COOP_ROOST", 2, -1, 5, 0, 280},
        {2521, "coop_chicken_roost", "CARD_BOSS_COOP_ROOST_HYPER", 2, -1, 5, 0, 280},
        {2523, "coop_robo_malfunction", "CARD_BOSS_COOP_MALFUNCTION", 1, -1, 5, 0, 269},
        {2524, "coop_robo_attackdown", "CARD_BOSS_COOP_ATTACK_DOWN", 1, 1, 5, 0, 269},
        {2525, "coop_robo_quickrepair", "CARD_BOSS_COOP_QUICK_REPAIR", 1, 0, 5, 0, 269},
        {2526, "coop_robo_balancecurrents", "CARD_BOSS_COOP_BALANCE_CURRENTS", 1, 0, 5, 0, 269},
        {2527, "coop_robo_extendedphotonrifle", "CARD_BOSS_COOP_EXTENDED_PHOTON_RIFLE", 1, 1, 5, 0, 269},
        {2528, "coop_robo_protect", "CARD_BOSS_COOP_PROTECT", 2, 0, 5, 0, 269},
        {2529, "coop_robo_immovableobject", "CARD_BOSS_COOP_IMMOVABLE_OBJECT", 1, 0, 5, 0, 269},
        {2530, "coop_robo_turbo", "CARD_BOSS_COOP_TURBO", 1, 0, 5, 0, 269},
        {2531, "coop_robo_assaultfield", "CARD_BOSS_COOP_ASSAULTFIELD", 1, 0, 5, 0, 269},
        {2532, "coop_robo_evasiondown", "CARD_BOSS_COOP_EVASION_DOWN", 1, 0, 5, 0, 269},
        {2533, "coop_robo_defensedown", "CARD_BOSS_COOP_DEFENSE_DOWN", 1, 1, 5, 0, 269},
        {2534, "coop_robo_engage", "CARD_BOSS_COOP_ENGAGE", 1, 1, 5, 0, 269},
        {2535, "coop_robo_solidwitch", "CARD_BOSS_COOP_SOLID_WITCH", 1, 1, 5, 0, 269},
        {2536, "coop_robo_selfdestruction", "CARD_BOSS_COOP_SELF_DESTRUCTION", 1, 1, 5, 0, 269},
        {2537, "coop_robo_imaginarynumbers", "CARD_BOSS_COOP_IMAGINARY_NUMBERS", 1, 2, 5, 0, 269},
        {2538, "coop_robo_deltafield", "CARD_BOSS_COOP_DELTA_FIELD", 1, 2, 5, 0, 269},
        {2539, "coop_robo_healthdown", "CARD_BOSS_COOP_HEALTH_DOWN", 1, 2, 5, 0, 269},
        {2540, "coop_robo_recoverymode", "CARD_BOSS_COOP_RECOVERY_MODE", 1, 2, 5, 0, 269},
        {2541, "coop_robo_perfectreflective", "CARD_BOSS_COOP_PERFECT_REFLECTIVE_SHELL", 2, -1, 5, 0, 269},
        {2543, "coop_robo_emp", "CARD_BOSS_COOP_EMP", 1, 1, 5, 0, 269},
        {2544, "coop_robo_protect", "CARD_BOSS_COOP_PROTECT_DEBUFF", 1, 0, 5, 0, 269},
        {2545, "coop_robo_perfectreflective", "CARD_BOSS_COOP_RUMBLE", 2, -1, 5, 0, 269},
        {2549, "coop_bombo_nap", "CARD_BOSS_COOP_NAP", 1, -1, 5, 0, 280},
        {2550, "coop_bombo_elusive", "CARD_BOSS_COOP_ELUSIVE", 1, 0, 5, 0, 280},
        {2551, "coop_bombo_starmania", "CARD_BOSS_COOP_STAR_MANIA", 1, 0, 5, 0, 280},
        {2552, "coop_bombo_bombotax", "CARD_BOSS_COOP_BOMBO_TAX", 1, 0, 5, 0, 280},
        {2553, "coop_bombo_tithe", "CARD_BOSS_COOP_TITHE", 1, 0, 5, 0, 280},
        {2554, "coop_bombo_ubiquitous", "CARD_BOSS_COOP_UBIQUITOUS", 1, 0, 5, 0, 280},
        {2555, "coop_bombo_snatcher", "CARD_BOSS_COOP_SNATCHER", 1, 0, 5, 0, 280},
        {2556, "coop_bombo_skyresbombo", "CARD_BOSS_COOP_SKY_RESTAURANT_BOMBO", 1, 1, 5, 0, 280},
        {2557, "coop_bombo_skyresbombo", "CARD_BOSS_COOP_SKY_RESTAURANT_BOMBO_TRAP", 1, -1, 4, 0, 280},
        {2558, "coop_bombo_highwayrobbery", "CARD_BOSS_COOP_HIGHWAY_ROBBERY", 1, 1, 5, 0, 280},
        {2559, "coop_bombo_greed", "CARD_BOSS_COOP_GREED", 1, 1, 5, 0, 280},
        {2560, "coop_bombo_warpphenomenon", "CARD_BOSS_COOP_WARP_PHENOMENON", 1, 1, 5, 0, 280},
        {2561, "coop_bombo_bomboformation", "CARD_BOSS_COOP_BOMBOFORMATION", 1, 1, 5, 0, 280},
        {2562, "coop_bombo_temptation", "CARD_BOSS_COOP_TEMPTATION", 1, 1, 5, 0, 280},
        {2563, "coop_bombo_bombogalaxy", "CARD_BOSS_COOP_BOMBO_GALAXY", 1, 2, 5, 0, 280},
        {2564, "coop_bombo_deathandtaxes", "CARD_BOSS_COOP_DEATH_AND_TAXES", 1, 2, 5, 0, 280},
        {2565, "coop_bombo_valuejudgment", "CARD_BOSS_COOP_VALUE_JUDGMENT", 1, 2, 5, 0, 280},
        {2566, "coop_bombo_ransomnote", "CARD_BOSS_COOP_RANSOM_NOTE", 1, 2, 5, 0, 280},
        {2568, "coop_bombo_bombocalypse", "CARD_BOSS_COOP_BOMBOCALYPSE", 1, 2, 5, 0, 280},
        {2569, "coop_bombo_bigbombo", "CARD_BOSS_COOP_BIG_BOMBO", 2, -1, 5, 0, 280},
        {2570, "coop_bombo_bigbombo", "CARD_BOSS_COOP_HOARDER", 2, -1, 5, 0, 280},
        {2572, "coop_sbeast_rest", "CARD_BOSS_COOP_REST", 1, -1, 5, 0, 280},
        {2573, "coop_sbeast_dash", "CARD_BOSS_COOP_CHASE", 1, 0, 5, 0, 280},
        {2574, "coop_sbeast_play", "CARD_BOSS_COOP_PLAY", 1, 0, 5, 0, 280},
        {2575, "coop_sbeast_tireout", "CARD_BOSS_COOP_TIRE_OUT", 1, 0, 5, 0, 280},
        {2576, "coop_sbeast_tireout", "CARD_BOSS_COOP_TIRED", 1, 0, 5, 0, 280},
        {2577, "coop_sbeast_custardseeker", "CARD_BOSS_COOP_CUSTARD_SEEKER", 1, 0, 5, 0, 280},
        {2578, "coop_sbeast_birds", "CARD_BOSS_COOP_BIRDS", 1, 0, 5, 0, 280},
        {2579, "coop_sbeast_seagullfriend", "CARD_BOSS_COOP_SEAGULL_FRIEND", 1, 0, 5, 0, 280},
        {2580, "coop_sbeast_seagullfriend", "CARD_BOSS_COOP_DANCE_OF_SEAGULLS", 1, 0, 4, 0, 280},
        {2581, "coop_sbeast_playtag", "CARD_BOSS_COOP_PLAY_TAG", 1, 1, 5, 0, 280},
        {2582, "coop_sbeast_hideandseek", "CARD_BOSS_COOP_HIDE_AND_SEEK", 1, 1, 5, 0, 280},
        {2583, "coop_sbeast_splashwater", "CARD_BOSS_COOP_SPLASH_WATER", 1, 1, 5, 0, 280},
        {2584, "coop_sbeast_psychedup", "CARD_BOSS_COOP_PSYCHED_UP", 1, 1, 5, 0, 280},
        {2585, "coop_sbeast_playwithbirds", "CARD_BOSS_COOP_PLAY_WITH_BIRDS", 1, 1, 5, 0, 280},
        {2586, "coop_sbeast_playwithbirds", "CARD_BOSS_COOP_PLAY_WITH_BIRDS", 1, 1, 5, 0, 280},
        {2587, "coop_sbeast_exhaustion", "CARD_BOSS_COOP_EXHAUSTION", 1, 1, 5, 0, 280},
        {2588, "coop_sbeast_exhaustion", "CARD_BOSS_COOP_EXHAUSTED", 1, 1, 5, 0, 280},
        {2589, "coop_sbeast_seagullmaster", "CARD_BOSS_COOP_SEAGULL_MASTER", 1, 2, 5, 0, 280},
        {2590, "coop_sbeast_watermelonsplitting", "CARD_BOSS_COOP_WATERMELON_SPLITTING", 1, 2, 5, 0, 280},
        {2591, "coop_sbeast_custardbreak", "CARD_BOSS_COOP_CUSTARD_BREAK", 1, 2, 5, 0, 280},
        {2592, "coop_sbeast_hypeitup", "CARD_BOSS_COOP_HYPE_IT_UP", 1, 2, 5, 0, 280},
        {2593, "coop_sbeast_sandwichthieves", "CARD_BOSS_COOP_SANDWICH_THIEVES", 1, 2, 5, 0, 280},
        {2594, "coop_sbeast_hypemode", "CARD_BOSS_COOP_HYPE_MODE", 2, -1, 5, 0, 280},
        {2595, "coop_sbeast_rampage", "CARD_BOSS_COOP_RAMPAGE", 2, -1, 5, 1, 280},
        {2596, "coop_sbeast_rampage", "CARD_BOSS_COOP_RAMPAGE", 2, -1, 5, 0, 280},
        {2597, "coop_sbeast_rampagehyper", "CARD_BOSS_COOP_RAMPAGE_HYPER", 2, -1, 5, 1, 280},
        {2598, "coop_sbeast_rampagehyper", "CARD_BOSS_COOP_RAMPAGE_HYPER", 2, -1, 5, 0, 280},
        {2599, "coop_sbeast_rampagehyper", "CARD_BOSS_COOP_RAMPAGE_HYPER", 1, -1, 5, 1, 280},
        {2600, "coop_sbeast_rampagehyper", "CARD_BOSS_COOP_HYPE", 1, -1, 5, 0, 280},
        {2601, "coop_homesweep", "CARD_BOSS_COOP_HOME_SWEEPER", 2, -1, 5, 0, 269},
    };
    for (const SBossActionRow& row : rows) {
        SCardDef card = CoopRecord();
        card.kind = row.kind;
        card.cardClass = row.cardClass;
        card.useTiming = 0;
        card.rarity = 4;
        card.effectCategory = 3;
        // Pairs with the same text and picture can differ in this flag alone: 2595 has 1 and
        // becomes true, 2596 has 0 and becomes false. The same holds for 2597 and 2598.
        card.hideAsStatus = row.hideAsStatus != 0;
        card.deckLimit = 0;
        card.starCost = 0;
        // Copied unchanged, so rows with -1, such as 2502, keep a negative level. Any comparison
        // with it has to allow for that.
        card.minLevel = row.minLevel;
        card.targetKind = 0;
        // Unlike the boss unit cards, which use 0 for both, the action cards have 1 for stacking
        // and for resolving.
        card.stackMode = 1;
        card.resolveKind = 1;
        card.effectTurns = 0;
        card.artistTextId = row.artistTextId;
        card.pictureKey = row.picture;
        Db_FinishAndInsertCard(row.id, card, row.textKey);
    }
}

// Builds one card, so the values stand directly in the code and not in a table. Its id 2567 lies
// between the boss actions 2566 and 2568, but it has a kind, rarity and timing of its own and so
// can't be a row there.
void BuildCoopBoost()
{
    SCardDef card = CoopRecord();
    card.kind = CARD_KIND_GIFT;
    card.cardClass = CARD_CLASS_NORMAL;
    card.useTiming = 1;
    card.rarity = 5;
    card.effectCategory = 8;
    card.deckLimit = 0;
    // A negative cost is a legal value in these tables: player rows such as 2612 and 2618 hold -50
    // too. It must stay signed on its way into the record.
    card.starCost = -50;
    card.minLevel = -1;
    card.targetKind = 1;
    card.stackMode = 1;
    card.resolveKind = 1;
    card.effectTurns = 99;
    card.artistTextId = 280;
    // Uses the same picture key as boss action 2566, while the text key is its own. Renaming that
    // picture means changing both places.
    card.pictureKey = "coop_bombo_ransomnote";
    Db_FinishAndInsertCard(2567, card, "CARD_COOP_BOOST_RANSOM_NOTE");
}

// Builds the five hyper cards of the roles. All share the timing, rarity and minimum level set in
// the loop, and the rest comes from the row.
void BuildRoleCards()
{
    // Row 2647 reads as kind 5, effect category 3, deck limit 0, star cost 10, target 4, stacking
    // 3, resolving 1, turns 99 and artist text 277. Row 2646 is the one with deck limit -1; the
    // others have 0. The underscore at the end of the first four picture keys is part of the key
    // and is passed on as written.
    static const SRoleCardRow rows[] = {
        {2646, "summer18_atk_", "CARD_HYPER_COOP_CLASS_ATTACKER", 2, 3, -1, 20, 1, 1, 1, 0, 269},
        {2647, "summer18_def_", "CARD_HYPER_COOP_CLASS_GUARDIAN", 5, 3, 0, 10, 4, 3, 1, 99, 277},
        {2648, "summer18_supp_", "CARD_HYPER_COOP_CLASS_SUPPORT", 2, 7, 0, 20, 3, 1, 1, 0, 275},
        {2649, "summer18_extra_", "CARD_HYPER_COOP_CLASS_AVENGER", 2, 3, 0, 20, 1, 1, 1, 0, 279},
        {2650, "summer_games", "CARD_HYPER_COOP_CLASS_DEALER", 2, 3, 0, 10, 1, 3, 3, 0, 287},
    };
    for (const SRoleCardRow& row : rows) {
        SCardDef card = CoopRecord();
        card.cardClass = CARD_CLASS_HYPER;
        card.useTiming = 1;
        card.rarity = 5;
        // Higher than in any other co-op table, where the minimum level goes no further than 3. It
        // has no column, so one role can't differ without adding one.
        card.minLevel = 4;
        card.kind = row.kind;
        card.effectCategory = row.effectCategory;
        card.deckLimit = row.deckLimit;
        card.starCost = row.starCost;
        card.targetKind = row.targetKind;
        card.stackMode = row.stackMode;
        card.resolveKind = row.resolveKind;
        card.effectTurns = row.effectTurns;
        card.artistTextId = row.artistTextId;
        card.pictureKey = row.picture;
        Db_FinishAndInsertCard(row.id, card, row.textKey);
    }
}

// Turns the skill table into boost cards. The level of a skill, such as the 1 or 2 at the end of a
// text key, is not stored as a number: each level is a card with its own id.
void BuildClassSkills()
{
    // The rows come in two shapes. Those with timing 1 have minimum level 0, stacking 3 and 99
    // turns, as 2651 to 2662, 2686, 2688 and 2689 do. Those with timing 0 have minimum level -1
    // and zeros in the effect category, target, stacking, resolving and turns, as 2663 to 2685 and
    // 2687 do. A new row should follow one shape as a whole, because the loop copies the columns
    // without checking that they fit together.
    static const SClassSkillRow rows[] = {
        {2651, "coop_class_def", "CARD_SUMMER2018_PROTECT", 1, 1, 4, 0, 3, 3, 2, 99},
        {2652, "coop_class_atk", "CARD_SKILL_COOP_FURY_EFFECT", 3, 1, 6, 0, 4, 3, 2, 99},
        {2653, "coop_class_atk", "CARD_SKILL_COOP_FURY1", 3, 1, 6, 0, 1, 3, 2, 99},
        {2654, "coop_class_atk", "CARD_SKILL_COOP_FURY2", 3, 1, 6, 0, 1, 3, 2, 99},
        {2655, "coop_class_def", "CARD_SKILL_COOP_GUARDIANSPIRIT_EFFECT", 1, 1, 4, 0, 3, 3, 2, 99},
        {2656, "coop_class_def", "CARD_SKILL_COOP_GUARDIANSPIRIT1", 3, 1, 6, 0, 4, 3, 2, 99},
        {2657, "coop_class_def", "CARD_SKILL_COOP_GUARDIANSPIRIT2", 3, 1, 6, 0, 4, 3, 2, 99},
        {2658, "coop_class_sup", "CARD_SKILL_COOP_RESTORINGLIGHT1", 3, 1, 6, 0, 3, 3, 2, 99},
        {2659, "coop_class_sup", "CARD_SKILL_COOP_RESTORINGLIGHT2", 3, 1, 6, 0, 3, 3, 2, 99},
        {2660, "coop_class_avg", "CARD_SKILL_COOP_FROMBEYOND_EFFECT", 3, 1, 6, 0, 3, 3, 2, 99},
        {2661, "coop_class_avg", "CARD_SKILL_COOP_FROMBEYOND1", 3, 1, 6, 0, 1, 3, 2, 99},
        {2662, "coop_class_avg", "CARD_SKILL_COOP_FROMBEYOND2", 3, 1, 6, 0, 1, 3, 2, 99},
        {2663, "coop_class_atk", "CARD_SKILL_COOP_ADVANTAGE1", 3, 0, 0, -1, 0, 0, 0, 0},
        {2664, "coop_class_atk", "CARD_SKILL_COOP_ADVANTAGE2", 3, 0, 0, -1, 0, 0, 0, 0},
        {2665, "coop_class_atk", "CARD_SKILL_COOP_ATTACKBOOST1", 3, 0, 0, -1, 0, 0, 0, 0},
        {2666, "coop_class_atk", "CARD_SKILL_COOP_ATTACKBOOST2", 3, 0, 0, -1, 0, 0, 0, 0},
        {2667, "coop_class_def", "CARD_SKILL_COOP_PROTECT1", 3, 0, 0, -1, 0, 0, 0, 0},
        {2668, "coop_class_def", "CARD_SKILL_COOP_PROTECT2", 3, 0, 0, -1, 0, 0, 0, 0},
        {2669, "coop_class_def", "CARD_SKILL_COOP_DEFENSEBOOST1", 3, 0, 0, -1, 0, 0, 0, 0},
        {2670, "coop_class_def", "CARD_SKILL_COOP_DEFENSEBOOST2", 3, 0, 0, -1, 0, 0, 0, 0},
        {2671, "coop_class_sup", "CARD_SKILL_COOP_MOVEMENTBOOST1", 3, 0, 0, -1, 0, 0, 0, 0},
        {2672, "coop_class_sup", "CARD_SKILL_COOP_MOVEMENTBOOST2", 3, 0, 0, -1, 0, 0, 0, 0},
        {2673, "coop_class_sup", "CARD_SKILL_COOP_HEAL1", 3, 0, 0, -1, 0, 0, 0, 0},
        {2674, "coop_class_sup", "CARD_SKILL_COOP_REVIVE1", 3, 0, 0, -1, 0, 0, 0, 0},
        {2675, "coop_class_sup", "CARD_SKILL_COOP_REVIVE2", 3, 0, 0, -1, 0, 0, 0, 0},
        {2676, "coop_class_sup", "CARD_SKILL_COOP_REVIVE3", 3, 0, 0, -1, 0, 0, 0, 0},
        {2677, "coop_class_sup", "CARD_SKILL_COOP_EVASIONBOOST1", 3, 0, 0, -1, 0, 0, 0, 0},
        {2678, "coop_class_avg", "CARD_SKILL_COOP_HEALTHBOOST1", 3, 0, 0, -1, 0, 0, 0, 0},
        {2679, "coop_class_avg", "CARD_SKILL_COOP_HEALTHBOOST2", 3, 0, 0, -1, 0, 0, 0, 0},
        {2680, "coop_class_avg", "CARD_SKILL_COOP_AVENGER1", 3, 0, 0, -1, 0, 0, 0, 0},
        {2681, "coop_class_avg", "CARD_SKILL_COOP_AVENGER2", 3, 0, 0, -1, 0, 0, 0, 0},
        {2682, "coop_class_avg", "CARD_SKILL_COOP_RECOVERY1", 3, 0, 0, -1, 0, 0, 0, 0},
        {2683, "coop_class_dealer", "CARD_SKILL_COOP_DEALER_HEALTHBOOST1", 3, 0, 0, -1, 0, 0, 0, 0},
        {2684, "coop_class_dealer", "CARD_SKILL_COOP_HANDBOOST1", 3, 0, 0, -1, 0, 0, 0, 0},
        {2685, "coop_class_dealer", "CARD_SKILL_COOP_HANDBOOST2", 3, 0, 0, -1, 0, 0, 0, 0},
        {2686, "coop_class_dealer", "CARD_SKILL_COOP_DEAL", 1, 1, 13, 0, 3, 3, 2, 99},
        {2687, "coop_class_dealer", "CARD_SKILL_COOP_SUPPLY", 3, 0, 0, -1, 0, 0, 0, 0},
        {2688, "coop_class_dealer", "CARD_SKILL_COOP_DEMAND1", 3, 1, 13, 0, 1, 3, 4, 99},
        {2689, "coop_class_dealer", "CARD_SKILL_COOP_DEMAND2", 3, 1, 13, 0, 1, 3, 4, 99},
    };
    for (const SClassSkillRow& row : rows) {
        SCardDef card = CoopRecord();
        card.kind = CARD_KIND_BOOST;
        card.rarity = 5;
        card.deckLimit = 0;
        card.starCost = 0;
        // Class skills name no artist, so the shared constant takes the place of the artist column
        // the other row types have.
        card.artistTextId = kNoArtistTextId;
        card.cardClass = row.cardClass;
        card.useTiming = row.useTiming;
        card.effectCategory = row.effectCategory;
        card.minLevel = row.minLevel;
        card.targetKind = row.targetKind;
        card.stackMode = row.stackMode;
        card.resolveKind = row.resolveKind;
        card.effectTurns = row.effectTurns;
        card.pictureKey = row.picture;
        Db_FinishAndInsertCard(row.id, card, row.textKey);
    }
}

} // namespace

// Builds the player cards of the co-op mode from one table. Each card passes through three layers:
// the shared co-op values, the row with the hyper defaults, and the corrections for its id.
// Db_BuildCoopBossAndClassCards does not call this, so the two have to be called separately to get
// all co-op cards.
void Db_BuildCoopHyperCards()
{
    // Despite the function's name, the first three rows end up as normal-class cards. The ids run
    // from 2602 to 2645 with gaps at 2623, 2629, 2642 and 2643, so a row's position can't be
    // worked out from its id.
    static const SCoopPlayerCardRow rows[] = {
        {2602, "gallantduel", "CARD_BOOST_COOP_GALLANTDUEL", 2, 1, 9, 10, 2, 3, 1, 1, 0, 258},
        {2603, "ambush", "CARD_BOOST_COOP_AMBUSH", 2, 1, 9, 20, 2, 4, 1, 1, 0, 257},
        {2604, "dinner", "CARD_EVENT_COOP_DINNER", 5, 1, 7, 10, 2, 4, 1, 1, 99, 260},
        {2605, "selfd", "CARD_HYPER_COOP_BRIGID", 3, 2, 3, 10, 2, 1, 3, 1, 99, 257},
        {2606, "hobbyshop", "CARD_HYPER_COOP_LANCEL2", 4, 1, 8, 0, 0, 4, 1, 1, 0, 257},
        {2607, "present", "CARD_HYPER_COOP_ILKA", 5, 1, 2, 30, 1, 4, 1, 1, 0, 260},
        {2608, "santajob", "CARD_HYPER_COOP_ILKASCRAMBLE", 6, 1, 1, 0, 0, 4, 1, 1, 0, 257},
        {2609, "golden", "CARD_HYPER_COOP_CHICKEN", 4, 1, 1, 0, 1, 3, 3, 3, 0, 272},
        {2610, "bombard", "CARD_HYPER_COOP_ORSAY", 5, 1, 6, 30, 1, 4, 1, 1, 0, 261},
        {2611, "bind", "CARD_HYPER_COOP_LISETTE", 5, 1, 8, 10, 2, 4, 3, 1, 99, 261},
        {2612, "photonrifle", "CARD_HYPER_COOP_NEMETH", 2, 1, 3, -50, 0, 4, 1, 1, 0, 257},
        {2613, "blazing", "CARD_HYPER_COOP_ROSWEN", 2, 1, 8, 10, 2, 1, 3, 1, 1, 257},
        {2614, "lead", "CARD_HYPER_COOP_TOREN", 2, 1, 3, 20, 2, 1, 3, 3, 6, 260},
        {2615, "finalsurgery", "CARD_HYPER_COOP_SABELINE", 5, 1, 3, 10, 1, 4, 1, 1, 0, 257},
        {2616, "dancea", "CARD_HYPER_COOP_VESNAEVENT", 5, 1, 6, 10, 1, 4, 1, 1, 0, 257},
        {2617, "danceb", "CARD_HYPER_COOP_VESNATRAP", 4, 0, 6, 0, 1, 2, 3, 1, 99, 257},
        {2618, "banned", "CARD_HYPER_COOP_MASTER", 6, 1, 8, -50, 0, 4, 1, 1, 0, 267},
        {2619, "bigrocket", "CARD_HYPER_COOP_ODILE", 2, 1, 6, -50, 0, 3, 1, 1, 0, 257},
        {2620, "christsmasher", "CARD_HYPER_COOP_OTTOLINE", 5, 1, 6, 10, 1, 4, 1, 1, 0, 257},
        {2621, "truechristsmasher", "CARD_HYPER_COOP_OTTOLINETRUE", 5, 1, 6, 20, 2, 4, 1, 1, 0, 257},
        {2622, "cookingtime", "CARD_HYPER_COOP_AMARANTE", 5, 1, 7, -50, 0, 4, 1, 1, 0, 257},
        {2624, "ultwep", "CARD_HYPER_COOP_CORBIN", 3, 2, 3, -50, 2, 1, 1, 1, 0, 257},
        {2625, "ruler", "CARD_HYPER_COOP_CIPHER", 3, 3, 8, 30, 2, 5, 1, 1, 0, 257},
        {2626, "emerge", "CARD_HYPER_COOP_BOMBO", 2, 1, 11, 0, 0, 3, 1, 1, 0, 262},
        {2627, "sweet", "CARD_HYPER_COOP_ZIBD", 2, 1, 2, 20, 2, 1, 1, 1, 0, 257},
        {2628, "bigbang", "CARD_HYPER_COOP_MARNIE", 4, 1, 6, 0, 2, 3, 1, 1, 0, 257},
        {2630, "delta", "CARD_HYPER_COOP_QUILLAN", 3, 2, 8, 20, 1, 1, 1, 1, 99, 257},
        {2631, "whim", "CARD_HYPER_COOP_MAELIS", 5, 1, 9, 30, 2, 1, 1, 1, 99, 257},
        {2632, "dazufuse", "CARD_HYPER_COOP_DAZUZUZARAR", 11, 1, 6, 30, 2, 4, 1, 1, 0, 257},
        {2633, "sbftibomb", "CARD_HYPER_COOP_DAZUZUZARAR2", 4, 0, 6, 0, 2, 2, 1, 1, 0, 257},
        {2634, "melting", "CARD_HYPER_COOP_VOVARIZOVERE", 11, 1, 8, -50, 2, 4, 1, 1, 0, 257},
        {2635, "piratesfly", "CARD_HYPER_COOP_MARISOL", 5, 1, 6, 20, 2, 4, 1, 1, 0, 258},
        {2636, "grommachine", "CARD_HYPER_COOP_PARSNIP", 3, 2, 3, 10, 2, 1, 1, 1, 0, 257},
        {2637, "slaughter", "CARD_HYPER_COOP_MINETTE", 5, 1, 6, 40, 3, 4, 1, 1, 0, 262},
        {2638, "mribic", "CARD_HYPER_COOP_MINETTECASUAL", 6, 1, 6, 30, 2, 4, 1, 1, 0, 257},
        {2639, "mrevenge", "CARD_HYPER_COOP_MINETTESWEETEATER", 5, 1, 3, 30, 2, 4, 1, 1, 0, 257},
        {2640, "stealth", "CARD_HYPER_COOP_YSOLDE", 2, 1, 8, 10, 1, 1, 3, 1, 2, 257},
        {2641, "gamble", "CARD_HYPER_COOP_SEFA", 5, 1, 6, 13, 2, 4, 1, 1, 0, 260},
        {2644, "evilspyexec", "CARD_HYPER_COOP_TIBBET", 6, 0, 6, 0, 0, 4, 1, 1, 0, 257},
        {2645, "immovable", "CARD_HYPER_COOP_CASTLE", 2, 1, 3, 20, 2, 1, 1, 1, 2, 269},
    };
    for (const SCoopPlayerCardRow& row : rows) {
        SCardDef card = CoopRecord();
        // These three are defaults for the table, not fixed values: the correction step below may
        // replace them.
        card.cardClass = CARD_CLASS_HYPER;
        card.rarity = 4;
        card.deckLimit = 0;
        card.kind = row.kind;
        card.useTiming = row.useTiming;
        card.effectCategory = row.effectCategory;
        card.starCost = row.starCost;
        card.minLevel = row.minLevel;
        card.targetKind = row.targetKind;
        card.stackMode = row.stackMode;
        card.resolveKind = row.resolveKind;
        card.effectTurns = row.effectTurns;
        card.artistTextId = row.artistTextId;
        card.pictureKey = row.picture;
        // Has to follow the assignments above and come before the insertion. Run earlier, its
        // changes to 2602 would be overwritten, and the card would end as hyper, rarity 4 and deck
        // limit 0 in place of normal, rarity 1 and limit 3.
        ApplyCoopPlayerDifferences(row.id, card);
        Db_FinishAndInsertCard(row.id, card, row.textKey);
    }
}

// Runs the remaining co-op builders group by group. The cards are therefore not inserted in id
// order: unit card 2571 goes in before action 2502, and the boost 2567 after action 2601.
void Db_BuildCoopBossAndClassCards()
{
    BuildBossUnitCards();
    BuildBossActionCards();
    BuildCoopBoost();
    BuildRoleCards();
    BuildClassSkills();
}
