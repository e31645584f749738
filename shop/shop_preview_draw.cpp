/*
 * Draws the large preview of a shop item, picking the picture from the range its numeric id falls
 * in. Shop_DrawItemPreview is the dispatcher; the helpers before it draw figures, bags, crates and
 * fields around the screen centre, while pets have their own entry point. Animation is computed
 * from g_ShopStateFrames, so the helpers keep no timers of their own. The camera and the crate
 * tooltip persist between frames until Shop_ReleasePreviewDrawing frees them.
 */
#include "shop/shop_preview_draw.h"

#include <algorithm>
#include <cmath>

#include "board/field_background.h"
#include "board/field_flyers.h"
#include "board/field_info.h"
#include "board/field_particles.h"
#include "database/roster.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "engine/math_utils.h"
#include "frontend/ui/tooltip.h"
#include "matchview/board_models.h"
#include "matchview/board_pass.h"
#include "matchview/card_drawing.h"
#include "matchview/message_popups.h"
#include "shell/base/display_state.h"
#include "shell/board_piece_textures.h"
#include "shell/menu_event_textures.h"
#include "shop/crate_prize_rolls.h"
#include "shop/pet_graphics.h"
#include "shop/pet_ownership.h"
#include "shop/shop_catalogue.h"
#include "shop/shop_item_preview.h"
#include "shop/shop_purchase_grants.h"
#include "shop/shop_scene.h"
#include "shop/shop_scene_draw.h"

// This and the tooltip are created on first use and go back to null on release, so a later preview
// can create them again.
CCamera* g_ShopPreviewCamera = nullptr;
CQZATooltip* g_ShopCrateTooltip = nullptr;

namespace {

constexpr float kPi = 3.14159265f;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr int kBasePlateModel = 44;

struct SScreen {
    int W, H, cx, cy;
};

// Read anew for each drawing call, so a changed resolution takes effect at once.
SScreen Screen()
{
    return {g_ResolutionWidth, g_ResolutionHeight, g_ResolutionWidth / 2, g_ResolutionHeight / 2};
}

// Both ends are included.
bool In(int32_t v, int32_t lo, int32_t hi)
{
    return v >= lo && v <= hi;
}

// The source box comes first, then the screen box. A null texture draws nothing, which lets
// callers pass optional pictures unchecked.
void Picture(CTexture* texture, int sl, int st, int sr, int sb, int l, int t, int r, int b)
{
    if (texture)
        texture->DrawRectInclusive(l, t, r, b, 0.0f, sl, st, sr, sb, kWhite, BLEND_ALPHA);
}

// The figures turn in once: their half width narrows through zero (mirrored) and widens back to
// 120 px over the first ten frames.
int FlipHalfWidth()
{
    // The angle stops at a full turn: frame 0 gives 120, frame 5 gives -120, which swaps left and
    // right, and from frame 10 on the width stays at its full size.
    const float a = std::min(2 * kPi, 2 * kPi * float(g_ShopStateFrames) / 10.0f);
    return int(120.0f * std::cos(a));
}

int Pulse()
{
    // Repeats after 50 frames. The whole frames nearest the peak give 3.99, cut to 3, so the
    // result runs from 1 to 7.
    return 4 + int(4.0f * std::sin(2 * kPi * float(g_ShopStateFrames % 50) / 50.0f));
}

void Figure(int n, int l, int t, int r, int b)
{
    // Draws nothing until a figure routine has been installed.
    if (g_ShopFigureCalls.draw)
        g_ShopFigureCalls.draw(n, l, t, r, b, -1);
}

// Figures 1..4 side by side from x, `step` apart.
void FourFigures(const SScreen& s, int x, int step)
{
    const int c = FlipHalfWidth();
    for (int n = 1; n <= 4; ++n) {
        const int at = x + (n - 1) * step;
        Figure(n, at - c, s.cy - 150, at + c, s.cy + 90);
    }
}

// Figure 1 in the middle, or figures 1 and 2 side by side for the paired outfits.
void OneOrTwoFigures(const SScreen& s, bool two)
{
    const int c = FlipHalfWidth();
    // A pair stands at cx - 60 and cx + 60, so it stays centred as a whole.
    const int x = two ? s.cx - 60 : s.cx;
    Figure(1, x - c, s.cy - 145, x + c, s.cy + 95);
    if (two)
        Figure(2, x + 120 - c, s.cy - 145, x + 120 + c, s.cy + 95);
}

void Digit(int d, int l, int t, int r, int b)
{
    // The range test guards the array index; a value that is not a single digit is skipped.
    if (d >= 0 && d <= 9)
        Picture(g_MessagePopupDigits[d], 0, 0, 63, 63, l, t, r, b);
}

void Bag(const SScreen& s)
{
    // The back goes first and sits 30 px lower than the front, so the front covers it and what is
    // drawn next lies over both.
    Picture(g_BagBackPictures[2], 0, 0, 511, 511, s.cx - 256, s.cy - 276, s.cx + 256, s.cy + 236);
    Picture(g_BagFrontPictures[6], 0, 0, 511, 511, s.cx - 256, s.cy - 306, s.cx + 256, s.cy + 206);
}

void DrawBagPreview(const SScreen& s, int32_t v)
{
    Bag(s);
    // Shared box for 64 px digits: two digits meet at the centre line, while a single one is
    // centred on it.
    const int l = s.cx - 64, t = s.cy - 82, b = s.cy - 18;
    switch (v) {
    case 5010:
        Picture(g_CandyCanePictures[0], 0, 0, 255, 255, s.cx - 128, s.cy - 178, s.cx + 128, s.cy + 78);
        Digit(1, s.cx - 32, t, s.cx + 32, b);
        break;
    case 5011:
        Picture(g_CandyCanePictures[1], 0, 0, 255, 255, s.cx - 128, s.cy - 178, s.cx + 128, s.cy + 78);
        Digit(1, l, t, s.cx, b);
        Digit(0, s.cx, t, s.cx + 64, b);
        break;
    case 5385:
        Picture(g_VornPicture, 0, 0, 127, 127, s.cx - 108, s.cy - 178, s.cx + 148, s.cy + 78);
        Digit(1, s.cx - 32, t, s.cx + 32, b);
        break;
    // Shop_DrawItemPreview sends 5386 here, which shows the number 50.
    default:
        Picture(g_ShopStarTexture ? g_ShopStarTexture : g_StarPicture, 0, 0, 127, 127, s.cx - 96, s.cy - 146,
                s.cx + 96, s.cy + 46);
        Digit(5, l, t, s.cx, b);
        Digit(0, s.cx, t, s.cx + 64, b);
        break;
    }
}

void DrawCratePreview(const SScreen& s, int32_t v)
{
    // Ids 7000 to 7003 become kinds 0 to 3.
    const int kind = v - 7000;
    auto frame = [](int k, int j) -> CTexture* {
        // Frames of all crates lie in one flat list, kCrateFrames per kind. An index past its end
        // gives null, which Picture skips.
        const size_t at = size_t(k) * kCrateFrames + size_t(j);
        return at < g_ShopCrateFrames.size() ? g_ShopCrateFrames[at] : nullptr;
    };
    if (kind == 3)
        Picture(frame(3, 0), 0, 0, 255, 255, s.cx - 123, s.cy - 138, s.cx + 133, s.cy + 118);
    else if (kind == 2)
        Picture(frame(2, 21), 0, 0, 511, 511, s.cx - 211, s.cy - 376, s.cx + 301, s.cy + 136);
    else
        Picture(frame(kind, 0), 0, 0, 511, 511, s.cx - 231, s.cy - 376, s.cx + 281, s.cy + 136);
    if (g_ShopCrateContents.empty())
        return;
    if (!g_ShopCrateTooltip)
        g_ShopCrateTooltip = new CQZATooltip();
    CQZATooltip& tip = *g_ShopCrateTooltip;
    // Text is set only when it differs, because restarting the show delay on each frame would
    // begin the wait again and again.
    if (tip.GetText().text != g_ShopCrateContents) {
        tip.SetText(g_ShopCrateContents, 6, s.W - 120, s.H - 120);
        tip.RestartShowDelay();
    }
    tip.SetPosition(s.cx + 125, s.cy - 100);
    tip.SetOffset(10, 10);
    tip.Show();
    tip.Draw();
}

// The field in 3-D in the banner's strip, its panels at three quarters of their size.
void DrawFieldPreview(const SScreen& s, int32_t v)
{
    // An item without a known field draws nothing, not even the background.
    const int32_t f = Shop_GetFieldIndexForItem(v);
    if (f < 0 || f >= int32_t(g_FieldList.size()))
        return;
    const SFieldInfo& field = g_FieldList[size_t(f)];
    if (!g_ShopPreviewCamera)
        g_ShopPreviewCamera = CCamera::Create();
    CCamera& camera = *g_ShopPreviewCamera;
    const SVector3 eye{500.0f, 500.0f, 500.0f}, target{0.0f, 0.0f, 0.0f}, up{0.0f, 0.0f, 1.0f};
    // Aims the camera with a chosen view height. It is used twice: a third of the screen for the
    // background strip, then the full height for the panels.
    auto look = [&](float height) {
        camera.SetOrthographic(float(s.W), height, 1.0f, 5000.0f);
        camera.Reset();
        camera.LookAt(eye, target, &up);
        camera.UpdateViewMatrix();
        camera.Apply();
    };
    look(float(s.H / 3));
    Board_DrawFieldPreview(f, 1, camera, 0);
    switch (field.decorationKind) {
    case 2: Board_DrawFieldParticles(); break;
    case 4: Board_DrawFlyerLayer(); break;
    case 5: Board_DrawPetalLayer(); break;
    default: break;
    }
    // The viewport returns to the whole screen together with the full projection height; changing
    // only one would distort the panels.
    Eng_SetViewport(0, 0, s.W, s.H);
    look(float(s.H));
    // Protects the loop from reading past the panel list when the stated size and the stored
    // panels disagree.
    if (field.width <= 0 || field.height <= 0 ||
        field.panels.size() < size_t(field.width) * size_t(field.height))
        return;
    SBoardModelDraw how;
    how.scale[0] = how.scale[1] = 0.75f;
    const int w = field.width, h = field.height;
    for (int i = 0; i < w * h; ++i) {
        const CPanel& panel = field.panels[size_t(i)];
        const int base = panel.GetBaseKind();
        // These two kinds leave a gap in the board: neither plate nor panel is drawn.
        if (base == 0 || base == 18)
            continue;
        const int col = i % w, row = i / w;
        // Centres the grid on the origin for odd and even sizes alike: five columns run from -128
        // to 128 with the third at 0, four run from -96 to 96.
        const float x = float(64 * col - 64 * (w / 2) + 32 - 32 * (w % 2));
        const float y = float(64 * row - 64 * (h / 2) + 32 - 32 * (h % 2));
        // Positions shrink by the same 0.75 as the models, so the 64 unit spacing becomes 48 and
        // the panels keep their proportions.
        View_DrawBoardModel(g_PanelModels[kBasePlateModel], View_Point(0.75f * x, 0.75f * y, 0.0f), how);
        const int model = View_GetPanelModelIndex(panel);
        // A negative index means the panel has no model of its own and only the plate shows.
        if (model >= 0)
            View_DrawBoardModel(g_PanelModels[model], View_Point(0.75f * x, 0.75f * y, 0.0f), how);
    }
}

void DrawCard(const SScreen& s, int32_t card)
{
    View_DrawCard(card, 2, s.cx, s.cy - 50, 0.6f, 0.6f, 0.0f, kWhite, false, false);
}

// The outfits of these units are shown on two figures instead of one.
bool IsPairedOutfitUnit(int32_t unit)
{
    return unit == 101 || unit == 105;
}

} // namespace

// Lays half-opaque black over everything drawn so far, so it has to come before the preview
// itself.
void Shop_DimScreen()
{
    const SScreen s = Screen();
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_FillRect(0, 0, s.W, s.H, 0x80000000u);
    Eng_End2DDraw();
}

// A band 240 px high around the centre: 100 px of plain colour, then 140 px of gradient between
// the colour and white. The 6 px grey edges straddle its borders and are drawn last to stay on
// top.
void Shop_DrawBanner(uint32_t colour)
{
    const SScreen s = Screen();
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_DrawGradientRect(0, s.cy - 20, s.W, s.cy + 120, colour, colour, kWhite, kWhite);
    Eng_FillRect(0, s.cy - 120, s.W, s.cy - 20, colour);
    Eng_End2DDraw();
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_FillRect(0, s.cy - 123, s.W, s.cy - 117, 0xFF646464u);
    Eng_FillRect(0, s.cy + 117, s.W, s.cy + 123, 0xFF646464u);
    Eng_End2DDraw();
}

void Shop_DrawAvatar(int l, int t, int r, int b, int pose)
{
    if (g_ShopDrawCalls.drawAvatar)
        g_ShopDrawCalls.drawAvatar(l, t, r, b, pose);
}

void Shop_DrawTossedDie(int32_t itemId)
{
    const SShopDiceToss& t = g_ShopDiceToss;
    if (!t.active)
        return;
    const int32_t skin = Shop_GetDiceIdForItem(itemId);
    // The skin must be checked against both bounds before it indexes the texture array.
    if (skin < 0 || skin >= kDiceSkinCount || !g_DiceTextures[skin])
        return;
    const SScreen s = Screen();
    // The column advances every 5 frames through 4 pictures, so frame 12 gives column 2 at x 128
    // and frame 20 starts again; the row is the face.
    const int sx = ((t.frame / 5) % 4) * 64, sy = t.face * 64;
    // Screen y grows downwards, so subtracting t.y makes a larger value lift the die.
    const int x = s.cx - 80 + int(t.x), y = s.cy - 10 - int(t.y);
    // Turns 20 degrees per frame, a full turn in 18 frames.
    g_DiceTextures[skin]->DrawRectRotated(x - 32, y + 48, x + 32, y + 112, 0.0f, sx, sy, sx + 63, sy + 63,
                                          -Eng_DegreesToAngle((20 * t.frame) % 360), kWhite, BLEND_ALPHA, 0,
                                          0.5f, 0.5f);
}

// The first matching range wins, so a new id range must not be hidden by an earlier branch. Ids
// that match none draw nothing.
void Shop_DrawItemPreview(int32_t v)
{
    static const int32_t kPackCards[] = {86, 87, 88, 89, 90, 91};
    const SScreen s = Screen();
    const int frames = g_ShopStateFrames;
    if (v == 11 || v == 12 || In(v, 15, 18)) {
        // Closes the gap in the ids: 11 and 12 give 0 and 1, 15 to 18 give 2 to 5.
        const int k = v == 11 ? 0 : v == 12 ? 1 : v - 13;
        Picture(g_ShopPreviewTextures[k], 0, 0, 511, 511, s.cx - 200, s.cy - 250, s.cx + 200, s.cy + 150);
    } else if (In(v, 50, 99)) {
        DrawCard(s, v);
    } else if (v == 100 || v == 102 || v == 104) {
        Shop_DrawBanner(kShopBannerPlain);
        // The even ids 100, 102 and 104 use textures 6, 7 and 8, directly after those above.
        Picture(g_ShopPreviewTextures[6 + (v - 100) / 2], 0, 0, 511, 511, s.cx - 200, s.cy - 200, s.cx + 200,
                s.cy + 200);
    } else if (v == 101 || v == 103 || In(v, 105, 108)) {
        // Maps 101, 103 and 105 to 108 onto entries 0 to 5, so 105 shows card 88.
        DrawCard(s, kPackCards[v == 101 ? 0 : v == 103 ? 1 : v - 103]);
    } else if (In(v, 200, 599)) {
        DrawFieldPreview(s, v);
    } else if (In(v, 1000, 1999)) {
        Shop_DrawBanner(kShopBannerGreen);
        const int bob = int(3.0f * std::sin(2 * kPi * float(frames % 50) / 50.0f));
        const int pose = frames < 20 ? 0 : frames < 150 ? 5 : 0;
        // The left edge is given to the right of the right edge, which mirrors the avatar; its
        // height moves with the bob.
        Shop_DrawAvatar(s.cx + 48, s.cy - 126 - bob, s.cx - 208, s.cy + 120, pose);
        Shop_DrawTossedDie(v);
    } else if (In(v, 2000, 2999)) {
        Shop_DrawBanner(kShopBannerPlain);
        const bool wide = In(v, 2015, 2017);
        // The wide items place the figures 188 px apart instead of 120 and so start further left.
        FourFigures(s, !wide ? s.cx - 184 : v == 2015 ? s.cx - 294 : s.cx - 284, wide ? 188 : 120);
    } else if (In(v, 3000, 3099) || v == 3100 || v == 3200 || v == 4000 || v == 5300) {
        Shop_DrawBanner(kShopBannerPlain);
        FourFigures(s, s.cx - 184, 120);
    } else if (In(v, 4100, 4132) || In(v, 4200, 4247)) {
        Shop_DrawBanner(kShopBannerPlain);
        OneOrTwoFigures(s, v == 4103 || v == 4104 || v == 4203 || v == 4204);
    } else if (v == 5000) {
        Shop_DrawBanner(kShopBannerPlain);
        FourFigures(s, s.cx - 224, 120);
        // Both dice share this height and bob together, the second 60 px below the first.
        const int y1 = s.cy - 30 - Pulse() / 2;
        for (int k = 0; k < 2; ++k)
            if (CTexture* dice = g_DiceTextures[1 + k])
                Picture(dice, 192, 0, 255, 63, s.cx + 224, y1 - 32 + 60 * k, s.cx + 288, y1 + 32 + 60 * k);
    } else if (v == 5010 || v == 5011 || v == 5385 || v == 5386) {
        DrawBagPreview(s, v);
    } else if (In(v, 5330, 5383)) {
        Shop_DrawBanner(kShopBannerPlain);
        const int c = FlipHalfWidth();
        Figure(1, s.cx - c, s.cy - 145, s.cx + c, s.cy + 95);
    } else if (Shop_IsEventCurrencyItem(g_ShopSelectedIndex, false)) {
        // The test above looks at the selected index rather than at v, so v must be the selected
        // item for this branch to be right.
        Shop_DrawBanner(kShopBannerEvent);
        OneOrTwoFigures(s, v == 5103 || v == 5104);
    } else if (In(v, 7000, 7003)) {
        Shop_DrawBanner(kShopBannerPlain);
        DrawCratePreview(s, v);
    } else if (In(v, 7100, 7315) || In(v, 7416, 7631)) {
        Shop_DrawBanner(kShopBannerPlain);
        // Four consecutive ids belong to one roster entry in both ranges: 7100 to 7103 and 7416 to
        // 7419 give 0, 7104 and 7420 give 1.
        const int32_t roster = (v - (v >= 7416 ? 7416 : 7100)) / 4;
        OneOrTwoFigures(s, IsPairedOutfitUnit(Text_GetUnitIdForRosterIndex(roster)));
    }
}

// Turns three id ranges into pet ids 2 to 6, 8 to 12 and 14 to 18, for example 5306 into 8. Zero
// means the item is not a pet.
int32_t Shop_GetPreviewPetId(int32_t v)
{
    if (In(v, 5301, 5305))
        return v - 5299;
    if (In(v, 5306, 5310))
        return v - 5298;
    if (In(v, 5387, 5391))
        return v - 5373;
    return 0;
}

void Shop_DrawPetArrival(int32_t v)
{
    const int32_t pet = Shop_GetPreviewPetId(v);
    if (pet == 0)
        return;
    const SScreen s = Screen();
    Shop_DrawBanner(kShopBannerPet);
    const float t = 0.1f * float(g_ShopStateFrames);
    // Mirrored by its swapped edges, and offset in phase so that the avatar and a floating pet do
    // not bob in step.
    Shop_DrawAvatar(s.cx - 30, s.cy - 150 + int(3.0f * std::sin(t - 10.0f)), s.cx - 270, s.cy + 90, 0);
    // A sprite of 256 x 256 with its pivot at (179.2, 256), scaled 1.5 and standing at (cx, cy + 110):
    // a pet that floats bobs, the others breathe. The shown pet's own flag decides.
    float y = float(s.cy + 110), scaleY = 1.5f;
    if (Shop_IsPetIdFloating(pet))
        y += float(int(3.0f * std::sin(t)));
    else
        scaleY += 0.02f * std::sin(t);
    const int l = int(float(s.cx) - 179.2f * 1.5f), r = int(float(s.cx) + (256.0f - 179.2f) * 1.5f);
    // The top is worked out from the standing line, so breathing stretches the pet upwards,
    // between 1.48 and 1.52 times its height, while its base stays put.
    const int top = int(y - 256.0f * scaleY), bottom = int(y);
    Shop_DrawPetByIdInRect(pet, {l, top, r, bottom}, 0, kWhite, 0);
}

// Can be called repeatedly or before anything was drawn: the camera is checked, deleting a null
// tooltip does nothing, and both pointers end up null.
void Shop_ReleasePreviewDrawing()
{
    if (g_ShopPreviewCamera)
        g_ShopPreviewCamera->Release();
    g_ShopPreviewCamera = nullptr;
    delete g_ShopCrateTooltip;
    g_ShopCrateTooltip = nullptr;
}
