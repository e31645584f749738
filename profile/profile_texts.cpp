/*
 * Loads the profile's strings and turns each into a text object with the font and box its id calls
 * for. Profile_LoadTexts fills the string table first, then sorts the objects into two maps by the
 * layout's label flag. The getters only search these tables, so before loading they return empty
 * values. The id is the link between the key table, the layout and the getters.
 */
#include "profile/profile_texts.h"

#include "text/font_slots.h"
#include "text/screen_sections.h"

TextStringTable g_ProfileStrings;
// An id lands either here or in g_ProfileLabelTexts, not in both.
TextObjectMap g_ProfileTexts;
TextObjectMap g_ProfileLabelTexts;

namespace {

TEXT_SCREEN_SECTION("profile", Profile_LoadTexts);

STextObject Find(const TextObjectMap& map, int id)
{
    // A missing id gives a default object and adds nothing to the map.
    auto it = map.find(id);
    return it == map.end() ? STextObject() : it->second;
}

} // namespace

SProfileTextLayout Profile_GetProfileTextLayout(int id)
{
    // The font slots are read at each call, so they must hold their final values before
    // Profile_LoadTexts runs; the text objects are made with what is found here.
    const int medium = g_FontSystemMedium, large = g_FontSystemLarge, larger = g_FontSystemLarger;
    if (id >= 428 && id <= 431)
        return {g_FontSystemLabels, 156, 58, false};
    // The only layout with the label flag set, which sends these two texts to g_ProfileLabelTexts.
    if (id == kProfileTextStars || id == kProfileTextCards)
        return {large, 110, 40, true};
    if (id == 436)
        return {larger, 400, 50, false};
    if (id >= 437 && id <= 439)
        return {medium, 72, 16, false};
    // The hours, minutes and seconds captions get a box of 100 by 40, narrower than the 192 of the
    // general case.
    if (id >= 450 && id <= 452)
        return {large, 100, 40, false};
    if (id == 458)
        return {larger, 190, 48, false};
    if (id == 460 || id == 461)
        return {larger, 106, 48, false};
    if (id == 462 || id == 463)
        return {medium, 200, 26, false};
    if (id >= 464 && id <= 466)
        return {medium, 124, 26, false};
    if (id == 470 || id == 471)
        return {large, 60, 40, false};
    // The tab captions 432, 433, the labels and headers, 467..469, 560 and any other id.
    return {large, 192, 40, false};
}

const TextKeyTable& Profile_GetProfileTextKeys()
{
    // An id added here without a branch in Profile_GetProfileTextLayout gets the general layout,
    // as 440 to 449 do. The ids are also written as plain numbers in that function, so renumbering
    // means changing both.
    static const TextKeyTable keys = {
        {"PROFILE_LABEL_PLAYINFO", 428},
        {"PROFILE_LABEL_BINDER", 429},
        {"PROFILE_LABEL_COLLECTION", 430},
        {"PROFILE_LABEL_AVATAR", 431},
        {"PROFILE_LABEL_GALLERY", 432},
        {"PROFILE_LABEL_STATS", 433},
        {"PROFILE_STARS", 434},
        {"PROFILE_CARDS", 435},
        {"PROFILE_NODATA", 436},
        {"PROFILE_CARDSORT_TYPE", 437},
        {"PROFILE_CARDSORT_NAME", 438},
        {"PROFILE_CARDSORT_RARITY", 439},
        {"PROFILE_CARDS_UNIT", 440},
        {"PROFILE_CARDS_BOOST", 441},
        {"PROFILE_CARDS_BATTLE", 442},
        {"PROFILE_CARDS_TRAP", 443},
        {"PROFILE_CARDS_EVENT", 444},
        {"PROFILE_CARDS_MISC", 445},
        {"PROFILE_PLAYCOUNT", 446},
        {"PROFILE_CARDSCOLLECTED", 447},
        {"PROFILE_GAMEPROGRESS", 448},
        {"PROFILE_PLAYTIME", 449},
        {"PROFILE_PLAYTIME_HOURS", 450},
        {"PROFILE_PLAYTIME_MINUTES", 451},
        {"PROFILE_PLAYTIME_SECONDS", 452},
        {"PROFILE_BREAKERPROGRESS", 453},
        {"PROFILE_MIXEDPACKCARDS", 454},
        {"PROFILE_KESTREPACKCARDS", 455},
        {"PROFILE_COMMUNITYCARDPACKCARDS", 456},
        {"PROFILE_SEASONALEVENTCARDS", 457},
        {"PROFILE_HEADER_PLAYINFO", 458},
        {"PROFILE_HEADER_CARDTYPE", 459},
        {"PROFILE_HEADER_CARDSCOLLECTED", 460},
        {"PROFILE_HEADER_CARDSTOTAL", 461},
        {"PROFILE_AVATAR_CHANGECHARACTER", 462},
        {"PROFILE_AVATAR_CHANGECOSMETICS", 463},
        {"PROFILE_AVATAR_UNITCOLOR", 464},
        {"PROFILE_AVATAR_HAIRCOLOR", 465},
        {"PROFILE_AVATAR_ACCESSORY", 466},
        {"PROFILE_AVATAR_POSE", 467},
        {"PROFILE_AVATAR_DICE", 468},
        {"PROFILE_AVATAR_HOMEMARK", 469},
        {"PROFILE_AVATAR_SAVE", 470},
        {"PROFILE_AVATAR_LOAD", 471},
        {"PROFILE_STATS_SIGN_IN_MESSAGE", 560}};
    return keys;
}

void Profile_LoadTexts()
{
    g_ProfileStrings = Text_LoadStringTable("profile", Profile_GetProfileTextKeys(), std::string(), false);
    // Both maps are emptied first, so a text absent from the new table does not survive from an
    // earlier load.
    g_ProfileTexts.clear();
    g_ProfileLabelTexts.clear();
    // Runs over the strings that were loaded, not over the keys, so a key without a string gets no
    // object and its getter returns a default one.
    for (const auto& [id, text] : g_ProfileStrings) {
        // The flag picks the map: 436 goes to g_ProfileTexts with a box of 400 by 50, while
        // kProfileTextStars goes to g_ProfileLabelTexts with 110 by 40.
        const SProfileTextLayout l = Profile_GetProfileTextLayout(id);
        (l.label ? g_ProfileLabelTexts : g_ProfileTexts)[id] = Text_SetTextObject(l.font, text, l.width, l.height);
    }
}

STextObject Profile_GetProfileText(int id)
{
    // Does not fall back to the label map: asking here for kProfileTextStars or kProfileTextCards
    // returns a default object.
    return Find(g_ProfileTexts, id);
}

STextObject Profile_GetProfileAltText(int id)
{
    return Find(g_ProfileLabelTexts, id);
}

std::string Profile_GetProfileString(int id)
{
    // Works for label and other ids alike, because the strings are kept in one table.
    auto it = g_ProfileStrings.find(id);
    return it == g_ProfileStrings.end() ? std::string() : it->second;
}
