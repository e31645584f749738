/*
 * Turns the shop's string table into text objects that are ready to draw. Shop_LoadTexts fills
 * g_ShopTexts and g_ShopLevelTexts using the ids from Shop_GetTextKeys, and the two getters only
 * read the first of these maps. The id decides the font and the box, so a new key must also suit
 * the branches of the loader.
 */
#include "shop/shop_texts.h"

#include <string>

#include "shell/base/display_state.h"
#include "shop/shop_catalogue.h"
#include "text/font_slots.h"
#include "text/screen_sections.h"

TextObjectMap g_ShopLevelTexts;

namespace {

TEXT_SCREEN_SECTION("shop", Shop_LoadTexts);

} // namespace

const TextKeyTable& Shop_GetTextKeys()
{
    // Built on the first call and then kept. A tab's tooltip id is its label id plus 36, as with
    // 761 and 797; Shop_ListTabs names the same pairs, so renumbering must be done in both places.
    static const TextKeyTable keys = {
        {"SHOP_LABEL_HOME", 761},          {"SHOP_LABEL_CARDS", 762},
        {"SHOP_LABEL_CHARACTERS", 763},    {"SHOP_LABEL_CHALLENGES", 764},
        {"SHOP_LABEL_FIELDS", 765},        {"SHOP_LABEL_HALLOWEEN", 766},
        {"SHOP_LABEL_CHRISTMAS", 767},     {"SHOP_LABEL_PIGFORMATION", 768},
        {"SHOP_LABEL_MISC", 769},          {"SHOP_LABEL_PETS", 770},
        {"SHOP_LABEL_ARCADE", 771},        {"SHOP_LABEL_ALL", 773},
        {"SHOP_LEVEL", 774},               {"SHOP_OFFLINE", 775},
        {"SHOP_TOOLTIP_HOME", 797},        {"SHOP_TOOLTIP_CARDS", 798},
        {"SHOP_TOOLTIP_CHARACTERS", 799},  {"SHOP_TOOLTIP_CHALLENGES", 800},
        {"SHOP_TOOLTIP_FIELDS", 801},      {"SHOP_TOOLTIP_HALLOWEEN", 802},
        {"SHOP_TOOLTIP_CHRISTMAS", 803},   {"SHOP_TOOLTIP_PIGFORMATION", 804},
        {"SHOP_TOOLTIP_MISC", 805},        {"SHOP_TOOLTIP_PETS", 806},
        {"SHOP_TOOLTIP_ARCADE", 807},      {"SHOP_TOOLTIP_ALL", 809},
        {"SHOP_CRATE_CONTENTS", 810},      {"SHOP_CRATE_LOOT_NONE", 811},
        {"SHOP_CRATE_LOOT_STARS", 812},    {"SHOP_CRATE_LOOT_HALLOWEEN", 813},
        {"SHOP_CRATE_LOOT_CHRISTMAS", 814}, {"SHOP_CRATE_LOOT_SUNGLASSES", 815},
        {"SHOP_CRATE_LOOT_RADBOMBO", 816}, {"SHOP_CRATE_LOOT_HOMEMARK", 817},
        {"SHOP_CRATE_LOOT_POSE", 818},     {"SHOP_CRATE_LOOT_HAIR", 819},
        {"SHOP_CRATE_LOOT_DICE", 820},     {"SHOP_CRATE_LOOT_VORNS", 821},
        {"SHOP_CRATE_LOOT_CHARACTER", 822}, {"SHOP_CRATE_LOOT_MYSTERY", 823},
        {"SHOP_FILTER_OWNED", 824},        {"SHOP_ERROR_INVENTORY_PURCHASE", 825}};
    return keys;
}

void Shop_LoadTexts()
{
    const TextStringTable strings = Text_LoadStringTable("shop", Shop_GetTextKeys(), std::string(), false);
    // Both maps are emptied so that a repeated load leaves no text from the previous table.
    g_ShopTexts.clear();
    g_ShopLevelTexts.clear();
    for (const auto& [id, text] : strings) {
        if (id >= 761 && id <= 773) {
            g_ShopTexts[id] = Text_SetTextObject(g_FontSystemLabels, text, 160, 34);
        } else if (id == kShopTextLevel) {
            g_ShopLevelTexts[id] = Text_SetTextObject(g_FontSystemLarger, text, 112, 34);
        } else if (id == kShopTextFilterOwned) {
            // The width is chosen from the resolution at load time, so a text laid out for a
            // narrow screen stays so until the next load.
            g_ShopTexts[id] = Text_SetTextObject(g_FontSystemLarger, text, g_ResolutionWidth < 1280 ? 120 : 350, 34);
        } else if (id == kShopTextPurchaseError) {
            // Laid out in a generous box and then measured, because the error window takes its
            // width and the text's height from these values.
            STextObject box = Text_SetTextObject(g_FontSystemLarger, text, 999, 999);
            Text_MeasureWidth(box);
            Text_MeasureHeight(box);
            g_ShopTexts[id] = box;
        } else {
            // Takes the remaining ids, among them the tooltips, the crate captions and the offline
            // text.
            g_ShopTexts[id] = Text_SetTextObject(g_FontSystemLarger, text, 250, 34);
        }
    }
}

STextObject Shop_GetText(int id)
{
    return Text_GetTextObjectById(g_ShopTexts, id);
}

std::string Shop_GetOfflineText()
{
    // Searches the map directly, so that a missing entry can be told from an empty text and gets
    // the fallback.
    const auto it = g_ShopTexts.find(kShopTextOffline);
    return it == g_ShopTexts.end() ? std::string("No Steam Connection") : it->second.text;
}
