#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/graphics/texture_keys.h"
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

// Each byte is XORed with the key byte of its position modulo the key's length, across the ends
// of the key; a mode without a key leaves the bytes.
TEST(TextureScramble, EveryByteTakesTheKeyByteOfItsPosition)
{
    const struct {
        int mode;
        const uint8_t* key;
        size_t keyLength;
    } modes[] = {{1, Eng_GetTextureKeyA(), kTextureKeyALength},
                 {2, Eng_GetTextureKeyB(), kTextureKeyBLength},
                 {0, nullptr, 10}};
    for (const auto& m : modes) {
        for (size_t size : {size_t(0), size_t(1), m.keyLength - 1, m.keyLength, m.keyLength + 1,
                            5 * m.keyLength + 3}) {
            std::vector<uint8_t> bytes(size);
            for (size_t i = 0; i < size; ++i)
                bytes[i] = uint8_t(i * 7 + 3);
            Eng_ScrambleTextureBytes(bytes.data(), bytes.size(), m.mode);
            for (size_t i = 0; i < size; ++i) {
                const uint8_t plain = uint8_t(i * 7 + 3);
                ASSERT_EQ(bytes[i], m.key ? uint8_t(plain ^ m.key[i % m.keyLength]) : plain)
                    << "mode " << m.mode << " size " << size << " at " << i;
            }
        }
    }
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
    const Row rows[] = {{"missing", 1, "Error: Could not open texture file: testpictures/test/missing.dat ("},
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

// An interlaced PNG of a 2 x 2 picture whose compressed rows are its 19 bytes (three passes of a
// filter byte and their pixels, all zero) followed by `extra` runs of 258 zero bytes: a fixed-code
// deflate stream of literals and then matches at distance 1. An interlaced picture may carry more
// rows than it needs, so only the decoder's own limits stop a stream that inflates to gigabytes.
// (CRCs and the stream's checksum are left zero; the decoder does not read them.)
std::string InterlacedPng(size_t extra)
{
    std::string bits;
    auto put = [&](uint32_t code, int count, bool reversed) {
        for (int i = 0; i < count; ++i)
            bits.push_back(char(reversed ? (code >> (count - 1 - i)) & 1 : (code >> i) & 1));
    };
    put(1, 1, false);              // last block
    put(1, 2, false);              // fixed codes
    for (int i = 0; i < 19; ++i)
        put(0x30, 8, true);        // literal 0
    for (size_t n = 0; n < extra; ++n) {
        put(0xC5, 8, true);        // length 258
        put(0, 5, true);           // distance 1
    }
    put(0, 7, true);               // end of block
    std::string deflate{char(0x78), char(0x01)};
    for (size_t i = 0; i < bits.size(); i += 8) {
        uint8_t byte = 0;
        for (size_t b = 0; b < 8 && i + b < bits.size(); ++b)
            byte = uint8_t(byte | (bits[i + b] << b));
        deflate.push_back(char(byte));
    }
    deflate.append(4, '\0');
    auto be32 = [](uint32_t v) {
        return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    };
    auto chunk = [&](const char* type, const std::string& body) {
        return be32(uint32_t(body.size())) + type + body + be32(0);
    };
    std::string ihdr = be32(2) + be32(2) + std::string{8, 6, 0, 0, 1};
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", deflate) +
           chunk("IEND", "");
}

TEST_F(Textures, ACompressedStreamFarLargerThanItsPictureIsRefused)
{
    // The picture with what it needs loads...
    const std::string fits = InterlacedPng(0);
    CTexture* small = CTexture::LoadFromMemory(fits.data(), fits.size(), "fits");
    EXPECT_TRUE(small->IsLoaded());
    small->Release();
    // ...while 64 MB of rows behind the same header fail to decode instead of being inflated.
    const std::string bomb = InterlacedPng((size_t(64) << 20) / 258);
    CTexture* big = CTexture::LoadFromMemory(bomb.data(), bomb.size(), "bomb");
    EXPECT_FALSE(big->IsLoaded());
    big->Release();
}

// A whole PNG file of 8-bit samples (one filter byte of 0 before each row) with an optional tRNS
// chunk after the header, as any encoder writes a grey or RGB picture with one transparent colour.
std::string PngWithTransparency(int colourType, int width, int height, const std::string& samples,
                                const std::string& trns)
{
    auto be32 = [](uint32_t v) {
        return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    };
    auto chunk = [&](const char* type, const std::string& body) {
        std::string typed = type + body;
        uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(typed.data()), uInt(typed.size()));
        return be32(uint32_t(body.size())) + typed + be32(uint32_t(crc));
    };
    const size_t rowBytes = samples.size() / size_t(height);
    std::string raw;
    for (int y = 0; y < height; ++y)
        raw += '\0' + samples.substr(size_t(y) * rowBytes, rowBytes);
    std::string packed(compressBound(uLong(raw.size())), '\0');
    uLongf packedSize = uLongf(packed.size());
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
             reinterpret_cast<const Bytef*>(raw.data()), uLong(raw.size()));
    packed.resize(packedSize);
    std::string ihdr = be32(uint32_t(width)) + be32(uint32_t(height)) +
                       std::string{8, char(colourType), 0, 0, 0};
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) +
           (trns.empty() ? std::string() : chunk("tRNS", trns)) + chunk("IDAT", packed) +
           chunk("IEND", "");
}

// A grey or RGB picture whose transparency chunk names one colour: that colour's pixels load
// transparent and the others opaque, so the texture has an alpha channel; without the chunk the
// same picture has none.
TEST_F(Textures, GreyAndRgbPicturesKeepTheirTransparentColour)
{
    struct Row {
        const char* name;
        int colourType;
        std::string samples; // 2 x 2
        std::string trns;
        uint32_t expected[4]; // A8R8G8B8
    };
    const Row rows[] = {
        {"grey", 0, {0, char(128), char(255), char(128)}, {0, char(128)},
         {0xFF000000u, 0x00808080u, 0xFFFFFFFFu, 0x00808080u}},
        {"rgb", 2, {10, 20, 30, 40, 50, 60, 10, 20, 30, 10, 20, 31}, {0, 10, 0, 20, 0, 30},
         {0x000A141Eu, 0xFF28323Cu, 0x000A141Eu, 0xFF0A141Fu}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (bool withChunk : {true, false}) {
            const std::string png = PngWithTransparency(row.colourType, 2, 2, row.samples,
                                                        withChunk ? row.trns : std::string());
            CTexture* t = CTexture::LoadFromMemory(png.data(), png.size(), row.name);
            ASSERT_TRUE(t->IsLoaded());
            EXPECT_EQ(t->GetFormat(), withChunk ? D3DFMT_A8R8G8B8 : D3DFMT_X8R8G8B8);
            IDirect3DTexture9* texture = t->GetDeviceTexture();
            ASSERT_NE(texture, nullptr);
            D3DLOCKED_RECT locked{};
            ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
            for (int i = 0; i < 4; ++i) {
                uint32_t pixel = 0;
                std::memcpy(&pixel, static_cast<const uint8_t*>(locked.pBits) + (i / 2) * locked.Pitch +
                                        (i % 2) * 4, 4);
                uint32_t want = withChunk ? row.expected[i] : (row.expected[i] | 0xFF000000u);
                EXPECT_EQ(pixel, want) << "pixel " << i;
            }
            texture->UnlockRect(0);
            t->Release();
        }
    }
}

// An image data chunk of no bytes is refused before the picture decoder sees the file, wherever
// it stands among the others, and the log says why; the same picture without it loads.
TEST_F(Textures, APictureWithAnEmptyImageDataChunkIsRefused)
{
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    const std::string png = PngWithTransparency(0, 2, 2, {0, 64, char(128), char(255)}, "");
    const std::string empty("\0\0\0\0IDAT\x35\xAF\x06\x1E", 12); // with its checksum
    const size_t data = png.find("IDAT") - 4, end = png.find("IEND") - 4;
    struct Row {
        const char* name;
        std::string bytes;
        bool loads;
    };
    const Row rows[] = {
        {"plain", png, true},
        {"before", png.substr(0, data) + empty + png.substr(data), false},
        {"after", png.substr(0, end) + empty + png.substr(end), false},
        {"alone", png.substr(0, data) + empty + png.substr(end), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g_LogFilePath = dir + "/" + row.name + ".log";
        CTexture* t = CTexture::LoadFromMemory(row.bytes.data(), row.bytes.size(), row.name);
        EXPECT_EQ(t->IsLoaded(), row.loads);
        t->Release();
        const std::string log = ReadLog(g_LogFilePath);
        EXPECT_EQ(log.find("Refused PNG: an image data chunk of no bytes") != std::string::npos, !row.loads)
            << log;
    }
}

// A picture whose archive entry is damaged loads as a missing one, logged by its path. The flipped
// byte is one the picture decoder never checks (a chunk's own checksum), so only the archive's
// checksum tells the damaged copy from the good one.
TEST_F(Textures, ADamagedArchiveEntryLoadsAsAMissingPicture)
{
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    g_LogFilePath = dir + "/engine.log";
    // Stored by an outside zip tool, so the picture's bytes lie in the archive as they are.
    std::ofstream(dir + "/grey.png", std::ios::binary)
        << PngWithTransparency(0, 2, 2, {0, 64, char(128), char(255)}, "");
    ASSERT_EQ(std::system(("cd '" + dir + "' && zip -q -X -0 good.pak grey.png").c_str()), 0)
        << "Info-ZIP's zip is needed (scripts/deps.sh installs it)";
    std::ifstream in(dir + "/good.pak", std::ios::binary);
    const std::string good((std::istreambuf_iterator<char>(in)), {});
    std::string damaged = good;
    const size_t end = damaged.find("IEND");
    ASSERT_NE(end, std::string::npos);
    damaged[end + 7] ^= 0x01;
    QZAFileOp files;
    for (const auto& [name, bytes] : {std::pair{"good", good}, std::pair{"damaged", damaged}}) {
        std::ofstream(dir + "/" + name + ".pak", std::ios::binary) << bytes;
        ASSERT_NE(files.Mount(dir + "/" + name + ".pak", name, false), 0);
    }

    for (bool isDamaged : {false, true}) {
        STextureLoadOptions options(isDamaged ? "damaged/grey" : "good/grey");
        options.extension = ".png";
        options.descrambleMode = 0;
        CTexture* t = CTexture::LoadFromArchive(options);
        EXPECT_EQ(t->IsLoaded(), !isDamaged);
        t->Release();
        options.destroyOnFailure = true;
        CTexture* destroyed = CTexture::LoadFromArchive(options);
        EXPECT_EQ(destroyed == nullptr, isDamaged);
        if (destroyed)
            destroyed->Release();
    }
    const std::string log = ReadLog(g_LogFilePath);
    EXPECT_NE(log.find("Damaged file: damaged/grey.png"), std::string::npos) << log;
    EXPECT_EQ(log.find("Damaged file: good/grey.png"), std::string::npos) << log;
    EXPECT_NE(log.find("Read into memory failed."), std::string::npos) << log;
}

} // namespace
