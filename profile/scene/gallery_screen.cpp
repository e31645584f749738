// The gallery tab's frame: the reset at every entry to the profile, the page tabs and the sound
// test's two sub-tabs, the pager every list shares, the frame's update and drawing, and what
// leaving the profile releases.
#include <cmath>

#include "engine/debug_log.h"
#include "engine/graphics/texture.h"
#include "frontend/ui/mouse_pointer.h"
#include "frontend/unit_picker.h"
#include "match/state/character_voice_list.h"
#include "profile/gallery_texts.h"
#include "profile/scene/gallery_state.h"
#include "profile/scene/profile_scene.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/game_globals.h"
#include "shell/save_data.h"
#include "shell/scene_switch.h"
#include "sound/character_voices.h"
#include "sound/effect_table.h"
#include "sound/music_player.h"

namespace {

constexpr uint32_t kPagerGrey = 0xFF606060u;

// Tabs of a pool: lit under the pointer and for the current one; a click on the current one
// plays the cancel sound, on another the decision sound.
void RunTabs(GalleryPool& pool, int32_t& current, const char* what)
{
    // The buttons are all updated before a click is looked at, so changing the current tab can't
    // disturb the input of those after it.
    for (size_t t = 0; t < pool.size(); ++t) {
        CQZALabelButton& b = pool[t];
        b.SetColor(b.HitTest(true) ? 0xFFFFFFFFu : 0xFFB4B4B4u);
        // Comes after the hover colour so that the current tab stays lit wherever the pointer is.
        if (int32_t(t) == current)
            b.SetColor(0xFFFFFFFFu);
        b.Update(g_ProfileScene.input);
    }
    // With the unit picker open the tabs still follow the pointer, but no click changes the page.
    if (Menu_IsUnitPickerOpen())
        return;
    for (size_t t = 0; t < pool.size(); ++t) {
        if (!pool[t].ConsumeClick())
            continue;
        if (int32_t(t) == current) {
            Snd_PlayEffect(2);
        } else {
            Snd_PlayEffect(1);
            current = int32_t(t);
            Eng_DebugLog("Gallery: %s %d\n", what, int(current));
        }
    }
}

// The speech bubble beside the figure and the click area over it, both from the stop button's
// place; set by the update as well as the drawing, so that a frame not drawn still clicks.
void PlaceFigureWidgets()
{
    SGalleryState& g = g_Gallery;
    const GalleryPool& tracks = g.pools[GALLERY_POOL_TRACKS];
    // Index 2 is the stop button; without it there is nothing to measure from, and the widgets
    // stay where they were.
    if (tracks.size() <= 2)
        return;
    const CQZALabelButton& stop = tracks[2];
    // The figure's centre lies 148 pixels above the stop button. With the button at (120, 400) the
    // centre is (120, 252) and the bubble goes to (152, 188).
    const int X = int(stop.GetX()), Y = int(stop.GetY()) - 148;
    if (g.voiceSubtitles)
        g.voiceSubtitles->SetPosition(X + 32, Y - 64);
    // Offset by the stop button's size, so that the area covers the figure and its caption below.
    g.changeCharacterButton.SetPositionVector(float(X) - 0.5f * stop.GetWidth(), float(Y) - 0.25f * stop.GetHeight(),
                                              0.0f);
}

// Only a button drawn from its own image gives up a texture; one that wears a skin is left alone.
void ReleaseEntryButton(CQZALabelButton& b)
{
    if (b.GetStyle() == kOwnImageStyle)
        b.ReleaseTexture();
}

} // namespace

// Just stores the edges. Gallery_Enter and Gallery_LayOutControls place things from them, so they
// must be set before either runs; a later change doesn't move controls already laid out.
void Gallery_SetPanelRect(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    g_Gallery.panelLeft = left;
    g_Gallery.panelTop = top;
    g_Gallery.panelRight = right;
    g_Gallery.panelBottom = bottom;
}

// Resets pages, tabs, selections and the viewer for a new visit. Coming back from a story or an
// ending is the exception: it opens the story tab with the episodes shown.
void Gallery_Enter()
{
    SGalleryState& g = g_Gallery;
    g.imageViewerOpen = false;
    g.musicChanged = false;
    g.episodesShown = false;
    g.infoBar.SetHoverHighlight(false);
    g.infoBar.SetPulse(false);
    g.viewerPicture.SetPositionVector(float(g.panelLeft), float(g.panelTop + 24), 0.0f);
    g.viewerPicture.SetColor(0xFFFFFFFFu);
    g.viewerBackdrop.SetPositionVector(0.0f, 0.0f, 0.0f);
    // The backdrop covers the whole screen, and Gallery_ImageEntryInput fits pictures to this
    // size.
    g.viewerBackdrop.SetSize(float(g_ResolutionWidth), float(g_ResolutionHeight), 0.0f);
    g.viewerBackdrop.SetColor(0xFF000000u);
    g.currentTab = 0;
    g.imagePage = g.trackPage = g.voiceClipPage = g.soundTestTab = 0;
    g.selectedVoiceCharacter = g.voiceUnit = 101;
    g.talkingPose = 0;
    g.minionToggle = true;
    g.minionToggleClicked = false;
    // On such a return episodePage and selectedCutscene are not reset, so the player finds the
    // same block and page again; other entries set both to 0.
    if (g_Game.previousSceneId == SCENE_STORY || g_Game.previousSceneId == SCENE_ENDING) {
        g.currentTab = 1;
        g.episodesShown = true;
    } else {
        g.episodePage = 0;
        g.selectedCutscene = 0;
    }
    g.cutscenePage = 0;
    g.cutsceneTitles = Gallery_BuildCutsceneTitles();
    g.trackTitles = Gallery_BuildTrackTitles();
}

void Gallery_RunPager(GalleryPool& pool, int prev, int next, int first, int last, int32_t& page, int32_t lastPage)
{
    // An index outside the pool ends the pager before any click is acted on, so the page stays
    // unchanged.
    for (const int k : {prev, next, first, last}) {
        if (k < 0 || size_t(k) >= pool.size())
            return;
        CQZALabelButton& b = pool[size_t(k)];
        b.SetColor(b.HitTest(true) ? 0xFFFFFFFFu : kPagerGrey);
        b.Update(g_ProfileScene.input);
    }
    // Both limits are taken from the page as it stood before the clicks. ConsumeClick comes first
    // in each test, so a click that can't move the page is used up silently instead of being left
    // waiting.
    const bool back = page != 0, forward = page != lastPage;
    if (pool[size_t(prev)].ConsumeClick() && back) {
        --page;
        Snd_PlayEffect(1);
    }
    if (pool[size_t(first)].ConsumeClick() && back) {
        page = 0;
        Snd_PlayEffect(1);
    }
    if (pool[size_t(next)].ConsumeClick() && forward) {
        ++page;
        Snd_PlayEffect(1);
    }
    if (pool[size_t(last)].ConsumeClick() && forward) {
        page = lastPage;
        Snd_PlayEffect(1);
    }
}

// Places the figure's widgets before the pages run, so that the click area is right when the voice
// page reads it, and runs the tabs before the switch, so that a newly chosen page is already
// updated in the same frame.
void Gallery_Update()
{
    SGalleryState& g = g_Gallery;
    if (g.voiceSubtitles)
        g.voiceSubtitles->Update();
    PlaceFigureWidgets();
    // The figure's pose returns after two seconds, whether or not the frame is drawn.
    if (g.talkingPose != 0) {
        g.talkingTime += g_FrameDeltaMs;
        if (g.talkingTime > 2000.0f)
            g.talkingPose = 0;
    }
    // The viewer covers the tabs, so a click on a picture must not change the page behind it.
    if (!g.imageViewerOpen)
        RunTabs(g.pools[GALLERY_POOL_TABS], g.currentTab, "page");
    switch (g.currentTab) {
    case 0: Gallery_UpdateImagesPage(); break;
    case 1: Gallery_UpdateCutscenePage(); break;
    case 2:
        RunTabs(g.pools[GALLERY_POOL_SOUND_TEST_TABS], g.soundTestTab, "sound test page");
        if (g.soundTestTab == 0)
            Gallery_UpdateMusicPage();
        else
            Gallery_UpdateVoicePage();
        break;
    default: break;
    }
}

// Gives a square around the figure's centre whose top edge moves while the bottom stays still, so
// the figure seems to breathe.
SFigureRect Gallery_FigureRect()
{
    const GalleryPool& tracks = g_Gallery.pools[GALLERY_POOL_TRACKS];
    const float x = tracks.size() > 2 ? tracks[2].GetX() : 0.0f, y = tracks.size() > 2 ? tracks[2].GetY() : 0.0f;
    const int X = int(x), Y = int(y) - 148;
    const int f = g_ProfileScene.frameCounter;
    const double pi = 3.14159265358979323846;
    // One cycle lasts 50 frames. The cast drops the fraction: at frame 0 b is 4, at frame 12 the
    // sine is about 0.998, so -3.99 becomes -3 and b is 7, and at frame 37 b is 1. The height
    // therefore runs from 249 to 255.
    const int b = 4 - int(-4.0 * std::sin(2.0 * pi * double(f % 50) / 50.0));
    SFigureRect r;
    r.x0 = X - 128;
    r.x1 = X + 128;
    r.y1 = Y + 128;
    r.y0 = Y - 128 + b;
    return r;
}

// With the viewer open, the tabs and the divider bar are left out so that the picture has the
// screen to itself. The subtitles come last and so lie over the page.
void Gallery_Draw()
{
    SGalleryState& g = g_Gallery;
    PlaceFigureWidgets();
    if (!g.imageViewerOpen)
        for (CQZALabelButton& b : g.pools[GALLERY_POOL_TABS])
            b.Draw();
    switch (g.currentTab) {
    case 0: Gallery_DrawImagesPage(); break;
    case 1: Gallery_DrawCutscenePage(); break;
    case 2:
        for (CQZALabelButton& b : g.pools[GALLERY_POOL_SOUND_TEST_TABS])
            b.Draw();
        if (g.soundTestTab == 0)
            Gallery_DrawMusicPage();
        else
            Gallery_DrawVoicePage();
        break;
    default: break;
    }
    if (!g.imageViewerOpen)
        g.dividerBar.Draw();
    if (g.voiceSubtitles)
        g.voiceSubtitles->Draw();
}

// Undoes what the visit loaded or changed. Textures are released before their lists are cleared,
// since the buttons that lead to them go with the entries.
void Gallery_Leave()
{
    SGalleryState& g = g_Gallery;
    // Loads the voices of the save's current unit again, whichever unit the voice page was last
    // set to.
    Snd_LoadVoicesForUnit(true, g_SaveData.CurrentUnit);
    g.viewerPicture.ReleaseTexture();
    for (GalleryPool& pool : g.pools)
        Gallery_ClearButtonPool(pool);
    g.minionToggleButton.ReleaseTexture();
    g.changeCharacterButton.ReleaseTexture();
    Db_ReleaseUnitGraphics(g.voiceFigure);
    // The playing marks share one picture, released once below.
    for (SGalleryTrackEntry& e : g.tracks)
        ReleaseEntryButton(e.titleButton);
    g.tracks.clear();
    for (SGalleryCutsceneEntry& e : g.cutscenes) {
        ReleaseEntryButton(e.titleButton);
        ReleaseEntryButton(e.faceIcon);
    }
    g.cutscenes.clear();
    Gallery_CloseEpisodes();
    g.voiceClips.clear();
    if (g.voiceSubtitles)
        g.voiceSubtitles->Clear();
    for (SGalleryImageEntry& e : g.images)
        ReleaseEntryButton(e.thumbnail);
    g.images.clear();
    if (g.singerTexture)
        g.singerTexture->Release();
    // Cleared so that the next layout or LoadSinger doesn't release the same picture a second
    // time.
    g.singerTexture = nullptr;
    // Set only when the last track chosen was not track 1, so untouched music plays on without a
    // restart.
    if (g.musicChanged) {
        Snd_PlayMusic(1, true);
        Eng_DebugLog("Gallery: back to track 1\n");
    }
    if (g.nowPlayingTexture)
        g.nowPlayingTexture->Release();
    g.nowPlayingTexture = nullptr;
    // Leaving while the viewer has the pointer hidden would otherwise carry an invisible pointer
    // into the next scene.
    g_PointerAlpha = 255;
}

// The flag alone isn't enough: it says nothing about which of the profile's tabs is showing.
bool Gallery_IsViewerOpen()
{
    return g_Gallery.imageViewerOpen && g_ProfileScene.tab == PROFILE_TAB_GALLERY;
}

// Changing the gallery's tab doesn't clear episodesShown, so the story tab has to be the current
// one as well.
bool Gallery_IsShowingEpisodes()
{
    return g_Gallery.currentTab == 1 && g_Gallery.episodesShown;
}
