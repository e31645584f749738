// A row of menu items of their own sizes side by side, with padding and a spacing between items;
// its size follows every change. The row does not own its items.
#pragma once

#include <cstdint>
#include <vector>

#include "frontend/ui/frame.h"

// An item that knows its own size (width, height).
class CQZARowItemBase {
public:
    virtual ~CQZARowItemBase() = default;
    virtual SGuiPoint GetSize() const = 0;

    int32_t values[2] = {0, 0}; // kept for subclasses
};

class CQZARow {
public:
    CQZARow() = default;
    virtual ~CQZARow() = default;
    CQZARow(const CQZARow&) = default;
    CQZARow& operator=(const CQZARow&) = default;

    virtual void Clear();
    virtual std::vector<CQZARowItemBase*>::const_iterator ItemsBegin() const { return m_Items.begin(); }
    virtual std::vector<CQZARowItemBase*>::const_iterator ItemsEnd() const { return m_Items.end(); }
    virtual const std::vector<CQZARowItemBase*>& GetItems() const { return m_Items; }
    virtual void AddItem(CQZARowItemBase* item);
    virtual int GetItemCount() const { return int(m_Items.size()); }
    virtual SIntRect GetPadding() const { return m_Padding; }
    virtual int GetItemSpacing() const { return m_ItemSpacing; }
    // (width, height): the items' widths with the spacing between them and the padding; the
    // tallest item with the padding.
    virtual SGuiPoint GetSize() const { return {m_Width, m_Height}; }
    virtual void SetPadding(int left, int top, int right, int bottom);
    virtual void SetItemSpacing(int spacing);

private:
    void Layout();

    std::vector<CQZARowItemBase*> m_Items;
    int m_Width = 0, m_Height = 0;
    SIntRect m_Padding;
    int m_ItemSpacing = 0;
};
