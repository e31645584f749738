/*
 * Draws one frame of the shop from global state and changes hardly any of it. Shop_DrawScene runs
 * the whole pass from back to front, and DrawOverlay picks the layer that belongs to g_ShopState.
 * The label buttons are shared objects, so drawing and hit testing each place them before use and
 * must agree on position and scale. Shop_InstallSceneDrawing hooks the drawing and two button
 * tests into g_ShopScreenCalls, through which the scene reaches them.
 */
#include "shop/shop_scene_draw.h"

#include <algorithm>
#include <cmath>

#include "database/card_def.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "engine/math_utils.h"
#include "frontend/ui/menu_snowfall.h"
#include "frontend/ui/mouse_pointer.h"
#include "frontend/ui/shared_label_buttons.h"
#include "frontend/ui/tooltip.h"
#include "frontend/ui/window_box.h"
#include "matchview/card_drawing.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/window_services.h"
#include "shell/board_piece_textures.h"
#include "shell/game_globals.h"
#include "shell/interface_sheets.h"
#include "shell/placeholder_frame.h"
#include "shell/screen_fade.h"
#include "shop/arcade_screen.h"
#include "shop/crate_opening_draw.h"
#include "shop/currency_window.h"
#include "shop/shop_item_preview.h"
#include "shop/shop_item_window_build.h"
#include "shop/shop_preview_draw.h"
#include "shop/shop_scene.h"
#include "shop/shop_texts.h"

SShopDrawCalls g_ShopDrawCalls;
CTexture* g_ShopPictTexture = nullptr;

namespace {

constexpr float kPi = 3.14159265f;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kDim = 0xFF7F7F7Fu;
// The hover index shared by the exit button and the error box's OK button; the confirmation's
// buttons use 0 and 1.
constexpr int kExitIndex = 999;

struct SScreen {
    int W, H, cx, cy;
};

SScreen Screen()
{
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    return {W, H, W / 2, H / 2};
}

// The id of the selected catalogue item, or -1 when the index lies outside g_ShopItems, so the
// overlays can ask for it even with no selection.
int32_t SelectedId()
{
    if (g_ShopSelectedIndex < 0 || g_ShopSelectedIndex >= int(g_ShopItems.size()))
        return -1;
    return g_ShopItems[size_t(g_ShopSelectedIndex)].id;
}

void Dim(const SScreen&)
{
    Shop_DimScreen();
}

void Banner(const SScreen&, uint32_t colour)
{
    Shop_DrawBanner(colour);
}

// The source corners are inclusive: 420 to 459 covers 40 texels. A sheet that is not loaded is
// skipped, so callers need no null test.
void Blit(CTexture* texture, int l, int t, int r, int b, int sl, int st, int sr, int sb, uint32_t colour = kWhite)
{
    if (texture)
        texture->DrawRectInclusive(l, t, r, b, 0.0f, sl, st, sr, sb, colour, BLEND_ALPHA);
}

void Avatar(int l, int t, int r, int b, int pose)
{
    Shop_DrawAvatar(l, t, r, b, pose);
}

// Sets position, scale, rotation and colour on every draw, because the same button object is
// placed elsewhere by other callers: style 63 is both the confirm button and the error box's OK.
void CaptionButton(int style, int x, int y, float scale, uint32_t colour)
{
    CQZALabelButton* button = Menu_GetSharedLabelButton(style);
    if (!button)
        return;
    button->SetPosition(float(x), float(y));
    button->SetScale(scale, scale, 1.0f);
    button->SetRotation(0.0f);
    button->SetColor(colour);
    button->Draw();
}

// Has three outcomes: the animated dots until a result arrives, nothing more after a success, and
// the error box after a failure.
void DrawWaitOrError(const SScreen& s)
{
    Dim(s);
    Shop_DrawPetArrival(SelectedId());
    if (!g_ShopSteamResult.arrived) {
        Profile_DrawWindowBox(float(s.cx - 175), float(s.cy - 50), 350.0f, 100.0f);
        CTexture* dots = g_PrepareSheets[1];
        for (int k = -4; k <= 4; ++k) {
            // Nine dots, 25 px apart, swell between scale 0.6 and 0.8. The 0.5 phase step per dot
            // makes the swelling run along the row as a wave.
            const float scale = 0.7f + 0.1f * std::sin(0.5f * float(k) + 0.1f * float(g_UpdateCounter));
            const int half = int(10.0f * scale);
            const int x = s.cx + 25 * k;
            Blit(dots, x - half, s.cy - half, x + half, s.cy + half, 420, 0, 459, 39);
        }
        return;
    }
    if (g_ShopSteamResult.succeeded)
        return;
    STextObject text = Shop_GetText(kShopTextPurchaseError);
    // The box follows the measured text with 50 px to spare on each side, so a longer translation
    // widens it.
    const int width = text.width + 100;
    Profile_DrawWindowBox(float(s.cx - width / 2), float(s.cy - 50), float(width), 100.0f);
    Text_DrawCentered(text, s.cx, s.cy - text.height / 2, 0.0f, 0xFF606060u, false, false);
    // Shop_IsErrorOkClicked repeats this offset of 190 and scale of 1.1; change them together or
    // the click area leaves the picture.
    CaptionButton(63, s.cx, s.cy + 190, 1.1f, g_ShopHoverIndex == kExitIndex ? kWhite : kDim);
}

// Serves two states: with shown false the card flies in and grows, with shown true it rests beside
// its rosette. The last size and place of the growth equal those of the resting card, so the
// change of state shows no jump.
void DrawCardReveal(const SScreen& s, bool shown)
{
    const int f = g_ShopStateFrames;
    const bool small = s.H < 700;
    Dim(s);
    Banner(s, kShopBannerGreen);
    Blit(g_ShopPictTexture, s.cx, s.cy + 75, s.cx + 200, s.cy + 105, 800, 0, 949, 49, 0xC8FFFFFFu);
    // The avatar turns once in 10 frames. Its half width c is negative in frames 3 to 7, which
    // puts l beyond r and mirrors it. The pose changes past three quarters of the turn, from frame
    // 8 on.
    const float a = std::min(2 * kPi, 2 * kPi * float(f) / 10.0f);
    const int c = int(120.0f * std::cos(a));
    const bool turned = a >= 4.712389f;
    Avatar(s.cx + 100 - c, s.cy - 140, s.cx + 100 + c, s.cy + 100, shown ? (turned ? 3 : 5) : (turned ? 5 : 0));
    const int32_t card = g_ShopRevealCardId;
    if (!shown) {
        if (f < 40) {
            // One spin takes 5 frames. In the frames where f % 5 is 2 or 3 the cosine is negative,
            // so id 2 is drawn instead of the card, and fabs keeps the scale positive.
            const float spin = std::cos(2 * kPi * float(f % 5) / 5.0f);
            const float sx = (small ? 0.25f : 0.5f) * spin, sy = small ? 0.25f : 0.4f;
            const int x = s.cx + 100 - (small ? 6 : 8) * f;
            // Half a sine over 40 frames makes the arc: the card starts at cy - 100, peaks at cy -
            // 300 in frame 20 and comes down again.
            const int y = s.cy - int(200.0f * std::sin(kPi * float(f % 40) / 40.0f)) - 100;
            View_DrawCard(sx < 0 ? 2 : card, 2, x, y, std::fabs(sx), sy, 0.0f, kWhite, false, false);
        } else if (small) {
            // The scale goes from 0.25 to 0.75 in 10 frames while the card sinks from cy - 100 to
            // cy, since 200 * 0.5 cancels the 100.
            const float k = std::min(0.75f, 0.25f + 0.05f * float(f - 40));
            View_DrawCard(card, 2, s.cx - 100, s.cy + int(200.0f * (k - 0.25f)) - 100, k, k, 0.0f, kWhite, false,
                          false);
        } else {
            const float k = std::min(1.0f, 0.3f + 0.072f * float(f - 40));
            View_DrawCard(card, 2, s.cx - 180, s.cy, k, k, 0.0f, kWhite, false, false);
        }
        return;
    }
    const SCardDef* def = Db_FindCard(card);
    // The rosettes lie side by side, 200 texels wide, so grade 3 reads columns 400 to 599. The
    // clamp keeps the source inside the five columns, and an unknown card counts as grade 1.
    const int g = std::clamp(def ? def->rarity : 1, 1, 5);
    Blit(g_ShopPictTexture, s.cx + 120, s.cy - 220, s.cx + 320, s.cy - 20, 200 * g - 200, 520, 200 * g - 1, 719);
    if (small)
        View_DrawCard(card, 2, s.cx - 100, s.cy, 0.75f, 0.75f, 0.0f, kWhite, false, false);
    else
        View_DrawCard(card, 2, s.cx - 180, s.cy, 1.0f, 1.0f, 0.0f, kWhite, false, false);
    const int counter = g_ShopFrameCounter;
    if (counter > 100) {
        const int e = small ? 200 : 270;
        // The alpha swings around 163 by at most 92, so it stays within 71 to 255 and the shift by
        // 24 loses no bits. The period is 100 frames here and 50 for the mark of a new card below.
        const uint32_t alpha = uint32_t(0xA3 + int(92.0f * std::sin(2 * kPi * float(counter % 100) / 100.0f)));
        Blit(g_ShopSystemTexture, s.cx - 125, s.cy + e - 15, s.cx + 125, s.cy + e + 15, 0, 308, 249, 337,
             alpha << 24 | 0xFFFFFFu);
    }
    if (g_ShopRevealCardIsNew) {
        const int bx = small ? s.cx - 220 : s.cx - 343, by = small ? s.cy - 170 : s.cy - 231;
        const uint32_t alpha = uint32_t(0xA3 + int(92.0f * std::sin(2 * kPi * float(counter % 50) / 50.0f)));
        Blit(g_ShopSystemTexture, bx - 60, by - 58, bx + 60, by + 58, 0, 340, 119, 456, alpha << 24 | 0xFFFFFFu);
    }
}

// States without a case, such as browsing, add nothing over the windows.
void DrawOverlay(const SScreen& s)
{
    const int32_t v = SelectedId();
    switch (g_ShopState) {
    case SHOP_STATE_CONFIRMING:
        Dim(s);
        Shop_DrawItemPreview(v);
        for (int i = 0; i < 2; ++i) {
            int x = 0, y = 0;
            Shop_GetConfirmButtonCentre(i, v, x, y);
            CaptionButton(63 + i, x, y, 1.1f, g_ShopHoverIndex == i ? kWhite : kDim);
        }
        Shop_DrawPetArrival(v);
        break;
    case SHOP_STATE_WAITING: DrawWaitOrError(s); break;
    case SHOP_STATE_CARD_REVEAL: DrawCardReveal(s, false); break;
    case SHOP_STATE_CARD_SHOWN: DrawCardReveal(s, true); break;
    case SHOP_STATE_DICE_SHOWN: {
        Dim(s);
        Banner(s, kShopBannerGreen);
        // Only the top edge moves, by up to 3 px, while the bottom stays put, so the avatar seems
        // to breathe. Its l is greater than its r, which mirrors it.
        const int bob = int(3.0f * std::sin(2 * kPi * float(g_ShopStateFrames % 50) / 50.0f));
        Avatar(s.cx + 48, s.cy - 126 - bob, s.cx - 208, s.cy + 120, 3);
        Shop_DrawTossedDie(v);
        break;
    }
    case SHOP_STATE_CRATE_WAITING:
    case SHOP_STATE_CRATE_OPENED:
        Banner(s, kShopBannerPlain);
        Shop_DrawCrateOpening();
        break;
    default: break;
    }
}

} // namespace

void Shop_GetExitButtonCentre(int& x, int& y)
{
    x = g_ResolutionWidth - 105;
    y = g_ResolutionHeight - 82;
}

// The buttons stand 120 px left and right of the centre. Ids 1000 to 1003 use cy + 240, all others
// cy + 180.
void Shop_GetConfirmButtonCentre(int i, int32_t itemId, int& x, int& y)
{
    const SScreen s = Screen();
    x = s.cx - 120 + 240 * i;
    y = s.cy + (itemId >= 1000 && itemId <= 1003 ? 240 : 180);
}

void Shop_DrawScene()
{
    if (!Game_IsDrawingUpdate())
        return;
    // The arcade's animation and the dome's pets are rendered off screen before the frame.
    Arcade_RenderDisplay();
    Arcade_RenderDomePets();
    // Nothing has been opened yet at this point, so a refusal can return without Eng_EndScene.
    if (!Eng_BeginScene())
        return;
    const SScreen s = Screen();
    // The sheet is taken again each frame, but only from a full set of four; otherwise the pointer
    // keeps its earlier value.
    if (g_ShopSheets.size() == 4)
        g_ShopPictTexture = g_ShopSheets[1];
    Eng_ClearColor(0xFFDD9955u);
    Eng_ClearDepth(1.0f);
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_DrawGradientRect(0, 0, s.W, s.H, 0xFFFFFFFFu, 0xFFFFE6C8u, 0xFFFFC896u, 0xFFFFE1C8u);
    Eng_End2DDraw();
    Menu_DrawSnowfallBack(g_Snowfall, 60.0f, s.H);
    Menu_DrawSnowfallFront(g_Snowfall, 60.0f, s.H);
    if (g_ShopDrawCalls.drawHeaderEmblem)
        g_ShopDrawCalls.drawHeaderEmblem();
    if (g_ShopItemWindow)
        g_ShopItemWindow->Draw();
    if (g_ShopCurrencyWindow && !Arcade_IsMachineRunning())
        g_ShopCurrencyWindow->Draw();
    // The exit button is drawn only while the arcade is idle.
    if (Arcade_IsIdle()) {
        int x = 0, y = 0;
        Shop_GetExitButtonCentre(x, y);
        CaptionButton(62, x, y, 1.4f, g_ShopHoverIndex == kExitIndex ? kWhite : kDim);
    }
    DrawOverlay(s);
    if (g_ShopDrawCalls.drawTitleHeader)
        g_ShopDrawCalls.drawTitleHeader();
    if (g_SharedTooltip && g_SharedTooltip->IsVisible())
        g_SharedTooltip->Draw();
    if (g_ShopDrawCalls.drawHelpLine)
        g_ShopDrawCalls.drawHelpLine();
    // The fade comes after the windows, texts and overlays so that it covers them, and before the
    // pointer, which stays bright. The card reveal shows no pointer.
    Game_DrawScreenFade();
    if (g_ShopState != SHOP_STATE_CARD_REVEAL)
        Menu_DrawPointer();
    Game_PresentScaledScreen();
    Eng_EndScene();
    // Without the present the window keeps the main menu's last frame, black from its fade. In
    // borderless mode the game draws into its own target, made current again after a present.
    if (D3D_SUCCEEDED(Eng_Present()) && g_BorderlessMode && g_BorderlessTarget)
        g_BorderlessTarget->SetAsRenderTarget();
}

// Places the shared button exactly as Shop_DrawScene does before testing it, so the answer doesn't
// depend on who used the button last. Without a button it counts as not hovered.
bool Shop_IsExitButtonHovered()
{
    CQZALabelButton* button = Menu_GetSharedLabelButton(62);
    if (!button)
        return false;
    int x = 0, y = 0;
    Shop_GetExitButtonCentre(x, y);
    button->SetPosition(float(x), float(y));
    button->SetScale(1.4f, 1.4f, 1.0f);
    return button->HitTest(true);
}

bool Shop_IsErrorOkClicked(const SInputState& input)
{
    CQZALabelButton* button = Menu_GetSharedLabelButton(63);
    if (!button)
        return false;
    const SScreen s = Screen();
    button->SetPosition(float(s.cx), float(s.cy + 190));
    button->SetScale(1.1f, 1.1f, 1.0f);
    // The button must take in this input before IsClicked is asked, and it must already stand in
    // its place when it does.
    button->Update(input);
    return button->IsClicked();
}

void Shop_InstallSceneDrawing()
{
    g_ShopScreenCalls.draw = Shop_DrawScene;
    g_ShopScreenCalls.backButtonHovered = Shop_IsExitButtonHovered;
    g_ShopScreenCalls.errorOkClicked = Shop_IsErrorOkClicked;
}
