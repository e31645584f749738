/*
 * Builds, once and on first use, the fixed table of statistic, achievement, global statistic and
 * leaderboard names that the rest of the program reads by reference. Two list builders spell the
 * names out in a strict order, partly from literals and partly from loops over units, suffixes and
 * numbers. BuildSchema turns those lists into records, then picks the global statistics out of the
 * finished statistic list by index. A name's position is therefore data: inserting, removing or
 * reordering one entry renumbers everything after it and shifts what the index table selects.
 */
#include "platform/steam/app_schema.h"

#include <cctype>
#include <cstdio>

namespace {

// Appends the names in the order given, after whatever the list already holds; no duplicate check
// is made. Every pointer must be a valid C string, since each one is turned into a std::string.
void Add(std::vector<std::string>& v, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        v.emplace_back(n);
}

// prefix + 1..count (zero-padded to `width`) + suffix.
void AddNumbered(std::vector<std::string>& v, const std::string& prefix, int first, int last,
                 int width = 1, const std::string& suffix = "")
{
    // Both ends are included, so 2..5 gives four names, and a first above last gives none.
    for (int i = first; i <= last; ++i) {
        // Room for any int at width 1 or 2: at most eleven characters and the terminator. The
        // width is a minimum, so 8 at width 2 becomes "08" while 16 at width 1 stays "16".
        char digits[16];
        std::snprintf(digits, sizeof digits, "%0*d", width, i);
        v.push_back(prefix + digits + suffix);
    }
}

std::vector<std::string> AchievementNames()
{
    std::vector<std::string> a;
    Add(a, {"ACH_100_TLBY", "ACH_SCENARIO_ZIB", "ACH_SCENARIO_PELLIRA", "ACH_SCENARIO_ODILE",
            "ACH_SCENARIO_TOREN", "ACH_SCENARIO_EXTRAS", "ACH_SCENARIO_ALL", "ACH_BINDER_25",
            "ACH_BINDER_50", "ACH_BINDER_75", "ACH_BINDER_100", "ACH_ALL_UNIT_CARDS",
            "ACH_DECK_INCOMPLETE", "ACH_BUY_RARE", "ACH_BONUS_MANY_STARS", "ACH_GAMES_PLAYED",
            "ACH_GAMES_WON", "ACH_1000_STARS", "ACH_WIN_AIRSTRIKE_NO_KO", "ACH_WIN_NO_HOME_BASE",
            "ACH_TRAP_LEVELING", "ACH_DEFEAT_MANAGER", "ACH_DEFEAT_BROBOT", "ACH_DEFEAT_CASTLE",
            "ACH_DEFEAT_NPCS", "ACH_SURVIVE_ATTACK", "ACH_DEFEAT_ALL", "ACH_EXCHANGE",
            "ACH_BAD_REVIVE_ROLLS", "ACH_STEAL_STARS", "ACH_5_KO_IN_ROW", "ACH_WIN_STAR_GOALS",
            "ACH_WIN_KO_GOALS", "ACH_WIN_MANY_BATTLES", "ACH_DEFEAT_SAME"});
    // The unit is the outer loop, so one unit's three names stay together. 35 names come before,
    // which puts ACH_ORLA_GAMES at index 35, that is achievement id 36.
    for (const char* unit : {"ORLA", "ZERLINE"})
        for (const char* form : {"GAMES", "HYPER", "BOSS"})
            a.push_back(std::string("ACH_") + unit + "_" + form);
    // A separate loop because these units have other endings than the two above.
    for (const char* unit : {"MARNIE", "HALDOR"})
        for (const char* form : {"GAMES", "HYPER_DEFEAT", "HYPER_SECRET"})
            a.push_back(std::string("ACH_") + unit + "_" + form);
    Add(a, {"ACH_MP_WAYLAID", "ACH_MP_CHANGELING", "ACH_MP_HARDCOUNTER", "ACH_MP_BUDGET",
            "ACH_MP_SIDECHICKEN", "ACH_MP_LONGRUN", "ACH_MP_MADDASH", "ACH_MP_TABLES",
            "ACH_MP_BILL", "ACH_VESNA_GAMES", "ACH_VESNA_PLUSHIEMASTER", "ACH_VESNA_DANCEBEAST",
            "ACH_ROSWEN_GAMES", "ACH_ROSWEN_ALLBLAZE", "ACH_ROSWEN_BURNOUT", "ACH_BRIGID_GAMES",
            "ACH_BRIGID_BOOM", "ACH_BRIGID_REBELLION", "ACH_TEODORA_GAMES",
            "ACH_TEODORA_BARRIER", "ACH_TEODORA_JUNK", "ACH_QUILLAN_GAMES", "ACH_QUILLAN_TAG",
            "ACH_QUILLAN_HOME", "ACH_MAELIS_GAMES", "ACH_MAELIS_WHIMSICAL", "ACH_MAELIS_COMBAT",
            "ACH_DAZUZUZARAR_GAMES", "ACH_DAZUZUZARAR_UNBREAKABLE", "ACH_DAZUZUZARAR_LONGFUSE",
            "ACH_DAZUZUZARAR_PROOF", "ACH_VOVARIZOVERE_GAMES", "ACH_VOVARIZOVERE_SOURCE",
            "ACH_VOVARIZOVERE_TRADITIONAL", "ACH_VOVARIZOVERE_SWEET", "ACH_BLASTWAVE"});
    AddNumbered(a, "ACH_AP_", 1, 8);
    AddNumbered(a, "ACH_XMAS", 1, 6);
    Add(a, {"ACH_DLC11_1O", "ACH_DLC11_1W", "ACH_DLC11_1H", "ACH_DLC11_2O", "ACH_DLC11_2W",
            "ACH_DLC11_2H", "ACH_DLC13_A1", "ACH_DLC13_A2", "ACH_DLC13_A3", "ACH_DLC13_B1",
            "ACH_DLC13_B2", "ACH_DLC13_B3", "ACH_DLC13_C1"});
    // Width 2 gives ACH_CCP_01 to ACH_CCP_08, unlike the unpadded ACH_AP_ and ACH_XMAS runs.
    AddNumbered(a, "ACH_CCP_", 1, 8, 2);
    Add(a, {"ACH_DLC15_A1", "ACH_DLC15_A2", "ACH_DLC15_A3", "ACH_DLC15_B1", "ACH_DLC15_B2",
            "ACH_DLC15_B3"});
    // "DLC16" yields ACH_DLC16A_1 to _3, then ACH_DLC16B_1 to _3. The DLC15 names put the
    // underscore before the half (ACH_DLC15_A1), so they are listed literally instead.
    auto sixForms = [&a](const std::string& dlc) {
        for (const char* half : {"A", "B"})
            AddNumbered(a, "ACH_" + dlc + half + "_", 1, 3);
    };
    sixForms("DLC16");
    sixForms("DLC17");
    sixForms("DLC19");
    AddNumbered(a, "ACH_DLC19EXTRA_", 1, 4);
    sixForms("DLC20");
    Add(a, {"ACH_TLBY20_01A", "ACH_TLBY20_01B", "ACH_TLBY20_02A", "ACH_TLBY20_02B",
            "ACH_TLBY20_03A", "ACH_TLBY20_03B", "ACH_TLBY20_C01", "ACH_TLBY20_C02",
            "ACH_TLBY20_C03", "ACH_TLBY20_C04", "ACH_TLBY20_H01", "ACH_TLBY20_H02",
            "ACH_TLBY20_H03", "ACH_TLBY21_C01", "ACH_TLBY21_C02", "ACH_TLBY21_C03"});
    AddNumbered(a, "ACH_TLBY21_P", 1, 6, 2);
    Add(a, {"ACH_TLBY22_04A", "ACH_TLBY22_04B", "ACH_TLBY22_H04", "ACH_TLBY22_C05"});
    return a;
}

std::vector<std::string> StatNames()
{
    // Differs from u2 only in lacking CHICKEN, ROBOT and SEAGULL, which u2 holds between MINETTE
    // and MANAGER. Using u2 for the online counts would move those three into the middle of each
    // run and change the numbering.
    const std::initializer_list<const char*> u1 = {
        "ZIB", "SEFA", "ILKA", "PELLIRA", "LISETTE", "NERITH", "ODILE", "ORSAY",
        "GARROW", "TOREN", "BOMBO", "MINETTE", "MANAGER", "BOSSROBOT", "CASTLE"};
    const std::initializer_list<const char*> u2 = {
        "ZIB", "SEFA", "ILKA", "PELLIRA", "LISETTE", "NERITH", "ODILE", "ORSAY", "GARROW",
        "TOREN", "BOMBO", "MINETTE", "CHICKEN", "ROBOT", "SEAGULL", "MANAGER", "BOSSROBOT",
        "CASTLE"};
    std::vector<std::string> s;
    // Finishes the whole unit list for one suffix before the next call starts another:
    // STAT_ZIB_ONLINE_GAMES is number 26 and STAT_ZIB_ONLINE_WINS comes 15 later, at 41.
    auto each = [&s](std::initializer_list<const char*> units, const std::string& prefix,
                     const std::string& suffix) {
        for (const char* u : units)
            s.push_back(prefix + u + suffix);
    };
    // Here the names of one unit are adjacent instead: ORLA takes 169, 170 and 171, in the order
    // online games, online wins, games.
    auto threeForms = [&s](const std::string& x) {
        for (const char* form : {"_ONLINE_GAMES", "_ONLINE_WINS", "_GAMES"})
            s.push_back("STAT_" + x + form);
    };
    // For entries whose plain _GAMES counter is not next to the online pair; those counters come
    // in the last block of the list.
    auto twoOnline = [&s](const std::string& x) {
        s.push_back("STAT_" + x + "_ONLINE_GAMES");
        s.push_back("STAT_" + x + "_ONLINE_WINS");
    };
    Add(s, {"STAT_GAMES_PLAYED", "STAT_GAMES_WON", "STAT_GAMES_LOST", "STAT_PLAYER_LEVEL",
            "STAT_PLAYER_EXP", "STAT_ONLINE_GAMES_PLAYED", "STAT_ONLINE_GAMES_WON",
            "STAT_NPC_DEFEATS", "STAT_HAS_10_DISCOUNT", "STAT_HAS_CHICKEN",
            "STAT_HAS_20_DISCOUNT", "STAT_HAS_LILROBOT", "STAT_HAS_30_DISCOUNT",
            "STAT_HAS_SEAGULL", "STAT_HAS_MANAGER", "STAT_HAS_BROBOT", "STAT_HAS_CASTLE"});
    each({"CUSTARD", "CHRISTMAS", "EARTH", "LAGOON", "WARFARE", "HIGHWAY", "ARCHIVE", "SUNSET",
          "MINETTE"},
         "STAT_HAS_FIELD_", "");
    each(u1, "STAT_", "_ONLINE_GAMES");
    each(u1, "STAT_", "_ONLINE_WINS");
    each({"CHICKEN", "ROBOT", "SEAGULL"}, "STAT_", "_ONLINE_GAMES");
    each({"CHICKEN", "ROBOT", "SEAGULL"}, "STAT_", "_ONLINE_WINS");
    Add(s, {"STAT_STARS_WINS", "STAT_WINS_WINS"});
    each(u2, "STAT_HAS_", "_SKINS1");
    each({"DASH", "MARNIESCOOKIE", "FLIPOUT", "LONGDISTANCE", "MERRYCHIME", "NICEPRESENT",
          "RIGIDPRISM", "CUSTARD", "EXTEND", "PRINCESS", "ONFIRE", "USABIT", "RAINBOW",
          "HEAVYCANNON", "SHIELD", "FINALBATTLE", "REVERSE", "BADCUSTARD", "TIBBETSHAMMER",
          "DANGEROUSCUSTARD", "PIGGYPANK", "INVASION", "GOAWAY", "SCORCH", "ASSAULT", "TRAGEDY",
          "EXCHANGE", "FLAMETHROWER", "SKYRESTAURANT", "PLAYSHOP", "HEREANDTHERE", "GULLSWARM",
          "SILENTEVE", "OUTOFAMMO", "GIFTEXCHANGE", "WEAREGROMBLE", "DINNER", "SUPERALLOUTMODE",
          "FORCEDREVIVAL", "SKIRMISH", "DEARCOMPANION", "SEALEDGUARDIAN"},
         "STAT_CARD_", "_CHOSEN");
    // The first of this group has no digit, so the numbered run starts at 2. Together they are
    // statistics 124 to 128, the first five entries of the index table in BuildSchema.
    s.push_back("STAT_STATUS_INFO");
    AddNumbered(s, "STAT_STATUS_INFO", 2, 5);
    Add(s, {"STAT_HAS_TEAL_SKINS", "STAT_HAS_PURPLE_SKINS"});
    each(u2, "STAT_HAS_", "_BLACK_SKIN");
    each(u2, "STAT_HAS_", "_PINK_SKIN");
    Add(s, {"STAT_HAS_BOMBO_SPECIAL_SKIN", "STAT_BOMBO_POINTS"});
    threeForms("ORLA");
    threeForms("ZERLINE");
    twoOnline("ZIBD");
    for (const char* x : {"MARNIE", "HALDOR", "VESNA", "ROSWEN", "BRIGID", "TEODORA"})
        threeForms(x);
    twoOnline("MIXEDBOMBO");
    threeForms("QUILLAN");
    threeForms("MAELIS");
    s.push_back("STAT_MAELIS_WINS");
    twoOnline("NERITHMILITARY");
    AddNumbered(s, "STAT_TEMP", 1, 16);
    threeForms("DAZUZUZARAR");
    threeForms("VOVARIZOVERE");
    s.push_back("STAT_EVT_6");
    twoOnline("ILKAS");
    s.push_back("STAT_EVT_7");
    AddNumbered(s, "STAT_XMAS", 1, 6);
    s.push_back("STAT_EVT_8");
    threeForms("DLC11A");
    threeForms("DLC11B");
    Add(s, {"STAT_EVT_9", "STAT_EVT_9G"});
    for (const char* x : {"DLC13A", "DLC13B", "DLC15A", "DLC15B"})
        threeForms(x);
    twoOnline("PELV2");
    for (const char* x : {"DLC16A", "DLC16B", "DLC17A", "DLC17B"})
        threeForms(x);
    // The letter is the last character of the name: STAT_EVT_10A to STAT_EVT_10I are statistics
    // 273 to 281.
    for (char c = 'A'; c <= 'I'; ++c)
        s.push_back(std::string("STAT_EVT_10") + c);
    Add(s, {"STAT_EVT_SPRING", "STAT_EVT_11A", "STAT_EVT_11B", "STAT_EVT_12_A"});
    threeForms("DLC19A");
    threeForms("DLC19B");
    s.push_back("STAT_EVT_PIG");
    threeForms("DLC20A");
    threeForms("DLC20B");
    for (char c = 'A'; c <= 'F'; ++c)
        s.push_back(std::string("STAT_PLAYER_EXP2") + c);
    for (char c = 'A'; c <= 'D'; ++c)
        s.push_back(std::string("STAT_EVT_13") + c);
    s.push_back("STAT_C_GAMES_PLAYED");
    threeForms("DLC21");
    Add(s, {"STAT_EVT_14A", "STAT_EVT_14B"});
    // Neither the order nor the spellings match u1 or u2 (BALL, MASTER and BOSSROBO appear here),
    // so the list stands on its own. Its 23 names take 315 to 337 and bring the total to 338.
    each({"ZIB", "PELLIRA", "ODILE", "TOREN", "SEFA", "LISETTE", "ORSAY", "BOMBO", "ILKA",
          "NERITH", "GARROW", "MINETTE", "CHICKEN", "BALL", "SEAGULL", "MASTER", "BOSSROBO",
          "CASTLE", "ZIBD", "MIXEDBOMBO", "NERITHMILITARY", "ILKAS", "PELV2"},
         "STAT_", "_GAMES");
    return s;
}

// "ACH_WIN_NO_HOME_BASE" -> "Win No Home Base": the service's display name of an achievement.
std::string DisplayName(const std::string& api)
{
    std::string out;
    bool start = true;
    // rfind with position 0 can match only at the very start, so this is a prefix test; a name
    // without the prefix is converted from its first character.
    for (size_t i = api.rfind("ACH_", 0) == 0 ? 4 : 0; i < api.size(); ++i) {
        char c = api[i];
        if (c == '_') {
            out += ' ';
            start = true;
            continue;
        }
        // The first character of a word is copied unchanged and the rest are lowered, so
        // "ACH_5_KO_IN_ROW" gives "5 Ko In Row". The cast matters because tolower is undefined for
        // negative values other than EOF.
        out += start ? c : char(std::tolower(static_cast<unsigned char>(c)));
        start = false;
    }
    return out;
}

SSteamAppSchema BuildSchema()
{
    SSteamAppSchema schema;
    // The temporary list lives until the loop ends, so its strings can be moved out rather than
    // copied.
    for (std::string& name : StatNames())
        schema.stats.push_back({std::move(name), SteamStatInt});
    for (std::string& name : AchievementNames()) {
        // Must be taken before the name is moved into the record below.
        std::string display = DisplayName(name);
        schema.achievements.push_back(
            {std::move(name), display, "Earned for \"" + display + "\"."});
    }
    // Zero-based positions in schema.stats, for example 228 for STAT_EVT_6 and 314 for
    // STAT_EVT_14B. Any change to the order in StatNames at or before these positions needs the
    // matching change here.
    const int globals[] = {124, 125, 126, 127, 128, 228, 231, 238, 245, 246, 273, 274, 275, 276,
                           277, 278, 279, 280, 281, 282, 283, 284, 285, 292, 305, 306, 307, 308,
                           313, 314};
    // Runs after the statistics are filled in, because it copies names from them. The indexing is
    // unchecked, so every number must stay below the size of that list.
    for (int stat : globals)
        schema.globalStats.push_back(schema.stats[size_t(stat)].name);
    // The Christmas 2018 event's switch: a community value only (no player's statistic feeds it).
    schema.globalStats.push_back("STAT_EVT_XMAS2018");
    schema.leaderboards = {"LEADERBOARD_GAMES_PLAYED",        "LEADERBOARD_GAMES_WON",
                           "LEADERBOARD_GAMES_LOST",          "LEADERBOARD_PLAYER_LEVEL",
                           "LEADERBOARD_ONLINE_GAMES_PLAYED", "LEADERBOARD_ONLINE_GAMES_WON",
                           "LEADERBOARD_CHESTS_COLLECTED",    "LEADERBOARD_VAL2018_CHOCOLATE",
                           "LEADERBOARD_SUMMER2018"};
    return schema;
}

} // namespace

const SSteamAppSchema& Steam_GetAppSchema()
{
    // A function-local static is initialised on the first call, and since C++11 concurrent first
    // callers wait for it to finish. Later calls return the same object, so references to it stay
    // valid until static destruction at program exit.
    static const SSteamAppSchema schema = BuildSchema();
    return schema;
}
