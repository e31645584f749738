/*
 * Runs three timed sequences that change several panels: one lays trap cards, one turns panels
 * into warp panels and moves the player to the first, and one circles bombs around the player
 * before laying their cards. Each has a global record that its start function resets and its
 * update steps through numbered states. In state 100 all three agree on the host's list of panels,
 * and nothing on the board changes before that list is ready. The frame count restarts with each
 * state and times the next step.
 */
#include "matchview/panel_scatter_sequences.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "board/field_info.h"
#include "match/state/card_id_mappings.h"
#include "engine/graphics/render_states.h"
#include "engine/random.h"
#include "match/state/match_globals.h"
#include "match/state/player_resources.h"
#include "match/turn_hooks.h"
#include "matchview/board_models.h"
#include "matchview/effect_sequence_helpers.h"
#include "online/steam/steam_services.h"
#include "match/state/match_state.h"
#include "shell/base/plain_shuffle.h"
#include "shell/texture_registry.h"
#include "sound/effect_table.h"

STrapScatterRecord g_TrapCardScatter;
SKindSpreadRecord g_PanelKindSpread;
SBombOrbitRecord g_BombOrbit;

namespace {

constexpr float kPi = 3.14159265f;

// The host's pick: n of the candidates, shuffled.
int PickPanels(int n, std::vector<int32_t>& candidates, int32_t* out, int capacity)
{
    // The wanted number is cut to the candidates there are and to the record's slots: 5 wanted
    // from 3 candidates gives 3.
    n = std::min({n, int(candidates.size()), capacity});
    Game_ShuffleInts(candidates);
    for (int i = 0; i < n; ++i)
        out[i] = candidates[size_t(i)];
    return n;
}

// The layout must match ReadList: the count at byte 8, then one 16-bit panel index every two bytes
// from 10. Unused slots hold -1, so five slots always fill bytes 10 to 19.
void WriteList(SGamePacket& m, int count, const int32_t* panels, int slots)
{
    Match_PutMessageByte(m, 8, uint8_t(count));
    for (int i = 0; i < slots; ++i)
        Match_PutMessageShort(m, 10 + 2 * i, int16_t(i < count ? panels[i] : -1));
}

// The count byte and its panels; false (logged) when the count exceeds the slots or a panel is
// not a real one.
bool ReadList(const SGamePacket& m, int slots, int32_t& count, int32_t* panels, const char* sequence)
{
    const int n = Match_GetMessageByte(m, 8);
    // Reading into a local array first leaves the record's count and panels as they were when the
    // list is refused. It has six places, so slots must not exceed 6.
    int32_t read[6];
    if (!fx::ReadPanelList(m, 10, n, slots, read, sequence))
        return false;
    count = n;
    for (int i = 0; i < slots; ++i)
        panels[i] = i < n ? read[i] : -1;
    return true;
}

// ---- 50 ----

int32_t TrapScatterCard()
{
    // Laying the traps and counting them at the end both ask here, so the two agree on the card in
    // either mode.
    return g_GameMode == GameModeCoopBoss ? 2617 : 118;
}

void FillTrapScatter(SGamePacket& m)
{
    STrapScatterRecord& r = g_TrapCardScatter;
    std::vector<int32_t> candidates;
    const int count = fx::CountScatterPanels(&candidates);
    r.count = PickPanels(View_ScalePanelCount(3, 5, count), candidates, r.panels, 5);
    WriteList(m, r.count, r.panels, 5);
}

void ReadTrapScatter(const SGamePacket& m)
{
    if (!ReadList(m, 5, g_TrapCardScatter.count, g_TrapCardScatter.panels, "Trap scatter"))
        g_TrapCardScatter.active = 0;
}

void LayTrap(int k)
{
    STrapScatterRecord& r = g_TrapCardScatter;
    // The states may step past the end of a short list, and such a step lays nothing and makes no
    // sound.
    if (k >= r.count)
        return;
    Match_PlacePanelCard(r.panels[k], TrapScatterCard(), r.player, 0);
    if (fx::IsLocalHuman(r.player))
        ++g_Players[size_t(r.player)].challengeCounters[2];
    Snd_PlayEffect(9);
}

// ---- 51 ----

void FillKindSpread(SGamePacket& m)
{
    SKindSpreadRecord& r = g_PanelKindSpread;
    int count = 0;
    std::vector<int32_t> candidates;
    for (size_t i = 0; i < g_Board.panels.size(); ++i) {
        const CPanel& p = g_Board.panels[i];
        if (!p.IsPanel() || p.GetBaseKind() == PanelHome)
            continue;
        // Panels that already warp count towards the board's size but cannot be chosen. With 20
        // panels counted and 3 of them warps, the number is scaled from 20 and picked from 17.
        ++count;
        if (p.GetBaseKind() != PanelWarpMove && p.GetBaseKind() != PanelWarpMove2)
            candidates.push_back(int32_t(i));
    }
    r.count = PickPanels(View_ScalePanelCount(4, 6, count), candidates, r.panels, 6);
    WriteList(m, r.count, r.panels, 6);
}

void ReadKindSpread(const SGamePacket& m)
{
    if (!ReadList(m, 6, g_PanelKindSpread.count, g_PanelKindSpread.panels, "Panel kind spread"))
        g_PanelKindSpread.active = 0;
}

void SpreadKind(int k)
{
    SKindSpreadRecord& r = g_PanelKindSpread;
    if (k >= r.count)
        return;
    // The change is made with the player's level plus one as its turns, so level 2 gives 3;
    // without a valid player it is 1.
    const int32_t turns = fx::IsValidPlayer(r.player) ? g_Players[size_t(r.player)].level + 1 : 1;
    g_Board.panels[size_t(r.panels[k])].PushKindChange(Board_MakeKindChange(PanelWarpMove, turns, false));
    Snd_PlayEffect(14);
}

// ---- 53 ----

void FillBombOrbit(SGamePacket& m)
{
    SBombOrbitRecord& r = g_BombOrbit;
    std::vector<int32_t> candidates;
    const int count = fx::CountScatterPanels(&candidates);
    r.count = PickPanels(View_ScalePanelCount(3, 5, count), candidates, r.panels, 5);
    WriteList(m, r.count, r.panels, 5);
}

void ReadBombOrbit(const SGamePacket& m)
{
    if (!ReadList(m, 5, g_BombOrbit.count, g_BombOrbit.panels, "Bomb orbit"))
        g_BombOrbit.active = 0;
}

// Moves the bombs one update onward around the unit's current position, so the ring follows the
// unit. States 100 and 200 open the ring and speed it up, 201 brakes it, and 202 sends the bombs
// outward while they fade.
void MoveOrbitBombs()
{
    SBombOrbitRecord& r = g_BombOrbit;
    const SVector3 p = fx::UnitPos(r.player, true);
    for (int i = 0; i < r.objectCount; ++i) {
        SOrbitBomb& o = r.objects[i];
        float radius;
        if (r.state == 100 || r.state == 200) {
            // The radius grows from 10 to 60, reached after about 400 updates at 0.018 each. The
            // turning speed reaches its limit of 0.01 much sooner, once t is 0.4.
            radius = std::min(60.0f, o.t * 7.0f + 10.0f);
            o.scale = std::min(0.65f, o.scale + 0.0014f);
            if (o.z - p.z < 80.0f)
                o.z += 0.18f;
            o.angularSpeed = std::min(0.01f, o.t * 0.025f);
            o.angle += o.angularSpeed;
            o.t += 0.018f;
            o.spin += 0.06f;
        } else if (r.state == 201) {
            radius = std::min(60.0f, o.t * 7.0f + 10.0f);
            o.scale = std::min(0.65f, o.scale + 0.0014f);
            if (o.z - p.z < 80.0f)
                o.z += 0.18f;
            // Losing 0.0001 per update brings the full speed of 0.01 to a stop in 100 updates,
            // within the 151 this state lasts. The spin keeps a minimum, so the bombs go on
            // turning on the spot.
            o.angularSpeed = std::clamp(o.angularSpeed - 0.0001f, 0.0f, 0.01f);
            o.angle += o.angularSpeed;
            o.t += 0.05f;
            o.spin += 4.0f * std::max(0.008f, o.angularSpeed);
        } else {
            // With t back at 0 the radius continues from 60 and is about 160 after 250 updates.
            // The alpha reaches 0 in the same 250 updates, just as the state ends.
            radius = o.t * 40.0f + 60.0f;
            o.alpha = std::max(0.0f, o.alpha - 0.004f);
            if (o.z - p.z < 100.0f)
                o.z += 0.18f;
            o.angularSpeed = 0.01f;
            o.angle += 0.01f;
            o.t += 0.01f;
            o.spin += 0.08f;
        }
        // One subtraction is enough, since the angle grows by at most 0.01 per update and starts
        // below a full turn.
        if (o.angle > kPi)
            o.angle -= 2.0f * kPi;
        o.x = p.x + radius * std::cos(o.angle);
        o.y = p.y + radius * std::sin(o.angle);
        if (o.spin >= 360.0f)
            o.spin = 0.0f;
    }
}

CModel* BombModel(int index)
{
    return index >= 0 && size_t(index) < g_BombFrameModels.size() ? g_BombFrameModels[size_t(index)] : nullptr;
}

} // namespace

void View_StartTrapCardScatter(int player)
{
    STrapScatterRecord& r = g_TrapCardScatter;
    r = STrapScatterRecord();
    r.active = 1;
    r.state = 100;
    r.player = player;
    fx::Motion(player, 1);
    Snd_PlayEffect(13);
    fx::CameraToPlayer(player, 0.6f, 0.01f);
}

void View_UpdateTrapCardScatter()
{
    STrapScatterRecord& r = g_TrapCardScatter;
    if (!r.active)
        return;
    // The step of each state: how long it waits, then the card it lays.
    static const int32_t kWaits[5] = {60, 36, 50, 40, 30};
    if (r.state == 100) {
        View_ExchangeHostChoice(r, kTrapScatterChannel, kTrapScatterType, FillTrapScatter, ReadTrapScatter);
        if (!r.active)
            return;
        // Leaving this state takes both the agreed list and enough frames for the opening motion,
        // so a quick answer does not cut it short and a slow one holds the sequence here.
        if (r.ready && r.frames >= 51) {
            r.state = 200;
            r.frames = 0;
            fx::CameraToOrigin(2.0f, 0.03f);
        }
    } else if (r.state >= 200 && r.state <= 204) {
        const int k = r.state - 200;
        if (r.frames >= kWaits[k]) {
            LayTrap(k);
            // The sequence ends after the last listed trap: three traps stop at k = 2, four at k =
            // 3 and five at k = 4. The first three steps run even for a shorter list.
            const bool last = k == 4 || (k == 2 && r.count < 4) || (k == 3 && r.count < 5);
            r.state = last ? 210 : r.state + 1;
            r.frames = 0;
        }
    } else if (r.state == 210 && r.frames >= 51) {
        r.active = 0;
        const int32_t card = TrapScatterCard();
        if (r.player == g_LocalPlayer && fx::IsValidPlayer(r.player) && g_Players[size_t(r.player)].unitId == 20005) {
            // Counts this player's cards of that id on the whole board, including ones laid
            // earlier; nine are enough.
            int own = 0;
            for (const CPanel& p : g_Board.panels)
                if (p.card.cardId == card && p.card.owner == r.player)
                    ++own;
            if (own > 8)
                Net_UnlockAchievement(59);
        }
    }
    ++r.frames;
}

void View_StartPanelKindSpread(int player)
{
    SKindSpreadRecord& r = g_PanelKindSpread;
    r = SKindSpreadRecord();
    r.active = 1;
    r.state = 100;
    r.player = player;
    fx::Motion(player, 10);
    Snd_PlayEffect(13);
    fx::CameraToPlayer(player, 0.06f, 0.005f, Board_Vector(-24.0f, -30.0f, 0.0f));
}

void View_UpdatePanelKindSpread()
{
    SKindSpreadRecord& r = g_PanelKindSpread;
    if (!r.active)
        return;
    // One panel changes in each of the states 200 to 205, and lists with fewer than five or six
    // panels leave early for 210. That state falls under default and waits a little before ending.
    switch (r.state) {
    case 100:
        View_ExchangeHostChoice(r, kKindSpreadChannel, kKindSpreadType, FillKindSpread, ReadKindSpread);
        if (!r.active)
            return;
        if (r.ready && r.frames > 50) {
            r.state = 200;
            r.frames = 0;
            fx::CameraToOrigin(2.0f, 0.03f);
        }
        break;
    case 200:
        if (r.frames >= 70) {
            if (r.count > 0) {
                SpreadKind(0);
                const bool hopper = fx::IsValidPlayer(r.player) && g_Players[size_t(r.player)].unitId == 20009;
                fx::Motion(r.player, hopper ? 12 : 3);
                Snd_PlayEffect(17);
            }
            r.state = 201;
            r.frames = 0;
        }
        break;
    case 201:
        if (r.frames >= 50) {
            if (r.count > 0 && fx::IsValidPlayer(r.player)) {
                // The player lands on the first panel even when someone else stands there.
                CInGamePlayer& p = g_Players[size_t(r.player)];
                // Setting both panels and clearing the progress leaves no half-made move behind.
                // This comes one state after the first panel was changed, so the step is handled
                // on the panel's new kind.
                p.panel = r.panels[0];
                p.nextPanel = r.panels[0];
                p.moveProgress = 0.0f;
                Match_OnPlayerStepOnPanel(r.player);
            }
            SpreadKind(1);
            r.state = 202;
            r.frames = 0;
        }
        break;
    case 202:
        if (r.frames >= 70) {
            SpreadKind(2);
            r.state = 203;
            r.frames = 0;
        }
        break;
    case 203:
        if (r.frames >= 20) {
            SpreadKind(3);
            r.state = r.count < 5 ? 210 : 204;
            // Starting at 1 instead of 0 makes the next wait one update shorter: the fifth panel
            // follows 39 updates later, not 40.
            r.frames = r.state == 204 ? 1 : 0;
        }
        break;
    case 204:
        if (r.frames >= 40) {
            SpreadKind(4);
            r.state = r.count < 6 ? 210 : 205;
            r.frames = r.state == 205 ? 1 : 0;
        }
        break;
    case 205:
        if (r.frames >= 60) {
            SpreadKind(5);
            r.state = 210;
            r.frames = 0;
        }
        break;
    default:
        if (r.frames > 50)
            r.active = 0;
        break;
    }
    ++r.frames;
}

void View_StartBombOrbit(int player)
{
    SBombOrbitRecord& r = g_BombOrbit;
    r = SBombOrbitRecord();
    r.active = 1;
    r.state = 100;
    r.player = player;
    Snd_PlayEffect(40);
    fx::Motion(player, 1, 550);
    fx::CameraToPlayer(player, 1.0f, 0.01f);
    // The bombs must be in the air before the host's list arrives, so their number comes from the
    // same scaled panel count that FillBombOrbit uses.
    const int m = View_ScalePanelCount(3, 5, fx::CountScatterPanels(nullptr));
    r.objectCount = int16_t(m);
    const SVector3 at = fx::UnitPos(player, true);
    for (int i = 0; i < m; ++i) {
        SOrbitBomb& o = r.objects[i];
        o.x = at.x;
        o.y = at.y;
        // Bombs start stacked above the unit, 5 apart with the first on top: three of them begin
        // 21, 16 and 11 up. Their angles split the circle evenly, here 0, 120 and 240 degrees.
        o.z = at.z + float(m - i) * 5.0f + 6.0f;
        o.alpha = 1.0f;
        o.t = 0.0f;
        o.spin = Eng_RandomFloat(0.0f, 360.0f);
        o.active = 1;
        o.scale = 0.1f;
        o.angularSpeed = 0.0f;
        o.angle = 2.0f * kPi * float(i) / float(m);
    }
}

void View_UpdateBombOrbit()
{
    SBombOrbitRecord& r = g_BombOrbit;
    if (!r.active)
        return;
    switch (r.state) {
    case 100:
        View_ExchangeHostChoice(r, kBombOrbitChannel, kBombOrbitType, FillBombOrbit, ReadBombOrbit);
        if (!r.active)
            return;
        if (r.ready && r.frames > 100) {
            r.state = 200;
            r.frames = 0;
        }
        break;
    case 200:
        if (r.frames > 300) {
            r.state = 201;
            r.frames = 0;
        }
        break;
    case 201:
        if (r.frames >= 151) {
            r.state = 202;
            r.frames = 0;
            fx::Motion(r.player, 8, 250);
            Snd_PlayEffect(13);
            for (int i = 0; i < r.objectCount; ++i)
                r.objects[i].t = 0.0f;
        }
        break;
    default:
        if (r.frames >= 251) {
            r.active = 0;
            const int32_t card = Db_GetCoopCardVariant(128, true);
            // The cards are laid when the flight is over, all in one update, and follow the agreed
            // list rather than the number of bombs drawn.
            for (int i = 0; i < r.count; ++i)
                Match_PlacePanelCard(r.panels[i], card, r.player, 0);
            if (fx::IsLocalHuman(r.player) && r.count > 0)
                g_Players[size_t(r.player)].challengeCounters[2] += r.count;
        }
        break;
    }
    // This runs after the state change, so a bomb already moves by the rules of the new state in
    // the same update.
    MoveOrbitBombs();
    ++r.frames;
}

void View_DrawBombOrbit()
{
    const SBombOrbitRecord& r = g_BombOrbit;
    if (!r.active)
        return;
    for (int i = 0; i < r.objectCount; ++i) {
        const SOrbitBomb& o = r.objects[i];
        // The spin also picks one of six animation frames: a spin of 5 gives frame 3. At 0.06 per
        // update a frame lasts about 28 updates.
        const int f = int(o.spin * 0.6f) % 6;
        SBoardModelDraw how = View_FacingCamera(o.scale);
        how.rotationY = View_AngleFromDegrees(float(int(o.spin) % 360));
        const SVector3 at = View_Point(o.x, o.y, o.z);
        how.alpha = o.alpha;
        View_DrawBoardModel(BombModel(f), at, how);
        // Models f + 6 and f + 12 are added over the bomb at 60 percent of its alpha, so they fade
        // with it. Normal blending must be back before the next bomb's base model is drawn.
        Eng_SetBlendMode(BLEND_ADD_ALPHA);
        how.alpha = o.alpha * 0.6f;
        View_DrawBoardModel(BombModel(f + 6), at, how);
        View_DrawBoardModel(BombModel(f + 12), at, how);
        Eng_SetBlendMode(BLEND_ALPHA);
    }
}

void View_ResetPanelScatterSequences()
{
    g_TrapCardScatter = STrapScatterRecord();
    g_PanelKindSpread = SKindSpreadRecord();
    g_BombOrbit = SBombOrbitRecord();
}
