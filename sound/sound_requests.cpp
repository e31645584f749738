/*
 * Defines the request hook; while it is null, Snd_NoteRequest reports nothing.
 */
#include "sound/sound_requests.h"

SoundRequestHook g_SoundRequestHook = nullptr;
