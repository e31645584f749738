/*
 * Runs the shop's list window over rows that point at catalogue records. The rows live in two
 * vectors, visible and hidden, and the tab and unit views receive pointers into the visible one,
 * so code that changes that vector has to refill the views, normally through Layout. Update runs
 * the header, then the focused view, then handles hover, clicks and the arcade, and returns the id
 * of a clicked item it does not deal with itself. The hover state found there decides how Draw
 * lights the Home and Back buttons.
 */
#include "shop/shop_item_window.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "frontend/ui/shared_label_buttons.h"
#include "shell/interface_sheets.h"
#include "shop/arcade_screen.h"
#include "shop/shop_texts.h"
#include "sound/effect_table.h"

namespace {

// Strips that ViewRect cuts from the content box: the upper one for the tab header, the lower one
// for the buttons and the filter. PlaceHeader uses the same upper value as the header's height.
constexpr int kViewTop = 45;
constexpr int kViewBottom = 70;
constexpr int kFilterText = 824;

// Update writes 2 into a button state once it has used the press, so that a later test here fails.
bool Pressed(int32_t button)
{
    return button == 3;
}

// Points into the shop text map, or is null when the text is absent. GetFilterBox then assumes a
// width of 100 and Draw leaves the filter out.
STextObject* FilterText()
{
    const auto it = g_ShopTexts.find(kFilterText);
    return it == g_ShopTexts.end() ? nullptr : &it->second;
}

// The button object is shared, so position, scale, rotation and colour are all set before drawing
// instead of relying on what the last user left. Without hover it is drawn at about half
// brightness.
void DrawCaptionButton(int style, int x, int y, bool hovered)
{
    CQZALabelButton* button = Menu_GetSharedLabelButton(style);
    if (!button)
        return;
    button->SetPosition(float(x), float(y));
    button->SetScale(1.05f, 1.05f, 1.0f);
    button->SetRotation(0.0f);
    button->SetColor(hovered ? 0xFFFFFFFFu : 0xFF7F7F7Fu);
    button->Draw();
}

} // namespace

CShopItemWindow::CShopItemWindow(std::vector<SShopItem>& items, SInputState* input)
    : CQZAUIWindow(2), m_Header(this, input), m_TabView(input), m_UnitView(input), m_Focused(&m_TabView),
      m_Input(input)
{
    m_Visible.reserve(items.size());
    for (SShopItem& item : items)
        m_Visible.emplace_back(&item, this);
    // The base version is enough here because the next line places the header.
    CQZAUIWindow::SetPadding(20, 40, 20, 20);
    PlaceHeader();
    m_TabView.Show();
    m_UnitView.Show();
    m_Focused = &m_TabView;
    m_FrameCounter = 0;
    OnFocusChanged();
}

// Measured from the outer rectangle, not the padded content box, so the header starts at the
// window's top edge.
void CShopItemWindow::PlaceHeader()
{
    const SIntRect r = GetRect();
    m_Header.SetRect(r.left, r.top, r.right, r.top + kViewTop);
    m_Header.Show();
}

// Moves the header at once, but the views take their box from ViewRect when they are filled, so a
// new size reaches them at the next fill.
void CShopItemWindow::SetRect(int left, int top, int right, int bottom)
{
    CQZAUIWindow::SetRect(left, top, right, bottom);
    PlaceHeader();
}

void CShopItemWindow::SetPadding(int left, int top, int right, int bottom)
{
    CQZAUIWindow::SetPadding(left, top, right, bottom);
    PlaceHeader();
}

// A content box from 100 down to 600 leaves the views 145 to 530.
SIntRect CShopItemWindow::ViewRect() const
{
    const SIntRect inner = GetContentRect();
    return {inner.left, inner.top + kViewTop, inner.right, inner.bottom - kViewBottom};
}

// Rebuilds both row vectors from scratch. Rows keep referring to the passed records, so the vector
// must outlive them and must not reallocate meanwhile.
void CShopItemWindow::SetItems(std::vector<SShopItem>& items)
{
    m_Visible.clear();
    m_Hidden.clear();
    for (SShopItem& item : items) {
        if (m_OwnedFilter && Shop_IsItemComplete(item, false))
            m_Hidden.emplace_back(&item, this);
        else
            m_Visible.emplace_back(&item, this);
    }
    Layout();
}

// Tab id -1 leaves the view empty. A record can belong to several categories, and its one row then
// serves several tabs.
void CShopItemWindow::FillTabView(int32_t tabId)
{
    m_TabView.Clear();
    if (tabId == -1)
        return;
    // The cells are addresses inside m_Visible and go stale as soon as that vector grows, shrinks
    // or is swapped.
    SShopViewItems list{tabId, {}, ViewRect()};
    for (CShopItemWindowItem& row : m_Visible)
        if (row.GetShopItem() && row.GetShopItem()->HasCategory(tabId))
            list.cells.push_back(&row);
    m_TabView.SetItems(list);
}

// The unit id arrives by value, so clearing the view first cannot change what is being searched
// for.
void CShopItemWindow::FillUnitView(int32_t unitId)
{
    m_UnitView.Clear();
    SShopViewItems list{-1, {}, ViewRect()};
    for (CShopItemWindowItem& row : m_Visible)
        if (row.GetShopItem() && row.GetShopItem()->unitId == unitId)
            list.cells.push_back(&row);
    m_UnitView.SetItems(list);
}

void CShopItemWindow::Layout()
{
    // The pages are read before refilling, then clamped to what is left: page 3 of a list that now
    // has two pages becomes 1, and an empty list gives 0 rather than -1.
    const int tabPage = m_TabView.GetPage(), unitPage = m_UnitView.GetPage();
    FillTabView(m_TabView.GetTabId());
    FillUnitView(m_UnitView.GetUnitId());
    m_TabView.SetPage(std::min(tabPage, std::max(0, m_TabView.GetPageCount() - 1)));
    m_UnitView.SetPage(std::min(unitPage, std::max(0, m_UnitView.GetPageCount() - 1)));
}

void CShopItemWindow::RebuildLabels()
{
    m_TabView.RebuildLabels();
    m_UnitView.RebuildLabels();
}

// Moves completed rows to the hidden vector, keeping the order of the rest. It appends, so
// m_Hidden must be empty beforehand, and the caller must run Layout afterwards because the views
// still point at the old rows.
void CShopItemWindow::ApplyOwnedFilter()
{
    // On the characters tab completeness is asked for with the group flag set, so the result
    // depends on the tab the view currently shows.
    const bool group = m_TabView.GetTabId() == SHOP_CATEGORY_CHARACTERS;
    std::vector<CShopItemWindowItem> kept;
    for (CShopItemWindowItem& row : m_Visible) {
        if (row.GetShopItem() && Shop_IsItemComplete(*row.GetShopItem(), group))
            m_Hidden.push_back(row);
        else
            kept.push_back(row);
    }
    m_Visible.swap(kept);
}

void CShopItemWindow::ClearOwnedFilter()
{
    m_Visible.insert(m_Visible.end(), m_Hidden.begin(), m_Hidden.end());
    m_Hidden.clear();
    // Rows refer to records of one catalogue vector: its order is the position of the record.
    std::stable_sort(m_Visible.begin(), m_Visible.end(), [](const CShopItemWindowItem& a, const CShopItemWindowItem& b) {
        // std::less gives a dependable order for any two pointers, which the plain operator does
        // not promise.
        return std::less<const SShopItem*>()(a.GetShopItem(), b.GetShopItem());
    });
}

void CShopItemWindow::ToggleOwnedFilter()
{
    // Done before the rows move, while the view's cell pointers are still valid.
    m_Focused->ReleaseImages();
    if (!m_OwnedFilter) {
        ApplyOwnedFilter();
        m_OwnedFilter = 1;
    } else {
        ClearOwnedFilter();
        m_OwnedFilter = 0;
    }
    Layout();
}

// Called for a record that may just have become complete: with the filter on, its row moves to the
// hidden vector. With the filter off the list stays as it is.
void CShopItemWindow::RefreshItem(const SShopItem* item)
{
    if (!item || !m_OwnedFilter || !Shop_IsItemComplete(*item, false))
        return;
    for (auto it = m_Visible.begin(); it != m_Visible.end(); ++it)
        if (it->GetShopItem() == item) {
            // The row is copied out before the erase destroys it, and the loop must stop
            // afterwards because the erase invalidates the iterator.
            m_Hidden.push_back(*it);
            m_Visible.erase(it);
            break;
        }
    Layout();
}

void CShopItemWindow::OnFocusChanged()
{
    m_Focused->ReleaseImages();
    if (m_Focused == &m_TabView) {
        // The header's selection decides the tab; the view follows it.
        const int32_t tabId = m_Header.GetSelectedTab().GetId();
        if (tabId == SHOP_CATEGORY_ARCADE)
            Arcade_PlayGreeting();
        // Has to come before the filter is reapplied, since ApplyOwnedFilter reads the tab id from
        // the view.
        FillTabView(tabId);
        if (m_OwnedFilter && (tabId == SHOP_CATEGORY_CARDS || tabId == SHOP_CATEGORY_CHARACTERS)) {
            // These two tabs judge completeness differently, so hidden rows are first merged back
            // and then sorted out again under the new tab's rule.
            ClearOwnedFilter();
            ApplyOwnedFilter();
            Layout();
        }
    } else {
        FillUnitView(m_UnitView.GetUnitId());
    }
}

SGuiPoint CShopItemWindow::GetHomeButtonCentre() const
{
    const SIntRect inner = GetContentRect();
    return {inner.left + 64, inner.bottom - 26};
}

SGuiPoint CShopItemWindow::GetBackButtonCentre() const
{
    const SIntRect inner = GetContentRect();
    return {inner.left + 202, inner.bottom - 26};
}

// Covers the text plus 40 px to its left for the tick box. With a view ending at right 800 and
// bottom 500 and a text 100 wide, the box is 650 to 790 across and 534 to 562 down.
SIntRect CShopItemWindow::GetFilterBox()
{
    const SIntRect view = m_Focused->GetContentRect();
    const int fx = view.right - 10, fy = view.bottom + 44;
    const STextObject* text = FilterText();
    const int width = text ? text->width : 100;
    return {fx - width - 40, fy - 10, fx, fy + 18};
}

int CShopItemWindow::Update()
{
    if (!IsVisible())
        return -1;
    // Keeps the counter within 1 to 10000: 10001 wraps to 1.
    if (++m_FrameCounter > 10000)
        m_FrameCounter -= 10000;
    m_ButtonHover = -1;
    m_Header.Update();
    const int r = m_Focused->Update();
    const int x = m_Input->pointerX, y = m_Input->pointerY;
    // Taken after the header and view have updated and kept for the rest of the call, even if a
    // click below switches tabs.
    const int32_t tabId = m_Focused->GetTabId();

    const SGuiPoint home = GetHomeButtonCentre(), back = GetBackButtonCentre();
    if (tabId != SHOP_CATEGORY_HOME && std::abs(x - home.x) < 74 && std::abs(y - home.y) < 36)
        m_ButtonHover = 0;
    // The Home and Back hit areas overlap by a few pixels, from inner.left + 129 to + 137; Back
    // wins there because it is tested later.
    if (m_Focused == &m_UnitView && std::abs(x - back.x) < 74 && std::abs(y - back.y) < 36)
        m_ButtonHover = 1;
    const SIntRect filter = GetFilterBox();
    if (tabId != SHOP_CATEGORY_HOME && tabId != SHOP_CATEGORY_ARCADE && filter.left < x && x < filter.right &&
        filter.top < y && y < filter.bottom)
        m_ButtonHover = 2;

    // While an arcade game is running, clicks do not reach the buttons or the cells.
    if ((tabId != SHOP_CATEGORY_ARCADE || Arcade_IsIdle()) && Pressed(m_Input->leftButton)) {
        if (m_ButtonHover == 0) {
            m_Focused = &m_TabView;
            m_Header.SelectTab(SHOP_CATEGORY_HOME);
            Snd_PlayEffect(1);
        } else if (m_ButtonHover == 1) {
            // Changing the focus is enough: the tab view still holds its list and page, since
            // Layout refills both views together.
            m_Focused = &m_TabView;
            Snd_PlayEffect(1);
        } else if (m_ButtonHover == 2) {
            ToggleOwnedFilter();
            Snd_PlayEffect(1);
        } else if (r >= 100 && m_Focused->GetClickedItem()) {
            SShopItem* item = m_Focused->GetClickedItem();
            // A record with a home category acts as a link to that tab instead of something to
            // buy.
            if (item->homeCategory != -1) {
                m_Header.SelectTab(item->homeCategory);
                Snd_PlayEffect(1);
                m_Input->leftButton = 2;
            } else if (tabId == SHOP_CATEGORY_CHARACTERS && item->summaryUnitId != 0 && item->stock == 0) {
                // The view is handed the address of the record's field, not a copy, before the
                // focus change reads the unit id back from it.
                m_UnitView.SetUnitId(&item->summaryUnitId);
                m_Focused = &m_UnitView;
                OnFocusChanged();
                Snd_PlayEffect(1);
            } else {
                return item->id;
            }
        }
    }
    if (tabId == SHOP_CATEGORY_ARCADE) {
        // Read before the update, so the frame in which a game ends still counts as busy and a
        // right click in it does not leave the tab.
        const bool idle = Arcade_IsIdle();
        Arcade_Update();
        if (!idle)
            return 0;
    }
    if (Pressed(m_Input->rightButton)) {
        if (m_Focused == &m_UnitView) {
            m_Focused = &m_TabView;
        } else if (m_TabView.GetTabId() == SHOP_CATEGORY_HOME) {
            // Nothing lies further back than the home tab, so the press is left unconsumed and no
            // sound plays.
            return 0;
        } else {
            m_Focused = &m_TabView;
            m_Header.SelectTab(SHOP_CATEGORY_HOME);
        }
        Snd_PlayEffect(2);
        m_Input->rightButton = 2;
    }
    return 0;
}

void CShopItemWindow::Draw()
{
    if (!IsVisible())
        return;
    const SIntRect r = GetRect();
    // The frame colour is borrowed for a quarter-opaque black shadow 4 px down and right, then for
    // the white frame, and put back afterwards.
    const uint32_t colour = GetColor();
    SetColor(0x40000000u);
    DrawFrameAt({r.left + 4, r.top + 4, r.right + 4, r.bottom + 4});
    SetColor(0xFFFFFFFFu);
    DrawFrame();
    SetColor(colour);
    m_Header.Draw();
    const int32_t tabId = m_Focused->GetTabId();
    if (tabId != SHOP_CATEGORY_ARCADE)
        m_Focused->Draw();
    else {
        // The arcade draws itself in the tab view's place.
        const SIntRect view = m_TabView.GetContentRect();
        Arcade_Draw(view.left, view.top, view.right, view.bottom);
    }
    const SIntRect inner = GetContentRect();
    if (tabId != SHOP_CATEGORY_HOME && (tabId != SHOP_CATEGORY_ARCADE || Arcade_IsIdle()))
        DrawCaptionButton(60, inner.left + 64, inner.bottom - 32, m_ButtonHover == 0);
    if (m_Focused == &m_UnitView)
        DrawCaptionButton(61, inner.left + 202, inner.bottom - 32, m_ButtonHover == 1);
    STextObject* text = FilterText();
    if (tabId != SHOP_CATEGORY_HOME && tabId != SHOP_CATEGORY_ARCADE && text) {
        const SIntRect view = m_Focused->GetContentRect();
        const int x = view.right - 10, y = view.bottom + 28;
        Text_DrawRightAligned(*text, x, y, 0.0f, 0xFFFFFFFFu, false, false);
        // Centre of the tick box, left of the text: with x at 790 and a width of 100 it is 670,
        // inside the hit box from GetFilterBox.
        const int bx = x - 20 - text->width;
        if (g_OptionsSheet) {
            g_OptionsSheet->DrawRectInclusive(bx - 11, y + 4, bx + 11, y + 28, 0.0f, 7, 760, 28, 783, 0xFFFFFFFFu, BLEND_ALPHA);
            if (!m_Hidden.empty())
                g_OptionsSheet->DrawRectInclusive(bx - 9, y - 3, bx + 21, y + 27, 0.0f, 720, 500, 749, 529,
                                                  0xFFFFFFFFu, BLEND_ALPHA);
        }
    }
}
