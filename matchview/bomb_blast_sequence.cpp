// Kind 27: the expired bombs blow up; each blast sends out three rings, one panel further every 26
// frames, hitting whoever stands on the panels they reach and setting off the bombs lying there.
#include <cmath>

#include "board/field_info.h"
#include "engine/random.h"
#include "match/state/match_achievements.h"
#include "match/state/match_globals.h"
#include "match/state/unit_motions.h"
#include "match/effect_particles.h"
#include "matchview/effect_sequence_helpers.h"
#include "matchview/field_event_sequences.h"
#include "match/state/match_camera.h"
#include "rules/damage_rules.h"
#include "match/state/board_setup_utils.h"
#include "sound/effect_table.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr int32_t kBlastFrames = 400;
// A ring goes out once the blast's frame count exceeds its entry, so the first fires at count 27,
// the second at 53 and the third at 79.
constexpr int32_t kRingFrames[3] = {26, 52, 78};

void HitByBlast(int player)
{
    if (player == g_LocalPlayer)
        g_BombBlastHitLocal = 1;
    Rule_DamagePlayer(-1, player, 2, false, true, false, true, false);
    Match_SetPlayerMotion(player, 17, 260, 1.0f, 0.9f, 0.9f, 1.0f);
    Snd_PlayEffect(24);
}

// Players stand on panels by index: a panel that is not a real one is never reached.
void HitPlayersOn(int panel)
{
    if (!fx::IsRealPanel(panel))
        return;
    for (size_t i = 0; i < g_Players.size(); ++i)
        if (g_Players[i].panel == panel && g_Players[i].hp > 0)
            HitByBlast(int(i));
}

} // namespace

// Makes a blast and applies its centre at once: the players on the panel are hit here, while the
// rings follow from View_UpdateBombBlast. The caller must keep the returned record and update it.
SBombBlast View_StartBombBlast(int panel)
{
    SBombBlast b;
    b.active = 1;
    b.state = 100;
    b.frames = 0;
    b.panel = int16_t(panel);
    SVector3 at = fx::PanelPos(panel);
    at.z += 18.0f;
    Snd_PlayEffect(32);
    Snd_PlayEffect(33);
    View_SpawnEffectParticle(3, 0, -1, at, Eng_RandomFloat(0.0f, 360.0f), 1.0f, 1.0f, 0.0f, 3);
    for (float angle : {-kPi, -kPi / 2.0f, 0.0f, kPi / 2.0f})
        View_SpawnEffectParticle(4, 0, -1, at, angle, 1.0f, 1.0f, 2.6f, 0);
    HitPlayersOn(panel);
    // Clearing the bomb now keeps a later ring from finding it again, so a chain of bombs ends
    // once each has blown up.
    if (fx::IsPanelIndex(panel))
        g_Board.panels[size_t(panel)].bomb.present = 0;
    return b;
}

void View_UpdateBombBlast(SBombBlast& blast, std::vector<SBombBlast>& started)
{
    if (!blast.active)
        return;
    if (blast.state == 100) {
        const int w = g_Board.width, h = g_Board.height;
        const int c = Game_GridColumn(blast.panel, w), row = Game_GridRow(blast.panel, w);
        for (int r = 0; r < 3; ++r) {
            // The count stays above the threshold afterwards, so ringDone is what limits each ring
            // to one firing.
            if (blast.ringDone[r] || blast.frames <= kRingFrames[r])
                continue;
            const int d = r + 1;
            // The reach is a cross, not a full circle: from column 4, row 3 the second ring takes
            // (4, 1), (2, 3), (4, 5) and (6, 3). Gaps between panels do not stop it.
            const int reached[4] = {Game_GridIndex(c, row - d, w, h), Game_GridIndex(c - d, row, w, h),
                                    Game_GridIndex(c, row + d, w, h), Game_GridIndex(c + d, row, w, h)};
            for (int p : reached)
                HitPlayersOn(p);
            // New blasts go to the caller's list because blast may be an element of the record's
            // own vector, and growing that vector here could leave the reference dangling.
            for (int p : reached)
                if (fx::IsPanelIndex(p) && g_Board.panels[size_t(p)].bomb.present)
                    started.push_back(View_StartBombBlast(p));
            blast.ringDone[r] = 1;
        }
    }
    ++blast.frames;
    if (blast.frames >= kBlastFrames)
        blast.active = 0;
}

void View_StartBombExplosions()
{
    SBombExplosionRecord& r = g_BombExplosionEvent;
    r.active = 1;
    r.state = 100;
    r.frames = 0;
    r.blasts.clear();
    r.panels.clear();
    for (size_t i = 0; i < g_Board.panels.size(); ++i) {
        CPanel& p = g_Board.panels[i];
        if (p.bomb.present && p.bomb.countdown < 1) {
            p.bomb.motion.countdown = kBlastFrames; // the drawing shows the bomb about to go off
            p.bomb.motion.grow = 1;
            r.panels.push_back(int32_t(i));
        }
    }
    // With no bomb due, the event ends before any sound or camera move, and the update returns at
    // once.
    if (r.panels.empty()) {
        r.active = 0;
        return;
    }
    Snd_PlayEffect(41);
    // A single bomb gets the camera to itself; with several, the view centres on the board and
    // zooms to fit it.
    if (r.panels.size() == 1)
        View_MoveCameraTo(fx::PanelPos(r.panels[0]), 1.0f, 0.05f);
    else
        View_MoveCameraTo(Board_Vector(0.0f, 0.0f, 0.0f), View_FitZoomToBoard(g_MatchCamera, 150), 0.05f);
}

// Runs in three states: 100 waits while the bombs are about to go off, 200 updates the blasts
// until none is active, and 300 holds for about 100 more frames before the event ends.
void View_UpdateBombExplosions()
{
    SBombExplosionRecord& r = g_BombExplosionEvent;
    if (!r.active)
        return;
    if (r.state == 100) {
        if (r.frames > 100) {
            for (int32_t p : r.panels)
                r.blasts.push_back(View_StartBombBlast(p));
            r.panels.clear();
            r.state = 200;
            r.frames = 0;
        }
    } else if (r.state == 200) {
        std::vector<SBombBlast> started;
        const size_t before = r.blasts.size();
        bool anyActive = false;
        for (size_t i = 0; i < before; ++i) {
            View_UpdateBombBlast(r.blasts[i], started);
            anyActive = anyActive || r.blasts[i].active;
        }
        // Chained blasts join after the loop and get their first update next frame. They cannot be
        // cut off by the test below: a blast starts others by count 79 and itself stays active
        // until 400, so anyActive is still true when they are added.
        r.blasts.insert(r.blasts.end(), started.begin(), started.end());
        if (!anyActive) {
            r.state = 300;
            r.frames = 0;
        }
    } else if (r.frames >= 100) {
        r.active = 0;
    }
    ++r.frames;
}
