// The English texts of the shop ("shop").
#include <vector>

#include "shop/shop_texts.h"
#include "text/language.h"
#include "tools/datakit/text_table_writer.h"

namespace {

const std::vector<datakit::TextEntry> kShop = {
    {"SHOP_LABEL_HOME", "Home"},
    {"SHOP_LABEL_CARDS", "Cards"},
    {"SHOP_LABEL_CHARACTERS", "Characters"},
    {"SHOP_LABEL_CHALLENGES", "Vorn goods"},
    {"SHOP_LABEL_FIELDS", "Fields"},
    {"SHOP_LABEL_HALLOWEEN", "Autumn"},
    {"SHOP_LABEL_CHRISTMAS", "Winter"},
    {"SHOP_LABEL_PIGFORMATION", "Pig parade"},
    {"SHOP_LABEL_MISC", "Odds and ends"},
    {"SHOP_LABEL_PETS", "Pets"},
    {"SHOP_LABEL_ARCADE", "Arcade"},
    {"SHOP_LABEL_ALL", "Everything"},
    {"SHOP_LEVEL", "Level"},
    {"SHOP_OFFLINE", "Offline"},
    {"SHOP_TOOLTIP_HOME", "Back to the shop's front"},
    {"SHOP_TOOLTIP_CARDS", "Card packs and character cards"},
    {"SHOP_TOOLTIP_CHARACTERS", "New characters and their colours"},
    {"SHOP_TOOLTIP_CHALLENGES", "Crates and hair colours for vorns"},
    {"SHOP_TOOLTIP_FIELDS", "New fields to play on"},
    {"SHOP_TOOLTIP_HALLOWEEN", "Hats for autumn candies"},
    {"SHOP_TOOLTIP_CHRISTMAS", "Winter outfits and hats"},
    {"SHOP_TOOLTIP_PIGFORMATION", "Pig hats for the parade"},
    {"SHOP_TOOLTIP_MISC", "Dice, discounts and colour sets"},
    {"SHOP_TOOLTIP_PETS", "Companions that follow you"},
    {"SHOP_TOOLTIP_ARCADE", "Try the capsule machine"},
    {"SHOP_TOOLTIP_ALL", "Every item at once"},
    {"SHOP_CRATE_CONTENTS", "This crate may hold:"},
    {"SHOP_CRATE_LOOT_NONE", "Nothing"},
    {"SHOP_CRATE_LOOT_STARS", "Stars"},
    {"SHOP_CRATE_LOOT_HALLOWEEN", "An autumn hat"},
    {"SHOP_CRATE_LOOT_CHRISTMAS", "A winter outfit"},
    {"SHOP_CRATE_LOOT_SUNGLASSES", "Sunglasses"},
    {"SHOP_CRATE_LOOT_RADBOMBO", "A rare colour"},
    {"SHOP_CRATE_LOOT_HOMEMARK", "A home mark"},
    {"SHOP_CRATE_LOOT_POSE", "A pose"},
    {"SHOP_CRATE_LOOT_HAIR", "A hair colour"},
    {"SHOP_CRATE_LOOT_DICE", "A dice skin"},
    {"SHOP_CRATE_LOOT_VORNS", "Vorns"},
    {"SHOP_CRATE_LOOT_CHARACTER", "A character card"},
    {"SHOP_CRATE_LOOT_MYSTERY", "Something unexpected"},
    {"SHOP_FILTER_OWNED", "Hide owned"},
    {"SHOP_ERROR_INVENTORY_PURCHASE", "The purchase could not be completed.\nNothing was taken. Please try again later."},
};

} // namespace

DATAKIT_GENERATOR(shop_texts)
{
    datakit::RequireSameKeys("shop", Shop_GetTextKeys(), kShop);
    datakit::AddStringTable(kit, "shop", LANGUAGE_ENGLISH, kShop);
}
