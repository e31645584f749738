// Stand-in for the campaign's text map until its section loads (docs/stubs.md): the few texts
// other screens ask for, in English.
#pragma once

#include <cstdint>
#include <string>

// The campaign text of an id; empty when there is none.
std::string Story_GetCampaignText(int32_t id);
