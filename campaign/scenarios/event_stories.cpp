// The event and extra stories (scenarios 1200 to 2299): each block's builder reads the id's step
// table from the data and builds it; the summer stories first load their beach and picture.
#include "campaign/beach_background.h"
#include "campaign/scenario_dispatch.h"
#include "campaign/scenarios/event_story_summaries.h"
#include "campaign/scenarios/story_script_table.h"
#include "campaign/story_scene.h"
#include "engine/debug_log.h"
#include "engine/graphics/texture.h"

namespace {

void BuildEventStory(int32_t id)
{
    g_StoryScenarioId = id;
    g_StorySteps.clear();
    const SStorySummary* summary = Scenario_FindStorySummary(id);
    if (!summary)
        return; // an id of the block without a story
    SScriptTable table;
    if (!Scenario_LoadScriptTable(id, table))
        return; // logged; the scene ends at once
    if (table.set != summary->set) {
        Eng_DebugLog("Story %d: the step table takes text set %d, not %d\n", int(id), table.set, summary->set);
        return;
    }
    g_StoryOpeningMusic = table.startMusic;
    CDialogueBackground* background = nullptr;
    CTexture* picture = nullptr;
    if (table.background != SCRIPT_BACKGROUND_NONE || !table.picture.empty()) {
        // The scene's pictures and backgrounds of an earlier build go first: the picture is taken
        // back as the list's first entry, and a build not followed by a scene would keep them.
        Game_ClearStoryScene();
        if (table.background == SCRIPT_BACKGROUND_BEACH_2018) {
            g_BeachBackground.Load();
            background = &g_BeachBackground;
        } else if (table.background == SCRIPT_BACKGROUND_BEACH_2019) {
            g_BeachBackground2019.Load();
            background = &g_BeachBackground2019;
        }
        Game_AddStoryBackground(background);
        if (!table.picture.empty()) {
            STextureLoadOptions options(table.picture);
            options.destroyOnFailure = false;
            Game_AddStoryTexture(CTexture::LoadFromArchive(options));
            picture = Game_GetStoryTexture(0);
        }
    }
    Scenario_BuildTableSteps(table, g_StorySteps, nullptr, background, picture);
}

} // namespace

void Scenario_BuildDizaroveScenarios(int32_t id) { BuildEventStory(id); }
void Scenario_BuildChristmasScenarios(int32_t id) { BuildEventStory(id); }
void Scenario_BuildValentine2018Scenarios(int32_t id) { BuildEventStory(id); }
void Scenario_BuildSpring2018Scenarios(int32_t id) { BuildEventStory(id); }
void Scenario_BuildSummer2018Scenarios(int32_t id) { BuildEventStory(id); }
void Scenario_BuildHalloween2018Scenarios(int32_t id) { BuildEventStory(id); }
void Scenario_BuildDozoDazeroScenarios(int32_t id) { BuildEventStory(id); }
void Scenario_BuildChristmas2018Scenarios(int32_t id) { BuildEventStory(id); }
void Scenario_BuildChNewYear2019Scenarios(int32_t id) { BuildEventStory(id); }
void Scenario_BuildSpring2019Scenarios(int32_t id) { BuildEventStory(id); }
void Scenario_BuildSummer2019Scenarios(int32_t id) { BuildEventStory(id); }
