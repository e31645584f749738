/*
 * Answers questions about players, panels and screen positions from the shared match state: who is
 * on whose side, who can be met or seen, which panel takes effect and where a unit stands. Most
 * work on g_Players and g_Board, and index arguments are tested before the lists are read. Unit
 * positions are interpolated between panel cells in board space, and the projection then turns
 * such points into viewport pixels. Two layout and lookup helpers fit a row of cards to the screen
 * and pick a player by unit.
 */
#include "match/state/player_queries.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "board/field_info.h"
#include "database/unit_def.h"
#include "engine/debug_log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_states.h"
#include "engine/random.h"
#include "match/state/field_effect_records.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "match/state/player_records.h"
#include "match/state/status_effect_list.h"
#include "shell/base/display_state.h"
#include "shell/game_globals.h"
#include "shell/scene_switch.h"
#include "shell/unit_availability.h"

namespace {

bool ValidPanel(int panel)
{
    return panel >= 0 && size_t(panel) < g_Board.panels.size();
}

// Panels are numbered row by row: with width 5, panel 13 is column 3 of row 2. The width test
// avoids a division by zero.
int Column(int panel)
{
    return g_Board.width > 0 ? panel % g_Board.width : 0;
}

int Row(int panel)
{
    return g_Board.width > 0 ? panel / g_Board.width : 0;
}

} // namespace

// Compares addresses, so a copy of a player's record gives -1 even if its contents are equal.
int Match_IndexOfRecord(const CInGamePlayer& record)
{
    if (g_Players.empty() || &record < g_Players.data() || &record >= g_Players.data() + g_Players.size())
        return -1;
    return int(&record - g_Players.data());
}

bool Match_IsCoopMode()
{
    return g_GameMode == GameModeCoopBoss;
}

bool Match_IsCollectionEventMode()
{
    return g_GameMode == GameModeChocolate || g_GameMode == GameModeCandy || g_GameMode == GameModeSnowCastle;
}

bool Match_AllowsHeldCardEffects(int32_t unitId)
{
    return unitId != 20030;
}

// Outside co-op this is false even when n is the record's own index.
bool Match_IsSameTeam(const CInGamePlayer& record, int n)
{
    return Match_IsCoopMode() && Match_IsValidPlayerIndex(n) && g_Players[size_t(n)].teamId == record.teamId;
}

int Match_CountTeammates(const CInGamePlayer& record)
{
    if (!Match_IsCoopMode())
        return 0;
    int count = 0;
    // The record is left out by address, so it must be the entry in g_Players itself; a copy would
    // count its original as a teammate.
    for (const CInGamePlayer& other : g_Players)
        if (&other != &record && other.teamId == record.teamId)
            ++count;
    return count;
}

int Match_CountHumanPlayers()
{
    // Passing false keeps a human on auto-play in the count.
    return int(std::count_if(g_Players.begin(), g_Players.end(),
                             [](const CInGamePlayer& p) { return !Match_IsComputerControlled(p, false); }));
}

bool Match_HasOnlineHumans()
{
    return g_OnlineSession && !g_MatchState.secondOnlineFlag && Match_CountHumanPlayers() > 1;
}

int Match_GetPanelDistance(const CInGamePlayer& record, int n)
{
    if (!Match_IsValidPlayerIndex(n) || &g_Players[size_t(n)] == &record)
        return 0;
    const int other = g_Players[size_t(n)].panel;
    // The larger of the two differences counts: 2 rows and 3 columns apart gives 3. The result is
    // also 0 for an invalid index, so 0 alone doesn't prove a shared panel.
    return std::max(std::abs(Row(record.panel) - Row(other)), std::abs(Column(record.panel) - Column(other)));
}

std::vector<int32_t> Match_ListPlayersInRange(const CInGamePlayer& record, int range, bool excludeSelf,
                                              bool excludeKnockedOut)
{
    std::vector<int32_t> list;
    for (size_t j = 0; j < g_Players.size(); ++j) {
        const CInGamePlayer& other = g_Players[j];
        if ((excludeSelf && &other == &record) || (excludeKnockedOut && other.hp < 1))
            continue;
        // The range is a square around the record: 1 covers the eight neighbours too, and 0 only
        // its own panel.
        if (std::abs(Column(other.panel) - Column(record.panel)) <= range &&
            std::abs(Row(other.panel) - Row(record.panel)) <= range)
            list.push_back(int32_t(j));
    }
    return list;
}

bool Match_IsMovementReversed(const CInGamePlayer& record)
{
    int count = 0;
    for (const SStatusEffect& e : record.statusEffects)
        if (e.cardId == 1103 || e.cardId == 2505 || e.cardId == 2558)
            count += e.stacks;
    if (Match_AllowsHeldCardEffects(record.unitId))
        count += int(std::count_if(record.hand.begin(), record.hand.end(),
                                   [](const SHandCard& c) { return c.cardId == 1043; }));
    // Reversals cancel in pairs: one stack and one held card make 2 and leave the movement normal,
    // while a third reverses it again.
    return count > 0 && count % 2 == 1;
}

bool Match_IsMovementReversed(int player)
{
    return Match_IsValidPlayerIndex(player) && Match_IsMovementReversed(g_Players[size_t(player)]);
}

bool Match_IsPlayerTargetable(const CInGamePlayer& record)
{
    return !Rule_RecordHasStatus(record, 751) && !Rule_RecordHasStatus(record, 764);
}

// A teammate can be met only while below full hp, knocked out or not. For others, status 135 on
// the one met is tested before 137, 751 and 764 and so overrides them.
bool Match_CanMeetPlayer(int mover, int other)
{
    if (!Match_IsValidPlayerIndex(mover) || !Match_IsValidPlayerIndex(other))
        return false;
    const CInGamePlayer& a = g_Players[size_t(mover)];
    const CInGamePlayer& b = g_Players[size_t(other)];
    if (Match_IsSameTeam(a, other))
        return b.hp < b.maxHp;
    if (b.hp < 1)
        return false;
    if (Rule_RecordHasStatus(b, 135))
        return true;
    return !Rule_RecordHasStatus(a, 137) && !Rule_RecordHasStatus(b, 751) && !Rule_RecordHasStatus(b, 764);
}

bool Match_IsHandCardVisible(int viewer, int owner, int handIndex)
{
    if (!Match_IsValidPlayerIndex(owner))
        return false;
    const CInGamePlayer& o = g_Players[size_t(owner)];
    if (handIndex < 0 || size_t(handIndex) >= o.hand.size() || Rule_IsBoardEventActive(9))
        return false;
    // Either the status or the flipped flag turns the view around: the card is then hidden from
    // its own side and shown to the others. Having both changes nothing further. In co-op every
    // viewer counts as the own side.
    const bool f = Rule_RecordHasStatus(o, 1010);
    const bool g = o.hand[size_t(handIndex)].flipped != 0;
    const bool ownSide = viewer == owner || Match_IsSameTeam(o, viewer) || Match_IsCoopMode();
    return ownSide ? !(f || g) : (f || g);
}

bool Match_PanelTakesEffect(const CInGamePlayer& record, int panelIndex)
{
    if (!ValidPanel(panelIndex) || Match_IsPanelIcy(panelIndex))
        return false;
    // The ice test above uses the panel's real kind; only afterwards can a status replace it. 2689
    // and 2650 win over 2688.
    int kind = g_Board.panels[size_t(panelIndex)].GetCurrentKind();
    if (Rule_RecordHasStatus(record, 2689) || Rule_RecordHasStatus(record, 2650))
        kind = 8;
    else if (Rule_RecordHasStatus(record, 2688))
        kind = 4;
    const bool specialStage = Rule_RecordHasStatus(record, 764);
    // Players 0..3 without status 764 take every kind, except that unit 10021 skips 5 and 9. The
    // others take only the short list below, so a kind replaced by 8 or 4 never takes effect for
    // them.
    if (record.playerIndex < 4 && !specialStage) {
        if (record.unitId == 10021)
            return kind != 5 && kind != 9;
        return true;
    }
    return kind == 7 || kind == 21 || kind == 22 || kind == 23 || kind == 24;
}

bool Match_IsBoardEventEnabled(int kind)
{
    if (g_IsCampaignStage && g_CampaignStageId < 1000) {
        static const uint32_t kFlags[8] = {0, 0x800, 0x1000, 0x2000, 0x8000, 0x80000, 0x20000, 0x40000};
        // The range test must come before the table access. Kind 3, for example, needs the board
        // flag 0x2000.
        return kind >= 1 && kind <= 7 && (g_Board.boardEventFlags & kFlags[kind]) != 0;
    }
    return kind == g_MatchState.boardEventSettingA || kind == g_MatchState.boardEventSettingB ||
           kind == g_MatchState.boardEventSettingC;
}

bool Match_IsPanelIcy(int panelIndex)
{
    if (!ValidPanel(panelIndex))
        return false;
    // A panel of another kind also counts as icy while an object with card 3507 lies on it.
    const CPanel& panel = g_Board.panels[size_t(panelIndex)];
    // The kind it shows now: a panel a timed kind change turned to ice slides, an ice panel turned
    // to another kind does not.
    return panel.GetCurrentKind() == PanelIce || panel.CountObjectsWithCard(3507) > 0;
}

bool Match_ComputePlayerUnitPos(int n, SVector3& out)
{
    if (!Match_IsValidPlayerIndex(n))
        return false;
    const CInGamePlayer& p = g_Players[size_t(n)];
    const SVector3 a = Board_CellPosition(p.panel, g_Board.width, g_Board.height);
    // A standing unit ignores moveProgress, which may still hold the value of its last move.
    if (p.panel == p.nextPanel) {
        out = Board_Vector(a.x, a.y, 0.0f);
        return true;
    }
    const SVector3 b = Board_CellPosition(p.nextPanel, g_Board.width, g_Board.height);
    const float t = p.moveProgress;
    // Progress 0.25 puts the unit a quarter of the way to the next cell; a value above 1 would
    // carry it past that cell.
    out = Board_Vector(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0.0f);
    return true;
}

SVector3 Match_GetPlayerUnitPos(int n, bool raise)
{
    SVector3 pos = Board_Vector(0.0f, 0.0f, 0.0f);
    if (!Match_ComputePlayerUnitPos(n, pos))
        return pos;
    if (raise && g_ResolutionHeight > 767)
        pos.z += 14.0f;
    return pos;
}

bool Match_ProjectToScreen(const SVector3& world, float out[2])
{
    const SAlignedMatrix& v =
        g_MatchCamera.camera ? g_MatchCamera.camera->m_ViewProjection : g_ViewState.viewProjection;
    // Multiplies the point as a row vector with w = 1, so the translation comes from row 3.
    auto column = [&](int c) { return world.x * v.m[0][c] + world.y * v.m[1][c] + world.z * v.m[2][c] + v.m[3][c]; };
    const float w = column(3);
    // Points at or behind the camera plane have no usable projection. The negated test also
    // refuses a NaN, and `out` stays unwritten.
    if (!(w > 0.0f))
        return false;
    // After the division by w, -1..1 spans the viewport: 0 in a viewport 1280 wide gives 640 plus
    // its X. The y axis is turned over because screen rows grow downwards.
    out[0] = (column(0) / w + 1.0f) * float(g_Viewport.Width) * 0.5f + float(g_Viewport.X);
    out[1] = (1.0f - column(1) / w) * float(g_Viewport.Height) * 0.5f + float(g_Viewport.Y);
    return true;
}

bool Match_ProjectToScreenInt(const SVector3& world, int32_t out[2])
{
    float f[2];
    if (!Match_ProjectToScreen(world, f))
        return false;
    out[0] = int32_t(f[0]);
    out[1] = int32_t(f[1]);
    return true;
}

std::vector<int32_t> Match_ListPlayersInTurnOrder()
{
    std::vector<int32_t> order;
    if (g_Game.sceneId != SCENE_MATCH)
        return order;
    for (size_t slot = 0; slot < g_Players.size(); ++slot)
        order.push_back(Game_FindPlayerIndexById(int(slot)));
    return order;
}

SCardRowLayout Match_FitCardRowLayout(int count, int kind, int width, int height)
{
    const float w = float(width < 0 ? g_ResolutionWidth : width);
    const float h = float(height < 0 ? g_ResolutionHeight : height);
    // At least one card is assumed, since the shrinking below divides by n.
    const int n = std::max(count, 1);
    SCardRowLayout out;
    out.scale = std::min(w / 800.0f * 0.58f, kind == 2 ? 0.7f : 1.0f);
    out.baseScale = out.scale;
    float cardWidth = 90.0f, cardHeight = 124.0f, unit = 50.0f;
    if (kind == 2) {
        cardWidth = 360.0f;
        cardHeight = 500.0f;
        unit = w >= 1024.0f ? 248.0f : 200.0f;
    } else if (kind == 1) {
        cardWidth = 180.0f;
        cardHeight = 250.0f;
        unit = 180.0f;
    }
    // For kind 2 the spacing is the fixed unit until the row shrinks, then falls in proportion;
    // for the other kinds it follows the scale directly. It must be computed again after each
    // change of scale.
    auto spacing = [&]() { return kind == 2 ? out.scale / out.baseScale * unit : out.scale * unit; };
    out.spacing = spacing();
    const int rowWidth = int(out.scale * cardWidth * float(n));
    if (float(rowWidth) > w) {
        // Takes each card's share of the excess off the scale. With kind 0, width 800 and 20
        // cards, 0.58 gives a row of about 1044; the excess of 244 is 12 per card in whole
        // numbers, so the scale drops by 12 / 90 to about 0.447.
        out.scale -= float((rowWidth - int(w)) / n) / cardWidth;
        out.spacing = spacing();
    }
    const int rowHeight = int(out.scale * cardHeight);
    if (float(rowHeight) > h) {
        out.scale -= (float(rowHeight) - h) / cardHeight;
        out.spacing = spacing();
    }
    return out;
}

int Match_FindPlayerByUnit(int32_t unitId, bool preferLocalHuman, bool matchFamily)
{
    // With matchFamily, units compare by their base unit; a unit without a definition stands for
    // itself.
    auto family = [matchFamily](int32_t unit) {
        if (!matchFamily)
            return unit;
        const SUnitDef* def = Db_FindUnit(unit);
        return def ? def->baseUnitId : unit;
    };
    const int32_t wanted = family(unitId);
    std::vector<int> candidates;
    for (size_t i = 0; i < g_Players.size(); ++i) {
        const CInGamePlayer& p = g_Players[i];
        if (p.hp < 1 || family(p.unitId) != wanted)
            continue;
        // The first living local human with the unit ends the search. Otherwise all matches are
        // gathered and the shuffle picks one at random.
        if (preferLocalHuman && p.controllerKind == kControllerLocalHuman)
            return int(i);
        candidates.push_back(int(i));
    }
    if (candidates.empty())
        return -1;
    Evt_ShuffleIntVector(candidates);
    return candidates.front();
}

int View_GetColourIndex(int player)
{
    if (player < 0 || size_t(player) >= g_Players.size() || player >= 4)
        return 4;
    const int32_t seat = g_Players[size_t(player)].turnSlot;
    if (seat < 0 || seat > 3) {
        // The static flag limits the message to one per run, as drawing may ask again and again.
        static bool logged = false;
        if (!logged)
            Eng_DebugLog("A player's seat %d has no colour; it is drawn grey.\n", int(seat));
        logged = true;
        return 4;
    }
    return seat;
}
