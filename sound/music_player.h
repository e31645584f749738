// Background music: one track at a time, looping, faded out over 100 frames when another track
// is requested, silenced while the window is out of focus (when the settings ask for it), scaled
// by the music level. Tracks are played by the music library, loaded at run time from the
// program's folder.
#pragma once

#include <cstdint>
#include <string>

#include "platform/music/music_library.h"

extern int g_MusicTrack;     // the track playing (the old one during a fade-out); 0 when silent
extern int g_MusicRequest;   // the track that should play
extern uint8_t g_MusicPaused;
extern int g_MusicQueued;    // a track requested while paused; 0 when none
extern int g_MusicFade;      // 0..100, 100 full volume
extern IMusicInstance* g_MusicInstance;
extern uint8_t g_MusicLibraryReady;

// How the library file is reached: its path (empty: <program folder>/vesk_music.so) and the
// calls that load it, find its entry points and unload it. Tests put a fake library in place.
extern std::string g_MusicLibraryPath;
extern void* (*g_MusicLibraryLoad)(const char* path);
extern void* (*g_MusicLibrarySymbol)(void* library, const char* name);
extern void (*g_MusicLibraryUnload)(void* library);

void Snd_InitMusic();
void Snd_ShutdownMusic();
// Requests a track (0 silence). With `restart`, the track playing starts again from its
// beginning at the next update. Numbers without a row in the track table are ignored.
void Snd_PlayMusic(int track, bool restart = false);
int Snd_GetCurrentMusic();
void Snd_UpdateMusic();
float Snd_GetMusicVolume();
void Snd_ApplyMusicVolume();
void Snd_PauseMusic();
void Snd_ResumeMusic();
// For the window's focus callbacks: pauses on losing focus and resumes on regaining it, when the
// mute-when-unfocused setting is on.
void Snd_OnMusicFocusChanged(bool focused);
