// Stand-ins for the profile scene and its start-up texts, until they are built
// (docs/stubs.md).
#pragma once

void Profile_UpdateProfileScene();
void Profile_LoadGalleryTexts();
void Profile_InitStatsPage();
