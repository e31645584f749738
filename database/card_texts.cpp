// Loading the unit-card and card texts.
#include "database/card_texts.h"

#include "database/card_text_keys.h"
#include "database/card_text_layout.h"
#include "database/unit_names.h"
#include "engine/debug_log.h"
#include "text/language.h"
#include "text/text_table.h"

// Loads the unit and card text sections into shared maps and hands texts out by text id and size
// class. The loaders put the same raw text into classes 1 and 2 and mark it as waiting.
// Db_GetCardText then lays the stored entry out in place, so a read can change the store, while
// Db_GetStoredCardText returns the entry in whatever state it is. Until the loaders have run, both
// getters return an empty record.
CardTextMap g_CardTexts[3];
CardTextMap g_CardTextTemplates[3];
std::map<int32_t, std::string> g_CardMiscLabels;

namespace {

void Store(CardTextMap& map, int32_t id, const SCardText& text)
{
    // emplace keeps an entry that already exists, so the first text stored under an id stays.
    map.emplace(id, text);
}

// Keeps the text as loaded; it is laid out for its class when it is first read.
void StoreToLayOut(CardTextMap& map, int32_t id, const SCardText& text, bool unitCard)
{
    SCardText& stored = map.emplace(id, text).first->second;
    stored.waitingLayout = unitCard ? CARD_TEXT_WAITS_UNIT : CARD_TEXT_WAITS_CARD;
}

// A section whose file gives nothing is logged once: its cards show no texts.
void LogIfEmpty(const char* section, size_t entries)
{
    if (entries == 0) {
        Eng_DebugLog("Card texts: no entries in section %s.\n", section);
    }
}

} // namespace

void Db_LoadCardMiscLabels()
{
    const TextStringTable labels =
        Text_LoadStringTable("cards_misc", Db_BuildCardMiscKeyTable(), std::string(), false);
    g_CardMiscLabels.clear();
    for (const auto& [id, text] : labels) {
        g_CardMiscLabels.emplace(id, text);
    }
    LogIfEmpty("cards_misc", labels.size());
}

void Db_LoadUnitTexts()
{
    const TextKeyTable keys = Db_BuildCardTextKeyTable("units");
    g_UnitNames.clear();
    g_UnitVariantNames.clear();
    const TextCardTable loaded = Text_LoadCardTextTable("units", keys);
    LogIfEmpty("units", loaded.size());
    std::map<int32_t, std::string> names;
    for (const auto& [id, text] : loaded) {
        StoreToLayOut(g_CardTexts[1], id, text, true);
        StoreToLayOut(g_CardTexts[2], id, text, true);
        // The names are gathered aside because Db_BuildUnitNames takes them as one map, after the
        // loop has seen every unit.
        names.emplace(id, text.name.text);
    }

    // The campaign words come from the current language only, without English for missing ones.
    g_CampaignCharacterNames.clear();
    TextStringTable campaign;
    Text_ParseStringTableFile(Text_GetLocalizedFilePath("campaign_other", LANGUAGE_USER), campaign,
                              Db_BuildCampaignKeyTable());
    for (const auto& [id, text] : campaign) {
        g_CampaignCharacterNames.emplace(id, text);
    }
    // Runs last, when the old names are cleared and the campaign words are in place.
    Db_BuildUnitNames(names);
}

void Db_LoadCardTexts()
{
    CardTextMap loaded;
    for (const char* section : kCardTextSections) {
        const TextCardTable part = Text_LoadCardTextTable(section, Db_BuildCardTextKeyTable(section));
        LogIfEmpty(section, part.size());
        for (const auto& [id, text] : part) {
            // The sections share one id space here: if two of them hold the same id, the text of
            // the earlier section is kept.
            loaded.emplace(id, text);
        }
    }
    for (const auto& [id, text] : loaded) {
        StoreToLayOut(g_CardTexts[1], id, text, false);
        StoreToLayOut(g_CardTexts[2], id, text, false);
        if (id == kPlayerNameTemplateTextId) {
            // The template needs its own raw copy, because the entry in g_CardTexts is replaced by
            // its laid-out form at the first read.
            Store(g_CardTextTemplates[1], id, text);
            Store(g_CardTextTemplates[2], id, text);
        }
    }
}

SCardText Db_GetCardText(int32_t textId, int32_t sizeClass)
{
    // The check must come before the array is indexed. Class 0 passes it, but its map stays empty,
    // so the lookup below ends in an empty record.
    if (sizeClass < 0 || sizeClass > 2) {
        return SCardText();
    }
    auto it = g_CardTexts[sizeClass].find(textId);
    if (it == g_CardTexts[sizeClass].end()) {
        return SCardText();
    }
    // Works on the map entry itself, not on the returned copy, so that later reads find the layout
    // done.
    Db_LayOutWaitingCardText(it->second, sizeClass);
    return it->second;
}

SCardText Db_GetStoredCardText(int32_t textId, int32_t sizeClass)
{
    if (sizeClass < 0 || sizeClass > 2) {
        return SCardText();
    }
    auto it = g_CardTexts[sizeClass].find(textId);
    return it == g_CardTexts[sizeClass].end() ? SCardText() : it->second;
}
