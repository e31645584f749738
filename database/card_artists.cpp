// Card artist credits.
#include "database/card_artists.h"

#include "database/card_label_caches.h"
#include "database/card_text_keys.h"
#include "text/font_slots.h"
#include "text/text_table.h"

std::map<int32_t, std::string> g_CardArtistTexts;
std::map<int32_t, STextObject> g_CardArtistLabels[3];

// The texts are stored before the labels are built from them, so the labels always match the table
// just loaded.
void Db_LoadCardArtists()
{
    for (CTexture*& atlas : g_CardCreditAtlas) {
        atlas = nullptr;
    }
    const TextStringTable texts =
        Text_LoadStringTable("cardartists", Db_BuildCardArtistKeyTable(), std::string(), false);
    g_CardArtistTexts.clear();
    for (const auto& [id, text] : texts) {
        g_CardArtistTexts.emplace(id, text);
    }
    Db_BuildCardArtistLabels(g_CardArtistTexts);
}

void Db_BuildCardArtistLabels(const std::map<int32_t, std::string>& texts)
{
    for (auto& labels : g_CardArtistLabels) {
        // The maps are emptied first because emplace would otherwise keep the labels of an earlier
        // load.
        labels.clear();
    }
    // The prefix is an ordinary entry of the same table. It is joined to each credit with one
    // space; without it the credit stands alone.
    auto prefixText = texts.find(kArtistPrefixTextId);
    const std::string prefix = prefixText == texts.end() ? std::string() : prefixText->second + " ";
    for (const auto& [id, text] : texts) {
        if (id == kArtistPrefixTextId) {
            continue;
        }
        // Each credit gets three labels, one per size class, each fitted to that class's own box.
        for (int32_t sizeClass = 0; sizeClass < 3; ++sizeClass) {
            // The labels use the last description font of the class (none set for class 0).
            g_CardArtistLabels[sizeClass].emplace(
                id, Text_SetTextObject(g_FontCardDescLast[sizeClass], prefix + text,
                                       kArtistLabelBoxes[sizeClass].width,
                                       kArtistLabelBoxes[sizeClass].height));
        }
    }
}
