// The text keys of the unit cards and cards, and of the small card tables (restriction labels,
// artist credits, campaign words), with their text ids.
#pragma once

#include <cstdint>
#include <map>
#include <string>

// Card text ids: one numbering for the unit-card texts (1 to 71, section "units") and the card
// texts (72 to 414, sections "cards", "cards_2", "cards_effect" and "cards_coop").
constexpr int32_t kFirstCardTextId = 1;
constexpr int32_t kLastUnitCardTextId = 71;
constexpr int32_t kLastCardTextId = 414;

// The text id of the player-name template ("<player>" in its description).
constexpr int32_t kPlayerNameTemplateTextId = 163;

// The key of a card text id; empty outside 1 to 414.
std::string Db_GetCardTextKey(int32_t textId);
// The card text id of a key; -1 for a key that is none of the card keys.
int32_t Db_GetCardTextId(const std::string& key);
// The section whose file holds the text of the id ("units", "cards", ...); empty outside 1..414.
std::string Db_GetCardTextSection(int32_t textId);

// Key table of one section: key to text id.
std::map<std::string, int> Db_BuildCardTextKeyTable(const std::string& section);

// The four card sections, in loading order.
extern const char* const kCardTextSections[4];

// "cards_misc": the hit-point label (304) and the restriction labels (305 to 310).
constexpr int32_t kUnitHpLabelTextId = 304;
std::map<std::string, int> Db_BuildCardMiscKeyTable();

// "cardartists": the credit prefix (256) and one key per credited artist (257 to 287).
constexpr int32_t kArtistPrefixTextId = 256;
constexpr int32_t kFirstArtistTextId = 257;
constexpr int32_t kLastArtistTextId = 287;
std::map<std::string, int> Db_BuildCardArtistKeyTable();

// "campaign_other": the campaign words (879 to 886).
std::map<std::string, int> Db_BuildCampaignKeyTable();
