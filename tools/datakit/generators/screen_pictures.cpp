// The pictures of the screen fade and of the window frames in data/system.pak (mounted at system/): the loading label
// of system/fade and the frame pieces of the four frame sheets (system/login_pic, system/windows,
// system/shop_pict1, system/user_system with the profile's pieces). The sheets hold only the frame
// pieces so far (and the profile's); whoever
// draws the rest of a sheet adds it here, so that each sheet is made in one place.
#include <vector>

#include "tools/datakit/generators/profile_art.h"
#include "tools/datakit/kit.h"
#include "tools/datakit/picture_file.h"
#include "tools/datakit/generators/coop_window_art.h"
#include "tools/datakit/generators/shop_sheet_art.h"

namespace {

constexpr const char* kArchive = "data/system.pak";

struct SPiece {
    int l, t, r, b;                       // source rectangle, right and bottom included
    bool outerLeft, outerTop, outerRight, outerBottom;
};

// Paints a frame piece: the fill, with the border along the piece's outer sides. The border runs
// 3 px on past the piece's ends, like the fill around it, so that filtered sampling at the end of
// a thin edge piece still finds the border.
void Paint(datakit::CPicture& p, const SPiece& s, uint32_t fill, uint32_t border, int width)
{
    constexpr int kBleed = 3;
    p.FillRect(s.l, s.t, s.r + 1, s.b + 1, fill);
    if (s.outerLeft)
        p.FillRect(s.l, s.t - kBleed, s.l + width, s.b + 1 + kBleed, border);
    if (s.outerTop)
        p.FillRect(s.l - kBleed, s.t, s.r + 1 + kBleed, s.t + width, border);
    if (s.outerRight)
        p.FillRect(s.r + 1 - width, s.t - kBleed, s.r + 1, s.b + 1 + kBleed, border);
    if (s.outerBottom)
        p.FillRect(s.l - kBleed, s.b + 1 - width, s.r + 1 + kBleed, s.b + 1, border);
}

void PaintAll(datakit::CPicture& p, const std::vector<SPiece>& pieces, uint32_t fill,
              uint32_t border, int width, int dx = 0)
{
    // The fill runs a few pixels past every piece first, so that filtered sampling at a piece's
    // edge never reaches empty pixels of the sheet.
    for (const SPiece& s : pieces)
        p.FillRect(s.l + dx - 3, s.t - 3, s.r + dx + 4, s.b + 4, fill);
    for (SPiece s : pieces) {
        s.l += dx;
        s.r += dx;
        Paint(p, s, fill, border, width);
    }
}

// The nine pieces of a 31-pixel frame at the given centre piece.
std::vector<SPiece> NineSlice31(int centreL, int centreT)
{
    return {{centreL, centreT, centreL + 1, centreT + 1, false, false, false, false},
            {6, 127, 37, 158, true, true, false, false},
            {32, 127, 33, 158, false, true, false, false},
            {464, 127, 495, 158, false, true, true, false},
            {6, 162, 37, 163, true, false, false, false},
            {464, 162, 495, 163, false, false, true, false},
            {6, 201, 37, 232, true, false, false, true},
            {32, 201, 33, 232, false, false, false, true},
            {464, 201, 495, 232, false, false, true, true}};
}

} // namespace

DATAKIT_GENERATOR(screen_pictures)
{
    // The loading label of the screen fade, in the rows 100..129.
    datakit::CPicture fade(256, 256, 0x00000000u);
    fade.Label("LOADING", 90, 104, 3, 0xFFFFFFFFu);
    kit.AddToArchive(kArchive, "fade.dat", datakit::TextureFileBytes(fade.Png()));

    // Skin 0, the tooltips' frame: light paper in a slate border, so that their grey text reads.
    datakit::CPicture login(512, 256, 0);
    PaintAll(login, NineSlice31(34, 160), 0xF4FBF8EEu, 0xFF56647Au, 3);
    kit.AddToArchive(kArchive, "login_pic.dat", datakit::TextureFileBytes(login.Png()));

    // Skin 1, the random-pick filter window's frame: warm paper in a brown border, so that its
    // grey text (0x5A5A5A) reads at better than 4.5 to 1.
    datakit::CPicture windows(512, 512, 0);
    PaintAll(windows, NineSlice31(34, 180), 0xF4F6EEDCu, 0xFF6A4A2Au, 4);
    // The frame open on the right, with its tab.
    PaintAll(windows,
             {{66, 22, 67, 23, false, false, false, false},
              {2, 2, 37, 15, true, true, false, false},
              {40, 2, 41, 15, false, true, false, false},
              {2, 18, 37, 19, true, false, false, false},
              {2, 79, 37, 99, true, false, false, true},
              {40, 79, 41, 99, false, false, false, true},
              {10, 446, 27, 511, true, true, true, true}},
             0xE0183028u, 0xFF90F0B0u, 3);
    kit.AddToArchive(kArchive, "windows.dat", datakit::TextureFileBytes(windows.Png()));

    datakit::CPicture shop(1024, 1024, 0);
    PaintAll(shop,
             {{300, 200, 301, 201, false, false, false, false},
              {48, 18, 69, 62, true, true, false, false},
              {72, 18, 73, 62, false, true, false, false},
              {730, 18, 751, 62, false, true, true, false},
              {48, 70, 69, 71, true, false, false, false},
              {730, 70, 751, 71, false, false, true, false},
              {48, 363, 69, 382, true, false, false, true},
              {72, 363, 73, 382, false, false, false, true},
              {730, 363, 751, 382, false, false, true, true}},
             0xE0402030u, 0xFFF0B0C8u, 4);
    // The card reveal's caption strip and grade rosettes, where the frame pieces leave room.
    datakit::Canvas reveal(1024, 1024, datakit::Rgba{0, 0, 0, 0});
    datakit::PaintShopRevealPieces(reveal);
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 1024; ++x)
            if (const datakit::Rgba p = reveal.At(x, y); p.a)
                shop.Set(x, y, uint32_t(p.a) << 24 | uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
    kit.AddToArchive(kArchive, "shop_pict1.dat", datakit::TextureFileBytes(shop.Png()));

    // Two tabs open at the bottom, the second 800 pixels to the right in another colour.
    datakit::CPicture user(1024, 1024, 0);
    const std::vector<SPiece> tab = {{100, 460, 101, 461, false, false, false, false},
                                     {3, 443, 24, 464, true, true, false, false},
                                     {30, 443, 31, 464, false, true, false, false},
                                     {176, 443, 197, 464, false, true, true, false},
                                     {3, 470, 24, 471, true, false, false, false},
                                     {176, 470, 197, 471, false, false, true, false}};
    PaintAll(user, tab, 0xE0203040u, 0xFFB0C8F0u, 3);
    PaintAll(user, tab, 0xE0402020u, 0xFFF0C0A0u, 3, 800);
    datakit::PaintProfileSheetPieces(user);
    datakit::Canvas symbols(1024, 1024, datakit::Rgba{0, 0, 0, 0});
    datakit::PaintCoopRatingSymbols(symbols);
    for (int y = 500; y < 760; ++y)
        for (int x = 190; x < 830; ++x)
            if (const datakit::Rgba p = symbols.At(x, y); p.a)
                user.Set(x, y, uint32_t(p.a) << 24 | uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
    kit.AddToArchive(kArchive, "user_system.dat", datakit::TextureFileBytes(user.Png()));
}
