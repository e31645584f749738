// Every playable character side by side in its default look (build/frames/UnitLineup.png) and the
// four starting characters in all their poses (build/frames/UnitPoses_<key>.png), drawn from the
// kit's figures through the game's figure drawer. No two characters are the same picture, and
// each differs from every other also with the colours taken away (its outline, ink lines and
// silhouette, the heads laid over each other), so none is another's body in other colours or
// moved to another place in the frame. Every figure wears its hair and has
// a face (eyes darker than the skin around them).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "database/sprite_names.h"
#include "database/unit_figure_drawing.h"
#include "frontend/unit_picker.h"
#include "tests/database/figure_fixture.h"
#include "tests/support/frame_capture.h"
#include "tools/datakit/generators/unit_design.h"
#include "tools/datakit/generators/unit_figure_art.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kCell = 128;
constexpr uint32_t kBackdrop = 0xFF5A7A64u;

// One drawn figure cut out of the frame: RGB per pixel.
struct SCell {
    std::string key;
    std::vector<uint32_t> rgb;
    int headX = 0, headY = 0; // the head's centre in the cell
};

int Luma(uint32_t rgb)
{
    return (int((rgb >> 16) & 0xFF) * 3 + int((rgb >> 8) & 0xFF) * 6 + int(rgb & 0xFF)) / 10;
}

int Distance(uint32_t a, uint32_t b)
{
    int d = 0;
    for (int shift = 0; shift < 24; shift += 8)
        d = std::max(d, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return d;
}

bool OnFigure(uint32_t rgb)
{
    return Distance(rgb, kBackdrop & 0xFFFFFF) > 12;
}

// The mean colour difference of two cells over the pixels of either figure, each pixel against
// the best match within a pixel of it in the other (0: alike, 1: black against white).
double ColourDifference(const SCell& a, const SCell& b)
{
    double sum = 0;
    int n = 0;
    for (int y = 1; y < kCell - 1; ++y)
        for (int x = 1; x < kCell - 1; ++x) {
            const uint32_t p = a.rgb[size_t(y * kCell + x)];
            if (!OnFigure(p) && !OnFigure(b.rgb[size_t(y * kCell + x)]))
                continue;
            int best = 255;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    best = std::min(best, Distance(p, b.rgb[size_t((y + dy) * kCell + x + dx)]));
            sum += best / 255.0;
            ++n;
        }
    return n ? sum / n : 0.0;
}

// With the colours taken away: the silhouette (not the backdrop) and the ink (near the outline
// colour), laid over each other with the heads' centres on one point (so that a body moved to
// another head anchor counts as the same body). The share of the pixels of either silhouette
// where the two differ in either.
double ShapeDifference(const SCell& a, const SCell& b)
{
    const auto ink = [](uint32_t p) { return Distance(p, 0x24202A) < 28; };
    const int dx = b.headX - a.headX, dy = b.headY - a.headY;
    int differ = 0, either = 0;
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            const uint32_t pa = a.rgb[size_t(y * kCell + x)];
            const int bx = x + dx, by = y + dy;
            const bool inside = bx >= 0 && by >= 0 && bx < kCell && by < kCell;
            const uint32_t pb = inside ? b.rgb[size_t(by * kCell + bx)] : kBackdrop & 0xFFFFFF;
            const bool fa = OnFigure(pa), fb = OnFigure(pb);
            if (!fa && !fb)
                continue;
            ++either;
            if (fa != fb || ink(pa) != ink(pb))
                ++differ;
        }
    return either ? double(differ) / double(either) : 0.0;
}

class UnitLineupDisplay : public FigureTest {
protected:
    void SetUp() override { StartDevice({}, kWidth, kHeight); }

    // Draws the figures (unit, pose) in rows of cells of `cell` pixels and cuts them out again at
    // kCell pixels.
    std::vector<SCell> DrawRow(const std::vector<std::pair<int32_t, int32_t>>& figures, const std::string& name,
                               int cell = kCell)
    {
        const int perRow = kWidth / cell;
        std::vector<SUnitGraphics> sets(figures.size());
        EXPECT_TRUE(Eng_BeginScene());
        Eng_SetViewport(0, 0, kWidth, kHeight);
        Eng_ClearColor(kBackdrop);
        for (size_t i = 0; i < figures.size(); ++i) {
            const auto [unit, pose] = figures[i];
            SUnitLook look{0, -1, -1, 0, pose};
            EXPECT_TRUE(Db_LoadUnitGraphics(sets[i], false, unit, false, look)) << unit;
            const int x = int(i) % perRow * cell, y = int(i) / perRow * cell;
            Menu_DrawUnitGraphic({0, 0, 255, 255}, {x, y, x + cell, y + cell}, sets[i], pose, unit, 0xFFFFFFFFu,
                                 BLEND_ALPHA, false, 0.0f);
        }
        Eng_EndScene();
        int w = 0, h = 0;
        EXPECT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, w, h));
        testsupport::SaveFramePng(name, w, h, frame);
        Eng_Present();
        std::vector<SCell> cells;
        for (size_t i = 0; i < figures.size(); ++i) {
            SCell c;
            c.key = Db_FindUnit(figures[i].first)->key;
            const figureart::SFigureLayout l = figureart::Layout(figures[i].first, 0, figures[i].second);
            c.headX = l.hx * kCell / 256;
            c.headY = l.hy * kCell / 256;
            const int x0 = int(i) % perRow * cell, y0 = int(i) / perRow * cell;
            for (int y = 0; y < kCell; ++y)
                for (int x = 0; x < kCell; ++x)
                    c.rgb.push_back(Px(x0 + (2 * x + 1) * cell / (2 * kCell), y0 + (2 * y + 1) * cell / (2 * kCell)));
            cells.push_back(c);
            Db_ReleaseUnitGraphics(sets[i]);
        }
        return cells;
    }

    uint32_t Px(int x, int y) const
    {
        const size_t i = (size_t(y) * kWidth + size_t(x)) * 4;
        return (uint32_t(frame[i]) << 16) | (uint32_t(frame[i + 1]) << 8) | frame[i + 2];
    }

    std::vector<uint8_t> frame;
};

// The units of the unit picker, one per character (units sharing a key are one character).
std::vector<int32_t> PlayableCharacters()
{
    std::vector<int32_t> units;
    std::set<std::string> keys;
    for (const SUnitPickerCell& cell : Menu_GetUnitPickerCells())
        if (cell.special < 0 && Db_FindUnit(cell.unit) && keys.insert(Db_FindUnit(cell.unit)->key).second)
            units.push_back(cell.unit);
    return units;
}

TEST_F(UnitLineupDisplay, EveryCharacterIsSomeoneOfItsOwn)
{
    const std::vector<int32_t> units = PlayableCharacters();
    ASSERT_GE(units.size(), 20u);
    ASSERT_LE(units.size(), 66u) << "the lineup holds six rows of eleven";
    std::vector<std::pair<int32_t, int32_t>> figures;
    for (int32_t u : units)
        figures.push_back({u, 0});
    const std::vector<SCell> cells = DrawRow(figures, "UnitLineup", 116);
    double leastColour = 1, leastShape = 1;
    for (size_t i = 0; i < cells.size(); ++i)
        for (size_t j = i + 1; j < cells.size(); ++j) {
            const double colour = ColourDifference(cells[i], cells[j]);
            const double shape = ShapeDifference(cells[i], cells[j]);
            leastColour = std::min(leastColour, colour);
            leastShape = std::min(leastShape, shape);
            EXPECT_GT(colour, 0.06) << cells[i].key << " and " << cells[j].key << " look alike";
            EXPECT_GT(shape, 0.08) << cells[i].key << " and " << cells[j].key
                                   << " are one figure in other colours";
        }
    std::printf("least colour difference %.3f, least shape difference %.3f\n", leastColour, leastShape);
}

// Each starting character in every pose: the face follows the pose, so no two poses are alike
// even where the arms are (the knocked-down pose lies).
TEST_F(UnitLineupDisplay, StartingCharactersInAllTheirPoses)
{
    for (int32_t unit : {100, 101, 102, 103}) {
        const int32_t poses = Db_GetUnitFrameCount(unit);
        std::vector<std::pair<int32_t, int32_t>> figures;
        for (int32_t p = 0; p < poses; ++p)
            figures.push_back({unit, p});
        const std::string key = Db_FindUnit(unit)->key;
        const std::vector<SCell> cells = DrawRow(figures, "UnitPoses_" + key, 2 * kCell);
        for (size_t i = 0; i < cells.size(); ++i)
            for (size_t j = i + 1; j < cells.size(); ++j)
                EXPECT_GT(ShapeDifference(cells[i], cells[j]), 0.01) << key << " poses " << i << " and " << j;
    }
}

// Hair and a face on every character: at the hair point the unit's own hair colour, and at
// each eye a pixel much darker than the skin beside the eye.
TEST_F(UnitLineupDisplay, EveryCharacterWearsHairAndHasAFace)
{
    const std::vector<int32_t> units = PlayableCharacters();
    std::vector<SCell> cells;
    for (size_t first = 0; first < units.size(); first += 10) {
        std::vector<std::pair<int32_t, int32_t>> figures;
        for (size_t i = first; i < std::min(units.size(), first + 10); ++i)
            figures.push_back({units[i], 0});
        for (SCell& c : DrawRow(figures, "UnitFaces_" + std::to_string(first / 10), 2 * kCell))
            cells.push_back(std::move(c));
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        const figureart::SFigureLayout l = figureart::Layout(units[i], 0, 0);
        const figureart::SUnitDesign d = figureart::DesignForKey(cells[i].key);
        const auto at = [&](float x, float y) {
            return cells[i].rgb[size_t(std::clamp(int(y / 2.0f), 0, kCell - 1) * kCell +
                                       std::clamp(int(x / 2.0f), 0, kCell - 1))];
        };
        // The hair: a few pixels of the unit's own colour around the hair point.
        const uint32_t hair = figureart::OwnHairColour(d.hairColour) & 0xFFFFFF;
        int hairPixels = 0;
        for (int dy = -6; dy <= 6; dy += 2)
            for (int dx = -6; dx <= 6; dx += 2)
                hairPixels += Distance(at(float(l.hx - 6 + dx), float(l.hy - l.r + 4 + dy)), hair) <= 10;
        EXPECT_GE(hairPixels, 4) << cells[i].key << " wears no hair";
        // The eyes: the darkest pixel near each eye is far darker than the cheek below it.
        const float s = float(l.r) / 24.0f;
        for (int side : {-1, 1}) {
            const float ex = float(l.hx) + float(side) * 9.0f * s, ey = float(l.hy) + 3.0f * s;
            int darkest = 255;
            for (float dy = -3; dy <= 3; dy += 1)
                for (float dx = -3; dx <= 3; dx += 1)
                    darkest = std::min(darkest, Luma(at(ex + dx, ey + dy)));
            const int between = Luma(at(float(l.hx), float(l.hy) + 3.0f * s));
            EXPECT_LT(darkest + 50, between) << cells[i].key << " eye " << side;
        }
    }
}

} // namespace
