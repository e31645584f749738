// The pictures of the board's pieces: a bevelled tile with an icon for every panel kind (the
// icons turned so that they stand upright under the board's diagonal camera), the base plate, the
// dimming mask and the four arrows; the players' rings and the ring mask; home marks in the
// players' colours and their shadow; the centre ornament and the centre card; the three chests;
// the play-shop signs and kunai marks by colour; the two bomb sets (body, glow and sparkle layers,
// six frames each); and the field's snow and aurora planes.
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "tools/datakit/generators/board_piece_art.h"
#include "tools/datakit/generators/piece_art.h"
#include "tools/datakit/kit.h"

namespace {

using datakit::Canvas;
using datakit::Pt;
using datakit::Rgba;
using namespace datakit::pieces;

constexpr float kPi = 3.14159265f;

void Add(datakit::KitContext& kit, const char* archive, const std::string& name, const Canvas& c)
{
    kit.AddToArchive(archive, name + ".dat", c.TextureFile());
}

// A panel tile: the face in the kind's colour with its icon standing upright on the board.
Canvas PanelTile(Rgba colour, const std::function<void(Canvas&)>& icon, bool translucent = false)
{
    Canvas c(128, 128, kClear);
    Rgba face = colour;
    if (translucent)
        face.a = 205;
    datakit::BevelTile(c, face, 3, 12, 14.0f);
    if (icon) {
        Canvas i(96, 96, kClear);
        icon(i);
        Canvas outlined = datakit::WithOutline(i, 2.5f, Rgba{20, 20, 30, 200});
        // Under the board's camera a panel's picture turns 45 degrees clockwise and shows from
        // behind: the icon is turned back and the rows flipped below.
        datakit::Paste(c, outlined, 64.0f, 64.0f, -45.0f, 0.86f);
    }
    c.FlipRows();
    return c;
}

struct SPanelKind {
    const char* file;
    Rgba colour;
    std::function<void(Canvas&)> icon;
    bool translucent;
};

void PanelPictures(datakit::KitContext& kit)
{
    const Rgba gold{255, 214, 70, 255}, white{250, 250, 255, 255};
    const SPanelKind kinds[] = {
        {"mass_common0", {128, 140, 160, 255}, [](Canvas& c) { IconGem(c, Rgba{220, 230, 245, 255}); }, false},
        {"mass_check0", kPlayerColours[0], [](Canvas& c) { IconHouse(c, kPlayerColours[0]); }, false},
        {"mass_check1", kPlayerColours[1], [](Canvas& c) { IconHouse(c, kPlayerColours[1]); }, false},
        {"mass_check2", kPlayerColours[2], [](Canvas& c) { IconHouse(c, kPlayerColours[2]); }, false},
        {"mass_check3", kPlayerColours[3], [](Canvas& c) { IconHouse(c, kPlayerColours[3]); }, false},
        {"mass_encount0", {214, 92, 52, 255}, [](Canvas& c) { IconSwords(c, 1); }, false},
        {"mass_encount1", {120, 40, 60, 255}, [](Canvas& c) { IconSkull(c); }, false},
        {"mass_encountL2", {178, 46, 36, 255}, [](Canvas& c) { IconSwords(c, 2); }, false},
        {"mass_draw0", {70, 130, 220, 255}, [](Canvas& c) { IconCards(c, 1); }, false},
        {"mass_drawL2", {40, 86, 190, 255}, [](Canvas& c) { IconCards(c, 2); }, false},
        {"mass_bonus0", {236, 190, 40, 255}, [gold](Canvas& c) { IconStars(c, 1, gold, false); }, false},
        {"mass_bonusL2", {240, 150, 20, 255}, [gold](Canvas& c) { IconStars(c, 2, gold, false); }, false},
        {"mass_drop0", {120, 70, 180, 255}, [gold](Canvas& c) { IconStars(c, 1, gold, true); }, false},
        {"mass_dropL2", {86, 40, 150, 255}, [gold](Canvas& c) { IconStars(c, 2, gold, true); }, false},
        {"mass_warp0", {50, 186, 196, 255}, [](Canvas& c) { IconSwirl(c, false); }, false},
        {"mass_move0", {86, 196, 104, 255}, [](Canvas& c) { IconArrows(c, 1); }, false},
        {"mass_moveL2", {50, 160, 76, 255}, [](Canvas& c) { IconArrows(c, 2); }, false},
        {"mass_warpmove0", {40, 150, 210, 255}, [](Canvas& c) { IconSwirl(c, true); }, false},
        {"mass_warpmoveL2", {24, 110, 186, 255}, [](Canvas& c) { IconSwirl(c, true); IconArrows(c, 0); }, false},
        {"mass_snow0", {206, 232, 250, 255}, [](Canvas& c) { IconSnowflake(c); }, false},
        {"mass_ice0", {150, 214, 245, 255}, [](Canvas& c) { IconIce(c); }, true},
        {"mass_heal", {232, 112, 150, 255}, [white](Canvas& c) { IconHearts(c, 1, white); }, false},
        {"mass_healL2", {206, 70, 120, 255}, [white](Canvas& c) { IconHearts(c, 2, white); }, false},
        {"mass_minigame", {250, 140, 40, 255}, [](Canvas& c) { IconDie(c); }, false},
        {"mass_aoe", {250, 250, 250, 255}, [](Canvas& c) { IconTarget(c); }, false},
        {"mass_boss", {64, 28, 40, 255}, [](Canvas& c) { IconCrown(c); }, false},
    };
    for (const SPanelKind& k : kinds)
        Add(kit, "data/field.pak", k.file, PanelTile(k.colour, k.icon, k.translucent));

    // The plate under every panel: a dark slab with a soft rim (its plane is larger than a panel).
    Canvas base(128, 128, kClear);
    base.Glow(64, 64, 66, Rgba{0, 0, 0, 120});
    datakit::BevelTile(base, Rgba{52, 56, 70, 255}, 8, 6, 16.0f);
    Add(kit, "data/field.pak", "mass_base0", base);
    // The dimming mask over panels that cannot be chosen.
    Canvas mask(128, 128, kClear);
    datakit::BevelTile(mask, Rgba{10, 10, 20, 160}, 3, 2, 14.0f);
    Add(kit, "data/field.pak", "mass_mask", mask);

    // The arrows: a chevron at the edge of its direction, so that the four can lie on one panel.
    // (The arrows' planes are not flipped: up is the board's +y.)
    const char* arrows[4] = {"arrow_left", "arrow_up", "arrow_right", "arrow_down"};
    const float turns[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    for (int d = 0; d < 4; ++d) {
        Canvas chevron(128, 128, kClear);
        const std::vector<Pt> shape = {{64, 2}, {84, 20}, {74, 20}, {64, 11}, {54, 20}, {44, 20}};
        datakit::FillPolygon(chevron, shape, Rgba{255, 250, 220, 255});
        Canvas outlined = datakit::WithOutline(chevron, 2.0f, Rgba{60, 40, 10, 220});
        Canvas c(128, 128, kClear);
        datakit::Paste(c, outlined, 64, 64, turns[d], 1.0f);
        Add(kit, "data/field.pak", arrows[d], c);
    }
}

void RingPictures(datakit::KitContext& kit)
{
    for (int i = 0; i < 5; ++i) {
        const Rgba colour = i < 4 ? kPlayerColours[i] : kGrey;
        Canvas c(128, 128, kClear);
        c.Glow(64, 64, 63, Rgba{colour.r, colour.g, colour.b, 90});
        c.Ring(64, 64, 58, 12, colour);
        c.Ring(64, 64, 55, 3, datakit::Mix(colour, Rgba{255, 255, 255, 255}, 0.6f));
        // Four notches, so that the ring's turn shows.
        for (int k = 0; k < 4; ++k) {
            const float a = float(k) * kPi / 2.0f;
            c.Disc(64 + 52 * std::cos(a), 64 + 52 * std::sin(a), 5, Rgba{255, 255, 255, 230});
        }
        Add(kit, "data/system.pak", i < 4 ? "playerring" + std::to_string(i + 1) : "enemyring", c);
    }
    Canvas mask(256, 256, kClear);
    mask.Disc(128, 128, 124, Rgba{255, 255, 255, 255});
    Add(kit, "data/system.pak", "playerringmask", mask);
}

void HomeMarkPictures(datakit::KitContext& kit)
{
    // The shadow stands with the mark, facing the camera: a soft oval at the mark's foot.
    Canvas shadow(128, 128, kClear);
    shadow.Ellipse(64, 108, 40, 12, Rgba{0, 0, 0, 60});
    shadow.Ellipse(64, 108, 28, 8, Rgba{0, 0, 0, 60});
    Add(kit, "data/field.pak", "homemark_shadow", shadow);
    for (int id = 0; id < 24; ++id)
        for (int v = 0; v < 5; ++v) {
            char name[40];
            std::snprintf(name, sizeof name, "homemark_%02d_%d", id, v);
            Add(kit, "data/field.pak", name, HomeMark(id, v < 4 ? kPlayerColours[v] : kGrey));
        }
}

void CentrePictures(datakit::KitContext& kit)
{
    // The ornament's base: a dark ring with a compass rose; the disc above it turns.
    Canvas base(256, 256, kClear);
    datakit::ShadedDisc(base, 128, 128, 124, Rgba{90, 70, 150, 255}, Rgba{40, 30, 80, 255});
    base.Ring(128, 128, 124, 8, Rgba{220, 200, 120, 255});
    for (int k = 0; k < 8; ++k) {
        const float a = float(k) * kPi / 4.0f;
        const float r = k % 2 ? 88.0f : 116.0f;
        datakit::FillPolygon(base, {{128 + r * std::cos(a), 128 + r * std::sin(a)},
                                    {128 + 18 * std::cos(a + 0.5f), 128 + 18 * std::sin(a + 0.5f)},
                                    {128 + 18 * std::cos(a - 0.5f), 128 + 18 * std::sin(a - 0.5f)}},
                             k % 2 ? Rgba{170, 150, 230, 255} : Rgba{240, 220, 150, 255});
    }
    Add(kit, "data/system.pak", "nollet_base", base);
    Canvas disc(256, 256, kClear);
    datakit::ShadedDisc(disc, 128, 128, 120, Rgba{255, 236, 150, 255}, Rgba{210, 150, 40, 255});
    disc.Ring(128, 128, 120, 10, Rgba{140, 90, 20, 255});
    disc.Ring(128, 128, 84, 5, Rgba{160, 110, 30, 255});
    for (int k = 0; k < 12; ++k) {
        const float a = float(k) * kPi / 6.0f;
        datakit::ThickLine(disc, {128 + 88 * std::cos(a), 128 + 88 * std::sin(a)},
                           {128 + 108 * std::cos(a), 128 + 108 * std::sin(a)}, 6, Rgba{140, 90, 20, 255});
    }
    datakit::FillPolygon(disc, datakit::StarPoints(128, 128, 70, 30, 8), Rgba{255, 250, 220, 255});
    disc.Disc(128, 128, 18, Rgba{200, 60, 60, 255});
    Add(kit, "data/system.pak", "nollet", disc);
    Add(kit, "data/system.pak", "center_card", CardBack());
}

void ChestPictures(datakit::KitContext& kit)
{
    for (int kind = 0; kind < 3; ++kind)
        Add(kit, "data/qzaadd.pak", "treasure_chest" + std::to_string(kind), Chest(kind));
}

void ShopAndKunaiPictures(datakit::KitContext& kit)
{
    for (int i = 0; i < 5; ++i) {
        const Rgba colour = i < 4 ? kPlayerColours[i] : kGrey;
        Add(kit, "data/qzaadd.pak", "playshop0" + std::to_string(i + 1), PlayShop(colour));
        Add(kit, "data/qzaadd.pak", "kunai0" + std::to_string(i), Kunai(colour));
    }
}

void BombPictures(datakit::KitContext& kit)
{
    for (int set = 0; set < 2; ++set)
        for (int layer = 0; layer < 3; ++layer)
            for (int frame = 0; frame < 6; ++frame) {
                char name[40];
                std::snprintf(name, sizeof name, "sb_bomb%s%02d", set ? "b" : "", layer * 6 + frame);
                Add(kit, "data/qzaadd.pak", name, BombLayer(set == 1, layer, frame));
            }
}

void FieldPlanes(datakit::KitContext& kit)
{
    // Snow drifting over the field (the plane repeats its picture twenty times).
    Canvas snow(256, 256, kClear);
    for (int i = 0; i < 70; ++i) {
        const float x = float((i * 53 + 17) % 256), y = float((i * 131 + 5) % 256);
        const float r = 1.2f + float(i % 4) * 0.9f;
        snow.Glow(x, y, r * 2.6f, Rgba{255, 255, 255, 120});
        snow.Disc(x, y, r, Rgba{255, 255, 255, 235});
    }
    Add(kit, "data/fields.pak", "snow", snow);
    // The aurora: curtains of green and violet light, brightest at their lower edge.
    Canvas aurora(256, 256, kClear);
    for (int x = 0; x < 256; ++x) {
        const float fx = float(x) / 256.0f * 2.0f * kPi;
        for (int band = 0; band < 3; ++band) {
            const float edge = 150.0f + 40.0f * std::sin(fx * float(band + 1) + float(band) * 1.7f);
            const Rgba colour = band == 1 ? Rgba{170, 90, 255, 255} : Rgba{80, 255, 170, 255};
            for (int y = 0; y < 256; ++y) {
                const float above = edge - float(y);
                if (above < -4.0f || above > 120.0f)
                    continue;
                const float glow = above < 0.0f ? (4.0f + above) / 4.0f : std::exp(-above / 45.0f);
                const float ripple = 0.6f + 0.4f * std::sin(float(x) * 0.35f + float(band));
                aurora.Plot(x, y, colour, glow * ripple * 0.55f);
            }
        }
    }
    Add(kit, "data/fields.pak", "aurora", aurora);
}

} // namespace

DATAKIT_GENERATOR(board_piece_pictures)
{
    PanelPictures(kit);
    RingPictures(kit);
    HomeMarkPictures(kit);
    CentrePictures(kit);
    ChestPictures(kit);
    ShopAndKunaiPictures(kit);
    BombPictures(kit);
    FieldPlanes(kit);
}
