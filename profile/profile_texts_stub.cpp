/*
 * Turns the strings of one text section into laid-out text objects and hands out copies of them by
 * id. Profile_LoadTexts refills the string table and then rebuilds both object maps from it, so
 * the three globals change together and the getters find nothing before the first load. Ids 434
 * and 435 go to the label map alone, which Profile_GetProfileAltText reads.
 */
#include "profile/profile_texts_stub.h"

#include "text/font_slots.h"
#include "text/screen_sections.h"

TextStringTable g_ProfileStrings;
TextObjectMap g_ProfileTexts;
TextObjectMap g_ProfileLabelTexts;

namespace {

TEXT_SCREEN_SECTION("profile", Profile_LoadTexts);

STextObject Find(const TextObjectMap& map, int id)
{
    // find instead of operator[], so that asking for an absent id adds no empty entry.
    auto it = map.find(id);
    return it == map.end() ? STextObject() : it->second;
}

} // namespace

const TextKeyTable& Profile_GetProfileTextKeys()
{
    static const TextKeyTable keys = {
        {"PROFILE_STARS", 434},
        {"PROFILE_CARDS", 435},
        {"PROFILE_NODATA", 436},
        {"PROFILE_AVATAR_CHANGECHARACTER", 462},
        {"PROFILE_AVATAR_CHANGECOSMETICS", 463},
        {"PROFILE_AVATAR_UNITCOLOR", 464},
        {"PROFILE_AVATAR_HAIRCOLOR", 465},
        {"PROFILE_AVATAR_ACCESSORY", 466},
        {"PROFILE_AVATAR_POSE", 467},
        {"PROFILE_AVATAR_DICE", 468},
        {"PROFILE_AVATAR_HOMEMARK", 469},
        {"PROFILE_AVATAR_SAVE", 470},
        {"PROFILE_AVATAR_LOAD", 471}};
    return keys;
}

void Profile_LoadTexts()
{
    g_ProfileStrings =
        Text_LoadStringTable("profile", Profile_GetProfileTextKeys(), std::string(), false);
    // Emptied first, or an id that the new string table lacks would keep its old layout.
    g_ProfileTexts.clear();
    g_ProfileLabelTexts.clear();
    for (const auto& [id, text] : g_ProfileStrings) {
        // The box follows the id: 463 gets 200 x 26, 464 gets 124 x 26, 470 gets 60 x 40, and 436
        // matches no range and gets 400 x 50.
        if (id == 434 || id == 435)
            g_ProfileLabelTexts[id] = Text_SetTextObject(g_FontSystemLarge, text, 110, 40);
        else if (id >= 462 && id <= 466)
            g_ProfileTexts[id] = Text_SetTextObject(g_FontSystemMedium, text, id <= 463 ? 200 : 124, 26);
        else if (id >= 467 && id <= 471)
            g_ProfileTexts[id] = Text_SetTextObject(g_FontSystemLarge, text, id <= 469 ? 192 : 60, 40);
        else
            g_ProfileTexts[id] = Text_SetTextObject(g_FontSystemLarger, text, 400, 50);
    }
}

STextObject Profile_GetProfileText(int id)
{
    return Find(g_ProfileTexts, id);
}

STextObject Profile_GetProfileAltText(int id)
{
    return Find(g_ProfileLabelTexts, id);
}

std::string Profile_GetProfileString(int id)
{
    auto it = g_ProfileStrings.find(id);
    return it == g_ProfileStrings.end() ? std::string() : it->second;
}
