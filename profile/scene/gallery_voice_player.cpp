// The sound test's voice player: the chosen unit's lines five a page, its figure that takes the
// line's pose while it talks, the picker to change the unit behind the figure, and the toggle
// between the two voice sets of the unit with a minion.
#include <algorithm>

#include "database/unit_figure_drawing.h"
#include "database/unit_look.h"
#include "engine/debug_log.h"
#include "frontend/unit_picker.h"
#include "match/state/character_voice_list.h"
#include "profile/scene/gallery_state.h"
#include "profile/scene/profile_scene.h"
#include "frontend/ui/mouse_pointer.h"
#include "room/room_random_picks.h"
#include "sound/character_voices.h"
#include "sound/effect_table.h"

namespace {

bool HasMinion(int32_t unit)
{
    // The two units the toggle switches between; only they show the toggle button and let it take
    // clicks.
    return unit == 20027 || unit == 30002;
}

} // namespace

int32_t Gallery_VoiceUnitOf(int32_t unit)
{
    // Some units speak with the lines of another unit: choosing 20002 keeps its own figure but
    // loads and lists the voices of 100. Units without a case speak for themselves.
    switch (unit) {
    case 20002: return 100;
    case 20009: return 107;
    case 20012: return 110;
    case 20015: return 109;
    case 20023: return 104;
    case 20024: return 112;
    case 20025: return 101;
    default: return unit;
    }
}

void Gallery_VoiceClipEntryInput(SGalleryVoiceClipEntry& entry)
{
    SGalleryState& g = g_Gallery;
    // Update has to see this frame's input before ConsumeClick asks for the click.
    entry.button.Update(g_ProfileScene.input);
    if (!entry.button.ConsumeClick())
        return;
    Snd_PlayCharacterVoice(entry.unitId, entry.category, 1, -1, entry.clip, g.voiceSubtitles.get(), 2300.0f, false);
    Eng_DebugLog("Gallery: voice of unit %d, category %d, clip %d\n", int(entry.unitId), int(entry.category),
                 int(entry.clip));
    // The pose is taken over even when it is 0, but the talking time is started only for a real
    // pose; a line with pose 0 leaves a running time as it is.
    g.talkingPose = entry.pose;
    if (entry.pose != 0)
        g.talkingTime = 0.01f;
}

void Gallery_ChangeVoiceCharacter()
{
    SGalleryState& g = g_Gallery;
    // Runs after a pick and after a toggle click alike. On a toggle click the picked unit is
    // worked out but not used, because the toggle sets the unit itself.
    int32_t unit = Menu_GetPickedUnit();
    // The picker's random icon: a unit the player may choose (none such, the main character).
    if (unit == 0 && !g.voiceUnitIds.empty()) {
        const int32_t i = Text_PickRandomUnitIndex(std::vector<int32_t>(g.voiceUnitIds), false, false);
        // The clamp turns an index outside the list into a valid one, so -1 gives the first unit.
        // With no units to choose from, unit stays 0.
        unit = g.voiceUnitIds[size_t(std::clamp(i, 0, int32_t(g.voiceUnitIds.size()) - 1))];
    }
    const bool toggled = g.minionToggleClicked;
    if (!toggled)
        g.selectedVoiceCharacter = unit;
    Snd_PlayEffect(1);
    // The walk further down counts up from these values, so they must be zero before it runs.
    g.voiceClipCount = g.lastVoiceClipPage = g.voiceClipPage = 0;
    g.voiceUnit = Gallery_VoiceUnitOf(g.selectedVoiceCharacter);
    if (toggled) {
        const char* picture;
        // minionToggle tells which unit the next click brings: true leads to 30002, false back to
        // 20027. The picture is changed along with it.
        if (g.minionToggle) {
            g.minionToggle = false;
            g.selectedVoiceCharacter = g.voiceUnit = 30002;
            picture = "qzaadd/gal_minion_voiceBtn1";
        } else {
            g.minionToggle = true;
            g.selectedVoiceCharacter = g.voiceUnit = 20027;
            picture = "qzaadd/gal_minion_voiceBtn0";
        }
        CQZALabelButton& b = g.minionToggleButton;
        b.ReleaseTexture();
        b.LoadTexture(picture);
        Snd_PlayEffect(1);
        const float s = Gallery_Scale();
        b.SetSourceRect(10.0f, 10.0f, 105.0f, 105.0f);
        b.SetSize(50.0f * s, 50.0f * s, 0.0f);
    }
    // The same figure object is used again, so the old unit's graphics are let go before the new
    // ones are loaded.
    Db_ReleaseUnitGraphics(g.voiceFigure);
    SUnitLook look = Match_InitUnitLook(0, -1, -1, 0, 0);
    Db_LoadUnitGraphics(g.voiceFigure, true, g.selectedVoiceCharacter, false, look);
    Snd_LoadVoicesForUnit(true, g.voiceUnit);
    // Both the categories and the clips come from the voice unit here. The minion rule depends on
    // the chosen unit, which the toggle has set by now.
    Gallery_WalkVoiceClips(g.voiceUnit, g.voiceUnit, g.selectedVoiceCharacter == 30002);
    if (!toggled)
        g.minionToggle = true;
    // Gallery_UpdateVoicePage comes back here on every update for as long as this flag is set, so
    // it must be cleared.
    g.minionToggleClicked = false;
    Eng_DebugLog("Gallery: voices of unit %d (unit %d's lines), %d clips\n", int(g.selectedVoiceCharacter),
                 int(g.voiceUnit), int(g.voiceClipCount));
}

void Gallery_UpdateVoicePage()
{
    SGalleryState& g = g_Gallery;
    const SInputState& input = g_ProfileScene.input;
    if (HasMinion(g.selectedVoiceCharacter)) {
        CQZALabelButton& t = g.minionToggleButton;
        t.SetColor(t.HitTest(true) ? 0xFFFFFFFFu : 0xFF606060u);
        t.Update(input);
        if (t.ConsumeClick())
            g.minionToggleClicked = true;
    }
    // A toggle click made just above skips the ordinary input of this update and goes straight to
    // the change below, so no clip of the old unit can start in between.
    if (!Menu_IsUnitPickerOpen() && !g.minionToggleClicked) {
        g.changeCharacterButton.Update(input);
        if (g.changeCharacterButton.ConsumeClick()) {
            Menu_BuildUnitPicker(g.voiceUnitIds, false, nullptr, false);
            Menu_OpenUnitPicker();
            Snd_PlayEffect(1);
            Eng_DebugLog("Gallery: the unit picker\n");
        }
        // Only the entries of the shown page take input. With 12 clips, page 2 covers 10 to 14 and
        // the size check stops it after 11.
        for (int32_t k = g.voiceClipPage * 5; k < g.voiceClipPage * 5 + 5 && size_t(k) < g.voiceClips.size(); ++k)
            Gallery_VoiceClipEntryInput(g.voiceClips[size_t(k)]);
        // The pager runs after the entries, so a page turn affects them from the next update on,
        // while the label below shows the new page at once.
        Gallery_RunPager(g.pools[GALLERY_POOL_VOICE_CLIPS], 0, 1, 2, 3, g.voiceClipPage, g.lastVoiceClipPage);
    } else if (g.minionToggleClicked || (Menu_IsUnitPickerOpen() && Menu_UpdateUnitPicker() == 1)) {
        Gallery_ChangeVoiceCharacter();
    }
    g.voiceClipPageLabel.SetCaption(Gallery_PageLabel(g.voiceClipPage, g.lastVoiceClipPage), 1.0f, 1.0f, 1.0f);
}

void Gallery_DrawVoicePage()
{
    SGalleryState& g = g_Gallery;
    if (HasMinion(g.selectedVoiceCharacter))
        g.minionToggleButton.Draw();
    for (int32_t k = g.voiceClipPage * 5; k < g.voiceClipPage * 5 + 5 && size_t(k) < g.voiceClips.size(); ++k)
        g.voiceClips[size_t(k)].button.Draw();
    const SFigureRect r = Gallery_FigureRect();
    Menu_DrawUnitGraphic(SFigureRect{0, 0, 255, 255}, r, g.voiceFigure, g.talkingPose, g.selectedVoiceCharacter,
                         0xFFFFFFFFu, 1, false, 0.0f);
    // Y lies 128 above the bottom of the figure's rectangle and each draw adds 128 again, so the
    // caption sits on the bottom edge itself.
    const int X = (r.x0 + r.x1) / 2, Y = r.y1 - 128;
    if (g.changeCharacterButton.HitTest(true)) {
        // Under the pointer the caption gets an outline: four grey copies, each one pixel off
        // diagonally, drawn before the white text so that it lies on top.
        for (const auto& [dx, dy] : {std::pair{1, 1}, std::pair{-1, -1}, std::pair{1, -1}, std::pair{-1, 1}})
            Text_DrawCentered(g.changeCharacterText, X + dx, Y + 128 + dy, 0.0f, 0xFF606060u, false, false);
        Text_DrawCentered(g.changeCharacterText, X, Y + 128, 0.0f, 0xFFFFFFFFu, false, false);
    } else {
        Text_DrawCentered(g.changeCharacterText, X, Y + 128, 0.0f, 0xFF606060u, false, false);
    }
    for (CQZALabelButton& b : g.pools[GALLERY_POOL_VOICE_CLIPS])
        b.Draw();
    g.voiceClipPageLabel.Draw();
}
