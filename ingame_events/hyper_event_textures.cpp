/*
 * Loads and releases the pictures of the hyper card shows and of the heart, held in shared globals
 * that the events read while drawing. The events pick pictures by position, so the order of names
 * in each load call is part of the contract. The sets are reloaded on every load call, whereas the
 * heart is kept if it is already there.
 */
#include "ingame_events/hyper_event_textures.h"

#include <string>

#include "engine/graphics/texture.h"
#include "shell/texture_registry.h"

std::vector<CTexture*> g_LoveliesHyperTextures;
std::vector<CTexture*> g_NemethHyperTextures;
std::vector<CTexture*> g_SolenneHyperTextures;
CTexture* g_HeartItemTexture = nullptr;

namespace {

void Release(std::vector<CTexture*>& set)
{
    for (CTexture* t : set)
        if (t)
            t->Release();
    set.clear();
}

// Releasing the old set first lets a repeated load replace the pictures instead of appending to
// them.
void Load(std::vector<CTexture*>& set, std::initializer_list<const char*> names)
{
    Release(set);
    for (const char* name : names) {
        CTexture* t = Game_LoadRegistryTexture(std::string("qzaadd/") + name);
        // A texture object can come back without its picture. It is given up, but its null entry
        // is still pushed so that later pictures keep their index.
        if (t && !t->IsLoaded()) {
            t->Release();
            t = nullptr;
        }
        set.push_back(t);
    }
}

} // namespace

void Evt_LoadLoveliesHyperTextures()
{
    Load(g_LoveliesHyperTextures, {"star00", "music_note", "eff_confetti"});
}

void Evt_ReleaseLoveliesHyperTextures()
{
    Release(g_LoveliesHyperTextures);
}

void Evt_LoadNemethHyperTextures()
{
    Load(g_NemethHyperTextures, {"eff_lock", "eff_lockb", "eff_laser2"});
}

void Evt_ReleaseNemethHyperTextures()
{
    Release(g_NemethHyperTextures);
}

void Evt_LoadSolenneHyperTextures()
{
    Load(g_SolenneHyperTextures, {"christsmasherdust", "eff_sphere"});
}

void Evt_ReleaseSolenneHyperTextures()
{
    Release(g_SolenneHyperTextures);
}

// After a failed load the pointer is null again, so the next call makes another attempt.
void Evt_LoadHeartItemTexture()
{
    if (g_HeartItemTexture)
        return;
    g_HeartItemTexture = Game_LoadRegistryTexture("qzaadd/item_heart");
    if (g_HeartItemTexture && !g_HeartItemTexture->IsLoaded()) {
        g_HeartItemTexture->Release();
        g_HeartItemTexture = nullptr;
    }
}

void Evt_ReleaseHeartItemTexture()
{
    if (g_HeartItemTexture)
        g_HeartItemTexture->Release();
    g_HeartItemTexture = nullptr;
}

void Evt_LoadHyperEventGraphics()
{
    Evt_LoadLoveliesHyperTextures();
    Evt_LoadNemethHyperTextures();
    Evt_LoadSolenneHyperTextures();
    Evt_LoadHeartItemTexture();
}

void Evt_ReleaseHyperEventGraphics()
{
    Evt_ReleaseLoveliesHyperTextures();
    Evt_ReleaseNemethHyperTextures();
    Evt_ReleaseSolenneHyperTextures();
    Evt_ReleaseHeartItemTexture();
}

// An index past the end, as in a set not loaded yet, gives null just like a failed picture.
CTexture* Evt_HyperTexture(const std::vector<CTexture*>& set, size_t i)
{
    return i < set.size() ? set[i] : nullptr;
}
