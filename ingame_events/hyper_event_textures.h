// The pictures of the hyper card events (cards 764, 761 and 763): empty from start-up until the
// match's effect graphics load them, released with them. A missing picture stays null and draws
// nothing.
#pragma once

#include <cstddef>
#include <vector>

class CTexture;

// "qzaadd/star00", "qzaadd/music_note", "qzaadd/eff_confetti".
extern std::vector<CTexture*> g_LoveliesHyperTextures;
// "qzaadd/eff_lock", "qzaadd/eff_lockb", "qzaadd/eff_laser2".
extern std::vector<CTexture*> g_NemethHyperTextures;
// "qzaadd/christsmasherdust", "qzaadd/eff_sphere".
extern std::vector<CTexture*> g_SolenneHyperTextures;

void Evt_LoadLoveliesHyperTextures();
void Evt_ReleaseLoveliesHyperTextures();
void Evt_LoadNemethHyperTextures();
void Evt_ReleaseNemethHyperTextures();
void Evt_LoadSolenneHyperTextures();
void Evt_ReleaseSolenneHyperTextures();
// "qzaadd/item_heart": the heart item's heart and its small hearts, and the battle heart's picture.
extern CTexture* g_HeartItemTexture;
// Loads it unless it is loaded.
void Evt_LoadHeartItemTexture();
void Evt_ReleaseHeartItemTexture();
// The three sets and the heart in this order, as the match's effect graphics call them.
void Evt_LoadHyperEventGraphics();
void Evt_ReleaseHyperEventGraphics();

// The set's picture i, or null.
CTexture* Evt_HyperTexture(const std::vector<CTexture*>& set, size_t i);
