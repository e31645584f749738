#include "tools/datakit/generators/result_art.h"

#include "tools/datakit/generators/frontend_art.h"

namespace datakit {

namespace {

// A score row's icon: a gold star on a blue disc with a pale rim, filling the 22 x 22 cell.
void RowIcon(Canvas& c, int l, int t)
{
    const float x = float(l) + 11.0f, y = float(t) + 11.0f;
    c.Disc(x, y, 10.8f, Rgba{40, 70, 140, 255});
    c.Disc(x, y, 9.2f, Rgba{80, 140, 230, 255});
    c.Star(x, y + 0.5f, 8.0f, 3.4f, 5, Rgba{150, 100, 20, 255});
    c.Star(x, y, 7.0f, 2.9f, 5, Rgba{255, 220, 80, 255});
    c.Disc(x - 3.0f, y - 3.5f, 1.8f, Rgba{255, 255, 255, 190});
}

// The rule over the total: a rounded gold bar with a darker lower edge and a shine along its top,
// fading out at both ends.
void Separator(Canvas& c, int l, int t, int r, int b)
{
    const int w = r - l;
    for (int x = l; x < r; ++x) {
        const float u = float(x - l) / float(w - 1);
        const float edge = u < 0.08f ? u / 0.08f : u > 0.92f ? (1.0f - u) / 0.08f : 1.0f;
        const auto alpha = [edge](int a) { return uint8_t(float(a) * edge); };
        for (int y = t; y < b; ++y) {
            const float v = float(y - t) / float(b - t - 1);
            Rgba colour = Mix(Rgba{255, 226, 120, 255}, Rgba{200, 130, 40, 255}, v);
            if (y == t + 1)
                colour = Rgba{255, 250, 220, 255};
            if (y == b - 1)
                colour = Rgba{130, 80, 30, 255};
            colour.a = alpha(y == t || y == b - 1 ? 200 : 255);
            c.Put(x, y, colour);
        }
    }
}

// A double-experience mark: a red badge with a gold rim and "x2" in white.
void DoubleMark(Canvas& c, int l, int t)
{
    Plate(c, l, t + 2, l + 36, t + 38,
          SPlate{{250, 90, 80, 255}, {190, 30, 40, 255}, {255, 210, 80, 255}, 2.5f, 9.0f, 0.4f, Rgba{0, 0, 0, 0}});
    Lettering(c, "x2", l + 4, t + 7, l + 32, t + 33, 22, EFace::Bold,
              SLettering{{255, 255, 255, 255}, {255, 236, 190, 255}, {90, 10, 10, 255}, 2});
}

} // namespace

void PaintResultPieces(Canvas& sheet)
{
    RowIcon(sheet, 502, 4);
    Separator(sheet, 0, 420, 420, 430);
    DoubleMark(sheet, 4, 584);
    DoubleMark(sheet, 430, 587);
}

} // namespace datakit
