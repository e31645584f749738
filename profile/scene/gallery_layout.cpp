// The gallery's fixed controls (tabs, page arrows and labels, the viewer's buttons, the stop
// button, the voice page's buttons) and the placing of every list's entries on their pages.
#include "engine/graphics/texture.h"
#include "frontend/ui/menu_texts.h"
#include "profile/gallery_texts.h"
#include "profile/scene/gallery_state.h"
#include "shell/base/display_state.h"
#include "text/font_slots.h"

namespace {

constexpr uint32_t kLabelGrey = 0xFF606060u; // the page labels, on the paper
// The buttons' captions: light on the deep skins of system/ui_buttons.
constexpr uint32_t kCaptionLight = 0xFFFFFFFFu;

// Appends a button with pulse, hover highlight and caption scaling off; callers switch on what
// they want. The pages address buttons by index, so the order of the calls is part of the layout
// and the pools must be empty when it starts.
CQZALabelButton& Add(int pool, int skin)
{
    CQZALabelButton& b = *Gallery_AddPoolButton(pool);
    b.SetSkin(skin);
    b.SetCaptionFollowsScale(false);
    b.SetPulse(false);
    b.SetHoverHighlight(false);
    return b;
}

// An arrow of 30 s by 50 s: its horizontal pivot follows the new width.
CQZALabelButton& Arrow(int pool, int skin, float x, float y)
{
    // Only the horizontal pivot is recomputed; the vertical one stays as the skin set it. At 1024
    // by 768 the scale is 1.28, which gives 38.4 by 64 with the pivot at 19.2.
    const float s = Gallery_Scale();
    CQZALabelButton& b = Add(pool, skin);
    b.SetSize(30.0f * s, 50.0f * s, 0.0f);
    b.SetPivot(15.0f * s, b.GetPivotY(), b.GetPivotZ());
    b.SetPositionVector(x, y, 0.0f);
    return b;
}

// Rebuilds a label from a blank button, so nothing of an earlier layout remains. The label is a
// field of the gallery state and keeps its address, which lets arrows be anchored to it. The
// position given here is a starting place; the labels of the story, music and voice lists are
// anchored again later.
void PageLabel(CQZALabelButton& b, int32_t page, int32_t last)
{
    b = CQZALabelButton();
    b.SetSkin(kOwnImageStyle);
    b.SetFont(g_FontSystemLarger);
    b.SetCaption(Gallery_PageLabel(page, last), 1.0f, 1.0f, 1.0f);
    b.SetCaptionColor(kLabelGrey);
    // A still label at its own size: no pulse, no hover greying.
    b.SetCaptionFollowsScale(false);
    b.SetPulse(false);
    b.SetHoverHighlight(false);
    b.SetPositionVector(float(Gallery_CentreX() + 165), float(Gallery_CentreY()), 0.0f);
}

// Switches caption scaling and the hover highlight back on after Add. The viewer's back button
// pulses, the episode list's doesn't.
CQZALabelButton& Back(int pool, float x, float y, bool pulse)
{
    CQZALabelButton& b = Add(pool, 0);
    b.SetFont(g_FontSystemLarger);
    b.SetCaptionColor(kCaptionLight);
    b.SetCaption(Menu_GetMenuString(603), 1.0f, 1.0f, 1.0f);
    b.SetCaptionFollowsScale(true);
    b.SetPulse(pulse);
    b.SetHoverHighlight(true);
    b.SetPositionVector(x, y, 0.0f);
    return b;
}

// Appends previous, next, first and last in that order, giving indices 0 to 3 in an empty pool, as
// AnchorArrows is later told. First and last start on the same spot as previous; anchoring is what
// spreads them out.
void FourArrows(int pool)
{
    const float x = float(Gallery_CentreX() + 165), cy = float(Gallery_CentreY());
    Arrow(pool, 28, x, cy - 65.0f);
    Arrow(pool, 29, x, cy + 65.0f);
    Arrow(pool, 32, x, cy - 65.0f);
    Arrow(pool, 33, x, cy - 65.0f);
}

// The arrows around a page label: previous above, next below, first and last beyond them.
void AnchorArrows(GalleryPool& pool, const CQZALabelButton& label, int prev, int next, int first, int last)
{
    // Screens wider than 3:2 get the larger gap: 1920 by 1080 is 1.78 and gives 25, 1024 by 768 is
    // 1.33 and gives 5.
    const float wide = float(g_ResolutionWidth) / float(g_ResolutionHeight) > 1.5f ? 25.0f : 5.0f;
    // Previous and next must be placed before first and last, which take their own places from
    // them; Gallery_Anchor positions a button at once from where its parent stands.
    Gallery_Anchor(pool[size_t(prev)], &label, 0, 0.0f, wide, 0.0f);
    Gallery_Anchor(pool[size_t(next)], &label, 1, 0.0f, 35.0f, 0.0f);
    Gallery_Anchor(pool[size_t(first)], &pool[size_t(prev)], 0, 0.0f, 15.0f, 0.0f);
    Gallery_Anchor(pool[size_t(last)], &pool[size_t(next)], 1, 0.0f, 15.0f, 0.0f);
}

// At this size alone the music list starts 20 pixels higher and the stop button keeps a smaller
// gap to the list.
bool Exactly800x600()
{
    return g_ResolutionWidth == 800 && g_ResolutionHeight == 600;
}

} // namespace

// Builds the controls and then places the lists. The panel rectangle, the entries and their counts
// must be ready beforehand. Parents are placed before whatever is anchored to them, so blocks
// can't be reordered freely. The last page numbers are worked out only in the lower half, which is
// why the labels are written again at the end.
void Gallery_LayOutControls()
{
    SGalleryState& g = g_Gallery;
    const float s = Gallery_Scale(), W = float(g_ResolutionWidth), H = float(g_ResolutionHeight);
    const int32_t cx = Gallery_CentreX();
    g.dividerBar = CBasicSprite();
    g.dividerBar.SetPositionVector(float(g.panelLeft - 45), float(g.panelTop + 24), 0.0f);
    // The bar starts 45 pixels left of the panel and ends 45 pixels right of it, hence the 90.
    g.dividerBar.SetSize(float(g.panelRight - g.panelLeft + 90), 5.0f * s, 0.0f);
    g.dividerBar.SetColor(0xFFFFCF8Au);
    g.infoBar = CQZALabelButton();
    g.infoBar.SetSkin(13);
    g.infoBar.SetCaption("Name: Standard   Artist: Standard", 1.0f, 1.0f, 1.0f);
    g.infoBar.SetColor(0xFFFFFFFFu);
    g.infoBar.SetCaptionColor(0xFF5A5A5Au);
    g.infoBar.SetPositionVector(W / 2.0f, H - 14.0f, 0.0f);
    // Stretches the bar to the panel's width divided by 1.2: a 600 pixel panel and a 250 pixel bar
    // give a scale of 2. The test avoids dividing by a width of zero.
    if (g.infoBar.GetWidth() > 0.0f)
        g.infoBar.SetScale(float(g.panelRight - g.panelLeft) / 1.2f / g.infoBar.GetWidth(), 1.0f, 1.0f);
    g.infoBar.SetHoverHighlight(false);
    g.infoBar.SetPulse(false);
    // The bar is stretched across the screen; its caption keeps its own size inside the box.
    g.infoBar.SetCaptionFollowsScale(false);

    // The viewer's buttons: page arrows, picture arrows and the back button.
    const float bottom = float(g.panelBottom - 15);
    // The page code relies on this order: 0 previous page, 1 next page, 2 first page, 3 last page,
    // 4 previous picture, 5 next picture, 6 back.
    Add(GALLERY_POOL_IMAGE_VIEW, 27).SetPositionVector(float(cx - 100), bottom, 0.0f);
    Add(GALLERY_POOL_IMAGE_VIEW, 26).SetPositionVector(float(cx + 100), bottom, 0.0f);
    Add(GALLERY_POOL_IMAGE_VIEW, 30).SetPositionVector(float(cx - 100), bottom, 0.0f);
    Add(GALLERY_POOL_IMAGE_VIEW, 31).SetPositionVector(float(cx + 100), bottom, 0.0f);
    // The left arrow comes first so that it takes index 4, the previous picture.
    for (const auto& [skin, x] : {std::pair{35, 70.0f}, std::pair{34, W - 70.0f}}) {
        CQZALabelButton& b = Add(GALLERY_POOL_IMAGE_VIEW, skin);
        b.SetPositionVector(x, H / 2.0f, 0.0f);
        b.SetPulse(true);
        b.SetHoverHighlight(true);
    }
    // On 4:3 screens (800 / 600 = 1.33) the button stands 60 pixels above the bottom edge, on
    // wider ones such as 1280 by 720 only 30.
    Back(GALLERY_POOL_IMAGE_VIEW, W - 100.0f, W / H < 1.35f ? H - 60.0f : H - 30.0f, true);
    GalleryPool& view = g.pools[GALLERY_POOL_IMAGE_VIEW];
    // First and last were put exactly on top of previous and next; the anchors move each to the
    // side of its neighbour.
    Gallery_Anchor(view[2], &view[0], 2, 5.0f, 0.0f, 0.0f);
    Gallery_Anchor(view[3], &view[1], 3, 5.0f, 0.0f, 0.0f);
    g.imagePageText = Text_SetTextObject(g_FontSystemMedium, Gallery_PageLabel(g.imagePage, g.lastImagePage), cx,
                                         g.panelBottom - 15);

    FourArrows(GALLERY_POOL_CUTSCENES);
    PageLabel(g.cutscenePageLabel, g.cutscenePage, g.lastCutscenePage);
    FourArrows(GALLERY_POOL_EPISODES);
    Back(GALLERY_POOL_EPISODES, W - 100.0f, H - 30.0f, false);
    PageLabel(g.episodePageLabel, g.episodePage, g.lastEpisodePage);
    {
        const float x = float(cx + 165), cy = float(Gallery_CentreY());
        Arrow(GALLERY_POOL_TRACKS, 28, x, cy - 65.0f);
        Arrow(GALLERY_POOL_TRACKS, 29, x, cy + 65.0f);
        // The stop button goes in third and takes index 2, so here first and last are 3 and 4
        // instead of 2 and 3. The figure's square, the speech bubble and the click area are all
        // measured from index 2.
        CQZALabelButton& stop = Add(GALLERY_POOL_TRACKS, 0);
        stop.SetFont(g_FontSystemLarger);
        stop.SetCaptionColor(kCaptionLight);
        stop.SetCaption(Gallery_GetText(477), 1.0f, 1.0f, 1.0f);
        stop.SetCaptionFollowsScale(true);
        stop.SetPulse(true);
        stop.SetHoverHighlight(true);
        // This place holds only when there are fewer than four tracks; otherwise the button is
        // anchored beside the fourth title below.
        stop.SetPositionVector(float(g.panelLeft + 28), float(g.panelTop + 300), 0.0f);
        Arrow(GALLERY_POOL_TRACKS, 32, x, cy - 65.0f);
        Arrow(GALLERY_POOL_TRACKS, 33, x, cy - 65.0f);
    }
    PageLabel(g.trackPageLabel, g.trackPage, g.lastTrackPage);
    FourArrows(GALLERY_POOL_VOICE_CLIPS);
    PageLabel(g.voiceClipPageLabel, g.trackPage, g.lastTrackPage);

    // An area for clicks rather than a placed button: its position stays at zero until
    // PlaceFigureWidgets moves it over the figure.
    g.changeCharacterButton = CQZALabelButton();
    g.changeCharacterButton.SetSkin(28);
    g.changeCharacterButton.SetSize(150.0f, 220.0f, 0.0f);
    g.changeCharacterButton.SetPositionVector(0.0f, 0.0f, 0.0f);
    g.minionToggleButton = CQZALabelButton();
    g.minionToggleButton.SetSkin(kOwnImageStyle);
    g.minionToggleButton.LoadTexture("qzaadd/gal_minion_voiceBtn0");
    g.minionToggleButton.SetSourceRect(10.0f, 10.0f, 105.0f, 105.0f);
    g.minionToggleButton.SetSize(50.0f * s, 50.0f * s, 0.0f);
    g.minionToggleButton.SetPivot(25.0f * s, 25.0f * s, 0.0f);
    g.minionToggleButton.SetPulse(false);
    // Its colour is the voice page's (white under the pointer, grey otherwise).
    g.minionToggleButton.SetHoverHighlight(false);
    // Reads the divider bar's position, so the bar has to be set up first.
    g.minionToggleButton.SetPosition(g.dividerBar.GetX() + 20.0f * s, g.dividerBar.GetY() + 15.0f * s);
    // The state holds a single singer picture, so the old one is released before its pointer is
    // overwritten.
    if (g.singerTexture)
        g.singerTexture->Release();
    STextureLoadOptions idle("qzaadd/bgm_lisette_idle");
    g.singerTexture = CTexture::LoadFromArchive(idle);

    // The three tabs start on the same centre point; the outer two are then anchored to either
    // side of the middle one, so their spacing follows the buttons' widths.
    for (int t = 0; t < 3; ++t) {
        CQZALabelButton& b = Add(GALLERY_POOL_TABS, 13);
        b.SetCaption(Gallery_GetText(472 + t), 1.0f, 1.0f, 1.0f);
        b.SetCaptionColor(kCaptionLight);
        b.SetPositionVector(float(cx), float(g.panelTop + 10), 0.0f);
    }
    GalleryPool& tabs = g.pools[GALLERY_POOL_TABS];
    Gallery_Anchor(tabs[0], &tabs[1], 2, 5.0f, 0.0f, 0.0f);
    Gallery_Anchor(tabs[2], &tabs[1], 3, 5.0f, 0.0f, 0.0f);
    for (int t = 0; t < 2; ++t) {
        CQZALabelButton& b = Add(GALLERY_POOL_SOUND_TEST_TABS, 0);
        b.SetCaption(Gallery_GetText(475 + t), 1.0f, 1.0f, 1.0f);
        b.SetCaptionColor(kCaptionLight);
        b.SetPivot(b.GetWidth() / 2.0f, b.GetHeight() / 2.0f, 0.0f);
        b.SetPositionVector(float(cx + (t == 0 ? -100 : 100)), float(g.panelTop + 60), 0.0f);
    }

    // Pictures: rows of three, three rows a page.
    if (g.imageCount > 0)
        g.lastImagePage = (g.imageCount - 1) / 9;
    // Positions repeat on each page, since only the current page's entries are updated and drawn.
    // Entry 12 has 12 / 3 = 4 and 4 % 3 = 1, so it starts the second row of page 1, at panelTop +
    // 165 when the scale is 1. The rest of a row hangs on its left neighbour, and a short last row
    // simply ends.
    for (size_t k = 0; k < g.images.size(); k += 3) {
        const int r = int(k / 3) % 3;
        g.images[k].SetPosition({float(cx) - 125.0f * s, float(g.panelTop) + 75.0f * s + float(r) * 90.0f * s, 0.0f});
        for (size_t j = k + 1; j < k + 3 && j < g.images.size(); ++j)
            g.images[j].PlaceBeside(g.images[j - 1], 3, {5.0f, 0.0f, 0.0f});
    }
    // Music: five a page.
    if (g.trackCount > 0)
        g.lastTrackPage = (g.trackCount - 1) / 5;
    const float listTop = float(g.panelTop + (Exactly800x600() ? 125 : 145));
    // Each title below the top of a page takes its place from the one before, so the loop has to
    // run in index order.
    for (size_t k = 0; k < g.tracks.size(); ++k) {
        if (k % 5 == 0)
            g.tracks[k].SetPosition({float(cx), listTop, 0.0f});
        else
            g.tracks[k].PlaceBelow(g.tracks[k - 1], 1, {0.0f, 5.0f, 0.0f});
    }
    GalleryPool& tracks = g.pools[GALLERY_POOL_TRACKS];
    const float wide = W / H > 1.5f ? 25.0f : 5.0f;
    // Entry 2 is the middle row of the first page's five, which sets the label at the list's mid
    // height. With fewer than three tracks both labels keep the place PageLabel gave them.
    if (g.tracks.size() > 2) {
        Gallery_Anchor(g.trackPageLabel, &g.tracks[2].titleButton, 3, 60.0f, 0.0f, 0.0f);
        Gallery_Anchor(g.voiceClipPageLabel, &g.tracks[2].titleButton, 3, 60.0f, 0.0f, 0.0f);
    }
    Gallery_Anchor(tracks[0], &g.trackPageLabel, 0, 0.0f, wide, 0.0f);
    Gallery_Anchor(tracks[1], &g.trackPageLabel, 1, 0.0f, 35.0f, 0.0f);
    if (g.tracks.size() > 3)
        Gallery_Anchor(tracks[2], &g.tracks[3].titleButton, 2, (Exactly800x600() ? 3.0f : 30.0f) * s, 0.0f, 0.0f);
    // First and last follow previous and next, which were anchored to the label just above.
    Gallery_Anchor(tracks[3], &tracks[0], 0, 0.0f, 15.0f, 0.0f);
    Gallery_Anchor(tracks[4], &tracks[1], 1, 0.0f, 15.0f, 0.0f);
    AnchorArrows(g.pools[GALLERY_POOL_VOICE_CLIPS], g.voiceClipPageLabel, 0, 1, 2, 3);
    // Story blocks: five a page.
    if (g.cutsceneCount > 0)
        g.lastCutscenePage = (g.cutsceneCount - 1) / 5;
    for (size_t k = 0; k < g.cutscenes.size(); ++k) {
        if (k % 5 == 0) {
            g.cutscenes[k].SetPosition({float(cx), float(g.panelTop + 125), 0.0f});
            g.cutscenes[k].AttachFace();
        } else {
            g.cutscenes[k].PlaceBelow(g.cutscenes[k - 1], 1, {0.0f, 5.0f, 0.0f});
        }
    }
    // The label must be in its final place before the arrows are anchored to it.
    if (g.cutscenes.size() > 2)
        Gallery_Anchor(g.cutscenePageLabel, &g.cutscenes[2].titleButton, 3, 60.0f, 0.0f, 0.0f);
    AnchorArrows(g.pools[GALLERY_POOL_CUTSCENES], g.cutscenePageLabel, 0, 1, 2, 3);
    // The labels as the first frame shows them (the pages' updates set them every frame after).
    g.imagePageText = Text_SetTextObject(g_FontSystemMedium, Gallery_PageLabel(g.imagePage, g.lastImagePage),
                                         kGalleryNoLimit, kGalleryNoLimit);
    g.cutscenePageLabel.SetCaption(Gallery_PageLabel(g.cutscenePage, g.lastCutscenePage), 1.0f, 1.0f, 1.0f);
    g.trackPageLabel.SetCaption(Gallery_PageLabel(g.trackPage, g.lastTrackPage), 1.0f, 1.0f, 1.0f);
    g.voiceClipPageLabel.SetCaption(Gallery_PageLabel(g.voiceClipPage, g.lastVoiceClipPage), 1.0f, 1.0f, 1.0f);
}
