// A story step table of any bytes read and built the way a story block builds one: a table the
// loader takes gives as many steps as it has rows, every value inside its bounds; one it refuses
// leaves nothing behind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "campaign/scenarios/story_script_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    SScriptTable table;
    std::string error;
    if (!Scenario_ParseScriptTable(bytes, table, error)) {
        if (!table.rows.empty() || error.empty())
            std::abort();
        return 0;
    }
    if (table.rows.empty() || table.rows.size() > kScriptTableMaxRows || table.set < 0 || table.set >= 18)
        std::abort();
    std::vector<SStoryStep> steps;
    std::vector<int32_t> lines;
    Scenario_BuildTableSteps(table, steps, &lines, nullptr, nullptr);
    if (steps.size() != table.rows.size() || lines.size() != steps.size())
        std::abort();
    for (const SStoryStep& s : steps) {
        if (s.kind < 0 || s.kind > 8 || s.backdrop < 0 || s.backdrop > 4 || s.soundCue < 0 || s.soundCue > 151 ||
            s.speakerSlot < -1 || s.speakerSlot > 2 || s.music < 0 || s.music > 68)
            std::abort();
        for (int n = 0; n < 3; ++n)
            if (s.expression[n] < -1 || s.expression[n] > 11 || s.slotFrame[n] > 1)
                std::abort();
    }
    for (SStoryStep& s : steps)
        Scenario_DestroyStoryStep(s);
    return 0;
}
