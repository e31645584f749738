// The line a unit says at the end of its turn to a unit it stands beside (a fixed table of
// speakers, partners and voice categories).
#pragma once

#include <cstdint>
#include <vector>

void Match_PlayMeetingVoiceLine(int player);
// The candidate categories the line is drawn from (empty: no line).
std::vector<int32_t> Match_ListMeetingVoiceCategories(int player);
