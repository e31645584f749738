#include "shell/window_titles.h"

namespace {

// "Tallowby! 2.2.2 ", a soft hyphen, then the edition subtitle between tildes.
std::map<int, std::string> Titles(const std::string& subtitle)
{
    std::map<int, std::string> titles;
    for (int language = 0; language <= 6; ++language)
        titles[language] = "Tallowby! 2.2.2 \xC2\xAD~ " + subtitle + " ~";
    return titles;
}

} // namespace

std::map<int, std::string> g_WindowTitles[2] = {Titles("Corvenhold"), Titles("Corvenhold Plus")};
