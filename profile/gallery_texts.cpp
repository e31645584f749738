/*
 * Loads the gallery's strings by numeric id and composes the title lists from them and from unit
 * names. Gallery_LoadTexts must run before the title builders, because they read the loaded table
 * through Gallery_GetText. Position carries the meaning throughout: the order of kCountedKeys
 * fixes the ids, and the order of the title lists fixes the rows. A new key or title in the middle
 * therefore shifts everything after it.
 */
#include "profile/gallery_texts.h"

#include "database/unit_def.h"
#include "database/unit_names.h"
#include "engine/debug_log.h"

TextStringTable g_GalleryStrings;
// Index 0 holds id 515, so a voice category's index is its id minus 515.
std::vector<std::string> g_GalleryVoiceCategoryTexts;

namespace {

// Ids 472 onwards, one each in this order.
const char* const kCountedKeys[] = {
    "PROFILE_GALLERY_IMAGES", "PROFILE_GALLERY_CUTSCENES", "PROFILE_GALLERY_SOUNDTEST", "PROFILE_GALLERY_BGM",
    "PROFILE_GALLERY_VOICES", "PROFILE_GALLERY_STOP", "PROFILE_GALLERY_ORIGINALBOXARTNAME",
    "PROFILE_GALLERY_NEWBOXARTNAME", "PROFILE_GALLERY_REGULARENDINGNAME", "PROFILE_GALLERY_ENDINGNAME",
    "PROFILE_GALLERY_ARTISTNAME", "PROFILE_GALLERY_SCHOOLEVENTENDING", "PROFILE_GALLERY_SUMMEREVENTENDING",
    "PROFILE_GALLERY_HALLOWEENEVENTENDING", "PROFILE_GALLERY_XMASEVENTENDING", "PROFILE_GALLERY_XMAS2017EVENT",
    "PROFILE_GALLERY_VALENTINE2018EVENT", "PROFILE_GALLERY_VBK2019EVENT", "PROFILE_GALLERY_SPRING2019EVENT",
    "PROFILE_GALLERY_SUMMER2019EVENT", "PROFILE_GALLERY_DIZAROVEENDING", "PROFILE_GALLERY_DOZODAZEROENDING",
    "PROFILE_GALLERY_BGM_MENU", "PROFILE_GALLERY_BGM_STAND_BY", "PROFILE_GALLERY_BGM_DIALOG_1",
    "PROFILE_GALLERY_BGM_DIALOG_2", "PROFILE_GALLERY_BGM_DIALOG_3", "PROFILE_GALLERY_BGM_DIALOG_4",
    "PROFILE_GALLERY_BGM_CONCLUSION", "PROFILE_GALLERY_BGM_ENDING", "PROFILE_GALLERY_BGM_FINAL_STAGE",
    "PROFILE_GALLERY_BGM_FINAL_STAGE_2", "PROFILE_GALLERY_BGM_IDOL_DUET", "PROFILE_GALLERY_BGM_IDOL_INSTRUMENTAL",
    "PROFILE_GALLERY_BGM_IDOL_BOMBO",
    // The eight artists' credits.
    "PROFILE_GALLERY_ARTIST_STUDIO", "PROFILE_GALLERY_ARTIST_SCHOOL", "PROFILE_GALLERY_ARTIST_SUMMER",
    "PROFILE_GALLERY_ARTIST_HALLOWEEN", "PROFILE_GALLERY_ARTIST_WINTER", "PROFILE_GALLERY_ARTIST_VALENTINE",
    "PROFILE_GALLERY_ARTIST_SPRING", "PROFILE_GALLERY_ARTIST_SEASIDE",
    "PROFILE_GALLERY_VOICES_DICE_ROLL", "PROFILE_GALLERY_VOICES_USE_CARD", "PROFILE_GALLERY_VOICES_USE_TRAP",
    "PROFILE_GALLERY_VOICES_USE_BATTLE", "PROFILE_GALLERY_VOICES_USE_HYPER", "PROFILE_GALLERY_VOICES_REVIVE",
    "PROFILE_GALLERY_VOICES_REVIVE_FAIL", "PROFILE_GALLERY_VOICES_ATTACK", "PROFILE_GALLERY_VOICES_EFFECT_DAMAGE",
    "PROFILE_GALLERY_VOICES_HEALING", "PROFILE_GALLERY_VOICES_WARP", "PROFILE_GALLERY_VOICES_KO",
    "PROFILE_GALLERY_VOICES_CHALLENGE", "PROFILE_GALLERY_VOICES_CHALLENGED", "PROFILE_GALLERY_VOICES_ATTACK_BATTLE",
    "PROFILE_GALLERY_VOICES_DAMAGE", "PROFILE_GALLERY_VOICES_MAJOR_DAMAGE", "PROFILE_GALLERY_VOICES_EVASION",
    "PROFILE_GALLERY_VOICES_BATTLE_WIN", "PROFILE_GALLERY_VOICES_BATTLE_LOSE", "PROFILE_GALLERY_VOICES_BONUS",
    "PROFILE_GALLERY_VOICES_DROP", "PROFILE_GALLERY_VOICES_TRAP_STEP", "PROFILE_GALLERY_VOICES_BOSS_ENCOUNTER",
    "PROFILE_GALLERY_VOICES_STAR_NORMA", "PROFILE_GALLERY_VOICES_WIN_NORMA",
    "PROFILE_GALLERY_VOICES_CHARACTER_SELECT", "PROFILE_GALLERY_VOICES_GAME_START",
    "PROFILE_GALLERY_VOICES_GAME_WIN", "PROFILE_GALLERY_VOICES_STUFF", "PROFILE_GALLERY_VOICES_GENERIC",
    "PROFILE_GALLERY_VOICES_ENEMY_HYPER", "PROFILE_GALLERY_VOICES_USE_HYPER_ALTERNATIVE",
    "PROFILE_GALLERY_VOICES_SPECIAL"};

std::string Joined(int32_t a, const char* middle, int32_t b)
{
    // The middle part is added even when a name is missing, so with no names at all the result is
    // just the separator.
    return Gallery_UnitName(a) + middle + Gallery_UnitName(b);
}

} // namespace

const TextKeyTable& Gallery_GetTextKeys()
{
    // Built once on the first call and shared afterwards; the returned reference stays valid for
    // the rest of the program.
    static const TextKeyTable keys = [] {
        TextKeyTable k;
        int id = 472;
        // The 77 keys take ids 472 to 548. Inserting a key anywhere but at the end moves the later
        // ids, which the loops and title lists below use as plain numbers.
        for (const char* key : kCountedKeys)
            k[key] = id++;
        // These ids do not follow the counted order, so they are set by hand. 549 is the first id
        // free after the counted keys; 462 lies before them.
        k["PROFILE_AVATAR_CHANGECHARACTER"] = 462;
        k["PROFILE_GALLERY_CUTSCENES_EPISODE"] = 549;
        k["PROFILE_GALLERY_CUTSCENES_FINAL_EPISODE"] = 550;
        k["PROFILE_GALLERY_CUTSCENES_START"] = 551;
        k["PROFILE_GALLERY_CUTSCENES_CLEARED"] = 553;
        k["PROFILE_GALLERY_CUTSCENES_INTERLUDE"] = 552;
        return k;
    }();
    return keys;
}

void Gallery_LoadTexts()
{
    // The strings must be replaced before the loop below, which reads them through
    // Gallery_GetText.
    g_GalleryStrings = Text_LoadStringTable("profile", Gallery_GetTextKeys(), "", false);
    // Cleared so that loading again does not append a second set of 34.
    g_GalleryVoiceCategoryTexts.clear();
    // Covers ids 515 to 548, the last 34 counted keys. A missing text still takes its place, which
    // keeps the later indexes right.
    for (int id = 515; id < 515 + kGalleryVoiceCategoryTexts; ++id)
        g_GalleryVoiceCategoryTexts.push_back(Gallery_GetText(id));
    Eng_DebugLog("Gallery: %d texts\n", int(g_GalleryStrings.size()));
}

std::string Gallery_GetText(int id)
{
    return Text_GetById(g_GalleryStrings, id);
}

std::string Gallery_UnitName(int32_t unit)
{
    // find leaves the shared name map unchanged for an unknown unit; operator[] would add an empty
    // entry.
    const auto it = g_UnitNames.find(unit);
    return it == g_UnitNames.end() ? std::string() : it->second;
}

std::string Gallery_SecondUnitName(int32_t unit)
{
    return Db_GetUnitName(unit, true);
}

std::vector<std::string> Gallery_BuildCutsceneTitles()
{
    // Six unit names come first, then eleven texts. The event ids are deliberately out of numeric
    // order, with 487 and 488 ahead of 483 to 486, so sorting them would put titles on the wrong
    // rows.
    return {Gallery_UnitName(103),  Gallery_UnitName(100),   Gallery_UnitName(101), Gallery_UnitName(102),
            Gallery_UnitName(20013), Gallery_UnitName(20014), Gallery_GetText(492), Gallery_GetText(493),
            Gallery_GetText(487),   Gallery_GetText(488),   Gallery_GetText(483), Gallery_GetText(484),
            Gallery_GetText(485),   Gallery_GetText(486),   Gallery_GetText(489), Gallery_GetText(490),
            Gallery_GetText(491)};
}

std::vector<std::string> Gallery_BuildTrackTitles()
{
    std::vector<std::string> t;
    // Only reserves room; the pushes below must add up to the 67 rows themselves.
    t.reserve(kGalleryTrackRows);
    // Rows 0 to 8, counted from 0.
    for (int id = 494; id <= 502; ++id)
        t.push_back(Gallery_GetText(id));
    // Rows 9 to 28, in an order of their own that does not follow the unit ids.
    for (int32_t u : {100, 104, 109, 101, 105, 110, 102, 106, 111, 103, 107, 112, 10017, 10000, 10015, 10001, 10002,
                      10016, 20000, 20001})
        t.push_back(Gallery_UnitName(u));
    // Some units take their second name instead of the display name, which is why the otherwise
    // consecutive ids are split into several loops and single pushes.
    t.push_back(Gallery_SecondUnitName(20002));
    for (int32_t u = 20003; u <= 20008; ++u)
        t.push_back(Gallery_UnitName(u));
    t.push_back(Gallery_SecondUnitName(20009));
    t.push_back(Gallery_UnitName(20010));
    t.push_back(Gallery_UnitName(20011));
    t.push_back(Gallery_SecondUnitName(20012));
    t.push_back(Gallery_UnitName(20013));
    t.push_back(Gallery_UnitName(20014));
    t.push_back(Gallery_SecondUnitName(20015));
    t.push_back(Gallery_UnitName(20016));
    // Two units share row 44, so from here on the row no longer advances with the unit id.
    t.push_back(Joined(20017, " & ", 20018));
    for (int32_t u = 20019; u <= 20022; ++u)
        t.push_back(Gallery_UnitName(u));
    // Rows 49 to 52; unit 30001 sits between 20024 and 20025, which keeps this from being a
    // counted loop.
    for (int32_t u : {20023, 20024, 30001, 20025})
        t.push_back(Gallery_SecondUnitName(u));
    for (int32_t u = 20026; u <= 20033; ++u)
        t.push_back(Gallery_UnitName(u));
    // Text 503 is row 61, far from 494 to 502 at the top, although its id follows them.
    t.push_back(Gallery_GetText(503));
    // Reuses text 501 with a suffix, as this row has no id of its own.
    t.push_back(Gallery_GetText(501) + " 2");
    t.push_back(Gallery_UnitName(20034));
    // Rows 64 to 66, which complete the 67.
    for (int id = 504; id <= 506; ++id)
        t.push_back(Gallery_GetText(id));
    return t;
}
