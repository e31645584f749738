// The table of sound effects played by number: 152 slots filled at start-up from the effect bank
// and the announcer packs, each starting at most once per frame.
#pragma once

#include <cstdint>

#include "sound/effect_names.h"
#include "sound/sound_bank.h"

struct SEffectSlot {
    SSound* sound = nullptr; // owned; null when empty
    uint8_t mayStart = 1;    // 1 while the slot may start in this frame
    int32_t countdown = 0;   // kept at 0
};


extern SEffectSlot g_EffectSlots[kEffectSlotCount];
extern const float g_EffectVolumeTable[11];
// The announcer pack whose clips slots 74..100 and 137..151 hold; -1 before the first load.
extern int g_LoadedAnnouncer;

// The buffer volume (hundredths of a decibel) of a settings level; levels above 10 count as 10.
int Snd_VolumeForLevel(int level);

void Snd_InitEffects();
void Snd_LoadEffects();
void Snd_LoadAnnouncerSounds();
void Snd_UnloadAnnouncerSounds();
// After the settings menu closes: when the announcer setting differs from the pack loaded, the
// announcer clips are reloaded from the new pack and every volume is applied again.
void Snd_ReloadAnnouncerIfChanged();
void Snd_ReleaseEffects();
void Snd_ShutdownEffects();

void Snd_PlayEffect(int n);
void Snd_PlayEffectWithAnnouncerFallback(int n);
void Snd_StopEffect(int n);
void Snd_PlayClipSlot(SEffectSlot* slot);
void Snd_StopClipSlot(SEffectSlot* slot);

void Snd_ApplyEffectVolumes();
void Snd_SetEffectVolume(int n);
void Snd_SetClipVolume(SEffectSlot* slot, int level);

// Once per frame: every slot may start again.
void Snd_UpdateEffects();
