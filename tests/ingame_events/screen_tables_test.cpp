// The start-up lists the gallery reads by position: its picture order holds every picture once,
// and its four story lists are read by one index.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "ingame_events/screen_tables.h"

namespace {

TEST(ScreenTables, TheGalleryShowsEachPictureOnce)
{
    std::vector<int32_t> sorted = g_GalleryImageOrder;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int32_t> pictures(67);
    std::iota(pictures.begin(), pictures.end(), 1);
    EXPECT_EQ(sorted, pictures);
}

TEST(ScreenTables, TheGallerysStoryListsLineUp)
{
    ASSERT_EQ(g_GalleryStoryScenarios.size(), 17u);
    EXPECT_EQ(g_GalleryStoryKeys.size(), 17u);
    EXPECT_EQ(g_GalleryStoryPictureSizes.size(), 17u);
    EXPECT_EQ(g_GalleryStoryPictureOffsets.size(), 17u);
    // One character has two stories.
    EXPECT_EQ(g_GalleryStoryKeys[3], "odile");
    EXPECT_EQ(g_GalleryStoryKeys[14], "odile");
    EXPECT_NE(g_GalleryStoryScenarios[3], g_GalleryStoryScenarios[14]);
    // Entry 9 is the one picture of its size, with its own offset.
    EXPECT_EQ(g_GalleryStoryKeys[9], "zibd");
    EXPECT_EQ(g_GalleryStoryScenarios[9], 1400);
    EXPECT_EQ(g_GalleryStoryPictureSizes[9].x, 1660.0f);
    EXPECT_EQ(g_GalleryStoryPictureSizes[9].y, 1300.0f);
    EXPECT_EQ(g_GalleryStoryPictureOffsets[9].y, 220.0f);
}

} // namespace
