// STAND-IN until the character voices are built: see voice_startup_stub.h.
#include "sound/voice_startup_stub.h"

void Snd_LoadStartupVoices() {}
void Snd_ClearVoiceQueue() {}
void Snd_UpdateVoiceQueue() {}
