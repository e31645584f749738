// Rows stacked with a spacing between them: as wide as the widest row, as high as the rows
// together. Rows are held by value and share their items' pointers.
#pragma once

#include <vector>

#include "frontend/ui/row.h"

class CQZAGrid {
public:
    CQZAGrid() = default;
    virtual ~CQZAGrid() = default;

    virtual void Clear();
    virtual std::vector<CQZARow>::const_iterator RowsBegin() const { return m_Rows.begin(); }
    virtual std::vector<CQZARow>::const_iterator RowsEnd() const { return m_Rows.end(); }
    virtual const std::vector<CQZARow>& GetRows() const { return m_Rows; }
    virtual void AddRow(const CQZARow& row);
    virtual int GetItemCount() const;
    virtual SGuiPoint GetSize() const { return {m_Width, m_Height}; }
    virtual int GetRowSpacing() const { return m_RowSpacing; }
    // Takes effect at the next AddRow.
    virtual void SetRowSpacing(int spacing) { m_RowSpacing = spacing; }

private:
    void Layout();

    int m_Width = 0, m_Height = 0;
    std::vector<CQZARow> m_Rows;
    int m_RowSpacing = 0;
};
