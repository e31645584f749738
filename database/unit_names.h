// Localised unit names and campaign character names, taken from the unit-card texts and the
// campaign word table while the unit texts load.
#pragma once

#include <cstdint>
#include <map>
#include <string>

extern std::map<int32_t, std::string> g_UnitNames;
extern std::map<int32_t, std::string> g_UnitVariantNames;
extern std::map<int32_t, std::string> g_CampaignCharacterNames;

// Unit id to unit-card text id whose name names the unit (main names and variant names).
const std::map<int32_t, int32_t>& Db_UnitMainNamePairs();
const std::map<int32_t, int32_t>& Db_UnitVariantNamePairs();
// Unit id to campaign text id.
const std::map<int32_t, int32_t>& Db_CampaignNamePairs();

// Fills the two unit name maps from the loaded unit-card names (text id to name), then adds the
// campaign-named units from g_CampaignCharacterNames, and last gives unit 31004 the name of 20020.
// An entry already present keeps its name.
void Db_BuildUnitNames(const std::map<int32_t, std::string>& unitCardNames);
