// The gallery's entries: how each kind is made (caption lines, face pictures, thumbnails, the
// playing mark), placed against one another, and the music entry drawn with its playing state.
#include <algorithm>

#include "engine/debug_log.h"
#include "profile/scene/gallery_state.h"
#include "shell/base/display_state.h"
#include "shell/seasonal_events.h"
#include "sound/music_player.h"

// Holds the gallery's shared state and makes, captions and places its entries. The Init functions
// build an entry from plain data through CaptionLine and FaceIcon, and the placing methods then
// position it, mostly through Gallery_Anchor, which works from a parent's current position.
// Parents therefore have to be placed before the entries that hang on them. Sizes go through
// Gallery_Scale, so entries made before a change of resolution keep their old size.
SGalleryState g_Gallery;

namespace {

// Captions are light: a grey caption does not read on the deep skins of system/ui_buttons (as on
// the profile's own buttons).
constexpr uint32_t kCaptionLight = 0xFFFFFFFFu;

bool EventCompleted(int32_t id)
{
    const CQZAEvent* e = Season_GetEventById(id);
    return e && e->IsCompleted();
}

// The button is replaced by a fresh one, so nothing of its earlier state survives. The panel
// corner is only a first position, until the entry is placed in its list.
void CaptionLine(CQZALabelButton& b, const std::string& caption)
{
    const float s = Gallery_Scale();
    b = CQZALabelButton();
    b.SetSkin(21);
    b.SetCaption(caption, 1.0f, 1.0f, 1.0f);
    b.SetCaptionColor(kCaptionLight);
    b.SetSize(292.0f * s, 47.0f * s, 0.0f);
    b.SetFixedCaptionBox(true);
    // The caption box takes nine tenths of the button's width, 262 at 800 by 600 after rounding
    // down from 262.8. It needs the size set first, and the caption is set again once the box is
    // in force.
    b.SetCaptionBox(int(0.9f * b.GetWidth()), 999);
    b.SetCaption(caption, 1.0f, 1.0f, 1.0f);
    b.SetPivot(b.GetWidth() / 2.0f, b.GetHeight() / 2.0f, 0.0f);
    b.SetPulse(false);
    b.SetPositionVector(float(g_Gallery.panelLeft), float(g_Gallery.panelTop), 0.0f);
}

void FaceIcon(CQZALabelButton& b, const std::string& picture)
{
    const float s = Gallery_Scale();
    b = CQZALabelButton();
    b.SetSkin(kOwnImageStyle);
    b.LoadTexture("face/" + picture);
    // Mirrored left to right: the faces look into the list.
    b.SetSize(-60.0f * s, 60.0f * s, 0.0f);
    b.SetColor(0xFFFFFFFFu);
    // The pivot is half the size on both axes, so its x is negative like the width; a positive one
    // would not be the middle of the mirrored picture.
    b.SetPivot(-30.0f * s, 30.0f * s, 0.0f);
    b.SetPulse(false);
    b.SetHoverHighlight(false);
    b.SetPositionVector(float(g_Gallery.panelLeft), float(g_Gallery.panelTop), 0.0f);
}

void AnchorFace(CQZALabelButton& face, const CQZALabelButton& title)
{
    Gallery_Anchor(face, &title, 2, 55.0f * Gallery_Scale(), 0.0f, 0.0f);
}

} // namespace

float Gallery_Scale()
{
    // The smaller ratio wins, so a layout made for 800 by 600 fits without distortion: 1920 by
    // 1080 gives 2.4 and 1.8, and 1.8 is used.
    return std::min(float(g_ResolutionWidth) / 800.0f, float(g_ResolutionHeight) / 600.0f);
}

int32_t Gallery_CentreX()
{
    // Halving the width rather than the sum of the edges gives the middle in whole pixels, rounded
    // down: edges 100 and 701 give 400.
    return g_Gallery.panelLeft + (g_Gallery.panelRight - g_Gallery.panelLeft) / 2;
}

int32_t Gallery_CentreY()
{
    return g_Gallery.panelTop + (g_Gallery.panelBottom - g_Gallery.panelTop) / 2;
}

SGalleryVector Gallery_MakeVectorFromInts(int x, int y)
{
    return {float(x), float(y), 0.0f};
}

SGalleryVector Gallery_MakeVectorFromFloats(float x, float y)
{
    return {x, y, 0.0f};
}

CQZALabelButton* Gallery_AddPoolButton(int pool)
{
    if (pool >= 0 && pool < kGalleryPools) {
        // The returned pointer refers into the pool, so set the button up before adding another,
        // as growth may move the elements.
        g_Gallery.pools[pool].emplace_back();
        return &g_Gallery.pools[pool].back();
    }
    // An invalid pool number still yields a usable button, so callers need no null check. It is
    // one shared object that belongs to no pool, and such calls all overwrite the same one.
    static CQZALabelButton spare;
    return &spare;
}

void Gallery_Anchor(CQZALabelButton& b, const CBasicSprite* parent, int anchor, float x, float y, float z)
{
    // Without a parent the anchor is only recorded and the position is left alone here.
    b.SetAnchor(parent, anchor, x, y, z);
    if (!parent)
        return;
    // An anchor outside 0 to 3 takes direction 3 instead of reading past the table.
    const float* d = g_AnchorDirections[anchor >= 0 && anchor < 4 ? anchor : 3];
    const float offset[3] = {x, y, z};
    const float parentPos[3] = {parent->GetX(), parent->GetY(), parent->GetZ()};
    const float parentSize[3] = {parent->GetWidth(), parent->GetHeight(), parent->GetDepth()};
    const float ownSize[3] = {b.GetWidth(), b.GetHeight(), b.GetDepth()};
    float p[3];
    // On each axis the distance is half the parent, the offset and half the button, all multiplied
    // by the direction. Two captions 47 high with an offset of 5 end up 23.5 + 5 + 23.5 = 52 apart
    // where the direction is 1. A negative offset draws them closer.
    for (int i = 0; i < 3; ++i)
        p[i] = parentPos[i] + parentSize[i] / 2.0f * d[i] + offset[i] * d[i] + ownSize[i] / 2.0f * d[i];
    b.SetPositionVector(p[0], p[1], p[2]);
}

void Gallery_ClearButtonPool(GalleryPool& pool)
{
    // Only buttons in the own-image style give up a texture; the others wear a numbered skin. This
    // has to come before the pool is cleared.
    for (CQZALabelButton& b : pool)
        if (b.GetStyle() == kOwnImageStyle)
            b.ReleaseTexture();
    pool.clear();
}

std::string Gallery_PageLabel(int32_t page, int32_t lastPage)
{
    // Pages count from 0 inside and from 1 on screen: page 0 with last page 2 reads "1 / 3".
    return std::to_string(page + 1) + " / " + std::to_string(lastPage + 1);
}

std::string Gallery_CutsceneFaceSuffix(const std::string& faceKey, int32_t storyBlock)
{
    // Later tests overwrite earlier ones, so their order is their priority.
    std::string suffix = "_00_00";
    if (faceKey == "sabeline")
        suffix = "_01_00";
    if (faceKey == "non")
        suffix = "_00_06";
    // Decided by the block and not by the face, because odile stands for block 400 too: that one
    // keeps "_00_00" while block 2000 gets "_02_00".
    if (storyBlock == 2000)
        suffix = "_02_00";
    // The face changes once event 8, the one belonging to this block, is completed.
    if (storyBlock == 2100 && EventCompleted(8))
        suffix = "_01_00";
    if (faceKey == "orsay")
        suffix = "_01_00";
    return suffix;
}

std::string Gallery_EpisodeFaceSuffix(const std::string& faceKey, int32_t scenarioId)
{
    std::string suffix = "_00_00";
    if (faceKey == "sabeline")
        suffix = "_01_00";
    if (faceKey == "non")
        suffix = "_00_06";
    // The face key alone can't tell odile's two stories apart, so the scenario number does: 2000
    // to 2010 take the other picture, and scenes of block 400 keep the default.
    if (faceKey == "odile" && scenarioId >= 2000 && scenarioId <= 2010)
        suffix = "_02_00";
    if (faceKey == "amarante" && EventCompleted(8))
        suffix = "_01_00";
    if (faceKey == "orsay")
        suffix = "_01_00";
    return suffix;
}

std::string Gallery_VoiceClipCaption(const std::string& text, int32_t category, int32_t clip)
{
    // In these categories several clips can share one text, so the clip number, counted from 1,
    // tells them apart: clip 0 becomes "text 1". Other categories show the text alone.
    if (category < 30 || category == 46 || category == 47)
        return text + " " + std::to_string(clip + 1);
    return text;
}

SGalleryImageEntry Gallery_InitImageEntry(const std::string& name, const std::string& artist,
                                          const std::string& title, const SGalleryVector& offset,
                                          const SGalleryVector& size)
{
    const float s = Gallery_Scale();
    SGalleryImageEntry e;
    e.name = name;
    e.artist = artist;
    e.title = title;
    e.sourceOffset = offset;
    e.sourceSize = size;
    CQZALabelButton& b = e.thumbnail;
    b.SetSkin(kOwnImageStyle);
    b.LoadTexture("gallery/thumb_" + name);
    b.SetSourceRect(13.0f, 61.0f, 229.0f, 134.0f);
    b.SetSize(114.0f * s, 67.0f * s, 0.0f);
    // Half of the size on the line above; the two have to change together.
    b.SetPivot(57.0f * s, 33.5f * s, 0.0f);
    b.SetPositionVector(15.0f, 64.0f, 0.0f);
    b.SetPulse(false);
    return e;
}

SGalleryCutsceneEntry Gallery_InitCutsceneEntry(const std::string& title, const std::string& faceKey,
                                                int32_t storyBlock)
{
    SGalleryCutsceneEntry e;
    e.storyBlock = storyBlock;
    e.title = title;
    e.faceKey = faceKey;
    CaptionLine(e.titleButton, title);
    // Key and suffix form the file name, as in "face/sabeline_01_00", so a new face key needs a
    // picture under the suffix chosen for it.
    FaceIcon(e.faceIcon, faceKey + Gallery_CutsceneFaceSuffix(faceKey, storyBlock));
    return e;
}

SGalleryEpisodeEntry Gallery_InitEpisodeEntry(const std::string& caption, const std::string& faceKey,
                                              int32_t scenarioId, int32_t backgroundField)
{
    SGalleryEpisodeEntry e;
    e.caption = caption;
    e.faceKey = faceKey;
    // Scenario and field are stored for the click, which passes them on to the replay; the
    // scenario also selects the face picture.
    e.scenarioId = scenarioId;
    e.backgroundField = backgroundField;
    CaptionLine(e.captionButton, caption);
    FaceIcon(e.faceIcon, faceKey + Gallery_EpisodeFaceSuffix(faceKey, scenarioId));
    return e;
}

SGalleryTrackEntry Gallery_InitTrackEntry(int32_t track, const std::string& title)
{
    const float s = Gallery_Scale();
    SGalleryTrackEntry e;
    e.track = track;
    e.title = title;
    CaptionLine(e.titleButton, title);
    CQZALabelButton& icon = e.playingIcon;
    icon.SetSkin(kOwnImageStyle);
    // The first track entry loads the picture and stores it in g_Gallery; later entries borrow it.
    // Releasing it through one icon would take it from all of them, and the stored value must be
    // cleared whenever the texture goes.
    if (!g_Gallery.nowPlayingTexture) {
        icon.LoadTexture("qzaadd/bgm_now_playing");
        g_Gallery.nowPlayingTexture = icon.GetTexture();
    } else {
        icon.SetTexture(g_Gallery.nowPlayingTexture);
    }
    icon.SetSize(23.0f * s, 23.0f * s, 0.0f);
    icon.SetColor(0xFF000000u);
    icon.SetPivot(11.5f * s, 11.5f * s, 0.0f);
    icon.SetPulse(false);
    icon.SetHoverHighlight(false);
    return e;
}

SGalleryVoiceClipEntry Gallery_InitVoiceClipEntry(int32_t unitId, int32_t pose, int32_t category, int32_t clip,
                                                  const std::string& text)
{
    SGalleryVoiceClipEntry e;
    e.unitId = unitId;
    e.pose = pose;
    e.category = category;
    e.clip = clip;
    CaptionLine(e.button, Gallery_VoiceClipCaption(text, category, clip));
    const bool exact = g_ResolutionWidth == 800 && g_ResolutionHeight == 600;
    // Clips all start at this same spot near the top of the panel; at exactly 800 by 600 it is 20
    // higher than elsewhere.
    e.button.SetPositionVector(float(Gallery_CentreX()), float(g_Gallery.panelTop + (exact ? 125 : 145)), 0.0f);
    return e;
}

void Gallery_AddImageEntry(const std::string& name, const std::string& artist, const std::string& title,
                           const SGalleryVector& offset, const SGalleryVector& size)
{
    // The list grows but imageCount does not; the caller has to raise it.
    g_Gallery.images.push_back(Gallery_InitImageEntry(name, artist, title, offset, size));
}

void Gallery_AddTrackEntry(int32_t track, const std::string& title)
{
    g_Gallery.tracks.push_back(Gallery_InitTrackEntry(track, title));
}

void SGalleryImageEntry::SetPosition(const SGalleryVector& p)
{
    thumbnail.SetPositionVector(p.x, p.y, p.z);
}

void SGalleryImageEntry::PlaceBeside(const SGalleryImageEntry& previous, int anchor, const SGalleryVector& offset)
{
    // Reads the previous thumbnail's position, so a row is placed from its first picture onward.
    Gallery_Anchor(thumbnail, &previous.thumbnail, anchor, offset.x, offset.y, offset.z);
}

void SGalleryCutsceneEntry::SetPosition(const SGalleryVector& p)
{
    titleButton.SetPositionVector(p.x, p.y, 0.0f);
    // The face goes to the caption's left edge, half a caption width from its middle. PlaceBelow
    // uses the anchored place of AttachFace instead.
    faceIcon.SetPositionVector(p.x - titleButton.GetWidth() / 2.0f, p.y, 0.0f);
}

void SGalleryCutsceneEntry::PlaceBelow(const SGalleryCutsceneEntry& previous, int anchor, const SGalleryVector& offset)
{
    Gallery_Anchor(titleButton, &previous.titleButton, anchor, offset.x, offset.y, offset.z);
    // Must follow the move of the caption, or the face would be placed from the old position.
    AttachFace();
}

void SGalleryCutsceneEntry::AttachFace()
{
    AnchorFace(faceIcon, titleButton);
}

void SGalleryTrackEntry::SetPosition(const SGalleryVector& p)
{
    titleButton.SetPositionVector(p.x, p.y, 0.0f);
    playingIcon.SetPositionVector(p.x - titleButton.GetWidth() / 2.0f, p.y, 0.0f);
}

void SGalleryTrackEntry::PlaceBelow(const SGalleryTrackEntry& previous, int anchor, const SGalleryVector& offset)
{
    Gallery_Anchor(titleButton, &previous.titleButton, anchor, offset.x, offset.y, offset.z);
    // The icon follows the previous icon and not its own caption; Draw anchors it to the caption
    // when it is shown.
    Gallery_Anchor(playingIcon, &previous.playingIcon, anchor, offset.x, offset.y, offset.z);
}

void SGalleryTrackEntry::Draw()
{
    // The playing state is compared at each draw, so the mark follows a change of music without
    // being told.
    if (track == Snd_GetCurrentMusic()) {
        titleButton.SetHoverHighlight(false);
        // The row of the playing track is set to plain white with its hover highlight off, so
        // pointing at it changes nothing.
        titleButton.SetColor(0xFFFFFFFFu);
        titleButton.Draw();
        playingIcon.SetColor(0xFFFFFFFFu);
        // The negative offset pulls the icon back over the caption, where a positive one would
        // push it outward. It is placed here, on every draw, so it keeps to the caption if that
        // has moved.
        Gallery_Anchor(playingIcon, &titleButton, 2, -50.0f * Gallery_Scale(), 0.0f, 0.0f);
        playingIcon.Draw();
    } else {
        // Restores the highlight that was turned off while this track was playing. The icon is set
        // back to black and not drawn.
        titleButton.SetHoverHighlight(true);
        titleButton.Draw();
        playingIcon.SetColor(0xFF000000u);
    }
}
