// The statistics page's six texts of the section "profile" (554..559), loaded with the other
// screen texts at start-up and again after a language change.
#pragma once

#include <string>

#include "text/text_table.h"

extern TextStringTable g_StatsTexts;

const TextKeyTable& Profile_GetStatsTextKeys();
void Profile_LoadStatsTexts();
// The text of an id; empty when absent.
std::string Profile_GetStatsText(int id);
