/*
 * Paints the pictures of the pop-up notices and of the season and event banners from plates,
 * polygons, discs and lettering. The two strip functions draw onto a sheet the caller owns, while
 * the others build a canvas of their own and return it. Titles and colours come from constant
 * tables, so nothing is remembered between calls. Shapes painted later cover earlier ones, so a
 * picture is built in order: background, then motif, then title.
 */
#include "tools/datakit/generators/notice_art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/datakit/generators/board_piece_art.h"
#include "tools/datakit/generators/frontend_art.h"
#include "tools/datakit/generators/piece_art.h"

namespace datakit {
namespace {

// Every canvas made here starts from this colour, so whatever is not painted over stays
// transparent.
constexpr Rgba kClear{0, 0, 0, 0};
constexpr float kPi = 3.14159265f;

// The rim colour does three jobs in PaintStrip: the plate's edge, part of the tails' mixed colour,
// and the outline of the title.
struct SStripStyle {
    const char* title;
    Rgba top, bottom, rim;
};

// Strip 1 is the general one ("unlocked"), 3 the item notices' alternate.
const SStripStyle kStrips[9] = {
    {"UNLOCKED!", {255, 214, 96, 255}, {236, 140, 30, 255}, {150, 70, 10, 255}},
    {"NEW FIELD!", {150, 232, 170, 255}, {40, 160, 90, 255}, {20, 90, 50, 255}},
    {"NEW ITEMS!", {160, 214, 255, 255}, {50, 120, 220, 255}, {20, 60, 130, 255}},
    {"NEW PICTURE!", {214, 190, 255, 255}, {130, 80, 220, 255}, {70, 40, 130, 255}},
    {"SOMETHING NEW!", {255, 236, 150, 255}, {220, 170, 40, 255}, {130, 90, 10, 255}},
    {"A GIFT!", {255, 190, 190, 255}, {220, 70, 70, 255}, {120, 30, 30, 255}},
    {"NEW CARD!", {255, 200, 150, 255}, {220, 100, 40, 255}, {120, 50, 20, 255}},
    {"GOOD NEWS!", {190, 240, 240, 255}, {40, 170, 180, 255}, {20, 90, 100, 255}},
    {"NEW PET!", {255, 200, 226, 255}, {230, 100, 160, 255}, {130, 40, 90, 255}},
};

// White headline letters with a coloured outline `width` wide and a soft shadow below right.
SLettering Headline(Rgba outline, int width, uint8_t shadow)
{
    // The shadow's offset grows with the outline so that it still shows beyond it: width 3 gives
    // (2, 3) and width 4 gives (3, 4). The shadow argument is its alpha, from 0 to 255.
    SLettering style;
    style.top = Rgba{255, 255, 255, 255};
    style.bottom = Rgba{255, 246, 225, 255};
    style.outline = outline;
    style.outlineWidth = width;
    style.shadow = Rgba{0, 0, 0, shadow};
    style.shadowDx = width - 1;
    style.shadowDy = width;
    return style;
}

// A ribbon: a rounded plate with swallow-tailed ends behind it, the headline in white.
void PaintStrip(Canvas& c, int l, int t, const SStripStyle& s)
{
    // The full strip width, from which the right half is mirrored. The height has no constant: the
    // vertical offsets below run from t + 10 to t + 96.
    const int w = 298;
    const Rgba tail = Mix(s.bottom, s.rim, 0.4f);
    // Side 0 is the left tail and side 1 its mirror image. The fifth point pulls the outer edge
    // inwards to make the swallow tail: at l = 718 the left tail spans x 720 to 764 with its notch
    // at 736, and the right one 1014 to 970 with its notch at 998.
    for (int side = 0; side < 2; ++side) {
        const float x0 = side == 0 ? float(l) + 2 : float(l + w) - 2;
        const float x1 = side == 0 ? float(l) + 46 : float(l + w) - 46;
        const float notch = side == 0 ? float(l) + 18 : float(l + w) - 18;
        Polygon(c, {{x0, float(t) + 40}, {x1, float(t) + 40}, {x1, float(t) + 96}, {x0, float(t) + 96},
                    {notch, float(t) + 68}},
                tail);
    }
    // The plate must come after the tails. It starts at l + 22 and ends at t + 86, so it hides
    // their inner ends, and they show only at the sides and in the ten rows below it.
    SPlate plate{s.top, s.bottom, s.rim, 4.0f, 18.0f, 0.4f, Rgba{s.rim.r, s.rim.g, s.rim.b, 70}};
    Plate(c, l + 22, t + 10, l + w - 22, t + 86, plate);
    for (int k = 0; k < 2; ++k) { // sparkles in the corners
        const float x = k == 0 ? float(l) + 40 : float(l + w) - 40;
        c.Star(x, float(t) + 22, 9, 3, 4, Rgba{255, 255, 255, 230});
    }
    // The title goes on last, in a box 18 pixels inside the plate's sides, so a long title has no
    // more than 218 pixels of width.
    Lettering(c, s.title, l + 40, t + 18, l + w - 40, t + 80, 46, EFace::Bold, Headline(s.rim, 3, 90));
}

} // namespace

void PaintNoticeStrips(Canvas& sheet)
{
    // n counts from 1 to match the sheet's layout, hence the n - 1 into the table. Strip 1 has its
    // top at y 8 and strip 9 at y 968, where the tails end at y 1064, so the sheet has to reach at
    // least that far down and 1016 pixels across.
    for (int n = 1; n <= 9; ++n)
        PaintStrip(sheet, 718, 120 * n - 112, kStrips[n - 1]);
}

void PaintMascotRevealStrip(Canvas& sheet)
{
    // PaintStrip draws from 10 rows below the top it is given, so 371 puts the plate at y 381 to
    // 457 and the tails' ends at y 467.
    PaintStrip(sheet, 140, 371, SStripStyle{"NEW COLOUR!", {255, 226, 130, 255}, {250, 120, 60, 255}, {140, 50, 20, 255}});
}

// The band's stripes: soft white diagonal bars on clear, 260 x 50 at (0, 50), repeating every 26
// pixels along their length so that copies 260 pixels apart meet without a seam.
Canvas DiceRollSheet()
{
    Canvas c(512, 256, kClear);
    for (int y = 50; y < 100; ++y)
        for (int x = 0; x < 260; ++x) {
            // u is the position within one 26-pixel period. Each row down shifts the pattern 0.6
            // pixels to the left, which makes the slant. The seamless join needs the width to be a
            // multiple of the period: 260 is ten of them, so x = 260 would give the same u as x =
            // 0.
            const float u = std::fmod(float(x) + float(y - 50) * 0.6f, 26.0f);
            const float bar = u < 11.0f ? 1.0f : 0.0f;
            // Softens the bar's two sides: with u below 1.5 or above 9.5 the pixel gets 0.6
            // coverage, and between them full coverage. At (0, 60) u is 6, so the pixel is solid;
            // at (25, 50) u is 25, past the bar's 11, so it stays clear.
            const float edge = std::min(std::fabs(u - 0.5f), std::fabs(u - 10.5f));
            const float a = bar * (edge < 1.0f ? 0.6f : 1.0f);
            if (a > 0.0f)
                c.Plot(x, y, Rgba{255, 255, 255, 200}, a);
        }
    return c;
}

// The picture of a won home mark: the mark, large, over golden rays and a soft glow.
Canvas HomeMarkNotice(int id)
{
    Canvas c(256, 256, kClear);
    c.Glow(128, 128, 126, Rgba{255, 236, 150, 200});
    // Twelve rays, one every 30 degrees, each reaching 7.5 degrees to either side of its axis, so
    // rays and gaps are equally wide. Their outer corners lie 124 pixels from the centre, which
    // keeps them inside the 256-pixel canvas.
    for (int k = 0; k < 12; ++k) {
        const float a = float(k) * kPi / 6.0f, da = kPi / 24.0f;
        Polygon(c, {{128.0f, 128.0f},
                    {128.0f + 124.0f * std::cos(a - da), 128.0f + 124.0f * std::sin(a - da)},
                    {128.0f + 124.0f * std::cos(a + da), 128.0f + 124.0f * std::sin(a + da)}},
                Rgba{255, 210, 80, 120});
    }
    // The disc covers the rays' crowded inner ends, leaving them clearest between radius 84 and
    // 124, and gives the mark a pale ground.
    c.Disc(128, 128, 84, Rgba{255, 250, 230, 200});
    // The four player colours repeat through the ids, so id 5 takes colour 1. The id must not be
    // negative, since the remainder would then be a negative index.
    const Canvas mark = pieces::HomeMark(id, pieces::kPlayerColours[id % 4]);
    Paste(c, mark, 128.0f, 128.0f, 0.0f, 1.6f);
    return c;
}

namespace {

// Unlike the strips, a season has its own title outline, ink, apart from the plate's rim. On the
// three light plates it is darker than the rim; on the dark pumpkin plate it is lighter.
struct SSeason {
    const char* title;
    Rgba top, bottom, rim, ink;
};

// The order is fixed: the index is the season number, and the switch in SeasonHeader picks the
// motif by the same number.
const SSeason kSeasons[4] = {
    {"Sweet Hearts Festival", {255, 214, 226, 255}, {240, 120, 160, 255}, {150, 40, 80, 255}, {120, 20, 60, 255}},
    {"Spring Blossom Hunt", {226, 250, 214, 255}, {150, 214, 120, 255}, {60, 130, 50, 255}, {40, 100, 40, 255}},
    {"Summer Beach Days", {190, 236, 255, 255}, {60, 170, 230, 255}, {20, 90, 150, 255}, {10, 70, 130, 255}},
    {"Pumpkin Night", {120, 90, 160, 255}, {40, 30, 70, 255}, {240, 140, 40, 255}, {255, 170, 60, 255}},
};

// (x, y) is the centre of a piece 44 by 32 pixels; the darker line across the middle divides it in
// two.
void Chocolate(Canvas& c, float x, float y)
{
    Plate(c, int(x) - 22, int(y) - 16, int(x) + 22, int(y) + 16,
          SPlate{{140, 80, 50, 255}, {90, 50, 30, 255}, {60, 30, 20, 255}, 2.0f, 6.0f, 0.3f, kClear});
    c.Rect(int(x) - 20, int(y) - 2, int(x) + 20, int(y) + 1, Rgba{70, 40, 25, 255});
}

// Five petals stand at distance r from the centre, each 0.75 r in radius, so they overlap and the
// flower reaches 1.75 r: with r = 13, nearly 23 pixels. The yellow middle is painted last to cover
// the petals' inner edges.
void Flower(Canvas& c, float x, float y, float r, Rgba petal)
{
    for (int k = 0; k < 5; ++k) {
        const float a = float(k) * 2.0f * kPi / 5.0f;
        c.Disc(x + r * std::cos(a), y + r * std::sin(a), r * 0.75f, petal);
    }
    c.Disc(x, y, r * 0.55f, Rgba{255, 220, 80, 255});
}

// Three overlapping lobes make the ribbed body, 1.05 r to either side and 0.85 r up and down. A
// lighter, narrower lobe over the middle one leaves the darker colour showing as ribs, and the
// face has to follow all of them.
void Pumpkin(Canvas& c, float x, float y, float r)
{
    c.Rect(int(x) - 3, int(y - r) - 12, int(x) + 4, int(y - r) + 4, Rgba{70, 110, 40, 255});
    for (int k = -1; k <= 1; ++k)
        c.Ellipse(x + float(k) * r * 0.45f, y, r * 0.6f, r * 0.85f, Rgba{230, 120, 30, 255});
    c.Ellipse(x, y, r * 0.5f, r * 0.85f, Rgba{250, 150, 50, 255});
    Polygon(c, {{x - r * 0.5f, y - r * 0.2f}, {x - r * 0.2f, y - r * 0.2f}, {x - r * 0.35f, y - r * 0.45f}},
            Rgba{60, 30, 10, 255});
    Polygon(c, {{x + r * 0.5f, y - r * 0.2f}, {x + r * 0.2f, y - r * 0.2f}, {x + r * 0.35f, y - r * 0.45f}},
            Rgba{60, 30, 10, 255});
    Polygon(c, {{x - r * 0.45f, y + r * 0.2f}, {x + r * 0.45f, y + r * 0.2f}, {x, y + r * 0.45f}},
            Rgba{60, 30, 10, 255});
}

} // namespace

Canvas SeasonHeader(int season)
{
    // The season must be 0 to 3, because it indexes the table before the switch is reached; the
    // default case is season 3, not a fallback for other numbers.
    const SSeason& s = kSeasons[season];
    Canvas c(512, 256, kClear);
    Plate(c, 8, 40, 504, 216, SPlate{s.top, s.bottom, s.rim, 5.0f, 28.0f, 0.35f, Rgba{s.rim.r, s.rim.g, s.rim.b, 70}});
    switch (season) {
    case 0:
        // Even hearts sit along the bottom edge and odd ones along the top, from x 40 to x 470,
        // leaving the middle to the title.
        for (int k = 0; k < 6; ++k)
            Heart(c, 40.0f + 86.0f * float(k), k % 2 ? 58.0f : 196.0f, 34.0f, Rgba{230, 50, 90, 255});
        Chocolate(c, 60, 120);
        Chocolate(c, 452, 130);
        break;
    case 1:
        for (int k = 0; k < 7; ++k)
            Flower(c, 36.0f + 73.0f * float(k), k % 2 ? 56.0f : 200.0f, 13.0f,
                   k % 3 == 0 ? Rgba{255, 170, 200, 255} : k % 3 == 1 ? Rgba{255, 255, 255, 255} : Rgba{190, 160, 255, 255});
        break;
    case 2:
        c.Disc(452, 78, 34, Rgba{255, 220, 80, 255});
        c.Glow(452, 78, 60, Rgba{255, 240, 150, 150});
        // The sea is drawn column by column under a sine wave between y 184 and 196, with four
        // rows of foam on top. At x = 12 the wave is at 194, so rows 194 to 197 are white and 198
        // to 213 blue, ending just above the plate's lower edge at 216.
        for (int x = 12; x < 500; ++x) {
            const float wave = 190.0f + 6.0f * std::sin(float(x) * 0.07f);
            for (int y = int(wave); y < 214; ++y)
                c.Plot(x, y, y < int(wave) + 4 ? Rgba{255, 255, 255, 255} : Rgba{30, 130, 200, 255}, 1.0f);
        }
        Polygon(c, {{60, 200}, {90, 90}, {120, 200}}, Rgba{240, 80, 70, 255}); // a parasol
        Polygon(c, {{30, 110}, {90, 80}, {150, 110}}, Rgba{255, 255, 255, 255});
        break;
    default:
        c.Disc(460, 74, 28, Rgba{255, 250, 210, 255});
        // A second disc, shifted up and to the right, covers part of the moon and leaves a
        // crescent at the lower left.
        c.Disc(472, 66, 24, s.bottom);
        Pumpkin(c, 62, 170, 36);
        Pumpkin(c, 450, 178, 28);
        break;
    }
    Lettering(c, s.title, 80, 80, 432, 176, 60, EFace::BoldOblique, Headline(s.ink, 4, 80));
    return c;
}

Canvas SummerChallengerPicture()
{
    Canvas c(256, 256, kClear);
    // The two starbursts go down first, the larger behind the smaller, so that the darker one
    // shows as a border around the light one.
    FillPolygon(c, StarPoints(128, 128, 124, 70, 12), Rgba{255, 200, 60, 255});
    FillPolygon(c, StarPoints(128, 128, 104, 62, 12, 0.13f), Rgba{255, 240, 150, 255});
    c.Disc(128, 118, 46, Rgba{250, 214, 180, 255});
    c.Rect(84, 100, 172, 122, Rgba{40, 60, 120, 255}); // the mask
    c.Disc(110, 110, 7, Rgba{255, 255, 255, 255});
    c.Disc(146, 110, 7, Rgba{255, 255, 255, 255});
    Polygon(c, {{84, 100}, {60, 86}, {70, 112}}, Rgba{40, 60, 120, 255});
    // The shoulders begin at y 164, exactly where the head's disc ends (118 + 46), so moving one
    // means moving the other.
    Polygon(c, {{80, 164}, {176, 164}, {196, 230}, {60, 230}}, Rgba{40, 60, 120, 255});
    c.Star(128, 196, 18, 7, 5, Rgba{255, 220, 80, 255});
    return c;
}

Canvas AnniversaryPicture()
{
    Canvas c(256, 256, kClear);
    // The tails start at y 150, well inside the badge, and are painted before it, so the discs
    // hide their tops and only the notched ends hang out below.
    for (int k = 0; k < 2; ++k) // the ribbon tails
        Polygon(c, {{k ? 140.0f : 80.0f, 150.0f}, {k ? 176.0f : 116.0f, 150.0f}, {k ? 190.0f : 102.0f, 248.0f},
                    {k ? 166.0f : 90.0f, 230.0f}, {k ? 150.0f : 66.0f, 248.0f}},
                Rgba{200, 40, 60, 255});
    // Discs of shrinking radius make the rings: 8 pixels of dark edge, 16 of gold, then the light
    // face that carries the lettering.
    c.Disc(128, 110, 100, Rgba{150, 100, 20, 255});
    c.Disc(128, 110, 92, Rgba{240, 190, 60, 255});
    c.Disc(128, 110, 76, Rgba{255, 226, 120, 255});
    SLettering style;
    style.top = Rgba{200, 60, 40, 255};
    style.bottom = Rgba{150, 30, 20, 255};
    style.outline = Rgba{255, 250, 230, 255};
    style.outlineWidth = 3;
    Lettering(c, "5", 88, 46, 168, 140, 96, EFace::Bold, style);
    Lettering(c, "YEARS", 70, 140, 186, 172, 28, EFace::Bold, style);
    return c;
}

} // namespace datakit


namespace datakit {
namespace {

struct SBannerStyle {
    const char* name;
    const char* title;
    Rgba top, bottom, rim;
    int motif; // 0 hearts, 1 flowers, 2 beach, 3 pumpkins, 4 snow, 5 crest, 6 stars, 7 pawns, 8 tiles, 9 presents, 10 badge
};

// The first row is also what EventBanner falls back on for a name it does not find, so putting
// another row in front changes that fallback.
const SBannerStyle kBanners[] = {
    {"event_halloween", "HALLOWEEN", {110, 80, 150, 255}, {40, 28, 70, 255}, {240, 140, 40, 255}, 3},
    {"event_summer", "SUMMER FUN", {190, 236, 255, 255}, {60, 170, 230, 255}, {20, 90, 150, 255}, 2},
    {"event_summer_2", "SUMMER CUP", {200, 245, 230, 255}, {50, 190, 200, 255}, {20, 100, 120, 255}, 2},
    {"event_valentines", "SWEET HEARTS", {255, 214, 226, 255}, {240, 120, 160, 255}, {150, 40, 80, 255}, 0},
    {"event_valentines2", "SWEET HEARTS", {255, 200, 214, 255}, {220, 90, 130, 255}, {130, 30, 70, 255}, 0},
    {"event_school", "SCHOOL DAYS", {230, 236, 255, 255}, {110, 130, 210, 255}, {40, 50, 120, 255}, 5},
    {"event_xmas", "WINTER FEST", {210, 235, 255, 255}, {90, 140, 220, 255}, {30, 60, 130, 255}, 4},
    {"event_xp", "DOUBLE STARS", {255, 240, 170, 255}, {240, 170, 40, 255}, {140, 90, 10, 255}, 6},
    {"event_units", "NEW FRIENDS", {214, 250, 214, 255}, {100, 200, 110, 255}, {30, 110, 40, 255}, 7},
    {"event_fields", "NEW FIELDS", {226, 244, 210, 255}, {130, 190, 90, 255}, {60, 110, 30, 255}, 8},
    {"event_drop", "MORE GIFTS", {255, 220, 210, 255}, {230, 100, 90, 255}, {120, 40, 30, 255}, 9},
    {"event_chara01", "GUEST STAR", {240, 220, 255, 255}, {160, 110, 230, 255}, {80, 40, 130, 255}, 10},
    {"event_chara02", "GUEST STAR", {220, 240, 255, 255}, {100, 160, 230, 255}, {40, 70, 130, 255}, 10},
    {"event_chara03", "GUEST STAR", {255, 236, 214, 255}, {230, 150, 90, 255}, {130, 70, 30, 255}, 10},
};

// Paints over the finished plate and under the title. Only the rim colour is passed in, so motifs
// that need another colour of the plate have to spell it out.
void BannerMotif(Canvas& c, int motif, Rgba rim)
{
    switch (motif) {
    case 0:
        for (int k = 0; k < 5; ++k)
            Heart(c, 22.0f + 53.0f * float(k), k % 2 ? 22.0f : 106.0f, 18.0f, Rgba{230, 50, 90, 255});
        Chocolate(c, 28, 64);
        Chocolate(c, 228, 64);
        break;
    case 1:
        for (int k = 0; k < 6; ++k)
            Flower(c, 20.0f + 43.0f * float(k), k % 2 ? 20.0f : 108.0f, 8.0f, Rgba{255, 170, 200, 255});
        break;
    case 2:
        c.Disc(222, 28, 16, Rgba{255, 220, 80, 255});
        for (int x = 6; x < 250; ++x) {
            const float wave = 98.0f + 4.0f * std::sin(float(x) * 0.1f);
            for (int y = int(wave); y < 122; ++y)
                c.Plot(x, y, y < int(wave) + 3 ? Rgba{255, 255, 255, 255} : Rgba{30, 130, 200, 255}, 1.0f);
        }
        Polygon(c, {{20, 100}, {36, 40}, {52, 100}}, Rgba{240, 80, 70, 255});
        break;
    case 3:
        Pumpkin(c, 30, 86, 18);
        Pumpkin(c, 226, 90, 15);
        c.Disc(224, 26, 14, Rgba{255, 250, 210, 255});
        // This disc cuts the moon to a crescent. Its colour repeats the bottom colour of the
        // event_halloween row, so the two should change together.
        c.Disc(231, 22, 12, Rgba{40, 28, 70, 255});
        break;
    case 4:
        for (int k = 0; k < 9; ++k) {
            const float x = 14.0f + 29.0f * float(k), y = k % 2 ? 18.0f : 108.0f;
            c.Star(x, y, 9, 2, 6, Rgba{255, 255, 255, 255});
        }
        // The snow bank is the upper part of a flat ellipse centred on the plate's lower edge, at
        // y 126; the rest falls below the picture.
        c.Ellipse(128, 126, 130, 12, Rgba{255, 255, 255, 230});
        break;
    case 5: // a crest: a shield with a book and a star
        Polygon(c, {{14, 26}, {52, 26}, {52, 70}, {33, 100}, {14, 70}}, rim);
        Polygon(c, {{18, 30}, {48, 30}, {48, 68}, {33, 94}, {18, 68}}, Rgba{250, 220, 90, 255});
        c.Rect(23, 50, 43, 64, Rgba{255, 255, 255, 255});
        c.Rect(32, 50, 34, 64, rim);
        c.Star(33, 41, 7, 3, 5, rim);
        break;
    case 6:
        for (int k = 0; k < 6; ++k)
            c.Star(20.0f + 43.0f * float(k), k % 2 ? 18.0f : 110.0f, 11, 5, 5, Rgba{255, 250, 200, 255});
        break;
    case 7:
        for (int k = 0; k < 4; ++k) {
            const Rgba colours[4] = {{250, 80, 80, 255}, {250, 210, 60, 255}, {90, 160, 250, 255}, {250, 250, 250, 255}};
            // Pawns 0 and 1 stand at the left, at x 16 and 34, and pawns 2 and 3 at the right, at
            // x 204 and 222.
            const float x = k < 2 ? 16.0f + 18.0f * float(k) : 204.0f + 18.0f * float(k - 2);
            c.Disc(x, 74, 9, colours[k]);
            c.Ellipse(x, 98, 10, 14, colours[k]);
        }
        break;
    case 8:
        for (int k = 0; k < 3; ++k) {
            // Each tile is 22 pixels wide but steps only 12, so it overlaps the one before. The
            // last ends at x 58, short of the title box that starts at 62 for this motif.
            c.Rect(12 + 12 * k, 40 + 12 * k, 34 + 12 * k, 62 + 12 * k, Rgba{90, 160, 60, 255});
            c.Rect(14 + 12 * k, 42 + 12 * k, 32 + 12 * k, 60 + 12 * k, Rgba{200, 240, 150, 255});
        }
        break;
    case 9:
        for (float x : {32.0f, 224.0f}) {
            c.Rect(int(x) - 16, 58, int(x) + 16, 90, Rgba{220, 50, 60, 255});
            c.Rect(int(x) - 3, 58, int(x) + 3, 90, Rgba{255, 215, 70, 255});
            c.Rect(int(x) - 19, 50, int(x) + 19, 60, Rgba{240, 80, 90, 255});
        }
        break;
    default: // a round badge with a star and a ribbon
        c.Disc(34, 60, 26, rim);
        c.Disc(34, 60, 22, Rgba{255, 220, 90, 255});
        c.Star(34, 60, 14, 6, 5, rim);
        Polygon(c, {{22, 82}, {30, 82}, {26, 110}, {18, 102}}, rim);
        Polygon(c, {{38, 82}, {46, 82}, {50, 102}, {42, 110}}, rim);
        break;
    }
}

} // namespace

bool IsEventBanner(const std::string& name)
{
    // The match is exact and case-sensitive. EventBanner returns a picture for any name, so this
    // is the way to tell whether a name really has one.
    for (const SBannerStyle& b : kBanners)
        if (name == b.name)
            return true;
    return false;
}

Canvas EventBanner(const std::string& name)
{
    const SBannerStyle* style = &kBanners[0];
    for (const SBannerStyle& b : kBanners)
        if (name == b.name)
            style = &b;
    Canvas c(256, 128, kClear);
    Plate(c, 2, 2, 254, 126, SPlate{style->top, style->bottom, style->rim, 4.0f, 16.0f, 0.35f, kClear});
    BannerMotif(c, style->motif, style->rim);
    // Motifs 5 and 7 to 10 put a figure at the left, so their title box moves right to x 62 to
    // 246. The others decorate mainly the edges and use 40 to 222, which is nearly as wide (182
    // pixels against 184) but closer to the middle.
    const bool wideMotif = style->motif == 5 || style->motif >= 7;
    Lettering(c, style->title, wideMotif ? 62 : 40, 34, 246 - (wideMotif ? 0 : 24), 94, 40, EFace::BoldOblique,
              Headline(style->rim, 3, 80));
    return c;
}

} // namespace datakit
