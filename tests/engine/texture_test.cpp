#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/engine/graphics_fixture.h"

namespace {

using Textures = NullGraphics;

std::string ReadLog(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST_F(Textures, ScrambledFileLoadsWithItsSizes)
{
    CTexture* t = Load("quadrants");
    ASSERT_TRUE(t->IsLoaded());
    EXPECT_EQ(t->GetWidth(), 64);
    EXPECT_EQ(t->GetHeight(), 64);
    EXPECT_EQ(t->GetFormat(), D3DFMT_A8R8G8B8);
    EXPECT_TRUE(t->IsManaged());
    EXPECT_EQ(g_TextureList.first, t);
    t->Release();
    EXPECT_EQ(g_TextureList.count, 0u);
}

TEST_F(Textures, OddSizesRoundUpToPowersOfTwo)
{
    CTexture* t = Load("odd_size");
    ASSERT_TRUE(t->IsLoaded());
    EXPECT_EQ(t->GetWidth(), 128);
    EXPECT_EQ(t->GetHeight(), 64);
    EXPECT_EQ(t->GetImageWidth(), 128);
    EXPECT_FLOAT_EQ(t->GetInvWidth(), 1.0f / 128.0f);
    EXPECT_FLOAT_EQ(t->GetInvHeight(), 1.0f / 64.0f);
    t->Release();
}

TEST_F(Textures, EveryImageFormatAndKeyLoads)
{
    struct Row {
        const char* name;
        int mode;
    };
    for (Row row : {Row{"quadrants_bmp", 1}, Row{"quadrants_tga", 1}, Row{"quadrants_jpg", 1},
                    Row{"quadrants_b", 2}, Row{"mask", 1}}) {
        CTexture* t = Load(row.name, row.mode);
        EXPECT_TRUE(t->IsLoaded()) << row.name;
        t->Release();
    }
    STextureLoadOptions plain(std::string(kTestPictures) + "plain");
    plain.extension = ".png";
    plain.descrambleMode = 0;
    CTexture* t = CTexture::LoadFromArchive(plain);
    EXPECT_TRUE(t->IsLoaded());
    t->Release();
}

TEST_F(Textures, BadFilesGiveUnloadedTexturesThatDrawNothing)
{
    std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    struct Row {
        const char* name;
        int mode;
        const char* logged;
    };
    const Row rows[] = {{"missing", 1, "Error: Could not open texture file:"},
                        {"empty", 1, "Read into memory failed."},
                        {"truncated", 1, "Create texture failed:"},
                        {"not_image", 1, "Create texture failed:"},
                        {"quadrants", 0, "Create texture failed:"},
                        {"quadrants", 2, "Create texture failed:"}};
    for (const Row& row : rows) {
        g_LogFilePath = dir + "/" + row.name + std::to_string(row.mode) + ".log";
        CTexture* t = Load(row.name, row.mode);
        EXPECT_FALSE(t->IsLoaded()) << row.name;
        EXPECT_NE(ReadLog(g_LogFilePath).find(row.logged), std::string::npos) << row.name;
        int polygons = g_PolygonCounter;
        device->ResetCallCounts();
        t->DrawRect(0, 0, 10, 10, 0.0f, 0, 0, 10, 10, 0xFFFFFFFFu, 1);
        t->DrawRectRotatedMasked(0, 0, 10, 10, 0.0f, 0, 0, 10, 10, 100, 0xFFFFFFFFu, 1, t, t, t, 0,
                                 0.5f, 0.5f);
        EXPECT_EQ(device->GetCallCounts().drawPrimitive, 0u);
        EXPECT_EQ(g_PolygonCounter, polygons);
        t->Release();

        STextureLoadOptions destroy(std::string(kTestPictures) + row.name);
        destroy.descrambleMode = row.mode;
        destroy.destroyOnFailure = true;
        EXPECT_EQ(CTexture::LoadFromArchive(destroy), nullptr);
    }
    EXPECT_EQ(g_TextureList.count, 0u);
}

TEST_F(Textures, LimitsOfTheDeviceRefuseTextures)
{
    // The power-of-two check accepts only 128 to 2048 on each side.
    STextureLoadOptions checked(std::string(kTestPictures) + "quadrants");
    checked.powerOfTwoCheck = true;
    CTexture* t = CTexture::LoadFromArchive(checked);
    EXPECT_FALSE(t->IsLoaded());
    EXPECT_EQ(t->GetWidth(), 0);
    t->Release();
    Eng_DestroyGraphics();

    // A device whose textures are at most 1024 wide refuses a 2048-wide picture; one with little
    // texture memory left refuses what does not fit with a tenth to spare.
    D3D9_SetMaxTextureSize(1024);
    D3D9_SetTextureMemoryLimit(1u << 20);
    ASSERT_TRUE(Eng_InitGraphics());
    std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    g_LogFilePath = dir + "/engine.log";
    t = Load("wide");
    EXPECT_FALSE(t->IsLoaded());
    t->Release();
    t = Load("quadrants");
    EXPECT_FALSE(t->IsLoaded());
    EXPECT_NE(ReadLog(g_LogFilePath).find("Error: Maximum size exceeded."), std::string::npos);
    t->Release();
}

TEST_F(Textures, RenderTargetsAndTheVideoMemoryEstimate)
{
    int before = g_VideoMemoryUsed;
    CTexture* target = CTexture::CreateRenderTarget(256, 256, true);
    ASSERT_TRUE(target->IsLoaded());
    EXPECT_TRUE(target->IsRenderTarget());
    EXPECT_FALSE(target->IsManaged());
    EXPECT_EQ(target->GetByteSize(), 524288);
    EXPECT_EQ(g_VideoMemoryUsed - before, 256 * 256 * 4);
    EXPECT_TRUE(target->SetAsRenderTarget());
    target->Release();
    EXPECT_EQ(g_VideoMemoryUsed, before);

    CTexture* failed = CTexture::CreateRenderTarget(100000, 4, true);
    EXPECT_FALSE(failed->IsLoaded());
    EXPECT_FALSE(failed->SetAsRenderTarget());
    failed->Release();

    CSurface* depth = CSurface::CreateDepthBuffer(1280, 720);
    EXPECT_TRUE(depth->IsValid());
    EXPECT_EQ(g_VideoMemoryUsed - before, 1280 * 720 * 2);
    EXPECT_TRUE(depth->SetAsDepthBuffer());
    EXPECT_EQ(g_CurrentDepthBuffer, depth);
    depth->Release();
    EXPECT_EQ(g_CurrentDepthBuffer, nullptr);
}

TEST_F(Textures, IndexedRenderTargets)
{
    EXPECT_EQ(Eng_GetIndexedRenderTarget(16, false), nullptr);
    EXPECT_EQ(Eng_GetIndexedRenderTarget(-1, false), nullptr);
    Eng_SetIndexedRenderTarget(16, false);
    EXPECT_EQ(g_TextureList.count, 0u);

    Eng_SetIndexedRenderTarget(3, true);
    CTexture* a = Eng_GetIndexedRenderTarget(3, false);
    CTexture* b = Eng_GetIndexedRenderTarget(3, true);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->GetWidth(), 256);
    IDirect3DSurface9* current = nullptr;
    device->GetRenderTarget(0, &current);
    EXPECT_EQ(current, g_RenderTargets[1][3].surface);
    current->Release();

    Eng_CreateScreenRenderTargets(640, 480);
    EXPECT_EQ(Eng_GetScreenRenderTarget()->GetImageWidth(), 640);
    EXPECT_EQ(Eng_GetWorkRenderTarget(1)->GetWidth(), 256);
    Eng_SetBackBufferRenderTarget();
    Eng_ReleaseRenderTargets();
    EXPECT_EQ(Eng_GetIndexedRenderTarget(3, false), nullptr);
    EXPECT_EQ(Eng_GetScreenRenderTarget(), nullptr);
    EXPECT_EQ(g_TextureList.count, 0u);

    CSurface* notDepth = new CSurface();
    EXPECT_FALSE(notDepth->SetAsDepthBuffer());
    EXPECT_EQ(g_CurrentDepthBuffer, nullptr);
    notDepth->Release();
}

} // namespace
