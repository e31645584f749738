/*
 * Draws one shop item as a framed tile and keeps the measures and texts this needs. A cell either
 * points at a record held elsewhere, with the list window as its owner, or carries its own copy
 * and has no window. Both ways of making one from an item run Init, which picks the frame by cell
 * width, sizes the currency icon and lays out the labels; SetScale repeats the last two steps.
 * Draw reads the record afresh but uses the stored labels, so a changed price or name shows once
 * BuildLabels has run again. The item's picture or figure has to be loaded through LoadImage
 * before Draw shows it.
 */
#include <cmath>
#include <map>
#include <string>

#include "database/head_anchors.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "shell/game_utils.h"
#include "shell/interface_sheets.h"
#include "shop/currency_window.h"
#include "shop/pet_graphics.h"
#include "shop/pet_ownership.h"
#include "shop/shop_item_cells.h"
#include "shop/shop_item_preview.h"
#include "shop/shop_item_window.h"
#include "text/font_slots.h"

CTexture* g_ShopRowBackgroundHalloween = nullptr;
CTexture* g_ShopRowBackgroundChristmas = nullptr;

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;

int Round(float v)
{
    // Adding a half before the cast rounds to the nearest whole number for values from zero up:
    // 19.2 gives 19 and 37.8 gives 38.
    return int(v + 0.5f);
}

int Trunc(float v)
{
    return int(v);
}

void Blit(CTexture* texture, int l, int t, int r, int b, int sl, int st, int sr, int sb)
{
    if (texture)
        texture->DrawRectInclusive(l, t, r, b, 0.0f, sl, st, sr, sb, kWhite, BLEND_ALPHA);
}

// The shop's sheets as loaded with the interface sheets, for cells drawn outside the shop too
// (the unlock notices): system, reveal, autumn, winter.
CTexture* ShopSheet(CTexture* set, size_t index)
{
    // A sheet the shop has set wins. Otherwise the interface set is used, provided it holds its
    // full four entries, since the index itself is not checked. A null result makes Blit draw
    // nothing.
    if (set)
        return set;
    return g_ShopSheets.size() == 4 ? g_ShopSheets[index] : nullptr;
}

struct SFrameKind {
    SIntRect source;
    int pictureRight;
    int halfPicture;
};

SFrameKind FrameFor(int cellWidth)
{
    // Bounds are inclusive, so the narrow frame is 159 - 6 + 1 = 154 px wide and 186 px high. The
    // picture's last source column and its half width on screen go with the frame. A width other
    // than 1 or 2, even 0, gets the widest frame.
    if (cellWidth == 1)
        return {{6, 832, 159, 1017}, 127, 65};
    if (cellWidth == 2)
        return {{162, 832, 477, 1017}, 293, 148};
    return {{484, 832, 967, 1017}, 460, 231};
}

// Pets 2..6, 8..12 and 14..18 are sold as 5301..5305, 5306..5310 and 5387..5391.
int32_t PetForItem(int32_t id)
{
    if (id >= 5301 && id <= 5305)
        return id - 5299;
    if (id >= 5306 && id <= 5310)
        return id - 5298;
    if (id >= 5387 && id <= 5391)
        return id - 5373;
    return -1;
}

bool IsOwnedUnitCard(const SShopItem& item, CShopItemWindow* owner)
{
    // Needs a window with the characters tab in view, so a cell without an owner keeps its price
    // row even for a unit card with no stock.
    return owner && owner->GetFocusedView() && owner->GetFocusedView()->GetTabId() == SHOP_CATEGORY_CHARACTERS &&
           item.summaryUnitId != 0 && item.stock == 0;
}

} // namespace

const SShopItem* Shop_FindShopItem(int32_t itemId)
{
    // A std::map does not move its nodes, so a returned pointer stays valid, but a later call for
    // the same id rewrites the record behind it.
    static std::map<int32_t, SShopItem> records;
    if (itemId < 0 || (itemId > 999 && !Shop_IsKnownItemId(itemId)))
        return nullptr;
    SShopItem& record = records[itemId];
    Shop_MakeItem(record, {itemId, 0, 0});
    return &record;
}

void Shop_ReleaseShopItemImage(SShopItem& item)
{
    // The image is an entry of g_ShopItemImages, so releasing it also takes the picture from other
    // records that point to the same entry.
    if (item.image)
        item.image->Release();
}

CShopItemWindowItem::CShopItemWindowItem(SShopItem* item, CShopItemWindow* owner) : m_Item(item), m_Owner(owner)
{
    Init();
}

CShopItemWindowItem::CShopItemWindowItem(const SShopItem& item) : m_OwnItem(item), m_Item(&m_OwnItem)
{
    Init();
}

CShopItemWindowItem::CShopItemWindowItem(const CShopItemWindowItem& other) : CQZARowItemBase(other)
{
    *this = other;
}

CShopItemWindowItem& CShopItemWindowItem::operator=(const CShopItemWindowItem& other)
{
    CQZARowItemBase::operator=(other);
    m_FrameSource = other.m_FrameSource;
    m_FrameWidth = other.m_FrameWidth;
    m_FrameHeight = other.m_FrameHeight;
    m_BaseWidth = other.m_BaseWidth;
    m_BaseHeight = other.m_BaseHeight;
    m_Scale = other.m_Scale;
    m_OwnItem = other.m_OwnItem;
    // A copy of a cell that holds its own item shows its own copy, not the other cell's.
    m_Item = other.m_Item == &other.m_OwnItem ? &m_OwnItem : other.m_Item;
    m_IconWidth = other.m_IconWidth;
    m_IconHeight = other.m_IconHeight;
    m_PriceLabel = other.m_PriceLabel;
    m_NameLabel = other.m_NameLabel;
    m_Owner = other.m_Owner;
    return *this;
}

void CShopItemWindowItem::Init()
{
    // The order matters: the icon size has to be known before BuildLabels, which takes it off the
    // price's width.
    m_FrameSource = FrameFor(GetCellWidth()).source;
    m_FrameWidth = m_FrameSource.right - m_FrameSource.left + 1;
    m_FrameHeight = m_FrameSource.bottom - m_FrameSource.top + 1;
    m_BaseWidth = m_FrameWidth;
    m_BaseHeight = m_FrameHeight;
    m_Scale = 1.0f;
    UpdateIconSize();
    BuildLabels();
}

SGuiPoint CShopItemWindowItem::GetSize() const
{
    return {GetScaledWidth(), GetScaledHeight()};
}

int CShopItemWindowItem::GetScaledWidth() const
{
    return Round(float(m_BaseWidth) * m_Scale);
}

int CShopItemWindowItem::GetScaledHeight() const
{
    return Round(float(m_BaseHeight) * m_Scale);
}

void CShopItemWindowItem::UpdateIconSize()
{
    // An even size splits into two equal halves around the icon's centre in Draw: scale 0.8 gives
    // 19.2, rounded to 19 and raised to 20.
    int size = Round(24.0f * m_Scale);
    if (size % 2)
        ++size;
    m_IconWidth = size;
    m_IconHeight = size;
}

void CShopItemWindowItem::SetScale(float scale)
{
    m_Scale = scale;
    UpdateIconSize();
    BuildLabels();
}

void CShopItemWindowItem::LoadImage()
{
    if (m_Item && m_Item->image)
        m_Item->image->Load();
}

void CShopItemWindowItem::ReleaseImage()
{
    if (m_Item && m_Item->image)
        m_Item->image->Release();
}

void CShopItemWindowItem::BuildLabels()
{
    if (!m_Item)
        return;
    const float s = m_Scale;
    // At scale 1 a narrow cell gives the name 154 - 20 = 134 px and the price 134 - 6 - 24 = 104
    // px, which leaves room for the icon.
    const int mw = GetScaledWidth() - Round(20 * s);
    const int mh = Round(40 * s) - Round(4 * s);
    m_PriceLabel = Text_SetTextObject(g_FontSystemLarger, std::to_string(m_Item->price),
                                      mw - Trunc(6 * s) - m_IconWidth, mh);
    m_NameLabel = Text_SetTextObject(g_FontSystemLarger, m_Item->label, mw, mh);
    // A home tile takes the caption of the tab it stands for; without a window, a header or a
    // matching tab the item's own label stays.
    if (m_Item->homeCategory != -1 && m_Owner && m_Owner->GetHeader())
        if (const SShopTab* tab = m_Owner->GetHeader()->FindTab(m_Item->homeCategory))
            m_NameLabel = Text_SetTextObject(g_FontSystemLarger, tab->CopyLabel().text, mw, mh);
}

void CShopItemWindowItem::Draw(int cx, int cy)
{
    if (!m_Item)
        return;
    const SShopItem& item = *m_Item;
    const float s = m_Scale;
    const SGuiPoint size = GetSize();
    const int W = size.x, H = size.y;
    const int top = cy - H / 2;
    const SFrameKind kind = FrameFor(item.cellWidth);
    CTexture* const sheet = ShopSheet(g_ShopSystemTexture, 0);

    // The backdrop is a square of about 130 px at scale 1 whatever the cell's width; the picture
    // drawn over it may be wider.
    const int p0l = cx - Trunc(65 * s), p0r = cx + Trunc(65 * s);
    const int pt = top + Trunc(6 * s), pb = top + Trunc(136 * s);
    if (item.HasCategory(SHOP_CATEGORY_AUTUMN))
        Blit(ShopSheet(g_ShopRowBackgroundHalloween, 2), p0l, pt, p0r, pb, 0, 0, 127, 127);
    else if (item.HasCategory(SHOP_CATEGORY_WINTER))
        Blit(ShopSheet(g_ShopRowBackgroundChristmas, 3), p0l, pt, p0r, pb, 0, 0, 127, 127);
    else {
        Eng_Begin2DDraw(BLEND_ALPHA);
        Eng_FillRect(p0l, pt, p0r, pb, kWhite);
        Eng_End2DDraw();
    }

    const int p1l = cx - Trunc(float(kind.halfPicture) * s), p1r = cx + Trunc(float(kind.halfPicture) * s);
    if (item.image && item.image->kind == 0 && item.image->loaded)
        Blit(item.image->texture, p1l, pt, p1r, pb, 0, 0, kind.pictureRight, 127);
    else if (item.image && item.image->kind == 1 && item.image->loaded && g_ShopFigureCalls.drawItemFigure) {
        // The unit's head, a 128 px crop around it; the paired unit 20018 20 px further right.
        const std::vector<SUnitLookEntry> looks = item.image->GetLooks();
        if (!looks.empty()) {
            const SUnitLookEntry& first = looks.front();
            const SHeadRect head = Db_GetUnitHeadRect(first.unitId, first.look, 128, 128);
            const int shift = first.unitId == 20018 ? 20 : 0;
            g_ShopFigureCalls.drawItemFigure(item.image, {head.x0 + shift, head.y0, head.x1 + shift, head.y1},
                                             {p1l + shift, pt, p1r + shift, pb}, first.look.pose);
        }
    }
    const int32_t pet = PetForItem(item.id);
    if (pet != -1)
        Shop_DrawPetIconById(pet, p1l, pt, p1r, pb, 1.5f, 1.5f);

    // The frame follows the picture so that it lies over it, and precedes the marks and texts,
    // which lie on top of the frame.
    Blit(sheet, cx - W / 2, top, cx + W / 2, cy + H / 2, m_FrameSource.left, m_FrameSource.top,
         m_FrameSource.right, m_FrameSource.bottom);
    if (item.noBadges)
        return;
    // Home tiles and owned unit cards show their name on the price's row and skip the price, the
    // marks and the level.
    if (item.homeCategory != -1 || IsOwnedUnitCard(item, m_Owner)) {
        Text_DrawCentered(m_NameLabel, cx, cy + H / 2 - Trunc(32 * s) - m_PriceLabel.height / 2, 0.0f, kWhite,
                          false, false);
        return;
    }

    // At scale 1 the mark reaches 26 px each way from a point 20 px inside the corner, so it
    // overhangs the frame by 6 px. Being locked wins over being out of stock.
    const int D = Round(26 * s);
    const int mx = cx - W / 2 + Trunc(20 * s), my = top + Trunc(20 * s);
    if (!item.unlocked)
        Blit(sheet, mx - D, my - D, mx + D, my + D, 404, 311, 455, 362);
    else if (item.stock == 0)
        Blit(sheet, mx - D, my - D, mx + D, my + D, 456, 311, 507, 362);

    if (item.currency != -1) {
        static const SIntRect kIcons[4] = {
            {311, 145, 334, 168}, {335, 145, 358, 168}, {263, 145, 286, 168}, {287, 145, 310, 168}};
        const int py = cy + H / 2 - Trunc(32 * s);
        const int g = m_IconWidth / 2;
        // Icon and price are centred as a group. With a 24 px icon and a 40 px price the icon's
        // centre is cx - 24, the icon spans cx - 36 to cx - 12, and the text runs from cx - 8 to
        // cx + 32.
        const int ix = cx - Trunc(4 * s) - Text_GetAdvanceWidth(m_PriceLabel) / 2;
        // The event currencies' icons are the events' own pictures; without them no icon shows.
        if (item.currency >= 0 && item.currency < 4) {
            const SIntRect& src = kIcons[item.currency];
            Blit(sheet, ix - g, py - g, ix + g, py + g, src.left, src.top, src.right, src.bottom);
        }
        Text_Draw(m_PriceLabel, ix + g + Trunc(4 * s), py - m_PriceLabel.height / 2, 0.0f, kWhite, false, false);
    }

    const int lx = cx + W / 2 - Trunc(16 * s), ly = top + Trunc(10 * s);
    if (item.requiredLevel > 0) {
        Blit(sheet, lx - Trunc(12 * s), ly - Trunc(8 * s), lx + Trunc(12 * s), ly + Trunc(8 * s), 238,
             480, 261, 495);
        const int d = Round(24 * s), step = Trunc(0.65f * float(d));
        const int n = Game_CountDigits(item.requiredLevel);
        const int rowY = ly + Trunc(16 * s);
        // While d is even the two middle terms cancel, so the first digit drawn has the same place
        // for any digit count and the number grows leftwards: at scale 1, level 12 puts its digits
        // at lx - 9 and lx - 24. The step is smaller than a glyph, so neighbours overlap.
        int left = lx + Trunc(3 * s) - (d / 2) * (n - 1) + ((n - 1) * d) / 2 - d / 2;
        for (int k = 1; k <= n; ++k, left -= step) {
            const int g = Game_GetDigit(item.requiredLevel, k);
            // Glyphs are 24 px wide and digit g starts at 24 * g + 24: digit 3 spans columns 96 to
            // 119.
            Blit(sheet, left, rowY - d / 2, left + d, rowY - d / 2 + d, 24 * g + 24, 457, 24 * g + 47,
                 480);
        }
    } else if (item.needsLevel) {
        // The 54 px picture is shown at 0.7 of its size: at scale 1, 37.8 rounds to 38, which
        // leaves 19 px each way.
        const int half = Round(54 * s * 0.7f) / 2;
        const int by = top + Trunc(10 * s) + Trunc(8 * s);
        Blit(sheet, lx - half, by - half, lx + half, by + half, 120, 337, 173, 390);
    }
}
