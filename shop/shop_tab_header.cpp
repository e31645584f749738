/*
 * Keeps the shop's row of tabs, which scrolls as a ring when not all tabs fit. LayoutTabs works
 * out how many slots fit and how wide they are; SlotBox and TabInSlot then give each slot its
 * place and its tab. Draw and Update both go through these two, so the picture and the hit areas
 * stay together. Update leaves its finding in m_Hover for Draw: -1 nothing, 0 the left arrow, 1
 * the right arrow, 10 + index a tab.
 */
#include <cmath>

#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "frontend/ui/tooltip.h"
#include "shell/base/display_state.h"
#include "shell/game_globals.h"
#include "shell/window_frames.h"
#include "shop/arcade_screen.h"
#include "shop/currency_window.h"
#include "shop/shop_item_window.h"
#include "sound/effect_table.h"

namespace {

constexpr float kTwoPi = 6.28318530718f;

// State 3 counts as the press; Update sets the button to 2 once it has used one.
bool Pressed(int32_t button)
{
    return button == 3;
}

} // namespace

// Both pointers are kept, not copied from. The owner may be null, but Update reads the input
// without a test, so it must be valid for as long as the header is updated.
CShopItemWindowHeader::CShopItemWindowHeader(CShopItemWindow* owner, SInputState* input)
    : CQZAUIWindow(-1), m_Owner(owner), m_Input(input)
{
}

// A new rectangle or padding changes the content width, so the slots are counted again.
void CShopItemWindowHeader::SetRect(int left, int top, int right, int bottom)
{
    CQZAUIWindow::SetRect(left, top, right, bottom);
    LayoutTabs();
}

void CShopItemWindowHeader::SetPadding(int left, int top, int right, int bottom)
{
    CQZAUIWindow::SetPadding(left, top, right, bottom);
    LayoutTabs();
}

void CShopItemWindowHeader::AddTab(const SShopTab& tab)
{
    m_Tabs.push_back(tab);
    LayoutTabs();
}

// Returns a copy, or a default tab when the selection is out of range, as with an empty row.
SShopTab CShopItemWindowHeader::GetSelectedTab() const
{
    if (m_Selected < 0 || m_Selected >= int(m_Tabs.size()))
        return SShopTab();
    return m_Tabs[size_t(m_Selected)];
}

const SShopTab* CShopItemWindowHeader::FindTab(int32_t id) const
{
    for (const SShopTab& tab : m_Tabs)
        if (tab.id == id)
            return &tab;
    return nullptr;
}

// An unknown id changes nothing; with duplicate ids the last one wins. The row scrolls only when
// the tab is out of sight, and then puts it in the first slot.
void CShopItemWindowHeader::SelectTab(int32_t id)
{
    const int count = int(m_Tabs.size());
    for (int i = 0; i < count; ++i) {
        if (m_Tabs[size_t(i)].id != id)
            continue;
        m_Selected = i;
        if (m_Owner)
            m_Owner->OnFocusChanged();
        bool shown = false;
        for (int j = 0; j < m_ShownCount; ++j)
            shown = shown || TabInSlot(j) == i;
        if (!shown)
            m_FirstShown = i;
    }
}

void CShopItemWindowHeader::SetTabSize(SGuiPoint size)
{
    m_TabWidth = std::max(44, size.x);
    m_TabHeight = std::max(24, size.y);
    LayoutTabs();
}

void CShopItemWindowHeader::SetTabSpacing(int gap)
{
    m_TabGap = gap;
    LayoutTabs();
}

// Fits as many tabs as possible, then shares the leftover width among them. With 500 px, tabs of
// 100 and a gap of 10, four tabs need 430; the remaining 70 give each 17 more, so they are 117
// wide. When none fits, the plain width is kept and the division by zero avoided.
void CShopItemWindowHeader::LayoutTabs()
{
    const SIntRect inner = GetContentRect();
    int available = inner.right - inner.left;
    int fitted = 0;
    for (size_t i = 0; i < m_Tabs.size(); ++i) {
        const int need = m_TabWidth + (i > 0 ? m_TabGap : 0);
        if (available < need)
            break;
        available -= need;
        ++fitted;
    }
    m_ShownCount = fitted;
    m_ShownWidth = fitted < 1 ? m_TabWidth : available / fitted + m_TabWidth;
    m_ShownHeight = m_TabHeight;
}

int CShopItemWindowHeader::TabInSlot(int slot) const
{
    const int count = int(m_Tabs.size());
    const int index = m_FirstShown + slot;
    // One subtraction is enough while the first index is below count and no more slots than tabs
    // are shown: with 12 tabs, first 10 and slot 3 give 13, which becomes tab 1.
    return count > 0 && index >= count ? index - count : index;
}

SIntRect CShopItemWindowHeader::SlotBox(int slot, int* centreX, int* centreY) const
{
    const SIntRect inner = GetContentRect();
    const int w = m_ShownWidth, h = m_ShownHeight;
    const int cx = inner.left + slot * (w + m_TabGap) + w / 2;
    int cy;
    if (m_TabAlign == 1)
        cy = inner.top + h / 2;
    else if (m_TabAlign == 2)
        cy = inner.bottom - h / 2;
    else
        cy = (inner.top + inner.bottom) / 2 - h / 2;
    SIntRect box{cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
    // Integer division leaves a few pixels over, so the last box is moved flush with the right
    // edge. The centres handed out are those before the move.
    if (slot == m_ShownCount - 1) {
        const int shift = inner.right - box.right;
        box.left += shift;
        box.right += shift;
    }
    if (centreX)
        *centreX = cx;
    if (centreY)
        *centreY = cy;
    return box;
}

void CShopItemWindowHeader::Draw()
{
    if (!IsVisible())
        return;
    // Runs from 0 to 8 over 100 frames; half of it moves the two arrows towards the middle and
    // back.
    const int p = 4 + int(4.0f * std::sin(kTwoPi * float(m_FrameCounter % 100) / 100.0f));
    const int count = int(m_Tabs.size());
    const int w = m_ShownWidth;
    for (int j = 0; j < m_ShownCount; ++j) {
        const int index = TabInSlot(j);
        int cx = 0, cy = 0;
        SIntRect box = SlotBox(j, &cx, &cy);
        if (j == m_ShownCount - 1 && index == m_Selected) {
            ++box.left;
            ++box.right;
            ++cx;
        }
        Game_DrawWindowFrame(box.left, box.top, box.right, box.bottom, index == m_Selected ? 3 : 4, 0xFFFFFFFFu);
        if (m_ShownCount < count && g_ShopSystemTexture) {
            if (j == 0) {
                const int lift = m_Hover == 0 ? 2 : 0;
                const int l = cx - w / 2 + p / 2 + 11;
                g_ShopSystemTexture->DrawRectInclusive(l, cy - 5 - lift, l + 18, cy + 15 - lift, 0.0f, 406, 231, 423,
                                                       250, 0xFFFFFFFFu, BLEND_ALPHA);
            } else if (j == m_ShownCount - 1) {
                const int lift = m_Hover == 1 ? 2 : 0;
                const int r = cx + w / 2 - p / 2 - 11;
                g_ShopSystemTexture->DrawRectInclusive(r - 18, cy - 5 - lift, r, cy + 15 - lift, 0.0f, 428, 231, 445,
                                                       250, 0xFFFFFFFFu, BLEND_ALPHA);
            }
        }
        if (index >= 0 && index < count) {
            STextObject& label = m_Tabs[size_t(index)].label;
            const int lift = m_Hover == 10 + index ? 2 : 0;
            Text_DrawCentered(label, cx, cy - label.height / 2 - lift, 0.0f, 0xFFFFFFFFu, false, false);
        }
    }
}

int CShopItemWindowHeader::Update()
{
    if (!IsVisible())
        return -1;
    const int previous = m_Hover;
    const int count = int(m_Tabs.size());
    // Hover and tooltip are cleared first and found anew below, so neither outlasts the pointer's
    // leaving a tab.
    m_Hover = -1;
    if (g_SharedTooltip)
        g_SharedTooltip->Hide();
    const int x = m_Input->pointerX, y = m_Input->pointerY;
    for (int j = 0; j < m_ShownCount; ++j) {
        const SIntRect box = SlotBox(j);
        const bool inY = box.top - 4 < y && y < box.bottom + 8;
        // The arrow zones, the outer 46 px of the row, lie inside the first and last tabs, so they
        // are tested before the tab itself and end the search.
        if (j == 0 && m_ShownCount < count && box.left - 4 < x && x < box.left + 46 && inY) {
            m_Hover = 0;
            break;
        }
        if (j == m_ShownCount - 1 && m_ShownCount < count && box.right - 46 < x && x < box.right + 4 && inY) {
            m_Hover = 1;
            break;
        }
        if (box.left - 4 < x && x < box.right + 4 && inY) {
            const int index = TabInSlot(j);
            m_Hover = 10 + index;
            const std::string& tooltip = m_Tabs[size_t(index)].tooltip;
            if (!tooltip.empty() && g_SharedTooltip) {
                g_SharedTooltip->Show();
                g_SharedTooltip->SetText(tooltip, 4, g_ResolutionWidth - 120, g_ResolutionHeight - 120);
                g_SharedTooltip->SetPosition(x, y);
                g_SharedTooltip->SetOffset(10, 10);
                // The delay restarts only on a change of target; restarting it every update would
                // keep the tooltip from ever appearing.
                if (m_Hover != previous)
                    g_SharedTooltip->RestartShowDelay();
            }
        }
    }
    if (m_Hover != 0 && m_Hover != 1 && !(m_Hover >= 10 && m_Hover < 10 + count) && g_SharedTooltip)
        g_SharedTooltip->RestartShowDelay();
    if (Pressed(m_Input->leftButton) && Arcade_IsIdle() && count > 0) {
        bool acted = true;
        if (m_Hover == 0) {
            // An arrow moves the first shown tab and the selection together, so the selected tab
            // keeps its slot. With 12 tabs, first 0 and selected 2 become 11 and 1, still in slot
            // 2.
            m_FirstShown = m_FirstShown - 1 < 0 ? count - 1 : m_FirstShown - 1;
            m_Selected = m_Selected - 1 < 0 ? count - 1 : m_Selected - 1;
        } else if (m_Hover == 1) {
            m_FirstShown = m_FirstShown + 1 >= count ? 0 : m_FirstShown + 1;
            m_Selected = m_Selected + 1 >= count ? 0 : m_Selected + 1;
        } else if (m_Hover >= 10 && m_Hover < 10 + count) {
            m_Selected = m_Hover - 10;
        } else {
            acted = false;
        }
        if (acted) {
            // The owner is called after m_Selected has changed, so GetSelectedTab already gives it
            // the new tab.
            if (m_Owner) {
                m_Owner->FocusTabView();
                m_Owner->OnFocusChanged();
            }
            Snd_PlayEffect(1);
            // Uses up the press, so that later readers of the same input record don't act on it
            // again.
            m_Input->leftButton = 2;
        }
    }
    if (++m_FrameCounter > 10000)
        m_FrameCounter -= 10000;
    return 0;
}
