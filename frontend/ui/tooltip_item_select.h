// A small picker in a tooltip window: image cells laid out in rows that wrap at
// min(screen width - 100, 900) px, the first two rows balanced, the hovered cell drawn from its
// hovered source rectangle, a click on a cell picks it, a right click or a left click outside
// the keep-open zone closes the picker.
#pragma once

#include <cstdint>
#include <vector>

#include "frontend/ui/tooltip.h"
#include "shell/base/input_records.h"

class CTexture;

struct SItemSelectEntry {
    int32_t id = -1; // -1 marks an empty entry
    CTexture* texture = nullptr; // not owned
    SIntRect normal;             // source rectangles, right and bottom included
    SIntRect hovered;
    int32_t extra[2] = {0, 0};
};

class CQZAItemSelectTooltip : public CQZATooltip {
public:
    CQZAItemSelectTooltip();

    // -1 nothing happened, the index of the picked item, or -2 when the picker closed.
    int Update() override;
    void Layout() override;
    void Clear() override;
    virtual void AddItem(const SItemSelectEntry& item);
    // A copy of entry n; outside the list an entry with id -1 and every other field 0.
    virtual SItemSelectEntry GetItem(int index) const;
    virtual void SetCellSpacing(int x, int y) { m_Spacing = {x, y}; }
    // The owner hands in its input record every frame before Update.
    virtual void SetInputState(const SInputState& input) { m_Input = input; }
    virtual void DrawItems();

    int GetHoveredItem() const { return m_Hovered; }
    int GetItemCount() const { return int(m_Items.size()); }
    // Cell sizes (width, height) per row from the last Layout.
    const std::vector<std::vector<SGuiPoint>>& GetRows() const { return m_Rows; }

private:
    // Sum over the rows of their tallest cell plus the vertical spacing, less one spacing.
    int RowsHeight() const;

    std::vector<SItemSelectEntry> m_Items;
    SGuiPoint m_Spacing{16, 16};
    int m_Hovered = -1;
    SInputState m_Input;
    std::vector<std::vector<SGuiPoint>> m_Rows;
};
