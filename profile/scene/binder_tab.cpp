/*
 * Draws the card binder and turns the pointer into actions. Drawing also does the hit test: it
 * stores the code of the hovered card, page button or sort tab in g_ProfileScene.actionCode, and a
 * later update carries that code out when the left button is pressed. Both sides therefore share
 * binderSpread, zoomCard and the list in g_CardBinder, while the view buttons keep their own click
 * state. A spread shows two pages of nine slots. A change of view or sort rebuilds the list and
 * returns to the first spread.
 */
#include "profile/scene/binder_tab.h"

#include <cmath>
#include <string>

#include "engine/debug_log.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "frontend/ui/label_button.h"
#include "frontend/ui/mouse_pointer.h"
#include "frontend/ui/window_box.h"
#include "match/state/player_records.h"
#include "matchview/card_drawing.h"
#include "profile/card_binder_list.h"
#include "profile/profile_texts.h"
#include "profile/scene/profile_scene.h"
#include "shell/base/display_state.h"
#include "shell/base/input_records.h"
#include "shell/interface_sheets.h"
#include "shell/texture_registry.h"
#include "sound/effect_table.h"

CQZALabelButton g_BinderViewButtons[2];

namespace {

constexpr float kTwoPi = 6.2831855f;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr int kSmallGlyphCell = 24;

const char* const kViewImages[2] = {"qzaadd/binder_tab_normal", "qzaadd/binder_tab_coop"};
CTexture* s_ViewTextures[2] = {};

// The left and top edges count, the right and bottom ones do not, so rectangles that only touch
// never both hold the pointer.
bool Over(int l, int t, int r, int b)
{
    const SInputState& in = g_ProfileScene.input;
    return in.pointerX >= l && in.pointerX < r && in.pointerY >= t && in.pointerY < b;
}

void Sheet(int dl, int dt, int dr, int db, int sx, int sy, int w, int h, uint32_t colour)
{
    if (g_UserSheet && g_UserSheet->IsLoaded())
        g_UserSheet->DrawRect(dl, dt, dr, db, 0.0f, sx, sy, sx + w, sy + h, colour, BLEND_ALPHA);
}

void Glyph(bool small, int code, int l, int t, int r, int b)
{
    CTexture* tex = nullptr;
    int cell = 0;
    if (!(small ? Game_GetSmallLetterGlyph(code, &tex, &cell) : Game_GetLetterGlyph(code, &tex, &cell)) || !tex)
        return;
    const int size = small ? kSmallGlyphCell : 48; // the sheets' cells, ten to a row
    // Cell 23 is column 3, row 2: at 72, 48 in the small sheet and at 144, 96 in the large one.
    const int sx = (cell % 10) * size, sy = (cell / 10) * size;
    tex->DrawRect(l, t, r, b, 0.0f, sx, sy, sx + size, sy + size, kWhite, BLEND_ALPHA);
}

// A number in small glyphs, 16 x 16 each, right to left from the right-most cell's left edge.
void Number(int value, int rightmostLeft, int y)
{
    const std::string digits = std::to_string(value);
    // Cells are 16 wide but set 12 apart, so neighbours overlap by 4. Digits 0 to 9 are the codes
    // 70 to 79.
    int x = rightmostLeft;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it, x -= 12)
        Glyph(true, (*it - '0') + 70, x, y - 8, x + 16, y + 8);
}

} // namespace

void Profile_BinderCentre(int& cx, int& cy)
{
    const SProfileContentRect& r = g_ProfileContentRect;
    const float s = Profile_UiScale();
    cx = int(float(r.x) + float(r.width) / 2.0f + (Profile_IsSmallScreen() ? 35.0f : 15.0f * s));
    cy = r.y + r.height / 2;
}

// Slots run from 0 to 8, three to a row, and page 0 lies left of the spine. At s = 1, slot 5 of
// page 1 is column 2, row 1: x = cx + 75 + 150 = cx + 225, y = cy.
void Profile_BinderSlotCentre(int cx, int cy, float s, int page, int slot, int& x, int& y)
{
    const int column = slot % 3, row = slot / 3, k = page == 0 ? -1 : 1;
    x = cx + int(float(column - 1) * 75.0f * s + 150.0f * s * float(k));
    y = cy + int(float(row - 1) * 100.0f * s);
}

void Profile_SetUpBinderViewButtons()
{
    const SProfileContentRect& r = g_ProfileContentRect;
    const float s = Profile_UiScale();
    for (int i = 0; i < 2; ++i) {
        if (!s_ViewTextures[i])
            s_ViewTextures[i] = Game_LoadRegistryTexture(kViewImages[i]);
        CQZALabelButton& b = g_BinderViewButtons[i];
        b = CQZALabelButton();
        b.SetImage(s_ViewTextures[i]);
        // Keeps the image's proportions at a width of 70 scaled pixels; an image without a width
        // would divide by zero, so it gets a square.
        const float h = b.GetWidth() > 0.0f ? b.GetHeight() * 70.0f * s / b.GetWidth() : 70.0f * s;
        b.SetSize(70.0f * s, h, 0.0f);
        b.SetPivot(35.0f * s, h / 2.0f, 0.0f);
        b.SetPosition(float(r.left) - 60.0f * s, float(r.top) + 70.0f * s * float(i));
        b.SetPulse(false);
        b.SetHoverHighlight(false);
        b.SetHoverShift(true, -1.0f, 0.0f, 0.0f);
        b.SetLiveHitTest(false);
        b.SetColor(i == 0 ? kWhite : 0xFFC8C8C8u);
    }
}

void Profile_ReleaseBinderViewButtons()
{
    for (int i = 0; i < 2; ++i) {
        g_BinderViewButtons[i].SetTexture(nullptr);
        Game_ReleaseRegistrySlot(s_ViewTextures[i]);
        s_ViewTextures[i] = nullptr;
    }
}

// Returns true only when the view changes. Sort and spread then go back to their start, since the
// old spread number may lie past the end of the new list.
bool Profile_ChooseBinderView(int32_t view)
{
    SProfileScene& p = g_ProfileScene;
    if (view == p.binderView) {
        Snd_PlayEffect(2);
        return false;
    }
    Snd_PlayEffect(1);
    p.binderView = view;
    g_CardBinder.view = view;
    for (int i = 0; i < 2; ++i)
        g_BinderViewButtons[i].SetColor((i == 0 ? kBinderViewNormal : kBinderViewCoop) == view ? kWhite : 0xFF969696u);
    Profile_ClearBinderList();
    p.sortKind = 0;
    p.descending = false;
    Profile_BuildBinderList(0, false);
    p.binderSpread = 0;
    return true;
}

void Profile_ApplyBinderAction(int32_t code)
{
    SProfileScene& p = g_ProfileScene;
    const int32_t last = Profile_GetLastBinderSpread();
    const auto page = [](bool moves, int32_t& spread, int32_t to) {
        if (moves) {
            spread = to;
            Snd_PlayEffect(5);
            Eng_DebugLog("Profile: binder spread %d\n", int(to));
        } else {
            Snd_PlayEffect(2);
        }
    };
    switch (code) {
    case kProfileActionPrevSpread: page(p.binderSpread > 0, p.binderSpread, p.binderSpread - 1); break;
    case kProfileActionNextSpread: page(p.binderSpread < last, p.binderSpread, p.binderSpread + 1); break;
    case kProfileActionFirstSpread: page(p.binderSpread != 0, p.binderSpread, 0); break;
    case kProfileActionLastSpread: page(p.binderSpread != last, p.binderSpread, last); break;
    default:
        if (code >= kProfileActionSort && code <= kProfileActionSort + 2) {
            const int32_t k = code - kProfileActionSort;
            p.binderSpread = 0;
            // Has to come before sortKind is replaced, or every click would look like a repeat.
            // With kind 1 ascending, a click on 1 gives descending, another gives ascending, and
            // one on 2 starts ascending.
            p.descending = k == p.sortKind && !p.descending;
            p.sortKind = k;
            Profile_BuildBinderList(k, p.descending);
            Snd_PlayEffect(10);
        } else if (code >= kProfileActionCard) {
            // The index inside the code is not needed: drawing stored the hovered card in zoomCard
            // along with the code.
            p.state = PROFILE_CARD_ZOOM;
            Snd_PlayEffect(1);
            Eng_DebugLog("Profile: card %d zoomed\n", int(p.zoomCard));
        }
        break;
    }
}

void Profile_UpdateBinderTab()
{
    SProfileScene& p = g_ProfileScene;
    int32_t asked = -1;
    for (int i = 0; i < 2; ++i) {
        g_BinderViewButtons[i].Update(p.input);
        if (g_BinderViewButtons[i].ConsumeClick())
            asked = i == 0 ? kBinderViewNormal : kBinderViewCoop;
    }
    // After a change of view the stored action code still refers to the old list, so it is not
    // carried out in this update.
    if (asked >= 0 && Profile_ChooseBinderView(asked))
        return;
    if (p.input.leftButton == INPUT_PRESSED && p.actionCode != kProfileActionNone)
        Profile_ApplyBinderAction(p.actionCode);
}

void Profile_DrawBinderTab()
{
    SProfileScene& p = g_ProfileScene;
    const SProfileContentRect& r = g_ProfileContentRect;
    const float s = Profile_UiScale();
    const bool small = Profile_IsSmallScreen();
    const float viewX = small ? float(r.x) + 20.0f : float(r.x) - 10.0f * s;
    for (int i = 0; i < 2; ++i) {
        g_BinderViewButtons[i].SetPosition(viewX, g_BinderViewButtons[i].GetY());
        g_BinderViewButtons[i].Draw();
    }
    const float b = small ? 70.0f : 40.0f * s;
    Profile_DrawWindowBox(float(r.x) + 7.0f * s + b, float(r.y), float(r.width) - 20.0f * s - b, float(r.height));
    int cx = 0, cy = 0;
    Profile_BinderCentre(cx, cy);
    const auto& list = g_CardBinder.list;
    // One wave lasts 50 frames. The cast cuts the fraction off and the sine never quite reaches 1
    // at these steps, so the offset runs from -3 to 3.
    const int bob = int(4.0f * std::sin(kTwoPi * float(p.frameCounter % 50) / 50.0f));
    // Half the card's drawn size, for the hit test and the badge: at s = 1, 170 x 0.375 / 2 =
    // 31.875 becomes 31, and 240 gives 45.
    const int hw = int(170.0f * 0.375f * s / 2.0f), hh = int(240.0f * 0.375f * s / 2.0f);
    for (int page = 0; page < 2; ++page)
        for (int n = 0; n < 9; ++n) {
            int x = 0, y = 0;
            Profile_BinderSlotCentre(cx, cy, s, page, n, x, y);
            const int l = x - int(36.0f * s), t = y - int(49.0f * s), rr = x + int(35.0f * s), bb = y + int(48.0f * s);
            Eng_Begin2DDraw(BLEND_ALPHA);
            Eng_DrawLine(float(l), float(t), float(rr), float(t), 0x40000000u);
            Eng_DrawLine(float(rr), float(t), float(rr), float(bb), 0x40000000u);
            Eng_DrawLine(float(rr), float(bb), float(l), float(bb), 0x40000000u);
            Eng_DrawLine(float(l), float(bb), float(l), float(t), 0x40000000u);
            Eng_End2DDraw();
            // Eighteen cards to a spread: spread 2, page 1, slot 4 is 4 + 9 + 36 = 49. Slots past
            // the end of the list keep only their outline.
            const int i = n + 9 * page + 18 * p.binderSpread;
            if (i < 0 || i >= int(list.size()))
                continue;
            const int32_t card = list[size_t(i)].cardId;
            int dy = 0;
            // Tested against the slot without the bob, so a moving card cannot slip from under the
            // pointer. While a card is zoomed nothing is recorded here, so zoomCard stays as it
            // was.
            if (p.state == PROFILE_BROWSING && Over(x - hw, y - hh, x + hw, y + hh)) {
                p.zoomCard = card;
                p.actionCode = kProfileActionCard + i;
                dy = bob;
            }
            // The card shown by the zoom is left out of its slot.
            const bool zoomed = p.state == PROFILE_CARD_ZOOM && p.zoomCard == card;
            if (!zoomed) {
                View_DrawCard(card, 1, x, y + dy + int(2.0f * s), 0.375f * s, 0.375f * s, 0.0f, 0x60000000u, false,
                              false);
                View_DrawCard(card, 1, x, y + dy, 0.375f * s, 0.375f * s, 0.0f, kWhite, false, false);
                const int badge = Profile_GetBinderBadge(card);
                if (badge) {
                    const int side = int(20.0f * s);
                    Glyph(false, badge + 70, x + hw - side, y + dy + hh - side, x + hw, y + dy + hh);
                }
            }
        }
    // The page line: the spread and the number of spreads.
    const int t = cy + int(170.0f * s);
    const int spreads = Profile_GetLastBinderSpread() + 1;
    const int d1 = int(std::to_string(p.binderSpread + 1).size()), d2 = int(std::to_string(spreads).size());
    // Each extra digit moves the right-most cell 6 to the right, which centres the number 24 left
    // of cx whatever its length: two digits reach from cx - 38 to cx - 10. The total is centred 24
    // right of cx in the same way.
    Number(p.binderSpread + 1, cx + 6 * d1 - 38, t);
    Glyph(true, 83, cx - 8, t - 8, cx + 8, t + 8);
    Number(spreads, cx + 6 * d2 + 10, t);
    const struct {
        int sx, sy, x, code;
    } paging[] = {{640, 290, cx - 100, kProfileActionPrevSpread},
                  {760, 290, cx + 100, kProfileActionNextSpread},
                  {740, 0, cx - 210, kProfileActionFirstSpread},
                  {860, 0, cx + 210, kProfileActionLastSpread}};
    for (const auto& b : paging) {
        // The outer buttons reach 10 pixels over the inner ones, for example from cx - 160 to cx -
        // 150. Both light up there, and the outer one's code counts because it comes later in the
        // table.
        const bool hovered = Over(b.x - 60, t - 20, b.x + 60, t + 20);
        if (hovered && p.state == PROFILE_BROWSING)
            p.actionCode = b.code;
        const int sh = int(3.0f * s);
        Sheet(b.x - 60, t - 20 + sh, b.x + 60, t + 20 + sh, b.sx, b.sy, 120, 40, 0x60000000u);
        Sheet(b.x - 60, t - 20, b.x + 60, t + 20, b.sx, b.sy, 120, 40, hovered ? kWhite : 0xFF7F7F7Fu);
    }
    const int sy = cy - int(170.0f * s);
    for (int k = 0; k < 3; ++k) {
        const int x = cx - 100 + 100 * k;
        const bool hovered = Over(x - 50, sy - 20, x + 50, sy + 20);
        if (hovered && p.state == PROFILE_BROWSING)
            p.actionCode = kProfileActionSort + k;
        const int lift = hovered ? int(1.0f * s) : 0, sh = int(3.0f * s);
        Sheet(x - 50, sy - 20 + sh, x + 50, sy + 20 + sh, 640, 40 * k, 100, 40, 0x60000000u);
        Sheet(x - 50, sy - 20 - lift, x + 50, sy + 20 - lift, 640, 40 * k, 100, 40, hovered ? kWhite : 0xFFC8C8C8u);
        STextObject caption = Profile_GetProfileText(437 + k);
        Text_Draw(caption, x - caption.width / 2, sy - lift - caption.height / 2, 0.0f, 0xFF565656u, true, false);
    }
    // The spine with its rings.
    Eng_Begin2DDraw(BLEND_ALPHA);
    for (float dx : {-5.0f, 5.0f})
        Eng_DrawLine(float(cx) + dx * s, float(cy) - 150.0f * s, float(cx) + dx * s, float(cy) + 150.0f * s, 0x40000000u);
    Eng_End2DDraw();
    for (int j = -3; j <= 2; ++j) {
        // The factor 3j + 1 runs -8, -5, -2, 1, 4, 7, so at s = 1 the rings stand 43.5 apart and,
        // being 29 high, leave gaps of 14.5.
        const float ry = float(cy) + float(3 * j + 1) * 14.5f * s;
        Sheet(int(float(cx) - 29.5f * s), int(ry - 14.5f * s), int(float(cx) + 29.5f * s), int(ry + 14.5f * s), 740, 40, 59,
              29, kWhite);
    }
}

// Has to be drawn after the tab, because the half-transparent black darkens what is already on the
// screen.
void Profile_DrawCardZoom()
{
    const SProfileScene& p = g_ProfileScene;
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_FillRect(0, 0, W, H, 0x80000000u);
    Eng_End2DDraw();
    View_DrawCard(p.zoomCard, 2, W / 2, H / 2, 1.0f, 1.0f, 0.0f, kWhite, true, true);
    // Swings between 71 and 255 over 100 frames, so it stays within the alpha byte it is shifted
    // into.
    const int alpha = 163 + int(92.0f * std::sin(kTwoPi * float(p.frameCounter % 100) / 100.0f));
    const int y = H < 720 ? H - 30 : H - 70;
    Sheet(W / 2 - 125, y - 15, W / 2 + 125, y + 15, 740, 120, 250, 30, (uint32_t(alpha) << 24) | 0xFFFFFFu);
}
