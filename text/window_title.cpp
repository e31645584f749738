/*
 * Gives the window the title that one of two maps holds for the configured language.
 */
#include "text/window_title.h"

#include "engine/app_shell.h"
#include "shell/base/window_titles.h"
#include "text/language.h"

void Text_ApplyWindowTitle(bool alternative)
{
    const std::map<int, std::string>& titles = g_WindowTitles[alternative ? 1 : 0];
    int language = Text_GetConfiguredLanguage();
    // Language 7 looks up entry 0.
    auto it = titles.find(language > 6 ? 0 : language);
    if (it != titles.end())
        Eng_SetWindowTitle(it->second.c_str());
}
