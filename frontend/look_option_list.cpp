/*
 * Lays out, hit-tests and draws a grid of icons that opens above its header button. Construction,
 * Rebuild and SetPosition end in Layout, which derives the popup rectangle from the header
 * position and the number of entries. GetIconPosition turns that rectangle into icon places, and
 * both FindIcon and Draw go through it, so clicks and pictures agree. Update leaves m_Open,
 * hoveredIcon and lastResult behind for the next Draw. A choice is only reported, not stored: Draw
 * takes the current value from the look it is handed.
 */
#include "frontend/look_option_list.h"

#include <algorithm>

#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "profile/profile_texts.h"
#include "shell/base/display_state.h"
#include "shell/menu_event_textures.h"
#include "sound/effect_table.h"

namespace {

constexpr int kFaceWidth = 36, kFaceHeight = 40, kCellPitchX = 38, kCellPitchY = 42, kCellsPerRow = 13;

// All four borders are exclusive: with l = 18 and r = 54 the x values 19 to 53 are inside.
bool Inside(int x, int y, int l, int t, int r, int b)
{
    return x > l && x < r && y > t && y < b;
}

// Cells count from 0 across a row and then down: cell 15 is column 2 of row 1, so x = 76 and y =
// rowsTop + 42. A negative cell would fall outside the rows, hence the clamps in
// Menu_GetLookOptionFace.
void Cell(int cell, int rowsTop, int& x, int& y)
{
    x = kCellPitchX * (cell % kCellsPerRow);
    y = rowsTop + kCellPitchY * (cell / kCellsPerRow);
}

bool OneOf(int32_t u, std::initializer_list<int32_t> units)
{
    return std::find(units.begin(), units.end(), u) != units.end();
}

// The accessory cell of value v for the unit (12 and 13 differ between units).
int AccessoryCell(int32_t u, int32_t v)
{
    if (v == 12) {
        if (OneOf(u, {20016, 107, 10002, 10020, 20018, 20017}))
            return 27;
        if (OneOf(u, {20019, 104, 20023, 20005}))
            return 30;
        if (OneOf(u, {20007, 10017, 10023, 106, 20001, 102, 111, 109, 20015, 20030, 20031, 103, 20008, 20000}))
            return 31;
        // 15, like the 16 below, equals v + 3, so units without a case of their own follow the
        // general rule.
        return u == 20020 ? 26 : 15;
    }
    if (v == 13)
        return u == 20018 || u == 20017 ? 30 : 16;
    switch (v) {
    case 16: return 28;
    case 17: return 29;
    case 18: return 39;
    case 19: return 40;
    case 20: return 41;
    default: return v + 3;
    }
}

int LabelId(int32_t kind)
{
    switch (kind) {
    case LOOK_OPTION_POSE: return 467;
    case LOOK_OPTION_COLOUR: return 464;
    case LOOK_OPTION_HAIR: return 465;
    case LOOK_OPTION_ACCESSORY: return 466;
    default: return 462;
    }
}

// The popup's nine-slice frame from the atlas: 18-px corners at (258, 228), (288, 228),
// (258, 258) and (288, 258), the edges and the middle tiled from the 8-px pieces between them.
void DrawFrame(CTexture* atlas, int l, int t, int r, int b, uint32_t colour)
{
    constexpr int kCorner = 18, kPiece = 8;
    // Source columns and rows: the left or top corner, the piece after it, the right or bottom one.
    const int sx[3] = {258, 258 + kCorner, 288}, sy[3] = {228, 228 + kCorner, 258};
    const int sw[3] = {kCorner, kPiece, kCorner};
    // col and row are indices into sx and sy, 0 to 2. A destination without area is skipped, which
    // drops the far corners of a frame too small to hold them.
    auto piece = [&](int dl, int dt, int dr, int db, int col, int row) {
        if (dr <= dl || db <= dt)
            return;
        // A piece cut short at the far edge takes only as much of its source.
        const int w = std::min(sw[col], dr - dl), h = std::min(sw[row], db - dt);
        atlas->DrawRect(dl, dt, dr, db, 0.0f, sx[col], sy[row], sx[col] + w, sy[row] + h, colour, BLEND_ALPHA);
    };
    // The max keeps the inner rectangle from turning inside out. A popup with one icon is 54 px
    // wide, so 18 px lie between its corners and are tiled as 8, 8 and 2.
    const int il = l + kCorner, it = t + kCorner, ir = std::max(il, r - kCorner), ib = std::max(it, b - kCorner);
    for (int y = it; y < ib; y += kPiece) {
        const int yb = std::min(y + kPiece, ib);
        piece(l, y, il, yb, 0, 1);
        piece(ir, y, r, yb, 2, 1);
        for (int x = il; x < ir; x += kPiece)
            piece(x, y, std::min(x + kPiece, ir), yb, 1, 1);
    }
    for (int x = il; x < ir; x += kPiece) {
        const int xr = std::min(x + kPiece, ir);
        piece(x, t, xr, it, 1, 0);
        piece(x, ib, xr, b, 1, 2);
    }
    piece(l, t, il, it, 0, 0);
    piece(ir, t, r, it, 2, 0);
    piece(l, ib, il, b, 0, 2);
    piece(ir, ib, r, b, 2, 2);
}

} // namespace

CLookOptionList::CLookOptionList(int32_t k, int32_t unit, int x, int y) : kind(k), unitId(unit), headerX(x), headerY(y)
{
    columns = 9;
    entries = Menu_BuildLookOptions(kind, unit);
    // Comes after the entries are built, because the popup is sized by their number.
    Layout();
}

void CLookOptionList::Rebuild(int32_t unit)
{
    unitId = unit;
    entries.clear();
    entries = Menu_BuildLookOptions(kind, unit);
    // The old index could lie past the end of the new entries. m_Open is left alone, so an open
    // popup stays open with the new unit's icons.
    hoveredIcon = -1;
    Layout();
}

void CLookOptionList::SetPosition(int x, int y)
{
    headerX = x;
    headerY = y;
    Layout();
}

void CLookOptionList::Layout()
{
    const int n = int(entries.size());
    // Without this case an empty list in nine columns would still get a popup 54 px high, since (n
    // - 1) / cols rounds to 0.
    if (n == 0) {
        popupWidth = popupHeight = 0;
        popupX = headerX;
        popupY = headerY - 18;
        return;
    }
    const int cols = std::max(1, columns);
    // With 20 entries in 9 columns the width is 9 * 42 + 12 = 390 and the height 2 * 42 + 54 =
    // 138.
    popupWidth = std::min(cols, n) * kLookOptionPitch + 12;
    popupHeight = ((n - 1) / cols) * kLookOptionPitch + 54;
    popupX = headerX;
    // Moves an overhanging popup left until it ends 18 px before the screen's edge: at x = 1600,
    // 390 wide on a 1920 screen, it moves by 88 to 1512 and ends at 1902.
    if (headerX + popupWidth > g_ResolutionWidth)
        popupX -= headerX + popupWidth - g_ResolutionWidth + 18;
    popupY = headerY - popupHeight - 18;
}

void CLookOptionList::GetIconPosition(int i, int& x, int& y) const
{
    const int cols = std::max(1, columns);
    x = popupX + 18 + kLookOptionPitch * (i % cols);
    y = popupY + 18 + kLookOptionPitch * (i / cols);
}

// The 6 px between neighbouring icons (pitch 42, icon 36) belong to no icon.
int CLookOptionList::FindIcon(int mx, int my) const
{
    for (int i = 0; i < int(entries.size()); ++i) {
        int x = 0, y = 0;
        GetIconPosition(i, x, y);
        if (Inside(mx, my, x, y, x + kLookOptionIcon, y + kLookOptionIcon))
            return i;
    }
    return -1;
}

// The header is tested before the popup, and each return stores its result in lastResult for Draw.
// A disabled list ignores its header, but a popup that is already open keeps working.
int CLookOptionList::Update(SInputState& in)
{
    int result = LOOK_OPTION_NOTHING;
    const bool onHeader =
        enabled && Inside(in.pointerX, in.pointerY, headerX, headerY, headerX + kLookOptionHeaderWidth,
                          headerY + kLookOptionHeaderHeight);
    hoveredIcon = -1;
    if (onHeader) {
        result = LOOK_OPTION_HEADER_HOVERED;
        if (in.leftButton == INPUT_PRESSED) {
            // Turning the press into a hold keeps later readers of the same input record from
            // acting on this click again.
            in.leftButton = INPUT_HELD;
            if (m_Open) {
                m_Open = 0;
                result = LOOK_OPTION_CLOSED;
            } else if (entries.size() < 2) {
                Snd_PlayEffect(2);
            } else {
                m_Open = 1;
                result = LOOK_OPTION_OPENED;
            }
            lastResult = result;
            return result;
        }
    }
    if (!m_Open) {
        lastResult = result;
        return result;
    }
    if (in.rightButton == INPUT_PRESSED) {
        in.rightButton = INPUT_HELD;
        m_Open = 0;
        lastResult = LOOK_OPTION_CLOSED;
        return LOOK_OPTION_CLOSED;
    }
    hoveredIcon = FindIcon(in.pointerX, in.pointerY);
    if (hoveredIcon >= 0)
        result = entries[size_t(hoveredIcon)].value;
    if (in.leftButton == INPUT_PRESSED) {
        if (hoveredIcon < 0) {
            // The margin of 28 below spans the 18 px gap to the header and 10 px of the header
            // itself, so a click between the two does not close the popup. Clicks in the popup but
            // beside the icons do nothing and are not consumed.
            if (!Inside(in.pointerX, in.pointerY, popupX - 4, popupY - 4, popupX + popupWidth + 4,
                        popupY + popupHeight + 28)) {
                m_Open = 0;
                Snd_PlayEffect(2);
                in.leftButton = INPUT_HELD;
                result = LOOK_OPTION_CLOSED;
            }
        } else if (entries[size_t(hoveredIcon)].unlocked) {
            in.leftButton = INPUT_HELD;
            // Value 3 is returned as 103 and "none" (-1) as 99, clear of the hovered values up to
            // 89. The popup stays open after a choice; Close() shuts it.
            result = entries[size_t(hoveredIcon)].value + 100;
        } else {
            in.leftButton = INPUT_HELD;
            Snd_PlayEffect(2);
        }
    }
    lastResult = result;
    return result;
}

void CLookOptionList::Draw(const SUnitLook& look) const
{
    CTexture* atlas = g_UnitDetailPictures.customization;
    const uint32_t alpha = enabled ? 255u : 127u;
    const bool lit = m_Open || lastResult == LOOK_OPTION_HEADER_HOVERED || lastResult == LOOK_OPTION_CLOSED;
    if (atlas) {
        const int sl = lit ? 168 : 0;
        atlas->DrawRect(headerX, headerY, headerX + kLookOptionHeaderWidth, headerY + kLookOptionHeaderHeight, 0.0f,
                        sl, 0, sl + kLookOptionHeaderWidth, kLookOptionHeaderHeight, (alpha << 24) | 0xFFFFFFu,
                        BLEND_ALPHA);
    }
    STextObject label = Profile_GetProfileText(LabelId(kind));
    Text_DrawMidline(label, headerX + 83, headerY + 21, 1, (alpha << 24) | 0x606060u, 0, false, false);
    if (!m_Open || !atlas || entries.empty())
        return;
    DrawFrame(atlas, popupX, popupY, popupX + popupWidth, popupY + popupHeight, 0xFFFFFFFFu);
    const int32_t current = Menu_GetLookField(look, kind);
    for (int i = 0; i < int(entries.size()); ++i) {
        const SLookOptionEntry& e = entries[size_t(i)];
        int x = 0, y = 0;
        GetIconPosition(i, x, y);
        // Only the picture rises. FindIcon still tests the unraised place, so the hover does not
        // flicker at the icon's lower border.
        if (i == hoveredIcon)
            y -= 2;
        int fx = 0, fy = 0;
        Menu_GetLookOptionFace(kind, unitId, e.value, fx, fy);
        atlas->DrawRect(x, y, x + kFaceWidth, y + kFaceHeight, 0.0f, fx, fy, fx + kFaceWidth, fy + kFaceHeight,
                        0xFFFFFFFFu, BLEND_ALPHA);
        if (e.value == current)
            atlas->DrawRect(x - 3, y - 3, x + kFaceWidth + 3, y + kFaceHeight + 3, 0.0f, 338, 0, 380, 42,
                            0xFFFFFFFFu, BLEND_ALPHA);
        if (!e.unlocked)
            atlas->DrawRect(x + kFaceWidth - 19, y, x + kFaceWidth, y + 17, 0.0f, 394, 0, 413, 17, 0xFFFFFFFFu,
                            BLEND_ALPHA);
        // Drawn last, over the face and its marks. The cover is cell 1 of the accessory rows,
        // which no value from -1 up maps to.
        if (Menu_IsLookOptionDisabled(kind, unitId, e.value, look))
            atlas->DrawRect(x, y, x + kFaceWidth, y + kFaceHeight, 0.0f, 38, 171, 74, 211, 0xFFFFFFFFu, BLEND_ALPHA);
    }
}

// Each kind has its own first row in the atlas, with pose and hair sharing the rows at 129.
// Accessory 0 is cell 3, at (114, 171); for pose and hair "none" is cell 1.
void Menu_GetLookOptionFace(int32_t kind, int32_t unit, int32_t v, int& x, int& y)
{
    switch (kind) {
    case LOOK_OPTION_COLOUR: Cell(std::max(0, v), 45, x, y); break;
    case LOOK_OPTION_ACCESSORY: Cell(std::max(0, AccessoryCell(unit, v)), 171, x, y); break;
    default: Cell(std::max(0, v + 2), 129, x, y); break;
    }
}
