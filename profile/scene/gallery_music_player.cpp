// The sound test's music player: the unlocked tracks five a page, a click plays a track from its
// start, STOP stops the music, and the singer above the stop button sings once a track plays.
#include "engine/debug_log.h"
#include "engine/graphics/texture.h"
#include "profile/scene/gallery_state.h"
#include "profile/scene/profile_scene.h"
#include "sound/effect_table.h"
#include "sound/music_player.h"

namespace {

// Swaps the singer's picture, releasing the old one first because the state holds the only pointer
// kept here. If loading gives null, Gallery_DrawMusicPage draws no singer.
void LoadSinger(const char* path)
{
    SGalleryState& g = g_Gallery;
    if (g.singerTexture)
        g.singerTexture->Release();
    g.singerTexture = CTexture::LoadFromArchive(STextureLoadOptions(path));
}

} // namespace

// Starts the clicked track, unless it is already playing: then only effect 2 sounds and the music
// runs on without restarting.
void Gallery_TrackEntryInput(SGalleryTrackEntry& entry)
{
    SGalleryState& g = g_Gallery;
    entry.titleButton.Update(g_ProfileScene.input);
    if (!entry.titleButton.ConsumeClick())
        return;
    if (entry.track == Snd_GetCurrentMusic()) {
        Snd_PlayEffect(2);
        return;
    }
    // Tells Gallery_Leave whether to go back to track 1. Choosing track 7 sets it, so leaving
    // starts track 1 again; choosing track 1 clears it, so leaving doesn't restart the music.
    g.musicChanged = entry.track != 1;
    Snd_PlayEffect(1);
    Snd_PlayMusic(entry.track, true);
    Eng_DebugLog("Gallery: playing track %d (%s)\n", int(entry.track), entry.title.c_str());
    LoadSinger("qzaadd/bgm_lisette_singing");
}

// Handles the visible titles, then the pager and the stop button. The stop button sits at index 2
// among the arrows, so the pager is given 0, 1, 3 and 4.
void Gallery_UpdateMusicPage()
{
    SGalleryState& g = g_Gallery;
    for (int32_t k = g.trackPage * 5; k < g.trackPage * 5 + 5 && size_t(k) < g.tracks.size(); ++k)
        Gallery_TrackEntryInput(g.tracks[size_t(k)]);
    GalleryPool& pool = g.pools[GALLERY_POOL_TRACKS];
    if (pool.size() < 5)
        return;
    pool[2].SetColor(pool[2].HitTest(true) ? 0xFFFFFFFFu : 0xFF606060u);
    pool[2].Update(g_ProfileScene.input);
    Gallery_RunPager(pool, 0, 1, 3, 4, g.trackPage, g.lastTrackPage);
    if (pool[2].ConsumeClick()) {
        Snd_PlayMusic(0, true);
        Eng_DebugLog("Gallery: music stopped\n");
        LoadSinger("qzaadd/bgm_lisette_idle");
    }
    // Set after the pager, so a page turned in this frame shows at once.
    g.trackPageLabel.SetCaption(Gallery_PageLabel(g.trackPage, g.lastTrackPage), 1.0f, 1.0f, 1.0f);
}

void Gallery_DrawMusicPage()
{
    SGalleryState& g = g_Gallery;
    for (int32_t k = g.trackPage * 5; k < g.trackPage * 5 + 5 && size_t(k) < g.tracks.size(); ++k)
        g.tracks[size_t(k)].Draw();
    GalleryPool& pool = g.pools[GALLERY_POOL_TRACKS];
    for (size_t k = 0; k < pool.size(); ++k) {
        // With no music playing (track 0) the stop button is greyed just before it is drawn,
        // overriding the colour that the update chose from the pointer.
        if (k == 2) {
            if (Snd_GetCurrentMusic() != 0) {
                pool[k].SetHoverHighlight(true);
            } else {
                pool[k].SetHoverHighlight(false);
                pool[k].SetColor(0xFF5A5A5Au);
            }
        }
        pool[k].Draw();
    }
    g.trackPageLabel.Draw();
    if (!g.singerTexture)
        return;
    // The square moves a little from frame to frame, so it is asked for anew at each drawing.
    const SFigureRect r = Gallery_FigureRect();
    CBasicSprite singer;
    singer.SetTexture(g.singerTexture);
    singer.SetSourceRect(0.0f, 0.0f, 255.0f, 255.0f);
    singer.SetPositionVector(float(r.x0), float(r.y0), 0.0f);
    singer.SetSize(float(r.x1 - r.x0), float(r.y1 - r.y0), 0.0f);
    singer.SetColor(0xFFFFFFFFu);
    singer.Draw();
}
