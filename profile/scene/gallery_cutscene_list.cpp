// The gallery's story replays: the list of story blocks, five a page, and a block's episode list
// (the scenes the player has reached, captioned with the episode and whether it comes before or
// after the stage's match), whose entries start the replay in the story scene.
#include <algorithm>

#include "campaign/campaign_texts.h"
#include "campaign/stage_setup.h"
#include "engine/debug_log.h"
#include "profile/gallery_texts.h"
#include "profile/scene/avatar_tab.h"
#include "profile/scene/gallery_state.h"
#include "profile/scene/profile_scene.h"
#include "shell/base/display_state.h"
#include "shell/base/input_records.h"
#include "shell/game_globals.h"
#include "shell/daily_challenge_slots.h"
#include "shell/seasonal_events.h"
#include "sound/effect_table.h"

namespace {

// Turns a story block into a list of replayable scenes and runs the two lists on screen. ScenesOf
// derives the number of scenes from stage or event progress, Gallery_PlanEpisodes gives each scene
// a caption, scenario and background, and Gallery_CutsceneEntryInput builds and places the entries
// from that plan. The flag episodesShown decides which list Gallery_UpdateCutscenePage and
// Gallery_DrawCutscenePage handle, so the two share the same page arithmetic. Closing releases the
// entries' textures and clears the flag, which brings the story list back.
bool Completed(int32_t id, bool orFlagged)
{
    const CQZAEvent* e = Season_GetEventById(id);
    // With orFlagged, the event's flag is enough without completion. Events 5 and 1 are asked that
    // way; the others must be completed.
    return e && (e->IsCompleted() || (orFlagged && e->HasFlag()));
}

struct SBlockScenes {
    // Zero still leaves one scene, because the plan runs from the block's number up to and
    // including block + count.
    int32_t count = 0;      // scenes after the first
    int32_t background = 0; // event blocks: the field of every scene
    bool event = false;
};

SBlockScenes ScenesOf(int32_t b)
{
    const int32_t reached = Gallery_HighestReachedStage(b);
    // Stages above the block's first, and 0 when nothing was reached. Reaching stage 103 gives l =
    // 3 and a count of 6, so block 100 lists scenes 100 to 106: two for each stage passed and the
    // opening one of the next.
    const int32_t l = (reached < 0 ? b : reached) - b;
    SBlockScenes r;
    switch (b) {
    case 100: case 200: case 300: case 400: case 1000: r.count = std::min(2 * l, 11); break;
    // Owning dice 3 gives all scenes regardless of progress, plus a thirteenth, 1112, which the
    // plan treats specially.
    case 1100: r.count = Shop_IsDiceOwned(3) ? 12 : std::min(2 * l, 11); break;
    // This block and 1800 have one scene a stage, so l is not doubled.
    case 1200: r.count = std::min(l, 10); break;
    case 1800: r.count = std::min(l, 6); break;
    case 1300:
        r.event = true;
        r.count = Completed(5, true) ? 3 : 0;
        // Without the event only scene 1300 is listed, on field 3; with it the list is 1300 to
        // 1303, all on field 25.
        r.background = r.count ? 25 : 3;
        break;
    case 1400:
        r.event = true;
        r.count = Completed(1, true) ? 1 : 0;
        r.background = 18;
        break;
    default: {
        // The three tables are read at the same index: block 1900 needs event 6 and uses field 27.
        // A new event block needs an entry in each, and the loop bound raised.
        const int32_t blocks[7] = {1500, 1600, 1700, 1900, 2000, 2100, 2200};
        const int32_t events[7] = {2, 3, 4, 6, 7, 8, 9};
        const int32_t fields[7] = {26, 22, 24, 27, 14, 4, 4};
        for (int k = 0; k < 7; ++k)
            if (blocks[k] == b) {
                r.event = true;
                r.count = Completed(events[k], false) ? 1 : 0;
                r.background = fields[k];
            }
        // Every block of kGalleryStoryBlocks is matched before this point, so the count here
        // serves other numbers only.
        if (!r.event)
            r.count = std::min(2 * l, 1);
        break;
    }
    }
    return r;
}

void ReleaseEpisodeTextures(SGalleryEpisodeEntry& e)
{
    e.captionButton.ReleaseTexture();
    e.faceIcon.ReleaseTexture();
}

} // namespace

std::vector<SGalleryEpisodePlan> Gallery_PlanEpisodes(int32_t b, const std::string& T)
{
    const SBlockScenes scenes = ScenesOf(b);
    const int32_t last = b + scenes.count;
    const bool single = b == 1200 || b == 1800;
    const std::string E = Gallery_GetText(549), F = Gallery_GetText(550), S = Gallery_GetText(551),
                      I = Gallery_GetText(552), C = Gallery_GetText(553);
    int n = 1;
    // The number given to the stage setup runs beside the scene number s. It starts one ahead of
    // s, except in block 1800 and the event blocks, and rises by one for each scene.
    int32_t j = (b == 1800 || scenes.event) ? b : b + 1;
    int32_t background = scenes.event ? scenes.background : 0;
    std::vector<SGalleryEpisodePlan> plan;
    for (int32_t s = b; s <= last; ++s) {
        SGalleryEpisodePlan p;
        // Scene 1112 is just a place in the list; what gets replayed is scenario 1151.
        p.scenarioId = (b == 1100 && s == 1112) ? 1151 : s;
        if (!scenes.event) {
            // The setup leaves its field in the global g_CampaignStageField, which is read at
            // once. A value outside -1 to 27 is ignored and the scene keeps the previous scene's
            // background, or 0 for the first. Planning therefore changes campaign globals even if
            // no replay follows.
            Story_SetupCampaignStage(-1, j);
            const int32_t field = g_CampaignStageField;
            if (field == -1 || (field >= 0 && field <= 27))
                background = field;
        }
        const std::string number = std::to_string(n);
        if (scenes.event) {
            // Scenes 1301 and 1302 are the numbered middle ones; 1300 and 1303 fall through to the
            // even and odd captions below.
            if (b == 1300 && s == 1301)
                p.caption = T + " - " + I + " 1";
            else if (b == 1300 && s == 1302)
                p.caption = T + " - " + I + " 2";
            else
                p.caption = T + " - " + (s % 2 == 0 ? S : C);
        } else if (s % 2 == 0 || single) {
            // Tested before the last-scene cases, so the first two scenes of a single block keep
            // their numbers even when the list ends there.
            if (single && s <= b + 1)
                p.caption = T + " " + E + " " + number + " - " + S;
            else if (s == last - 1)
                p.caption = T + " " + F + " - " + S;
            else if (s == last && single) {
                p.caption = T + " " + F + " - " + C;
                // Overrides the field found by the stage setup, for the closing scene from 1209
                // on.
                if (b == 1200 && s > 1208)
                    background = 24;
            } else
                p.caption = T + " " + E + " " + number + " - " + S;
            if (b == 1100 && s == 1112)
                p.caption = Story_GetCampaignText(121);
            if (single)
                ++n;
        } else {
            // The number rises after the odd scene, so an even and an odd scene share it. In block
            // 100 with all 12 scenes, 100 and 101 are number 1, 108 and 109 number 5, and 110 and
            // 111 take the F caption.
            p.caption = s == last ? T + " " + F + " - " + C : T + " " + E + " " + number + " - " + C;
            ++n;
        }
        ++j;
        p.backgroundField = background;
        plan.push_back(p);
    }
    return plan;
}

void Gallery_CloseEpisodes()
{
    SGalleryState& g = g_Gallery;
    // The textures are released while the entries still exist; clear() would drop the buttons that
    // hold them. Page and count stay as they are until the next list is opened, which resets them.
    for (SGalleryEpisodeEntry& e : g.episodes)
        ReleaseEpisodeTextures(e);
    g.episodes.clear();
    g.episodesShown = false;
}

void Gallery_CutsceneEntryInput(SGalleryCutsceneEntry& entry, int32_t index, bool forced)
{
    SGalleryState& g = g_Gallery;
    // The button is updated and its click consumed even when forced, so a pending click does not
    // linger. Forced opening skips only the need for a click and the sound.
    entry.titleButton.Update(g_ProfileScene.input);
    if (!entry.titleButton.ConsumeClick() && !forced)
        return;
    if (!forced)
        Snd_PlayEffect(1);
    for (SGalleryEpisodeEntry& e : g.episodes)
        ReleaseEpisodeTextures(e);
    g.episodes.clear();
    g.episodePage = g.episodeCount = g.lastEpisodePage = 0;
    g.selectedCutscene = index;
    for (const SGalleryEpisodePlan& p : Gallery_PlanEpisodes(entry.storyBlock, entry.title)) {
        g.episodes.push_back(Gallery_InitEpisodeEntry(p.caption, entry.faceKey, p.scenarioId, p.backgroundField));
        ++g.episodeCount;
    }
    const float s = Gallery_Scale();
    // Placement waits until all entries are in the list, since anchoring passes the address of one
    // entry to the next and entries may move while the list grows.
    for (size_t k = 0; k < g.episodes.size(); ++k) {
        SGalleryEpisodeEntry& e = g.episodes[k];
        // Every page starts at the same spot, so the pages lie on top of one another and only the
        // current one may be drawn or updated. Twelve entries start pages at k = 0, 5 and 10,
        // leaving lastEpisodePage at 2.
        if (k % 5 == 0) {
            if (k > 0)
                ++g.lastEpisodePage;
            e.captionButton.SetPositionVector(float(Gallery_CentreX()), float(g.panelTop + 125), 0.0f);
            e.faceIcon.SetPositionVector(e.captionButton.GetX() - e.captionButton.GetWidth() / 2.0f,
                                         e.captionButton.GetY(), 0.0f);
        } else {
            Gallery_Anchor(e.captionButton, &g.episodes[k - 1].captionButton, 1, 0.0f, 5.0f, 0.0f);
        }
        // The caption must have its final position first, because the face is placed from it.
        Gallery_Anchor(e.faceIcon, &e.captionButton, 2, 55.0f * s, 0.0f, 0.0f);
    }
    g.episodesShown = true;
    GalleryPool& pool = g.pools[GALLERY_POOL_EPISODES];
    const bool exact = g_ResolutionWidth == 800 && g_ResolutionHeight == 600;
    if (pool.size() >= 5 && !g.episodes.empty())
        Gallery_Anchor(pool[4], &g.episodes[0].captionButton, 0, 0.0f, exact ? 15.0f : 0.0f, 0.0f);
    // The label hangs on the third entry and the pager buttons on the label, so the order of these
    // calls matters. Shorter lists leave them unplaced, which is harmless to the picture: they are
    // drawn only from six entries on.
    if (g.episodeCount >= 3 && pool.size() >= 4) {
        // Screens wider than 3:2 get the larger gap: 1920 by 1080 is 1.78 and takes 25, 800 by 600
        // is 1.33 and takes 5.
        const float wide = float(g_ResolutionWidth) / float(g_ResolutionHeight) > 1.5f ? 25.0f : 5.0f;
        Gallery_Anchor(g.episodePageLabel, &g.episodes[2].captionButton, 3, 60.0f, 0.0f, 0.0f);
        Gallery_Anchor(pool[0], &g.episodePageLabel, 0, 0.0f, wide, 0.0f);
        Gallery_Anchor(pool[1], &g.episodePageLabel, 1, 0.0f, 35.0f, 0.0f);
        Gallery_Anchor(pool[2], &pool[0], 0, 0.0f, 15.0f, 0.0f);
        Gallery_Anchor(pool[3], &pool[1], 1, 0.0f, 15.0f, 0.0f);
    }
    Eng_DebugLog("Gallery: story %d with %d episodes\n", int(entry.storyBlock), int(g.episodeCount));
}

void Gallery_UpdateCutscenePage()
{
    SGalleryState& g = g_Gallery;
    const SInputState& input = g_ProfileScene.input;
    if (!g.episodesShown) {
        for (int32_t k = g.cutscenePage * 5; k < g.cutscenePage * 5 + 5 && size_t(k) < g.cutscenes.size(); ++k) {
            Gallery_CutsceneEntryInput(g.cutscenes[size_t(k)], k, false);
            // Opening a list ends this update, so the click that opened it cannot also reach the
            // story pager.
            if (g.episodesShown)
                return;
        }
        GalleryPool& pool = g.pools[GALLERY_POOL_CUTSCENES];
        if (g.lastCutscenePage != 0)
            Gallery_RunPager(pool, 0, 1, 2, 3, g.cutscenePage, g.lastCutscenePage);
        g.cutscenePageLabel.SetCaption(Gallery_PageLabel(g.cutscenePage, g.lastCutscenePage), 1.0f, 1.0f, 1.0f);
        return;
    }
    for (int32_t k = g.episodePage * 5; k < g.episodePage * 5 + 5 && size_t(k) < g.episodes.size(); ++k) {
        SGalleryEpisodeEntry& e = g.episodes[size_t(k)];
        e.captionButton.Update(input);
        if (e.captionButton.ConsumeClick()) {
            Snd_PlayEffect(1);
            Eng_DebugLog("Gallery: replay of scenario %d on field %d\n", int(e.scenarioId), int(e.backgroundField));
            Profile_ReplayScenario(e.scenarioId, e.backgroundField);
            return;
        }
    }
    GalleryPool& pool = g.pools[GALLERY_POOL_EPISODES];
    if (pool.size() < 5)
        return;
    bool close = false;
    // With a single page the four pager buttons are not drawn, yet they are still updated and
    // their clicks thrown away. Only pool[4], which closes the list, has an effect.
    if (g.lastEpisodePage == 0) {
        for (int k = 0; k < 4; ++k) {
            CQZALabelButton& b = pool[size_t(k)];
            b.SetColor(b.HitTest(true) ? 0xFFFFFFFFu : 0xFF606060u);
            b.Update(input);
            b.ConsumeClick();
        }
        pool[4].Update(input);
        if (pool[4].ConsumeClick()) {
            Snd_PlayEffect(1);
            close = true;
        }
    } else {
        Gallery_RunPager(pool, 0, 1, 2, 3, g.episodePage, g.lastEpisodePage);
        pool[4].Update(input);
        if (pool[4].ConsumeClick()) {
            Snd_PlayEffect(2);
            close = true;
        }
    }
    // Skipped when the button has already asked to close, so that one update does not play two
    // closing sounds.
    if (!close && input.rightButton == INPUT_PRESSED) {
        Snd_PlayEffect(2);
        close = true;
    }
    if (close) {
        Gallery_CloseEpisodes();
        Eng_DebugLog("Gallery: episodes closed\n");
        return;
    }
    g.episodePageLabel.SetCaption(Gallery_PageLabel(g.episodePage, g.lastEpisodePage), 1.0f, 1.0f, 1.0f);
}

void Gallery_DrawCutscenePage()
{
    SGalleryState& g = g_Gallery;
    if (!g.episodesShown) {
        // The bounds are those of the update, so what is drawn is what can be clicked. Page 1
        // covers entries 5 to 9, cut short at the end of the list.
        for (int32_t k = g.cutscenePage * 5; k < g.cutscenePage * 5 + 5 && size_t(k) < g.cutscenes.size(); ++k) {
            g.cutscenes[size_t(k)].titleButton.Draw();
            g.cutscenes[size_t(k)].faceIcon.Draw();
        }
        if (g.lastCutscenePage != 0) {
            for (CQZALabelButton& b : g.pools[GALLERY_POOL_CUTSCENES])
                b.Draw();
            g.cutscenePageLabel.Draw();
        }
        return;
    }
    for (int32_t k = g.episodePage * 5; k < g.episodePage * 5 + 5 && size_t(k) < g.episodes.size(); ++k) {
        g.episodes[size_t(k)].captionButton.Draw();
        g.episodes[size_t(k)].faceIcon.Draw();
    }
    GalleryPool& pool = g.pools[GALLERY_POOL_EPISODES];
    if (pool.size() < 5)
        return;
    if (g.lastEpisodePage == 0) {
        pool[4].Draw();
        return;
    }
    for (CQZALabelButton& b : pool)
        b.Draw();
    g.episodePageLabel.Draw();
}
