// The English texts of the shop ("shop").
#include <vector>

#include "shop/arcade_texts.h"
#include "shop/challenge_texts.h"
#include "shop/shop_texts.h"
#include "text/language.h"
#include "tools/datakit/text_table_writer.h"

namespace {

// Holds the English wording of three text tables as pairs of key and text, and hands them to the
// kit when the generator at the end runs. The lists are constants private to this file, and that
// generator is what reads them. Each list takes the same path: its keys are held against a key
// list supplied by the program's own code, then the list is added under its table name for
// LANGUAGE_ENGLISH. A key that is added, renamed or dropped therefore has to change on both sides,
// here and in that key list.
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

// The arcade's ("arcade"), the rarity captions and the pet panel's.
const std::vector<datakit::TextEntry> kArcade = {
    {"ITEMDEF_PET_DISPLAY_TYPE", "Pet"},
    {"ITEMDEF_TOKEN_DISPLAY_TYPE", "Arcade token"},
    {"RARITY_COMMON", "Common"},
    {"RARITY_UNCOMMON", "Uncommon"},
    {"RARITY_RARE", "Rare"},
    {"RARITY_SUPER_RARE", "Super rare"},
    {"PET_SELECT_NOPET", "No pet"},
    {"ARCADE_VORN_GET", "You got vorns!"},
    {"ARCADE_PET_GET", "A new pet!"},
    {"ARCADE_COMMON_GET", "A party item!"},
    {"ARCADE_NEW_PET_COLOR", "A new colour!"},
    {"ARCADE_PLAY", "Play"},
    {"ARCADE_EXCHANGE", "Exchange"},
    {"ARCADE_LOADING", "One moment..."},
    {"ARCADE_EXCHANGE_NOPET", "Pick a pet to exchange first."},
    {"ARCADE_EXCHANGE_CONFIRM", "Trade two of this pet\nfor one in another colour?"},
    {"ARCADE_ERROR_STEAM", "The arcade needs the inventory service.\nPlease try again later."},
    {"ARCADE_ERROR_MISC", "Something went wrong.\nNothing was taken. Please try again later."},
    {"ARCADE_ERROR_TOKEN_COUNT", "You need three tokens to play."},
    {"ARCADE_ERROR_EXCHANGE_QUANTITY", "You have no pet twice yet."},
    {"ARCADE_ERROR_TIMEOUT", "No answer came in time.\nPlease try again later."},
    {"ARCADE_TOOLTIP_PETCATCHER", "Three tokens: one capsule"},
    {"ARCADE_TOOLTIP_EXCHANGE", "Two of one pet: one in a new colour"},
};

// The daily challenges' ("challenges"): a template fills in its names at %s and its goal at %d.
const std::vector<datakit::TextEntry> kChallenges = {
    {"CHALLENGE_TOOLTIP_REROLL", "New challenge for %d stars"},
    {"CHALLENGE_TOOLTIP_STARCOUNT", "You have %d stars"},
    {"CHALLENGE_GENERIC_PLAYS", "Play %d matches"},
    {"CHALLENGE_GENERIC_WINS", "Win %d match"},
    {"CHALLENGE_GENERIC_STARS", "Gather %d stars in matches"},
    {"CHALLENGE_GENERIC_KOS", "Knock out %d units"},
    {"CHALLENGE_GENERIC_STAR_WINS", "Win %d matches by stars"},
    {"CHALLENGE_GENERIC_KO_WINS", "Win %d matches by knock-outs"},
    {"CHALLENGE_GENERIC_PANELS", "Cross %d panels"},
    {"CHALLENGE_GENERIC_TRAPS", "Lay %d traps"},
    {"CHALLENGE_GENERIC_STAR_NORMAS", "Reach %d star goals"},
    {"CHALLENGE_GENERIC_WIN_NORMAS", "Reach %d win goals"},
    {"CHALLENGE_UNIT_PLAYS", "Play %d matches as %s"},
    {"CHALLENGE_UNIT2_PLAYS", "Play %d matches as %s or %s"},
    {"CHALLENGE_CARD_BRING", "Bring %s in your deck %d times"},
    {"CHALLENGE_CARD_PLAY", "Play %s %d times"},
    {"CHALLENGE_CARD2_BRING", "Bring %s or %s in your deck %d times"},
    {"CHALLENGE_CARD2_PLAY", "Play %s or %s %d times"},
    {"CHALLENGE_MAP_PLAY", "Play %d matches on %s"},
    {"CHALLENGE_MAP2_PLAY", "Play %d match on %s or %s"},
    {"CHALLENGE_TYPE_EVENT_VDAY_CHOCOLATE", "Collect %d chocolates"},
    {"CHALLENGE_TYPE_EVENT_VDAY_HEARTS", "Collect %d hearts"},
    {"CHALLENGE_TYPE_EVENT_XMAS_ICE", "Collect %d pieces of ice"},
    {"CHALLENGE_LABEL_CURRENT", "Today's challenges"},
    {"CHALLENGE_MESSAGE_EVENT_NOT_LOADED", "The challenges are on their way..."},
    {"CHALLENGE_MESSAGE_DAYS", "d"},
    {"CHALLENGE_MESSAGE_REROLL_CONFIRM", "Swap this challenge for a new one\nfor 2000 stars?"},
};

} // namespace

// The three pairs of calls are independent, so their order among themselves carries no data.
// Within a pair the table name and the list appear twice and must stay matched, as "shop" with
// kShop.
DATAKIT_GENERATOR(shop_texts)
{
    // The key comparison stands ahead of the write, so a mismatch can come to light before the
    // table is added.
    datakit::RequireSameKeys("shop", Shop_GetTextKeys(), kShop);
    // The texts go in with their line breaks: the \n in SHOP_ERROR_INVENTORY_PURCHASE is a real
    // newline character, which splits that message into two lines.
    datakit::AddStringTable(kit, "shop", LANGUAGE_ENGLISH, kShop);
    // This table is not bound to one prefix: ITEMDEF_, RARITY_ and PET_SELECT_ keys sit beside the
    // ARCADE_ ones, so the list a key stands in decides its table, not its name.
    datakit::RequireSameKeys("arcade", Arcade_GetTextKeys(), kArcade);
    // The amounts here are plain words without placeholders: three tokens for a play, two of one
    // pet for an exchange. If either amount changes, the error texts, tooltips and confirmation
    // have to be reworded by hand.
    datakit::AddStringTable(kit, "arcade", LANGUAGE_ENGLISH, kArcade);
    // SHOP_LABEL_CHALLENGES and its tooltip belong to the "shop" list despite their names; the
    // keys compared here all begin with CHALLENGE_.
    datakit::RequireSameKeys("challenges", Shop_GetChallengeTextKeys(), kChallenges);
    // The order of placeholders differs between templates, and the arguments must follow it.
    // CHALLENGE_UNIT_PLAYS takes the number first and then the name, CHALLENGE_CARD_PLAY the name
    // first and then the number, and CHALLENGE_CARD2_BRING two names and then the number.
    // Rewording a text so that %d and %s change places would need the code that fills it to change
    // too. CHALLENGE_MESSAGE_REROLL_CONFIRM has its 2000 written out, while
    // CHALLENGE_TOOLTIP_REROLL receives its amount through %d.
    datakit::AddStringTable(kit, "challenges", LANGUAGE_ENGLISH, kChallenges);
}
