// What the game asked of the sound services, for tests that follow a screen: every effect started
// (with or without the announcer's fallback), every system voice stopped and every music request,
// reported before the sound services decide whether anything plays. The game never sets the hook.
#pragma once

enum ESoundRequest {
    SOUND_REQUEST_EFFECT = 0,     // value: the effect slot
    SOUND_REQUEST_STOP_VOICE = 1, // value: the slot stopped
    SOUND_REQUEST_MUSIC = 2,      // value: the track; restart 1 with the restart flag
};

using SoundRequestHook = void (*)(ESoundRequest kind, int value, int restart);
extern SoundRequestHook g_SoundRequestHook;

inline void Snd_NoteRequest(ESoundRequest kind, int value, int restart = 0)
{
    if (g_SoundRequestHook)
        g_SoundRequestHook(kind, value, restart);
}
