/*
 * Answers grid and panel questions, fills the neutral-unit table of a new match, and draws
 * weighted dice and random hyper cards. Panels are numbered row by row, and the exit test and the
 * destination pick both rest on that numbering. Building the table also rewrites g_ActiveFieldNpcs
 * and g_SpecialNpcIndex, which hold positions in it, so the order in which units are appended
 * matters. The dice and the destination pick draw from std::rand.
 */
#include "match/state/board_setup_utils.h"

#include <algorithm>
#include <cstdlib>

#include "board/field_info.h"
#include "database/card_def.h"
#include "match/state/card_id_mappings.h"
#include "match/state/coop_boss_queries.h"
#include "database/unit_def.h"
#include "engine/random.h"
#include "match/state/field_effect_records.h"
#include "match/state/match_globals.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "online/steam/steam_services.h"
#include "shell/community_flags.h"


namespace {

int32_t UnitHp(int32_t unit)
{
    const SUnitDef* def = Db_FindUnit(unit);
    return def ? def->maxHp : 0;
}

SUnitLook Look(int32_t colour, int32_t hair, int32_t hat, int32_t extra, int32_t pose)
{
    return SUnitLook{colour, hair, hat, extra, pose};
}

} // namespace

bool Game_PanelHasExit(int p, bool backward)
{
    const int w = g_Board.width, h = g_Board.height;
    // The size test also covers a panel list shorter than width times height.
    if (w <= 0 || h <= 0 || p < 0 || p >= w * h || size_t(p) >= g_Board.panels.size())
        return false;
    const int x = p % w, y = p / w;
    struct Side {
        int dx, dy;
        int32_t forward, back;
    };
    // Rows grow downwards, so up is y - 1. Each side pairs its offset with its forward and
    // backward arrow bit.
    static const Side kSides[4] = {{0, -1, kArrowForwardUp, kArrowBackUp},
                                   {-1, 0, kArrowForwardLeft, kArrowBackLeft},
                                   {0, 1, kArrowForwardDown, kArrowBackDown},
                                   {1, 0, kArrowForwardRight, kArrowBackRight}};
    const int32_t arrows = g_Board.panels[size_t(p)].arrows;
    for (const Side& s : kSides) {
        // Going through x and y keeps an edge panel from wrapping: with width 5, panel 4 has no
        // right neighbour, although index 5 exists.
        int n = Game_GridIndex(x + s.dx, y + s.dy, w, h);
        if (n < 0 || size_t(n) >= g_Board.panels.size() || !g_Board.panels[size_t(n)].IsPanel())
            continue;
        // An arrow counts only when a real panel lies on that side, which the test above has
        // settled.
        if (arrows & (backward ? s.back : s.forward))
            return true;
    }
    return false;
}

int Game_PickRandomDestinationPanel(int current, int player)
{
    // Either condition alone turns the direction round; both together cancel out.
    bool backward = Match_IsMovementReversed(player) != Rule_IsBoardEventActive(10);
    std::vector<int32_t> candidates;
    for (size_t i = 0; i < g_Board.panels.size(); ++i) {
        int kind = g_Board.panels[i].GetCurrentKind();
        if (int(i) != current && (kind == 7 || kind == 23 || kind == 24) && Game_PanelHasExit(int(i), backward))
            candidates.push_back(int32_t(i));
    }
    // With no candidate the player's current panel is the answer, so callers get no error value.
    if (candidates.empty())
        return current;
    // Between 0 and 99 passes, each swapping an entry with one at or before it. Zero passes leave
    // board order, so the lowest panel index wins. The number of draws varies with it, which
    // shifts later std::rand results.
    int times = std::rand() % 100;
    for (int t = 0; t < times; ++t)
        for (size_t i = 1; i < candidates.size(); ++i)
            std::swap(candidates[i], candidates[size_t(std::rand()) % (i + 1)]);
    return candidates.front();
}

int Game_FindMatchObject(int32_t unitId, int owner)
{
    // The first match wins. Units tied to no player are stored with linkedPlayer -1, so that is
    // the owner to ask for them.
    for (size_t i = 0; i < g_FieldNpcs.size(); ++i)
        if (g_FieldNpcs[i].unitId == unitId && g_FieldNpcs[i].linkedPlayer == owner)
            return int(i);
    return -1;
}

bool Game_ClearFieldNpcs(std::vector<SFieldNpc>& table)
{
    // Graphics are released while the entries still exist; clearing first would lose the handles.
    for (SFieldNpc& npc : table)
        Db_ReleaseUnitGraphics(npc.graphics);
    table.clear();
    return true;
}

void Game_BuildFieldNpcs(std::vector<SFieldNpc>& table, int boardKind, int b, int m)
{
    Game_ClearFieldNpcs(table);
    // One record serves as a template for the entries below and is copied on each push_back.
    // Whatever a block does not set carries over from the block before, so moving blocks changes
    // their values.
    SFieldNpc w;
    Match_InitFieldNpc(w);
    auto setValues = [&](int32_t stars, int32_t chips, int32_t snow) {
        w.stars = stars;
        w.chips = chips;
        w.snow = snow;
    };

    int32_t eventHat = -1;
    // The first stat that is set decides the hat; later ones are not asked.
    if (Game_IsStatValueSet(Net_GetGlobalStat(STAT_EVT_7)))
        eventHat = 0;
    else if (Game_IsStatValueSet(Net_GetGlobalStat(STAT_STATUS_INFO4)))
        eventHat = 9;
    else if (Game_IsStatValueSet(Net_GetGlobalStat(STAT_EVT_PIG)))
        eventHat = 18;
    const int32_t colour = m == 1 ? 17 : 0;

    for (int32_t unit : {10000, 10001, 10002}) {
        w.unitId = unit;
        w.hp = UnitHp(unit);
        setValues(3, 100, 3);
        w.linkedPlayer = -1;
        w.look = Look(colour, -1, eventHat, 0, 0);
        // In mode 3 these three stay in the table but inactive, so they hold indices 0 to 2 in
        // each mode.
        w.active = m != 3 ? 1 : 0;
        table.push_back(w);
    }
    // A co-op board: the boss type's own neutral units.
    if (m == 3)
        Match_AddCoopNeutralUnits(table);
    if (b == 3) {
        w.unitId = 10003;
        w.hp = UnitHp(10003);
        setValues(3, 0, 3);
        w.linkedPlayer = -1;
        w.look = Look(0, -1, 12, 0, 0);
        w.active = 1;
        table.push_back(w);
        // Hit points, stars, chips, snow and the active flag are still those of 10003.
        w.unitId = 10004;
        w.look = Look(3, -1, 6, 0, 0);
        table.push_back(w);
        w.unitId = 10005;
        w.look = Look(2, -1, 10, 0, 0);
        table.push_back(w);
    }
    // Taken before the player-linked and boss entries are appended, so those do not enter by their
    // active flag.
    g_ActiveFieldNpcs.clear();
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].active)
            g_ActiveFieldNpcs.push_back(int32_t(i));
    // One entry for each of the first four players, findable through Game_FindMatchObject by its
    // linkedPlayer. Only the one of a player with unit 20027 joins the active list, wearing that
    // player's first look.
    for (size_t i = 0; i < g_Players.size() && i < 4; ++i) {
        const CInGamePlayer& p = g_Players[i];
        w.unitId = 30002;
        w.hp = UnitHp(30002);
        setValues(0, 0, 0);
        w.linkedPlayer = int16_t(p.playerIndex);
        if (p.unitId == 20027) {
            w.look = p.looks[0];
            table.push_back(w);
            g_ActiveFieldNpcs.push_back(int32_t(table.size() - 1));
        } else {
            w.look = Look(p.turnSlot + 1, -1, -1, 0, 0);
            table.push_back(w);
        }
    }
    // Set only now, so that none of the copies made above in this function takes the boss mark
    // from here.
    w.isBoss = 1;
    w.linkedPlayer = -1;
    switch (b) {
    case 1:
        w.unitId = 10024;
        w.hp = UnitHp(10024);
        setValues(10, 500, 10);
        w.look = Look(0, -1, -1, 0, 0);
        table.push_back(w);
        break;
    case 2:
        w.unitId = 10015;
        w.hp = UnitHp(10015);
        setValues(10, 500, 10);
        w.look = Look(15, -1, 0, 0, 0);
        table.push_back(w);
        break;
    case 3: {
        w.unitId = 10025;
        setValues(0, 0, 10);
        w.look = Look(0, -1, -1, 0, 0);
        int32_t hp = UnitHp(10025);
        // Each player's role shifts the boss's hit points: roles 0, 1 and 3 together give 5 - 5 +
        // 10 = 10 more, other roles nothing.
        for (size_t i = 0; i < g_Players.size(); ++i) {
            int role = Match_GetCoopRole(int(i));
            hp += role == 0 ? 5 : role == 1 ? -5 : role == 3 ? 10 : 0;
        }
        w.hp = hp;
        table.push_back(w);
        break;
    }
    case 0:
        w.unitId = boardKind == 2 ? 10016 : boardKind == 3 ? 10017 : 10015;
        w.hp = 0;
        setValues(10, 500, 10);
        w.look = Look(colour, -1, eventHat, 0, 0);
        table.push_back(w);
        break;
    default:
        break;
    }
    // The boss is found as the last entry, so nothing may be appended after it before this line.
    g_SpecialNpcIndex = int32_t(table.size()) - 1;
    // Loaded once the table is complete, each entry from its own unit and look, so the copies of
    // the template share no loaded graphics.
    for (SFieldNpc& npc : table)
        Db_LoadUnitGraphics(npc.graphics, 0, npc.unitId, 0, npc.look);
}

int Game_GridIndex(int x, int y, int width, int height)
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return -1;
    // With width 5, column 2 of row 1 is index 7; Game_GridColumn and Game_GridRow undo this.
    return x + y * width;
}

int Game_GridColumn(int index, int width)
{
    // A board without width gives 0 instead of a division by zero.
    return width == 0 ? 0 : index % width;
}

int Game_GridRow(int index, int width)
{
    return width == 0 ? 0 : index / width;
}

std::vector<int> Game_GetWeightedDieWeights(int kind, int n)
{
    // For six faces, kind 1 gives 110, 90, 70, 50, 30, 10 and kind 2 gives 30, 25, 20, 15, 10, 5.
    // Kind 4 runs from 5 to 30, kind 5 from 10 to 110, and other kinds give 10 for each face. The
    // falling kinds start from n so that the last weight stays positive.
    int start = 10, step = 0;
    switch (kind) {
    case 1: start = 20 * n - 10; step = -20; break;
    case 2: start = 5 * n; step = -5; break;
    case 4: start = 5; step = 5; break;
    case 5: start = 10; step = 20; break;
    default: break;
    }
    std::vector<int> weights;
    for (int i = 0; i < n; ++i)
        weights.push_back(start + i * step);
    return weights;
}

int Game_RollWeightedDie(int kind, int n)
{
    if (n < 1)
        return 1;
    std::vector<int> w = Game_GetWeightedDieWeights(kind, n);
    int64_t total = 0;
    for (int x : w)
        total += x;
    // Guards the modulo below against a zero total.
    if (total <= 0)
        return 1;
    // Walks the running sum until it passes r. With kind 1 and six faces the total is 360: r from
    // 0 to 109 gives 1, and 110 already gives 2.
    int64_t r = std::rand() % total;
    int64_t c = 0;
    for (int i = 0; i < n; ++i) {
        c += w[size_t(i)];
        if (r < c)
            return i + 1;
    }
    return n;
}

std::vector<int32_t> Game_ListRandomHyperCards(int m, const std::vector<int32_t>* excluded)
{
    // Ids left out in each mode, whatever their definition says.
    static const int32_t kNever[] = {1, 118, 120, 128, 137, 139, 149, 753, 755, 763,
                                     1106, 1107, 1108, 1109, 2639, 2650, 3000, 3001, 3005};
    std::vector<int32_t> out;
    for (const auto& [id, card] : g_CardDefs) {
        if (card.cardClass != CARD_CLASS_HYPER || card.useTiming < 1 || card.useTiming > 3)
            continue;
        if (std::find(std::begin(kNever), std::end(kNever), id) != std::end(kNever))
            continue;
        int32_t v = Db_GetCoopCardVariant(id, false);
        // Outside mode 3, ids 2646 to 2650 are dropped, and those from 2602 up when they are their
        // own variant. In mode 3 only cards that are their own variant stay.
        if (m != 3) {
            if ((id >= 2602 && id <= 2650 && v == id) || (id >= 2646 && id <= 2650))
                continue;
        } else if (v != id) {
            continue;
        }
        if (excluded && std::find(excluded->begin(), excluded->end(), id) != excluded->end())
            continue;
        out.push_back(id);
    }
    return out;
}

int32_t Game_PickRandomHyperCard(int m, const std::vector<int32_t>& excluded)
{
    std::vector<int> list = Game_ListRandomHyperCards(m, &excluded);
    // 0 stands for no card left after the exclusions.
    if (list.empty())
        return 0;
    Evt_ShuffleIntVector(list);
    return list.front();
}
