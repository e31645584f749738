// The match intro's pieces. On system/prepar_sys: a label per controller kind (empty, local human,
// remote human, computer, remote computer: a coloured plate with a small emblem) and a plate per
// line-up place in the players' colours. The sheet system/prepar_pic4 (512 x 512): the countdown
// panel while the digits run at (0, 0)-(299, 219), the panel once they are over at
// (0, 220)-(299, 439), and the empty seat at (300, 0)-(479, 199). Unlabelled: the intro writes the
// digits and names over them.
#include "tools/datakit/generators/room_intro_art.h"

#include <cmath>

#include "tools/datakit/generators/card_art.h"
#include "tools/datakit/generators/frontend_art.h"
#include "tools/datakit/generators/registry_art.h"
#include "tools/datakit/kit.h"

namespace datakit {

namespace {

const Rgba kClear{0, 0, 0, 0};
const Rgba kWhite{255, 255, 255, 255};

SPlate Style(Rgba top, Rgba bottom, float radius)
{
    SPlate p;
    p.top = top;
    p.bottom = bottom;
    p.border = cardart::Shade(bottom, 0.6f);
    p.borderWidth = 2.0f;
    p.radius = radius;
    p.gloss = 0.3f;
    return p;
}

Canvas CountdownSheet()
{
    Canvas c(512, 512, kClear);
    // Running: a round clock face on a warm panel, the digit's place left clear in the middle.
    Plate(c, 0, 0, 300, 220, Style(Rgba{255, 226, 150, 255}, Rgba{230, 150, 60, 255}, 40.0f));
    c.Disc(150.0f, 110.0f, 78.0f, Rgba{120, 70, 30, 255});
    c.Disc(150.0f, 110.0f, 72.0f, Rgba{255, 250, 236, 255});
    for (int k = 0; k < 12; ++k) {
        const float a = 6.2831853f * float(k) / 12.0f;
        c.Disc(150.0f + 62.0f * std::sin(a), 110.0f - 62.0f * std::cos(a), 3.0f, Rgba{120, 70, 30, 255});
    }
    // Over: the same panel, cooler, with a flag instead of the face.
    Plate(c, 0, 220, 300, 440, Style(Rgba{170, 220, 255, 255}, Rgba{60, 120, 210, 255}, 40.0f));
    c.Rect(108, 262, 114, 400, Rgba{80, 60, 40, 255});
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 6; ++col)
            c.Rect(114 + 14 * col, 262 + 14 * row, 128 + 14 * col, 276 + 14 * row,
                   (row + col) % 2 == 0 ? Rgba{30, 30, 30, 255} : kWhite);
    // The empty seat: a dim card with a dashed outline.
    Plate(c, 300, 0, 480, 200, Style(Rgba{200, 200, 210, 200}, Rgba{150, 150, 165, 200}, 16.0f));
    for (int x = 316; x < 464; x += 16) {
        c.Rect(x, 14, x + 8, 18, Rgba{110, 110, 125, 255});
        c.Rect(x, 182, x + 8, 186, Rgba{110, 110, 125, 255});
    }
    for (int y = 14; y < 186; y += 16) {
        c.Rect(314, y, 318, y + 8, Rgba{110, 110, 125, 255});
        c.Rect(462, y, 466, y + 8, Rgba{110, 110, 125, 255});
    }
    return c;
}

} // namespace

void PaintRoomIntroLabels(Canvas& c)
{
    const Rgba kinds[5][2] = {
        {{200, 200, 200, 255}, {140, 140, 140, 255}}, // empty
        {{130, 180, 250, 255}, {40, 90, 190, 255}},   // local human
        {{140, 220, 150, 255}, {40, 140, 70, 255}},   // remote human
        {{255, 200, 120, 255}, {210, 120, 40, 255}},  // computer
        {{210, 160, 240, 255}, {130, 70, 180, 255}},  // remote computer
    };
    for (int k = 0; k < 5; ++k) {
        const int t = 70 + 30 * k;
        Plate(c, 200, t, 300, t + 30, Style(kinds[k][0], kinds[k][1], 10.0f));
        // The emblem: a head for a person, a square screen for a computer, a ring for empty.
        if (k == 0) {
            c.Disc(218.0f, float(t) + 15.0f, 7.0f, kWhite);
            c.Disc(218.0f, float(t) + 15.0f, 4.0f, kinds[k][1]);
        } else if (k <= 2) {
            c.Disc(218.0f, float(t) + 11.0f, 5.0f, kWhite);
            c.Rect(211, t + 17, 225, t + 25, kWhite);
        } else {
            c.Rect(210, t + 7, 226, t + 21, kWhite);
            c.Rect(214, t + 22, 222, t + 25, kWhite);
        }
    }
    const Rgba places[4] = {{220, 60, 60, 255}, {60, 110, 220, 255}, {60, 170, 80, 255}, {230, 190, 40, 255}};
    for (int i = 0; i < 4; ++i) {
        const int t = 200 + 40 * i;
        Plate(c, 0, t, 200, t + 40, Style(Mix(places[i], kWhite, 0.35f), places[i], 14.0f));
        for (int m = 0; m <= i; ++m)
            c.Disc(20.0f + 14.0f * float(m), float(t) + 20.0f, 5.0f, kWhite);
    }
}

} // namespace datakit

DATAKIT_GENERATOR(room_intro_art)
{
    const datakit::SArchivePath where = datakit::ArchiveOf("system/prepar_pic4");
    kit.AddToArchive(where.archive, where.entry + ".dat", datakit::CountdownSheet().TextureFile());
}
