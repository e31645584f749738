// The 49 official field files (data/fields.pak, mounted at "officialfieldtextures"): each a board
// of its list size with a clockwise loop of panels, four homes spread around it, one or two
// shortcuts across the middle on the larger boards, the mix of panel kinds its name suggests, and
// at least two warp panels for random warps to land on.
// Every file is read back with the game's own reader and must load without an error, with arrows
// that agree: each forward exit is answered by a backward exit of the panel it leads to.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "board/field_file.h"
#include "board/field_reader.h"
#include "board/official_field_table.h"
#include "tools/datakit/kit.h"

namespace {

struct Cell {
    int kind = 0;
    uint8_t arrows = 0;
    bool path = false;
};

struct Grid {
    int w;
    int h;
    std::vector<Cell> cells;
    Cell& at(int x, int y) { return cells[size_t(y * w + x)]; }
};

// Links a to its neighbour b: a forward exit from a, a backward exit from b.
void Link(Grid& g, int ax, int ay, int bx, int by)
{
    uint8_t forward = 0;
    uint8_t backward = 0;
    if (bx == ax - 1) { forward = 0x01; backward = 0x40; }
    else if (by == ay - 1) { forward = 0x02; backward = 0x80; }
    else if (bx == ax + 1) { forward = 0x04; backward = 0x10; }
    else if (by == ay + 1) { forward = 0x08; backward = 0x20; }
    g.at(ax, ay).arrows |= forward;
    g.at(bx, by).arrows |= backward;
    g.at(ax, ay).path = true;
    g.at(bx, by).path = true;
}

// A deterministic generator of the kit's own (never the game's).
struct KitRandom {
    uint64_t state;
    uint32_t Next()
    {
        state += 0x9E3779B97F4A7C15ull;
        uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return uint32_t((z ^ (z >> 31)) >> 16);
    }
};

struct KindWeight {
    int kind;
    int weight;
};

// The mix of panel kinds by what the field is.
std::vector<KindWeight> MixFor(const std::string& file, int bossKind, bool coop)
{
    std::vector<KindWeight> mix = {{1, 10}, {3, 6}, {4, 7}, {5, 8}, {6, 6}, {7, 2},
                                   {8, 2},  {9, 3}, {10, 2}};
    auto has = [&](const char* s) { return file.find(s) != std::string::npos; };
    if (has("winter") || has("wonderland") || has("frost"))
        mix.insert(mix.end(), {{25, 6}, {26, 3}});
    if (has("highway") || has("vortex") || has("starcircuit") || has("shipyard") || has("starship"))
        mix.insert(mix.end(), {{21, 3}, {22, 1}, {23, 3}, {24, 1}});
    if (has("christmas") || has("sakura") || has("sweet") || has("custard"))
        mix.insert(mix.end(), {{9, 3}, {27, 2}});
    if (has("farm") || has("clover") || has("island") || has("oceandive"))
        mix.insert(mix.end(), {{27, 3}, {28, 1}});
    if (has("training") || has("cyberspace") || has("workshop"))
        mix.insert(mix.end(), {{29, 3}, {20, 2}});
    if (bossKind >= 2 || has("war") || has("seal"))
        mix.insert(mix.end(), {{20, 3}, {31, 1}});
    if (coop)
        mix.insert(mix.end(), {{3, 4}, {20, 3}, {31, 2}});
    return mix;
}

// The panels a random warp may land on.
bool IsWarpDestination(int kind)
{
    return kind == 7 || kind == 23 || kind == 24;
}

int PickKind(KitRandom& rng, const std::vector<KindWeight>& mix)
{
    int total = 0;
    for (const KindWeight& k : mix)
        total += k.weight;
    int r = int(rng.Next() % uint32_t(total));
    for (const KindWeight& k : mix) {
        if (r < k.weight)
            return k.kind;
        r -= k.weight;
    }
    return 1;
}

Grid MakeField(int n)
{
    const SOfficialFieldRow& row = kOfficialFields[n];
    Grid g{row.width, row.height, std::vector<Cell>(size_t(row.width * row.height))};
    KitRandom rng{uint64_t(n) * 7919u + 17u};
    int inset = (g.w >= 13 && n % 3 != 0) ? 1 : 0;
    int x0 = inset, y0 = inset, x1 = g.w - 1 - inset, y1 = g.h - 1 - inset;

    // The loop, clockwise: along the top, down the right, back along the bottom, up the left.
    std::vector<std::pair<int, int>> loop;
    for (int x = x0; x < x1; ++x) loop.push_back({x, y0});
    for (int y = y0; y < y1; ++y) loop.push_back({x1, y});
    for (int x = x1; x > x0; --x) loop.push_back({x, y1});
    for (int y = y1; y > y0; --y) loop.push_back({x0, y});
    for (size_t i = 0; i < loop.size(); ++i) {
        auto [ax, ay] = loop[i];
        auto [bx, by] = loop[(i + 1) % loop.size()];
        Link(g, ax, ay, bx, by);
    }
    // A shortcut from the left side across the middle row to the right side.
    int midY = (y0 + y1) / 2;
    if (g.w >= 12)
        for (int x = x0; x < x1; ++x)
            Link(g, x, midY, x + 1, midY);
    // On the largest boards also one down the middle column, from the top to the bottom.
    int midX = (x0 + x1) / 2;
    if (g.w >= 15 && g.h >= 15)
        for (int y = y0; y < y1; ++y)
            Link(g, midX, y, midX, y + 1);

    std::vector<KindWeight> mix = MixFor(row.fldFile, row.bossKind, n >= 29);
    for (Cell& c : g.cells)
        if (c.path)
            c.kind = PickKind(rng, mix);
    // Four homes spread evenly around the loop, away from the corners.
    size_t step = loop.size() / 4;
    for (size_t k = 0; k < 4; ++k) {
        auto [x, y] = loop[step / 2 + k * step];
        g.at(x, y).kind = 2;
    }
    // Random warps land on warp panels: every field has at least two, on opposite sides.
    int warps = 0;
    for (const Cell& c : g.cells)
        warps += c.path && IsWarpDestination(c.kind);
    for (size_t k = 0; warps < 2 && k < loop.size(); ++k) {
        auto [x, y] = loop[(step / 4 + k * 2 * step + k / 2) % loop.size()];
        Cell& c = g.at(x, y);
        if (c.kind != 2 && !IsWarpDestination(c.kind)) {
            c.kind = 7;
            ++warps;
        }
    }
    // Boss fields mark a special position off the paths.
    if (row.bossKind >= 2) {
        for (Cell& c : g.cells)
            if (!c.path) {
                size_t i = size_t(&c - g.cells.data());
                int x = int(i) % g.w, y = int(i) / g.w;
                if (x > x0 && x < x1 && y > y0 && y < y1 && x != midX && y != midY) {
                    c.kind = 18;
                    break;
                }
            }
    }
    return g;
}

// Every forward exit leads to a path cell that answers it with a backward exit, and every path
// cell can be left forwards and backwards.
bool ArrowsAgree(const Grid& g, std::string& why)
{
    static const int dx[4] = {-1, 0, 1, 0};
    static const int dy[4] = {0, -1, 0, 1};
    static const uint8_t back[4] = {0x40, 0x80, 0x10, 0x20};
    for (int y = 0; y < g.h; ++y) {
        for (int x = 0; x < g.w; ++x) {
            const Cell& c = g.cells[size_t(y * g.w + x)];
            if (!c.path)
                continue;
            if (!(c.arrows & 0x0F) || !(c.arrows & 0xF0)) {
                why = "a dead end";
                return false;
            }
            for (int d = 0; d < 4; ++d) {
                if (!(c.arrows & (1 << d)))
                    continue;
                int nx = x + dx[d], ny = y + dy[d];
                if (nx < 0 || ny < 0 || nx >= g.w || ny >= g.h ||
                    !(g.cells[size_t(ny * g.w + nx)].arrows & back[d])) {
                    why = "an exit nobody answers";
                    return false;
                }
            }
        }
    }
    return true;
}

} // namespace

DATAKIT_GENERATOR(board_fields)
{
    for (int n = 0; n < kOfficialFieldCount; ++n) {
        Grid g = MakeField(n);
        std::vector<SFieldCell> cells;
        for (const Cell& c : g.cells)
            cells.push_back({c.kind, c.arrows});
        std::string bytes = Board_EncodeFieldCells(cells);

        SFieldInfo check;
        check.width = g.w;
        check.height = g.h;
        std::string why;
        int warps = 0;
        for (const Cell& c : g.cells)
            warps += IsWarpDestination(c.kind);
        if (warps < 2)
            why = "fewer than two warp panels";
        bool loads = Board_ReadFieldBytes(check, reinterpret_cast<const uint8_t*>(bytes.data()),
                                          bytes.size()) == 0;
        if (!why.empty() || !loads || !ArrowsAgree(g, why)) {
            std::fprintf(stderr, "datakit: field %s does not load (error %d%s%s)\n",
                         kOfficialFields[n].fldFile, check.loadError, why.empty() ? "" : ", ",
                         why.c_str());
            std::exit(1);
        }
        kit.AddToArchive("data/fields.pak", kOfficialFields[n].fldFile, std::move(bytes));
    }
}
