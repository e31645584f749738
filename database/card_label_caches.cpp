/*
 * Lays out short card texts once per size class, renders them into atlas textures and tells the
 * card drawing where each label lies and how large it is. The build functions fill label maps; an
 * atlas getter creates its texture on first request and has a fill function draw the labels into
 * it. Fill and position functions place cells by matching formulas, so they must change together.
 * Filling an atlas switches the render target and the texture stage, then returns to the main
 * scene target. The full texts of one card are rendered separately, into a target the caller
 * supplies.
 */
#include "database/card_label_caches.h"

#include "database/card_artists.h"
#include "database/card_def.h"
#include "database/card_text_layout.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "shell/base/display_state.h"
#include "shell/base/window_services.h"
#include "text/font_slots.h"

std::map<int32_t, STextObject> g_CardNameLabels[kCardSizeClassCount];
CTexture* g_CardNameLabelAtlas[kCardSizeClassCount] = {};
TextStringTable g_UnitGameTexts;
std::map<int32_t, STextObject> g_UnitGameLabels[kCardSizeClassCount];
CTexture* g_UnitGameLabelAtlas[kCardSizeClassCount] = {};
CTexture* g_CardCreditAtlas[kCardSizeClassCount] = {};

namespace {

constexpr int kArtistFirstId = 256;
constexpr int kArtistLastId = 287;
constexpr uint32_t kLabelColour = 0xFF646464u;

bool ValidClass(int sizeClass)
{
    return sizeClass >= 0 && sizeClass < kCardSizeClassCount;
}

int Round(float v)
{
    // For values from 0 on, halves go up: 12.5 gives 13 and 12.4 gives 12.
    return int(v + 0.5f);
}

void MeasureLabel(const STextObject& label, SCardLabelSize& size)
{
    size.width = label.width;
    // The height is one scaled line, not label.height: a line height of 20 at scaleY 0.5 gives 10.
    size.height = Round(float(label.fontLineHeight) * label.scaleY);
    size.topOffset = Round(label.topOffset);
}

void LabelSize(const std::map<int32_t, STextObject>& labels, int id, SCardLabelSize& size)
{
    auto it = labels.find(id);
    if (it == labels.end()) {
        size.width = 0;
        size.height = 0;
        return;
    }
    MeasureLabel(it->second, size);
}

// Stage 0 takes the texture's alpha twice, added, so that the glyphs' soft edges keep their
// strength in the transparent atlas.
void SetAlphaAddStage()
{
    Eng_SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    Eng_SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_TEXTURE);
    Eng_SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_ADD);
    Eng_SetBlendMode(BLEND_ALPHA);
}

void SetNormalAlphaStage()
{
    // In stage 0 D3DTA_CURRENT is the diffuse colour, so the alpha of the draw colour counts
    // again; under the added stage it has no effect.
    Eng_SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    Eng_SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_CURRENT);
    Eng_SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
}

// Back to the target that every scene draws into.
void RestoreTarget()
{
    // In borderless mode the scene goes into g_BorderlessTarget. A caller that had bound another
    // target must bind it again after a request that fills an atlas.
    if (g_BorderlessMode && g_BorderlessTarget)
        g_BorderlessTarget->SetAsRenderTarget();
    else
        Eng_SetBackBufferRenderTarget();
}

void Finish()
{
    SetNormalAlphaStage();
    RestoreTarget();
}

SCardLabelPos NameCell(int rank)
{
    // Rank 40 is column 1, row 4, so its cell is (258, 114). The last row, 35, starts at y 982 and
    // still ends within the 1024 texels of the atlas.
    return {256 * (rank / 36) + 2, 28 * (rank % 36) + 2};
}

bool FillNameAtlas(CTexture* target, int sizeClass)
{
    // Fails before any stage state has changed, so there is nothing to put back.
    if (!target->SetAsRenderTarget())
        return false;
    Eng_ClearColor(0x00FFFFFFu);
    SetAlphaAddStage();
    int rank = 0;
    // The rank follows ascending card id. Text_GetCardNameLabelPos counts the same way; a
    // different order here would make cards show each other's names.
    for (auto& [id, label] : g_CardNameLabels[sizeClass]) {
        const SCardLabelPos cell = NameCell(rank++);
        Text_Draw(label, cell.x, cell.y, 0.0f, kLabelColour, true, false);
    }
    Finish();
    return true;
}

bool FillUnitGameAtlas(CTexture* target, int sizeClass)
{
    if (!target->SetAsRenderTarget())
        return false;
    Eng_ClearColor(0x00FFFFFFu);
    SetAlphaAddStage();
    for (int id = kFirstUnitGameTextId; id <= kLastUnitGameTextId; ++id) {
        auto it = g_UnitGameLabels[sizeClass].find(id);
        // An id without a label leaves its cell empty. The other cells do not move, as a position
        // comes from the id alone.
        if (it == g_UnitGameLabels[sizeClass].end())
            continue;
        const SCardLabelPos cell = Text_GetUnitGameLabelPos(id);
        Text_Draw(it->second, cell.x, cell.y, 0.0f, kLabelColour, true, false);
    }
    Finish();
    return true;
}

CTexture* EnsureAtlas(CTexture*& slot, int width, int height, bool (*fill)(CTexture*, int),
                      int sizeClass)
{
    // An existing atlas is returned as it stands: labels changed later show only after its slot
    // has been emptied.
    if (!slot) {
        slot = CTexture::CreateRenderTarget(width, height, true, nullptr);
        fill(slot, sizeClass);
    }
    return slot;
}

void ReleaseAtlases(CTexture* (&atlases)[kCardSizeClassCount])
{
    for (CTexture*& atlas : atlases)
        if (atlas) {
            atlas->Release();
            atlas = nullptr;
        }
}

int MakeEven(int v)
{
    // Odd sizes grow by one: 13 becomes 14, and 14 stays.
    return (v & 1) ? v + 1 : v;
}

} // namespace

const TextKeyTable& Text_GetUnitGameKeys()
{
    static const TextKeyTable keys = {
        {"CARD_UNIT_GAME_TALLOWBY", 290},      {"CARD_UNIT_GAME_BRASKETH", 291},
        {"CARD_UNIT_GAME_ZIB", 292},           {"CARD_UNIT_GAME_ZIB_DANGEROUS", 293},
        {"CARD_UNIT_GAME_GLIMBERTON", 294},    {"CARD_UNIT_GAME_NERITH", 295},
        {"CARD_UNIT_GAME_PELLIRA", 296},       {"CARD_UNIT_GAME_KESTREVANE", 297},
        {"CARD_UNIT_GAME_KESTREVANE2", 298},   {"CARD_UNIT_GAME_VARNBROOK", 299},
        {"CARD_UNIT_GAME_GLIMBERTON_SCRAMBLE", 300}, {"CARD_UNIT_GAME_DUSKAVELLE", 301},
    };
    return keys;
}

int Text_GetCardLabelLayoutWidth(int sizeClass)
{
    // There is no range check here: a class other than 0 and 1 gets the class 2 value.
    return sizeClass == 0 ? 32 : sizeClass == 1 ? 64 : 158;
}

int Text_GetCardLabelLayoutHeight(int sizeClass)
{
    return sizeClass == 0 ? 6 : sizeClass == 1 ? 10 : 20;
}

void Text_BuildCardNameLabels()
{
    for (CTexture*& atlas : g_CardNameLabelAtlas)
        atlas = nullptr;
    for (auto& labels : g_CardNameLabels)
        labels.clear();
    int labelled = 0;
    for (const auto& [id, card] : g_CardDefs) {
        // The size check guards the read of texts[2] below.
        if (card.cardClass != CARD_CLASS_HYPER || card.texts.size() <= 2)
            continue;
        // The 72nd card sees 71 and gets a label; the 73rd sees 72 and ends the loop. Cards come
        // in ascending id, so the highest ids go without.
        if (labelled++ >= kCardNameLabelCapacity)
            break; // the atlas has no cell for more
        const std::string& name = card.texts[2].name.text;
        // All three maps receive the same ids, so a card has one rank for every size class. Only
        // the font and the box change with the class.
        for (int c = 0; c < kCardSizeClassCount; ++c)
            g_CardNameLabels[c].emplace(
                id, Text_SetTextObject(g_FontCardDescFirst[c], name,
                                       Text_GetCardLabelLayoutWidth(c),
                                       Text_GetCardLabelLayoutHeight(c)));
    }
}

CTexture* Text_GetCardNameAtlas(int sizeClass)
{
    if (!ValidClass(sizeClass))
        return nullptr;
    return EnsureAtlas(g_CardNameLabelAtlas[sizeClass], 512, 1024, FillNameAtlas, sizeClass);
}

SCardLabelPos Text_GetCardNameLabelPos(int cardId)
{
    int rank = 0;
    // Map 2 stands for all three. The walk starts at the lowest id, so its cost grows with the
    // rank.
    for (const auto& entry : g_CardNameLabels[2]) {
        if (entry.first == cardId)
            return NameCell(rank);
        ++rank;
    }
    return {};
}

void Text_GetCardNameLabelSize(int sizeClass, int cardId, SCardLabelSize& size)
{
    if (!ValidClass(sizeClass)) {
        size.width = size.height = 0;
        return;
    }
    LabelSize(g_CardNameLabels[sizeClass], cardId, size);
}

void Text_ReleaseCardNameAtlases()
{
    ReleaseAtlases(g_CardNameLabelAtlas);
}

void Text_LoadUnitGameLabels()
{
    for (CTexture*& atlas : g_UnitGameLabelAtlas)
        atlas = nullptr;
    g_UnitGameTexts = Text_LoadStringTable("unitgames", Text_GetUnitGameKeys(), "", false);
    for (auto& labels : g_UnitGameLabels)
        labels.clear();
    for (const auto& [id, text] : g_UnitGameTexts)
        for (int c = 0; c < kCardSizeClassCount; ++c)
            g_UnitGameLabels[c].emplace(
                id, Text_SetTextObject(g_FontCardDescFirst[c], text,
                                       Text_GetCardLabelLayoutWidth(c),
                                       Text_GetCardLabelLayoutHeight(c)));
}

const TextStringTable& Text_GetUnitGameTexts()
{
    return g_UnitGameTexts;
}

CTexture* Text_GetUnitGameAtlas(int sizeClass)
{
    if (!ValidClass(sizeClass))
        return nullptr;
    return EnsureAtlas(g_UnitGameLabelAtlas[sizeClass], 512, 512, FillUnitGameAtlas, sizeClass);
}

SCardLabelPos Text_GetUnitGameLabelPos(int textId)
{
    // No range check: only ids 290 to 301 have a cell. Id 301 gives y 310, well inside the 512
    // texels.
    return {2, 28 * (textId - kFirstUnitGameTextId) + 2};
}

void Text_GetUnitGameLabelSize(int sizeClass, int textId, SCardLabelSize& size)
{
    if (!ValidClass(sizeClass)) {
        size.width = size.height = 0;
        return;
    }
    LabelSize(g_UnitGameLabels[sizeClass], textId, size);
}

void Text_ReleaseUnitGameAtlases()
{
    ReleaseAtlases(g_UnitGameLabelAtlas);
}

CTexture* Text_GetCardCreditAtlas(int sizeClass)
{
    if (!ValidClass(sizeClass))
        return nullptr;
    return EnsureAtlas(g_CardCreditAtlas[sizeClass], 512, 512, Text_FillCardCreditAtlas,
                       sizeClass);
}

SCardLabelPos Text_GetCardCreditLabelPos(int textId)
{
    // Id 275 is k 19, so column 1, row 1: (150, 30). The glyphs themselves start 2 texels further
    // right, which leaves room for the outline.
    const int k = textId - kArtistFirstId;
    return {150 * (k / 18), 28 * (k % 18) + 2};
}

void Text_GetCardCreditLabelSize(int sizeClass, int textId, SCardLabelSize& size)
{
    if (!ValidClass(sizeClass)) {
        size.width = size.height = 0;
        return;
    }
    LabelSize(g_CardArtistLabels[sizeClass], textId, size);
    // A missing label has to stay 0 x 0; the margin would otherwise make it 4 wide.
    if (size.width || size.height)
        size.width += 4;
}

bool Text_FillCardCreditAtlas(CTexture* target, int sizeClass)
{
    // The header declares this fill function for other callers too, so it checks its arguments
    // itself.
    if (!target || !ValidClass(sizeClass) || !target->SetAsRenderTarget())
        return false;
    Eng_ClearColor(0x00FFFFFFu);
    auto& labels = g_CardArtistLabels[sizeClass];
    // Eight copies on a diamond two pixels around the glyphs, drawn in translucent white, form the
    // outline.
    static const int kOutline[8][2] = {{2, 0},  {1, 1},   {0, 2},  {-1, 1},
                                       {-2, 0}, {-1, -1}, {0, -2}, {1, -1}};
    auto textPosition = [](int id) {
        const int k = id - kArtistFirstId;
        return SCardLabelPos{150 * (k / 18) + 2, 28 * (k % 18) + 2};
    };
    // All outlines are drawn before the first glyphs, so that no outline covers a text. They also
    // come before SetAlphaAddStage, under which the alpha C8 of their colour would not count.
    for (int id = kArtistFirstId; id <= kArtistLastId; ++id) {
        auto it = labels.find(id);
        if (it == labels.end())
            continue;
        const SCardLabelPos p = textPosition(id);
        for (const auto& o : kOutline)
            Text_Draw(it->second, p.x + o[0], p.y + o[1], 0.0f, 0xC8FFFFFFu, true, false);
    }
    SetAlphaAddStage();
    for (int id = kArtistFirstId; id <= kArtistLastId; ++id) {
        auto it = labels.find(id);
        if (it == labels.end())
            continue;
        const SCardLabelPos p = textPosition(id);
        Text_Draw(it->second, p.x, p.y, 0.0f, kLabelColour, true, false);
    }
    Finish();
    return true;
}

void Text_ReleaseCardCreditAtlases()
{
    ReleaseAtlases(g_CardCreditAtlas);
}

CTexture* Text_CreateCardTextTarget(bool argb)
{
    return CTexture::CreateRenderTarget(512, 512, argb, nullptr);
}

SCardText Text_GetCardText(int cardId, int recordIndex)
{
    auto card = g_CardDefs.find(cardId);
    if (card == g_CardDefs.end() || recordIndex < 0 ||
        size_t(recordIndex) >= card->second.texts.size())
        return SCardText();
    // A card's texts are laid out when they are first read, not while the table is built.
    SCardText& text = card->second.texts[size_t(recordIndex)];
    // Works on the table's own record through the reference, so the layout is kept for the next
    // read, while the caller gets a copy.
    Db_LayOutWaitingCardText(text, recordIndex);
    return text;
}

bool Text_RenderCardTextLayer(SCardTextLayer& layer)
{
    if (!layer.target || !layer.target->SetAsRenderTarget())
        return false;
    Eng_ClearColor(0xFFFFFFFFu);
    // A missing card or record gives an empty text; the target is then still cleared and the
    // function returns true.
    SCardText t = Text_GetCardText(layer.cardId, layer.recordIndex);
    layer.nameWidth = MakeEven(t.name.width);
    layer.nameHeight = MakeEven(Round(float(t.name.fontLineHeight) * t.name.scaleY));
    layer.descriptionWidth = MakeEven(t.description.width);
    layer.descriptionHeight = MakeEven(t.description.height);
    layer.descriptionTop = MakeEven(Round(t.description.topOffset));
    layer.flavourWidth = MakeEven(t.flavour.width);
    layer.flavourHeight = MakeEven(t.flavour.height);
    layer.flavourTop = MakeEven(Round(t.flavour.topOffset));
    layer.textGap = t.textGap;

    SetNormalAlphaStage();
    Text_Draw(t.name, 2, 2, 0.0f, 0xFF000000u, true, false);
    Text_Draw(t.description, 2, 40, 0.0f, 0xFF000000u, true, false);
    Text_Draw(t.flavour, 2, 160, 0.0f, 0xFF000000u, true, false);
    const SCardDef* card = Db_FindCard(layer.cardId);
    // For other kinds hpWidth and hpHeight keep the values the caller left in the layer.
    if (card && card->kind == CARD_KIND_UNIT) {
        layer.hpWidth = MakeEven(t.hpCaption.width);
        layer.hpHeight = MakeEven(Round(float(t.hpCaption.fontLineHeight) * t.hpCaption.scaleY));
        Text_Draw(t.hpCaption, 2, 280, 0.0f, 0xFF000000u, true, false);
    }
    // Finish is not needed here, because the normal alpha stage was already set before the
    // drawing.
    RestoreTarget();
    return true;
}
