/*
 * Plays a warp as a staged event: Begin picks a stage chain by the unit's id, Update moves along
 * it by m_StageTime, and Draw shows the two sprites as the latest Update left them. Stages 0 to 3
 * follow one another for unit 20033, while stage 10 queues a player event and ends within one
 * update. Both chains hand out the status through ApplyLandingEffect. Evt_BeginSolenneHyper is the
 * way in: it finds the event in its slot, checks the arguments, begins it and pushes it on the
 * event stack.
 */
#include "ingame_events/solenne_hyper_event.h"

#include <algorithm>
#include <cmath>

#include "board/field_info.h"
#include "engine/debug_log.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "ingame_events/hyper_event_textures.h"
#include "match/panel_player_rules.h"
#include "match/state/game_event_stack.h"
#include "match/state/in_game_player.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/player_event.h"
#include "match/state/player_queries.h"
#include "match/state/unit_motions.h"
#include "match/turn_hooks.h"
#include "rules/status_effects.h"
#include "sound/effect_table.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr int32_t kLocalHuman = 1;

// The fraction is cut off: 127.5 becomes 127, giving 0x7F000000. The colour bits stay zero, so the
// alpha alone carries the fade.
uint32_t Black(float alpha)
{
    return uint32_t(std::clamp(int(alpha), 0, 255)) << 24;
}

void DrawSprite(CTexture* t, const SSolenneSprite& s, float x, float y, float k)
{
    // A zero alpha skips the draw, which is how a default sprite stays hidden in the stages that
    // set no colour.
    if (!t || (s.colour >> 24) == 0)
        return;
    const float hw = float(t->GetWidth()) / 2.0f * s.scale[0] * k;
    const float hh = float(t->GetHeight()) / 2.0f * s.scale[1] * k;
    t->DrawRectRotated(int(x - hw), int(y - hh), int(x + hw), int(y + hh), 0.0f, 0, 0, t->GetWidth(), t->GetHeight(),
                       0, s.colour, BLEND_ALPHA, 0, 0.5f, 0.5f);
}

} // namespace

void CQZAGameEvent_SolenneHyper::Begin(int32_t user, int32_t panel)
{
    // Checked before any member is written, so a refused call leaves the event as it was.
    const CInGamePlayer* u = Match_GetPlayer(user);
    if (!u || panel < 0 || size_t(panel) >= g_Board.panels.size()) {
        Eng_DebugLog("solenne hyper refused: player %d, panel %d", int(user), int(panel));
        return;
    }
    m_User = user;
    m_Panel = panel;
    m_Active = 1;
    if (u->unitId == 20033) {
        SetStage(0, true);
        if (u->controllerKind == kLocalHuman)
            g_SolenneHyperUsed = 1;
    } else {
        SetStage(10, true);
    }
    m_Dust = SSolenneSprite();
    m_Sphere = SSolenneSprite();
    m_Dust.colour = m_Sphere.colour = 0;
}

void CQZAGameEvent_SolenneHyper::ApplyLandingEffect(bool spareTeam)
{
    const CInGamePlayer* u = Match_GetPlayer(m_User);
    if (!u)
        return;
    // The user and players without hit points are passed over. Stage 2 passes spareTeam as true;
    // stage 10 passes false, so there the user's team mates are hit as well.
    for (int32_t p : Board_CollectPlayersInArea(1, m_Panel, 1, 0, false)) {
        const CInGamePlayer* other = Match_GetPlayer(p);
        if (!other || p == m_User || other->hp <= 0 || (spareTeam && Match_IsSameTeam(*u, p)))
            continue;
        SStatusEffect e;
        e.cardId = 3006;
        e.turns = 4;
        e.source = p;
        e.extra = m_User;
        e.stacks = 1;
        Rule_ApplyStatusEffect(e, p, false, 999);
    }
}

void CQZAGameEvent_SolenneHyper::Update()
{
    // Both sprites start each update invisible, so a stage that shows them has to set scale and
    // colour again every time.
    m_Dust = SSolenneSprite();
    m_Sphere = SSolenneSprite();
    CInGamePlayer* u = Match_GetPlayer(m_User);
    if (!u) {
        Deactivate();
        return;
    }
    const float t = m_StageTime;
    switch (m_Stage) {
    case 0:
        if (t >= 1.5f) {
            Snd_PlayEffect(31);
            Match_SetPlayerMotion(m_User, 23, 10000, 1.0f, 1.0f, 1.0f, 1.0f);
            SetStage(1, false);
        }
        break;
    case 1:
        if (t < 3.0f) {
            // At t = 1.7, v is 0.5: the dust is 0.35 wide and 2.5 high, the sphere is at its peak
            // of 1.5, and the alpha is 63. The dust thins and rises as v grows.
            const float v = std::clamp((t - 0.2f) / 3.0f, 0.0f, 1.0f);
            m_Dust.scale[0] = (1.0f - v) * 0.7f;
            m_Dust.scale[1] = 1.0f + 3.0f * v;
            m_Sphere.scale[0] = m_Sphere.scale[1] = 1.5f * std::sin(v * kPi);
            m_Dust.colour = m_Sphere.colour = Black((1.0f - v) * 127.5f);
        } else {
            // The unit changes panel once the sprites have stopped showing. Both fields are set
            // together because Match_UpdateUnitFacing takes a difference between them as a step to
            // turn towards.
            u->panel = m_Panel;
            u->nextPanel = m_Panel;
        }
        if (t >= 4.0f) {
            View_MoveCameraTo(Match_GetPlayerUnitPos(m_User, true), 1.0f, 0.01f);
            SetStage(2, false);
        }
        break;
    case 2:
        // SetStage leaves this stage in the same update, so the motion, sound and status are given
        // once.
        if (t >= 4.0f) {
            Match_SetPlayerMotion(m_User, 24, 120, 1.0f, 1.0f, 1.0f, 1.0f);
            Snd_PlayEffect(31);
            ApplyLandingEffect(true);
            SetStage(3, false);
        }
        break;
    case 3: {
        // Here v falls from 1, so the column sinks and widens. The stage ends at 3 s although the
        // ramp is 4 s long: v is then 0.25 and the alpha 31, and the fade is cut there.
        const float v = 1.0f - std::clamp(t / 4.0f, 0.0f, 1.0f);
        m_Dust.scale[0] = (1.0f - v) * 1.5f;
        m_Dust.scale[1] = 3.0f * v;
        m_Sphere.scale[0] = m_Sphere.scale[1] = 1.5f * std::sin(v * kPi);
        m_Dust.colour = m_Sphere.colour = Black(v * 127.5f);
        if (t >= 3.0f) {
            Deactivate();
            Match_OnPlayerStepOnPanel(m_User);
            // Cleared after the step call, so whatever that call leaves in these two fields does
            // not last.
            u->landed = 0;
            u->moveProgress = 0.0f;
        }
        break;
    }
    case 10: {
        // The start panel is read now, not in Begin, so the event carries the place where the unit
        // stands when it is queued.
        SPlayerEvent e;
        e.player = m_User;
        e.kind = 7;
        e.param[0] = u->panel;
        e.param[1] = m_Panel;
        e.param[2] = 1;
        g_PlayerEventQueue.push_back(e);
        ApplyLandingEffect(false);
        Deactivate();
        break;
    }
    default:
        break;
    }
}

void CQZAGameEvent_SolenneHyper::Draw()
{
    if (!IsActive() || !Match_IsValidPlayerIndex(m_User))
        return;
    // Zoom 1 draws at the plain size and zoom 0.5 at 1.5 times that.
    const float k = 2.0f - g_MatchCamera.zoom;
    SVector3 at = Match_GetPlayerUnitPos(m_User, true);
    at.x += 5.0f;
    at.z += 60.0f;
    float s[2] = {0.0f, 0.0f};
    Match_ProjectToScreen(at, s);
    DrawSprite(Evt_HyperTexture(g_SolenneHyperTextures, 0), m_Dust, s[0], s[1], k);
    DrawSprite(Evt_HyperTexture(g_SolenneHyperTextures, 1), m_Sphere, s[0], s[1], k);
}

std::unique_ptr<CQZAGameEvent_SolenneHyper> Evt_MakeSolenneHyper()
{
    return std::make_unique<CQZAGameEvent_SolenneHyper>();
}

bool Evt_BeginSolenneHyper(int32_t user, int32_t panel)
{
    // An empty slot or an event of another type gives null here and is refused below.
    auto* event = dynamic_cast<CQZAGameEvent_SolenneHyper*>(g_GameEventSlots[GameEventSlotSolenneHyper]);
    // Begin returns nothing, so its conditions are tested here first; otherwise an event that
    // never began could be pushed on the stack.
    if (!event || !Match_IsValidPlayerIndex(user) || panel < 0 || size_t(panel) >= g_Board.panels.size()) {
        Eng_DebugLog("solenne hyper refused: player %d, panel %d", int(user), int(panel));
        return false;
    }
    event->Begin(user, panel);
    g_GameEventStack.push_back(event);
    return true;
}
