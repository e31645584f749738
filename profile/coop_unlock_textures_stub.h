// Stand-ins for the co-op unlock icons of the results and profile screens, which the texture
// registry's start-up loads and its exit releases, until those screens are built (docs/stubs.md):
// they load nothing.
#pragma once

void Profile_LoadCoopUnlockTextures();
void Profile_ReleaseCoopUnlockTextures();
