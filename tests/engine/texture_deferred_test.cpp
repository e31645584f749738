// Pictures decoded when first used end as the textures a load in turn makes, with the same log;
// their pixels come and go with their use.

#include <algorithm>
#include <cstdint>
#include <random>

#include "engine/graphics/texture_deferred.h"
#include "engine/graphics/texture_keys.h"
#include "tests/engine/texture_inspection.h"
#include <stb/stb_image_write.h>

namespace {

class TextureDeferral : public NullGraphics {
protected:
    void TearDown() override
    {
        Eng_SetTextureDeferral(false);
        Eng_SetUnseenPictures(false);
        NullGraphics::TearDown();
    }
};


std::vector<CTexture*> LoadAll()
{
    std::vector<CTexture*> textures;
    for (const auto& [name, mode] : kInspectedPictures) {
        STextureLoadOptions options(kTestPictures + std::string(name));
        options.descrambleMode = mode;
        textures.push_back(CTexture::LoadFromArchive(options));
    }
    return textures;
}

void DrawWhole(CTexture* t)
{
    t->DrawRect(0, 0, 16, 16, 0.0f, 0, 0, 16, 16, 0xFFFFFFFFu, 1);
}

TEST_F(TextureDeferral, TexturesAndLogAreThoseOfLoadsInTurnAndNoPixelsAreMadeBeforeTheirUse)
{
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    g_LogFilePath = dir + "/in_turn.log";
    std::vector<SLoaded> inTurn;
    const std::vector<CTexture*> loaded = LoadAll();
    const std::string loadLog = Normalised(g_LogFilePath);
    for (CTexture* t : loaded) {
        inTurn.push_back(Inspect(t));
        t->Release();
    }
    g_LogFilePath = dir + "/deferred.log";
    Eng_SetTextureDeferral(true);
    device->ResetCallCounts();
    const std::vector<CTexture*> deferred = LoadAll();
    // Loaded, sized and logged, but no device texture yet.
    EXPECT_EQ(device->GetCallCounts().createTexture, 0u);
    EXPECT_EQ(Normalised(g_LogFilePath), loadLog);
    ASSERT_EQ(deferred.size(), inTurn.size());
    for (size_t i = 0; i < deferred.size(); ++i) {
        SCOPED_TRACE(kInspectedPictures[i].first);
        const SLoaded now = Inspect(deferred[i]);
        EXPECT_EQ(now.loaded, inTurn[i].loaded);
        EXPECT_EQ(now.width, inTurn[i].width);
        EXPECT_EQ(now.height, inTurn[i].height);
        EXPECT_EQ(now.format, inTurn[i].format);
        EXPECT_EQ(now.pixels, inTurn[i].pixels);
    }
    // Making the pixels logged nothing more.
    EXPECT_EQ(Normalised(g_LogFilePath), loadLog);
    for (CTexture* t : deferred)
        t->Release();
    EXPECT_EQ(Eng_GetTexturePixelStats().pixelBytes, 0u);
}

// Pixels let go while unused are made again, the same, at the next draw; a texture used since
// the frame asked for, or bound to a stage, keeps them.
TEST_F(TextureDeferral, UnusedPixelsGoAndComeBackAtTheNextDraw)
{
    Eng_SetTextureDeferral(true);
    CTexture* idle = Load("quadrants");
    CTexture* busy = Load("odd_size");
    CTexture* bound = Load("mask");
    DrawWhole(idle);
    const SLoaded before = Inspect(idle);
    const STexturePixelStats start = Eng_GetTexturePixelStats();
    EXPECT_EQ(start.pixelBytes, size_t(64 * 64 * 4));

    Eng_AdvanceTextureFrame();
    const uint32_t since = Eng_GetTextureFrame();
    DrawWhole(busy);
    Eng_SetTexture(bound, 1);
    EXPECT_EQ(Eng_ReleaseTexturePixelsUnusedSince(since), 1);
    EXPECT_TRUE(idle->IsLoaded());
    EXPECT_EQ(Eng_GetTexturePixelStats().released, start.released + 1);

    device->ResetCallCounts();
    DrawWhole(idle);
    EXPECT_EQ(device->GetCallCounts().createTexture, 1u);
    EXPECT_EQ(device->GetCallCounts().drawPrimitive, 1u);
    EXPECT_EQ(Inspect(idle).pixels, before.pixels);
    Eng_SetTexture(nullptr, 1);

    // The ones kept go once unused; after a pass that found none holding pixels, pixels made
    // again are still found.
    Eng_SetTexture(nullptr, 0);
    Eng_AdvanceTextureFrame();
    EXPECT_EQ(Eng_ReleaseTexturePixelsUnusedSince(Eng_GetTextureFrame()), 3);
    EXPECT_EQ(Eng_ReleaseTexturePixelsUnusedSince(Eng_GetTextureFrame()), 0);
    DrawWhole(busy);
    Eng_SetTexture(nullptr, 0);
    Eng_AdvanceTextureFrame();
    EXPECT_EQ(Eng_ReleaseTexturePixelsUnusedSince(Eng_GetTextureFrame()), 1);
    for (CTexture* t : {idle, busy, bound})
        t->Release();
    EXPECT_EQ(Eng_GetTexturePixelStats().pixelBytes, 0u);
}

// Pixels something may have written stay: the texture forgets its file.
TEST_F(TextureDeferral, WrittenPixelsStay)
{
    Eng_SetTextureDeferral(true);
    CTexture* copied = Load("quadrants");
    CTexture* uploaded = Load("odd_size");
    copied->CopyRectFromBackBuffer(0, 0, 0, 0, 16, 16);
    ASSERT_TRUE(uploaded->CreateSystemCopy());
    uploaded->UploadSystemCopy();
    Eng_AdvanceTextureFrame();
    for (CTexture* t : {copied, uploaded}) {
        EXPECT_FALSE(t->HasFilePixels());
        EXPECT_NE(t->GetDeviceTexture(), nullptr);
    }
    EXPECT_EQ(Eng_ReleaseTexturePixelsUnusedSince(Eng_GetTextureFrame()), 0);
    EXPECT_EQ(Eng_GetTexturePixelStats().pixelBytes, 0u); // no longer the deferred textures'
    copied->Release();
    uploaded->Release();
}

// A file whose pixels do not decode, or that changed its size since it was loaded, is found at
// its first use: logged as a failed creation and unloaded, drawing nothing, its memory given back.
TEST_F(TextureDeferral, AFileThatDoesNotMakeItsPixelsEndsUnloadedAtItsFirstUse)
{
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    // A folder of its own holds the picture that changes.
    std::vector<uint8_t> odd;
    {
        QZAFileOp files;
        std::vector<uint8_t>* into[] = {nullptr, &odd};
        const char* names[] = {"quadrants.dat", "odd_size.dat"};
        for (int i = 0; i < 2; ++i) {
            PHYSFS_File* f = files.Open(kTestPictures + std::string(names[i]), QZAFileOp::AccessRead);
            ASSERT_NE(f, nullptr);
            std::vector<uint8_t> bytes(size_t(files.GetLength(f)));
            files.Read(f, bytes.data(), 1, uint32_t(bytes.size()));
            files.Close(f);
            if (into[i])
                *into[i] = bytes;
            else
                std::ofstream(dir + "/changing.dat", std::ios::binary)
                    .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        }
        ASSERT_TRUE(files.Mount(dir, "scratchpictures", false));
    }
    g_LogFilePath = dir + "/engine.log";
    const int memory = g_VideoMemoryUsed;
    Eng_SetTextureDeferral(true);
    CTexture* truncated = Load("truncated");
    CTexture* changing = CTexture::LoadFromArchive(STextureLoadOptions("scratchpictures/changing"));
    ASSERT_TRUE(truncated->IsLoaded());
    ASSERT_TRUE(changing->IsLoaded());
    std::ofstream(dir + "/changing.dat", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(odd.data()), std::streamsize(odd.size()));

    for (CTexture* t : {truncated, changing}) {
        device->ResetCallCounts();
        DrawWhole(t);
        EXPECT_FALSE(t->IsLoaded());
        EXPECT_EQ(t->GetWidth(), 0);
        EXPECT_EQ(t->GetDeviceTexture(), nullptr);
        EXPECT_EQ(device->GetCallCounts().drawPrimitive, 0u);
    }
    const std::string log = Normalised(g_LogFilePath);
    const std::regex failed("Create texture failed:");
    EXPECT_EQ(std::distance(std::sregex_iterator(log.begin(), log.end(), failed), std::sregex_iterator()), 2);
    truncated->Release();
    changing->Release();
    EXPECT_EQ(g_VideoMemoryUsed, memory);
}

// Pictures nobody sees are drawn with their header's sizes and decode nothing, whatever their
// pixels hold (a truncated file stays loaded); a write into one makes its pixels first, the same
// as a seen picture's.
TEST_F(TextureDeferral, UnseenPicturesDecodeNothingUntilSomethingWritesThem)
{
    Eng_SetTextureDeferral(true);
    CTexture* seen = Load("quadrants");
    DrawWhole(seen);
    const SLoaded shown = Inspect(seen);
    seen->Release();

    Eng_SetUnseenPictures(true);
    CTexture* unseen = Load("quadrants");
    CTexture* truncated = Load("truncated");
    const STexturePixelStats start = Eng_GetTexturePixelStats();
    device->ResetCallCounts();
    for (CTexture* t : {unseen, truncated}) {
        DrawWhole(t);
        Eng_SetTexture(t, 0);
        Eng_SetTexture(nullptr, 0);
        EXPECT_TRUE(t->IsLoaded());
        EXPECT_TRUE(t->HasFilePixels());
        EXPECT_EQ(t->GetDeviceTexture(), nullptr);
    }
    EXPECT_EQ(device->GetCallCounts().createTexture, 0u);
    EXPECT_EQ(Eng_GetTexturePixelStats().made, start.made);
    EXPECT_EQ(unseen->GetWidth(), shown.width);
    EXPECT_EQ(unseen->GetHeight(), shown.height);
    EXPECT_EQ(unseen->GetFormat(), shown.format);

    // A write: the file's pixels first, then the texture keeps them.
    unseen->CopyRectFromBackBuffer(0, 0, 0, 0, 1, 1);
    EXPECT_FALSE(unseen->HasFilePixels());
    ASSERT_NE(unseen->GetDeviceTexture(), nullptr);
    EXPECT_EQ(Eng_GetTexturePixelStats().made, start.made + 1);
    unseen->Release();
    truncated->Release();
    EXPECT_EQ(Eng_GetTexturePixelStats().pixelBytes, 0u);
}

// A PNG chunk of `type` with its payload (its check value left 0: the decoder does not read it).
std::vector<uint8_t> Chunk(const char* type, const std::vector<uint8_t>& payload)
{
    const size_t n = payload.size();
    std::vector<uint8_t> c(12 + n, 0);
    for (int i = 0; i < 4; ++i) {
        c[size_t(i)] = uint8_t(n >> (24 - 8 * i));
        c[size_t(4 + i)] = uint8_t(type[i]);
    }
    std::copy(payload.begin(), payload.end(), c.begin() + 8);
    return c;
}

// Pictures larger than the head a deferred load reads: planned from it when it holds every chunk
// before the pixels, else from the whole file (here a transparency chunk behind a long text gives
// an RGB picture its alpha), as a load in turn plans them; their pixels are the same.
TEST_F(TextureDeferral, LargePicturesArePlannedAsFromTheirWholeFile)
{
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    std::mt19937 noise(7);
    std::vector<uint8_t> rgb(64 * 64 * 3);
    for (uint8_t& b : rgb)
        b = uint8_t(noise());
    const std::string written = dir + "/noise.png";
    ASSERT_NE(stbi_write_png(written.c_str(), 64, 64, 3, rgb.data(), 64 * 3), 0);
    std::ifstream in(written, std::ios::binary);
    std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(png.size(), 8000u);
    // After the header chunk (8 + 25 bytes): a text, then the transparency of an RGB picture; the
    // text of "middle" ends past the short head a load reads first, that of "late" past the long.
    const std::vector<uint8_t> alpha = Chunk("tRNS", {0, 1, 0, 2, 0, 3});
    const auto withText = [&](size_t length) {
        std::vector<uint8_t> text = Chunk("tEXt", std::vector<uint8_t>(length, 'x'));
        text.insert(text.end(), alpha.begin(), alpha.end());
        std::vector<uint8_t> bytes = png;
        bytes.insert(bytes.begin() + 33, text.begin(), text.end());
        return bytes;
    };
    std::vector<uint8_t> middle = withText(1000);
    std::vector<uint8_t> late = withText(6000);
    for (auto& [name, bytes] : {std::pair<const char*, std::vector<uint8_t>&>{"early", png},
                                {"middle", middle}, {"late", late}}) {
        Eng_ScrambleTextureBytes(bytes.data(), bytes.size(), 1);
        std::ofstream(dir + "/" + name + ".dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    QZAFileOp files;
    ASSERT_TRUE(files.Mount(dir, "largepictures", false));
    for (const char* name : {"early", "middle", "late"}) {
        SCOPED_TRACE(name);
        const STextureLoadOptions options("largepictures/" + std::string(name));
        CTexture* inTurn = CTexture::LoadFromArchive(options);
        Eng_SetTextureDeferral(true);
        CTexture* deferred = CTexture::LoadFromArchive(options);
        Eng_SetTextureDeferral(false);
        const SLoaded a = Inspect(inTurn), b = Inspect(deferred);
        EXPECT_TRUE(a.loaded);
        EXPECT_EQ(b.loaded, a.loaded);
        EXPECT_EQ(b.width, a.width);
        EXPECT_EQ(b.format, a.format);
        EXPECT_EQ(b.pixels, a.pixels);
        EXPECT_EQ(a.format, std::string(name) == "early" ? D3DFMT_X8R8G8B8 : D3DFMT_A8R8G8B8);
        inTurn->Release();
        deferred->Release();
    }
}

} // namespace
