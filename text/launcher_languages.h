// The languages the launcher offers: the seven built-in languages and the user languages found in
// the program's language folder, each with the launcher texts of its own "launcher" section.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "text/text_table.h"

// Launcher text ids (section "launcher").
enum ELauncherText : int {
    LAUNCHER_FONTNAME = 562,
    LAUNCHER_TITLE = 563,
    LAUNCHER_LANGUAGE_LABEL = 564,
    LAUNCHER_LANGUAGE_NAME = 565,
    LAUNCHER_COLORMODE_LABEL = 566,
    LAUNCHER_COLORMODE_FULLCOLORSCREEN = 567,
    LAUNCHER_COLORMODE_FULLCOLORTEXTURES = 568,
    LAUNCHER_SCREENMODE_LABEL = 569,
    LAUNCHER_SCREENMODE_WINDOWED = 570,
    LAUNCHER_SCREENMODE_FULLSCREEN = 571,
    LAUNCHER_SCREENMODE_BORDERLESS = 572,
    LAUNCHER_RESOLUTION_LABEL = 573,
    LAUNCHER_GAMESPEED_LABEL = 574,
    LAUNCHER_GAMESPEED_SLOW = 575,
    LAUNCHER_GAMESPEED_NORMAL = 576,
    LAUNCHER_GAMESPEED_FAST = 577,
    LAUNCHER_GAMESPEED_SUPERFAST = 578,
    LAUNCHER_GAMEINFO_BUTTON = 579,
    LAUNCHER_PLAY_BUTTON = 580,
};

struct SLauncherLanguage {
    int language = 0;        // 0..6, or 7 for a user language
    std::string folder;      // the user language's virtual folder; empty for built-in ones
    std::string displayName; // UTF-8
    TextStringTable texts;   // the launcher texts
};

extern std::vector<SLauncherLanguage> g_LauncherLanguages;

// The launcher's key table (LAUNCHER_FONTNAME -> 562, ...).
TextKeyTable Text_GetLauncherKeyTable();
// Virtual folders languages/<name> that hold both a define and a font folder, in the archive
// library's order.
std::vector<std::string> Text_FindUserLanguageFolders();
// Adds the language when its launcher texts name it (a user language may not take a built-in
// language's name). A user language's texts are filled from English; a built-in language's are
// only what its own file gives, whatever language is configured.
void Text_AddLauncherLanguage(int language, const TextKeyTable& keys, const std::string& folder);
// Builds g_LauncherLanguages, sorted by display name. When a user language is configured and no
// folder is chosen yet, the folder of the entry named like the settings' language name is taken.
void Text_BuildLauncherLanguages();
const std::vector<SLauncherLanguage>& Text_GetLauncherLanguages();
