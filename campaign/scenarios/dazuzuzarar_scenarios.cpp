// The Dazu Zuzarar campaign's dialogues (scenarios 1000 to 1011). Dazu Zuzarar talks from the upper
// slot.
// Written by scripts/story_tables.py from tools/datakit/sources/story/campaign_dazuzuzarar.txt and the rows
// of scripts/story_rows.py: edit those and run the script again.
#include "campaign/scenario_dispatch.h"
#include "campaign/scenarios/story_cast.h"
#include "campaign/story_texts.h"

#include <iterator>

namespace {

// speaker, upper unit, expression, shown, lower unit, expression, shown, sound
// [, music cue [, backdrop mode [, blank]]]
const SScriptLine k1000[] = {
    {0, kDazuZuzarar, 3, 1, 0, 0, 0, 0},
    {1, kDazuZuzarar, 3, 1, kBomboMixed, 5, 1, 0},
    {0, kDazuZuzarar, 3, 1, kBomboMixed, 5, 1, 13},
    {1, kDazuZuzarar, 3, 1, kBomboMixed, 0, 1, 40},
    {0, 0, 3, 1, kBomboMixed, 0, 1, 0},
    {1, 0, 3, 1, kBomboMixed, 0, 1, 31},
    {1, 0, 3, 1, kDazuZuzarar, 4, 1, 0},
    {1, kDazuZuzarar, 1, 1, kNerith, 3, 1, 8},
    {0, kDazuZuzarar, 1, 1, kNerith, 3, 1, 0},
    {1, kDazuZuzarar, 1, 1, kNerith, 3, 1, 0},
    {0, kDazuZuzarar, 1, 1, kNerith, 3, 1, 0},
    {1, kDazuZuzarar, 1, 1, kBomboMixed, 5, 1, 0},
    {0, kDazuZuzarar, 1, 1, kBomboMixed, 5, 1, 24},
    {1, kDazuZuzarar, 1, 1, kNerith, 1, 1, 0},
    {0, kDazuZuzarar, 1, 1, kNerith, 1, 1, 0},
    {1, kDazuZuzarar, 1, 1, kBomboMixed, 1, 1, 16},
    {1, kDazuZuzarar, 1, 1, kNerith, 0, 1, 10},
    {0, kDazuZuzarar, 1, 1, kNerith, 0, 1, 0},
    {1, kDazuZuzarar, 1, 1, kMinette, 5, 1, 0},
    {0, kDazuZuzarar, 1, 1, kMinette, 5, 1, 0},
    {1, kDazuZuzarar, 1, 1, kMinette, 5, 1, 0},
    {0, kDazuZuzarar, 1, 1, kMinette, 5, 1, 13},
    {1, kDazuZuzarar, 1, 1, kMinette, 1, 1, 0},
    {1, kDazuZuzarar, 1, 1, kNerith, 0, 1, 17},
    {1, kDazuZuzarar, 1, 1, kBomboMixed, 4, 1, 0},
    {0, kDazuZuzarar, 1, 1, kBomboMixed, 4, 1, 31},
    {1, kDazuZuzarar, 1, 1, kMinette, 1, 1, 0},
};

const SScriptLine k1001[] = {
    {0, kDazuZuzarar, 0, 1, 0, 0, 0, 0},
    {1, kDazuZuzarar, 0, 1, kNerith, 1, 1, 0},
    {1, kDazuZuzarar, 0, 1, kMinette, 0, 1, 0},
    {0, kDazuZuzarar, 0, 1, kMinette, 0, 1, 0},
    {1, kDazuZuzarar, 0, 1, kMinette, 1, 1, 19},
    {1, kDazuZuzarar, 0, 1, kNerith, 3, 1, 0},
    {1, kDazuZuzarar, 0, 1, kMinette, 5, 1, 0},
    {0, kDazuZuzarar, 5, 1, kMinette, 5, 1, 0},
    {1, kDazuZuzarar, 5, 1, kMinette, 5, 1, 0},
    {1, kDazuZuzarar, 5, 1, kNerith, 4, 1, 0},
    {1, kDazuZuzarar, 5, 1, kMinette, 1, 1, 0},
    {1, kDazuZuzarar, 5, 1, kNerith, 4, 1, 0},
    {1, kDazuZuzarar, 5, 1, kMinette, 0, 1, 31},
    {0, kDazuZuzarar, 5, 1, kMinette, 0, 1, 0},
    {1, kDazuZuzarar, 5, 1, kNerith, 5, 1, 0},
    {0, kDazuZuzarar, 5, 1, kNerith, 5, 1, 13},
};

const SScriptLine k1002[] = {
    {1, 0, 0, 0, kNerithMilitary, 4, 1, 0},
    {0, kDazuZuzarar, 4, 1, kNerithMilitary, 4, 1, 0},
    {1, kDazuZuzarar, 4, 1, kBomboMixed, 3, 1, 0},
    {1, kDazuZuzarar, 4, 1, kNerithMilitary, 1, 1, 0},
    {0, kDazuZuzarar, 2, 1, kNerithMilitary, 1, 1, 40},
    {1, kDazuZuzarar, 2, 1, kBombo, 3, 1, 0},
    {1, kDazuZuzarar, 2, 1, kBomboMixed, 1, 1, 0},
    {1, kDazuZuzarar, 2, 1, kBombo, 5, 1, 31},
    {0, kDazuZuzarar, 2, 1, kBombo, 5, 1, 0},
    {1, kDazuZuzarar, 2, 1, kBombo, 3, 1, 0},
    {1, kDazuZuzarar, 2, 1, kBomboMixed, 4, 1, 0},
    {1, kDazuZuzarar, 2, 1, kNerithMilitary, 0, 1, 0},
    {1, kDazuZuzarar, 2, 1, kBombo, 1, 1, 0},
    {0, kDazuZuzarar, 0, 1, kBombo, 1, 1, 17},
    {1, kDazuZuzarar, 0, 1, kMinette, 3, 1, 29},
    {1, kDazuZuzarar, 0, 1, kBombo, 0, 1, 0},
    {1, kDazuZuzarar, 0, 1, kMinette, 4, 1, 0},
    {1, kDazuZuzarar, 0, 1, kBombo, 4, 1, 0},
    {0, kDazuZuzarar, 0, 1, kBombo, 4, 1, 0},
    {1, kDazuZuzarar, 0, 1, kMinette, 4, 1, 24},
    {1, kDazuZuzarar, 0, 1, kBombo, 1, 1, 0},
};

const SScriptLine k1003[] = {
    {0, kDazuZuzarar, 3, 1, 0, 0, 0, 0},
    {1, kDazuZuzarar, 3, 1, kBombo, 4, 1, 15},
    {1, kDazuZuzarar, 3, 1, kBomboMixed, 2, 1, 0},
    {1, kDazuZuzarar, 3, 1, kMinette, 1, 1, 0},
    {1, kDazuZuzarar, 3, 1, kBombo, 5, 1, 0},
    {1, kDazuZuzarar, 3, 1, kNerithMilitary, 3, 1, 0},
    {1, kDazuZuzarar, 3, 1, kMinette, 3, 1, 24},
};

const SScriptLine k1004[] = {
    {0, kDazuZuzarar, 3, 1, 0, 0, 0, 0},
    {1, kDazuZuzarar, 3, 1, kNerithMilitary, 0, 1, 0},
    {1, kDazuZuzarar, 3, 1, kOrla, 5, 1, 0},
    {1, kDazuZuzarar, 3, 1, kRoswen, 4, 1, 17},
    {0, kDazuZuzarar, 3, 1, kRoswen, 4, 1, 13},
    {1, kDazuZuzarar, 3, 1, kOrla, 5, 1, 0},
    {1, kDazuZuzarar, 3, 1, kMinette, 4, 1, 24},
    {1, kDazuZuzarar, 3, 1, kRoswen, 5, 1, 0},
    {1, kDazuZuzarar, 3, 1, kNerithMilitary, 1, 1, 31},
    {0, kDazuZuzarar, 3, 1, kNerithMilitary, 1, 1, 0},
    {1, kDazuZuzarar, 3, 1, kOrla, 1, 1, 0},
    {1, kDazuZuzarar, 3, 1, kRoswen, 2, 1, 0},
    {1, kDazuZuzarar, 3, 1, kMinette, 5, 1, 0},
};

const SScriptLine k1005[] = {
    {0, kDazuZuzarar, 3, 1, 0, 0, 0, 0},
    {1, kDazuZuzarar, 3, 1, kOrla, 3, 1, 33},
    {1, kDazuZuzarar, 3, 1, kRoswen, 4, 1, 0},
    {1, kDazuZuzarar, 3, 1, kMinette, 3, 1, 0},
    {1, kDazuZuzarar, 3, 1, kNerithMilitary, 4, 1, 0},
    {1, kDazuZuzarar, 3, 1, kMinette, 5, 1, 0},
};

const SScriptLine k1006[] = {
    {0, kDazuZuzarar, 2, 1, 0, 0, 0, 0},
    {1, kDazuZuzarar, 2, 1, kIlka, 0, 1, 0},
    {1, kDazuZuzarar, 2, 1, kNerithMilitary, 1, 1, 0},
    {1, kDazuZuzarar, 2, 1, kIlka, 3, 1, 0},
    {1, kDazuZuzarar, 2, 1, kMinette, 0, 1, 0},
    {1, kDazuZuzarar, 2, 1, kZibDangerous, 1, 1, 17},
    {0, kDazuZuzarar, 2, 1, kZibDangerous, 1, 1, 29},
    {1, kDazuZuzarar, 2, 1, kIlka, 2, 1, 0},
    {1, kDazuZuzarar, 2, 1, kZibDangerous, 5, 1, 24},
    {1, kDazuZuzarar, 2, 1, kIlka, 0, 1, 0},
    {1, kDazuZuzarar, 2, 1, kMinette, 1, 1, 0},
    {1, kDazuZuzarar, 2, 1, kNerithMilitary, 4, 1, 0},
    {0, kDazuZuzarar, 2, 1, kNerithMilitary, 4, 1, 0},
    {1, kDazuZuzarar, 2, 1, kMinette, 2, 1, 0},
    {1, kDazuZuzarar, 2, 1, kZibDangerous, 5, 1, 24},
    {1, kDazuZuzarar, 2, 1, kIlka, 1, 1, 0},
    {0, kDazuZuzarar, 2, 1, kIlka, 1, 1, 0},
    {1, kDazuZuzarar, 2, 1, kNerithMilitary, 3, 1, 0},
};

const SScriptLine k1007[] = {
    {0, kDazuZuzarar, 0, 1, 0, 0, 0, 42},
    {1, kDazuZuzarar, 0, 1, kZibDangerous, 4, 1, 0},
    {1, kDazuZuzarar, 0, 1, kIlka, 1, 1, 0},
    {1, kDazuZuzarar, 0, 1, kZibDangerous, 2, 1, 0},
    {1, kDazuZuzarar, 0, 1, kIlka, 5, 1, 0},
    {0, kDazuZuzarar, 0, 1, kIlka, 5, 1, 0},
    {1, kDazuZuzarar, 0, 1, kNerithMilitary, 1, 1, 0},
    {1, kDazuZuzarar, 0, 1, kMinette, 1, 1, 0},
    {1, kDazuZuzarar, 0, 1, kZibDangerous, 4, 1, 0},
    {1, kDazuZuzarar, 0, 1, kMinette, 0, 1, 0},
    {1, kDazuZuzarar, 0, 1, kMinette, 0, 1, 19},
    {1, kDazuZuzarar, 0, 1, kNerithMilitary, 4, 1, 0},
};

const SScriptLine k1008[] = {
    {1, 0, 0, 0, kNerithMilitary, 4, 1, 0},
    {0, kDazuZuzarar, 3, 1, kNerithMilitary, 4, 1, 0},
    {1, kDazuZuzarar, 3, 1, kBrigid, 2, 1, 0},
    {1, kDazuZuzarar, 3, 1, kQuillan, 0, 1, 0},
    {0, kDazuZuzarar, 3, 1, kQuillan, 0, 1, 0},
    {1, kDazuZuzarar, 3, 1, kQuillan, 0, 1, 40},
    {1, kDazuZuzarar, 3, 1, kBrigid, 0, 1, 29},
    {1, kDazuZuzarar, 3, 1, kMinette, 5, 1, 31},
    {1, kDazuZuzarar, 3, 1, kNerithMilitary, 5, 1, 0},
    {1, kDazuZuzarar, 3, 1, kMinette, 1, 1, 0},
    {0, kDazuZuzarar, 3, 1, kMinette, 1, 1, 0},
    {1, kDazuZuzarar, 3, 1, kBrigid, 4, 1, 0},
    {1, kDazuZuzarar, 3, 1, kQuillan, 0, 1, 0},
    {1, kDazuZuzarar, 3, 1, kNerithMilitary, 4, 1, 0},
    {1, kDazuZuzarar, 3, 1, kQuillan, 2, 1, 0},
    {0, kDazuZuzarar, 3, 1, kQuillan, 2, 1, 0},
    {1, kDazuZuzarar, 3, 1, kBrigid, 4, 1, 0},
    {1, kDazuZuzarar, 3, 1, kMinette, 2, 1, 24},
    {0, kDazuZuzarar, 3, 1, kMinette, 2, 1, 13},
    {1, kDazuZuzarar, 3, 1, kNerithMilitary, 1, 1, 0},
    {1, kDazuZuzarar, 3, 1, kQuillan, 4, 1, 0},
    {1, kDazuZuzarar, 3, 1, kBrigid, 0, 1, 0},
};

const SScriptLine k1009[] = {
    {0, kDazuZuzarar, 1, 1, 0, 0, 0, 15},
    {1, kDazuZuzarar, 1, 1, kQuillan, 0, 1, 0},
    {1, kDazuZuzarar, 1, 1, kBrigid, 3, 1, 19},
    {1, kDazuZuzarar, 1, 1, kMinette, 0, 1, 0},
    {1, kDazuZuzarar, 1, 1, kNerithMilitary, 5, 1, 0},
};

const SScriptLine k1010[] = {
    {0, kDazuZuzarar, 3, 1, 0, 0, 0, 0},
    {1, kDazuZuzarar, 3, 1, kNerithMilitary, 4, 1, 0},
    {1, kDazuZuzarar, 3, 1, kMinette, 5, 1, 0},
    {1, kDazuZuzarar, 3, 1, kNerithMilitary, 4, 1, 0},
    {0, kVovarIzovere, 3, 1, kNerithMilitary, 4, 1, 14, 35},
    {1, kVovarIzovere, 3, 1, kMinette, 0, 1, 0},
    {1, kVovarIzovere, 3, 1, kNerithMilitary, 3, 1, 0},
    {1, kVovarIzovere, 3, 1, kMinette, 1, 1, 0},
    {1, kVovarIzovere, 3, 1, kNerithMilitary, 3, 1, 0},
    {1, kVovarIzovere, 3, 1, kMinette, 0, 1, 0},
    {0, kVovarIzovere, 1, 1, kMinette, 0, 1, 44, 68, 2},
    {1, kVovarIzovere, 1, 1, kDazuZuzarar, 1, 1, 0},
};

const SScriptLine k1011[] = {
    {0, kDazuZuzarar, 2, 1, 0, 0, 0, 0},
    {1, kDazuZuzarar, 2, 1, kMinette, 2, 1, 0},
    {0, kVovarIzovere, 0, 1, kMinette, 2, 1, 0},
    {1, kVovarIzovere, 0, 1, kNerithMilitary, 3, 1, 0},
    {0, kDazuZuzarar, 1, 1, kNerithMilitary, 3, 1, 0},
    {1, kDazuZuzarar, 1, 1, kMinette, 5, 1, 0},
    {0, kDazuZuzarar, 5, 1, kMinette, 5, 1, 0},
    {1, kDazuZuzarar, 5, 1, kNerithMilitary, 3, 1, 0},
    {0, kDazuZuzarar, 5, 1, kNerithMilitary, 3, 1, 0},
    {0, kVovarIzovere, 2, 1, kNerithMilitary, 3, 1, 0},
    {1, kVovarIzovere, 2, 1, kMinette, 1, 1, 0},
    {1, kVovarIzovere, 2, 1, kNerithMilitary, 0, 1, 0},
    {1, kVovarIzovere, 2, 1, kMinette, 3, 1, 0},
    {0, kDazuZuzarar, 5, 1, kMinette, 3, 1, 0},
    {0, kVovarIzovere, 2, 1, kMinette, 3, 1, 16},
    {1, kVovarIzovere, 2, 1, kMinette, 3, 1, 10},
    {0, kDazuZuzarar, 5, 1, kMinette, 3, 1, 14},
    {1, kDazuZuzarar, 5, 1, kNerithMilitary, 3, 1, 0},
    {0, kDazuZuzarar, 5, 1, kNerithMilitary, 3, 1, 12},
    {1, kDazuZuzarar, 5, 1, kNerithMilitary, 3, 1, 0},
    {1, kDazuZuzarar, 5, 1, kMinette, 2, 1, 0},
    {0, kVovarIzovere, 1, 1, kMinette, 2, 1, 0},
    {0, kDazuZuzarar, 0, 1, kMinette, 2, 1, 0},
    {0, kVovarIzovere, 3, 1, kMinette, 2, 1, 0},
    {1, kVovarIzovere, 3, 1, kMinette, 2, 1, 0},
    {0, kVovarIzovere, 0, 1, kMinette, 2, 1, 31},
    {1, kVovarIzovere, 0, 1, kNerithMilitary, 3, 1, 0},
    {0, kDazuZuzarar, 1, 1, kNerithMilitary, 3, 1, 0},
    {1, kDazuZuzarar, 1, 1, kMinette, 4, 1, 13},
    {0, kDazuZuzarar, 2, 1, kMinette, 4, 1, 0},
    {1, kDazuZuzarar, 2, 1, kMinette, 4, 1, 0},
};

const SScenarioScript kScripts[] = {
    {1000, 0, 3, k1000, std::size(k1000), false},
    {1001, 27, 3, k1001, std::size(k1001), false},
    {1002, 43, 3, k1002, std::size(k1002), false},
    {1003, 64, 3, k1003, std::size(k1003), false},
    {1004, 71, 3, k1004, std::size(k1004), false},
    {1005, 84, 3, k1005, std::size(k1005), false},
    {1006, 90, 3, k1006, std::size(k1006), false},
    {1007, 108, 3, k1007, std::size(k1007), false},
    {1008, 120, 3, k1008, std::size(k1008), false},
    {1009, 142, 3, k1009, std::size(k1009), false},
    {1010, 147, 4, k1010, std::size(k1010), false},
    {1011, 159, 6, k1011, std::size(k1011), false},
};

} // namespace

// The dispatcher sends 1000 to 1099 here, but the table ends at 1011; for 1012 and up the lookup
// finds nothing and the script stays empty.
void Story_BuildDazuZuzararScenarios(int32_t id)
{
    Story_BuildBlockScenario(id, kStoryTextSetDazuZuzarar, kScripts, std::size(kScripts));
}
