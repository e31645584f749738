/*
 * Plays one music track at a time through a library loaded at run time. Snd_PlayMusic only records
 * the wanted track; Snd_UpdateMusic, called repeatedly, compares it with the current one, lowers
 * the fade by one per call and swaps the instance when the fade reaches 0. While paused, new
 * requests wait in g_MusicQueued and the volume is held at 0 until the resume. Snd_InitMusic has
 * to succeed first: until g_MusicLibraryReady is set, the calls that would reach the library
 * return early.
 */
#include "sound/music_player.h"

#include <dlfcn.h>

#include <algorithm>

#include "engine/app_shell.h"
#include "engine/debug_log.h"
#include "sound/music_tracks.h"
#include "sound/sound_settings.h"
#include "sound/sound_shell.h"
#include "sound/sound_requests.h"

int g_MusicTrack = 0;
int g_MusicRequest = 0;
uint8_t g_MusicPaused = 0;
int g_MusicQueued = 0;
int g_MusicFade = 100;
IMusicInstance* g_MusicInstance = nullptr;
uint8_t g_MusicLibraryReady = 0;

namespace {

void* DefaultLoad(const char* path)
{
    // RTLD_NOW resolves the library's undefined symbols during the load, so a missing one fails
    // here, where the null result is handled, and not during playback.
    return dlopen(path, RTLD_NOW | RTLD_LOCAL);
}

void* DefaultSymbol(void* library, const char* name)
{
    return dlsym(library, name);
}

void DefaultUnload(void* library)
{
    dlclose(library);
}

void* g_MusicLibrary = nullptr;
AyameInitializeFn g_AyameInitialize = nullptr;
AyameUninitializeFn g_AyameUninitialize = nullptr;
AyameCreateInstanceFromFileExFn g_AyameCreateInstance = nullptr;
AyameGetLastErrorFn g_AyameGetLastError = nullptr;

constexpr const char* kLibraryMissingText = "Ayame.dll not found.\nMusic playback will not work.";
constexpr const char* kLibraryFailedText =
    "Failed to initialize music playback functionality.\n\n"
    "If this issue persists, please try using another audio device.";

std::string LibraryPath()
{
    if (!g_MusicLibraryPath.empty())
        return g_MusicLibraryPath;
    const char* dir = Eng_GetExeDirectory();
    // Always a path with a folder in it, so that the loader never searches for the file.
    return std::string(dir && *dir ? dir : ".") + "/" + kMusicLibraryFileName;
}

void UnloadLibrary()
{
    if (g_MusicLibrary)
        g_MusicLibraryUnload(g_MusicLibrary);
    // The entry points dangle once the library is unloaded, so they are cleared together with the
    // handle.
    g_MusicLibrary = nullptr;
    g_AyameInitialize = nullptr;
    g_AyameUninitialize = nullptr;
    g_AyameCreateInstance = nullptr;
    g_AyameGetLastError = nullptr;
}

// Indexes the table of 11 factors without clamping, so the music level has to be within 0..10.
float LevelFactor()
{
    return g_MusicVolumeTable[Snd_GetMusicLevel()];
}

// factor x fade, without the track's boost.
float PlainVolume()
{
    return std::clamp(LevelFactor() * float(g_MusicFade), 0.0f, 1000.0f);
}

// Sets the instance's volume, held at 0 while the music is paused: a fade or a track switch that
// runs on while the window is out of focus stays silent until the resume.
void SetHeardVolume(float volume)
{
    if (g_MusicInstance)
        g_MusicInstance->SetVolume(g_MusicPaused ? 0.0f : volume);
}

// Overwrites g_MusicInstance, so the old instance must be released first. On failure the pointer
// stays null and g_MusicTrack keeps the number, so the next updates do not try the same file
// again.
void StartTrack(int track)
{
    const SMusicTrackEntry& row = Snd_GetMusicTrackEntry(track);
    const char* archive = Snd_GetMusicArchive(track);
    g_MusicInstance = g_AyameCreateInstance(archive, row.offset, row.length, 1);
    if (!g_MusicInstance) {
        Eng_DebugLog("Cannot play music track %d from %s: %s\n", track, archive,
                     g_AyameGetLastError ? g_AyameGetLastError() : "");
    } else {
        g_MusicInstance->Play(-1, row.loopStart);
    }
    g_MusicFade = 100;
    SetHeardVolume(Snd_GetMusicVolume());
}

// commit is true when another track follows at once, and false for silence and shutdown.
void ReleaseInstance(bool commit)
{
    if (!g_MusicInstance)
        return;
    g_MusicInstance->Stop();
    if (commit)
        g_MusicInstance->Commit();
    g_MusicInstance->Release();
    g_MusicInstance = nullptr;
}

} // namespace

std::string g_MusicLibraryPath;
void* (*g_MusicLibraryLoad)(const char* path) = DefaultLoad;
void* (*g_MusicLibrarySymbol)(void* library, const char* name) = DefaultSymbol;
void (*g_MusicLibraryUnload)(void* library) = DefaultUnload;

void Snd_InitMusic()
{
    g_MusicLibraryReady = 0;
    std::string path = LibraryPath();
    g_MusicLibrary = g_MusicLibraryLoad(path.c_str());
    if (!g_MusicLibrary) {
        Eng_DebugLog("Cannot load the music library %s\n", path.c_str());
        g_SndShowErrorBox(kLibraryMissingText, false);
        return;
    }
    g_AyameInitialize =
        reinterpret_cast<AyameInitializeFn>(g_MusicLibrarySymbol(g_MusicLibrary, "Ayame_Initialize"));
    g_AyameUninitialize = reinterpret_cast<AyameUninitializeFn>(
        g_MusicLibrarySymbol(g_MusicLibrary, "Ayame_Uninitialize"));
    g_AyameCreateInstance = reinterpret_cast<AyameCreateInstanceFromFileExFn>(
        g_MusicLibrarySymbol(g_MusicLibrary, "Ayame_CreateInstanceFromFileEx"));
    g_AyameGetLastError = reinterpret_cast<AyameGetLastErrorFn>(
        g_MusicLibrarySymbol(g_MusicLibrary, "Ayame_GetLastError"));
    if (!g_AyameInitialize || !g_AyameUninitialize || !g_AyameCreateInstance ||
        !g_AyameGetLastError) {
        UnloadLibrary();
        g_SndShowErrorBox(kLibraryFailedText, false);
        return;
    }
    if (!g_AyameInitialize(Eng_GetWindowHandle(), 0, 0, 0)) {
        g_SndShowErrorBox(kLibraryFailedText, true);
        UnloadLibrary();
        return;
    }
    g_MusicLibraryReady = 1;
    g_MusicTrack = 0;
    g_MusicRequest = 0;
    g_MusicQueued = 0;
    g_MusicPaused = 0;
    g_MusicInstance = nullptr;
}

void Snd_ShutdownMusic()
{
    if (!g_MusicLibraryReady)
        return;
    // The instance goes first, while the library that implements its methods is still initialized
    // and loaded.
    ReleaseInstance(false);
    g_AyameUninitialize();
    UnloadLibrary();
    g_MusicLibraryReady = 0;
}

void Snd_PlayMusic(int track, bool restart)
{
    Snd_NoteRequest(SOUND_REQUEST_MUSIC, track, restart ? 1 : 0);
    if (!g_MusicLibraryReady || !Snd_IsMusicTrackNumber(track))
        return;
    // Makes the current track differ from the request, and as 0 it also skips the fade-out. With
    // track 5 playing, a restart sets 0, and the next update releases the old instance and starts
    // 5 from its beginning.
    if (restart && track == g_MusicTrack)
        g_MusicTrack = 0;
    if (g_MusicPaused)
        g_MusicQueued = track;
    else
        g_MusicRequest = track;
}

int Snd_GetCurrentMusic()
{
    return g_MusicTrack;
}

void Snd_UpdateMusic()
{
    if (!g_MusicLibraryReady)
        return;
    // A track queued during a pause drops the fade to 0 at once and holds the switch back. After
    // the resume the next update swaps tracks without a fade-out, or fades in from 0 if the queued
    // track is the current one.
    if (g_MusicPaused && g_MusicQueued != 0) {
        if (g_MusicFade > 0) {
            g_MusicFade = 0;
            if (g_MusicInstance) {
                g_MusicInstance->SetVolume(0.0f);
                g_MusicInstance->Commit();
            }
        }
        return;
    }
    // Also reached when the old track is asked for again in mid-fade: a fade that had dropped to
    // 40 climbs back to 100 over 60 updates.
    if (g_MusicRequest == g_MusicTrack) {
        if (g_MusicFade < 100) {
            ++g_MusicFade;
            SetHeardVolume(Snd_GetMusicVolume());
        }
        return;
    }
    if (g_MusicFade > 0) {
        --g_MusicFade;
        if (g_MusicInstance) {
            SetHeardVolume(PlainVolume());
            g_MusicInstance->Commit();
        }
    }
    // A playing track has to reach fade 0 before the swap; from silence there is nothing to fade,
    // so the new track starts in this same update.
    if (g_MusicFade > 0 && g_MusicTrack != 0)
        return;
    // Set before StartTrack, whose volume call looks up the boost by g_MusicTrack.
    g_MusicTrack = g_MusicRequest;
    if (g_MusicTrack != 0) {
        ReleaseInstance(true);
        StartTrack(g_MusicTrack);
    } else {
        ReleaseInstance(false);
    }
}

float Snd_GetMusicVolume()
{
    float factor = LevelFactor();
    // At level 0 a boost would make muted music audible. Track 33 at level 5 and full fade gives
    // (0.7 + 0.03) x 100 = 73.
    if (Snd_GetMusicLevel() != 0)
        factor += Snd_GetMusicTrackBoost(g_MusicTrack);
    return std::clamp(factor * float(g_MusicFade), 0.0f, 1000.0f);
}

void Snd_ApplyMusicVolume()
{
    if (!g_MusicLibraryReady || g_MusicTrack == 0 || !g_MusicInstance)
        return;
    g_MusicInstance->SetVolume(g_MusicPaused ? 0.0f : PlainVolume());
}

void Snd_PauseMusic()
{
    if (!g_MusicLibraryReady)
        return;
    if (g_MusicInstance)
        g_MusicInstance->SetVolume(0.0f);
    g_MusicPaused = 1;
    g_MusicQueued = 0;
}

void Snd_ResumeMusic()
{
    if (!g_MusicLibraryReady)
        return;
    // Cleared before the volume is applied, since Snd_ApplyMusicVolume sends 0 while it is set.
    g_MusicPaused = 0;
    Snd_ApplyMusicVolume();
    if (g_MusicQueued != 0) {
        g_MusicRequest = g_MusicQueued;
        g_MusicQueued = 0;
    }
}

void Snd_OnMusicFocusChanged(bool focused)
{
    if (!Snd_IsMutedWhenUnfocused())
        return;
    if (focused)
        Snd_ResumeMusic();
    else
        Snd_PauseMusic();
}
