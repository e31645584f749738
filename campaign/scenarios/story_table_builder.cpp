// A step table made into a script: the working step carried from row to row, the line counter.
#include "campaign/scenarios/story_script_table.h"
#include "campaign/story_texts.h"

namespace {

// Valid for every column but the line column, whose bit is never set.
bool Given(const SScriptTableRow& row, int column)
{
    return (row.given >> column) & 1u;
}

// Copies only the cells the row gives. If one row sets cue 33 and the next leaves the cell empty,
// both steps carry 33; a written 0 is needed to end it.
void ApplyRow(const SScriptTableRow& row, SStoryStep& w, CTexture* picture)
{
    for (int n = 0; n < 3; ++n) {
        if (Given(row, COL_PORTRAIT0 + n))
            w.portraitId[n] = int32_t(row.value[COL_PORTRAIT0 + n]);
        if (Given(row, COL_EXPRESSION0 + n))
            w.expression[n] = int32_t(row.value[COL_EXPRESSION0 + n]);
        if (Given(row, COL_FRAME0 + n))
            w.slotFrame[n] = uint8_t(row.value[COL_FRAME0 + n]);
        if (Given(row, COL_ALT0 + n))
            w.slotAltPortrait[n] = uint8_t(row.value[COL_ALT0 + n]);
        // The shake columns run in x, y pairs, so slot 2 reads COL_SLOT0_SHAKE_X + 4, which is
        // COL_SLOT2_SHAKE_X. The third shake value has no column and stays 0.
        if (Given(row, COL_SLOT0_SHAKE_X + 2 * n))
            w.slotShake[n][0] = float(row.value[COL_SLOT0_SHAKE_X + 2 * n]);
        if (Given(row, COL_SLOT0_SHAKE_Y + 2 * n))
            w.slotShake[n][1] = float(row.value[COL_SLOT0_SHAKE_Y + 2 * n]);
    }
    if (Given(row, COL_SPEAKER))
        w.speakerSlot = int32_t(row.value[COL_SPEAKER]);
    if (Given(row, COL_CUE))
        w.soundCue = int32_t(row.value[COL_CUE]);
    if (Given(row, COL_MUSIC))
        w.music = int32_t(row.value[COL_MUSIC]);
    if (Given(row, COL_BACKDROP))
        w.backdrop = int32_t(row.value[COL_BACKDROP]);
    if (Given(row, COL_KIND))
        w.kind = int32_t(row.value[COL_KIND]);
    if (Given(row, COL_AUTO_MS))
        w.autoAdvanceMs = float(row.value[COL_AUTO_MS]);
    if (Given(row, COL_BACKDROP_SHAKE_X))
        w.backdropShake[0] = float(row.value[COL_BACKDROP_SHAKE_X]);
    if (Given(row, COL_BACKDROP_SHAKE_Y))
        w.backdropShake[1] = float(row.value[COL_BACKDROP_SHAKE_Y]);
    // A written 0 takes the picture off again; an empty cell leaves it as it was.
    if (Given(row, COL_PICTURE))
        w.picture = row.value[COL_PICTURE] ? picture : nullptr;
    if (Given(row, COL_TINT))
        w.pictureColour = uint32_t(row.value[COL_TINT]);
}

} // namespace

void Scenario_BuildTableSteps(const SScriptTable& table, std::vector<SStoryStep>& steps,
                              std::vector<int32_t>* lineOf, CDialogueBackground* background,
                              CTexture* picture)
{
    steps.clear();
    if (lineOf)
        lineOf->clear();
    SStoryStep working;
    Scenario_InitStoryStep(working);
    working.background = background;
    int32_t counter = table.firstLine;
    int32_t workingLine = -1;
    const auto fetch = [&]() {
        // Noted before the call, since the loop never moves the counter itself and the call is
        // handed it.
        workingLine = counter;
        Story_GetStoryLine(working.line, table.set, counter);
    };
    // A logo step at the start shows no text, so the first line is kept for the step after it.
    const bool logoFirst = !table.rows.empty() && Given(table.rows[0], COL_KIND) &&
                           table.rows[0].value[COL_KIND] == STORY_STEP_EVENT_LOGO;
    if (!logoFirst) {
        fetch();
    } else {
        int32_t none = 0;
        Story_GetStoryLine(working.line, -1, none);
    }
    for (size_t i = 0; i < table.rows.size(); ++i) {
        const SScriptTableRow& row = table.rows[i];
        ApplyRow(row, working, picture);
        int32_t shown = workingLine;
        if (row.line == SCRIPT_LINE_EMPTY) {
            int32_t none = 0;
            Story_GetStoryLine(working.line, -1, none);
            shown = -1;
        }
        steps.push_back(working);
        if (lineOf)
            lineOf->push_back(shown);
        // Nothing is fetched after the last row, as no step would show it.
        if (row.line == SCRIPT_LINE_FETCH && i + 1 < table.rows.size())
            fetch();
        else if (row.line == SCRIPT_LINE_EMPTY)
            workingLine = -1;
    }
    // The working step is not part of the result, so its text is reset here.
    Scenario_DestroyStoryStep(working);
}
