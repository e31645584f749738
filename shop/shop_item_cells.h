// The shop's cells: a framed tile per item (picture or figure, price with its currency icon,
// level badge, locked and owned marks) and the view that lays cells out in rows and pages, scales
// them by one common factor, draws the shown page with its arrows and page label and reports the
// clicked cell.
#pragma once

#include <cstdint>
#include <vector>

#include "frontend/ui/grid.h"
#include "frontend/ui/tooltip.h"
#include "frontend/ui/window.h"
#include "shell/base/input_records.h"
#include "shop/shop_catalogue.h"
#include "text/text_object.h"

class CShopItemWindow;
class CTexture;

// The cell backgrounds of the autumn and winter tabs (shop/bg_hw, shop/bg_xmas); null draws none.
extern CTexture* g_ShopRowBackgroundHalloween;
extern CTexture* g_ShopRowBackgroundChristmas;

// The catalogue's record of the item, null for an id outside those (the unlock notices show
// fields the shop does not sell too: every id of 0..999 has a record).
const SShopItem* Shop_FindShopItem(int32_t itemId);
// Gives up the record's image, if it has one.
void Shop_ReleaseShopItemImage(SShopItem& item);

class CShopItemWindowItem : public CQZARowItemBase {
public:
    // A cell of the list window, showing the catalogue's record.
    CShopItemWindowItem(SShopItem* item, CShopItemWindow* owner);
    // A cell that keeps its own copy of the item and has no window.
    explicit CShopItemWindowItem(const SShopItem& item);
    CShopItemWindowItem(const CShopItemWindowItem& other);
    CShopItemWindowItem& operator=(const CShopItemWindowItem& other);
    ~CShopItemWindowItem() override = default;

    SGuiPoint GetSize() const override;
    virtual void UpdateIconSize();
    virtual SShopItem* GetShopItem() const { return m_Item; }
    virtual int GetCellWidth() const { return m_Item ? m_Item->cellWidth : 0; }
    virtual int GetFrameWidth() const { return m_FrameWidth; }
    virtual int GetFrameHeight() const { return m_FrameHeight; }
    virtual SGuiPoint GetBaseSize() const { return {m_FrameWidth, m_FrameHeight}; }
    virtual int GetScaledWidth() const;
    virtual int GetScaledHeight() const;
    virtual float GetScale() const { return m_Scale; }
    virtual void SetScale(float scale);
    virtual void LoadImage();
    virtual void ReleaseImage();
    virtual void BuildLabels();
    virtual int Reserved() { return 0; }
    virtual void Draw(int cx, int cy);

    const STextObject& GetPriceLabel() const { return m_PriceLabel; }
    const STextObject& GetNameLabel() const { return m_NameLabel; }
    SGuiPoint GetIconSize() const { return {m_IconWidth, m_IconHeight}; }

private:
    void Init();

    SIntRect m_FrameSource;
    int m_FrameWidth = 0, m_FrameHeight = 0;
    int m_BaseWidth = 0, m_BaseHeight = 0;
    float m_Scale = 1.0f;
    SShopItem m_OwnItem;
    SShopItem* m_Item = nullptr;
    int m_IconWidth = 0, m_IconHeight = 0;
    STextObject m_PriceLabel;
    STextObject m_NameLabel;
    CShopItemWindow* m_Owner = nullptr;
};

struct SShopViewItems {
    int32_t tabId = -1;
    std::vector<CShopItemWindowItem*> cells;
    SIntRect rect;
};

class CShopItemWindowItemView : public CQZAUIWindow {
public:
    explicit CShopItemWindowItemView(SInputState* input);
    ~CShopItemWindowItemView() override;

    // -1 when hidden or without pages; 100 + k when cell k of the shown page was clicked (the
    // press is left for the window and the scene); else 0.
    int Update() override;
    void Draw() override;
    virtual void Clear();
    virtual void ReleaseImages();
    virtual void SetItems(SShopViewItems items);
    virtual int32_t GetUnitId() const { return m_UnitId; }
    virtual void SetUnitId(const int32_t* unitId) { m_UnitId = *unitId; }
    virtual int32_t GetTabId() const { return m_TabId; }
    virtual SShopItem* GetClickedItem() const { return m_ClickedItem; }
    virtual void RebuildLabels();

    void BuildPages();
    void FitScale();
    void DrawPage();
    void LoadPageImages();
    void UpdatePageLabel();
    int GetPage() const { return m_Page; }
    int GetPageCount() const { return int(m_Pages.size()); }
    void SetPage(int page);

    const std::vector<CQZAGrid>& GetPages() const { return m_Pages; }
    const STextObject& GetPageLabel() const { return m_PageLabel; }
    int GetHover() const { return m_Hover; }
    // The screen rectangles of the shown page's cells, row by row (as DrawPage places them).
    std::vector<SIntRect> GetCellRects() const;
    // The page arrows' hit centres.
    SGuiPoint GetPreviousArrowCentre() const;
    SGuiPoint GetNextArrowCentre() const;

private:
    int32_t m_FrameCounter = 0;
    int32_t m_Hover = -1;
    int32_t m_UnitId = 0;
    int32_t m_TabId = -1;
    std::vector<CShopItemWindowItem*> m_Cells;
    std::vector<CShopItemWindowItem*> m_LoadedCells;
    std::vector<CQZAGrid> m_Pages;
    int m_Page = 0;
    SShopItem* m_ClickedItem = nullptr;
    STextObject m_PageLabel;
    SInputState* m_Input = nullptr;
    CQZATooltip* m_Tooltip = nullptr;
};
