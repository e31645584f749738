/*
 * Loads the statistics page's texts into one shared table and looks them up there by id. A load
 * replaces the whole table, while texts already handed out are copies and keep their old wording
 * until they are fetched again.
 */
#include "profile/stats_texts.h"

#include "text/screen_sections.h"

TextStringTable g_StatsTexts;

namespace {

// Its own entry among the screen loaders (the section's other texts have theirs).
TEXT_SCREEN_SECTION("profile_statistics", Profile_LoadStatsTexts);

} // namespace

const TextKeyTable& Profile_GetStatsTextKeys()
{
    static const TextKeyTable keys = {{"PROFILE_STATS_MOST_USED", 554}, {"PROFILE_STATS_GAMES_PLAYED", 555},
                                      {"PROFILE_STATS_GAMES_WON", 556},  {"PROFILE_STATS_GAMES", 557},
                                      {"PROFILE_STATS_WINS", 558},       {"PROFILE_WIN_PERCENTAGE", 559}};
    return keys;
}

void Profile_LoadStatsTexts()
{
    g_StatsTexts = Text_LoadStringTable("profile", Profile_GetStatsTextKeys(), std::string(), false);
}

std::string Profile_GetStatsText(int id)
{
    return Text_GetById(g_StatsTexts, id);
}
