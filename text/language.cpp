/*
 * Maps a language index to the strings that name its files and to its own display name, and joins
 * virtual paths from them. Indexes 0 to 6 read a row of one table; any other index counts as a
 * user language, whose files are found under g_UserLanguageFolder.
 */
#include "text/language.h"

#include "shell/base/settings_record.h"
#include "text/internal/utf8_walk.h"

std::string g_UserLanguageFolder;

const char* const kTextFolderLanguages = "languages";
const char* const kTextFolderDefine = "define";
const char* const kTextFolderFont = "font";
const char* const kTextFolderFonts = "fonts";
const char* const kTextExtension = ".txt";
const char* const kFontExtension = ".fnt";

namespace {

struct SLanguageRow {
    const char* code;
    const char* scriptGroup;
    const char* displayName;
};

// The row number is the language index, so the order must match ELanguage. Both Chinese languages
// share the "cn" fonts, and Spanish and Portuguese share the "en" ones.
const SLanguageRow kLanguages[7] = {
    {"en", "en", "English"},
    {"jp", "jp", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},                  // 日本語
    {"chs", "cn", "\xE7\xAE\x80\xE4\xBD\x93\xE4\xB8\xAD\xE6\x96\x87"},     // 简体中文
    {"cht", "cn", "\xE7\xB9\x81\xE9\xAB\x94\xE4\xB8\xAD\xE6\x96\x87"},     // 繁體中文
    {"ko", "ko", "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4"},                  // 한국어
    {"sp", "en", "Espa\xC3\xB1ol"},                                        // Español
    {"ptbr", "en", "Portugu\xC3\xAAs Brasileiro"},                         // Português Brasileiro
};

// Every read of kLanguages is guarded by this range, which must grow with the table.
bool IsBuiltIn(int language) { return language >= 0 && language <= 6; }

} // namespace

std::string Text_GetLanguageCode(int language)
{
    return IsBuiltIn(language) ? kLanguages[language].code : "en";
}

std::string Text_GetScriptGroup(int language)
{
    return IsBuiltIn(language) ? kLanguages[language].scriptGroup : "en";
}

std::string Text_GetLanguageDisplayNameUtf8(int language)
{
    return IsBuiltIn(language) ? kLanguages[language].displayName : "";
}

std::u16string Text_GetLanguageDisplayName(int language)
{
    return Eng_Utf8ToWide(Text_GetLanguageDisplayNameUtf8(language));
}

bool Text_IsUserLanguage(int language) { return !IsBuiltIn(language); }

int Text_GetConfiguredLanguage() { return int(g_Settings.language); }

std::string Text_JoinPath2(const std::string& a, const std::string& b) { return a + "/" + b; }

std::string Text_JoinPath3(const std::string& a, const std::string& b, const std::string& c)
{
    return a + "/" + b + "/" + c;
}

std::string Text_GetLocalizedFilePath(const std::string& name, int language)
{
    // 7 stands for whatever is configured: with Korean configured, "shop" resolves to
    // define/ko/shop.txt. When the setting itself is 7, it stays 7 and takes the user folder
    // below.
    int d = language == LANGUAGE_USER ? Text_GetConfiguredLanguage() : language;
    if (Text_IsUserLanguage(d))
        return Text_JoinPath3(g_UserLanguageFolder, kTextFolderDefine, name + kTextExtension);
    return Text_JoinPath3(kTextFolderDefine, Text_GetLanguageCode(d), name + kTextExtension);
}
