// Stand-in for the profile's gallery until it is built (docs/stubs.md): it records the calls the
// profile makes and draws nothing inside the window box the profile draws for its tab; it never
// opens a viewer or a cutscene list.
#pragma once

#include <cstdint>

struct SGalleryStubCalls {
    int32_t rect[4] = {0, 0, 0, 0};
    int resets = 0, builds = 0, updates = 0, draws = 0, releases = 0;
};
extern SGalleryStubCalls g_GalleryStubCalls;

void Profile_SetGalleryRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
void Profile_ResetGallery();
void Profile_BuildGallery();
void Profile_UpdateGallery();
void Profile_DrawGallery();
void Profile_ReleaseGallery();
bool Profile_IsGalleryViewerOpen();
bool Profile_IsGalleryCutsceneListOpen();
