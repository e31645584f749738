// The pictures of the menu windows: the speech-bubble pieces of system/game_sys_info (a white
// bubble with a slate outline, a soft shadow under its bottom edge and four tails; the heads-up-
// display sheet generator puts them on that sheet) and the window-box tiles of system/prepar_pic5
// (a paper panel in a gilded frame), over the room panel's deck backing, pool frame and preview
// backing (room_panel_art.cpp) and the online room's seat tabs, portraits and field arrows
// (online_room_art.cpp). Each piece sits at the source rectangle its screen draws it from.
#include <cmath>

#include "tools/datakit/generators/online_room_art.h"
#include "tools/datakit/generators/room_panel_art.h"
#include "tools/datakit/generators/window_art.h"
#include "tools/datakit/kit.h"
#include "tools/datakit/picture_file.h"

namespace {

using datakit::Colour;
using datakit::SColour;

constexpr const char* kArchive = "data/system.pak";

const SColour kClear{};
const SColour kBubbleFill = Colour(0xFFFFFFFFu);
const SColour kBubbleInk = Colour(0xFF46505Fu);
constexpr float kBubbleLine = 3.0f;

// The bubble's body on the sheet: every corner, edge and the centre piece is a slice of it, so
// that neighbouring pieces always agree.
constexpr float kBodyL = 10, kBodyT = 674, kBodyR = 138, kBodyB = 742, kBodyRadius = 14;

SColour BubbleBody(float x, float y)
{
    const float depth = datakit::RoundedRectDepth(x, y, kBodyL, kBodyT, kBodyR, kBodyB, kBodyRadius);
    if (depth >= kBubbleLine)
        return kBubbleFill;
    if (depth >= 0.0f)
        return kBubbleInk;
    // The shadow: the same shape 4 px lower, faint.
    const float shadow =
        datakit::RoundedRectDepth(x, y, kBodyL + 1, kBodyT + 4, kBodyR - 1, kBodyB + 4, kBodyRadius);
    if (shadow >= 0.0f)
        return {20, 24, 36, 70.0f * std::min(1.0f, shadow / 2.0f + 0.5f)};
    return kClear;
}

// A tail in a 36 x 34 cell, pointing up and left from a base along the cell's bottom edge. The
// body's outline runs across the base where the tail overlaps it; the tail's sides are outlined
// down to the end of that outline and white below, so the two join without a seam. `joinTop` and
// `joinBottom` are the rows of the cell that cover the body's outline.
SColour TailUp(float x, float y, float joinBottom)
{
    const float depth = datakit::TriangleDepth(x, y, 2.0f, 1.0f, 8.0f, 40.0f, 34.0f, 40.0f);
    if (depth < 0.0f || y >= 34.0f)
        return kClear;
    if (depth >= kBubbleLine || y >= joinBottom)
        return kBubbleFill;
    return kBubbleInk;
}

// The same pointing down and left from a base along the top edge, starting at `joinTop` (the
// body's outline) so that the body shows above it.
SColour TailDown(float x, float y, float joinTop)
{
    if (y < joinTop)
        return kClear;
    const float depth = datakit::TriangleDepth(x, y, 8.0f, joinTop - 6.0f, 34.0f, joinTop - 6.0f,
                                               2.0f, 33.0f);
    if (depth < 0.0f)
        return kClear;
    return depth >= kBubbleLine ? kBubbleFill : kBubbleInk;
}

void PaintTail(datakit::CPicture& sheet, int left, int top, bool up, bool mirrored)
{
    datakit::PaintSampled(sheet, left, top, left + 36, top + 34, [=](float x, float y) {
        float cx = x - float(left), cy = y - float(top);
        if (mirrored)
            cx = 36.0f - cx;
        // The overlap with the body: 4 of 32 drawn rows at the top, 12 at the bottom, of which
        // the body's outline takes the first 3 (top) or the rows 5..7 (bottom); the cell's 34
        // rows are drawn into 32.
        const float rows = 34.0f / 32.0f;
        return up ? TailUp(cx, cy, 31.0f * rows) : TailDown(cx, cy, 5.0f * rows);
    });
}


// The window box's frame across its border, by the distance from the outer edge.
SColour BoxBorder(float d)
{
    if (d < 0.0f)
        return kClear;
    if (d < 2.0f)
        return Colour(0xFF2E3A55u);
    if (d < 8.0f) {
        // A gilded band, lighter towards the outside.
        const float t = (d - 2.0f) / 6.0f;
        return {236 - 50 * t, 204 - 56 * t, 120 - 50 * t, 255};
    }
    if (d < 10.0f)
        return Colour(0xFF6A5030u);
    // The paper inside, a touch darker just inside the frame.
    const float shade = std::min(1.0f, (d - 10.0f) / 6.0f);
    return {232 + 14 * shade, 226 + 15 * shade, 208 + 20 * shade, 245};
}

datakit::CPicture WindowBoxSheet()
{
    datakit::CPicture sheet(1024, 1024, 0);
    // The room panel's pieces first; the window-box tiles go over the preview backing's corner.
    datakit::Canvas room = datakit::RoomDeckSheetPieces();
    datakit::PaintOnlineRoomSeatPieces(room);
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 1024; ++x) {
            const datakit::Rgba p = room.At(x, y);
            if (p.a)
                sheet.Set(x, y, uint32_t(p.a) << 24 | uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
        }
    constexpr int kTile = 36, kRadius = 10;
    // The room's preview backing (0, 500)-(250, 850) is a panel of the window box's own style
    // from (1, 506), so that the box's tiles below are slices of it.
    datakit::PaintSampled(sheet, 1, 506, 249, 849, [](float x, float y) {
        return BoxBorder(datakit::RoundedRectDepth(x - 1.0f, y - 506.0f, 0, 0, 248, 343, float(kRadius)));
    });
    // Corner (1, 506): rounded on the outside.
    datakit::PaintSampled(sheet, 1, 506, 1 + kTile, 506 + kTile, [](float x, float y) {
        const float cx = x - 1.0f, cy = y - 506.0f;
        return BoxBorder(datakit::RoundedRectDepth(cx, cy, 0, 0, 200, 200, float(kRadius)));
    });
    // Horizontal edge (37, 506) and vertical edge (1, 542), painted a few pixels past their cells
    // so that filtering at the far side finds the same picture; the centre (37, 542).
    datakit::PaintSampled(sheet, 37, 506, 37 + kTile + 4, 506 + kTile,
                          [](float, float y) { return BoxBorder(y - 506.0f); });
    datakit::PaintSampled(sheet, 1, 542, 1 + kTile, 542 + kTile + 4,
                          [](float x, float) { return BoxBorder(x - 1.0f); });
    datakit::PaintSampled(sheet, 37, 542, 37 + kTile + 4, 542 + kTile + 4,
                          [](float, float) { return BoxBorder(100.0f); });
    return sheet;
}

} // namespace

void datakit::PaintSpeechBubblePieces(datakit::CPicture& sheet)
{
    datakit::PaintSampled(sheet, 6, 670, 142, 750, BubbleBody);
    PaintTail(sheet, 194, 716, true, false);  // side 1: top, left
    PaintTail(sheet, 194, 674, true, true);   // side 2: top, right
    PaintTail(sheet, 148, 672, false, false); // side 3: bottom, left
    PaintTail(sheet, 148, 714, false, true);  // side 4: bottom, right
}

DATAKIT_GENERATOR(window_pictures)
{
    kit.AddToArchive(kArchive, "prepar_pic5.dat",
                     datakit::TextureFileBytes(WindowBoxSheet().Png()));
}
