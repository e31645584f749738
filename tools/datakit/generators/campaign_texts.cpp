// The campaign texts (section "campaign"): the stage titles of every campaign, the difficulty
// descriptions the stage list's tooltip shows, and the list's back entry, checked against the
// game's key table of the section.
#include "campaign/campaign_texts.h"
#include "text/language.h"
#include "tools/datakit/kit.h"
#include "tools/datakit/text_table_writer.h"

namespace {

// Stage keys are built from the campaign and the stage, and the closing stage is usually FINAL
// instead of a number. The campaigns differ in length: EXTRA stops at FIVE with no FINAL, DIZAROVE
// runs to NINE and then FINAL, and BREAKER has a single row. Adding or dropping a stage therefore
// means looking at that campaign's own rows, not at a common count. A difficulty row carries its
// label and its sentence in one string, and the label need not echo the key:
// CAMPAIGN_DIFFICULTY_ORIGINAL reads "Classic: ...".
const std::vector<datakit::TextEntry> kCampaignTexts = {
    {"CAMPAIGN_ZIB_ONE", "The Clockwork Crossing"},
    {"CAMPAIGN_ZIB_TWO", "Sparks over the Square"},
    {"CAMPAIGN_ZIB_THREE", "A Gear Too Many"},
    {"CAMPAIGN_ZIB_FOUR", "The Tinker's Wager"},
    {"CAMPAIGN_ZIB_FIVE", "Rust and Ribbons"},
    {"CAMPAIGN_ZIB_FINAL", "The Great Machine"},
    {"CAMPAIGN_PELLIRA_ONE", "Petals on the Pond"},
    {"CAMPAIGN_PELLIRA_TWO", "The Garden Gate"},
    {"CAMPAIGN_PELLIRA_THREE", "Thorns and Teacups"},
    {"CAMPAIGN_PELLIRA_FOUR", "A Storm of Seeds"},
    {"CAMPAIGN_PELLIRA_FIVE", "The Greenhouse Duel"},
    {"CAMPAIGN_PELLIRA_FINAL", "Bloom of the Hundred Fields"},
    {"CAMPAIGN_ODILE_ONE", "The Quiet Library"},
    {"CAMPAIGN_ODILE_TWO", "Ink in the Rain"},
    {"CAMPAIGN_ODILE_THREE", "The Lost Chapter"},
    {"CAMPAIGN_ODILE_FOUR", "Lanterns at the Archive"},
    {"CAMPAIGN_ODILE_FIVE", "The Scholar's Gambit"},
    {"CAMPAIGN_ODILE_FINAL", "The Last Page"},
    {"CAMPAIGN_TOREN_ONE", "The Bridge Keeper"},
    {"CAMPAIGN_TOREN_TWO", "Wind on the Ridge"},
    {"CAMPAIGN_TOREN_THREE", "The Inn of Free Soup"},
    {"CAMPAIGN_TOREN_FOUR", "Stars over the Mill"},
    {"CAMPAIGN_TOREN_FIVE", "The Festival Board"},
    {"CAMPAIGN_TOREN_FINAL", "Tallowby's Champion"},
    {"CAMPAIGN_EXTRA_ONE", "A Knock at Midnight"},
    {"CAMPAIGN_EXTRA_TWO", "Four Roads Meet"},
    {"CAMPAIGN_EXTRA_THREE", "The Borrowed Board"},
    {"CAMPAIGN_EXTRA_FOUR", "Shadows in the Square"},
    {"CAMPAIGN_EXTRA_FIVE", "All Together Now"},
    {"CAMPAIGN_DAZUZUZARAR_ONE", "Sand in the Dice"},
    {"CAMPAIGN_DAZUZUZARAR_TWO", "The Dune Market"},
    {"CAMPAIGN_DAZUZUZARAR_THREE", "Mirage Panels"},
    {"CAMPAIGN_DAZUZUZARAR_FOUR", "The Oasis Pact"},
    {"CAMPAIGN_DAZUZUZARAR_FIVE", "Caravan of Cards"},
    {"CAMPAIGN_DAZUZUZARAR_FINAL", "The Sun Throne"},
    {"CAMPAIGN_VOVARIZOVERE_ONE", "Frost on the Window"},
    {"CAMPAIGN_VOVARIZOVERE_TWO", "The Frozen Lake"},
    {"CAMPAIGN_VOVARIZOVERE_THREE", "Snowbound Stakes"},
    {"CAMPAIGN_VOVARIZOVERE_FOUR", "The Ice Hall"},
    {"CAMPAIGN_VOVARIZOVERE_FIVE", "Northern Lights"},
    {"CAMPAIGN_VOVARIZOVERE_FINAL", "The Winter Crown"},
    {"CAMPAIGN_BREAKER_EXTRA", "The Secret Game"},
    {"CAMPAIGN_DIZAROVE_ONE", "Two of a Kind"},
    {"CAMPAIGN_DIZAROVE_TWO", "The Twin Towers"},
    {"CAMPAIGN_DIZAROVE_THREE", "Mirror, Mirror"},
    {"CAMPAIGN_DIZAROVE_FOUR", "The Split Path"},
    {"CAMPAIGN_DIZAROVE_FIVE", "Double or Nothing"},
    {"CAMPAIGN_DIZAROVE_SIX", "The Echo Hall"},
    {"CAMPAIGN_DIZAROVE_SEVEN", "Back to Back"},
    {"CAMPAIGN_DIZAROVE_EIGHT", "The Sibling Feud"},
    {"CAMPAIGN_DIZAROVE_NINE", "One Heart, Two Minds"},
    {"CAMPAIGN_DIZAROVE_FINAL", "Together at Last"},
    {"CAMPAIGN_CHRISTMAS_2017", "The Winter Delivery"},
    {"CAMPAIGN_DOZODAZERO_ONE", "A Parcel for Two"},
    {"CAMPAIGN_DOZODAZERO_TWO", "The Runaway Pet"},
    {"CAMPAIGN_DOZODAZERO_THREE", "Hide and Seek"},
    {"CAMPAIGN_DOZODAZERO_FOUR", "The Pet Show"},
    {"CAMPAIGN_DOZODAZERO_FIVE", "Paw Prints in the Snow"},
    {"CAMPAIGN_DOZODAZERO_FINAL", "Home Again"},
    {"CAMPAIGN_DIFFICULTY_CASUAL", "Casual: gentle opponents. Just enjoy the story."},
    {"CAMPAIGN_DIFFICULTY_NORMAL", "Normal: opponents who play to win, with fair cards."},
    {"CAMPAIGN_DIFFICULTY_ORIGINAL", "Classic: the campaign as it was first played."},
    {"CAMPAIGN_DIFFICULTY_EXTREME", "Extreme: sharp opponents with strong decks. Good luck!"},
    {"CAMPAIGN_RETURN", "Return"},
};

} // namespace

// Runs the section in two steps, the key check and then the add, both on the same kCampaignTexts
// rows. What is checked is therefore exactly what is written. A new text needs a row above whose
// key matches the game's table; changing only the wording of a row leaves the keys as they were.
DATAKIT_GENERATOR(campaign_texts)
{
    // The game's key table goes in just as Story_GetCampaignTextKeys() returns it, without a
    // conversion from pairs. The section name here has to stay the same as in the add below.
    datakit::RequireSameKeys("campaign", Story_GetCampaignTextKeys(), kCampaignTexts);
    // Rows are plain key and text entries with no separate description, so the string table writer
    // is used even for the difficulty tooltips. The texts are filed under English only.
    datakit::AddStringTable(kit, "campaign", LANGUAGE_ENGLISH, kCampaignTexts);
}
