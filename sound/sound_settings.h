// The settings the sound code reads, gathered in one place: volume levels (0..10; a stored level
// above 10 reads as 10), the announcer setting and the mute-when-unfocused flag.
#pragma once

int Snd_GetMusicLevel();
int Snd_GetEffectLevel();
int Snd_GetVoiceLevel();
// The system sound setting: 0..3 the built-in announcers, 4 + n the pack of voice index n.
int Snd_GetAnnouncerSetting();
bool Snd_IsMutedWhenUnfocused();
