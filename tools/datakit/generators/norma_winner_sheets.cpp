// The sheets of the norma check and the winner screen.
//
// system/norma: the result banners, 360 x 100 at (0, 40) (the upper, golden, under "Goal
// reached!") and at (0, 140) (the lower, light, under the goal met and its name), and the plate of
// a goal to choose, 512 x 50 at (0, 450), pale with a dark rim so that the goal's grey text reads
// on it.
//
// system/game_winner: the banner's letters W, I, N, E, R in 120-pixel cells four to a row from
// (0, 240); the ranking rows' bands in the four turn slots' colours at (512, 100 slot), 460 x 100;
// the placing badges "1st" to "4th" at (512, 400 + 70 placing), 150 x 70; the colour chips at
// (680, 400 + 40 slot), 70 x 40; the rows' digits at (36 d, 720), 36 x 36.
#include <string>

#include "tools/datakit/generators/frontend_art.h"
#include "tools/datakit/generators/registry_art.h"
#include "tools/datakit/kit.h"

namespace datakit {
namespace {

const Rgba kClear{0, 0, 0, 0};
const Rgba kInk{40, 34, 46, 255};

// The turn slots' colours (the winner's bands use the same).
const Rgba kSlotColours[4] = {{255, 197, 149, 255}, {187, 224, 255, 255}, {181, 255, 179, 255}, {255, 242, 155, 255}};

Canvas NormaSheet()
{
    Canvas c(512, 512, kClear);
    SPlate gold{{255, 226, 120, 255}, {236, 160, 40, 255}, {120, 70, 20, 255}, 4.0f, 18.0f, 0.4f};
    Plate(c, 0, 40, 360, 140, gold);
    SPlate light{{255, 255, 255, 255}, {220, 228, 240, 255}, {90, 100, 130, 255}, 4.0f, 18.0f, 0.3f};
    Plate(c, 0, 140, 360, 240, light);
    SPlate choice{{255, 255, 250, 255}, {226, 236, 250, 255}, {70, 90, 140, 255}, 4.0f, 20.0f, 0.3f};
    Plate(c, 0, 450, 512, 500, choice);
    return c;
}

SLettering Bold(Rgba top, Rgba bottom)
{
    SLettering s;
    s.top = top;
    s.bottom = bottom;
    s.outline = kInk;
    s.outlineWidth = 5;
    s.shadow = Rgba{0, 0, 0, 100};
    s.shadowDx = 3;
    s.shadowDy = 4;
    return s;
}

Canvas WinnerSheet()
{
    Canvas c(1024, 1024, kClear);
    const char* letters[5] = {"W", "I", "N", "E", "R"};
    for (int i = 0; i < 5; ++i) {
        const int l = 120 * (i % 4), t = 240 + 120 * (i / 4);
        Lettering(c, letters[i], l + 6, t + 6, l + 114, t + 114, 110, EFace::Bold,
                  Bold(Rgba{255, 250, 200, 255}, Rgba{250, 170, 30, 255}));
    }
    for (int slot = 0; slot < 4; ++slot) {
        const Rgba body = kSlotColours[slot];
        SPlate band{Mix(body, Rgba{255, 255, 255, 255}, 0.4f), body, Mix(body, kInk, 0.6f), 4.0f, 22.0f, 0.3f};
        Plate(c, 512, 100 * slot, 972, 100 * slot + 100, band);
        SPlate chip{body, Mix(body, kInk, 0.25f), Mix(body, kInk, 0.7f), 3.0f, 8.0f, 0.3f};
        Plate(c, 680, 400 + 40 * slot, 750, 440 + 40 * slot, chip);
    }
    const char* places[4] = {"1st", "2nd", "3rd", "4th"};
    const Rgba medals[4] = {{255, 214, 60, 255}, {210, 214, 226, 255}, {214, 140, 80, 255}, {150, 160, 176, 255}};
    for (int p = 0; p < 4; ++p) {
        const int t = 400 + 70 * p;
        SPlate badge{Mix(medals[p], Rgba{255, 255, 255, 255}, 0.4f), medals[p], Mix(medals[p], kInk, 0.6f), 3.0f,
                     30.0f, 0.4f};
        Plate(c, 512, t, 662, t + 70, badge);
        Lettering(c, places[p], 522, t + 8, 652, t + 62, 48, EFace::Bold,
                  Bold(Rgba{255, 255, 255, 255}, Rgba{230, 230, 240, 255}));
    }
    for (int d = 0; d < 10; ++d)
        Lettering(c, std::to_string(d), 36 * d + 2, 722, 36 * d + 34, 754, 32, EFace::Bold,
                  Bold(Rgba{255, 255, 255, 255}, Rgba{220, 230, 245, 255}));
    return c;
}

void Add(KitContext& kit, const std::string& path, const Canvas& c)
{
    const SArchivePath where = ArchiveOf(path);
    kit.AddToArchive(where.archive, where.entry + ".dat", c.TextureFile());
}

} // namespace
} // namespace datakit

DATAKIT_GENERATOR(norma_winner_sheets)
{
    using namespace datakit;
    Add(kit, "system/norma", NormaSheet());
    Add(kit, "system/game_winner", WinnerSheet());
}
