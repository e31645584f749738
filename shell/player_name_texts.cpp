// The player-name substitution of the card texts.
#include "shell/player_name_texts.h"

#include <string>

#include "database/card_def.h"
#include "database/card_text_keys.h"
#include "database/card_text_layout.h"
#include "database/card_texts.h"
#include "shell/save_data.h"
#include "text/text_format.h"

namespace {

const char kPlaceholder[] = "<player>";
const char kEighthNote[] = "\xE2\x99\xAA"; // U+266A
constexpr int32_t kBinderCardId = 1101;

// Decodes the saved name and removes each eighth note from it. The result can be empty, which the
// caller handles.
std::string PlayerName()
{
    std::string name = Text_DecodePlayerName(g_SaveData.PlayerName);
    for (size_t at = name.find(kEighthNote); at != std::string::npos; at = name.find(kEighthNote)) {
        // The sizeof counts the terminating zero, so one less gives the three UTF-8 bytes of the
        // note.
        name.erase(at, sizeof(kEighthNote) - 1);
    }
    return name;
}

} // namespace

void Db_ApplyPlayerNameToCardTexts()
{
    // The work starts from the untouched templates, not from the stored texts, so the placeholder
    // is still there when another slot with another name is loaded.
    const std::string name = PlayerName();
    for (int32_t sizeClass = 1; sizeClass <= 2; ++sizeClass) {
        for (const auto& [textId, source] : g_CardTextTemplates[sizeClass]) {
            std::string description = source.description.text;
            // Just the first placeholder of a text is replaced, and an empty name becomes
            // "player".
            const size_t at = description.find(kPlaceholder);
            if (at != std::string::npos) {
                description.replace(at, sizeof(kPlaceholder) - 1, name.empty() ? "player" : name);
            }
            auto entry = g_CardTexts[sizeClass].find(textId);
            // A template without a stored entry is skipped, since this function refreshes entries
            // and does not create them.
            if (entry == g_CardTexts[sizeClass].end()) {
                continue;
            }
            SCardText named = source;
            named.description.text = description;
            entry->second = Db_ComposeCardText(named, sizeClass, false);
            if (textId == kPlayerNameTemplateTextId) {
                auto card = g_CardDefs.find(kBinderCardId);
                // The card definition holds its own texts, indexed by size class, so size class 2
                // needs at least three elements.
                if (card != g_CardDefs.end() &&
                    card->second.texts.size() > static_cast<size_t>(sizeClass)) {
                    card->second.texts[static_cast<size_t>(sizeClass)] = entry->second;
                }
            }
        }
    }
}
