// The kit's cards as the game has them after its start-up: the archives the match view reads,
// the fonts, the unit and card texts, the unit and card tables with their label caches, and the
// fixed card textures. For tests that draw real card faces (screenshots, benchmarks).
#pragma once

#include <string>

#include "database/card_artists.h"
#include "database/card_def.h"
#include "database/card_texts.h"
#include "database/outfits.h"
#include "database/unit_def.h"
#include "engine/archive/qza_file_op.h"
#include "matchview/card_textures.h"
#include "shell/settings_file.h"
#include "tests/support/test_paths.h"
#include "text/bitmap_font.h"
#include "database/card_label_caches.h"
#include "text/font_slots.h"
#include "text/language.h"

namespace kitcards {

// Mounts the archives at the game's mount points (the caller's file layer stays up).
// The first hyper card of the card table (0 when it has none).
inline int32_t FirstHyperCard()
{
    for (int32_t id = 700; id < 3000; ++id)
        if (const SCardDef* d = Db_FindCard(id); d && d->cardClass == CARD_CLASS_HYPER)
            return id;
    return 0;
}

inline void MountArchives(QZAFileOp& files)
{
    const std::string data = testsupport::GameDir() + "/data/";
    files.Init();
    const char* const mounts[][2] = {
        {"font.pak", "fonts"},  {"define.pak", "define"}, {"system.pak", "system"},
        {"cards.pak", "cards/"}, {"qzaadd.pak", "qzaadd"}, {"events.pak", "events"},
        {"face.pak", "face/"},  {"units.pak", "units/"},  {"hairs.pak", "hairs/"},
        {"hats.pak", "hats/"},  {"alphamask.pak", "alphamasks"}, {"shader.pak", "shaders"},
        {"field.pak", "field"},
    };
    for (const auto& m : mounts)
        files.Mount(data + m[0], m[1], false);
}

// Fonts, texts and tables (no device needed), then the fixed card textures (needs the device).
inline void LoadCardWorld()
{
    g_Settings = Game_DefaultSettings();
    g_CurrentLanguage = LANGUAGE_ENGLISH;
    g_Fonts.clear();
    for (auto* parts : {g_FontCardDescParts, g_FontCardFlavorParts})
        for (int c = 0; c < 3; ++c)
            parts[c].clear();
    Text_LoadFonts();
    for (auto& map : g_CardTexts)
        map.clear();
    for (auto& map : g_CardTextTemplates)
        map.clear();
    Db_LoadCardMiscLabels();
    Db_LoadUnitTexts();
    Db_LoadCardTexts();
    Db_LoadCardArtists();
    Text_LoadUnitGameLabels();
    Db_BuildOutfitTables();
    Db_BuildUnitTable();
    Db_BuildCardTable();
    Text_BuildCardNameLabels();
    View_LoadCardFrameTextures();
}

inline void ReleaseCardWorld()
{
    View_ReleaseCardGraphics();
    Text_ReleaseCardCreditAtlases();
    Text_ReleaseUnitGameAtlases();
    Text_ReleaseCardNameAtlases();
    g_Fonts.clear();
}

} // namespace kitcards
