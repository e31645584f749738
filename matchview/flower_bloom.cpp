/*
 * Runs the flower bloom as a two-state sequence on one shared record. The start call aims the
 * camera and sets the user's motion; the per-frame update first waits, then spawns the ring
 * particle and follows it over the board. Panels the ring covers go into the record's map with
 * their bloom time, which later decides when they are converted. A closing pass converts what is
 * left, adds the field effect and clears active, without which the update does nothing.
 */
#include "matchview/flower_bloom.h"

#include <cmath>
#include <memory>
#include <vector>

#include "board/field_info.h"
#include "board/panel_objects.h"
#include "board/panel_records.h"
#include "board/star_cloud.h"
#include "engine/debug_log.h"
#include "engine/random.h"
#include "match/state/match_object_pool.h"
#include "match/state/player_queries.h"
#include "match/routes.h"
#include "match/state/unit_motions.h"
#include "matchview/board_camera_sweep.h"
#include "matchview/board_models.h"
#include "match/effect_particles.h"
#include "matchview/effect_sequence_helpers.h"
#include "match/state/match_camera.h"
#include "rules/field_effects.h"
#include "match/state/status_effect.h"
#include "sound/effect_table.h"

SFlowerBloomRecord g_FlowerBloom;

namespace {

// Counted from the start of state 200, because frames is set back to 0 there. With the 102 updates
// of state 100 a whole run takes 1202 updates.
constexpr int32_t kEndUpdate = 1100;
constexpr int32_t kTurnDelay = 200;

bool IsBoardPanel(int32_t kind)
{
    return kind != 0 && kind != 18;
}

// Hop, bloom and conversion share one walk over the panels. The conversion test lies outside the
// ring test, so a panel is still turned after the ring has passed it.
void RingPass(SFlowerBloomRecord& r, const SEffectParticle& ring)
{
    const float cameraScale = View_GetCameraScale();
    if (cameraScale <= 0.0f)
        return;
    float c[2] = {0.0f, 0.0f};
    Match_ProjectToScreen(View_Point(ring.x, ring.y, ring.z), c);
    // Converts the ring's scale to a screen reach: scale 2 at camera scale 1 gives 190 / 2 = 95
    // pixels, at camera scale 0.5 it gives 380 / 2 = 190.
    const int reach = int(ring.scale * 95.0f / cameraScale) / 2;
    for (size_t i = 0; i < g_Board.panels.size(); ++i) {
        CPanel& p = g_Board.panels[i];
        const int panel = int(i);
        // A panel already hopping is passed over, so its bloom time is not overwritten on each
        // update the ring covers it.
        if (IsBoardPanel(p.GetCurrentKind()) && !p.IsHopping() && fx::InsideRing(c, reach, fx::PanelPos(panel))) {
            p.StartHop(1, -0.25f, 0.0f);
            if (View_BloomPanel(p.GetCurrentKind(), panel))
                r.bloomed[panel] = r.frames;
        }
        const auto it = r.bloomed.find(panel);
        // A panel that bloomed at update 150 turns at 351 at the earliest, since the difference
        // must exceed 200.
        if (p.grass.IsActive() && it != r.bloomed.end() && r.frames - it->second > kTurnDelay) {
            View_ConvertFlowerPanel(p.GetCurrentKind(), panel);
            r.bloomed.erase(it);
        }
    }
}

void End(SFlowerBloomRecord& r)
{
    g_BoardCameraSweep.active = 0;
    r.bloomed.clear();
    Match_StopAllPanelHops();
    SStatusEffect e = Rule_InitStatusEffect();
    e.cardId = kFlowerCard;
    e.turns = 99;
    e.source = r.user;
    e.extra = -1;
    e.stacks = 3;
    Rule_AddFieldEffect(e);
    // Panels whose current kind is already 4, 8, 5 or 9 map to 0, so this walk lays no second bed
    // on them.
    for (size_t i = 0; i < g_Board.panels.size(); ++i) {
        const int32_t kind = g_Board.panels[i].GetCurrentKind();
        if (IsBoardPanel(kind))
            View_ConvertFlowerPanel(kind, int(i));
    }
    r.active = 0;
}

} // namespace

void View_MakeBigStarCloud(const SVector3& position, int32_t lifetime)
{
    View_AddAnimatableObject(View_MakeStarCloud(position, lifetime, 20, 50));
}

void View_StartFlowerBloom(int user)
{
    if (!fx::IsValidPlayer(user)) {
        Eng_DebugLog("  Flower bloom: no player %d\n", user);
        return;
    }
    SFlowerBloomRecord& r = g_FlowerBloom;
    r.active = 1;
    r.state = 100;
    r.frames = 0;
    r.user = int16_t(user);
    r.bloomed.clear();
    Match_SetPlayerMotion(user, 14, 1200, 1.0f, 1.0f, 1.0f, 1.0f);
    const SVector3 p = fx::UnitPos(user, true);
    View_MoveCameraTo(p, 1.0f, 0.01f);
    View_MakeBigStarCloud(p, 900);
}

void View_UpdateFlowerBloom()
{
    SFlowerBloomRecord& r = g_FlowerBloom;
    if (!r.active)
        return;
    if (r.state == 100) {
        if (r.frames > 100) {
            SVector3 q = View_Point(0.0f, 0.0f, 0.0f);
            Match_ComputePlayerUnitPos(r.user, q);
            Snd_PlayEffect(23);
            View_SpawnEffectParticle(10, 0, r.user, q, 0.0f, 1.0f, 0.0f, 0.0f, -1);
            View_SpawnEffectParticle(7, 0, -1, q, 0.0f, 0.0f, 1.0f, 0.02f, -1);
            View_SpawnEffectParticle(9, 0, -1, q, 0.0f, 0.0f, 1.0f, 0.02f, -1);
            r.frames = 0;
            r.state = 200;
        }
    } else if (r.frames < kEndUpdate) {
        // Once the ring particle is gone RingPass no longer runs, so panels still waiting out
        // their delay are turned by End instead.
        const int ring = View_FindEffectParticle(7);
        if (ring >= 0)
            RingPass(r, g_EffectParticles[size_t(ring)]);
    } else {
        End(r);
    }
    ++r.frames;
}

int32_t View_FlowerPanelKind(int32_t kind)
{
    switch (kind) {
    case 3: return 4;
    case 20: return 8;
    case 6: return 5;
    case 10: return 9;
    default: return 0;
    }
}

bool View_BloomPanel(int32_t kind, int panel)
{
    if (!View_FlowerPanelKind(kind) || !fx::IsPanelIndex(panel))
        return false;
    g_Board.panels[size_t(panel)].grass.Start();
    g_Board.panels[size_t(panel)].Wake();
    View_MakeBigStarCloud(Board_CellPosition(panel, g_Board.width, g_Board.height), 160);
    return true;
}

void View_ConvertFlowerPanel(int32_t kind, int panel)
{
    const int32_t to = View_FlowerPanelKind(kind);
    if (!to || !fx::IsPanelIndex(panel))
        return;
    CPanel& p = g_Board.panels[size_t(panel)];
    p.PushKindChange(Board_MakeKindChange(to, 3, false));
    CPanelCardObject bed(kFlowerCard, 3, 0, p.GetPosition());
    View_PlantPanelFlowers(panel, bed);
    p.AddObject(bed);
}

void View_PlantPanelFlowers(int panel, CPanelCardObject& object)
{
    const SVector3 at = fx::IsPanelIndex(panel) ? g_Board.panels[size_t(panel)].GetPosition() : object.GetPosition();
    static const float kRows[3] = {-20.0f, -5.0f, 10.0f};
    static const float kColumns[3] = {-22.0f, -5.0f, 12.0f};
    std::vector<SVector3> spots;
    for (float dy : kRows)
        for (float dx : kColumns) {
            SVector3 s = at;
            s.x = at.x + dx + Eng_RandomFloat(-4.0f, 4.0f);
            s.y = at.y + dy + Eng_RandomFloat(-4.0f, 4.0f);
            s.z = at.z - 4.0f;
            spots.push_back(s);
        }
    auto group = std::make_unique<CQZAPanelFlowerGroupUpdateComponent>();
    // At most 6 of the 9 spots are used, and each is erased once drawn, so no two flowers share
    // one. Spots are 17 apart in x and 15 in y with up to 4 of jitter each way, which leaves
    // neighbours at least 9 or 7 apart.
    const int n = Eng_RandomInt(4, 6);
    for (int k = 0; k < n; ++k) {
        SVector3 spot = at;
        if (!spots.empty()) {
            const int j = Eng_RandomInt(0, int(spots.size()) - 1);
            spot = spots[size_t(j)];
            spots.erase(spots.begin() + j);
        }
        const float scale = Eng_RandomFloat(0.6f, 0.8f);
        const int type = Eng_RandomInt(0, 3);
        group->AddFlower(CQZAPanelFlowerUpdateComponent(type, spot, 0.0f, scale));
    }
    object.SetUpdateComponent(std::move(group));
    object.SetGraphicsComponent(std::make_unique<CQZAPanelFlowerGroupGraphicsComponent>());
}

void View_ResetFlowerBloom()
{
    g_FlowerBloom.active = 0;
    g_FlowerBloom.bloomed.clear();
}
