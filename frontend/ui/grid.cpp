/*
 * Keeps a cached total size, recomputed over the full row list whenever a row is added.
 */
#include "frontend/ui/grid.h"

#include <algorithm>

void CQZAGrid::Clear()
{
    m_Rows.clear();
    m_Width = m_Height = 0;
}

void CQZAGrid::AddRow(const CQZARow& row)
{
    m_Rows.push_back(row);
    Layout();
}

int CQZAGrid::GetItemCount() const
{
    int n = 0;
    for (const CQZARow& row : m_Rows)
        n += row.GetItemCount();
    return n;
}

void CQZAGrid::Layout()
{
    m_Width = 0;
    m_Height = 0;
    for (const CQZARow& row : m_Rows) {
        const SGuiPoint size = row.GetSize();
        m_Width = std::max(m_Width, size.x);
        m_Height += size.y;
    }
    // Three rows 20 high with spacing 5 make 70; without the guard an empty grid would subtract
    // one spacing.
    if (!m_Rows.empty())
        m_Height += (int(m_Rows.size()) - 1) * m_RowSpacing;
}
