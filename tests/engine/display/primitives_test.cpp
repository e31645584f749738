/*
 * Draws a rectangle, a gradient and lines through the 2D calls and checks single pixels of the
 * result. Each test clears first, draws between begin and end, and captures before it reads any
 * colour.
 */
#include "tests/engine/display/display_fixture.h"

namespace {

using Primitives = DisplayGraphics;

TEST_F(Primitives, FilledRectangleCoversItsPixelsExactly)
{
    Eng_ClearColor(0xFF000000u);
    Eng_Begin2DDraw(BLEND_OPAQUE);
    Eng_FillRect(10, 10, 20, 20, 0xFFFF0000u);
    Eng_End2DDraw();
    Capture();
    EXPECT_EQ(Rgb(10, 10), 0xFF0000u);
    EXPECT_EQ(Rgb(19, 19), 0xFF0000u);
    // Right and bottom edges are exclusive: 10 to 20 fills pixels 10 through 19, so 9 and 20 keep
    // the clear colour.
    EXPECT_EQ(Rgb(9, 10), 0x000000u);
    EXPECT_EQ(Rgb(20, 10), 0x000000u);
    EXPECT_EQ(Rgb(10, 9), 0x000000u);
    EXPECT_EQ(Rgb(10, 20), 0x000000u);
}

TEST_F(Primitives, GradientCornersInOrder)
{
    Eng_ClearColor(0xFF000000u);
    Eng_Begin2DDraw(BLEND_OPAQUE);
    // Colours run clockwise from the top left, so the fourth, white, belongs to the bottom left.
    Eng_DrawGradientRect(0, 0, 100, 100, 0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu);
    Eng_End2DDraw();
    Capture();
    EXPECT_TRUE(Near(Rgb(0, 0), 0xFF0000u, 8)) << std::hex << Rgb(0, 0);
    EXPECT_TRUE(Near(Rgb(99, 0), 0x00FF00u, 8)) << std::hex << Rgb(99, 0);
    EXPECT_TRUE(Near(Rgb(99, 99), 0x0000FFu, 8)) << std::hex << Rgb(99, 99);
    EXPECT_TRUE(Near(Rgb(0, 99), 0xFFFFFFu, 8)) << std::hex << Rgb(0, 99);
}

TEST_F(Primitives, LinesAndAlphaBlending)
{
    Eng_ClearColor(0xFF0000FFu);
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_DrawLine(10.0f, 50.0f, 110.0f, 50.0f, 0xFFFFFF00u);
    Eng_DrawLine(200.0f, 10.0f, 200.0f, 110.0f, 0xFF00FF00u);
    Eng_FillRect(150, 150, 200, 200, 0x80FF0000u);
    Eng_End2DDraw();
    Capture();
    EXPECT_EQ(Rgb(10, 50), 0xFFFF00u);
    EXPECT_EQ(Rgb(100, 50), 0xFFFF00u);
    EXPECT_EQ(Rgb(50, 49), 0x0000FFu);
    EXPECT_EQ(Rgb(200, 60), 0x00FF00u);
    // Alpha 0x80 is 128/255: red gives 128 (0x80), and the blue background keeps 255 - 128 = 127
    // (0x7F).
    EXPECT_TRUE(Near(Rgb(170, 170), 0x80007Fu, 2)) << std::hex << Rgb(170, 170);
}

} // namespace
