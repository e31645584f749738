// The text tables of the text system's own sections (the launcher's texts) and the word lists of
// the text filter.
#include <string>
#include <vector>

#include "text/launcher_languages.h"
#include "text/language.h"
#include "tools/datakit/kit.h"
#include "tools/datakit/text_table_writer.h"

namespace {

// DATAKIT_GENERATOR(text_tables) holds these keys against the launcher's own key table before it
// writes them, so a key added or renamed here has to change there too.
const std::vector<datakit::TextEntry> kLauncherEnglish = {
    {"LAUNCHER_FONTNAME", "DejaVu Sans"},
    {"LAUNCHER_TITLE", "Game Options"},
    {"LAUNCHER_LANGUAGE_LABEL", "Language"},
    {"LAUNCHER_LANGUAGE_NAME", "English"},
    {"LAUNCHER_COLORMODE_LABEL", "Colour mode"},
    {"LAUNCHER_COLORMODE_FULLCOLORSCREEN", "Full-colour screen"},
    {"LAUNCHER_COLORMODE_FULLCOLORTEXTURES", "Full-colour textures"},
    {"LAUNCHER_SCREENMODE_LABEL", "Screen mode"},
    {"LAUNCHER_SCREENMODE_WINDOWED", "Windowed"},
    {"LAUNCHER_SCREENMODE_FULLSCREEN", "Full screen"},
    {"LAUNCHER_SCREENMODE_BORDERLESS", "Borderless window"},
    {"LAUNCHER_RESOLUTION_LABEL", "Resolution"},
    {"LAUNCHER_GAMESPEED_LABEL", "Game speed"},
    {"LAUNCHER_GAMESPEED_SLOW", "Slow"},
    {"LAUNCHER_GAMESPEED_NORMAL", "Normal"},
    {"LAUNCHER_GAMESPEED_FAST", "Fast"},
    {"LAUNCHER_GAMESPEED_SUPERFAST", "Super fast"},
    {"LAUNCHER_GAMEINFO_BUTTON", "Game info"},
    {"LAUNCHER_PLAY_BUTTON", "Play"},
};

// Word lists are written with CR LF line ends.
std::string WithCrLf(const std::string& text)
{
    std::string out;
    // Expects bare LF input: a CR goes in front of each LF without a look at the character before
    // it, so "a\nb" becomes "a\r\nb", while text already in CR LF would end its lines in CR CR LF.
    // A last line without an LF gets no line end.
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

} // namespace

DATAKIT_GENERATOR(text_tables)
{
    // The key check comes before the table is added.
    datakit::RequireSameKeys("launcher", Text_GetLauncherKeyTable(), kLauncherEnglish);
    datakit::AddStringTable(kit, "launcher", LANGUAGE_ENGLISH, kLauncherEnglish);

    // Walks the enum by value, so the languages must stay contiguous between these two ends, and
    // each needs a source list. The same relative name serves for reading the source and for the
    // output.
    for (int language = LANGUAGE_ENGLISH; language <= LANGUAGE_PORTUGUESE_BRAZIL; ++language) {
        std::string name = "language/blacklist_" + Text_GetLanguageCode(language) + ".txt";
        kit.AddFile(name, WithCrLf(kit.ReadSource(name)));
    }
    kit.AddFile("language/custom.txt", WithCrLf(kit.ReadSource("language/custom.txt")));
}
