#include <gtest/gtest.h>
#include <physfs.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app_shell.h"
#include "engine/graphics/texture.h"
#include "engine/graphics/texture_deferred.h"
#include "tests/engine/graphics_fixture.h"
#include "tests/text/text_test_support.h"
#include "text/bitmap_font.h"
#include "text/text_layout.h"
#include "tools/datakit/bmfont_file.h"

namespace {

// An 8 x 8 24-bit BMP file, white.
std::string WhiteBmp()
{
    std::string b = "BM";
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b += char((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&](uint16_t v) {
        b += char(v & 0xFF);
        b += char(v >> 8);
    };
    u32(54 + 8 * 8 * 3);
    u32(0);
    u32(54);
    u32(40);
    u32(8);
    u32(8);
    u16(1);
    u16(24);
    for (int i = 0; i < 6; ++i)
        u32(0);
    b += std::string(8 * 8 * 3, char(0xFF));
    return b;
}

// A font of the glyphs 'a', 'b', ... one for each page name, glyph k 4 x 4 on page k, each
// advancing 5.
datakit::BmFont GlyphPerPageFont(const std::vector<std::string>& pages)
{
    datakit::BmFont f;
    f.base = 8;
    f.pages = pages;
    for (size_t k = 0; k < pages.size(); ++k) {
        datakit::BmGlyph g;
        g.id = uint32_t('a' + k);
        g.width = g.height = 4;
        g.xAdvance = 5;
        g.page = uint8_t(k);
        f.glyphs.push_back(g);
    }
    return f;
}

class FontPages : public NullGraphics {
protected:
    void SetUp() override
    {
        NullGraphics::SetUp();
        root = testsupport::ScratchDir(testsupport::CurrentTestName());
        files.Init();
        files.Mount(root, "fonts", false);
    }
    void TearDown() override
    {
        PHYSFS_deinit();
        NullGraphics::TearDown();
    }
    void Write(const std::string& rel, const std::string& bytes)
    {
        std::filesystem::create_directories(std::filesystem::path(root + "/" + rel).parent_path());
        std::ofstream(root + "/" + rel, std::ios::binary) << bytes;
    }
    std::string root;
    QZAFileOp files;
};

TEST_F(FontPages, PagesBesideTheFontAndGlyphsOnMissingPages)
{
    Write("en/small.fnt", datakit::BuildBmFontFile(GlyphPerPageFont({"p0.bmp", "missing.bmp", ""})));
    Write("en/p0.bmp", WhiteBmp());

    SFontRecord font;
    ASSERT_TRUE(Text_LoadFontFile("fonts/en/small.fnt", font));
    ASSERT_EQ(3u, font.pages.size());
    ASSERT_NE(nullptr, font.pages[0]);
    EXPECT_TRUE(font.pages[0]->IsLoaded());
    ASSERT_NE(nullptr, font.pages[1]);
    EXPECT_FALSE(font.pages[1]->IsLoaded()); // missing: an unloaded texture
    EXPECT_EQ(nullptr, font.pages[2]);       // no name: no texture

    // Only the glyph on the loaded page draws; the others still advance the pen.
    int before = g_PolygonCounter;
    Text_DrawString(&font, "bcab", 0.0f, 0.0f, 0.0f, 0xFFFFFFFF, 1.0f, 1.0f);
    EXPECT_EQ(before + 2, g_PolygonCounter);
    EXPECT_FLOAT_EQ(20.0f, Text_MeasureAdvanceWidth(&font, "bcab", 1.0f));
    before = g_PolygonCounter;
    Text_DrawStringAligned(&font, "a\n\na\n", 1, 50, 0, 0.0f, 0xFFFFFFFF, 1.0f, 1.0f);
    EXPECT_EQ(before + 4, g_PolygonCounter);
    Text_DrawStringAligned(&font, "", 1, 50, 0, 0.0f, 0xFFFFFFFF, 1.0f, 1.0f);
    EXPECT_EQ(before + 4, g_PolygonCounter);
    for (CTexture* page : font.pages)
        if (page)
            page->Release();
}

// Without a window the text and quads that nobody sees reach no device, yet count the same
// triangles as when they are drawn: the glyphs of loaded pages only, a text drawn twice in a
// frame, a text of several lines and a quad of a picture alike.
TEST_F(FontPages, UnseenTextAndQuadsCountTheirTrianglesWithoutDrawing)
{
    Write("en/small.fnt", datakit::BuildBmFontFile(GlyphPerPageFont({"p0.bmp", "missing.bmp"})));
    Write("en/p0.bmp", WhiteBmp());
    SFontRecord font;
    ASSERT_TRUE(Text_LoadFontFile("fonts/en/small.fnt", font));
    CTexture* picture = Load("quadrants");
    ASSERT_NE(nullptr, picture);

    struct SCounts {
        int polygons;
        uint64_t draws;
    };
    auto drawAll = [&]() {
        device->ResetCallCounts();
        const int before = g_PolygonCounter;
        for (int shadow = 0; shadow < 2; ++shadow)
            Text_DrawString(&font, "ab\na?", 0.0f, 0.0f, 0.0f, 0xFFFFFFFF, 1.0f, 1.0f);
        Text_DrawStringAligned(&font, "a\n\nba\n", 1, 50, 0, 0.0f, 0xFFFFFFFF, 1.0f, 1.0f);
        picture->DrawRect(0, 0, 16, 16, 0.0f, 0, 0, 16, 16, 0xFFFFFFFFu, 1);
        return SCounts{g_PolygonCounter - before, device->GetCallCounts().drawPrimitive};
    };
    const SCounts seen = drawAll();
    Eng_SetUnseenPictures(true);
    const SCounts unseen = drawAll();
    Eng_SetUnseenPictures(false);
    EXPECT_EQ(2 * (2 + 2 + 2) + 2, seen.polygons);
    EXPECT_EQ(7u, seen.draws);
    EXPECT_EQ(seen.polygons, unseen.polygons);
    EXPECT_EQ(0u, unseen.draws);
    picture->Release();
    for (CTexture* page : font.pages)
        if (page)
            page->Release();
}

} // namespace
