/*
 * Gives both calls empty bodies, so callers link and nothing changes.
 */
#include "shell/global_textures_stub.h"

void Game_LoadGlobalTextures() {}
void Game_ReleaseGlobalTextures() {}
