// STAND-IN (written by the game start-up's developer; the sound subsystem replaces it): the
// character voices' start-up and per-frame queue services, until the character voices are built
// (docs/stubs.md). They do nothing.
#pragma once

void Snd_LoadStartupVoices();
void Snd_ClearVoiceQueue();
void Snd_UpdateVoiceQueue();
