// Pictures decoded ahead on worker threads end as the same textures, with the same log, as
// pictures loaded one after another.

#include "engine/graphics/texture_decode_ahead.h"
#include "tests/engine/texture_inspection.h"

namespace {

using TextureDecodeAhead = NullGraphics;


std::vector<SLoaded> LoadAll(bool ahead)
{
    std::vector<CTexture*> textures;
    if (ahead)
        Eng_BeginTextureDecodeAhead();
    for (const auto& [name, mode] : kInspectedPictures) {
        STextureLoadOptions options(kTestPictures + std::string(name));
        options.descrambleMode = mode;
        textures.push_back(CTexture::LoadFromArchive(options));
    }
    if (ahead)
        Eng_EndTextureDecodeAhead();
    std::vector<SLoaded> out;
    for (CTexture* t : textures) {
        out.push_back(Inspect(t));
        t->Release();
    }
    return out;
}

TEST_F(TextureDecodeAhead, TexturesAndLogAreThoseOfLoadsInTurn)
{
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    g_LogFilePath = dir + "/in_turn.log";
    const std::vector<SLoaded> inTurn = LoadAll(false);
    g_LogFilePath = dir + "/ahead.log";
    const std::vector<SLoaded> ahead = LoadAll(true);
    ASSERT_EQ(inTurn.size(), ahead.size());
    for (size_t i = 0; i < inTurn.size(); ++i) {
        SCOPED_TRACE(kInspectedPictures[i].first);
        EXPECT_EQ(ahead[i].loaded, inTurn[i].loaded);
        EXPECT_EQ(ahead[i].width, inTurn[i].width);
        EXPECT_EQ(ahead[i].height, inTurn[i].height);
        EXPECT_EQ(ahead[i].format, inTurn[i].format);
        EXPECT_EQ(ahead[i].pixels, inTurn[i].pixels);
    }
    EXPECT_EQ(Normalised(dir + "/ahead.log"), Normalised(dir + "/in_turn.log"));
}

// A file whose header reads but whose pixels do not decode loads as a texture at first; once its
// pixels were to be sent it is unloaded, its failure logged, its memory given back.
TEST_F(TextureDecodeAhead, APictureThatDoesNotDecodeEndsUnloaded)
{
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    g_LogFilePath = dir + "/engine.log";
    const int memory = g_VideoMemoryUsed;
    Eng_BeginTextureDecodeAhead();
    CTexture* t = Load("truncated");
    CTexture* good = Load("quadrants");
    Eng_EndTextureDecodeAhead();
    EXPECT_FALSE(t->IsLoaded());
    EXPECT_EQ(t->GetDeviceTexture(), nullptr);
    EXPECT_EQ(t->GetWidth(), 0);
    EXPECT_NE(Normalised(g_LogFilePath).find("Create texture failed:"), std::string::npos);
    EXPECT_TRUE(good->IsLoaded());
    device->ResetCallCounts();
    t->DrawRect(0, 0, 10, 10, 0.0f, 0, 0, 10, 10, 0xFFFFFFFFu, 1);
    EXPECT_EQ(device->GetCallCounts().drawPrimitive, 0u);
    t->Release();
    good->Release();
    EXPECT_EQ(g_VideoMemoryUsed, memory);
}

// A texture still waiting is drawn with its pixels, and one released while it waits is dropped.
TEST_F(TextureDecodeAhead, DrawsWaitForThePixelsAndReleasesDropTheWait)
{
    const std::vector<SLoaded> reference = LoadAll(false);
    Eng_BeginTextureDecodeAhead();
    CTexture* dropped = Load("odd_size");
    dropped->Release();
    CTexture* t = Load("quadrants");
    t->DrawRect(0, 0, 64, 64, 0.0f, 0, 0, 64, 64, 0xFFFFFFFFu, 1);
    // The texture the draw bound holds the picture (read from the device, not through the
    // texture, which would wait itself).
    SDrawRecord record;
    ASSERT_TRUE(D3D9_GetLastDraw(device, record));
    ASSERT_NE(record.textures[0], nullptr);
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(record.textures[0]->LockRect(0, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
    const auto* bits = static_cast<const uint8_t*>(locked.pBits);
    EXPECT_EQ(std::vector<uint8_t>(bits, bits + reference[0].pixels.size()), reference[0].pixels);
    record.textures[0]->UnlockRect(0);
    Eng_EndTextureDecodeAhead();
    t->Release();
    EXPECT_EQ(g_TextureList.count, 0u);
}

} // namespace
