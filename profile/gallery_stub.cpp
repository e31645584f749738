/*
 * Each action call raises its own counter in g_GalleryStubCalls, and the rect keeps the last
 * values set. Nothing here clears them: Profile_ResetGallery counts itself too and leaves the
 * other counters alone.
 */
#include "profile/gallery_stub.h"

SGalleryStubCalls g_GalleryStubCalls;

void Profile_SetGalleryRect(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    g_GalleryStubCalls.rect[0] = left;
    g_GalleryStubCalls.rect[1] = top;
    g_GalleryStubCalls.rect[2] = right;
    g_GalleryStubCalls.rect[3] = bottom;
}

void Profile_ResetGallery()
{
    ++g_GalleryStubCalls.resets;
}

void Profile_BuildGallery()
{
    ++g_GalleryStubCalls.builds;
}

void Profile_UpdateGallery()
{
    ++g_GalleryStubCalls.updates;
}

void Profile_DrawGallery()
{
    ++g_GalleryStubCalls.draws;
}

void Profile_ReleaseGallery()
{
    ++g_GalleryStubCalls.releases;
}

bool Profile_IsGalleryViewerOpen()
{
    // Constant, so callers never see an open viewer.
    return false;
}

bool Profile_IsGalleryCutsceneListOpen()
{
    return false;
}
