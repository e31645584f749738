// Drawing of the open pop-up notice: the veil, the band with its drifting stripes (or the field
// preview between two lines), the header picture, the title strip, the kind's content and the
// pulsing prompt.
#include <cmath>
#include <numbers>

#include "board/field_background.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "frontend/ui/basic_sprite.h"
#include "frontend/ui/menu_texts.h"
#include "frontend/unlock_popup.h"
#include "matchview/card_drawing.h"
#include "shell/board_piece_textures.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/interface_sheets.h"
#include "frontend/screen_records.h"
#include "shop/pet_graphics.h"
#include "shop/pet_ownership.h"
#include "shop/shop_item_cells.h"
#include "text/text_object.h"

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kLineGrey = 0xFF646464u;
constexpr uint32_t kTextGrey = 0xFF606060u;
// The number under which the prompt's text is looked up in the menu texts.
constexpr int kClickToProceed = 582;

// A source rectangle of the notice strips' sheet (right and bottom inclusive).
struct SStrip {
    int l, t, r, b;
};
constexpr SStrip kStripA{718, 8, 1015, 113};
constexpr SStrip kStripB{718, 248, 1015, 353};
SStrip StripOfKind(int n)
{
    // The strips lie 120 pixels apart: kind 1 starts at 8, the same as kStripA, and kind 3 at 248,
    // the same as kStripB.
    return {718, 120 * n - 112, 1015, 120 * n - 7};
}

void DrawStrip(const SStrip& s, int l, int t, int r, int b)
{
    // Without the sheet the strip is left out and the rest of the notice still draws.
    if (g_HudPlayerSheet2)
        g_HudPlayerSheet2->DrawRectInclusive(l, t, r, b, 0.0f, s.l, s.t, s.r, s.b, kWhite, BLEND_ALPHA);
}

uint32_t BandColour(int kind)
{
    switch (kind) {
    case UNLOCK_POPUP_DICE: return 0xFFA4FFA4u;
    case UNLOCK_POPUP_PETS: return 0xFFFFB7D4u;
    default: return 0xFFFFCF8Au;
    }
}

int Bob(int frame)
{
    // One swing lasts 50 frames. The cast cuts towards zero, so the offset takes whole values from
    // -2 to 2.
    return int(-3.0f * std::sin(kTwoPi * float(frame % 50) / 50.0f));
}

void DrawText(STextObject& text, int x, int y, int alignment = 1)
{
    Text_DrawMidline(text, x, y, alignment, kTextGrey, 0, false, false);
}

void DrawFigure(CMenuCharacter& figure, int l, int t, int r, int b, int pose, int layout)
{
    // The source is one 256-pixel square. Callers may give a left edge greater than the right one,
    // as the dice and pet notices do.
    figure.Draw({0, 0, 255, 255}, {l, t, r, b}, pose, kWhite, 1, layout, false);
}

void DrawFieldPreview(SUnlockPopupState& s, int W, int H, int cy)
{
    const int n = s.popup.fieldIndex;
    // The field is drawn with the camera as it stands, and only then is the camera aimed again.
    // The first frame thus uses the setup's position and later frames the one below.
    if (s.camera) {
        Board_DrawFieldPreview(n, 1, *s.camera, 0);
        Board_DrawFieldPreview(n, 3, *s.camera, 1);
        s.camera->SetOrthographic(float(W) / 2.0f, float(H) / 2.0f, 1.0f, 5000.0f);
        s.camera->Reset();
        const SVector3 eye{{400.0f, 450.0f, 300.0f}};
        const SVector3 target{{-100.0f, -50.0f, 0.0f}};
        const SVector3 up{{0.0f, 0.0f, 1.0f}};
        s.camera->LookAt(eye, target, &up);
        s.camera->UpdateViewMatrix();
        s.camera->Apply();
    }
    Eng_Begin2DDraw(BLEND_ALPHA);
    // The lines are 6 pixels thick and enclose a third of the screen height: at 720, they are
    // centred on 240 and 480.
    Eng_FillRect(0, cy - H / 6 - 3, W, cy - H / 6 + 3, kLineGrey);
    Eng_FillRect(0, cy + H / 6 - 3, W, cy + H / 6 + 3, kLineGrey);
    Eng_End2DDraw();
}

void DrawBand(const SUnlockPopupState& s, int W, int cx, int cy)
{
    const uint32_t top = BandColour(s.popup.kind);
    Eng_Begin2DDraw(BLEND_ALPHA);
    // The band is 240 pixels high: the upper 100 in the plain colour, the lower 140 fading to
    // white.
    Eng_FillRect(0, cy - 120, W, cy - 20, top);
    Eng_DrawGradientRect(0, cy - 20, W, cy + 120, top, top, kWhite, kWhite);
    Eng_End2DDraw();

    // The stripes drift down one pixel a frame and repeat every 260 pixels.
    if (g_DiceRollSheet) {
        // The viewport cuts the stripes off at the band's edges. It must be set back to the full
        // screen afterwards, or the rest of the notice would be cut as well.
        Eng_SetViewport(0, cy - 120, W, cy + 120);
        // The two columns stand at 350/800 of the width on either side of the centre: 560 pixels
        // each way on a 1280 screen.
        const int g0 = int(-350.0f * float(W) / 800.0f);
        const int g1 = g0 - int(-700.0f * float(W) / 800.0f);
        for (int g : {g0, g1})
            for (int o : {-260, 0, 260}) {
                // A stripe of 260 by 80 turned by 49152, three quarters of 65536, stands 260 high,
                // so copies 260 apart join without a gap. Three of them cover the band at every
                // step: at step 0 they reach from 560 above the centre to 220 below it, at step
                // 259 from 301 above to 479 below.
                const int t = cy + o - 210 + s.frameCounter % 260;
                g_DiceRollSheet->DrawRectRotatedInclusive(cx + g - 130, t, cx + g + 130, t + 80, 0.0f, 0, 50, 259, 99,
                                                          49152, 0x80FFFFFFu, BLEND_ALPHA, 0, 0.5f, 0.5f);
            }
        Eng_SetViewport(0, 0, W, g_ResolutionHeight);
    }
    Eng_Begin2DDraw(BLEND_ALPHA);
    // Drawn after the stripes and with the full viewport back, because the lines reach 3 pixels
    // beyond the band.
    Eng_FillRect(0, cy - 123, W, cy - 117, kLineGrey);
    Eng_FillRect(0, cy + 117, W, cy + 123, kLineGrey);
    Eng_End2DDraw();
}

void DrawTitleStrip(const SUnlockPopup& p, int cx, int cy)
{
    // A header picture takes the place of the title; the other kinds then put a strip beside their
    // own content instead. Item notices keep their title and move it below.
    if (p.headerPicture && p.kind != UNLOCK_POPUP_ITEMS)
        return;
    switch (p.kind) {
    case UNLOCK_POPUP_DICE: case UNLOCK_POPUP_PICTURE: case UNLOCK_POPUP_CARD: case UNLOCK_POPUP_MESSAGE:
        DrawStrip(kStripA, cx - 149, cy - 175, cx + 149, cy - 65);
        return;
    default: break;
    }
    if (p.alternateStrip) {
        DrawStrip(kStripB, cx - 149, cy - 175, cx + 149, cy - 65);
        return;
    }
    // Looks, items and pets can get here, and so can an unknown kind. The range keeps the computed
    // source row from leaving the strips.
    if (p.kind < 1 || p.kind > 9)
        return; // no strip of its own
    // Next to a header picture the strip sits 180 pixels further right and 130 lower than usual.
    if (p.headerPicture)
        DrawStrip(StripOfKind(p.kind), cx + 31, cy - 45, cx + 329, cy + 65);
    else
        DrawStrip(StripOfKind(p.kind), cx - 149, cy - 175, cx + 149, cy - 65);
}

void DrawLooks(SUnlockPopupState& s, int cx, int cy, int b)
{
    const SUnlockPopup& p = s.popup;
    const int n = int(s.figureUnits.size());
    if (n == 0)
        return;
    // Figures stand 130 apart around the centre: four of them at -195, -65, 65 and 195.
    int x0 = cx - 65 * (n - 1);
    // Up to five figures move 100 left to make room for a strip and the caption on their right.
    // With two figures the strip runs from 46 to 344 right of the centre. With more figures, or
    // without a header picture, the caption is not drawn.
    if (p.headerPicture && n <= 5) {
        x0 -= 100;
        DrawStrip(kStripA, x0 + 130 * n - 49, cy - 75, x0 + 130 * n + 249, cy + 35);
        DrawText(s.text, x0 + 130 * n + 100, cy + 60);
    }
    const int layout = p.itemViewLayout ? 4 : 0;
    // The bob moves only the top edge while the feet stay at cy + 110, so the figure seems to
    // breathe instead of hopping.
    for (int i = 0; i < n; ++i)
        DrawFigure(s.lookFigures[i], x0 - 120 + 130 * i, cy + b - 128, x0 + 120 + 130 * i, cy + 110, -1, layout);
}

void DrawItems(SUnlockPopupState& s, int cx, int cy)
{
    const int n = int(s.popup.itemIds.size());
    // Rows are 170 apart: three items start 170 left of the centre. A header picture shifts them
    // another 60 to the left.
    const int x0 = cx + (170 - 170 * n) / 2 - (s.popup.headerPicture ? 60 : 0);
    int j = 0;
    for (CShopItemWindowItem* row : s.itemRows)
        if (row)
            row->Draw(x0 + 170 * j++, cy + 30);
}

void DrawDiceNotice(SUnlockPopupState& s, int cx, int cy, int b)
{
    const SUnlockPopup& p = s.popup;
    // The poses follow the toss: waiting until frame 50, throwing until 200, then the final pose.
    // TossDice starts moving the dice at 51, so the limits belong together.
    const int pose = s.frameCounter < 50 ? 0 : s.frameCounter < 200 ? 5 : 3;
    int d = -80;
    if (p.headerPicture) {
        DrawStrip(kStripA, cx - 49, cy - 75, cx + 249, cy + 35);
        DrawText(s.text, cx + 100, cy + 60);
        d = -200;
    }
    DrawFigure(s.figure, cx + d + 128, cy + b - 126, cx + d - 128, cy + 120, pose, 0);
    const SUnlockDiceToss& dice = s.dice;
    // Covers the time before the throw, an id outside the table and a texture that is not there.
    // The figure has already been drawn by then.
    if (!dice.landed || p.diceId < 0 || p.diceId >= kDiceSkinCount || !g_DiceTextures[p.diceId])
        return;
    // The sheet has turning steps across and faces down. The step changes every 5 spins: spin 12
    // with face 5 reads the cell starting at 128, 320.
    const int c = (dice.spin / 5) % 4, f = dice.face;
    // The toss measures height upwards and the screen counts downwards, hence the subtraction. At
    // rest the dice spans cy + 38 to cy + 102.
    const int x = cx + d + int(dice.x), top = cy - int(dice.y) + 38;
    // Each spin turns the dice 20 degrees in units of 65536 per turn: spin 3 is 60 degrees, or
    // -10922. The remainder is taken before multiplying, which keeps the product small.
    const int angle = -((20 * dice.spin) % 360) * 65536 / 360;
    g_DiceTextures[p.diceId]->DrawRectRotatedInclusive(x - 32, top, x + 32, top + 64, 0.0f, 64 * c, 64 * f,
                                                       64 * c + 63, 64 * f + 63, angle, kWhite, BLEND_ALPHA, 0,
                                                       0.5f, 0.5f);
}

void DrawPictureNotice(SUnlockPopupState& s, int cx, int cy)
{
    int x = cx, y = cy + 25;
    if (s.popup.headerPicture) {
        DrawStrip(kStripA, cx - 39, cy - 75, cx + 259, cy + 35);
        DrawText(s.text, cx + 60, cy + 60);
        x = cx - 150;
        y = cy;
    }
    // A picture that does not exist leaves only the frame and, with a header picture, the strip
    // and caption.
    if (CTexture* picture = Game_GetNoticePicture(s.popup.pictureIndex))
        picture->DrawRectInclusive(x - 128, y - 128, x + 128, y + 128, 0.0f, 0, 0, 255, 255, kWhite, BLEND_ALPHA);
}

void DrawCardNotice(const SUnlockPopup& p, int cx, int cy, int H)
{
    if (p.cardIds.empty())
        return;
    // Only the first card is shown; screens lower than 720 get it smaller and a little higher.
    const bool small = H < 720;
    const float scale = small ? 0.6f : 0.75f;
    View_DrawCard(p.cardIds.front(), 2, cx, small ? cy + 60 : cy + 88, scale, scale, 0.0f, kWhite, true, true);
}

// The text stands right of the pictures, starting just left of the centre; the pictures line up
// leftwards from beside it.
void DrawMessageNotice(SUnlockPopupState& s, int cx, int cy)
{
    const SUnlockPopup& p = s.popup;
    DrawText(s.text, cx - 30, cy - 50, p.pictures.empty() ? 1 : 0);
    const float n = float(p.pictures.size());
    for (size_t i = 0; i < p.pictures.size(); ++i) {
        CTexture* picture = p.pictures[i];
        // A null picture is skipped but keeps its place in the line.
        if (!picture)
            continue;
        CBasicSprite sprite;
        sprite.SetTexture(picture);
        const float w = sprite.GetWidth(), h = sprite.GetHeight();
        // The pivot in the middle makes the position below the picture's centre.
        sprite.SetPivot(w / 2.0f, h / 2.0f, 0.0f);
        const float beside = p.text.empty() ? 0.0f : w / 2.0f + 50.0f;
        // With a text, two pictures 100 wide stand at 100 and 185 left of the centre. Without a
        // text the first one stands in the centre itself.
        sprite.SetPosition(float(cx) - beside - 0.85f * w * (n - 1.0f) * float(i), float(cy));
        sprite.Draw();
    }
}

void DrawPetNotice(SUnlockPopupState& s, int cx, int cy)
{
    const SUnlockPopup& p = s.popup;
    if (p.petIds.empty())
        return;
    DrawStrip(kStripA, cx + 31, cy - 75, cx + 329, cy + 35);
    DrawText(s.text, cx + 60, cy + 60);
    if (p.unitId != 0) {
        // Subtracted from the top edge only, so the figure breathes in the same rhythm as Bob
        // gives the others.
        const int lift = int(3.0f * std::sin(kTwoPi * float(s.frameCounter % 50) / 50.0f));
        DrawFigure(s.figure, cx + 58, cy - 120 - lift - 16, cx - 198, cy + 110, 3, 0);
    }
    // One sprite for every pet, so that the breathing scale carries from pet to pet.
    static CBasicSprite sprite = [] {
        CBasicSprite made;
        made.SetSize(256.0f, 256.0f, 0.0f);
        made.SetPivot(179.2f, 256.0f, 0.0f);
        made.SetScale(1.2f, 1.2f, 1.2f);
        return made;
    }();
    // The pets follow the global counter, so their motion does not start over with each notice;
    // one swing takes about 63 updates.
    const float u = float(g_UpdateCounter);
    const float n = float(p.petIds.size());
    for (size_t i = 0; i < p.petIds.size(); ++i) {
        const int32_t pet = p.petIds[i];
        // Reads the height scale left by the previous pet or frame, before it is changed below. At
        // 1.2 the base lies about 126 pixels below the centre.
        float y = float(cy) - 120.0f + 0.8f * 256.0f * sprite.GetScaleY();
        // Floating pets move up and down as a whole; the others stretch between 1.18 and 1.22 in
        // height.
        if (Shop_IsPetIdFloating(pet))
            y += float(int(3.0f * std::sin(0.1f * u)));
        else
            sprite.SetScale(sprite.GetScaleX(), 1.2f + 0.02f * std::sin(0.1f * u), sprite.GetScaleZ());
        sprite.SetPosition(float(cx) - 76.8f * (n - 1.0f) + 153.6f * float(i), y);
        // The sprite itself is not drawn; it only works out the rectangle that the pet is painted
        // into.
        const SIntRect r = sprite.GetScreenRect();
        Shop_DrawPetByIdInRect(pet, {r.left, r.top, r.right, r.bottom}, p.variant, kWhite, 1);
    }
}

void DrawPrompt(int frame, int cx, int H)
{
    STextObject* text = Menu_FindMenuText(kClickToProceed);
    if (!text)
        return;
    // The opacity swings between 71 and 255 over 100 frames, so it fits the eight bits it is
    // shifted into.
    const int a = 163 + int(92.0f * std::sin(kTwoPi * float(frame % 100) / 100.0f));
    const uint32_t white = (uint32_t(a) << 24) | 0x00FFFFFFu;
    // Four white copies, each one pixel off diagonally, form an outline; the grey text has to come
    // after them to lie on top.
    const int offsets[4][2] = {{1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
    for (const auto& o : offsets)
        Text_DrawMidline(*text, cx + o[0], H - 70 + o[1], 1, white, 0, false, false);
    Text_DrawMidline(*text, cx, H - 70, 1, (uint32_t(a) << 24) | 0x00646464u, 0, false, false);
}

} // namespace

void Menu_DrawUnlockPopup()
{
    SUnlockPopupState& s = g_UnlockPopupState;
    if (!s.active)
        return;
    const SUnlockPopup& p = s.popup;
    const int W = g_ResolutionWidth, H = g_ResolutionHeight, cx = W / 2, cy = H / 2;
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_FillRect(0, 0, W, H, 0x80000000u);
    Eng_End2DDraw();

    const bool framedKind = p.kind == UNLOCK_POPUP_LOOKS || p.kind == UNLOCK_POPUP_DICE ||
                            p.kind == UNLOCK_POPUP_PICTURE || p.kind == UNLOCK_POPUP_CARD ||
                            p.kind == UNLOCK_POPUP_MESSAGE || p.kind == UNLOCK_POPUP_PETS;
    // A field replaces the band only in an item notice. An unknown kind that names a field gets
    // neither of the two, while the framed kinds keep the band whatever the field index says.
    if (p.fieldIndex != -1 && !framedKind) {
        if (p.kind == UNLOCK_POPUP_ITEMS)
            DrawFieldPreview(s, W, H, cy);
    } else {
        DrawBand(s, W, cx, cy);
    }
    if (p.headerPicture)
        p.headerPicture->DrawRectInclusive(cx - 256, cy - 328, cx + 256, cy - 72, 0.0f, 0, 0, 511, 255, kWhite,
                                           BLEND_ALPHA);
    DrawTitleStrip(p, cx, cy);

    const int b = Bob(s.frameCounter);
    switch (p.kind) {
    case UNLOCK_POPUP_LOOKS: DrawLooks(s, cx, cy, b); break;
    case UNLOCK_POPUP_ITEMS: DrawItems(s, cx, cy); break;
    case UNLOCK_POPUP_DICE: DrawDiceNotice(s, cx, cy, b); break;
    case UNLOCK_POPUP_PICTURE: DrawPictureNotice(s, cx, cy); break;
    case UNLOCK_POPUP_CARD: DrawCardNotice(p, cx, cy, H); break;
    case UNLOCK_POPUP_MESSAGE: DrawMessageNotice(s, cx, cy); break;
    case UNLOCK_POPUP_PETS: DrawPetNotice(s, cx, cy); break;
    default: break;
    }
    DrawPrompt(s.frameCounter, cx, H);
}
