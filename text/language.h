// Languages: the language index, the codes and script groups that name a language's files, the
// display names, and the paths of localised text files.
//
// Localised data lives in two virtual folders: "define" (the archive data/define.pak, one folder
// per built-in language) and "languages" (the program's language folder: the word lists and the
// user languages, each a folder with its own "define" and "font" folders).
#pragma once

#include <string>

#include "text/current_language.h"  // g_CurrentLanguage

enum ELanguage : int {
    LANGUAGE_ENGLISH = 0,
    LANGUAGE_JAPANESE = 1,
    LANGUAGE_CHINESE_SIMPLIFIED = 2,
    LANGUAGE_CHINESE_TRADITIONAL = 3,
    LANGUAGE_KOREAN = 4,
    LANGUAGE_SPANISH = 5,
    LANGUAGE_PORTUGUESE_BRAZIL = 6,
    LANGUAGE_USER = 7, // a folder under "languages"; as a path argument: the configured language
};

// Virtual folder of the chosen user language (for example languages/mylanguage), else empty.
extern std::string g_UserLanguageFolder;

// Path pieces.
extern const char* const kTextFolderLanguages; // "languages"
extern const char* const kTextFolderDefine;    // "define"
extern const char* const kTextFolderFont;      // "font"
extern const char* const kTextFolderFonts;     // "fonts"
extern const char* const kTextExtension;       // ".txt"
extern const char* const kFontExtension;       // ".fnt"

// "en", "jp", "chs", "cht", "ko", "sp", "ptbr"; "en" for any other index.
std::string Text_GetLanguageCode(int language);
// "en", "jp", "cn" or "ko": the font set of a language; "en" for any index outside 1..6.
std::string Text_GetScriptGroup(int language);
// The language's own name, UTF-16; empty outside 0..6.
std::u16string Text_GetLanguageDisplayName(int language);
// The same, UTF-8.
std::string Text_GetLanguageDisplayNameUtf8(int language);
// True when the index is negative or above 6.
bool Text_IsUserLanguage(int language);

// The file of text section `name` for `language` (7: the configured language): define/<code>/
// <name>.txt, or <user language folder>/define/<name>.txt for a user language.
std::string Text_GetLocalizedFilePath(const std::string& name, int language);

std::string Text_JoinPath2(const std::string& a, const std::string& b);
std::string Text_JoinPath3(const std::string& a, const std::string& b, const std::string& c);

// The settings' language index (the configured language).
int Text_GetConfiguredLanguage();
