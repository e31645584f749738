/*
 * Both bodies are empty, so neither call depends on the other.
 */
#include "profile/coop_unlock_textures_stub.h"

void Profile_LoadCoopUnlockTextures() {}
void Profile_ReleaseCoopUnlockTextures() {}
