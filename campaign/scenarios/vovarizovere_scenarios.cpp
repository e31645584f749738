// The Vovar Izovere campaign's dialogues (scenarios 1100 to 1111). Vovar Izovere mostly talks from
// the lower slot.
// Written by scripts/story_tables.py from tools/datakit/sources/story/campaign_vovarizovere.txt and the rows
// of scripts/story_rows.py: edit those and run the script again.
#include "campaign/scenario_dispatch.h"
#include "campaign/scenarios/story_cast.h"
#include "campaign/story_texts.h"

#include <iterator>

namespace {

// speaker, upper unit, expression, shown, lower unit, expression, shown, sound
// [, music cue [, backdrop mode [, blank]]]
const SScriptLine k1100[] = {
    {1, 0, 0, 0, kVovarIzovere, 0, 1, 0},
    {1, 0, 0, 0, kVovarIzovere, 0, 1, 0},
    {1, 0, 0, 0, kVovarIzovere, 4, 1, 13},
    {0, kZib, 1, 1, kVovarIzovere, 4, 1, 0},
    {0, kSefa, 0, 1, kVovarIzovere, 4, 1, 31},
    {1, kSefa, 0, 1, kVovarIzovere, 4, 1, 0},
    {0, kSefa, 1, 1, kVovarIzovere, 4, 1, 0},
    {0, kZib, 1, 1, kVovarIzovere, 4, 1, 0},
    {1, kZib, 1, 1, kVovarIzovere, 4, 1, 0},
    {0, kMinette, 4, 1, kVovarIzovere, 4, 1, 0},
    {1, kMinette, 4, 1, kVovarIzovere, 4, 1, 0},
    {0, kMinette, 4, 1, kVovarIzovere, 4, 1, 0},
    {0, kMinette, 4, 1, kVovarIzovere, 4, 1, 24},
    {1, kMinette, 4, 1, kVovarIzovere, 4, 1, 0},
};

// Each row gives both slots in full, so a unit stays on screen while the other talks only because
// its columns are written again. In the third row Sefa speaks from the upper slot with expression
// 3 while Vovar Izovere stays below with expression 2. The closing 0 there means no sound, as the
// story scene plays an effect only for a cue other than 0. Vovar Izovere's expression goes from 2
// to 1 at row 4, to 0 at row 12 and back to 2 in the last row.
const SScriptLine k1101[] = {
    {1, 0, 0, 0, kVovarIzovere, 2, 1, 15},
    {1, 0, 0, 0, kVovarIzovere, 2, 1, 0},
    {0, kSefa, 3, 1, kVovarIzovere, 2, 1, 0},
    {1, kSefa, 3, 1, kVovarIzovere, 1, 1, 0},
    {0, kZib, 1, 1, kVovarIzovere, 1, 1, 0},
    {0, kMinette, 1, 1, kVovarIzovere, 1, 1, 0},
    {1, kMinette, 1, 1, kVovarIzovere, 1, 1, 0},
    {0, kMinette, 4, 1, kVovarIzovere, 1, 1, 0},
    {0, kSefa, 5, 1, kVovarIzovere, 1, 1, 0},
    {0, kZib, 3, 1, kVovarIzovere, 1, 1, 16},
    {0, kSefa, 1, 1, kVovarIzovere, 1, 1, 10},
    {1, kSefa, 1, 1, kVovarIzovere, 0, 1, 0},
    {0, kMinette, 3, 1, kVovarIzovere, 0, 1, 0},
    {1, kMinette, 3, 1, kVovarIzovere, 0, 1, 0},
    {0, kMinette, 4, 1, kVovarIzovere, 0, 1, 0},
    {1, kMinette, 4, 1, kVovarIzovere, 0, 1, 0},
    {0, kMinette, 4, 1, kVovarIzovere, 0, 1, 0},
    {1, kMinette, 4, 1, kVovarIzovere, 2, 1, 38},
};

// Haldor opens alone, with unit 0 below, and Vovar Izovere enters with the second row. Rows 8 and
// 9 have unit 0 in the upper slot: the scene loads no portrait for unit 0 and gives it an empty
// name plate, so row 8 is spoken from above without either.
const SScriptLine k1102[] = {
    {0, kHaldor, 7, 1, 0, 0, 0, 0},
    {1, kHaldor, 7, 1, kVovarIzovere, 1, 1, 0},
    {0, kHaldor, 7, 1, kVovarIzovere, 1, 1, 31},
    {0, kTeodora, 4, 1, kVovarIzovere, 1, 1, 0},
    {1, kTeodora, 4, 1, kVovarIzovere, 1, 1, 0},
    {0, kTeodora, 4, 1, kVovarIzovere, 1, 1, 29},
    {0, kHaldor, 11, 1, kVovarIzovere, 1, 1, 19},
    {0, 0, 11, 1, kVovarIzovere, 1, 1, 0},
    {1, 0, 11, 1, kVovarIzovere, 1, 1, 0},
    {0, kMinette, 2, 1, kVovarIzovere, 1, 1, 0},
    {0, kTeodora, 5, 1, kVovarIzovere, 1, 1, 0},
    {0, kHaldor, 6, 1, kVovarIzovere, 1, 1, 0},
    {1, kHaldor, 6, 1, kVovarIzovere, 4, 1, 0},
    {0, kTeodora, 4, 1, kVovarIzovere, 4, 1, 0},
    {0, kMinette, 3, 1, kVovarIzovere, 4, 1, 13},
};

// The lower slot passes from Vovar Izovere to Minette in the second row, and the upper one stays
// empty until Haldor speaks in the third. This is the shortest script of the block, with four
// rows.
const SScriptLine k1103[] = {
    {1, 0, 0, 0, kVovarIzovere, 3, 1, 15},
    {1, 0, 0, 0, kMinette, 5, 1, 0},
    {0, kHaldor, 11, 1, kMinette, 5, 1, 0},
    {0, kTeodora, 5, 1, kMinette, 5, 1, 0},
};

// Odile and Vovar Izovere take turns in the lower slot while Garrow stays above. A change of unit
// or expression restarts the transition of that slot alone, so rows 2 to 5 bring in a new lower
// portrait each time and leave Garrow's still.
const SScriptLine k1104[] = {
    {0, kGarrow, 2, 1, 0, 0, 0, 45},
    {1, kGarrow, 2, 1, kOdile, 2, 1, 0},
    {1, kGarrow, 2, 1, kVovarIzovere, 2, 1, 0},
    {1, kGarrow, 2, 1, kOdile, 0, 1, 0},
    {1, kGarrow, 2, 1, kVovarIzovere, 2, 1, 0},
    {0, kMinette, 2, 1, kVovarIzovere, 2, 1, 0},
    {0, kGarrow, 0, 1, kVovarIzovere, 2, 1, 31},
    {1, kGarrow, 0, 1, kOdile, 3, 1, 0},
    {0, kGarrow, 4, 1, kOdile, 3, 1, 13},
    {1, kGarrow, 4, 1, kVovarIzovere, 2, 1, 0},
};

// The upper slot is empty for two rows, while Vovar Izovere and then Odile speak from below. From
// row 7 on the lower unit changes between the two again, with Minette held above.
const SScriptLine k1105[] = {
    {1, 0, 0, 0, kVovarIzovere, 0, 1, 15},
    {1, 0, 0, 0, kOdile, 0, 1, 0},
    {0, kGarrow, 2, 1, kOdile, 0, 1, 0},
    {1, kGarrow, 2, 1, kOdile, 0, 1, 0},
    {0, kGarrow, 1, 1, kOdile, 0, 1, 0},
    {0, kMinette, 5, 1, kOdile, 0, 1, 13},
    {1, kMinette, 5, 1, kVovarIzovere, 1, 1, 0},
    {0, kMinette, 5, 1, kVovarIzovere, 1, 1, 0},
    {1, kMinette, 5, 1, kOdile, 4, 1, 31},
    {1, kMinette, 5, 1, kVovarIzovere, 3, 1, 0},
};

// Rows 12 and 21 are the only ones in this block with a ninth value, the music cue: 0 and 3. The
// scene starts music for each step value other than 68, so a 0 there is a cue of its own and not a
// way to say no change. Vovar Izovere appears only in the last row, and there in the upper slot.
const SScriptLine k1106[] = {
    {0, kNerith, 1, 1, 0, 0, 0, 0},
    {1, kNerith, 1, 1, kLisette, 0, 1, 0},
    {0, kNerith, 1, 1, kLisette, 0, 1, 0},
    {1, kNerith, 1, 1, kLisette, 3, 1, 0},
    {0, kNerith, 1, 1, kLisette, 3, 1, 0},
    {1, kNerith, 1, 1, kLisette, 5, 1, 0},
    {0, kNerith, 1, 1, kLisette, 5, 1, 31},
    {1, kNerith, 1, 1, kLisette, 0, 1, 0},
    {0, kNerith, 0, 1, kLisette, 0, 1, 0},
    {1, kNerith, 0, 1, kLisette, 3, 1, 0},
    {1, kNerith, 0, 1, kLisette, 3, 1, 0},
    {0, kNerith, 1, 1, kLisette, 3, 1, 46, 0},
    {1, kNerith, 1, 1, kLisette, 3, 1, 0},
    {0, kNerith, 1, 1, kLisette, 3, 1, 0},
    {1, kNerith, 1, 1, kLisette, 5, 1, 0},
    {0, kNerith, 1, 1, kLisette, 5, 1, 0},
    {1, kNerith, 1, 1, kLisette, 2, 1, 0},
    {0, kNerith, 1, 1, kLisette, 2, 1, 0},
    {1, kNerith, 1, 1, kLisette, 2, 1, 0},
    {0, kNerith, 1, 1, kLisette, 2, 1, 0},
    {1, kNerith, 1, 1, kLisette, 2, 1, 24, 3},
    {0, kNerith, 1, 1, kLisette, 2, 1, 13},
    {1, kNerith, 1, 1, kLisette, 2, 1, 0},
    {0, kVovarIzovere, 1, 1, kLisette, 2, 1, 0},
};

// Vovar Izovere keeps expression 5 below for all eleven rows, so his portrait makes its transition
// once, at the start. Only the upper slot moves, between Nerith and Minette.
const SScriptLine k1107[] = {
    {1, 0, 0, 0, kVovarIzovere, 5, 1, 15},
    {0, kNerith, 1, 1, kVovarIzovere, 5, 1, 0},
    {1, kNerith, 1, 1, kVovarIzovere, 5, 1, 0},
    {0, kMinette, 4, 1, kVovarIzovere, 5, 1, 0},
    {0, kNerith, 5, 1, kVovarIzovere, 5, 1, 0},
    {0, kMinette, 1, 1, kVovarIzovere, 5, 1, 0},
    {1, kMinette, 1, 1, kVovarIzovere, 5, 1, 0},
    {0, kMinette, 2, 1, kVovarIzovere, 5, 1, 0},
    {0, kNerith, 2, 1, kVovarIzovere, 5, 1, 0},
    {1, kNerith, 2, 1, kVovarIzovere, 5, 1, 0},
    {0, kMinette, 3, 1, kVovarIzovere, 5, 1, 0},
};

// The upper slot uses kZibDangerous here, a different cast entry from the kZib of scenarios 1100
// and 1101. The lower slot is empty in the first row, and Vovar Izovere's expression turns from 5
// to 4 at row 10.
const SScriptLine k1108[] = {
    {0, kMarnie, 1, 1, 0, 0, 0, 0},
    {0, kZibDangerous, 5, 1, kVovarIzovere, 5, 1, 0},
    {1, kZibDangerous, 5, 1, kVovarIzovere, 5, 1, 0},
    {0, kMarnie, 3, 1, kVovarIzovere, 5, 1, 0},
    {0, kZibDangerous, 5, 1, kVovarIzovere, 5, 1, 31},
    {0, kMinette, 4, 1, kVovarIzovere, 5, 1, 17},
    {1, kMinette, 4, 1, kVovarIzovere, 5, 1, 0},
    {0, kMarnie, 2, 1, kVovarIzovere, 5, 1, 14},
    {0, kZibDangerous, 0, 1, kVovarIzovere, 5, 1, 0},
    {1, kZibDangerous, 0, 1, kVovarIzovere, 4, 1, 0},
    {0, kZibDangerous, 1, 1, kVovarIzovere, 4, 1, 31},
    {0, kMarnie, 1, 1, kVovarIzovere, 4, 1, 13},
};

// Three units speak from the lower slot one after the other before anyone is shown above. The
// third of them stays below while Minette answers in row 4, then gives way to Vovar Izovere.
const SScriptLine k1109[] = {
    {1, 0, 0, 0, kVovarIzovere, 3, 1, 15},
    {1, 0, 0, 0, kMarnie, 0, 1, 0},
    {1, 0, 0, 0, kZibDangerous, 3, 1, 0},
    {0, kMinette, 5, 1, kZibDangerous, 3, 1, 31},
    {1, kMinette, 5, 1, kVovarIzovere, 0, 1, 0},
    {0, kMarnie, 4, 1, kVovarIzovere, 0, 1, 0},
};

// Dazu Zuzarar speaks first with nobody below. The upper slot is then shared by three units, while
// Vovar Izovere keeps the lower one from row 2 to the end.
const SScriptLine k1110[] = {
    {0, kDazuZuzarar, 3, 1, 0, 0, 0, 0},
    {1, kDazuZuzarar, 3, 1, kVovarIzovere, 1, 1, 0},
    {0, kDazuZuzarar, 3, 1, kVovarIzovere, 1, 1, 33},
    {0, kBomboMixed, 0, 1, kVovarIzovere, 1, 1, 0},
    {1, kBomboMixed, 0, 1, kVovarIzovere, 3, 1, 0},
    {0, kMinette, 2, 1, kVovarIzovere, 3, 1, 24},
    {0, kDazuZuzarar, 4, 1, kVovarIzovere, 3, 1, 0},
    {0, kMinette, 3, 1, kVovarIzovere, 3, 1, 17},
    {0, kBomboMixed, 0, 1, kVovarIzovere, 3, 1, 0},
    {1, kBomboMixed, 0, 1, kVovarIzovere, 3, 1, 13},
};

// The longest script, with 36 rows. It stands last in the table below, so rows added at its end
// move the start number of no other script.
const SScriptLine k1111[] = {
    {1, 0, 0, 0, kVovarIzovere, 1, 1, 34},
    {0, kDazuZuzarar, 1, 1, kVovarIzovere, 1, 1, 33},
    {0, kMinette, 2, 1, kVovarIzovere, 1, 1, 0},
    {1, kMinette, 2, 1, kVovarIzovere, 1, 1, 0},
    {0, kDazuZuzarar, 1, 1, kVovarIzovere, 1, 1, 0},
    {0, kMinette, 2, 1, kVovarIzovere, 1, 1, 31},
    {1, kMinette, 2, 1, kVovarIzovere, 5, 1, 0},
    {0, kMinette, 2, 1, kVovarIzovere, 5, 1, 0},
    {1, kMinette, 2, 1, kVovarIzovere, 4, 1, 0},
    {0, kMinette, 5, 1, kVovarIzovere, 4, 1, 0},
    {1, kMinette, 5, 1, kVovarIzovere, 1, 1, 16},
    {0, kDazuZuzarar, 5, 1, kVovarIzovere, 1, 1, 14},
    {1, kDazuZuzarar, 5, 1, kVovarIzovere, 1, 1, 0},
    {0, kDazuZuzarar, 5, 1, kVovarIzovere, 1, 1, 0},
    {0, kMinette, 2, 1, kVovarIzovere, 1, 1, 0},
    {1, kMinette, 2, 1, kVovarIzovere, 1, 1, 0},
    {0, kMinette, 2, 1, kVovarIzovere, 1, 1, 0},
    {1, kMinette, 2, 1, kVovarIzovere, 2, 1, 0},
    {0, kMinette, 5, 1, kVovarIzovere, 2, 1, 22},
    {0, kDazuZuzarar, 4, 1, kVovarIzovere, 2, 1, 0},
    {1, kDazuZuzarar, 4, 1, kVovarIzovere, 2, 1, 0},
    {0, kMinette, 2, 1, kVovarIzovere, 2, 1, 0},
    {0, kDazuZuzarar, 3, 1, kVovarIzovere, 2, 1, 0},
    {1, kDazuZuzarar, 3, 1, kVovarIzovere, 4, 1, 0},
    {0, kMinette, 1, 1, kVovarIzovere, 4, 1, 0},
    {0, kMinette, 2, 1, kVovarIzovere, 4, 1, 13},
    {1, kMinette, 2, 1, kVovarIzovere, 1, 1, 0},
    {0, kDazuZuzarar, 3, 1, kVovarIzovere, 1, 1, 0},
    {0, kMinette, 1, 1, kVovarIzovere, 1, 1, 12},
    {1, kMinette, 1, 1, kVovarIzovere, 1, 1, 31},
    {0, kDazuZuzarar, 5, 1, kVovarIzovere, 1, 1, 0},
    {0, kMinette, 0, 1, kVovarIzovere, 1, 1, 0},
    {1, kMinette, 0, 1, kVovarIzovere, 1, 1, 0},
    {0, kMinette, 0, 1, kVovarIzovere, 1, 1, 24},
    {0, kDazuZuzarar, 5, 1, kVovarIzovere, 1, 1, 0},
    {1, kDazuZuzarar, 5, 1, kVovarIzovere, 3, 1, 0},
};

// The second number of an entry is the count of all rows above it: 1100 has 14 rows, so 1101
// starts at 14, and with its 18 rows 1102 starts at 32. A row added to k1102 therefore has to
// raise 47 and each later start by one, or those scripts no longer line up with the running count.
const SScenarioScript kScripts[] = {
    {1100, 0, 3, k1100, std::size(k1100), false},
    {1101, 14, 3, k1101, std::size(k1101), false},
    {1102, 32, 3, k1102, std::size(k1102), false},
    {1103, 47, 3, k1103, std::size(k1103), false},
    {1104, 51, 3, k1104, std::size(k1104), false},
    {1105, 61, 3, k1105, std::size(k1105), false},
    {1106, 71, 3, k1106, std::size(k1106), false},
    {1107, 95, 3, k1107, std::size(k1107), false},
    {1108, 106, 3, k1108, std::size(k1108), false},
    {1109, 118, 3, k1109, std::size(k1109), false},
    {1110, 124, 4, k1110, std::size(k1110), false},
    {1111, 134, 6, k1111, std::size(k1111), false},
};

} // namespace

// Holds no choice of its own: the id goes on unchecked, together with this campaign's text set and
// the whole table.
void Story_BuildVovarIzovereScenarios(int32_t id)
{
    // The table's length is taken from the array, so a new entry needs no count changed here.
    Story_BuildBlockScenario(id, kStoryTextSetVovarIzovere, kScripts, std::size(kScripts));
}
