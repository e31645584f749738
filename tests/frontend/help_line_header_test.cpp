// The help line's typewriter and strip, and the menu title header's swing, sheets and emblem.
#include <cmath>

#include "frontend/help_line.h"
#include "frontend/title_header.h"
#include "frontend/ui/basic_sprite.h"
#include "tests/frontend/frontend_fixture.h"

namespace {

using fetest::SQuad;

// Gives the help line three texts of its own and a blank state, so what is shown depends only on
// the calls a test makes.
class HelpLine : public fetest::NullScreenTest {
protected:
    void SetUp() override
    {
        NullScreenTest::SetUp();
        g_HelpLine = SHelpLine();
        // Text 11 has characters of one, two, three, four and one bytes; its last letter is a
        // separate literal because B would otherwise be read as another digit of the hex escape.
        // Text 12 begins with a byte that never occurs in UTF-8.
        g_HelpLine.helpTexts = {{10, "Pick a slot"},
                                {11, "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80" "B"},
                                {12, "\xFFx"}};
        g_CommentBoxTexture = Texture(256, 256);
    }
    // The texture goes while the device still exists; the base TearDown destroys the graphics.
    void TearDown() override
    {
        g_CommentBoxTexture->Release();
        g_CommentBoxTexture = nullptr;
        g_HelpLine = SHelpLine();
        NullScreenTest::TearDown();
    }
    // Goes on from where the last call stopped, so successive calls add up until Menu_SetHelpLine
    // starts a text again.
    static std::string Reveal(int frames)
    {
        for (int i = 0; i < frames; ++i)
            Menu_RevealHelpLine();
        return g_HelpLine.shownText.text;
    }
};

TEST_F(HelpLine, OneCodePointPerFrame)
{
    // Setting a line shows nothing yet. Each frame then adds a whole character whatever its byte
    // length, so the shown text never ends inside one, and frames after the last character change
    // nothing.
    Menu_SetHelpLine(11, -1, 0);
    EXPECT_EQ("", g_HelpLine.shownText.text);
    EXPECT_EQ("A", Reveal(1));
    EXPECT_EQ("A\xC3\xA9", Reveal(1));
    EXPECT_EQ("A\xC3\xA9\xE2\x82\xAC", Reveal(1));
    EXPECT_EQ(g_HelpLine.fullText, Reveal(2)); // five characters in five frames
    EXPECT_EQ(g_HelpLine.fullText, Reveal(3));

    Menu_SetHelpLine(12, -1, 0); // an invalid byte takes a frame of its own
    EXPECT_EQ("\xFF", Reveal(1));
    EXPECT_EQ("\xFFx", Reveal(1));
}

TEST_F(HelpLine, UnknownIdFreezesAndTheSameIdRestarts)
{
    Menu_SetHelpLine(10, -1, 0);
    EXPECT_EQ("Pic", Reveal(3));
    // An id without a text sets the reveal position to -1, which stops the typing but leaves the
    // letters already shown.
    Menu_SetHelpLine(99, -1, 0);
    EXPECT_EQ(-1, g_HelpLine.revealPosition);
    EXPECT_EQ("Pic", Reveal(5));
    // Typing begins again at the first letter instead of going on to "Pick".
    Menu_SetHelpLine(10, -1, 0);
    EXPECT_EQ("P", Reveal(1));
}

TEST_F(HelpLine, LaidOutInTheScreenWidthLessTheMargins)
{
    // A width of -1 takes the screen's: 1280 - 156 - 29 = 1095. A width given by the caller loses
    // only the 29, so 400 becomes 371.
    Menu_SetHelpLine(10, -1, 0);
    EXPECT_EQ(g_FontComment, g_HelpLine.shownText.fontId);
    EXPECT_EQ(1280 - 156 - 29, g_HelpLine.shownText.boxWidth);
    EXPECT_EQ(40, g_HelpLine.shownText.boxHeight);
    Menu_SetHelpLine(10, 400, 0);
    EXPECT_EQ(400 - 29, g_HelpLine.shownText.boxWidth);
}

TEST_F(HelpLine, StripEndsThirtyTwoPixelsRightOfTheText)
{
    struct Case {
        const char* name;
        int reveal;
        int lineHeight;
        float capRight, top, bottom;
    };
    // c = 720 - trunc(10 x 1.2) - b / 2; the comment font is 8 wide.
    const Case cases[] = {
        {"before any text", -1, 18, 32.0f, 668.0f, 708.0f},
        {"three letters", 3, 18, 24.0f + 32.0f, 668.0f, 708.0f},
        {"a tall font", 3, 44, 24.0f + 32.0f, 654.0f, 708.0f},
    };
    for (const Case& c : cases) {
        g_Fonts[size_t(g_FontComment)].layoutLineHeight = c.lineHeight;
        // Without this the first case would not be free of text, since a negative reveal skips
        // Menu_SetHelpLine and the strip must then end at 0 + 32.
        g_HelpLine.shownText = STextObject();
        if (c.reveal >= 0) {
            Menu_SetHelpLine(10, -1, 0);
            Reveal(c.reveal);
        }
        const auto quads = Record([] { Menu_DrawHelpLine(); });
        ASSERT_EQ(2u, quads.size()) << c.name;
        // The body is drawn first, 1792 wide, and the cap covers the last 256 up to the strip's
        // end. With three letters the end is 56, so the body runs from -1992 to -200, wholly off
        // the screen.
        EXPECT_FLOAT_EQ(c.capRight - 2048.0f, quads[0].Left()) << c.name;
        EXPECT_FLOAT_EQ(c.capRight - 256.0f, quads[0].Right()) << c.name;
        EXPECT_FLOAT_EQ(c.capRight, quads[1].Right()) << c.name;
        EXPECT_FLOAT_EQ(c.top, quads[1].Top()) << c.name;
        EXPECT_FLOAT_EQ(c.bottom, quads[1].Bottom()) << c.name;
        EXPECT_EQ(0x40000000u, quads[1].colour) << c.name;
    }
}

// Fills the header's sheets and emblem with blank textures, so the tests can check positions and
// lifetimes without the real artwork.
class TitleHeader : public fetest::NullScreenTest {
protected:
    void SetUp() override
    {
        NullScreenTest::SetUp();
        g_TitleHeader = STitleHeader();
        g_CommentBoxTexture = Texture(256, 256);
        g_TitleHeader.sheets[0] = Texture(512, 512);
        g_TitleHeader.sheets[1] = Texture(512, 512);
        g_TitleHeader.emblem = Texture(512, 512);
    }
    // The header is released before its state is reset, because the reset would drop the texture
    // pointers.
    void TearDown() override
    {
        Menu_ReleaseTitleHeader();
        g_TitleHeader = STitleHeader();
        NullScreenTest::TearDown();
    }
    // Corners 0 and 2 are opposite each other, so their midpoint is the centre at any rotation.
    static float CentreX(const SQuad& q) { return (q.x[0] + q.x[2]) / 2.0f; }
    static float CentreY(const SQuad& q) { return (q.y[0] + q.y[2]) / 2.0f; }
};

TEST_F(TitleHeader, RectanglesInPlaceAndSwungAway)
{
    g_TitleHeader.currentTitle = 3;
    // With no previous title only one band is drawn. A fade of 0 is the resting place and 1 is
    // fully swung away.
    g_TitleHeader.previousTitle = -1;
    g_TitleHeader.currentFade = 0.0f;
    auto quads = Record([] { Menu_DrawTitleHeader(false); });
    ASSERT_EQ(10u, quads.size()); // seven band pieces, the head, the title's shadow and the title
    EXPECT_FLOAT_EQ(799.0f - 128.0f, quads[0].Left()); // band piece 1, 256 left of the head
    EXPECT_FLOAT_EQ(927.0f, quads[7].Left());
    EXPECT_FLOAT_EQ(1183.0f, quads[7].Right());
    EXPECT_FLOAT_EQ(0.0f, quads[7].Top());
    EXPECT_FLOAT_EQ(80.0f, quads[7].Bottom());
    EXPECT_FLOAT_EQ(21.0f, quads[8].Left()); // the shadow, 4 right of and below the title
    EXPECT_FLOAT_EQ(67.0f, quads[8].Bottom());
    EXPECT_EQ(0x3F000000u, quads[8].colour);
    EXPECT_FLOAT_EQ(17.0f, quads[9].Left());
    EXPECT_FLOAT_EQ(13.0f, quads[9].Top());
    EXPECT_FLOAT_EQ(530.0f, quads[9].Right());
    EXPECT_FLOAT_EQ(63.0f, quads[9].Bottom());
    EXPECT_EQ(0xFFFFFFFFu, quads[9].colour);

    // The title's anchor moves from (275, 40) to (293, 174); at rest 275 - 258 = 17 and 275 + 255
    // = 530 are the edges checked above. The pieces are still drawn at this fade, but the title's
    // alpha is 0.
    g_TitleHeader.currentFade = 1.0f;
    quads = Record([] { Menu_DrawTitleHeader(false); });
    ASSERT_EQ(10u, quads.size());
    EXPECT_NEAR(1280.0f - 217.0f, CentreX(quads[7]), 0.5f);
    EXPECT_NEAR(100.0f, CentreY(quads[7]), 0.5f);
    EXPECT_NEAR(293.0f - 1.5f, CentreX(quads[9]), 0.5f); // (tx - 258 .. tx + 255)
    EXPECT_NEAR(174.0f - 2.0f, CentreY(quads[9]), 0.5f);
    EXPECT_EQ(0x00FFFFFFu, quads[9].colour);
}

TEST_F(TitleHeader, SheetRowsOfTheTitles)
{
    struct Case {
        int title, sheet;
        SIntRect rows;
    };
    // Rows are 50 apart and 49 high, and title 10 opens the second sheet: title 19 starts at 9 x
    // 50 = 450. Title 0 is the exception, starting at 1 instead of 0.
    const Case cases[] = {{0, 0, {0, 1, 511, 50}},
                          {1, 0, {0, 50, 511, 99}},
                          {10, 1, {0, 0, 511, 49}},
                          {19, 1, {0, 450, 511, 499}}};
    for (const Case& c : cases) {
        SIntRect r;
        EXPECT_EQ(g_TitleHeader.sheets[c.sheet], Menu_GetTitleSheet(c.title, r)) << c.title;
        EXPECT_EQ(c.rows, r) << c.title;
    }
    SIntRect r;
    EXPECT_EQ(nullptr, Menu_GetTitleSheet(20, r));
}

TEST_F(TitleHeader, SheetsAgeOutAfterAThousandFramesWithoutUse)
{
    SIntRect r;
    // Asking for a title's sheet counts as a use, so sheet 1 starts its thousand frames here.
    Menu_GetTitleSheet(12, r);
    for (int frame = 0; frame < 1000; ++frame)
        Menu_UpdateTitleHeader();
    EXPECT_NE(nullptr, g_TitleHeader.sheets[1]);
    Menu_UpdateTitleHeader(); // the 1001st
    EXPECT_EQ(nullptr, g_TitleHeader.sheets[1]);
    EXPECT_EQ(nullptr, g_TitleHeader.sheets[0]); // never drawn either

    // Drawn every frame, a sheet stays; the next use loads it again.
    g_TitleHeader.currentTitle = 12;
    // 1200 frames is longer than a sheet survives unused, so it is the drawing in each frame that
    // keeps it.
    for (int frame = 0; frame < 1200; ++frame) {
        Record([] { Menu_DrawTitleHeader(false); });
        Menu_UpdateTitleHeader();
    }
    EXPECT_NE(nullptr, g_TitleHeader.sheets[1]);
}

TEST_F(TitleHeader, SettingTitlesAndTheFades)
{
    g_TitleHeader.currentTitle = 2;
    // The title being replaced becomes the previous one and starts at fade 0, in place, to swing
    // out while the new one swings in.
    Menu_SetMenuTitle(5);
    EXPECT_EQ(2, g_TitleHeader.previousTitle);
    EXPECT_FLOAT_EQ(0.0f, g_TitleHeader.previousFade);
    for (int frame = 0; frame < 20; ++frame)
        Menu_UpdateTitleHeader();
    // Rounding may leave the new title's fade a hair below 0, while the old one's must be exactly
    // 1.
    EXPECT_LE(g_TitleHeader.currentFade, 0.0f);
    EXPECT_GT(g_TitleHeader.currentFade, -0.001f);
    EXPECT_EQ(1.0f, g_TitleHeader.previousFade);

    // Two titles in one frame: the old band is gone at once, only the new one swings in.
    Menu_SetMenuTitle(-1);
    // The first call made title 5 the previous one; this call puts the -1 in its place, so title 5
    // has nothing left to swing out.
    Menu_SetMenuTitle(14);
    EXPECT_EQ(-1, g_TitleHeader.previousTitle);
    EXPECT_EQ(1.0f, g_TitleHeader.previousFade);
    EXPECT_EQ(10u, Record([] { Menu_DrawTitleHeader(false); }).size());

    Menu_SetMenuTitle(20); // no such title
    EXPECT_EQ(-1, g_TitleHeader.currentTitle);
    // A second call without a title also pushes title 14 out of the previous slot, so the header
    // draws nothing at all.
    Menu_SetMenuTitle(-7);
    EXPECT_EQ(-1, g_TitleHeader.currentTitle);
    EXPECT_TRUE(Record([] { Menu_DrawTitleHeader(false); }).empty());
}

TEST_F(TitleHeader, TheEmblemTurnsOneDegreePerFrameAndJumpsAtTheWrap)
{
    g_TitleHeader.currentTitle = -1;
    // Reads the turn from the edge between corners 0 and 1. atan2 gives 280 degrees as -80, hence
    // the 360 added; the -0.5 limit keeps a rounding error around 0 from becoming 360.
    auto angleAt = [&](int counter) {
        g_TitleHeader.frameCounter = counter;
        const auto quads = Record([] { Menu_DrawTitleHeader(true); });
        EXPECT_EQ(1u, quads.size());
        const SQuad& q = quads[0];
        // The emblem is centred 20 pixels beyond the right edge, so part of it is off the screen.
        EXPECT_NEAR(1280.0f + 20.0f, CentreX(q), 1.0f);
        EXPECT_NEAR(40.0f, CentreY(q), 1.0f);
        float degrees = std::atan2(q.y[1] - q.y[0], q.x[1] - q.x[0]) * 180.0f / 3.14159265f;
        return degrees < -0.5f ? degrees + 360.0f : degrees;
    };
    // 10000 = 27 x 360 + 280.
    EXPECT_NEAR(280.0f, angleAt(10000), 0.1f);
    g_TitleHeader.frameCounter = 10000;
    // The counter goes from 10000 to 1, so the emblem jumps from 280 degrees to 1 instead of going
    // on to 281.
    Menu_UpdateTitleHeader();
    EXPECT_EQ(1, g_TitleHeader.frameCounter);
    EXPECT_NEAR(1.0f, angleAt(1), 0.1f);
}

} // namespace
