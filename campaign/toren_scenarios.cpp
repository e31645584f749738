// The Toren campaign's dialogues. Bombo talks from the upper slot, Toren from the lower one.
#include "campaign/scenario_dispatch.h"
#include "campaign/story_texts.h"

#include <iterator>

namespace {

constexpr int32_t kToren = 103;
constexpr int32_t kBombo = 107;
constexpr int32_t kIlka = 109;
constexpr int32_t kOpeningTrack = 3;

// speaker, upper unit, expression, shown, lower unit, expression, shown, sound
const SScriptLine k100[] = {
    {1, 0, 0, 0, kToren, 0, 1, 0},          {1, kBombo, 0, 1, kToren, 1, 1, 0},
    {0, kBombo, 1, 1, kToren, 0, 1, 0},     {1, kBombo, 1, 1, kToren, 2, 1, 0},
    {0, kBombo, 3, 1, kToren, 2, 1, 24},    {1, kBombo, 3, 1, kToren, 4, 1, 0},
    {0, kBombo, 0, 1, kToren, 4, 1, 0},     {0, kBombo, 2, 1, kToren, 3, 1, 24},
    {1, kBombo, 2, 1, kToren, 0, 1, 0},     {0, kBombo, 1, 1, kToren, 0, 1, 0},
    {1, kBombo, 1, 1, kToren, 1, 1, 0},     {0, kBombo, 0, 1, kToren, 1, 1, 0},
    {1, kBombo, 0, 1, kToren, 5, 1, 0},     {0, kBombo, 4, 1, kToren, 5, 1, 0},
    {1, kBombo, 4, 1, kToren, 0, 1, 0},     {0, kBombo, 1, 1, kToren, 0, 1, 0},
    {0, kBombo, 3, 1, kToren, 2, 1, 31},    {1, kBombo, 3, 1, kToren, 1, 1, 0},
    {0, kBombo, 0, 1, kToren, 1, 1, 0},     {1, kBombo, 0, 1, kToren, 0, 1, 0},
    {0, kBombo, 5, 1, kToren, 0, 1, 0},     {1, kBombo, 5, 1, kToren, 1, 1, 0},
    {0, kBombo, 1, 1, kToren, 1, 1, 8},
};

// In the first entry Bombo's unit is set with shown at 0, so his portrait stands there without
// plate or text. The entry with unit 0 and shown at 1 is the reverse: a plate and a line with no
// portrait.
const SScriptLine k101[] = {
    {1, kBombo, 0, 0, kToren, 1, 1, 0},     {0, kBombo, 1, 1, kToren, 1, 1, 0},
    {1, kBombo, 1, 1, kToren, 0, 1, 0},     {0, kBombo, 3, 1, kToren, 0, 1, 0},
    {1, kBombo, 3, 1, kToren, 4, 1, 0},     {0, kBombo, 0, 1, kToren, 4, 1, 0},
    {1, kBombo, 0, 1, kToren, 2, 1, 0},     {0, kBombo, 2, 1, kToren, 2, 1, 0},
    {1, kBombo, 2, 1, kToren, 0, 1, 0},     {0, kBombo, 1, 1, kToren, 0, 1, 0},
    {0, 0, 0, 1, kToren, 3, 1, 16},         {1, 0, 0, 0, kToren, 1, 1, 0},
};

// The upper slot changes hands between Bombo and Ilka here. Each change of unit makes the slot
// slide and cross-fade, while a new expression alone only turns the portrait.
const SScriptLine k102[] = {
    {0, kBombo, 0, 1, 0, 0, 0, 0},          {1, kBombo, 0, 1, kToren, 0, 1, 0},
    {0, kBombo, 1, 1, kToren, 0, 1, 0},     {1, kBombo, 1, 1, kToren, 1, 1, 0},
    {0, kBombo, 2, 1, kToren, 1, 1, 0},     {1, kBombo, 2, 1, kToren, 3, 1, 0},
    {0, 0, 0, 1, kToren, 3, 1, 0},          {1, 0, 0, 1, kToren, 4, 1, 30},
    {1, 0, 0, 1, kToren, 2, 1, 0},          {0, kIlka, 0, 1, kToren, 2, 1, 0},
    {1, kIlka, 0, 1, kToren, 1, 1, 0},      {0, kIlka, 1, 1, kToren, 1, 1, 0},
    {1, kIlka, 1, 1, kToren, 0, 1, 0},      {0, kIlka, 3, 1, kToren, 0, 1, 0},
    {1, kIlka, 3, 1, kToren, 5, 1, 0},      {0, kBombo, 4, 1, kToren, 5, 1, 0},
    {1, kBombo, 4, 1, kToren, 1, 1, 0},     {0, kIlka, 2, 1, kToren, 1, 1, 0},
    {1, kIlka, 2, 1, kToren, 0, 1, 0},      {0, kIlka, 0, 1, kToren, 0, 1, 0},
    {1, kIlka, 0, 1, kToren, 2, 1, 0},      {0, kBombo, 1, 1, kToren, 2, 1, 0},
    {1, kBombo, 1, 1, kToren, 0, 1, 10},    {0, kBombo, 0, 1, kToren, 0, 1, 0},
};

struct SScenario {
    int32_t id;
    // The number in the Toren text file of the scenario's first line; the scripts follow one
    // another there without gaps.
    int32_t firstLine;
    const SScriptLine* lines;
    size_t count;
};

const SScenario kScenarios[] = {
    {100, 0, k100, std::size(k100)},
    {101, 23, k101, std::size(k101)},
    {102, 35, k102, std::size(k102)},
};

} // namespace

// Returns false for an id that is not in the table, with the record, the counter and the opening
// music untouched.
bool Story_BuildTorenScenario(int32_t id, SStoryStep& record, int32_t& counter)
{
    for (const SScenario& s : kScenarios) {
        if (s.id != id)
            continue;
        g_StoryOpeningMusic = kOpeningTrack;
        // The counter must be placed before the lines are appended, as it names the text they
        // begin with. Music and backdrop are likewise set on the record first.
        counter = s.firstLine;
        record.music = 68;
        record.backdrop = STORY_BACKDROP_FIELD;
        Story_AppendScriptLines(record, kStoryTextSetToren, counter, s.lines, s.count);
        return true;
    }
    return false;
}
