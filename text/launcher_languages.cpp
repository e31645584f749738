/*
 * Builds the sorted list of languages to offer from the launcher texts of each built-in language
 * and each user language folder. Text_BuildLauncherLanguages makes the key table once, passes it
 * with each candidate to Text_AddLauncherLanguage, which drops those without a usable name, then
 * sorts what is left. As a last step it may set g_UserLanguageFolder from the settings, which the
 * localised text and font paths depend on.
 */
#include "text/launcher_languages.h"

#include <physfs.h>

#include <algorithm>

#include "shell/base/settings_record.h"
#include "text/internal/utf8_walk.h"
#include "text/language.h"
#include "text/text_file.h"

std::vector<SLauncherLanguage> g_LauncherLanguages;

namespace {

const std::pair<const char*, int> kLauncherKeys[] = {
    {"LAUNCHER_FONTNAME", LAUNCHER_FONTNAME},
    {"LAUNCHER_TITLE", LAUNCHER_TITLE},
    {"LAUNCHER_LANGUAGE_LABEL", LAUNCHER_LANGUAGE_LABEL},
    {"LAUNCHER_LANGUAGE_NAME", LAUNCHER_LANGUAGE_NAME},
    {"LAUNCHER_COLORMODE_LABEL", LAUNCHER_COLORMODE_LABEL},
    {"LAUNCHER_COLORMODE_FULLCOLORSCREEN", LAUNCHER_COLORMODE_FULLCOLORSCREEN},
    {"LAUNCHER_COLORMODE_FULLCOLORTEXTURES", LAUNCHER_COLORMODE_FULLCOLORTEXTURES},
    {"LAUNCHER_SCREENMODE_LABEL", LAUNCHER_SCREENMODE_LABEL},
    {"LAUNCHER_SCREENMODE_WINDOWED", LAUNCHER_SCREENMODE_WINDOWED},
    {"LAUNCHER_SCREENMODE_FULLSCREEN", LAUNCHER_SCREENMODE_FULLSCREEN},
    {"LAUNCHER_SCREENMODE_BORDERLESS", LAUNCHER_SCREENMODE_BORDERLESS},
    {"LAUNCHER_RESOLUTION_LABEL", LAUNCHER_RESOLUTION_LABEL},
    {"LAUNCHER_GAMESPEED_LABEL", LAUNCHER_GAMESPEED_LABEL},
    {"LAUNCHER_GAMESPEED_SLOW", LAUNCHER_GAMESPEED_SLOW},
    {"LAUNCHER_GAMESPEED_NORMAL", LAUNCHER_GAMESPEED_NORMAL},
    {"LAUNCHER_GAMESPEED_FAST", LAUNCHER_GAMESPEED_FAST},
    {"LAUNCHER_GAMESPEED_SUPERFAST", LAUNCHER_GAMESPEED_SUPERFAST},
    {"LAUNCHER_GAMEINFO_BUTTON", LAUNCHER_GAMEINFO_BUTTON},
    {"LAUNCHER_PLAY_BUTTON", LAUNCHER_PLAY_BUTTON},
};

bool IsDirectory(const std::string& path)
{
    PHYSFS_Stat stat;
    return PHYSFS_stat(path.c_str(), &stat) && stat.filetype == PHYSFS_FILETYPE_DIRECTORY;
}

// The settings' language name as UTF-16 (up to its terminator).
std::u16string ConfiguredLanguageName()
{
    std::u16string name;
    // Also ends at the array's last element, so a name that fills it needs no terminator.
    for (char16_t c : g_Settings.languageName) {
        if (!c)
            break;
        name += c;
    }
    return name;
}

} // namespace

TextKeyTable Text_GetLauncherKeyTable()
{
    TextKeyTable keys;
    for (const auto& [key, id] : kLauncherKeys)
        keys[key] = id;
    return keys;
}

std::vector<std::string> Text_FindUserLanguageFolders()
{
    std::vector<std::string> folders;
    // PhysFS must be initialised before it can list anything; until then there are simply no user
    // languages.
    if (!PHYSFS_isInit())
        return folders;
    std::string root = std::string(kTextFolderLanguages) + "/";
    char** entries = PHYSFS_enumerateFiles(root.c_str());
    if (!entries)
        return folders;
    // The list from PhysFS ends with a null pointer and belongs to the caller, who releases it
    // with PHYSFS_freeList.
    for (char** e = entries; *e; ++e) {
        std::string folder = root + *e + "/";
        if (IsDirectory(folder) && IsDirectory(folder + kTextFolderDefine + "/") &&
            IsDirectory(folder + kTextFolderFont + "/"))
            folders.push_back(std::string(kTextFolderLanguages) + "/" + *e);
    }
    PHYSFS_freeList(entries);
    return folders;
}

void Text_AddLauncherLanguage(int language, const TextKeyTable& keys, const std::string& folder)
{
    SLauncherLanguage entry;
    entry.language = language;
    bool user = Text_IsUserLanguage(language);
    std::string file = std::string("launcher") + kTextExtension;
    if (user)
        entry.texts = Text_LoadStringTable("launcher", keys,
                                           Text_JoinPath3(folder, kTextFolderDefine, file), true);
    else // never filled: a language without its own table must not be offered under English's name
        Text_ParseStringTableFile(
            Text_JoinPath3(kTextFolderDefine, Text_GetLanguageCode(language), file), entry.texts, keys);
    std::string name = Text_GetById(entry.texts, LAUNCHER_LANGUAGE_NAME);
    // The name is what the player would pick, so an entry without one is left out. This is how a
    // built-in language with no launcher name of its own disappears from the list.
    if (name.empty())
        return;
    if (user) {
        std::u16string trimmed = Eng_Utf8ToWide(Text_Trim(name, " \t"));
        // Compared without surrounding blanks, so " English " is refused like "English". The
        // comparison is against the fixed table names, not the names in the entries already added.
        // The display name kept below is the untrimmed one.
        for (int i = 0; i <= 6; ++i)
            if (trimmed == Text_GetLanguageDisplayName(i))
                return;
        entry.folder = folder;
    }
    entry.displayName = name;
    g_LauncherLanguages.push_back(std::move(entry));
}

// Appends to g_LauncherLanguages without clearing it, so it expects an empty list and a single
// call.
void Text_BuildLauncherLanguages()
{
    TextKeyTable keys = Text_GetLauncherKeyTable();
    for (int i = 0; i <= 6; ++i)
        Text_AddLauncherLanguage(i, keys, std::string());
    for (const std::string& folder : Text_FindUserLanguageFolders())
        Text_AddLauncherLanguage(LANGUAGE_USER, keys, folder);
    // Compares UTF-8 bytes, not a language's alphabet: Latin names come before Japanese, Chinese
    // and Korean ones. Being stable, it keeps equal names in the order they were added.
    std::stable_sort(g_LauncherLanguages.begin(), g_LauncherLanguages.end(),
                     [](const SLauncherLanguage& a, const SLauncherLanguage& b) {
                         return a.displayName < b.displayName;
                     });
    // Without the launcher nothing else would choose the user language's folder: take the one
    // the settings name, so its texts and fonts are found.
    if (Text_IsUserLanguage(Text_GetConfiguredLanguage()) && g_UserLanguageFolder.empty()) {
        std::u16string wanted = ConfiguredLanguageName();
        for (const SLauncherLanguage& entry : g_LauncherLanguages) {
            // Only the first 19 UTF-16 units of the display name count, so a 25-unit name matches
            // a setting that holds its first 19. Built-in entries have no folder and cannot match.
            // The loop runs on after a match, so the last of several equal names wins.
            std::u16string name = Eng_Utf8ToWide(entry.displayName).substr(0, 19);
            if (!entry.folder.empty() && name == wanted)
                g_UserLanguageFolder = entry.folder;
        }
    }
}

const std::vector<SLauncherLanguage>& Text_GetLauncherLanguages() { return g_LauncherLanguages; }
