/*
 * Reads the shared settings record at every call, so a changed setting shows at the next one.
 */
#include "sound/sound_settings.h"

#include <algorithm>

#include "shell/base/settings_record.h"

namespace {

// A stored 14 gives 10, a negative level 0.
int Level(int stored)
{
    return std::clamp(stored, 0, 10);
}

} // namespace

int Snd_GetMusicLevel() { return Level(g_Settings.musicVolume); }
int Snd_GetEffectLevel() { return Level(g_Settings.effectVolume); }
int Snd_GetVoiceLevel() { return Level(g_Settings.voiceVolume); }
int Snd_GetAnnouncerSetting() { return int(g_Settings.announcer); }
bool Snd_IsMutedWhenUnfocused() { return g_Settings.muteWhenUnfocused != 0; }
