/*
 * Draws a window frame from pieces, each pairing a source rectangle on a sheet with a destination
 * tied to the window's edges. Game_DrawWindowFrame gets the texture from Sheet and the piece list
 * from Pieces, then turns each edge into a screen coordinate with Resolve. Corners keep a fixed
 * size while the thin strips between them stretch, so one table serves windows of different sizes.
 * The tables are built on the first call of Pieces and then reused, and their order is the drawing
 * order.
 */
#include "shell/window_frames.h"

#include <algorithm>
#include <vector>

#include "engine/graphics/texture.h"
#include "shell/interface_sheets.h"

namespace {

// One piece: destination as offsets from the rectangle's edges, source on the sheet.
enum EEdge { L, T, R, B };
// An offset counts rightwards or downwards from its edge, so pieces inside the window use negative
// ones for R and B: {R, -31} with right = 400 resolves to 369.
struct SCoord {
    EEdge edge;
    int offset;
};
struct SPiece {
    SCoord dl, dt, dr, db;
    int sl, st, sr, sb;
};

int Resolve(SCoord c, int left, int top, int right, int bottom)
{
    switch (c.edge) {
    case L: return left + c.offset;
    case T: return top + c.offset;
    case R: return right + c.offset;
    default: return bottom + c.offset;
    }
}

// Skins 0 and 1: 31-pixel borders (the centre piece differs).
std::vector<SPiece> Border31(int centreTop)
{
    // The centre comes first, then the top row, the sides and the bottom row. The window should be
    // at least 62 pixels each way, or the left 31 and right -31 edges cross.
    return {{{L, 31}, {T, 31}, {R, -31}, {B, -31}, 34, centreTop, 35, centreTop + 1},
            {{L, 0}, {T, 0}, {L, 31}, {T, 31}, 6, 127, 37, 158},
            {{L, 31}, {T, 0}, {R, -31}, {T, 31}, 32, 127, 33, 158},
            {{R, -31}, {T, 0}, {R, 0}, {T, 31}, 464, 127, 495, 158},
            {{L, 0}, {T, 31}, {L, 31}, {B, -31}, 6, 162, 37, 163},
            {{R, -31}, {T, 31}, {R, 0}, {B, -31}, 464, 162, 495, 163},
            {{L, 0}, {B, -31}, {L, 31}, {B, 0}, 6, 201, 37, 232},
            {{L, 31}, {B, -31}, {R, -31}, {B, 0}, 32, 201, 33, 232},
            {{R, -31}, {B, -31}, {R, 0}, {B, 0}, 464, 201, 495, 232}};
}

const std::vector<SPiece>& Pieces(int skin)
{
    static const std::vector<SPiece> skin0 = Border31(160);
    static const std::vector<SPiece> skin1 = Border31(180);
    // The centre starts at 18 and 30, inside the 22 by 45 corner, so the borders must follow it to
    // cover its rim. Source ends are inclusive: columns 48 to 69 are 22 pixels, the width of the
    // left border.
    static const std::vector<SPiece> skin2 = {
        {{L, 18}, {T, 30}, {R, -18}, {B, -20}, 300, 200, 301, 201},
        {{L, 0}, {T, 0}, {L, 22}, {T, 45}, 48, 18, 69, 62},
        {{L, 22}, {T, 0}, {R, -22}, {T, 45}, 72, 18, 73, 62},
        {{R, -22}, {T, 0}, {R, 0}, {T, 45}, 730, 18, 751, 62},
        {{L, 0}, {T, 45}, {L, 22}, {B, -20}, 48, 70, 69, 71},
        {{R, -22}, {T, 45}, {R, 0}, {B, -20}, 730, 70, 751, 71},
        {{L, 0}, {B, -20}, {L, 22}, {B, 0}, 48, 363, 69, 382},
        {{L, 22}, {B, -20}, {R, -22}, {B, 0}, 72, 363, 73, 382},
        {{R, -22}, {B, -20}, {R, 0}, {B, 0}, 730, 363, 751, 382}};
    // No bottom border here: the centre and both sides run down to the window's bottom edge.
    static const std::vector<SPiece> skin3 = {
        {{L, 22}, {T, 5}, {R, -22}, {B, 0}, 100, 460, 101, 461},
        {{L, 0}, {T, 0}, {L, 22}, {T, 22}, 3, 443, 24, 464},
        {{L, 22}, {T, 0}, {R, -22}, {T, 22}, 30, 443, 31, 464},
        {{R, -22}, {T, 0}, {R, 0}, {T, 22}, 176, 443, 197, 464},
        {{L, 0}, {T, 22}, {L, 22}, {B, 0}, 3, 470, 24, 471},
        {{R, -22}, {T, 22}, {R, 0}, {B, 0}, 176, 470, 197, 471}};
    // Skin 3 shifted 800 pixels right on the same sheet, so a change to skin3 changes this one
    // too; skin3 has to be initialised first.
    static const std::vector<SPiece> skin4 = [] {
        std::vector<SPiece> moved = skin3;
        for (SPiece& p : moved) {
            p.sl += 800;
            p.sr += 800;
        }
        return moved;
    }();
    // Has no right border: the centre and the horizontal strips reach the right edge. The last
    // piece is an 18 by 66 ornament at its source size, drawn over the left column and so kept at
    // the end; it begins 88 pixels above the bottom.
    static const std::vector<SPiece> skin5 = {
        {{L, 36}, {T, 14}, {R, 0}, {B, -14}, 66, 22, 67, 23},
        {{L, 0}, {T, 0}, {L, 36}, {T, 14}, 2, 2, 37, 15},
        {{L, 36}, {T, 0}, {R, 0}, {T, 14}, 40, 2, 41, 15},
        {{L, 0}, {T, 14}, {L, 36}, {B, -20}, 2, 18, 37, 19},
        {{L, 0}, {B, -21}, {L, 36}, {B, 0}, 2, 79, 37, 99},
        {{L, 36}, {B, -21}, {R, 0}, {B, 0}, 40, 79, 41, 99},
        {{L, 9}, {B, -88}, {L, 27}, {B, -22}, 10, 446, 27, 511}};
    // A static empty list, because the function returns a reference and a temporary would be gone
    // by then.
    static const std::vector<SPiece> none;
    switch (skin) {
    case 0: return skin0;
    case 1: return skin1;
    case 2: return skin2;
    case 3: return skin3;
    case 4: return skin4;
    case 5: return skin5;
    default: return none;
    }
}

CTexture* Entry(const std::vector<CTexture*>& sheets, size_t i)
{
    // A list too short for the index yields null, which the drawing code treats as nothing to
    // draw.
    return i < sheets.size() ? sheets[i] : nullptr;
}

CTexture* Sheet(int skin)
{
    // The cases must match the tables in Pieces, whose source coordinates only make sense on the
    // sheet chosen here.
    switch (skin) {
    case 0: return Entry(g_LoginSheets, 1);
    case 1:
    case 5: return g_WindowSheet;
    case 2: return Entry(g_ShopSheets, 1);
    case 3:
    case 4: return g_UserSheet;
    default: return nullptr;
    }
}

} // namespace

void Game_DrawWindowFrame(int left, int top, int right, int bottom, int skin, uint32_t color)
{
    CTexture* sheet = Sheet(skin);
    if (!sheet || !sheet->IsLoaded())
        return;
    // Skin 1 reads its pieces inset by half a texel, the others inclusive of their last pixels.
    for (const SPiece& p : Pieces(skin)) {
        int dl = Resolve(p.dl, left, top, right, bottom), dt = Resolve(p.dt, left, top, right, bottom);
        int dr = Resolve(p.dr, left, top, right, bottom), db = Resolve(p.db, left, top, right, bottom);
        if (skin == 1)
            sheet->DrawRect(dl, dt, dr, db, 0.0f, p.sl, p.st, p.sr, p.sb, color, BLEND_ALPHA);
        else
            sheet->DrawRectInclusive(dl, dt, dr, db, 0.0f, p.sl, p.st, p.sr, p.sb, color, BLEND_ALPHA);
    }
}
