// The shop's list window: a tab header across its top, a tab view listing the selected tab's
// cells and a unit view listing one unit's items (opened from an owned unit card), the Home and
// Back buttons and the owned filter below them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frontend/ui/window.h"
#include "shell/base/input_records.h"
#include "shop/shop_item_cells.h"
#include "text/text_object.h"

class CShopItemWindow;

struct SShopTab {
    SShopTab() = default;
    SShopTab(int32_t id, const STextObject& label, const std::string& tooltip)
        : id(id), label(label), tooltip(tooltip)
    {
    }
    int32_t GetId() const { return id; }
    STextObject CopyLabel() const { return label; }
    std::string CopyTooltip() const { return tooltip; }

    int32_t id = -1;
    STextObject label;
    std::string tooltip;
};

class CShopItemWindowHeader : public CQZAUIWindow {
public:
    CShopItemWindowHeader(CShopItemWindow* owner, SInputState* input);
    ~CShopItemWindowHeader() override = default;

    void SetRect(int left, int top, int right, int bottom) override;
    void SetPadding(int left, int top, int right, int bottom) override;
    void SetVerticalAlign(int code) override { m_TabAlign = code; }
    int Update() override;
    void Draw() override;
    virtual void AddTab(const SShopTab& tab);
    virtual SShopTab GetSelectedTab() const;
    virtual const SShopTab* FindTab(int32_t id) const;
    virtual void SelectTab(int32_t id);
    virtual void SetTabSize(SGuiPoint size);
    virtual void SetTabSpacing(int gap);

    void LayoutTabs();

    int GetShownTabCount() const { return m_ShownCount; }
    int GetShownTabWidth() const { return m_ShownWidth; }
    int GetFirstShownTab() const { return m_FirstShown; }
    int GetSelectedIndex() const { return m_Selected; }
    int GetHover() const { return m_Hover; }
    void SetFirstShownTab(int index) { m_FirstShown = index; }
    const std::vector<SShopTab>& GetTabs() const { return m_Tabs; }
    // The tab index shown in slot j and the slot's box (the last slot flush with the inner right).
    int TabInSlot(int slot) const;
    SIntRect SlotBox(int slot, int* centreX = nullptr, int* centreY = nullptr) const;

private:
    int m_TabAlign = 2;
    std::vector<SShopTab> m_Tabs;
    int m_ShownWidth = 0, m_ShownHeight = 0;
    int m_TabWidth = 44, m_TabHeight = 24;
    int m_TabGap = 0;
    int m_ShownCount = 0;
    int m_FrameCounter = 0;
    int m_Hover = -1;
    int m_FirstShown = 0;
    int m_Selected = 0;
    CShopItemWindow* m_Owner = nullptr;
    SInputState* m_Input = nullptr;
};

class CShopItemWindow : public CQZAUIWindow {
public:
    CShopItemWindow(std::vector<SShopItem>& items, SInputState* input);
    ~CShopItemWindow() override = default;

    void SetRect(int left, int top, int right, int bottom) override;
    void SetPadding(int left, int top, int right, int bottom) override;
    // -1 when hidden; the id of a clicked item the window leaves to the scene; else 0.
    int Update() override;
    void Draw() override;
    virtual void SetItems(std::vector<SShopItem>& items);
    virtual void RefreshItem(const SShopItem* item);
    virtual CShopItemWindowHeader* GetHeader() { return &m_Header; }
    virtual CShopItemWindowItemView* GetFocusedView() { return m_Focused; }
    virtual void Layout();
    virtual void RebuildLabels();

    void ApplyOwnedFilter();
    void ClearOwnedFilter();
    void ToggleOwnedFilter();
    void OnFocusChanged();
    void FillTabView(int32_t tabId);
    void FillUnitView(int32_t unitId);
    void FocusTabView() { m_Focused = &m_TabView; }

    CShopItemWindowItemView& GetTabView() { return m_TabView; }
    CShopItemWindowItemView& GetUnitView() { return m_UnitView; }
    const std::vector<CShopItemWindowItem>& GetVisibleRows() const { return m_Visible; }
    const std::vector<CShopItemWindowItem>& GetHiddenRows() const { return m_Hidden; }
    bool IsOwnedFilterOn() const { return m_OwnedFilter != 0; }
    int GetButtonHover() const { return m_ButtonHover; }
    // The Home and Back buttons' centres and the owned filter's hit box.
    SGuiPoint GetHomeButtonCentre() const;
    SGuiPoint GetBackButtonCentre() const;
    SIntRect GetFilterBox();

private:
    SIntRect ViewRect() const;
    void PlaceHeader();

    int m_FrameCounter = 0;
    int m_ButtonHover = -1;
    std::vector<CShopItemWindowItem> m_Visible;
    std::vector<CShopItemWindowItem> m_Hidden;
    CShopItemWindowHeader m_Header;
    CShopItemWindowItemView m_TabView;
    CShopItemWindowItemView m_UnitView;
    CShopItemWindowItemView* m_Focused = nullptr;
    SInputState* m_Input = nullptr;
    int m_OwnedFilter = 0;
};
