/*
 * Lays a shop tab's cells out in rows and pages, scales them to the window, draws the current page
 * and turns the pointer into hovers, clicks and page turns. SetItems starts the chain: BuildPages
 * makes the pages, FitScale resizes them and LoadPageImages swaps in the images of the shown page.
 * Drawing, hit testing and the log share the cell order of GetCellRects, where cell k is m_Hover
 * 100 + k; 0 and 1 are the arrows and -1 is nothing. Cells are not deleted here, so they must stay
 * alive while the view holds them.
 */
#include <cmath>
#include <string>

#include "engine/debug_log.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "shell/base/display_state.h"
#include "shop/currency_window.h"
#include "shop/shop_item_cells.h"
#include "sound/effect_table.h"
#include "text/font_slots.h"

namespace {

constexpr int kRowGap = 16;
constexpr int kCellGap = 10;
// More than half of kCellGap, so neighbours overlap slightly: with a gap of 10, the pixel 5 to the
// right of a cell lies in both hit areas, and Update gives it to the earlier cell.
constexpr int kHitMargin = 6;
constexpr float kTwoPi = 6.28318530718f;

// Update writes 2 over the 3 after a page turn, so that press no longer counts.
bool Pressed(int32_t button)
{
    return button == 3;
}

// BuildPages and FitScale both start from this and NewRow, which keeps the gaps equal when pages
// are rebuilt.
CQZAGrid NewPage()
{
    CQZAGrid page;
    page.SetRowSpacing(kRowGap);
    return page;
}

CQZARow NewRow()
{
    CQZARow row;
    row.SetPadding(0, 0, 0, 0);
    row.SetItemSpacing(kCellGap);
    return row;
}

// The cast is unchecked: rows of this view must hold nothing but CShopItemWindowItem.
CShopItemWindowItem* Cell(CQZARowItemBase* item)
{
    return static_cast<CShopItemWindowItem*>(item);
}

} // namespace

// The input is kept as a pointer and read on Update, so it must outlive the view. The tooltip is
// the view's own.
CShopItemWindowItemView::CShopItemWindowItemView(SInputState* input) : CQZAUIWindow(-1), m_Input(input)
{
    SetPadding(0, 0, 0, 0);
    m_Tooltip = new CQZATooltip();
}

CShopItemWindowItemView::~CShopItemWindowItemView()
{
    delete m_Tooltip;
}

// Images stay loaded and m_LoadedCells keeps its pointers; ReleaseImages gives them up and needs
// the cells still alive.
void CShopItemWindowItemView::Clear()
{
    m_TabId = -1;
    m_Page = 0;
    m_FrameCounter = 0;
    m_Cells.clear();
    m_Pages.clear();
}

void CShopItemWindowItemView::ReleaseImages()
{
    for (CShopItemWindowItem* cell : m_LoadedCells)
        cell->ReleaseImage();
    m_LoadedCells.clear();
}

// m_LoadedCells is emptied without releasing, so ReleaseImages must come first if the old cells
// still hold images. m_Page is kept and must be a page of the new list; Clear puts it back to 0.
// The rectangle has to be set before BuildPages, which measures against it.
void CShopItemWindowItemView::SetItems(SShopViewItems items)
{
    m_TabId = items.tabId;
    m_Cells.clear();
    m_Cells.insert(m_Cells.end(), items.cells.begin(), items.cells.end());
    m_LoadedCells.clear();
    CQZAUIWindow::SetRect(items.rect.left, items.rect.top, items.rect.right, items.rect.bottom);
    BuildPages();
    UpdatePageLabel();
    LoadPageImages();
}

// Breaks the cells into rows and pages at scale 1, whatever scale they had before. An empty list
// makes no page.
void CShopItemWindowItemView::BuildPages()
{
    m_Pages.clear();
    if (m_Cells.empty())
        return;
    const SIntRect inner = GetContentRect();
    const int iw = inner.right - inner.left, ih = inner.bottom - inner.top;
    m_Pages.push_back(NewPage());
    CQZARow row = NewRow();
    int units = 0, rows = 0;
    for (CShopItemWindowItem* cell : m_Cells) {
        cell->SetScale(1.0f);
        // A row closes when the next cell would not fit and it already holds more than 6 width
        // units. Cells 2 units wide thus stand at least four to a row, even if that is too wide;
        // FitScale shrinks it later.
        if (iw < row.GetSize().x + cell->GetScaledWidth() && units > 6) {
            m_Pages.back().AddRow(row);
            ++rows;
            // A page takes at least two rows, even when the second is too tall for the view.
            if (ih < m_Pages.back().GetSize().y + cell->GetScaledHeight() && rows > 1) {
                m_Pages.push_back(NewPage());
                rows = 0;
            }
            row.Clear();
            units = 0;
        }
        row.AddItem(cell);
        units += cell->GetCellWidth();
    }
    // The loop adds a row when a further cell arrives, so the last one is still pending here. It
    // holds at least one cell.
    m_Pages.back().AddRow(row);
    FitScale();
    UpdatePageLabel();
}

// One factor, taken from the first page, scales all pages, so cells keep their size when the page
// is turned.
void CShopItemWindowItemView::FitScale()
{
    if (m_Pages.empty())
        return;
    const SIntRect inner = GetContentRect();
    const int iw = inner.right - inner.left, ih = inner.bottom - inner.top;
    int units = 0;
    CShopItemWindowItem* first = nullptr;
    for (const CQZARow& row : m_Pages[0].GetRows())
        for (CQZARowItemBase* item : row.GetItems()) {
            units += Cell(item)->GetCellWidth();
            if (!first)
                first = Cell(item);
        }
    SGuiPoint size;
    // Two full rows hold at least 7 units each, hence 14. Below that, the few cells would be blown
    // up to fill the view.
    if (units > 13) {
        size = m_Pages[0].GetSize();
    } else if (first) {
        // A short list is scaled as if the page held two full rows of its first cell. A cell of
        // no width would never fill a row: the filling stops at the view's width in any case.
        CQZAGrid scratch = NewPage();
        CQZARow row = NewRow();
        int held = 0;
        for (;;) {
            const bool full = iw < row.GetSize().x + first->GetScaledWidth();
            if ((held > 6 && full) || (first->GetCellWidth() <= 0 && full) || row.GetItemCount() > 1000)
                break;
            row.AddItem(first);
            held += first->GetCellWidth();
        }
        scratch.AddRow(row);
        scratch.AddRow(row);
        size = scratch.GetSize();
    }
    const float sx = size.x > 0 ? float(iw) / float(size.x) : 1.0f;
    const float sy = size.y > 0 ? float(ih) / float(size.y) : 1.0f;
    // The smaller ratio lets both directions fit: a page of 1200 x 500 in a view of 900 x 600
    // gives 0.75 and 1.2, so 0.75.
    const float f = std::min(sx, sy);
    // The rows and pages measure their cells when they are added: rebuild them at the new scale.
    for (CQZAGrid& page : m_Pages) {
        CQZAGrid rebuilt = NewPage();
        for (const CQZARow& old : page.GetRows()) {
            CQZARow row = NewRow();
            for (CQZARowItemBase* item : old.GetItems()) {
                Cell(item)->SetScale(f);
                row.AddItem(item);
            }
            rebuilt.AddRow(row);
        }
        page = rebuilt;
    }
}

// Gives the shown page's rectangles row by row; callers count along with the same loops, so the
// order must not change.
std::vector<SIntRect> CShopItemWindowItemView::GetCellRects() const
{
    std::vector<SIntRect> rects;
    if (m_Pages.empty())
        return rects;
    const SIntRect inner = GetContentRect();
    const CQZAGrid& page = m_Pages[size_t(m_Page)];
    // The page is centred as a whole and its rows share this left edge, so a short last row lines
    // up with the first column.
    const int x0 = (inner.left + inner.right) / 2 - page.GetSize().x / 2;
    int y = inner.top;
    for (const CQZARow& row : page.GetRows()) {
        int x = x0;
        for (CQZARowItemBase* item : row.GetItems()) {
            const SGuiPoint s = item->GetSize();
            rects.push_back({x, y, x + s.x, y + s.y});
            x += s.x + row.GetItemSpacing();
        }
        y += row.GetSize().y + page.GetRowSpacing();
    }
    return rects;
}

void CShopItemWindowItemView::DrawPage()
{
    if (m_Pages.empty())
        return;
    const CQZAGrid& page = m_Pages[size_t(m_Page)];
    const std::vector<SIntRect> rects = GetCellRects();
    size_t k = 0;
    for (const CQZARow& row : page.GetRows())
        for (CQZARowItemBase* item : row.GetItems()) {
            const SIntRect& r = rects[k];
            // The hovered cell is drawn 3 pixels higher, but its hit area stays, so the lift
            // cannot end the hover.
            const int lift = m_Hover == int(100 + k) ? 3 : 0;
            Cell(item)->Draw(r.left + (r.right - r.left) / 2, r.top + (r.bottom - r.top) / 2 - lift);
            ++k;
        }
}

// Half the label, a gap of 10 and half the arrow's 120 pixels from the middle. It leaves out the
// pulse that Draw adds.
SGuiPoint CShopItemWindowItemView::GetPreviousArrowCentre() const
{
    const SIntRect r = GetRect();
    return {(r.left + r.right) / 2 - Text_GetAdvanceWidth(m_PageLabel) / 2 - 60 - 10, r.bottom + 44};
}

SGuiPoint CShopItemWindowItemView::GetNextArrowCentre() const
{
    const SIntRect r = GetRect();
    return {(r.left + r.right) / 2 + Text_GetAdvanceWidth(m_PageLabel) / 2 + 60 + 10, GetContentRect().bottom + 44};
}

void CShopItemWindowItemView::Draw()
{
    if (!IsVisible())
        return;
    // The pulse repeats after 50 frames. Truncation keeps p in 1..7, so q is 0 or 1: frame 0 gives
    // p = 4 and q = 1, frame 37 gives p = 1 and q = 0.
    const int p = 4 + int(4.0f * std::sin(kTwoPi * float(m_FrameCounter % 50) / 50.0f));
    const int q = p / 4;
    DrawPage();
    const SIntRect r = GetRect();
    const int centre = (r.left + r.right) / 2;
    Text_DrawCentered(m_PageLabel, centre, r.bottom + 28, 0.0f, 0xFFFFFFFFu, false, false);
    const int hw = 60 + q, hh = 18 + q, ay = r.bottom + 44;
    const int lw = Text_GetAdvanceWidth(m_PageLabel);
    // The shadow goes first, 4 pixels down and right, so that the arrow covers it. Without the
    // texture no arrow is drawn.
    auto arrow = [&](int ax, int sl, bool hovered) {
        if (!g_ShopSystemTexture)
            return;
        g_ShopSystemTexture->DrawRectInclusive(ax - hw + 4, ay - hh + 4, ax + hw + 4, ay + hh + 4, 0.0f, sl, 270,
                                               sl + 119, 305, 0x40000000u, BLEND_ALPHA);
        g_ShopSystemTexture->DrawRectInclusive(ax - hw, ay - hh, ax + hw, ay + hh, 0.0f, sl, 270, sl + 119, 305,
                                               hovered ? 0xFFFFFFFFu : 0xFF7F7F7Fu, BLEND_ALPHA);
    };
    if (m_Page > 0)
        arrow(centre - lw / 2 - 10 - hw, 0, m_Hover == 0);
    if (m_Page < GetPageCount() - 1)
        arrow(centre + lw / 2 + 10 + hw, 120, m_Hover == 1);
    if (m_Tooltip->IsVisible())
        m_Tooltip->Draw();
}

// Returns -1 when hidden or empty, 100 + k when cell k is pressed, with its item in m_ClickedItem,
// and 0 otherwise, page turns included.
int CShopItemWindowItemView::Update()
{
    if (!IsVisible() || m_Pages.empty())
        return -1;
    const int previous = m_Hover;
    // 10000 is a multiple of the pulse's 50 frames, so the wrap from 10001 to 1 causes no jump.
    if (++m_FrameCounter > 10000)
        m_FrameCounter -= 10000;
    m_Hover = -1;
    m_ClickedItem = nullptr;
    const int x = m_Input->pointerX, y = m_Input->pointerY;
    const bool pressed = Pressed(m_Input->leftButton);

    bool tooltipShown = false;
    const CQZAGrid& page = m_Pages[size_t(m_Page)];
    const std::vector<SIntRect> rects = GetCellRects();
    size_t k = 0;
    for (const CQZARow& row : page.GetRows()) {
        for (CQZARowItemBase* item : row.GetItems()) {
            const SIntRect& r = rects[k];
            if (r.left - kHitMargin < x && x < r.right + kHitMargin && r.top - kHitMargin < y &&
                y < r.bottom + kHitMargin) {
                m_Hover = int(100 + k);
                SShopItem* shopItem = Cell(item)->GetShopItem();
                if (shopItem && !shopItem->extraText.empty()) {
                    m_Tooltip->Show();
                    m_Tooltip->SetText(shopItem->extraText, 4, g_ResolutionWidth - 120, g_ResolutionHeight - 120);
                    m_Tooltip->SetPosition(x, y);
                    m_Tooltip->SetOffset(10, 10);
                    tooltipShown = true;
                    if (m_Hover != previous)
                        m_Tooltip->RestartShowDelay();
                }
                if (!pressed)
                    break;
                m_ClickedItem = shopItem;
                m_Tooltip->Hide();
                return m_Hover;
            }
            ++k;
        }
        // The break above leaves the inner loop alone, with k still at the hit cell. Going on
        // would test the next row's items against the wrong rectangles.
        if (m_Hover >= 100)
            break;
    }
    if (!tooltipShown) {
        m_Tooltip->Hide();
        m_Tooltip->RestartShowDelay();
    }

    // The reach of 70 by 28 is wider than the drawn arrow. A pressed cell has already returned, so
    // it wins over an arrow.
    const SGuiPoint prev = GetPreviousArrowCentre(), next = GetNextArrowCentre();
    if (std::abs(x - prev.x) < 70 && std::abs(y - prev.y) < 28 && m_Page > 0)
        m_Hover = 0;
    if (std::abs(x - next.x) < 70 && std::abs(y - next.y) < 28 && m_Page < GetPageCount() - 1)
        m_Hover = 1;
    if (!pressed)
        return 0;
    if (m_Hover == 0 && m_Page >= 1)
        --m_Page;
    else if (m_Hover == 1 && m_Page < GetPageCount() - 1)
        ++m_Page;
    else
        return 0;
    Snd_PlayEffect(4);
    UpdatePageLabel();
    LoadPageImages();
    m_Input->leftButton = 2;
    return 0;
}

// A page out of range is ignored, so m_Page stays valid.
void CShopItemWindowItemView::SetPage(int page)
{
    if (page < 0 || page >= GetPageCount())
        return;
    m_Page = page;
    UpdatePageLabel();
    LoadPageImages();
}

// Releasing first means that the shown page's cells alone hold images through this view.
void CShopItemWindowItemView::LoadPageImages()
{
    ReleaseImages();
    if (m_Pages.empty()) {
        Eng_DebugLog("Shop page: none, the list is empty.");
        return;
    }
    std::string log = "Shop page " + std::to_string(m_Page + 1) + " cells:";
    for (const CQZARow& row : m_Pages[size_t(m_Page)].GetRows())
        for (CQZARowItemBase* item : row.GetItems()) {
            Cell(item)->LoadImage();
            m_LoadedCells.push_back(Cell(item));
        }
    size_t k = 0;
    for (const SIntRect& r : GetCellRects()) {
        const SShopItem* shopItem = m_LoadedCells[k++]->GetShopItem();
        log += " " + std::to_string(shopItem ? shopItem->id : 0) + "=(" + std::to_string(r.left) + "," +
               std::to_string(r.top) + "," + std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
    }
    Eng_DebugLog("%s", log.c_str());
}

// Pages count from 1 on the label: m_Page 1 of 5 reads 2 / 5. The arrows are placed by its width,
// so it must follow each page change.
void CShopItemWindowItemView::UpdatePageLabel()
{
    const std::string text =
        m_Pages.empty() ? std::string() : std::to_string(m_Page + 1) + " / " + std::to_string(GetPageCount());
    m_PageLabel = Text_SetTextObject(g_FontSystemLarger, text, 204, 32);
}

// Covers the hidden pages too, since turning a page does not rebuild labels.
void CShopItemWindowItemView::RebuildLabels()
{
    for (const CQZAGrid& page : m_Pages)
        for (const CQZARow& row : page.GetRows())
            for (CQZARowItemBase* item : row.GetItems())
                Cell(item)->BuildLabels();
}
