// The sound module's device and its clips: one output device for the program, clips loaded by
// name from a sound bank into static buffers, played once from the start, stopped, and set to a
// volume in hundredths of a decibel.
#pragma once

#include <cstdint>
#include <string>

#include "platform/dsound/dsound.h"
#include "platform/win32/win_types.h"

// One loaded clip. Allocated by Snd_LoadSound, owned and deleted by its caller (Snd_ReleaseSound).
struct SSound {
    int32_t loaded = 0;
    int32_t volume = 0; // hundredths of a decibel, -10000..0
    char name[31] = {}; // the name as requested, at most 30 characters
    int32_t streaming = 0; // never set: every clip is a static one-shot buffer
    SDsBuffer* buffer = nullptr;
};

extern int32_t g_SoundEnabled;
extern SDsDevice* g_SoundDevice;
extern SDsBuffer* g_PrimaryBuffer;
extern HWND g_SoundWindow;
extern std::string g_SoundBaseFolder; // the program's folder, no trailing separator
extern std::string g_SoundBankPath;   // the bank that Snd_LoadSound reads
// Opens the output device; Ds_CreateDevice unless a test puts an offline device in its place.
extern int (*g_SoundDeviceOpener)(SDsDevice** device);

// 1 when the device exists, 0 when sound is unavailable (the game then runs silent).
int Snd_CreateSoundDevice();
void Snd_ShutdownSoundDevice();
// The bank for the next loads: `relativeName` (such as "./data/se.pak") under g_SoundBaseFolder.
void Snd_SetSoundBank(const char* relativeName);
// Loads the clip of that name (any letter case) from the current bank; null when sound is off,
// the bank or the clip is missing, the clip cannot be played or the name is over 30 characters.
// The bank stays open between the loads of one selection; a file replaced or rewritten at its path
// meanwhile is opened and indexed again at the first load once kSoundBankLookupMs have passed
// since the path was last looked up (the loads of a voice pack come in one burst).
constexpr int kSoundBankLookupMs = 250;
// A bank selected again goes on from the index of its last selection while its file is the same
// one, if the file had not changed for this long when it was opened.
constexpr int kSoundBankSettledSeconds = 2;
SSound* Snd_LoadSound(const char* name);
// Stops, rewinds and plays the clip once (a clip that plays already starts again).
void Snd_PlaySound(SSound* sound);
// Stops the clip and rewinds it.
void Snd_StopSound(SSound* sound);
void Snd_ResetSoundVolume(SSound* sound);
// volume += steps x 100, kept within -10000..0.
void Snd_AdjustSoundVolume(SSound* sound, int steps);
// Stops the clip, releases its buffer and deletes the record (null is ignored).
void Snd_ReleaseSound(SSound* sound);
