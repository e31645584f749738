// The unit-origin texts of the cards (section "unitgames"): which game a unit card's character
// comes from.
#include "database/card_label_caches.h"
#include "text/language.h"
#include "tools/datakit/text_table_writer.h"

// Writes the English string table of the section "unitgames" from a fixed list of keys and texts.
// A new game needs its key both here and in Text_GetUnitGameKeys.
DATAKIT_GENERATOR(card_label_texts)
{
    const std::vector<datakit::TextEntry> en = {
        {"CARD_UNIT_GAME_TALLOWBY", "From Tallowby"},
        {"CARD_UNIT_GAME_BRASKETH", "From Brasketh"},
        {"CARD_UNIT_GAME_ZIB", "From Zib"},
        {"CARD_UNIT_GAME_ZIB_DANGEROUS", "From Zib: Dangerous"},
        {"CARD_UNIT_GAME_GLIMBERTON", "From Glimberton"},
        {"CARD_UNIT_GAME_NERITH", "From Nerith"},
        {"CARD_UNIT_GAME_PELLIRA", "From Pellira"},
        {"CARD_UNIT_GAME_KESTREVANE", "From Kestrevane"},
        {"CARD_UNIT_GAME_KESTREVANE2", "From Kestrevane 2"},
        {"CARD_UNIT_GAME_VARNBROOK", "From Varnbrook"},
        {"CARD_UNIT_GAME_GLIMBERTON_SCRAMBLE", "From Glimberton Scramble"},
        {"CARD_UNIT_GAME_DUSKAVELLE", "From Duskavelle"},
    };
    // The keys are compared before the table is added, so that the list here and the keys the
    // program looks up cannot drift apart unnoticed.
    datakit::RequireSameKeys("unitgames", Text_GetUnitGameKeys(), en);
    datakit::AddStringTable(kit, "unitgames", LANGUAGE_ENGLISH, en);
}
