/*
 * Builds a card face from separate textures, with the draw order deciding what lies on top: frame,
 * picture, then texts, icons, figures and banner. View_DrawCard picks a layout row by size class,
 * packs position, scale, angle and colour into an SFace, and hands over to the unit or the
 * non-unit routine. Layout numbers are offsets from the card's centre, scaled at the moment of
 * drawing, and each draw ends in DrawPiece. Text sizes and atlas places come from a cache entry
 * kept per card and size class, part of which is filled in during the first draw that needs it.
 */
#include "matchview/card_drawing.h"

#include <cmath>
#include <string>

#include "database/card_def.h"
#include "database/unit_def.h"
#include "engine/graphics/texture.h"
#include "engine/math_utils.h"
#include "matchview/card_picture_cache.h"
#include "matchview/card_sheet_regions.h"
#include "matchview/card_textures.h"
#include "match/unit_recovery_stub.h"
#include "matchview/view_log.h"
#include "database/card_label_caches.h"

namespace {

constexpr float kHalfPi = 1.57079632679f;
constexpr int32_t kCardBackId = 2;

// The layout numbers of one size class (card-centre coordinates, unscaled).
struct SFaceLayout {
    // Offsets run right and down from the centre. Signs are not uniform: costY0, descDx,
    // unitDescDx, originX, originY and hyperY are subtracted where they are used, so a positive
    // value there means left or up. Changing a number means checking the sign at its use first.
    float halfWidth, halfHeight;
    int fullRight, fullBottom;           // the whole-texture source
    float pictureDy, pictureHalf;
    int pictureRight;                    // picture source (0, 0)-(r, r)
    float costX, costY0, costStep, costHalf;
    float levelX, levelY0, levelStep, levelHalf;
    float nameY;
    float descDx, descDy;                // other cards
    float unitDescDx, unitDescDy;        // unit cards
    float markerX, markerY, markerHalfW, markerHalfH;
    float cornerX, cornerY, cornerHalf;
    float bannerX, bannerY, bannerHalfW, bannerHalfH;
    float unitBannerX, unitBannerY;
    // hpX is scaled with the card but hpShift is subtracted as it stands, in screen units.
    float hpX, hpShift;                  // the unit card's HP line (sizes 1 and 2)
    float statX[4], statY, statHalfW, statHalfH, recoveryHalfW;
    float artistX, artistY, artistLift;
    float originX, originY;
    float hyperX, hyperY;
};

// Indexed by size class, smallest first. The values are positional, so a field added to
// SFaceLayout needs a value at the same place in each row, or the later numbers slide into the
// wrong fields. The four marker zeros in the first row go with the size test in DrawOtherCard.
const SFaceLayout kLayouts[kCardSizeClasses] = {
    {45, 62, 90, 125, -15, 32, 63, 37.5f, 5, 8, 4, -37, -24, 8, 4, -54, 32, 40, 32, 31,
     0, 0, 0, 0, 37, -54, 4, 11, 57, 32, 4, 11, 57, 0, 0, {-27, -9, 9, 26.5f}, 50, 7.5f,
     3.75f, 6, 32, 19, 2, 32, 7, 32, -36},
    {90, 125, 180, 250, -30, 64, 127, 74, 10, 16, 8, -74, -47, 16, 8, -108, 71, 80, 71, 64,
     60, 49, 12, 5, 75, -108, 8, 19, 114, 64, 8, 23, 114, 80, 17.5f, {-54, -18, 17.5f, 53},
     99.5f, 16, 7, 12.5f, 64, 38, 4, 79, 49, 78, 9},
    {180, 250, 360, 500, -60, 128, 255, 150, 20, 32, 16, -148, -94, 32, 16, -216, 145, 160,
     145, 128, 120, 98, 25, 10, 150, -216, 16, 43, 228, 128, 16, 46, 228, 160, 35,
     {-108, -36, 35, 106}, 199, 30, 15, 25, 128, 76, 8, 157, 100, 157, 16},
};

// Rounds odd numbers up, 7 to 8, and leaves even ones alone, so that halving the result loses
// nothing.
int Even(int v)
{
    return (v & 1) ? v + 1 : v;
}

// One piece: the source rectangle of a texture into a destination whose edges are truncated
// toward zero, turned about the destination's centre.
void DrawPiece(CTexture* texture, const SCardSheetRect& src, float l, float t, float r, float b,
               float angle, uint32_t colour)
{
    // Callers pass textures unchecked and rely on this test: a missing sheet, picture or back
    // costs only its own piece.
    if (!texture)
        return;
    // The source edges are inclusive, which is why callers write a region of n texels starting at
    // a as a to a + n - 1.
    texture->DrawRectRotatedInclusive(int(l), int(t), int(r), int(b), 0.0f, src.left, src.top,
                                      src.right, src.bottom, Eng_RadiansToAngle(angle), colour,
                                      1, 0, 0.5f, 0.5f);
}

// The placement shared by the pieces of one card. The angle turns a piece in place and does not
// move its offset around the card's centre.
struct SFace {
    int x, y;
    float sx, sy, angle;
    uint32_t colour;

    // A piece centred on (dx, dy) with half size (hw, hh), all scaled.
    void Centred(CTexture* texture, const SCardSheetRect& src, float dx, float dy, float hw,
                 float hh) const
    {
        // Offset and half size are scaled separately, then added to the centre. The size 1 picture
        // at (300, 200) and scale 0.5 has its centre at y = 200 - 15 = 185 and a half size of 32,
        // so it covers 268 to 332 across and 153 to 217 down.
        const float cx = float(x) + dx * sx, cy = float(y) + dy * sy;
        DrawPiece(texture, src, cx - hw * sx, cy - hh * sy, cx + hw * sx, cy + hh * sy, angle,
                  colour);
    }
};

CTexture* SystemSheet(int s)
{
    return g_CardSystemSheets[s];
}

// The frame of the record's class at this size; a class with frames but none at size 0 lends
// its size-1 frame (drawn into the small face), class 0 has none.
CTexture* FrameOf(int frameClass, int s, SCardSheetRect& src)
{
    // src is left unset on this path, so a caller may read it only when a texture comes back.
    if (frameClass <= 0 || frameClass >= kCardFrameClasses)
        return nullptr;
    const SFaceLayout& L = kLayouts[s];
    src = {0, 0, L.fullRight, L.fullBottom};
    if (CTexture* t = g_CardFrameTextures[frameClass][s])
        return t;
    // The source must be measured on the borrowed texture, 180 by 250, while the caller still uses
    // the size 0 destination. With the small source only the frame's top-left quarter would show.
    if (s == 0 && g_CardFrameTextures[frameClass][1]) {
        src = {0, 0, kLayouts[1].fullRight, kLayouts[1].fullBottom};
        return g_CardFrameTextures[frameClass][1];
    }
    return nullptr;
}

// Name, description, flavour and HP line share one label texture, starting at rows 2, 40, 160 and
// 280, each from column 2. A name 100 texels wide is therefore read from column 2 to 101.
void DrawName(const SFace& f, const SFaceLayout& L, CTexture* label, const SCardCacheEntry& e)
{
    if (!label || e.nameWidth <= 0 || e.nameHeight <= 0)
        return;
    f.Centred(label, {2, 2, e.nameWidth + 1, e.nameHeight + 1}, 0, L.nameY,
              float(e.nameWidth) / 2.0f, float(e.nameHeight) / 2.0f);
}

// The description (when shown) at (left edge, block top), then the flavour text below it.
void DrawTextBlock(const SFace& f, CTexture* label, const SCardCacheEntry& e, float leftEdge,
                   float blockTop, bool description, bool flavour)
{
    if (!label)
        return;
    // Source and destination both use the evened size, so the text is not stretched by the
    // rounding.
    const int wd = Even(e.descriptionWidth), hd = Even(e.descriptionHeight);
    const int left = int(leftEdge);
    const int top = int(blockTop) + e.descriptionOffset / 2;
    const int right = int(leftEdge + float(wd) * f.sx);
    // The bottom edge is worked out even when the description is hidden, because the flavour text
    // hangs from it and keeps its place either way.
    const int bottom = int(blockTop + float(hd) * f.sy) + e.descriptionOffset / 2;
    if (description && wd > 0 && hd > 0)
        DrawPiece(label, {2, 40, wd + 1, hd + 39}, float(left), float(top), float(right),
                  float(bottom), f.angle, f.colour);
    if (!flavour || e.flavourWidth <= 0 || e.flavourHeight <= 0)
        return;
    // The gap is reduced by half the flavour offset, and adding 0.5 rounds a positive distance to
    // the nearest pixel. A gap of 6 and an offset of 3 at scale 1 give 6 - 1 + 0.5, so the flavour
    // starts 5 pixels below the description; the halving is integer division.
    const int ftop =
        bottom + int(float(e.gap) * f.sy - float(e.flavourOffset / 2) * f.sy + 0.5f);
    DrawPiece(label, {2, 160, e.flavourWidth + 1, e.flavourHeight + 159}, float(left),
              float(ftop), float(int(float(left) + float(e.flavourWidth) * f.sx)),
              float(int(float(ftop) + float(e.flavourHeight) * f.sy)), f.angle, f.colour);
}

// T: the block's scaled height, truncated and rounded up to even.
float BlockHalf(int height, float sy)
{
    // A height of 51 at scale 0.5 is 25.5, cut to 25, evened to 26, so the block starts 13 above
    // its middle line.
    return float(Even(int(float(height) * sy))) / 2.0f;
}

// Asks Part of the text system for a label's atlas slot the first time.
template <typename Pos, typename Size>
const SCardLabelSlot& Slot(SCardLabelSlot& slot, Pos pos, Size size)
{
    // The callables run only on the first request, and the result is kept in the card's cache
    // entry. The flag is set even when the text has no size, so an empty label is not looked up
    // again on each draw.
    if (!slot.computed) {
        const SCardLabelPos p = pos();
        SCardLabelSize sz;
        size(sz);
        slot = {true, p.x, p.y, sz.width, sz.height, sz.topOffset};
    }
    return slot;
}

// Right-aligned: the right edge is fixed by the layout and the left edge follows from the text
// width. At size 0 with x = 100 and scale 1 the right edge is 132, and a 40 texel credit starts at
// 92.
void DrawArtist(const SFace& f, int s, const SFaceLayout& L, SCardCacheEntry& e,
                const SCardDef& card)
{
    const int id = card.artistTextId;
    const SCardLabelSlot& a = Slot(
        e.artist, [&] { return Text_GetCardCreditLabelPos(id); },
        [&](SCardLabelSize& sz) { Text_GetCardCreditLabelSize(s, id, sz); });
    if (a.width <= 0 || a.height <= 0)
        return;
    const int R = int(float(f.x) + L.artistX * f.sx);
    const float top = float(f.y) + (L.artistY - L.artistLift) * f.sy;
    DrawPiece(Text_GetCardCreditAtlas(s), {a.x, a.y, a.x + a.width - 1, a.y + a.height - 1},
              float(int(float(R) - float(a.width) * f.sx)), top, float(R),
              top + float(a.height) * f.sy, f.angle, f.colour);
}

void DrawOrigin(const SFace& f, int s, const SFaceLayout& L, SCardCacheEntry& e,
                const SCardDef& card)
{
    const int id = card.originTextId;
    const SCardLabelSlot& o = Slot(
        e.origin, [&] { return Text_GetUnitGameLabelPos(id); },
        [&](SCardLabelSize& sz) { Text_GetUnitGameLabelSize(s, id, sz); });
    if (o.width <= 0 || o.height <= 0)
        return;
    const float w = float(Even(o.width)), h = float(o.height);
    // The rectangle is laid out flat and then turned a quarter about its centre, so the half width
    // and half height terms move it to where the turned strip should lie. At size 1, scale 1,
    // offset 0, a 60 by 12 text gets its centre at (-73, -19) from the card's centre; once turned
    // it covers x from -79 to -67 and y from -49 to 11.
    const float left = float(f.x) - L.originX * f.sx - w * f.sx / 2 + h * f.sy / 2 -
                       float(o.offset / 2);
    const float top = float(f.y) - L.originY * f.sy + w * f.sx / 2 - h * f.sy / 2;
    DrawPiece(Text_GetUnitGameAtlas(s), {o.x, o.y, o.x + int(w) - 1, o.y + o.height - 1}, left,
              top, left + w * f.sx, top + h * f.sy, f.angle + kHalfPi, f.colour);
}

void DrawHyperName(const SFace& f, int s, const SFaceLayout& L, SCardCacheEntry& e,
                   int32_t hyperCard)
{
    const SCardLabelSlot& n = Slot(
        e.hyperName, [&] { return Text_GetCardNameLabelPos(hyperCard); },
        [&](SCardLabelSize& sz) { Text_GetCardNameLabelSize(s, hyperCard, sz); });
    if (n.width <= 0 || n.height <= 0)
        return;
    const float w = float(Even(n.width)), h = float(n.height);
    // The mirror case of DrawOrigin, turned the other way. Here the layout point fixes the strip's
    // right and bottom edges, so a longer name grows upward.
    const float left = float(f.x) + L.hyperX * f.sx - w * f.sx / 2 - h * f.sy / 2 +
                       float(n.offset / 2);
    const float top = float(f.y) - L.hyperY * f.sy - w * f.sx / 2 - h * f.sy / 2;
    DrawPiece(Text_GetCardNameAtlas(s), {n.x, n.y, n.x + int(w) - 1, n.y + n.height - 1}, left,
              top, left + w * f.sx, top + h * f.sy, f.angle - kHalfPi, f.colour);
}

void DrawBanner(const SFace& f, int s, const SFaceLayout& L, const SCardDef& card, float bx,
                float by, int32_t cardId)
{
    // cardSet is used directly as the row in the banner cells, so it is checked before a rectangle
    // is asked for.
    if (card.cardSet < 0 || card.cardSet >= kCardBannerRows) {
        View_LogOnce("banner " + std::to_string(cardId), "Card %d: banner row %d has no cell.",
                     int(cardId), int(card.cardSet));
        return;
    }
    f.Centred(SystemSheet(s), Card_BannerRowRect(s, card.cardSet), bx, by, L.bannerHalfW,
              L.bannerHalfH);
}

void DrawOtherCard(const SFace& f, int s, const SFaceLayout& L, SCardCacheEntry* e,
                   CTexture* label, const SCardDef& card, int32_t cardId, bool showFlavour,
                   bool showDescription)
{
    CTexture* sheet = SystemSheet(s);
    // Star cost: tens, then ones, stacked upward along the right edge.
    const bool negative = card.starCost < 0;
    // The icon count is the sum of the tens and the ones: a cost of 12 gives one ten and two ones,
    // at size 1 centred 10, 26 and 42 units above the middle. A negative cost uses the same count
    // with the other icon set, and a cost of 0 draws none.
    const int a = std::abs(card.starCost);
    for (int i = 0; i < a / 10 + a % 10; ++i)
        f.Centred(sheet, Card_CostIconRect(s, negative, i < a / 10), L.costX,
                  -(L.costY0 + L.costStep * float(i)), L.costHalf, L.costHalf);
    // Level: L + 1 icons of level L, downward along the left edge.
    if (card.minLevel >= 0) {
        if (card.minLevel < kCardLevelIcons)
            for (int i = 0; i <= card.minLevel; ++i)
                f.Centred(sheet, Card_LevelIconRect(s, card.minLevel), L.levelX,
                          L.levelY0 + L.levelStep * float(i), L.levelHalf, L.levelHalf);
        else
            View_LogOnce("level " + std::to_string(cardId), "Card %d: level %d has no icon.",
                         int(cardId), int(card.minLevel));
    }
    // Without an entry the card loses its texts but keeps its icons and banner.
    if (e) {
        DrawName(f, L, label, *e);
        // The block is centred on its full height, so turning the flavour on moves the description
        // up. Hiding the description does not shrink the height.
        const int height = e->descriptionHeight + (showFlavour ? e->gap + e->flavourHeight : 0);
        DrawTextBlock(f, label, *e, float(f.x) - L.descDx * f.sx,
                      float(f.y) + L.descDy * f.sy - BlockHalf(height, f.sy), showDescription,
                      showFlavour);
        DrawArtist(f, s, L, *e, card);
    }
    if (card.deckLimit == 1 && s > 0)
        f.Centred(sheet, Card_MarkerRect(s), L.markerX, L.markerY, L.markerHalfW, L.markerHalfH);
    if (card.useTiming >= 0 && card.useTiming < kCardCornerIcons)
        f.Centred(sheet, Card_CornerIconRect(s, card.useTiming), L.cornerX, L.cornerY,
                  L.cornerHalf, L.cornerHalf);
    DrawBanner(f, s, L, card, L.bannerX, L.bannerY, cardId);
}

void DrawStat(const SFace& f, int s, const SFaceLayout& L, int column, int value, bool recovery,
              int32_t cardId)
{
    // Recovery has its own digit cells, whose availability depends on the size class; the other
    // three stats share one set of digits.
    const bool has = recovery ? Card_HasRecoveryDigit(s, value) : Card_HasStatDigit(value);
    if (!has) {
        View_LogOnce("stat " + std::to_string(cardId) + " " + std::to_string(column),
                     "Card %d: stat value %d has no digit.", int(cardId), value);
        return;
    }
    f.Centred(SystemSheet(s),
              recovery ? Card_RecoveryDigitRect(s, value) : Card_StatDigitRect(s, value),
              L.statX[column], L.statY, recovery ? L.recoveryHalfW : L.statHalfW, L.statHalfH);
}

void DrawUnitCard(const SFace& f, int s, const SFaceLayout& L, SCardCacheEntry* e,
                  CTexture* label, const SCardDef& card, int32_t cardId, bool showDescription)
{
    const SUnitDef* unit = Db_FindUnit(card.unitId);
    if (e) {
        DrawName(f, L, label, *e);
        if (s > 0 && label && e->hpWidth > 0 && e->hpHeight > 0) {
            // At size 1 and scale 1 the HP line is centred at 80 - 17.5 = 62.5 right of the
            // middle, at scale 2 at 160 - 17.5 = 142.5.
            const float cx = float(f.x) + L.hpX * f.sx - L.hpShift;
            const float cy = float(f.y) + L.nameY * f.sy;
            const float hw = float(e->hpWidth) * f.sx / 2, hh = float(e->hpHeight) * f.sy / 2;
            DrawPiece(label, {2, 280, e->hpWidth + 1, e->hpHeight + 279}, cx - hw, cy - hh,
                      cx + hw, cy + hh, f.angle, f.colour);
        }
        // Unit cards have no flavour text, so the block is centred on the description alone.
        if (showDescription)
            DrawTextBlock(f, label, *e, float(f.x) - L.unitDescDx * f.sx,
                          float(f.y) + L.unitDescDy * f.sy - BlockHalf(e->descriptionHeight, f.sy),
                          true, false);
        DrawArtist(f, s, L, *e, card);
        DrawOrigin(f, s, L, *e, card);
        if (unit)
            DrawHyperName(f, s, L, *e, unit->hyperCard);
    }
    // A card whose unit record is missing still gets its texts and banner, just no stats.
    if (unit) {
        DrawStat(f, s, L, 0, unit->attack, false, cardId);
        DrawStat(f, s, L, 1, unit->defence, false, cardId);
        DrawStat(f, s, L, 2, unit->evasion, false, cardId);
        // Recovery is asked from the match code by unit id, while the other three figures come
        // straight from the unit record.
        DrawStat(f, s, L, 3, Match_GetUnitRecovery(card.unitId), true, cardId);
    }
    DrawBanner(f, s, L, card, L.unitBannerX, L.unitBannerY, cardId);
}

} // namespace

void View_DrawCard(int32_t cardId, int sizeClass, int x, int y, float sx, float sy, float angle,
                   uint32_t colour, bool showFlavour, bool showDescription)
{
    if (sizeClass < 0 || sizeClass >= kCardSizeClasses) {
        View_LogOnce("card size " + std::to_string(sizeClass),
                     "A card was asked for at size class %d, which has no layout.", sizeClass);
        return;
    }
    const int s = sizeClass;
    const SFaceLayout& L = kLayouts[s];
    const SFace face{x, y, sx, sy, angle, colour};
    const SCardDef* card = Db_FindCard(cardId);
    // Ids 0 and 2 are expected to show a back, so only other unknown ids are logged.
    if (!card && cardId != 0 && cardId != kCardBackId)
        View_LogOnce("card id " + std::to_string(cardId),
                     "Card %d is not in the card table; its back is drawn.", int(cardId));
    if (!card || cardId == 0 || cardId == kCardBackId) {
        face.Centred(g_CardBackTextures[s], {0, 0, L.fullRight, L.fullBottom}, 0, 0,
                     L.halfWidth, L.halfHeight);
        return;
    }
    SCardCacheEntry* entry = View_FindOrAddCardEntry(cardId, s);

    SCardSheetRect frameSource;
    if (CTexture* frame = FrameOf(card->frameClass, s, frameSource))
        face.Centred(frame, frameSource, 0, 0, L.halfWidth, L.halfHeight);
    if (CTexture** picture = View_GetCardPicture(cardId, s))
        face.Centred(*picture, {0, 0, L.pictureRight, L.pictureRight}, 0, L.pictureDy,
                     L.pictureHalf, L.pictureHalf);
    // The label is requested with the current scale, whereas the name plate asks for it at scale
    // 1.
    CTexture** labelSlot = View_GetCardLabel(cardId, s, sx, sy);
    CTexture* label = labelSlot ? *labelSlot : nullptr;

    if (card->kind == CARD_KIND_UNIT)
        DrawUnitCard(face, s, L, entry, label, *card, cardId, showDescription);
    else
        DrawOtherCard(face, s, L, entry, label, *card, cardId, showFlavour, showDescription);
}

bool View_DrawCardNamePlate(int32_t cardId, int sizeClass, int x, int y, float, float angle,
                            uint32_t colour)
{
    // Unlike View_DrawCard, this draws no back: ids 0 and 2 and unknown ids return false, leaving
    // the caller to show something else.
    if (sizeClass < 0 || sizeClass >= kCardSizeClasses || !Db_HasCard(cardId) || cardId == 0 ||
        cardId == kCardBackId)
        return false;
    CTexture** slot = View_GetCardLabel(cardId, sizeClass, 1.0f, 1.0f);
    if (!slot || !*slot)
        return false;
    static const SCardSheetRect kSource[kCardSizeClasses] = {
        {0, 0, 63, 7}, {1, 1, 146, 14}, {0, 0, 255, 29}};
    static const int kHalf[kCardSizeClasses][2] = {{32, 4}, {73, 7}, {128, 15}};
    // The destination is twice these halves, which matches the source texel for texel: 2 x 73 by 2
    // x 7 is the 146 by 14 region of size 1.
    const int hw = kHalf[sizeClass][0], hh = kHalf[sizeClass][1];
    DrawPiece(*slot, kSource[sizeClass], float(x - hw), float(y - hh), float(x + hw),
              float(y + hh), angle, colour);
    return true;
}
