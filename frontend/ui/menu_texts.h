// The menu texts: the section "menuscreens", its keys at the fixed ids 582..759, each text laid
// out once in the font and box its screen needs. Screens copy them by id.
#pragma once

#include <string>

#include "text/text_object.h"
#include "text/text_table.h"

constexpr int kMenuTextFirstId = 582;
constexpr int kMenuTextLastId = 759;

// Id -> laid-out text (the title screen record holds it as its menuTexts); ids of keys the
// language lacks are absent.
extern TextObjectMap g_MenuTexts;

// Key -> id, numbered keys with their zero-padded numbers.
const TextKeyTable& Menu_GetMenuTextKeys();
// The key of an id ("" when none).
std::string Menu_GetMenuTextKey(int id);
// Loads the section in the current language and lays out every text (registered with the text
// subsystem, which runs it whenever it loads its tables).
void Menu_LoadMenuTexts();
// The layout of one text of the id at the current screen size.
STextObject Menu_LayoutMenuText(int id, const std::string& text);

// A copy of the laid-out text; an empty text object for an id not loaded.
STextObject Menu_GetMenuText(int id);
// Its string; empty for an id not loaded.
std::string Menu_GetMenuString(int id);
// The laid-out text in place, or null.
STextObject* Menu_FindMenuText(int id);
