/*
 * Works out what the shop's preview shows for an item and holds the pictures that go with it.
 * Shop_ShowItemPreview splits the ids: a crate gets its animation frames and a text of its odds,
 * while other ids go through Shop_GetPreviewFigures, whose result is handed to the calls installed
 * in g_ShopFigureCalls. The textures sit in globals that are filled on demand and stay loaded from
 * one preview to the next, until Shop_ReleaseGraphics gives them up and empties their slots so
 * that they can be loaded again.
 */
#include "shop/shop_item_preview.h"

#include "database/roster.h"
#include "engine/graphics/texture.h"
#include "shop/crate_prize_rolls.h"
#include "shop/shop_catalogue.h"
#include "shop/shop_texts.h"

SShopFigureCalls g_ShopFigureCalls;
CTexture* g_ShopPreviewTextures[kShopPreviewPictures] = {};
CTexture* g_ShopStarTexture = nullptr;
std::vector<CTexture*> g_ShopCrateFrames;
std::string g_ShopCrateContents;

namespace {

bool In(int32_t v, int32_t lo, int32_t hi)
{
    return v >= lo && v <= hi;
}

SUnitLook Look(int32_t colour, int32_t hair, int32_t hat, int32_t extra = 0)
{
    SUnitLook look;
    look.colourVariant = colour;
    look.hairColour = hair;
    look.hat = hat;
    look.extraValue = extra;
    look.pose = 0;
    return look;
}

// Figure n (0..3) cleared and showing the unit in the look, given as look and partner look.
void Show(SShopPreviewFigure& f, int32_t unit, const SUnitLook& look, const SUnitLook& partner)
{
    f.clear = true;
    f.unitId = unit;
    f.look = look;
    f.partnerLook = partner;
}

// Units 100..103 on figures 1..4, each in the same look.
void FourStarters(SShopPreviewFigure (&figures)[kShopPreviewFigures], const SUnitLook& look)
{
    for (int n = 0; n < kShopPreviewFigures; ++n)
        Show(figures[n], 100 + n, look, look);
}

// Figure 1 shows the unit; the paired-outfit units 101 and 105 show their second outfit on figure 2
// (over the plain one as partner, or as both looks for the hair rows).
void OneUnit(SShopPreviewFigure (&figures)[kShopPreviewFigures], int32_t unit, const SUnitLook& look, bool hairRow)
{
    Show(figures[0], unit, look, look);
    if (unit != 101 && unit != 105)
        return;
    SUnitLook second = look;
    second.extraValue = 1;
    Show(figures[1], unit, second, hairRow ? second : look);
}

std::string Text(int id)
{
    // Looks the id up with find, since indexing the map would add a blank entry for a missing
    // text.
    const auto it = g_ShopTexts.find(id);
    return it == g_ShopTexts.end() ? std::string() : it->second.text;
}

STextureLoadOptions Options(const std::string& path)
{
    STextureLoadOptions options(path);
    options.destroyOnFailure = true;
    return options;
}

void ReleaseTexture(CTexture*& texture)
{
    // Takes the slot by reference so that it ends up null; the loaders treat a null slot as not
    // loaded.
    if (texture)
        texture->Release();
    texture = nullptr;
}

} // namespace

void Shop_GetPreviewFigures(int32_t id, SShopPreviewFigure (&figures)[kShopPreviewFigures])
{
    // Starts from default figures, so an id that matches none of the ranges below asks for no
    // unit.
    for (SShopPreviewFigure& f : figures)
        f = SShopPreviewFigure();
    const auto roster = [](int32_t r) { return Text_GetUnitIdForRosterIndex(r); };
    if (In(id, 2000, 2999)) {
        const int32_t unit = roster(id - 2000);
        // The four figures show colours 1 to 4 of one unit. For units 101 and 105, figures 2 and 4
        // wear the second outfit, with the plain one as partner look.
        for (int n = 0; n < kShopPreviewFigures; ++n) {
            const SUnitLook plain = Look(n + 1, -1, -1);
            const bool second = (unit == 101 || unit == 105) && (n == 1 || n == 3);
            Show(figures[n], unit, second ? Look(n + 1, -1, -1, 1) : plain, plain);
        }
    } else if (In(id, 3000, 3099)) {
        FourStarters(figures, Look(id == 3000 ? 7 : 6, -1, -1));
    } else if (id == 3100 || id == 3200) {
        FourStarters(figures, Look(id == 3100 ? 11 : 12, -1, -1));
    } else if (id == 4000) {
        FourStarters(figures, Look(10, -1, 5));
    } else if (In(id, 4100, 4132)) {
        OneUnit(figures, roster(id - 4100), Look(0, -1, 6), false);
    } else if (In(id, 4200, 4247)) {
        OneUnit(figures, roster(id - 4200), Look(0, -1, 10), false);
    } else if (id == 5000) {
        FourStarters(figures, Look(0, -1, 0));
    } else if (In(id, 5100, 5149)) {
        OneUnit(figures, roster(id - 5100), Look(15, -1, -1), false);
    } else if (In(id, 5200, 5204)) {
        const int32_t unit = Shop_GetItemUnitId(id);
        const SUnitLook look = Look(0, -1, unit == 20018 ? 13 : 12);
        Show(figures[0], unit, look, look);
    } else if (id == 5300) {
        FourStarters(figures, Look(0, -1, 9));
    } else if (In(id, 5311, 5319)) {
        // An item without a unit leaves the figures at their defaults, so figure 1 is not marked
        // for clearing either.
        if (const int32_t unit = Shop_GetItemUnitId(id)) {
            const SUnitLook look = Look(0, -1, 12);
            Show(figures[0], unit, look, look);
        }
    } else if (In(id, 5330, 5383)) {
        const SUnitLook look = Look(0, -1, 18);
        Show(figures[0], Shop_GetItemUnitId(id), look, look);
    } else if (In(id, 7100, 7315) || In(id, 7416, 7631)) {
        const bool upper = id >= 7416;
        // Four ids in a row belong to one roster place, one per hair colour; the lower range
        // covers colours 4 to 7, the upper 8 to 11. Id 7106 gives k = 6, so place 1 and colour 4 +
        // 2 = 6; id 7421 gives k = 5, so place 1 and colour 8 + 1 = 9.
        const int32_t k = id - (upper ? 7416 : 7100);
        OneUnit(figures, roster(k / 4), Look(0, (upper ? 8 : 4) + k % 4, -1), true);
    }
}

std::string Shop_BuildCrateContents(int32_t kind)
{
    std::string text = Text(kShopTextCrateContents) + "\n";
    // Kind 2 lists no odds: it returns before the bands are read.
    if (kind == 2)
        return text + Text(kShopTextFirstLoot + 12); // the mystery line
    SCrateBand bands[kCratePrizeTypes];
    Shop_GetCrateBands(bands, kind);
    for (int j = 0; j < kCratePrizeTypes; ++j) {
        // A band's width is printed directly as its percentage: a band from 10 to 35 reads 25%.
        // Prizes with an empty band are left out.
        const int32_t width = bands[j].end - bands[j].start;
        if (width > 0)
            text += Text(kShopTextFirstLoot + j) + " " + std::to_string(width) + "%\n";
    }
    return text;
}

void Shop_ShowItemPreview(int32_t itemId)
{
    // Cleared first, so that a crate's text does not linger when the next item is not a crate.
    g_ShopCrateContents.clear();
    if (In(itemId, 7000, 7003)) {
        Shop_LoadCrateFrames(itemId - 7000);
        g_ShopCrateContents = Shop_BuildCrateContents(itemId - 7000);
        return;
    }
    SShopPreviewFigure figures[kShopPreviewFigures];
    Shop_GetPreviewFigures(itemId, figures);
    for (int n = 0; n < kShopPreviewFigures; ++n) {
        const SShopPreviewFigure& f = figures[n];
        // Figures count from 0 here and from 1 in the calls. Clearing comes before dressing, and a
        // call that is not installed is skipped.
        if (f.clear && g_ShopFigureCalls.clear)
            g_ShopFigureCalls.clear(n + 1);
        if (f.unitId != 0 && g_ShopFigureCalls.dress)
            g_ShopFigureCalls.dress(n + 1, f.unitId, f.look, f.partnerLook);
    }
}

void Shop_LoadCrateFrames(int32_t kind)
{
    if (kind < 0 || kind > 3)
        return;
    // One flat list holds the four kinds one after another, so kind 2 starts at 2 * kCrateFrames.
    // Resizing a list that already has this size keeps its loaded frames.
    g_ShopCrateFrames.resize(4 * kCrateFrames, nullptr);
    const size_t first = size_t(kind) * kCrateFrames;
    // The first frame stands for the whole kind: if it is there, nothing is loaded again.
    if (g_ShopCrateFrames[first])
        return;
    for (int j = 0; j < kCrateFrames; ++j) {
        // Frame numbers are padded to two digits: kind 1, frame 7 is "animation/crate1_07".
        const std::string name = "animation/crate" + std::to_string(kind) + "_" + (j < 10 ? "0" : "") + std::to_string(j);
        g_ShopCrateFrames[first + size_t(j)] = CTexture::LoadFromArchive(Options(name));
    }
}

void Shop_LoadPreviewGraphics()
{
    static const char* kNames[kShopPreviewPictures] = {
        "shop/preview_cardpack_01",     "shop/preview_cardpack_02", "shop/preview_cardpack_dlc_01",
        "shop/preview_cardpack_dlc_02", "shop/preview_cardpack_ccp_01", "shop/preview_cardpack_ccp_02",
        "shop/preview_disc_10",         "shop/preview_disc_20",     "shop/preview_disc_30"};
    // Fills empty slots only, so a repeated call does not load a held picture twice.
    for (int k = 0; k < kShopPreviewPictures; ++k)
        if (!g_ShopPreviewTextures[k])
            g_ShopPreviewTextures[k] = CTexture::LoadFromArchive(Options(kNames[k]));
    if (!g_ShopStarTexture)
        g_ShopStarTexture = CTexture::LoadFromArchive(Options("qzaadd/star"));
}

void Shop_ReleaseGraphics()
{
    // The entries stay in the map and give up just their pictures, so the image pointers held by
    // shop items remain valid.
    for (auto& [id, image] : g_ShopItemImages)
        image.Release();
    for (CTexture*& texture : g_ShopPreviewTextures)
        ReleaseTexture(texture);
    ReleaseTexture(g_ShopStarTexture);
    // The list holds plain pointers, so each frame has to be released before the list is cleared;
    // the next crate preview sizes it again with null slots.
    for (CTexture*& texture : g_ShopCrateFrames)
        ReleaseTexture(texture);
    g_ShopCrateFrames.clear();
    g_ShopCrateContents.clear();
}
