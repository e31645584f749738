// The pictures of the match's gains and messages: the pickup star of system/game_sys_efct, the
// five confetti stars system/star0..4, the 28 popup words (system/message_* and messages_*), each
// lettered in a bold outlined face in a colour that fits its meaning, and the popup digits
// system/message_0..9.
#include <cmath>
#include <string>

#include "matchview/message_popups.h"
#include "tools/datakit/generators/frontend_art.h"
#include "tools/datakit/generators/registry_art.h"
#include "tools/datakit/kit.h"

namespace datakit {
namespace {

// Each picture is painted on its own transparent canvas and handed to the kit as one archive
// entry. The generator at the bottom drives everything: it asks a painter for a canvas and passes
// it with its path to Add, which splits the path and stores the texture. Stars share ShinyStar,
// while words and digits share WordStyle, so a change to either helper shows in every picture
// built on it.
const Rgba kClear{0, 0, 0, 0};

// A five-pointed star with a darker rim and a light highlight towards its top left.
void ShinyStar(Canvas& c, float cx, float cy, float outer, Rgba body, Rgba rim)
{
    // The layers go from back to front, so this order matters: glow, rim, body, highlight. The
    // body has 0.86 of the rim's radius, and the uncovered edge is what reads as the rim; with
    // outer 36 the body reaches about 31.
    c.Glow(cx, cy, outer * 1.15f, Rgba{body.r, body.g, body.b, 90});
    c.Star(cx, cy, outer, outer * 0.45f, 5, rim);
    c.Star(cx, cy, outer * 0.86f, outer * 0.39f, 5, body);
    c.Star(cx - outer * 0.12f, cy - outer * 0.14f, outer * 0.42f, outer * 0.19f, 5, Mix(body, Rgba{255, 255, 255, 255}, 0.6f));
}

Canvas PickupSheet()
{
    Canvas c(128, 128, kClear);
    ShinyStar(c, 40.0f, 41.0f, 36.0f, Rgba{255, 214, 60, 255}, Rgba{196, 120, 20, 255});
    return c;
}

Canvas ConfettiStar(int k)
{
    // Indexed by k without a check, so k must stay within 0..4, as the generator's loop does.
    static const Rgba bodies[5] = {{255, 214, 60, 255}, {255, 120, 170, 255}, {110, 180, 255, 255},
                                   {120, 230, 130, 255}, {245, 245, 255, 255}};
    Canvas c(64, 64, kClear);
    const Rgba body = bodies[k];
    ShinyStar(c, 32.0f, 33.0f, 28.0f, body, Mix(body, Rgba{40, 30, 20, 255}, 0.45f));
    return c;
}

struct SWord {
    const char* text;
    Rgba top, bottom;
};

// The words of pictures 0..27, in the popups' order.
const SWord kWords[kMessagePopupPictures] = {
    {"HEAL", {190, 255, 170, 255}, {40, 180, 60, 255}},
    {"DAMAGE", {255, 180, 160, 255}, {220, 30, 30, 255}},
    {"DOWN", {230, 230, 230, 255}, {120, 120, 128, 255}},
    {"STOCK", {200, 230, 255, 255}, {60, 120, 220, 255}},
    {"DISCARD", {240, 210, 170, 255}, {150, 96, 50, 255}},
    {"DRAW", {200, 240, 255, 255}, {40, 150, 230, 255}},
    {"CHECK", {255, 250, 180, 255}, {230, 180, 20, 255}},
    {"MISS", {220, 230, 245, 255}, {110, 130, 170, 255}},
    {"MOVE", {200, 255, 250, 255}, {30, 180, 190, 255}},
    {"SHUFFLE", {240, 210, 255, 255}, {150, 70, 210, 255}},
    {"BLAZING", {255, 240, 140, 255}, {250, 110, 20, 255}},
    {"BARRIER", {210, 255, 240, 255}, {30, 170, 140, 255}},
    {"STARS", {255, 246, 170, 255}, {240, 170, 20, 255}},
    {"BATTLE!", {255, 220, 150, 255}, {230, 70, 30, 255}},
    {"SKIP", {230, 210, 255, 255}, {120, 80, 200, 255}},
    {"REVERSE", {255, 200, 240, 255}, {210, 50, 170, 255}},
    {"WIN!", {255, 250, 190, 255}, {250, 190, 30, 255}},
    {"BOMB", {255, 170, 150, 255}, {150, 30, 30, 255}},
    {"WARP", {230, 200, 255, 255}, {140, 60, 230, 255}},
    {"HYPER", {255, 200, 230, 255}, {240, 60, 140, 255}},
    {"DICE", {240, 248, 255, 255}, {90, 140, 220, 255}},
    {"FROSTWALK", {235, 250, 255, 255}, {110, 200, 250, 255}},
    {"RIGHT ARM", {235, 240, 250, 255}, {110, 130, 160, 255}},
    {"TORSO", {235, 240, 250, 255}, {110, 130, 160, 255}},
    {"LEFT LEG", {235, 240, 250, 255}, {110, 130, 160, 255}},
    {"RIGHT LEG", {235, 240, 250, 255}, {110, 130, 160, 255}},
    {"TRICK", {240, 200, 255, 255}, {120, 40, 170, 255}},
    {"TREAT", {255, 230, 180, 255}, {240, 130, 30, 255}},
};

// Takes only the two colours from the word, not its text. The outline is mixed from the bottom
// colour, so a new word needs no outline colour of its own.
SLettering WordStyle(const SWord& w)
{
    SLettering style;
    style.top = w.top;
    style.bottom = w.bottom;
    style.outline = Mix(w.bottom, Rgba{20, 16, 24, 255}, 0.7f);
    style.outlineWidth = 6;
    style.shadow = Rgba{0, 0, 0, 110};
    style.shadowDx = 4;
    style.shadowDy = 5;
    return style;
}

Canvas Word(const SWord& w)
{
    Canvas c(256, 256, kClear);
    // The box is centred on the canvas: (14 + 242) / 2 and (70 + 186) / 2 are both 128.
    Lettering(c, w.text, 14, 70, 242, 186, 120, EFace::Bold, WordStyle(w));
    return c;
}

Canvas Digit(int d)
{
    Canvas c(64, 64, kClear);
    // This entry only carries the colours to WordStyle; the drawn text comes from d.
    const SWord w{"", {255, 255, 255, 255}, {255, 214, 80, 255}};
    Lettering(c, std::to_string(d), 6, 4, 58, 60, 60, EFace::Bold, WordStyle(w));
    return c;
}

void Add(KitContext& kit, const std::string& path, const Canvas& c)
{
    // Paths come without an extension, because ".dat" is appended to the entry here.
    const SArchivePath where = ArchiveOf(path);
    kit.AddToArchive(where.archive, where.entry + ".dat", c.TextureFile());
}

} // namespace
} // namespace datakit

DATAKIT_GENERATOR(match_gain_pictures)
{
    using namespace datakit;
    Add(kit, "system/game_sys_efct", PickupSheet());
    for (int k = 0; k < 5; ++k)
        Add(kit, "system/star" + std::to_string(k), ConfettiStar(k));
    // The index i pairs a popup path with a word, so reordering kWords puts words under the wrong
    // paths. A table shorter than kMessagePopupPictures would still compile and leave null texts
    // at its end.
    for (int i = 0; i < kMessagePopupPictures; ++i)
        Add(kit, View_GetMessagePopupPath(i), Word(kWords[i]));
    for (int d = 0; d < 10; ++d)
        Add(kit, "system/message_" + std::to_string(d), Digit(d));
}
