// The English game message texts (section "game_message"): the one-line messages of the match's
// bubble, written as this game's own.
#include <vector>

#include "match/state/game_message_texts.h"
#include "text/language.h"
#include "tools/datakit/text_table_writer.h"

namespace {

// Pairs each message key with its English line; the generator below checks the keys and then
// writes the whole table. Entries with %d or %s are printf-style patterns, so rewording one must
// keep the number, type and order of its placeholders: in "%s uses %s!" the first %s is who acts
// and the second is what is used. The event prefix and suffix are two halves of one sentence, the
// bracket opened in the first and closed in the second, so they have to change together. The 500
// in the chocolate message is plain text, not a placeholder, and does not follow a change of the
// amount elsewhere.
const std::vector<datakit::TextEntry> kGameMessages = {
    {"GAME_MESSAGE_YOURTURN", "It's your turn!"},
    {"GAME_MESSAGE_OPPONENTTURN", "Waiting for the other player..."},
    {"GAME_MESSAGE_CHALLENGEBATTLE", "Challenge them to a battle?"},
    {"GAME_MESSAGE_HEALTEAMMATE", "Heal your teammate?"},
    {"GAME_MESSAGE_REVIVETEAMMATE", "Help your teammate back up for %d stars?"},
    {"GAME_MESSAGE_CHOOSECARDUSE", "Pick a card to play."},
    {"GAME_MESSAGE_CHOOSECARDDISCARD", "Too many cards! Pick one to discard."},
    {"GAME_MESSAGE_CONFIRMCARDUSE", "Play this card?"},
    {"GAME_MESSAGE_BOSSAPPEARED", "A boss has appeared!"},
    {"GAME_MESSAGE_TURNSKIP", "This turn is skipped."},
    {"GAME_MESSAGE_CHOOSENORMA", "Choose your next goal."},
    {"GAME_MESSAGE_NORMANOTACHIEVED", "Goal not reached yet."},
    {"GAME_MESSAGE_CARDDRAWN", "You drew a card."},
    {"GAME_MESSAGE_TRAPSET", "A trap was laid."},
    {"GAME_MESSAGE_TRAPTRIGGER", "A trap went off!"},
    {"GAME_MESSAGE_CARDEFFECTSTOCKED", "The card's effect waits for later."},
    {"GAME_MESSAGE_STOCKEFFECT", "A stored effect takes hold!"},
    {"GAME_MESSAGE_FIELDEFFECT", "The field changes!"},
    {"GAME_MESSAGE_REVIVESUCCESS", "Back on your feet!"},
    {"GAME_MESSAGE_REVIVEFAIL", "Not back up yet..."},
    {"GAME_MESSAGE_CHOOSETARGET", "Choose a target."},
    {"GAME_MESSAGE_CHOOSEMOVEPANEL", "Choose where to move."},
    {"GAME_MESSAGE_HOMESTOP", "Stop at your home?"},
    {"GAME_MESSAGE_HEALING", "Resting to heal."},
    {"GAME_MESSAGE_EVENTPREFIX", "Event ["},
    {"GAME_MESSAGE_EVENTSUFFIX", "] begins!"},
    {"GAME_MESSAGE_VALENTINE2018_CHOCOLATEFRENZY", "Chocolate rain!"},
    {"GAME_MESSAGE_VALENTINE2018_CHOCOLATESTORE_SUCCESS", "Chocolate stored safely!"},
    {"GAME_MESSAGE_VALENTINE2018_CHOCOLATESTORE_FAIL", "Bring 500 chocolates home to store them."},
    {"GAME_MESSAGE_COOP_TERROR_EVENT", "%s spreads terror across the board!"},
    {"GAME_MESSAGE_RAIDBOSS_UNLOCK", "The boss gains a new power!"},
    {"GAME_MESSAGE_RAIDBOSS_REMOVE", "The boss loses a power."},
    {"GAME_MESSAGE_RAIDBOSS_USE_ABILITY", "%s uses %s!"},
    {"GAME_MESSAGE_RAIDBOSS_SKIP_ABILITY", "%s tries %s, but is held back!"},
    {"GAME_MESSAGE_RAIDBOSS_ENRAGE", "The boss is enraged!"},
    {"GAME_MESSAGE_COOP_ANNOUNCE_ABILITY", "%s readies %s for its turn!"},
    {"GAME_MESSAGE_COOP_LEVELUP_ABILITY", "%s grows into %s!"},
    {"GAME_MESSAGE_HLWN2018_CHOOSECANDY", "Pick a candy."},
    {"GAME_MESSAGE_HLWN2018_GIVECANDY", "Give a candy away?"},
    {"GAME_MESSAGE_CHOOSETARGETPANEL", "Choose a panel."},
    {"GAME_MESSAGE_XMAS2018_SNOWFIGHT_ATTACK_SINGLE", "Throw a snowball!"},
    {"GAME_MESSAGE_XMAS2018_SNOWFIGHT_ATTACK_SINGLE_CARD", "Throw a snowball with a card!"},
    {"GAME_MESSAGE_XMAS2018_SNOWFIGHT_ATTACK_MULTIPLE", "Snowballs everywhere!"},
    {"GAME_MESSAGE_XMAS2018_SNOWFIGHT_DEFEND", "Duck the snowball!"},
    {"GAME_MESSAGE_XMAS2018_SNOWFIGHT_DEFEND_CARD", "Block the snowball with a card!"},
    {"GAME_MESSAGE_XMAS2018_SNOWFIGHT_WAITING", "Waiting for the snowball fight..."},
    {"GAME_MESSAGE_XMAS2018_CASTLE_ROTATE", "Turn the castle piece."},
    {"GAME_MESSAGE_XMAS2018_CASTLE_PLACE", "Place the castle piece."},
};

} // namespace

// Runs the key check ahead of the write, so the table is compared with the match's own list before
// any of it goes into the kit.
DATAKIT_GENERATOR(game_message_texts)
{
    // The expected keys come from the match code, not from a second list kept here. A message
    // added, renamed or dropped there needs the same change in kGameMessages, and a key added only
    // here has no counterpart to match.
    datakit::RequireSameKeys("game_message", View_GetGameMessageKeys(), kGameMessages);
    // Writes the same vector that was just checked, under the same section name; only the English
    // table is made here.
    datakit::AddStringTable(kit, "game_message", LANGUAGE_ENGLISH, kGameMessages);
}
