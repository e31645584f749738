/*
 * Keeps one map per size class from card id to an entry that owns a picture texture and a rendered
 * label texture. The picture and label getters find or make the entry, fill a missing texture on
 * demand, set the age back to 0 and return the address of the slot inside the entry. The ageing
 * pass counts every entry up and drops the old ones, so a card stays cached by being asked for.
 * Cards that get no entry share the card back's slot, which the caches neither own nor release.
 */
#include "matchview/card_picture_cache.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "database/card_def.h"
#include "engine/graphics/texture.h"
#include "matchview/card_textures.h"
#include "matchview/view_log.h"
#include "database/card_label_caches.h"

CardPictureCache g_CardPictureCaches[kCardSizeClasses];

namespace {

constexpr int32_t kCardBackId = 2;

bool ValidSizeClass(int sizeClass)
{
    return sizeClass >= 0 && sizeClass < kCardSizeClasses;
}

// Clearing the slot makes a second call harmless and lets the getters see that the texture has to
// be made again.
void Release(CTexture*& slot)
{
    if (slot) {
        slot->Release();
        slot = nullptr;
    }
}

void ReleaseEntry(SCardCacheEntry& entry)
{
    Release(entry.picture);
    Release(entry.label);
}

// One key per kind, card and size, so each failing combination is reported separately: "label",
// card 12 and size 1 give "label 12 1".
std::string FailureKey(const char* what, int32_t cardId, int sizeClass)
{
    return std::string(what) + " " + std::to_string(cardId) + " " + std::to_string(sizeClass);
}

// The slot that stands for a card without a face of its own.
CTexture** BackSlot(int sizeClass)
{
    return &g_CardBackTextures[sizeClass];
}

} // namespace

SCardCacheEntry& View_InitCardCacheEntry(SCardCacheEntry& entry)
{
    // This overwrites the texture pointers without releasing them, so the entry must not own any
    // textures when it is passed in.
    entry = SCardCacheEntry();
    return entry;
}

std::string View_GetCardPicturePath(int32_t cardId, int sizeClass)
{
    const SCardDef* card = Db_FindCard(cardId);
    if (!card)
        return {};
    return "cards/" + card->pictureKey + View_GetCardSizeSuffix(sizeClass);
}

SCardCacheEntry* View_FindOrAddCardEntry(int32_t cardId, int sizeClass)
{
    // The size class is tested before it indexes the cache array, and rejected ids never reach
    // emplace, so they leave no entry behind.
    if (!ValidSizeClass(sizeClass) || cardId == 0 || cardId == kCardBackId || !Db_HasCard(cardId))
        return nullptr;
    CardPictureCache& cache = g_CardPictureCaches[sizeClass];
    auto it = cache.find(cardId);
    if (it == cache.end()) {
        SCardCacheEntry fresh;
        View_InitCardCacheEntry(fresh);
        fresh.cardId = cardId;
        it = cache.emplace(cardId, fresh).first;
    }
    // Nodes of a std::map do not move when others are added, so the pointer stays good until this
    // entry itself is erased.
    return &it->second;
}

bool View_LoadCardPicture(int32_t cardId, int sizeClass)
{
    SCardCacheEntry* entry = View_FindOrAddCardEntry(cardId, sizeClass);
    if (!entry)
        return false;
    // A direct call reloads even when a picture is present, so the texture that the slot owns has
    // to go first.
    Release(entry->picture);
    const std::string path = View_GetCardPicturePath(cardId, sizeClass);
    entry->picture = CTexture::LoadFromArchive(STextureLoadOptions(path));
    const bool loaded = entry->picture && entry->picture->IsLoaded();
    if (!loaded)
        View_LogOnce(FailureKey("picture", cardId, sizeClass),
                     "Card %d: the picture %s did not load; the face is drawn without it.",
                     int(cardId), path.c_str());
    return loaded;
}

CTexture** View_GetCardPicture(int32_t cardId, int sizeClass)
{
    if (!ValidSizeClass(sizeClass))
        return nullptr;
    SCardCacheEntry* entry = View_FindOrAddCardEntry(cardId, sizeClass);
    if (!entry)
        return BackSlot(sizeClass);
    // Only the pointer is tested, so a texture object that exists but failed to load counts as
    // present and is not loaded again.
    if (!entry->picture)
        View_LoadCardPicture(cardId, sizeClass);
    entry->age = 0;
    return &entry->picture;
}

bool View_BuildCardLabel(int32_t cardId, int sizeClass, float scaleX, float scaleY)
{
    if (!ValidSizeClass(sizeClass))
        sizeClass = 2;
    SCardCacheEntry* entry = View_FindOrAddCardEntry(cardId, sizeClass);
    if (!entry)
        return false;
    // From here until the successful end the entry has no label. A failed build therefore leaves
    // null, which is what makes View_GetCardLabel try again.
    Release(entry->label);
    entry->cardId = cardId;
    entry->sizeClass = sizeClass;
    entry->labelScaleX = scaleX;
    entry->labelScaleY = scaleY;

    SCardTextLayer layer;
    layer.cardId = cardId;
    layer.recordIndex = sizeClass;
    layer.target = Text_CreateCardTextTarget(false);
    // The checks run left to right, so the text is rendered only into a target that exists and has
    // loaded.
    bool rendered = layer.target && layer.target->IsLoaded() && Text_RenderCardTextLayer(layer);
    if (!rendered) {
        // The entry has not taken the target over yet, so it must be released here or it would
        // leak.
        Release(layer.target);
        View_LogOnce(FailureKey("label", cardId, sizeClass),
                     "Card %d: its texts could not be rendered at size class %d; the face is "
                     "drawn without them.",
                     int(cardId), sizeClass);
        return false;
    }
    entry->label = layer.target;
    entry->nameWidth = layer.nameWidth;
    entry->nameHeight = layer.nameHeight;
    entry->descriptionWidth = layer.descriptionWidth;
    entry->descriptionHeight = layer.descriptionHeight;
    entry->descriptionOffset = layer.descriptionTop;
    entry->flavourWidth = layer.flavourWidth;
    entry->flavourHeight = layer.flavourHeight;
    entry->flavourOffset = layer.flavourTop;
    entry->hpWidth = layer.hpWidth;
    entry->hpHeight = layer.hpHeight;
    entry->gap = layer.textGap;
    return true;
}

CTexture** View_GetCardLabel(int32_t cardId, int sizeClass, float scaleX, float scaleY)
{
    if (!ValidSizeClass(sizeClass))
        return nullptr;
    SCardCacheEntry* entry = View_FindOrAddCardEntry(cardId, sizeClass);
    if (!entry)
        return BackSlot(sizeClass);
    // The scales matter only when the label is built here; an existing label is returned as it was
    // built, whatever scales are passed.
    if (!entry->label)
        View_BuildCardLabel(cardId, sizeClass, scaleX, scaleY);
    entry->age = 0;
    return &entry->label;
}

void View_AgeCardPictureCaches()
{
    // Every frame of every scene; most of them (all of a run without a window) hold no picture.
    if (std::all_of(std::begin(g_CardPictureCaches), std::end(g_CardPictureCaches),
                    [](const CardPictureCache& cache) { return cache.empty(); }))
        return;
    for (CardPictureCache& cache : g_CardPictureCaches)
        for (auto it = cache.begin(); it != cache.end();) {
            // A lookup sets the age to 0, the next 1000 passes raise it to 1000 and keep the
            // entry, and pass 1001 removes it. Since erase returns the following iterator, only
            // the other branch advances.
            if (++it->second.age > kCardCacheMaxAge) {
                ReleaseEntry(it->second);
                it = cache.erase(it);
            } else {
                ++it;
            }
        }
}

void View_ReleaseCardRenders()
{
    Text_ReleaseCardCreditAtlases();
    Text_ReleaseUnitGameAtlases();
    Text_ReleaseCardNameAtlases();
    for (CardPictureCache& cache : g_CardPictureCaches)
        for (auto& [id, entry] : cache)
            Release(entry.label);
}

void View_ClearCardPictureCaches()
{
    for (CardPictureCache& cache : g_CardPictureCaches) {
        // Entries hold plain pointers and have no destructor that releases them, so the textures
        // must go before the map is cleared.
        for (auto& [id, entry] : cache)
            ReleaseEntry(entry);
        cache.clear();
    }
}
