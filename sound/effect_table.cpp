/*
 * Fills a fixed table of sound slots from the effect bank and the announcer packs, then plays,
 * stops and sets the volume of the sounds by slot number or slot pointer. Loading selects a bank
 * before reading clips from it, and volumes are applied once the slots are filled. A start clears
 * the slot's mayStart and raises s_SlotsHeld; the next update resets both, so a table slot starts
 * at most once between two updates. Shutdown empties the slots before it closes the device.
 */
#include "sound/effect_table.h"

#include <string>

#include "engine/app_shell.h"
#include "sound/sound_settings.h"
#include "sound/sound_shell.h"
#include "sound/sound_requests.h"

SEffectSlot g_EffectSlots[kEffectSlotCount];
int g_LoadedAnnouncer = -1;

const float g_EffectVolumeTable[11] = {0.0f, 0.3f,  0.5f, 0.6f,  0.65f, 0.7f,
                                       0.75f, 0.85f, 0.9f, 0.95f, 1.0f};

namespace {

// Whether a slot may have been held since the last frame: most frames start no effect, and then
// the pass over the 152 slots has nothing to do.
bool s_SlotsHeld = true;

// The two ranges lie around the previews: 36 packs from slot 101 fill 101..136, so announcer clips
// resume at 137. There is no upper bound here; the callers' loops keep n below kEffectSlotCount.
bool IsAnnouncerClipSlot(int n)
{
    return (n >= kFirstAnnouncerSlot && n < kFirstPreviewSlot) || n >= 137;
}

void EmptySlot(SEffectSlot& slot)
{
    if (slot.sound) {
        Snd_StopSound(slot.sound);
        Snd_ReleaseSound(slot.sound);
        slot.sound = nullptr;
    }
}

int GroupLevel(int n)
{
    return n >= kFirstAnnouncerSlot ? Snd_GetVoiceLevel() : Snd_GetEffectLevel();
}

bool FocusAllowsSound()
{
    return !Snd_IsMutedWhenUnfocused() || g_SndIsWindowActive();
}

// Snd_AdjustSoundVolume adds to the stored volume, so the reset to 0 comes first, or repeated
// calls would pile up. Level 2 gives -2500, passed on as -25 steps of 100.
void SetSoundLevel(SSound* sound, int level)
{
    Snd_ResetSoundVolume(sound);
    Snd_AdjustSoundVolume(sound, Snd_VolumeForLevel(level) / 100);
}

// The announcer pack of the setting; a setting outside the 36 packs reads as the first pack.
int AnnouncerPackIndex()
{
    int setting = Snd_GetAnnouncerSetting();
    return setting >= 0 && setting < kAnnouncerPackCount ? setting : 0;
}

} // namespace

int Snd_VolumeForLevel(int level)
{
    if (level < 0)
        level = 0;
    if (level > 10)
        level = 10;
    // In single precision, truncated: level 3 gives -19 (0.6f x 50 is just above 30).
    float scaled = g_EffectVolumeTable[level] * 50.0f;
    float steps = scaled - 50.0f;
    return int(steps) * 100;
}

void Snd_InitEffects()
{
    // Window and base folder are set first: the device is opened on the window, and each bank path
    // is built from the folder.
    g_SoundWindow = Eng_GetWindowHandle();
    const char* exeDir = Eng_GetExeDirectory();
    g_SoundBaseFolder = exeDir ? exeDir : ".";
    Snd_CreateSoundDevice();
    Snd_LoadEffects();
    for (SEffectSlot& slot : g_EffectSlots) {
        slot.mayStart = 1;
        slot.countdown = 0;
    }
}

void Snd_LoadEffects()
{
    // Pointers only: the slots are empty at this point of the start-up.
    for (SEffectSlot& slot : g_EffectSlots)
        slot.sound = nullptr;
    Snd_SetSoundBank("./data/se.pak");
    for (int n = 1; n < kFirstAnnouncerSlot; ++n)
        if (g_EffectClipNames[n])
            g_EffectSlots[n].sound = Snd_LoadSound(g_EffectClipNames[n]);
    Snd_LoadAnnouncerSounds();
    for (int p = 0; p < kAnnouncerPackCount; ++p) {
        Snd_SetSoundBank(g_AnnouncerPacks[p]);
        g_EffectSlots[kFirstPreviewSlot + p].sound = Snd_LoadSound("title.wav");
    }
    Snd_ApplyEffectVolumes();
}

// Overwrites the slot pointers without releasing them, so a reload has to run
// Snd_UnloadAnnouncerSounds first.
void Snd_LoadAnnouncerSounds()
{
    int pack = AnnouncerPackIndex();
    Snd_SetSoundBank(g_AnnouncerPacks[pack]);
    for (int n = kFirstAnnouncerSlot; n < kEffectSlotCount; ++n)
        if (IsAnnouncerClipSlot(n))
            g_EffectSlots[n].sound = Snd_LoadSound(g_EffectClipNames[n]);
    // Keeps the raw setting, not the pack index, so a setting outside the packs that fell back to
    // pack 0 still compares equal and causes no reload.
    g_LoadedAnnouncer = Snd_GetAnnouncerSetting();
}

void Snd_UnloadAnnouncerSounds()
{
    for (int n = kFirstAnnouncerSlot; n < kEffectSlotCount; ++n)
        if (IsAnnouncerClipSlot(n))
            EmptySlot(g_EffectSlots[n]);
}

void Snd_ReloadAnnouncerIfChanged()
{
    if (Snd_GetAnnouncerSetting() == g_LoadedAnnouncer)
        return;
    Snd_UnloadAnnouncerSounds();
    Snd_LoadAnnouncerSounds();
    // Freshly loaded clips stand at volume 0, which is full volume, until their level is applied.
    Snd_ApplyEffectVolumes();
}

void Snd_ReleaseEffects()
{
    for (SEffectSlot& slot : g_EffectSlots)
        EmptySlot(slot);
    g_LoadedAnnouncer = -1;
}

void Snd_ShutdownEffects()
{
    Snd_ReleaseEffects();
    Snd_ShutdownSoundDevice();
}

void Snd_PlayEffect(int n)
{
    // Noted ahead of the checks, so requests that play nothing are noted too.
    Snd_NoteRequest(SOUND_REQUEST_EFFECT, n);
    if (n < 0 || n >= kEffectSlotCount)
        return;
    SEffectSlot& slot = g_EffectSlots[n];
    if (GroupLevel(n) == 0 || !slot.sound || !FocusAllowsSound() || !slot.mayStart)
        return;
    Snd_PlaySound(slot.sound);
    slot.mayStart = 0;
    s_SlotsHeld = true;
}

void Snd_PlayEffectWithAnnouncerFallback(int n)
{
    Snd_PlayEffect(n);
}

void Snd_StopEffect(int n)
{
    if (n < 0 || n >= kEffectSlotCount)
        return;
    SEffectSlot& slot = g_EffectSlots[n];
    if (GroupLevel(n) == 0 || !slot.sound || !FocusAllowsSound())
        return;
    // mayStart stays as it is: an effect started and stopped in one frame cannot start again
    // before the next update.
    Snd_StopSound(slot.sound);
}

// Has no slot number to tell the volume group from, so it goes by the effect level for whichever
// slot it gets.
void Snd_PlayClipSlot(SEffectSlot* slot)
{
    if (!slot || Snd_GetEffectLevel() < 1 || !slot->sound || !FocusAllowsSound() ||
        !slot->mayStart)
        return;
    Snd_PlaySound(slot->sound);
    slot->mayStart = 0;
    s_SlotsHeld = true;
}

void Snd_StopClipSlot(SEffectSlot* slot)
{
    if (slot && slot->sound)
        Snd_StopSound(slot->sound);
}

void Snd_SetEffectVolume(int n)
{
    if (n < 0 || n >= kEffectSlotCount || !g_EffectSlots[n].sound)
        return;
    SetSoundLevel(g_EffectSlots[n].sound, GroupLevel(n));
}

void Snd_ApplyEffectVolumes()
{
    for (int n = 0; n < kEffectSlotCount; ++n)
        Snd_SetEffectVolume(n);
}

void Snd_SetClipVolume(SEffectSlot* slot, int level)
{
    if (slot && slot->sound)
        SetSoundLevel(slot->sound, level);
}

void Snd_UpdateEffects()
{
    if (!s_SlotsHeld)
        return;
    s_SlotsHeld = false;
    for (SEffectSlot& slot : g_EffectSlots) {
        slot.mayStart = 1;
        if (slot.countdown > 0)
            --slot.countdown;
    }
}
