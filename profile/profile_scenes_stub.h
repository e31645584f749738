// Stand-ins for the profile and results scenes and their start-up texts, until they are built
// (docs/stubs.md).
#pragma once

void Profile_UpdateProfileScene();
void Profile_UpdateResultsScene();
void Profile_LoadGalleryTexts();
void Profile_InitStatsPage();
