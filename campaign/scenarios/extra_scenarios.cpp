// The extra story after the secret stage (scenario 1151); its closing step takes no line.
// Written by scripts/story_tables.py from tools/datakit/sources/story/campaign_extra.txt and the rows
// of scripts/story_rows.py: edit those and run the script again.
#include "campaign/scenario_dispatch.h"
#include "campaign/scenarios/story_cast.h"
#include "campaign/story_texts.h"

#include <iterator>

namespace {

// speaker, upper unit, expression, shown, lower unit, expression, shown, sound
// [, music cue [, backdrop mode [, blank]]]
const SScriptLine k1151[] = {
    {1, 0, 0, 0, kDazuZuzarar, 4, 1, 33},
    {1, 0, 0, 0, kMinette, 2, 1, 0},
    {1, 0, 0, 0, kVovarIzovere, 0, 1, 0},
    {0, kPellira, 3, 1, kVovarIzovere, 0, 1, 0},
    {1, kPellira, 3, 1, kLisette, 5, 1, 0},
    {0, kPellira, 0, 1, kLisette, 5, 1, 0},
    {1, kPellira, 0, 1, kLisette, 3, 1, 0},
    {0, kPellira, 0, 1, kLisette, 3, 1, 0},
    {1, kPellira, 0, 1, kLisette, 0, 1, 0},
    {1, kPellira, 0, 1, kLisette, 0, 1, 0},
    {0, kPellira, 0, 1, kLisette, 0, 1, 0},
    {1, kPellira, 0, 1, kLisette, 0, 1, 0},
    {0, kPellira, 3, 1, kLisette, 0, 1, 0},
    {1, kPellira, 3, 1, kLisette, 5, 1, 0},
    {0, kPellira, 3, 1, kLisette, 5, 1, 0},
    {1, kPellira, 3, 1, kLisette, 3, 1, 0},
};

const SScenarioScript kScripts[] = {
    {1151, 0, 6, k1151, std::size(k1151), true},
};

} // namespace

void Story_BuildExtraScenario(int32_t id)
{
    Story_BuildBlockScenario(id, kStoryTextSetExtra, kScripts, std::size(kScripts));
}
