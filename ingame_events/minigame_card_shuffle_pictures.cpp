/*
 * Holds the card textures and the view hooks as global state that the drawing reads; the textures
 * are loaded and released as one set.
 */
#include "ingame_events/minigame_card_shuffle_pictures.h"

#include "engine/graphics/texture.h"
#include "shell/texture_registry.h"

CTexture* g_CardShuffleTextures[kCardShufflePictures] = {};

namespace {

SCardShuffleViewHooks s_Hooks;

} // namespace

std::string Minigame_CardShufflePicturePath(int picture)
{
    const int number = picture <= 6 ? picture : picture + 1;
    return std::string("qzaadd/spring2018_cardshuffle_card") + (number < 10 ? "0" : "") + std::to_string(number);
}

void Minigame_LoadCardShuffleTextures()
{
    // Releasing first keeps a repeated load from overwriting pointers to textures still held.
    Minigame_ReleaseCardShuffleTextures();
    for (int i = 0; i < kCardShufflePictures; ++i) {
        STextureLoadOptions options(Minigame_CardShufflePicturePath(i));
        options.destroyOnFailure = true;
        g_CardShuffleTextures[i] = CTexture::LoadFromArchive(options);
    }
}

void Minigame_ReleaseCardShuffleTextures()
{
    for (CTexture*& texture : g_CardShuffleTextures)
        Game_ReleaseRegistrySlot(texture);
}

void Minigame_SetCardShuffleViewHooks(const SCardShuffleViewHooks& hooks)
{
    // Replaces the whole set, so a hook left null in the argument is switched off.
    s_Hooks = hooks;
}

const SCardShuffleViewHooks& Minigame_GetCardShuffleViewHooks()
{
    return s_Hooks;
}
