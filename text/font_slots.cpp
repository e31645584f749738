/*
 * Turns a font kind and size into a file path, loads the font and keeps its id in a global slot.
 * Text_LoadFonts drives it all: localised fonts go through the table name, the size suffix and
 * Text_GetFontPath, while fixed fonts take their path straight from the fonts folder. Card
 * descriptions and flavour texts are split over numbered part files, so their slots are lists of
 * ids. The screens' text sections come last because their loaders may lay text out with these
 * slots.
 */
#include "text/font_slots.h"

#include "engine/archive/qza_file_op.h"
#include "text/bitmap_font.h"
#include "text/language.h"
#include "text/screen_sections.h"

int g_FontSystemMedium = 0;
int g_FontSystemLarge = 0;
int g_FontSystemLarger = 0;
int g_FontSystemLabels = 0;
int g_FontMainMenu = 0;
int g_FontComment = 0;
int g_FontScenarioNames = 0;
int g_FontDialogue = 0;
int g_FontDialogueNames = 0;
int g_FontCardNames[3] = {0, 0, 0};
std::vector<int> g_FontCardDescParts[3];
int g_FontCardDescFirst[3] = {0, 0, 0};
int g_FontCardDescLast[3] = {0, 0, 0};
std::vector<int> g_FontCardFlavorParts[3];
int g_FontCardUnitHp[3] = {0, 0, 0};
int g_FontChat = 0;
int g_FontGameSystemLarge = 0;
int g_FontGameSystemMedium = 0;
int g_FontGameSystemSmall = 0;
int g_FontFloatingText = 0;

namespace {

std::string FixedFontPath(const std::string& name)
{
    return Text_JoinPath2(kTextFolderFonts, name + kFontExtension);
}

} // namespace

std::string Text_GetTableName(int kind)
{
    switch (kind) {
    case 0: return "system";
    case 1: return "system_labels";
    case 2: return "mainmenutexts";
    case 3: return "comment";
    case 4: return "scenarionames";
    case 5: return "dialogue";
    case 6: return "dialoguenames";
    case 7: return "cardnames";
    case 8: return "carddescriptions";
    case 9: return "cardflavortexts";
    case 11: return "cardunithp";
    case 13: return "gamesystem_large";
    case 14: return "gamesystem_medium";
    default: return "";
    }
}

std::string Text_GetFontSizeSuffix(int size)
{
    switch (size) {
    case 1: return "_medium";
    case 2: return "_large";
    case 3: return "_larger";
    default: return "_small";
    }
}

std::string Text_GetFontPath(const std::string& name)
{
    // The settings' index decides whether this is a user language, while the built-in branch takes
    // its script group from g_CurrentLanguage. With 3 in both, "comment" becomes
    // fonts/cn/comment.fnt.
    if (Text_GetConfiguredLanguage() > 6)
        return Text_JoinPath3(g_UserLanguageFolder, kTextFolderFont, name + kFontExtension);
    return Text_JoinPath3(kTextFolderFonts, Text_GetScriptGroup(g_CurrentLanguage),
                          name + kFontExtension);
}

bool Text_LoadTableFont(int kind, int& fontId, int size)
{
    std::string name = Text_GetTableName(kind);
    // Only these kinds have one file per size; the others ignore the size. Kind 7 with size 2
    // gives cardnames_large, kind 3 gives plain comment.
    if (kind == 0 || kind == 7 || kind == 11)
        name += Text_GetFontSizeSuffix(size);
    fontId = Text_AddFont(Text_GetFontPath(name));
    return true;
}

bool Text_LoadTableFontParts(int kind, const std::string& suffix, std::vector<int>& ids)
{
    std::string table = Text_GetTableName(kind);
    if (table.empty()) {
        ids.push_back(-1);
        return false;
    }
    std::string name = table + suffix;
    QZAFileOp files;
    size_t before = ids.size();
    // One digit is put after "_0", hence the bound of 9. Kind 8 with "_medium" tries
    // carddescriptions_medium_00 first.
    for (int i = 0; i <= 9; ++i) {
        std::string path = Text_GetFontPath(name + "_0" + char('0' + i));
        // Exists gives 0 for a file that is there, so any other result ends the run, and parts
        // after a gap are not loaded.
        if (files.Exists(path) != 0)
            break;
        ids.push_back(Text_AddFont(path));
    }
    // The ids are appended, so the list's growth, not its emptiness, tells whether a part was
    // found. The -1 also keeps front() and back() valid in Text_LoadFonts.
    if (ids.size() == before)
        ids.push_back(-1);
    return true;
}

void Text_LoadFonts()
{
    Text_LoadTableFont(0, g_FontSystemMedium, 1);
    // A merge needs the id of its base font, so it follows the load that fills the slot.
    Text_MergeFontFile(g_FontSystemMedium, FixedFontPath("system_medium_misc"));
    Text_LoadTableFont(0, g_FontSystemLarge, 2);
    Text_LoadTableFont(0, g_FontSystemLarger, 3);
    Text_LoadTableFont(1, g_FontSystemLabels, 0);
    Text_LoadTableFont(2, g_FontMainMenu, 0);
    Text_LoadTableFont(3, g_FontComment, 0);
    Text_LoadTableFont(4, g_FontScenarioNames, 0);
    Text_LoadTableFont(5, g_FontDialogue, 0);
    // Japanese reuses the larger system font, so that slot has to be filled before this point.
    if (Text_GetConfiguredLanguage() == LANGUAGE_JAPANESE)
        g_FontDialogueNames = g_FontSystemLarger;
    else
        Text_LoadTableFont(6, g_FontDialogueNames, 0);
    Text_LoadTableFont(7, g_FontCardNames[1], 1);
    Text_LoadTableFont(7, g_FontCardNames[2], 2);
    Text_LoadTableFontParts(8, "_medium", g_FontCardDescParts[1]);
    Text_LoadTableFontParts(8, "_large", g_FontCardDescParts[2]);
    Text_LoadTableFontParts(9, "_small", g_FontCardFlavorParts[0]);
    Text_LoadTableFontParts(9, "_medium", g_FontCardFlavorParts[1]);
    Text_LoadTableFontParts(9, "_large", g_FontCardFlavorParts[2]);
    // Starts at 1: class 0 has no description parts, and front() or back() on an empty list is
    // undefined.
    for (int c = 1; c <= 2; ++c) {
        g_FontCardDescLast[c] = g_FontCardDescParts[c].back();
        g_FontCardDescFirst[c] = g_FontCardDescParts[c].front();
    }
    Text_LoadTableFont(11, g_FontCardUnitHp[1], 1);
    Text_LoadTableFont(11, g_FontCardUnitHp[2], 2);
    g_FontChat = Text_AddFont(FixedFontPath("chat_cjk"));
    Text_MergeFontFile(g_FontChat, FixedFontPath("chat_common"));
    Text_MergeFontFile(g_FontChat, FixedFontPath("chat_thai"));
    Text_LoadTableFont(13, g_FontGameSystemLarge, 0);
    Text_LoadTableFont(14, g_FontGameSystemMedium, 0);
    g_FontGameSystemSmall = Text_AddFont(FixedFontPath("gamesystem_small"));
    Text_MergeFontFile(g_FontGameSystemSmall, FixedFontPath("gamesystem_small_misc"));
    g_FontFloatingText = Text_AddFont(FixedFontPath("game_floatingtext"));
    Text_LoadScreenSections();
}
