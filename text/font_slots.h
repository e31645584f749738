// The fonts every screen uses: filled once at start-up by Text_LoadFonts. A localised font is
// named by a table name and a size suffix and found through Text_GetFontPath; a fixed font is the
// same file for every language (fonts/<name>.fnt).
#pragma once

#include <string>
#include <vector>

extern int g_FontSystemMedium;
extern int g_FontSystemLarge;
extern int g_FontSystemLarger;
extern int g_FontSystemLabels;
extern int g_FontMainMenu;
extern int g_FontComment;
extern int g_FontScenarioNames;
extern int g_FontDialogue;
extern int g_FontDialogueNames;
// Per card size class 0 (never loaded), 1 medium, 2 large.
extern int g_FontCardNames[3];
extern std::vector<int> g_FontCardDescParts[3];
extern int g_FontCardDescFirst[3];
extern int g_FontCardDescLast[3];
extern std::vector<int> g_FontCardFlavorParts[3]; // [0] small, [1] medium, [2] large
extern int g_FontCardUnitHp[3];
extern int g_FontChat;
extern int g_FontGameSystemLarge;
extern int g_FontGameSystemMedium;
extern int g_FontGameSystemSmall;
extern int g_FontFloatingText;

// Base name of the font (and of the text table it renders) of a kind: 0 "system",
// 1 "system_labels", ... 14 "gamesystem_medium"; empty for kinds without one.
std::string Text_GetTableName(int kind);
// 1 "_medium", 2 "_large", 3 "_larger", anything else "_small".
std::string Text_GetFontSizeSuffix(int size);
// fonts/<script group>/<name>.fnt, or <user language folder>/font/<name>.fnt.
std::string Text_GetFontPath(const std::string& name);
// Loads the font of a kind (kinds 0, 7 and 11 with the size suffix); fontId is -1 when missing.
bool Text_LoadTableFont(int kind, int& fontId, int size);
// Loads the parts _00 to _09 of a kind's font with a suffix, up to the first missing part; the
// list gets -1 when no part exists.
bool Text_LoadTableFontParts(int kind, const std::string& suffix, std::vector<int>& ids);
// Fills every font slot, then loads the screens' text sections.
void Text_LoadFonts();
