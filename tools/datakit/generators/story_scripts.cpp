// The step tables of the event and extra stories: sources/story_scripts/<id>.csv into define.pak
// as story/<id>.csv. Each table is read as the game reads it, built and checked against the
// story's summary; a table that fails stops the kit, so no failing table is ever written.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "campaign/scenarios/event_story_summaries.h"
#include "campaign/scenarios/story_script_table.h"
#include "campaign/story_texts.h"
#include "tools/datakit/kit.h"

namespace {

[[noreturn]] void Fail(int32_t id, const std::string& what)
{
    std::fprintf(stderr, "datakit: story_scripts/%d.csv: %s\n", int(id), what.c_str());
    std::exit(1);
}

// The numbers of the lines a story source gives (its numbering as the story files' generator
// makes it: "@n" goes on at n, comments and scenario marks take none).
std::set<int> SourceLines(const std::string& bytes)
{
    std::set<int> lines;
    std::istringstream in(bytes);
    int n = 0;
    for (std::string s; std::getline(in, s);) {
        if (!s.empty() && s.back() == '\r')
            s.pop_back();
        if (s.empty() || s[0] == '#' || s.rfind("==", 0) == 0)
            continue;
        if (s[0] == '@') {
            n = std::atoi(s.c_str() + 1);
            continue;
        }
        const size_t colon = s.find(": ");
        if (colon != std::string::npos && colon + 2 < s.size())
            lines.insert(n);
        ++n;
    }
    return lines;
}

} // namespace

DATAKIT_GENERATOR(story_scripts)
{
    std::map<int, std::set<int>> spoken; // text set -> its lines
    // Stand-ins the checks compare pointers with; nothing is drawn or loaded here.
    CDialogueBackground background;
    static const int pictureMark = 0;
    CTexture* const picture = reinterpret_cast<CTexture*>(const_cast<int*>(&pictureMark));
    for (size_t i = 0; i < g_EventStorySummaryCount; ++i) {
        const SStorySummary& summary = g_EventStorySummaries[i];
        const std::string name = "story_scripts/" + std::to_string(summary.id) + ".csv";
        const std::string bytes = kit.ReadSource(name);
        SScriptTable table;
        std::string error;
        if (!Scenario_ParseScriptTable(bytes, table, error))
            Fail(summary.id, error);
        if (table.id != summary.id || table.set != summary.set)
            Fail(summary.id, "names another scenario or text set");
        std::vector<SStoryStep> steps;
        std::vector<int32_t> lineOf;
        Scenario_BuildTableSteps(table, steps, &lineOf,
                                 table.background != SCRIPT_BACKGROUND_NONE ? &background : nullptr,
                                 table.picture.empty() ? nullptr : picture);
        std::vector<std::string> faults;
        if (!Scenario_CheckStoryScript(summary, steps, lineOf, table.startMusic, picture, faults)) {
            for (const std::string& fault : faults)
                std::fprintf(stderr, "datakit: %s\n", fault.c_str());
            Fail(summary.id, std::to_string(faults.size()) + " faults against the story's summary");
        }
        // Every step that shows its line has one in the story's file.
        if (!spoken.count(table.set))
            spoken[table.set] = SourceLines(kit.ReadSource("story/" + Story_GetStoryTextFileName(table.set) + ".txt"));
        for (size_t k = 0; k < steps.size(); ++k) {
            const SStoryStep& st = steps[k];
            const bool shown = st.speakerSlot >= 0 && st.speakerSlot <= 2 && st.slotFrame[st.speakerSlot];
            if (shown && lineOf[k] >= 0 && !spoken[table.set].count(lineOf[k]))
                Fail(summary.id, "step " + std::to_string(k) + " speaks line " + std::to_string(lineOf[k]) +
                                     ", which its story file has not");
        }
        for (SStoryStep& step : steps)
            Scenario_DestroyStoryStep(step);
        kit.AddToArchive("data/define.pak", "story/" + std::to_string(summary.id) + ".csv", bytes);
    }
}
