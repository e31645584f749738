// The screens' text sections that the start-up loads once the fonts are there.
//
// Each owner writes a loader for its section and registers it with TEXT_SCREEN_SECTION in the file
// that defines the section's text maps (so the registration is linked in whenever the maps are).
// Text_LoadScreenSections runs the registered loaders in the game's fixed order of sections:
// multiplayer, campaign, fieldnames, game_message, game_norma, game_system, characterselect,
// config, profile, menuscreens, shop, result, arcade; loaders of other sections run after them, in
// name order.
//
// A loader usually follows one pattern, which Text_LoadSectionTextObjects does in one call: build
// the key table, load the string table, and lay every text out in a font with a box.
#pragma once

#include <string>
#include <vector>

#include "text/text_table.h"

using TextSectionLoader = void (*)();

// Registers (or replaces) the loader of a section. Returns true, for use in static initialisers.
bool Text_RegisterScreenSection(const std::string& section, TextSectionLoader loader);
// The registered sections, in the order Text_LoadScreenSections runs them.
std::vector<std::string> Text_GetScreenSectionOrder();
// Runs every registered loader; called once by Text_LoadFonts.
void Text_LoadScreenSections();

// The usual loader body: strings := Text_LoadStringTable (section, keys, no override, no fill);
// objects is cleared and gets Text_SetTextObject (fontId, text, boxWidth, boxHeight) for every
// text, in id order.
void Text_LoadSectionTextObjects(const std::string& section, const TextKeyTable& keys, int fontId,
                                 int boxWidth, int boxHeight, TextStringTable& strings,
                                 TextObjectMap& objects);

#define TEXT_SCREEN_SECTION_CONCAT2(a, b) a##b
#define TEXT_SCREEN_SECTION_CONCAT(a, b) TEXT_SCREEN_SECTION_CONCAT2(a, b)
#define TEXT_SCREEN_SECTION(section, loader)                                                   \
    static const bool TEXT_SCREEN_SECTION_CONCAT(s_TextScreenSection_, __LINE__) =             \
        Text_RegisterScreenSection(section, loader)
