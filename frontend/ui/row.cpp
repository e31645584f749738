#include "frontend/ui/row.h"

#include <algorithm>

void CQZARow::Clear()
{
    m_Items.clear();
    Layout();
}

void CQZARow::AddItem(CQZARowItemBase* item)
{
    m_Items.push_back(item);
    Layout();
}

void CQZARow::SetPadding(int left, int top, int right, int bottom)
{
    m_Padding = {left, top, right, bottom};
    Layout();
}

void CQZARow::SetItemSpacing(int spacing)
{
    m_ItemSpacing = spacing;
    Layout();
}

void CQZARow::Layout()
{
    int w = 0, h = 0;
    for (const CQZARowItemBase* item : m_Items) {
        if (!item)
            continue;
        const SGuiPoint size = item->GetSize();
        w += size.x;
        h = std::max(h, size.y);
    }
    // The padding counts as a rectangle: its width (right - left) and its height (bottom - top)
    // are added.
    m_Width = w + m_Padding.right - m_Padding.left;
    if (!m_Items.empty())
        m_Width += (int(m_Items.size()) - 1) * m_ItemSpacing;
    m_Height = h + m_Padding.bottom - m_Padding.top;
}
