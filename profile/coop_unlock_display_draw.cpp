// The role window's drawing and its input, once per frame while it is open, and the two pieces the
// results share with it: the rating badge and the unlock strip.
#include <cmath>

#include "database/unit_def.h"
#include "engine/debug_log.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "frontend/ui/mouse_pointer.h"
#include "frontend/ui/window_box.h"
#include "match/state/card_id_mappings.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "matchview/card_drawing.h"
#include "matchview/message_bubble.h"
#include "profile/coop_icons.h"
#include "profile/coop_level_line.h"
#include "profile/coop_progression.h"
#include "profile/coop_room_link.h"
#include "profile/coop_unlock_display.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/input_records.h"
#include "shell/interface_sheets.h"
#include "sound/effect_table.h"

namespace {

bool Usable(const CTexture* t)
{
    return t && t->IsLoaded();
}

// Gives 0 without a room, which the callers pass on as "no unit".
int32_t CurrentUnit()
{
    const SCoopRoomLink& link = Profile_GetCoopRoomLink();
    return link.currentUnit ? link.currentUnit() : 0;
}

// The front card shown over the toggle, remembered for the large preview.
int32_t g_PreviewCard = 0;

} // namespace

uint32_t Profile_GetCoopRoleColour(int32_t role)
{
    static const uint32_t kColours[kCoopRoles] = {0xFFF77F80u, 0xFF97CCEFu, 0xFF97EFA0u, 0xFFFAB67Fu, 0xFF94649Cu};
    return role >= 0 && role < kCoopRoles ? kColours[role] : 0xFFC8C8C8u;
}

uint32_t Profile_GetCoopRatingColour(int32_t rating)
{
    static const uint32_t kColours[5] = {0xFFACFF8Du, 0xFFFAFF8Cu, 0xFFFFC075u, 0xFFFF784Eu, 0xFFFF7F7Du};
    return rating >= 0 && rating < 5 ? kColours[rating] : 0xFFFFFFFFu;
}

// The row is centred on cx: three buttons at cx = 400 stand at 330, 400 and 470, and four stand at
// -105, -35, 35 and 105 from the centre. One button sits on cx itself.
int Profile_CoopRoleButtonX(int cx, int k, int n)
{
    return cx + int(std::lround((double(k) - double(n - 1) / 2.0) * 70.0));
}

void Profile_DrawCoopRatingBadge(int32_t rating, int x, int y, uint32_t colour)
{
    CTexture* sheet = g_UserSheet;
    if (!Usable(sheet))
        return;
    // The rating picks the column of the sheet: rating 2 starts at 713 + 44 = 757.
    const int sl = 713 + 22 * rating, st = 704;
    const float sw = float(g_ResolutionWidth) / 800.0f, sh = float(g_ResolutionHeight) / 600.0f;
    // The smaller of the two scales sets the shadow's spread: 1 pixel at 800x600, 2 at 1600x1200.
    // Below 800x600 the cast to int gives 0, and the nine copies fall on one spot.
    const float d = sw < sh ? sw : sh;
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) {
            const int ox = int(float(i) * d), oy = int(float(j) * d);
            sheet->DrawRect(x - 10 + ox, y - 10 + oy, x + 10 + ox, y + 10 + oy, 0.0f, sl, st, sl + 21, st + 23,
                            0x50000000u, BLEND_ALPHA);
        }
    // Drawn last, to cover the middle of the shadow copies.
    sheet->DrawRect(x - 10, y - 10, x + 10, y + 10, 0.0f, sl, st, sl + 21, st + 23, colour, BLEND_ALPHA);
}

// Also places the icons: their hit rectangles follow the position set here, so the hover found
// elsewhere depends on the strip having been drawn.
void Profile_DrawCoopUnlockStrip(int32_t role, std::vector<SUnlockIcon>& icons, int x, int y,
                                 const STextObject* hoveredText)
{
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_FillRect(x - 210, y - 4, x + 210, y + 4, 0xFFFFCF8Au);
    Eng_End2DDraw();
    const int n = int(icons.size());
    // Spreads the icons evenly over 520 pixels with a gap at both ends. With 25 icons the step is
    // 520 / 26 = 20, so the first stands at x - 240 and the last at x + 240. The + 1 also keeps an
    // empty strip from dividing by zero.
    const float s = 520.0f / float(n + 1);
    int hx = x;
    for (int k = 0; k < n; ++k) {
        SUnlockIcon& icon = icons[size_t(k)];
        const int ix = x - 260 + int(s * float(k + 1));
        icon.SetPositionInt(ix, y);
        if (icon.GetTexture())
            icon.Draw();
        // A reached ability has only a blank as its texture, so the role's icon is drawn over it,
        // raised and scaled with the button to stay in step with it.
        if (icon.kind == 3) {
            const float shift = icon.IsHovered() ? -4.0f : 0.0f;
            const float sc = 0.45f * icon.GetScaleX();
            Profile_DrawCoopRoleIconCentred(role, float(ix), float(y) + shift, icon.GetZ(), sc, sc, sc);
        }
        // The last icon hit wins, the same rule by which the update picks the hover text, so the
        // box stands over the icon whose text it shows.
        if (icon.HitTest(true))
            hx = ix;
    }
    if (!hoveredText || hoveredText->text.empty())
        return;
    STextObject text = *hoveredText;
    const int w = text.width;
    View_DrawMessageBox(float(hx - w / 2 - 15), float(y - 55), float(w + 30), true);
    Text_DrawCentered(text, hx, y - 70, 0.0f, 0xFF606060u, false, false);
}

// Draws from back to front and sets the button rectangles on the way. The update tests those
// rectangles, so layout changes made here also move what can be clicked.
void SCoopUnlockDisplay::Draw()
{
    const int W = g_ResolutionWidth, H = g_ResolutionHeight, cx = W / 2, cy = H / 2;
    const int rs = selectedRole, rh = hoveredRole;
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_FillRect(0, 0, W, H, 0x80000000u);
    Eng_End2DDraw();
    windowButton.SetPositionInt(cx - 300, cy - 220);
    windowButton.SetSize(600.0f, 460.0f, 0.0f);
    windowButton.SetPivot(0.0f, 0.0f, 0.0f);
    Profile_DrawWindowBox(float(cx - 300), float(cy - 220), 600.0f, 460.0f);

    const std::vector<int32_t> visible = Profile_ListVisibleCoopRoles();
    const CoopRatings ratings = Profile_GetCoopRoleRatings(CurrentUnit());
    for (size_t k = 0; k < visible.size(); ++k) {
        // k is the place in the visible row and r the role itself. Only the x position uses k;
        // buttons and ratings are indexed by r, so a hidden role leaves no gap.
        const int32_t r = visible[k];
        if (size_t(r) >= roleButtons.size())
            continue;
        CButton& b = roleButtons[size_t(r)];
        const int bx = Profile_CoopRoleButtonX(cx, int(k), int(visible.size()));
        b.SetPositionInt(bx, cy - 170);
        b.Draw();
        const int rating = ratings[size_t(r)];
        Profile_DrawCoopRatingBadge(rating, bx + int(b.GetWidth() * 0.25f), cy - 170 + int(b.GetHeight() * 0.3f),
                                    Profile_GetCoopRatingColour(rating));
    }

    g_PreviewCard = 0;
    const int X = cx - 210, Y = cy - 10;
    if (roleHyperAvailable) {
        const int32_t roleCard = Db_GetCoopRoleCard(rs);
        const SUnitDef* def = Db_FindUnit(CurrentUnit());
        const int32_t unitCard = Db_GetCoopCardVariant(def ? def->hyperCard : 0, true);
        // The chosen card lies in front and the other one shows behind it, so the pair itself
        // tells the state of the toggle.
        const int32_t front = useRoleHyper ? roleCard : unitCard, back = useRoleHyper ? unitCard : roleCard;
        const bool hovered = toggleButton.HitTest(true);
        const int Yf = hovered ? Y - 5 : Y;
        View_DrawCard(back, 2, X + 15, Y + 15, 0.3f, 0.3f, 0.0f, 0xFF646464u, false, false);
        View_DrawCard(0, 2, X + 4, Yf + 4, 0.3f, 0.3f, 0.0f, 0x60000000u, false, false);
        View_DrawCard(front, 2, X, Yf, 0.3f, 0.3f, 0.0f, 0xFFFFFFFFu, false, false);
        if (CTexture* pic = g_PrepareSheets[5]; Usable(pic))
            pic->DrawRect(X - 55 - 22, Yf - 50 - 22, X - 55 + 22, Yf - 50 + 22, 0.0f, 965, 856, 965 + 44, 856 + 44,
                          0xFFFFFFFFu, BLEND_ALPHA);
        // Placed from Y and not from the raised Yf. If the rectangle rose with the card, a pointer
        // on its lower edge would lose the hover and the card would flicker.
        toggleButton.SetPositionInt(X - 54, Y - 75);
        toggleButton.SetSize(128.0f, 170.0f, 0.0f);
        toggleButton.SetPivot(0.0f, 0.0f, 0.0f);
        if (hovered)
            g_PreviewCard = front;
    }

    Eng_Begin2DDraw(BLEND_ALPHA);
    // The bar, the class name and the ability list follow the hovered role, while the level line
    // and the strip below stay with the selected one.
    Eng_FillRect(cx - 293, cy - 133, cx - 293 + 586, cy - 133 + 40, Profile_GetCoopRoleColour(rh));
    Eng_End2DDraw();
    if (rh >= 0 && size_t(rh) < roleNames.size())
        Text_DrawCentered(roleNames[size_t(rh)], cx, cy - 130, 0.0f, 0xFFFFFFFFu, false, false);

    int anchor = 0;
    if (rh >= 0 && size_t(rh) < panels.size()) {
        SCoopUnlockPanel& panel = panels[size_t(rh)];
        // Leaves room for the cards when they are shown: their rectangle ends at cx - 136 and the
        // row marks then begin at cx - 122.
        const int x0 = roleHyperAvailable ? cx - 90 : cx - 180;
        int y = cy - 80;
        for (size_t k = 0; k < panel.names.size(); ++k) {
            STextObject& name = panel.names[k];
            int indent = 0;
            if (k < panel.abilityButtons.size()) {
                SAbilityHoverButton& b = panel.abilityButtons[k];
                b.SetPositionInt(x0, y + 2);
                // The 5 extra pixels cover the shift of a hovered name, so the text stays inside
                // its rectangle. The 2 pixels taken off the top keep neighbouring rows apart.
                b.SetSize(float(name.width + 5), float(name.height - 2), 0.0f);
                if (b.HitTest(true)) {
                    indent = 5;
                    anchor = y + 2 - 10;
                }
            }
            Text_Draw(name, x0 + indent, y, 0.0f, 0xFF505050u, false, false);
            if (CTexture* sheet = g_UserSheet; Usable(sheet)) {
                const int by = y + name.height / 2;
                sheet->DrawRect(x0 - 32, by - 12, x0 - 8, by + 12, 0.0f, 204, 523, 228, 547, 0xFFFFFFFFu, BLEND_ALPHA);
            }
            y += name.height;
        }
    }
    if (hoveredAbilityText && !hoveredAbilityText->text.empty()) {
        STextObject d = *hoveredAbilityText;
        // The box stands on the anchor and grows upwards. For a text 30 high it is 80 high, and
        // the text starts 55 above the anchor, which leaves 25 above and below it.
        const int bw = d.width + 100, bh = d.height + 50;
        Profile_DrawWindowBox(float(cx - bw / 2), float(anchor - bh), float(bw), float(bh));
        Text_DrawCentered(d, cx, anchor - bh / 2 - d.height / 2, 0.0f, 0xFF606060u, false, false);
    }

    Profile_DrawCoopLevelLine(cx, cy + 130, rs, experienceText, levelText, false);
    if (rs >= 0 && size_t(rs) < panels.size())
        Profile_DrawCoopUnlockStrip(rs, panels[size_t(rs)].icons, cx, cy + 195, hoveredIconText);

    // Left to the end so that the large card covers the rest of the window. It was chosen in the
    // toggle block above and is 0 when the cards are not hovered.
    if (g_PreviewCard != 0) {
        View_DrawCard(0, 2, X + 204, Y + 19, 0.8f, 0.8f, 0.0f, 0x60000000u, false, false);
        View_DrawCard(g_PreviewCard, 2, X + 200, Y + 15, 0.8f, 0.8f, 0.0f, 0xFFFFFFFFu, false, false);
    }
}

void Profile_DrawCoopUnlockDisplay()
{
    if (g_CoopUnlockDisplay.visible)
        g_CoopUnlockDisplay.Draw();
}

// Hover and clicks are tested against the rectangles of the last draw. A closed window returns at
// once, so its clock stands still as well.
void Profile_UpdateCoopUnlockDisplay()
{
    SCoopUnlockDisplay& d = g_CoopUnlockDisplay;
    if (!d.visible)
        return;
    const SCoopRoomLink& link = Profile_GetCoopRoomLink();
    static const SInputState kNone;
    const SInputState& input = link.input && link.input() ? *link.input() : kNone;
    const bool blocked = link.pickerOpen && link.pickerOpen();
    d.clock += g_FrameDeltaMs;
    d.hoveredRole = d.selectedRole;
    // Swings between 0.96 and 1.00, about once every 0.63 seconds, as the clock counts
    // milliseconds.
    const float pulse = 0.98f + 0.02f * std::sin(d.clock / 1000.0f * 10.0f);
    for (int32_t r : Profile_ListVisibleCoopRoles()) {
        if (size_t(r) >= d.roleButtons.size())
            continue;
        CButton& b = d.roleButtons[size_t(r)];
        b.Update(input);
        b.SetScale(pulse, pulse, 1.0f);
        // ConsumeClick stands before the blocked test so that a click made while a picker is open
        // is taken and dropped, and does not act once the picker closes.
        if (b.ConsumeClick() && !blocked) {
            // SelectRole does not rebuild roleButtons, so the reference b stays valid after it.
            // The choice is sent only afterwards, when the room entry and the player already hold
            // it.
            d.SelectRole(r);
            Profile_SendCoopChoice();
            Snd_PlayEffect(1);
            Eng_DebugLog("Co-op role window: role %d at level %d, experience %d\n", int(r),
                         int(Profile_GetCoopLevel(r)), int(Profile_GetCoopExperience(r)));
        }
        if (r == d.selectedRole)
            b.SetColor(0xFFFFFFFFu);
        if (b.HitTest(false))
            d.hoveredRole = r;
    }
    // Found anew on each update; with no hit they stay null and no box is drawn. They point into
    // the panel's vectors and last only until its next build.
    d.hoveredIconText = nullptr;
    d.hoveredAbilityText = nullptr;
    if (d.selectedRole >= 0 && size_t(d.selectedRole) < d.panels.size()) {
        SCoopUnlockPanel& panel = d.panels[size_t(d.selectedRole)];
        for (SUnlockIcon& icon : panel.icons) {
            icon.Update(input);
            if (icon.HitTest(true))
                d.hoveredIconText = &icon.hoverText;
        }
        for (SAbilityHoverButton& b : panel.abilityButtons) {
            b.Update(input);
            if (b.HitTest(true))
                d.hoveredAbilityText = &b.description;
        }
    }
    if (d.roleHyperAvailable) {
        d.toggleButton.Update(input);
        if (d.toggleButton.ConsumeClick()) {
            // The choice is held in three places, the window, the room entry and the local player,
            // and all are written before it is sent.
            d.useRoleHyper = !d.useRoleHyper;
            if (link.setEntryRoleHyper)
                link.setEntryRoleHyper(d.useRoleHyper);
            if (Match_IsValidPlayerIndex(g_LocalPlayer))
                Match_SetCoopRoleHyper(g_Players[size_t(g_LocalPlayer)], d.useRoleHyper);
            Profile_SendCoopChoice();
            Snd_PlayEffect(1);
            Eng_DebugLog("Co-op role window: the role's hyper card %s\n", d.useRoleHyper ? "on" : "off");
        }
    }
    d.windowButton.Update(input);
    // A left press outside the window or a right press anywhere closes it. Nothing is undone,
    // because each choice took effect when it was clicked.
    if ((input.leftButton == INPUT_PRESSED && !d.windowButton.HitTest(true)) || input.rightButton == INPUT_PRESSED) {
        d.visible = false;
        Snd_PlayEffect(2);
        Eng_DebugLog("Co-op role window: closed\n");
    }
}
