// Pre-rendered card texts. Cards are drawn at three size classes many times a frame, so their
// small texts are laid out once and rendered into render-target textures that the card drawing
// draws parts of:
// - card name labels (hyper cards): one 512 x 1024 atlas per size class, two columns of 36 cells;
// - unit-origin labels (section "unitgames", ids 290..301): one 512 x 512 atlas per size class;
// - card credit labels (ids 256..287, laid out by the card database) with a white outline: one
//   512 x 512 atlas per size class, columns of 18 cells;
// - card text layers: all texts of one card in a 512 x 512 target owned by the card picture cache.
// Atlases are created and filled when first asked for and released on device loss; the next
// request makes them again.
#pragma once

#include <cstdint>
#include <map>

#include "text/card_label_boxes.h"
#include "text/card_text.h"
#include "text/text_object.h"
#include "text/text_table.h"

class CTexture;

constexpr int kCardSizeClassCount = 3;

extern std::map<int32_t, STextObject> g_CardNameLabels[kCardSizeClassCount];
extern CTexture* g_CardNameLabelAtlas[kCardSizeClassCount];
extern TextStringTable g_UnitGameTexts;
extern std::map<int32_t, STextObject> g_UnitGameLabels[kCardSizeClassCount];
extern CTexture* g_UnitGameLabelAtlas[kCardSizeClassCount];
extern CTexture* g_CardCreditAtlas[kCardSizeClassCount];

// Ids of the unit-origin texts.
constexpr int kFirstUnitGameTextId = 290;
constexpr int kLastUnitGameTextId = 301;
const TextKeyTable& Text_GetUnitGameKeys();

// Name label cells: two columns of 36 rows of 28 pixels.
constexpr int kCardNameLabelCapacity = 72;

// The cell of a label in its atlas, in texels.
struct SCardLabelPos {
    int x = 0;
    int y = 0;
};
// A label's size in pixels and the offset of its first glyphs below the cell's top.
struct SCardLabelSize {
    int width = 0;
    int height = 0;
    int topOffset = 0;
};

// Layout box of the name and unit-origin labels: 32 x 6, 64 x 10, 158 x 20.
int Text_GetCardLabelLayoutWidth(int sizeClass);
int Text_GetCardLabelLayoutHeight(int sizeClass);

// Card name labels. Built once after the card database: every hyper card (class 2) with more
// than two text records gets the name of its record 2, for each size class. Only the first 72
// such cards fit the atlas; the cards after them get no label (their size is 0 x 0).
void Text_BuildCardNameLabels();
// The atlas of the size class, created and filled when missing; null for a class out of range.
CTexture* Text_GetCardNameAtlas(int sizeClass);
// The cell of a card's label (by its rank among the labelled cards); (0, 0) without a label.
SCardLabelPos Text_GetCardNameLabelPos(int cardId);
// Width, height and top offset; without a label width and height become 0 and the top offset is
// left as it was.
void Text_GetCardNameLabelSize(int sizeClass, int cardId, SCardLabelSize& size);
void Text_ReleaseCardNameAtlases();

// Unit-origin labels, loaded once by the system start-up.
void Text_LoadUnitGameLabels();
const TextStringTable& Text_GetUnitGameTexts();
CTexture* Text_GetUnitGameAtlas(int sizeClass);
// (2, 28 x (id - 290) + 2).
SCardLabelPos Text_GetUnitGameLabelPos(int textId);
void Text_GetUnitGameLabelSize(int sizeClass, int textId, SCardLabelSize& size);
void Text_ReleaseUnitGameAtlases();

// Card credit labels (the database's g_CardArtistLabels).
CTexture* Text_GetCardCreditAtlas(int sizeClass);
// (150 x ((id - 256) / 18), 28 x ((id - 256) mod 18) + 2).
SCardLabelPos Text_GetCardCreditLabelPos(int textId);
// The label's width + 4 (a 2-pixel margin for the outline on each side), height, top offset.
void Text_GetCardCreditLabelSize(int sizeClass, int textId, SCardLabelSize& size);
// Renders the credit atlas of a size class into `target`: false when it cannot be made the render
// target.
bool Text_FillCardCreditAtlas(CTexture* target, int sizeClass);
void Text_ReleaseCardCreditAtlases();

// One card text layer: the part of a card picture cache entry that the layer fills.
struct SCardTextLayer {
    int32_t cardId = 0;
    int32_t recordIndex = 0;
    CTexture* target = nullptr; // 512 x 512 render target
    int32_t nameWidth = 0, nameHeight = 0;
    int32_t descriptionWidth = 0, descriptionHeight = 0, descriptionTop = 0;
    int32_t flavourWidth = 0, flavourHeight = 0, flavourTop = 0;
    int32_t hpWidth = 0, hpHeight = 0;
    int32_t textGap = 0; // the first number after the record's sort name
};

// A new 512 x 512 render target (A8R8G8B8 when `argb`, else the back-buffer format).
CTexture* Text_CreateCardTextTarget(bool argb);
// Opaque white with the card's texts in black: name at (2, 2), description at (2, 40), flavour at
// (2, 160) and, for unit cards, the hit-point line at (2, 280). False when the target cannot be
// made the render target.
bool Text_RenderCardTextLayer(SCardTextLayer& layer);
// A copy of the card's text record, laid out for its class (at its first read), or an empty record
// when the card or the record is missing.
SCardText Text_GetCardText(int cardId, int recordIndex);
