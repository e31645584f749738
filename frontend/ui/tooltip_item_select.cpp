/*
 * Lets the user pick one of several images in a tooltip window. AddItem stores an entry and runs
 * Layout, which turns the entries into rows of cell sizes. Update and DrawItems walk those rows in
 * the same way, counting cells to get back to the entry, so a change to one walk has to be made in
 * the other. Update finds the hovered cell that DrawItems highlights, so it goes first in a frame.
 * The inherited Draw does not show the cells.
 */
#include "frontend/ui/tooltip_item_select.h"

#include <algorithm>

#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "shell/base/display_state.h"
#include "shell/window_frames.h"
#include "sound/effect_table.h"

namespace {

int Tallest(const std::vector<SGuiPoint>& row)
{
    int h = 0;
    for (const SGuiPoint& cell : row)
        h = std::max(h, cell.y);
    return h;
}

} // namespace

CQZAItemSelectTooltip::CQZAItemSelectTooltip()
{
    m_Placement = 2;
}

void CQZAItemSelectTooltip::Clear()
{
    CQZATooltip::Clear();
    m_Items.clear();
    m_Rows.clear();
    m_Spacing = {16, 16};
    // The base Clear has just put back its own default of 6, so the picker's placement has to be
    // set after it.
    m_Placement = 2;
}

void CQZAItemSelectTooltip::AddItem(const SItemSelectEntry& item)
{
    m_Items.push_back(item);
    Layout();
}

SItemSelectEntry CQZAItemSelectTooltip::GetItem(int index) const
{
    if (index < 0 || index >= int(m_Items.size())) {
        SItemSelectEntry empty;
        empty.id = -1;
        return empty;
    }
    return m_Items[size_t(index)];
}

int CQZAItemSelectTooltip::RowsHeight() const
{
    if (m_Rows.empty())
        return 0;
    int h = 0;
    for (const auto& row : m_Rows)
        h += Tallest(row) + m_Spacing.y;
    // Rows 40 and 60 high with spacing 16 add up to 132, less the spacing below the last row: 116.
    return h - m_Spacing.y;
}

void CQZAItemSelectTooltip::Layout()
{
    m_Rows.clear();
    if (m_Items.empty())
        return;
    const SIntRect pad = GetPadding();
    const int limit = std::min(g_ResolutionWidth - 100, 900);
    m_Rows.emplace_back();
    // The row's width so far, with padding and spacing counted in. With padding 22, spacing 16 and
    // a limit of 900, cells 100 wide start at 44, 160 and so on; the eighth would reach 956, so
    // seven fit in a row.
    int x = pad.left + pad.right;
    for (const SItemSelectEntry& item : m_Items) {
        // Right and bottom belong to the source rectangle: 0 to 99 is 100 wide.
        const SGuiPoint cell{item.normal.right - item.normal.left + 1,
                             item.normal.bottom - item.normal.top + 1};
        // A cell too wide for any row starts the first row rather than leaving it empty.
        if (cell.x + x >= limit && !m_Rows.back().empty()) {
            m_Rows.emplace_back();
            x = pad.left + pad.right;
        }
        m_Rows.back().push_back(cell);
        x += cell.x + m_Spacing.x;
    }
    // The first two rows get about as many cells each: the last cells of the first row move to
    // the front of the second, so that the cells stay in item order.
    if (m_Rows.size() >= 2) {
        auto& first = m_Rows[0];
        auto& second = m_Rows[1];
        // Rows of 7 and 3 cells give 2 and become 5 and 5. A second row as long as the first, or
        // longer, gives 0 or less and nothing moves.
        const int g = (int(first.size()) - int(second.size())) / 2;
        if (g > 0) {
            // Copied before the erase, which would invalidate these iterators into the first row.
            second.insert(second.begin(), first.end() - g, first.end());
            first.erase(first.end() - g, first.end());
        }
    }
    int content = 0;
    for (const auto& row : m_Rows) {
        int w = 0;
        for (const SGuiPoint& cell : row)
            w += cell.x + m_Spacing.x;
        content = std::max(content, w - m_Spacing.x);
    }
    const int width = pad.left + pad.right + content;
    const int height = pad.top + pad.bottom + RowsHeight();
    const SIntRect placed = GetPlacedRect();
    CQZAUIWindow::SetRect(placed.left, placed.top, placed.right, placed.bottom);
    SetExtentAtLeast(placed.left + width, placed.top + height, m_MinimumSize.x, m_MinimumSize.y);
}

int CQZAItemSelectTooltip::Update()
{
    if (!IsVisible())
        return -1;
    const SIntRect pad = GetPadding();
    const SIntRect placed = GetPlacedRect();
    const int px = m_Input.pointerX, py = m_Input.pointerY;
    m_Hovered = -1;
    int index = 0;
    int y = placed.top + pad.top;
    for (const auto& row : m_Rows) {
        int x = placed.left + pad.left;
        for (const SGuiPoint& cell : row) {
            // The bounds are strict, so a cell's first pixel does not count: a cell at x 50 that
            // is 100 wide is hit from 51 to 149.
            if (m_Hovered < 0 && x < px && px < x + cell.x && y < py && py < y + cell.y)
                m_Hovered = index;
            x += cell.x + m_Spacing.x;
            ++index;
        }
        y += Tallest(row) + m_Spacing.y;
    }
    // A left press on a cell returns here, ahead of the closing test below, so a pick wins over a
    // right press in the same frame.
    if (m_Hovered >= 0 && m_Input.leftButton == INPUT_PRESSED) {
        Hide();
        Snd_PlayEffect(1);
        return m_Hovered;
    }
    // The keep-open zone follows the window's own rectangle, whatever the placement.
    const int rowsHeight = pad.top + pad.bottom + RowsHeight();
    const bool inside = m_Rect.left + 31 <= px && px <= m_Rect.right + 31 &&
                        m_Rect.top - rowsHeight - 31 <= py && py <= m_Rect.bottom - rowsHeight - 31;
    if (m_Input.rightButton == INPUT_PRESSED || (m_Input.leftButton == INPUT_PRESSED && !inside)) {
        Hide();
        Snd_PlayEffect(2);
        return -2;
    }
    return -1;
}

void CQZAItemSelectTooltip::DrawItems()
{
    if (!IsVisible() || m_Rows.empty())
        return;
    const SIntRect r = GetPlacedRect();
    if (r.right <= r.left || r.bottom <= r.top)
        return;
    Game_DrawWindowFrame(r.left, r.top, r.right, r.bottom, 0, 0xFFFFFFFFu);
    const SIntRect pad = GetPadding();
    int index = 0;
    int y = r.top + pad.top;
    for (const auto& row : m_Rows) {
        int x = r.left + pad.left;
        for (const SGuiPoint& cell : row) {
            const SItemSelectEntry& item = m_Items[size_t(index)];
            const SIntRect& src = index == m_Hovered ? item.hovered : item.normal;
            // An entry without a texture keeps its place in the row and can still be picked; only
            // its image is left out.
            if (item.texture)
                item.texture->DrawRectInclusive(x, y, x + cell.x, y + cell.y, 0.0f, src.left,
                                                src.top, src.right, src.bottom, 0xFFFFFFFFu,
                                                BLEND_ALPHA);
            x += cell.x + m_Spacing.x;
            ++index;
        }
        y += Tallest(row) + m_Spacing.y;
    }
}
