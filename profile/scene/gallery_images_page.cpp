// The gallery's pictures: the grid of thumbnails, nine a page, and the full-screen viewer with its
// caption, picture arrows and close button, which hide after three seconds of stillness.
#include <algorithm>

#include "engine/debug_log.h"
#include "engine/graphics/texture.h"
#include "frontend/ui/mouse_pointer.h"
#include "matchview/message_bubble.h"
#include "profile/gallery_texts.h"
#include "profile/scene/gallery_state.h"
#include "profile/scene/profile_scene.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/input_records.h"
#include "sound/effect_table.h"
#include "text/font_slots.h"
#include "text/text_format.h"

namespace {

// An exact, case-sensitive match on the bare entry name, without the "ending/" folder that the
// loader puts in front. Other names get a black backdrop.
bool WhiteBackdrop(const std::string& name)
{
    return name == "dizarove" || name == "dazuzuzarar" || name == "vovarizovere" || name == "dozodazero";
}

// Shared by the close button and the right mouse button. It leaves imagePage alone, so the grid
// comes back on the page that holds the picture last viewed.
void CloseViewer()
{
    SGalleryState& g = g_Gallery;
    g.imageViewerOpen = false;
    g.viewerPicture.ReleaseTexture();
    // Drawing the viewer may have left the pointer at 0, and drawing the grid doesn't raise it
    // again.
    g_PointerAlpha = 255;
    Snd_PlayEffect(2);
    Eng_DebugLog("Gallery: viewer closed\n");
}

} // namespace

// Opens one picture in the viewer, either on a click on its thumbnail or, with forced set, on a
// step by the picture arrows. ConsumeClick stands first in the test, so a waiting click is used up
// even on a forced call.
void Gallery_ImageEntryInput(SGalleryImageEntry& entry, int32_t index, bool forced)
{
    SGalleryState& g = g_Gallery;
    entry.thumbnail.Update(g_ProfileScene.input);
    if (!entry.thumbnail.ConsumeClick() && !forced)
        return;
    Snd_PlayEffect(1);
    STextureLoadOptions o("ending/" + entry.name);
    CTexture* picture = CTexture::LoadFromArchive(o);
    g.viewerPicture.SetTexture(picture);
    const bool loaded = picture && picture->IsLoaded();
    // The viewer still opens when loading fails: the fitting step below is skipped, but the
    // caption and the arrows work, so the player can step past the gap.
    if (!loaded) {
        // A missing picture leaves the viewer empty.
        g.viewerPicture.SetSize(0.0f, 0.0f, 0.0f);
        Eng_DebugLog("Gallery: picture %s missing\n", entry.name.c_str());
    }
    g.viewerPicture.SetSourceRect(entry.sourceOffset.x, entry.sourceOffset.y, entry.sourceSize.x, entry.sourceSize.y);
    const bool boxArt = entry.name == "originalboxart" || entry.name == "newboxart";
    const std::string caption = Text_FormatStrings(Gallery_GetText(boxArt ? 480 : 481), entry.title, "") + "  |  " +
                                Text_FormatStrings(Gallery_GetText(482), entry.artist, "");
    g.infoBar.SetCaption(caption, 1.0f, 1.0f, 1.0f);
    g.viewerBackdrop.SetColor(WhiteBackdrop(entry.name) ? 0xFFFFFFFFu : 0xFF000000u);
    const float bw = g.viewerBackdrop.GetWidth(), bh = g.viewerBackdrop.GetHeight();
    const float sw = entry.sourceSize.x, sh = entry.sourceSize.y;
    // Fits the source part inside the backdrop without distortion by taking the smaller ratio. On
    // an 800 by 600 backdrop, a 400 by 200 part gives min(2, 3) = 2, so it is drawn 800 by 400
    // with its pivot at (400, 200), centred on (400, 300).
    if (loaded && sw > 0.0f && sh > 0.0f) {
        const float s = std::min(bw / sw, bh / sh);
        g.viewerPicture.SetSize(sw * s, sh * s, 0.0f);
        g.viewerPicture.SetPivot(sw * s / 2.0f, sh * s / 2.0f, 0.0f);
        g.viewerPicture.SetPositionVector(g.viewerBackdrop.GetX() + bw / 2.0f, g.viewerBackdrop.GetY() + bh / 2.0f,
                                          0.0f);
    }
    g.imageViewerOpen = true;
    // Restarting the idle clock makes the caption and buttons show for each newly opened picture.
    g.viewerIdleTime = 0.01f;
    g.viewedImage = index;
    Eng_DebugLog("Gallery: viewing %s\n", entry.name.c_str());
}

// Runs either the grid or the viewer, never both in one frame. The grid half uses buttons 0 to 3
// of the pool as its pager, the viewer half buttons 4 to 6: previous picture, next picture and
// close.
void Gallery_UpdateImagesPage()
{
    SGalleryState& g = g_Gallery;
    GalleryPool& view = g.pools[GALLERY_POOL_IMAGE_VIEW];
    const SInputState& input = g_ProfileScene.input;
    if (!g.imageViewerOpen) {
        for (int32_t k = g.imagePage * 9; k < g.imagePage * 9 + 9 && size_t(k) < g.images.size(); ++k) {
            Gallery_ImageEntryInput(g.images[size_t(k)], k, false);
            // Stops at once, so the click that opened the picture can't also reach a later
            // thumbnail or the pager.
            if (g.imageViewerOpen)
                return;
        }
        Gallery_RunPager(view, 0, 1, 2, 3, g.imagePage, g.lastImagePage);
        // Built after the pager has run, so the label shows a page changed in this frame.
        g.imagePageText = Text_SetTextObject(g_FontSystemMedium, Gallery_PageLabel(g.imagePage, g.lastImagePage),
                                             kGalleryNoLimit, kGalleryNoLimit);
        return;
    }
    if (view.size() < 7)
        return;
    if (input.mouseMove > 2)
        g.viewerIdleTime = 0.01f;
    // The old value is kept so that the log line is written only in the frame that crosses the
    // limit: 2990 to 3006 logs, 3006 to 3022 doesn't.
    const float idleBefore = g.viewerIdleTime;
    g.viewerIdleTime += g_FrameDeltaMs;
    if (idleBefore <= 3000.0f && g.viewerIdleTime > 3000.0f)
        Eng_DebugLog("Gallery: the viewer's caption hides\n");
    if (g.viewerIdleTime <= 8000.0f) {
        for (int k = 4; k <= 6; ++k)
            view[size_t(k)].Update(input);
        if (view[4].ConsumeClick() && g.viewedImage != 0) {
            g.viewerPicture.ReleaseTexture();
            --g.viewedImage;
            Gallery_ImageEntryInput(g.images[size_t(g.viewedImage)], g.viewedImage, true);
            // Keeps the grid's page in step with the viewer. From picture 9 on page 1, a step back
            // gives 8 = 1 * 9 - 1, so the page becomes 0; going forward from 8 on page 0 gives 9 =
            // 0 * 9 + 9 and page 1.
            if (g.viewedImage == g.imagePage * 9 - 1)
                --g.imagePage;
        }
        if (view[5].ConsumeClick() && g.viewedImage != g.imageCount - 1) {
            g.viewerPicture.ReleaseTexture();
            ++g.viewedImage;
            Gallery_ImageEntryInput(g.images[size_t(g.viewedImage)], g.viewedImage, true);
            if (g.viewedImage == g.imagePage * 9 + 9)
                ++g.imagePage;
        }
        if (view[6].ConsumeClick() && g.imageViewerOpen) {
            CloseViewer();
            return;
        }
    }
    // Stands outside the idle test, so the right button closes the viewer however long the mouse
    // has rested.
    if (input.rightButton == INPUT_PRESSED && g.imageViewerOpen)
        CloseViewer();
}

// Whether the viewer's caption and buttons show (three seconds after the last movement).
static bool ViewerControlsShown()
{
    return g_Gallery.viewerIdleTime <= 3000.0f;
}

void Gallery_DrawImagesPage()
{
    SGalleryState& g = g_Gallery;
    GalleryPool& view = g.pools[GALLERY_POOL_IMAGE_VIEW];
    if (!g.imageViewerOpen) {
        for (int32_t k = g.imagePage * 9; k < g.imagePage * 9 + 9 && size_t(k) < g.images.size(); ++k)
            g.images[size_t(k)].thumbnail.Draw();
        if (view.size() >= 4) {
            // On the first page the previous and first arrows are left out, on the last page the
            // next and last ones, matching the moves that Gallery_RunPager refuses.
            if (g.imagePage != 0) {
                view[0].Draw();
                view[2].Draw();
            }
            if (g.imagePage != g.lastImagePage) {
                view[1].Draw();
                view[3].Draw();
            }
        }
        Text_DrawMidlineF(g.imagePageText, float(Gallery_CentreX()), float(g.panelBottom - 15), 0.0f, 0xFF5A5A5Au, 0,
                          false, false);
        return;
    }
    g.viewerBackdrop.Draw();
    if (g.viewerPicture.GetTexture())
        g.viewerPicture.Draw();
    // The pointer hides with the controls.
    g_PointerAlpha = 0;
    if (!ViewerControlsShown() || view.size() < 7)
        return;
    g_PointerAlpha = 255;
    const float W = float(g_ResolutionWidth), H = float(g_ResolutionHeight);
    // The box grows by 10 pixels for each unit of caption length, up to nine tenths of the screen:
    // at 800 wide, length 50 gives 500, while length 100 is cut from 1000 to 720.
    const float w = std::min(10.0f * float(g.infoBar.GetCaptionString().size()), 0.9f * W);
    View_DrawMessageBox(W / 2.0f - w / 2.0f, H - 40.0f, w, false);
    g.infoBar.SetSkin(kOwnImageStyle);
    g.infoBar.Draw();
    if (g.viewedImage != 0)
        view[4].Draw();
    if (g.viewedImage != g.imageCount - 1)
        view[5].Draw();
    view[6].Draw();
}
