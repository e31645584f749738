// Stand-ins for the global texture registry's load and release, until it is built
// (docs/stubs.md). They do nothing.
#pragma once

void Game_LoadGlobalTextures();
void Game_ReleaseGlobalTextures();
