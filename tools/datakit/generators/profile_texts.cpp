// The profile's texts (section "profile"): the tabs, the plate, the binder's sorts, the play
// information and collection labels, the look editor's texts and the statistics page's, in one
// table checked against the game's key tables of the section.
#include <map>

#include "profile/gallery_texts.h"
#include "profile/profile_texts.h"
#include "profile/stats_texts.h"
#include "text/language.h"
#include "tools/datakit/generators/gallery_texts.h"
#include "tools/datakit/text_table_writer.h"

namespace {

// Holds the English side of the profile and statistics keys only. The gallery's entries come from
// datakit::GalleryTexts() and are appended by the generator, so a gallery text added here as well
// would put its key into the joined list twice.
const std::vector<datakit::TextEntry> kProfileTexts = {
    {"PROFILE_LABEL_PLAYINFO", "Play info"},
    {"PROFILE_LABEL_BINDER", "Binder"},
    {"PROFILE_LABEL_COLLECTION", "Collection"},
    {"PROFILE_LABEL_AVATAR", "Avatar"},
    {"PROFILE_LABEL_GALLERY", "Gallery"},
    {"PROFILE_LABEL_STATS", "Statistics"},
    {"PROFILE_STARS", "Stars"},
    {"PROFILE_CARDS", "Cards"},
    {"PROFILE_NODATA", "Empty slot"},
    {"PROFILE_CARDSORT_TYPE", "Type"},
    {"PROFILE_CARDSORT_NAME", "Name"},
    {"PROFILE_CARDSORT_RARITY", "Rarity"},
    {"PROFILE_CARDS_UNIT", "Unit cards"},
    {"PROFILE_CARDS_BOOST", "Boost cards"},
    {"PROFILE_CARDS_BATTLE", "Battle cards"},
    {"PROFILE_CARDS_TRAP", "Trap cards"},
    {"PROFILE_CARDS_EVENT", "Event cards"},
    {"PROFILE_CARDS_MISC", "Other cards"},
    {"PROFILE_PLAYCOUNT", "Matches played"},
    {"PROFILE_CARDSCOLLECTED", "Cards collected"},
    {"PROFILE_GAMEPROGRESS", "Campaign"},
    {"PROFILE_PLAYTIME", "Play time"},
    {"PROFILE_PLAYTIME_HOURS", "h"},
    {"PROFILE_PLAYTIME_MINUTES", "m"},
    {"PROFILE_PLAYTIME_SECONDS", "s"},
    {"PROFILE_BREAKERPROGRESS", "Side stories"},
    {"PROFILE_MIXEDPACKCARDS", "Mixed pack"},
    {"PROFILE_KESTREPACKCARDS", "Harbour pack"},
    {"PROFILE_COMMUNITYCARDPACKCARDS", "Community pack"},
    {"PROFILE_SEASONALEVENTCARDS", "Seasonal cards"},
    {"PROFILE_HEADER_PLAYINFO", "Your record"},
    {"PROFILE_HEADER_CARDTYPE", "Card group"},
    {"PROFILE_HEADER_CARDSCOLLECTED", "Owned"},
    {"PROFILE_HEADER_CARDSTOTAL", "Copies"},
    {"PROFILE_AVATAR_CHANGECHARACTER", "Change character"},
    {"PROFILE_AVATAR_CHANGECOSMETICS", "Change look"},
    {"PROFILE_AVATAR_UNITCOLOR", "Colour"},
    {"PROFILE_AVATAR_HAIRCOLOR", "Hair"},
    {"PROFILE_AVATAR_ACCESSORY", "Accessory"},
    {"PROFILE_AVATAR_POSE", "Pose"},
    {"PROFILE_AVATAR_DICE", "Dice"},
    {"PROFILE_AVATAR_HOMEMARK", "Home mark"},
    {"PROFILE_AVATAR_SAVE", "Save"},
    {"PROFILE_AVATAR_LOAD", "Load"},
    {"PROFILE_STATS_MOST_USED", "Most played"},
    {"PROFILE_STATS_GAMES_PLAYED", "Games played"},
    {"PROFILE_STATS_GAMES_WON", "Games won"},
    {"PROFILE_STATS_GAMES", "Games"},
    {"PROFILE_STATS_WINS", "Wins"},
    {"PROFILE_WIN_PERCENTAGE", "Win rate"},
    {"PROFILE_STATS_SIGN_IN_MESSAGE", "Sign in to the game's online services to see your online statistics."},
};

} // namespace

// Builds two joined lists, the keys the game asks for and the texts the kit supplies, compares
// them, then adds one string table. A new source of keys for this section has to be joined on both
// sides, or the two lists no longer agree.
DATAKIT_GENERATOR(profile_texts)
{
    // One table for the section: the keys of its loaders together.
    TextKeyTable keys = Profile_GetProfileTextKeys();
    // Assigning through keys[key] merges the tables: a key that two loaders share stays a single
    // entry and takes the id written last.
    for (const auto& [key, id] : Profile_GetStatsTextKeys())
        keys[key] = id;
    // These keys have their counterpart in the gallery texts appended below; dropping either step
    // alone would leave the two sides different.
    for (const auto& [key, id] : Gallery_GetTextKeys())
        keys[key] = id;
    // A copy, because the constant table can't take the gallery's entries. Unlike the key table,
    // this list doesn't merge repeated keys.
    std::vector<datakit::TextEntry> texts = kProfileTexts;
    const std::vector<datakit::TextEntry>& gallery = datakit::GalleryTexts();
    texts.insert(texts.end(), gallery.begin(), gallery.end());
    // Compared only once both sides are complete; before the insert above, the gallery's keys
    // would have no texts to match.
    datakit::RequireSameKeys("profile", keys, texts);
    // Takes the same joined list that was just compared, so the table can't differ from what was
    // checked.
    datakit::AddStringTable(kit, "profile", LANGUAGE_ENGLISH, texts);
}
