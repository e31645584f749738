// The minigames' pictures as a match loads them, with the kit's archive on the null device: the
// card shuffle's cards, the intro titles and the stage band's pictures all load, and the release
// leaves every slot empty and no texture behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/archive/qza_file_op.h"
#include "ingame_events/event_graphics_stub.h"
#include "ingame_events/minigame_card_shuffle_pictures.h"
#include "ingame_events/stage_band.h"
#include "match/state/minigame_base.h"
#include "tests/support/null_graphics.h"
#include "tests/support/test_paths.h"

namespace {

int CountTextures()
{
    int n = 0;
    for (const CListBase* item = g_TextureList.first; item; item = item->GetNext())
        ++n;
    return n;
}

std::vector<std::pair<std::string, CTexture*>> Slots()
{
    std::vector<std::pair<std::string, CTexture*>> slots;
    for (int i = 0; i < kCardShufflePictures; ++i)
        slots.push_back({"card shuffle picture " + std::to_string(i), g_CardShuffleTextures[i]});
    for (int i = 0; i < kMinigameTitleTextures; ++i)
        slots.push_back({"title " + std::to_string(i), g_MinigameTitleTextures[i]});
    for (int i = 0; i < kStageBandImages; ++i)
        slots.push_back({"band picture " + std::to_string(i), g_StageBandTextures[i]});
    slots.push_back({"band gradient", g_StageBandGradient});
    return slots;
}

TEST(MinigamePictures, TheMatchLoadsEveryMinigamePictureAndReleasesThemAll)
{
    ASSERT_TRUE(testsupport::StartNullGraphics(1280, 720));
    QZAFileOp files;
    files.Init();
    files.Mount(testsupport::GameDir() + "/data/qzaadd.pak", "qzaadd", false);
    const int before = CountTextures();

    Evt_LoadMinigameGraphics();
    for (const auto& [name, texture] : Slots())
        EXPECT_NE(texture, nullptr) << name;
    Evt_LoadMinigameGraphics(); // a second match's load keeps one set
    Evt_ReleaseMinigameGraphics();
    for (const auto& [name, texture] : Slots())
        EXPECT_EQ(texture, nullptr) << name << " after the release";
    EXPECT_EQ(CountTextures(), before);

    files.Deinit();
    Eng_ReleaseResourceList(&g_TextureList);
    Eng_DestroyGraphics();
}

} // namespace
