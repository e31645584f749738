/*
 * Plays the special stage for one player: music and stage lights at the start, then, for one unit,
 * a timed show. Start picks the track and the first stage, Update moves the camera and steps
 * through the stages, and Draw adds the ring and confetti during stage 1. The other units begin at
 * stage 3, which the next Update ends. The event lives in the match's slot, and the free functions
 * reach it there.
 */
#include "ingame_events/lovelies_hyper_event.h"

#include <algorithm>
#include <cmath>

#include "board/game_object.h"
#include "database/unit_def.h"
#include "engine/debug_log.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "engine/math_utils.h"
#include "ingame_events/hyper_event_textures.h"
#include "match/presentation/match_stage_lights_view.h"
#include "match/state/game_event_stack.h"
#include "match/state/in_game_player.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/unit_motions.h"
#include "shell/game_globals.h"
#include "shell/unit_availability.h"
#include "sound/effect_table.h"
#include "sound/music_player.h"

namespace {

constexpr float kPi = 3.14159265f;

CQZAGameEvent_LoveliesHyper* SlotEvent()
{
    return dynamic_cast<CQZAGameEvent_LoveliesHyper*>(g_GameEventSlots[GameEventSlotLoveliesHyper]);
}

// Undoes the camera scale for sprite sizes: a scale of 0.5 gives 2. A scale of zero or less falls
// back to 1, avoiding a division by zero.
float InvCameraScale()
{
    const float s = View_GetCameraScale();
    return s > 0.0f ? 1.0f / s : 1.0f;
}

// A negative scale swaps opposite edges of the rectangle; the confetti passes such values as it
// tumbles.
void DrawCentred(CTexture* t, float x, float y, float sx, float sy, int angle, uint32_t colour, int blend)
{
    if (!t)
        return;
    const float hw = float(t->GetWidth()) / 2.0f * sx, hh = float(t->GetHeight()) / 2.0f * sy;
    t->DrawRectRotated(int(x - hw), int(y - hh), int(x + hw), int(y + hh), 0.0f, 0, 0, t->GetWidth(), t->GetHeight(),
                       angle, colour, blend, 0, 0.5f, 0.5f);
}

} // namespace

// A refused player returns before any field is set, so the event stays as it was.
void CQZAGameEvent_LoveliesHyper::Start(int32_t player)
{
    const CInGamePlayer* p = Match_GetPlayer(player);
    if (!p || !Game_HasCharacterRecord(p->unitId)) {
        Eng_DebugLog("lovelies hyper refused: player %d", int(player));
        return;
    }
    m_Player = player;
    m_Active = 1;
    // Track 66 is the default; unit 20034 gets 65, and a unit whose base unit is 107 gets 67.
    int track = 66;
    if (p->unitId == 20034) {
        SetStage(0, true);
        track = 65;
        Match_SetPlayerMotion(player, 25, 1100, 1.0f, 1.0f, 1.0f, 1.0f);
    } else {
        const SUnitDef* unit = Db_FindUnit(p->unitId);
        if (unit && unit->baseUnitId == 107) {
            track = 67;
            g_SpecialStageTrackHeard = 1;
        }
        SetStage(3, true);
    }
    // The request is the track that will play: a track still fading out while another is on its
    // way is not the one playing for the show.
    if (g_MusicRequest != track)
        Snd_PlayMusic(track, true);
    Match_StageLightsView().StartStageLights();
}

void CQZAGameEvent_LoveliesHyper::Update()
{
    if (!Match_IsValidPlayerIndex(m_Player)) {
        Deactivate();
        return;
    }
    const SVector3 at = Match_GetPlayerUnitPos(m_Player, true);
    switch (m_Stage) {
    case 0:
        View_MoveCameraTo(at, 0.05f, 0.05f);
        // 11 seconds here and 9 in the next stage make up the twenty-second show.
        if (m_StageTime >= 11.0f) {
            Snd_PlayEffect(32);
            Match_SetPlayerMotion(m_Player, 26, 400, 1.0f, 1.0f, 1.0f, 1.0f);
            SetStage(1, false);
        }
        break;
    case 1:
        View_MoveCameraTo(at, 1.0f, 0.01f);
        if (m_StageTime >= 9.0f)
            SetStage(3, false);
        break;
    case 3:
        Deactivate();
        break;
    default:
        break;
    }
}

void CQZAGameEvent_LoveliesHyper::Draw()
{
    if (!IsActive() || m_Stage != 1 || !Match_IsValidPlayerIndex(m_Player))
        return;
    // The ring finishes after 5 seconds and the confetti after 6. For the rest of the stage both
    // stay clamped at 1, where their alpha is 0.
    DrawRing(std::clamp(m_StageTime / 5.0f, 0.0f, 1.0f));
    DrawConfetti(std::clamp(m_StageTime / 6.0f, 0.0f, 1.0f));
}

void CQZAGameEvent_LoveliesHyper::DrawRing(float t)
{
    // The quarter sine starts fast and eases out. At t 0.5 f is about 0.707, so the ring's radius
    // is about 177 and its alpha 74.
    const float f = std::sin(t * kPi / 2.0f);
    const SVector3 base = Match_GetPlayerBoardPos(m_Player);
    const uint32_t colour = (uint32_t(std::clamp((1.0f - f) * 255.0f, 0.0f, 255.0f)) << 24) | 0x00FFFFFFu;
    const float scale = (1.0f + 2.5f * f) * InvCameraScale();
    // Eight sprites stand 45 degrees apart in the board's x-z plane, stars at even k and notes at
    // odd k.
    for (int k = 0; k < 8; ++k) {
        const float a = float(k) * kPi / 4.0f;
        const SVector3 p = Board_Vector(base.x + std::cos(a) * f * 250.0f, base.y, base.z + std::sin(a) * f * 250.0f);
        float s[2] = {0.0f, 0.0f};
        Match_ProjectToScreen(p, s);
        DrawCentred(Evt_HyperTexture(g_LoveliesHyperTextures, k % 2 == 0 ? 0 : 1), s[0], s[1], scale, scale,
                    Eng_DegreesToAngle(int(720.0f * f)), colour, BLEND_ADD_ALPHA);
    }
}

void CQZAGameEvent_LoveliesHyper::DrawConfetti(float t)
{
    CTexture* tex = Evt_HyperTexture(g_LoveliesHyperTextures, 2);
    const float f = std::sin(t * kPi / 2.0f);
    const float c = InvCameraScale();
    // Seeding again on every draw gives each piece the same random numbers in each frame;
    // otherwise the confetti would jump about.
    Eng_SeedRandomGenerator(m_Random, g_Players[size_t(m_Player)].unitId * g_ChapterCounter);
    // The sway and the tumbling use the running time rather than t, so they do not slow down with
    // the eased spread.
    const float time = m_TotalTime;
    // The alpha peaks at f 0.5, which is t 1/3 or 2 seconds in. The clamp also catches a sine
    // rounded just below zero at the end, before the unsigned conversion.
    const uint32_t alpha = uint32_t(std::clamp(std::sin(kPi * f) * 255.0f, 0.0f, 255.0f)) << 24;
    SVector3 base = Match_GetPlayerBoardPos(m_Player);
    // The centre's z offset goes from +150 to -150, slowly at first because f is squared: at f 0.5
    // it is still +75.
    base.z += 150.0f - 300.0f * f * f;
    float s[2] = {0.0f, 0.0f};
    Match_ProjectToScreen(base, s);
    for (int k = 0; k < 60; ++k) {
        // Four numbers are drawn per piece in a fixed order; adding or skipping a draw would
        // change the pieces that follow.
        const float r1 = Eng_RandomGeneratorFloat(m_Random, -200.0f, 200.0f);
        const float r2 = Eng_RandomGeneratorFloat(m_Random, -100.0f, 50.0f);
        const float r3 = Eng_RandomGeneratorFloat(m_Random, 0.0f, 10.0f);
        const float r4 = Eng_RandomGeneratorFloat(m_Random, 0.0f, 5.0f);
        const float kf = float(k);
        // The spread grows with f from the centre. The sway depends on k: none at piece 15,
        // opposite in sign below it and widest at piece 59.
        const float x = s[0] + (r1 + 150.0f * std::sin(5.0f * kf)) * c * f +
                        std::sin(r4 + 3.5f * time) * (r3 + 20.0f) * c * (kf - 15.0f) / 30.0f;
        const float y = s[1] + (r2 + 150.0f * std::sin(10.0f * kf)) * c * f;
        // The sines carry the scales through zero and back, which makes the flat pieces seem to
        // turn over.
        const float sx = (1.0f - f / 2.0f) * c * std::sin(3.5f * time + kf / 2.0f);
        const float sy = (1.0f - f / 2.0f) * c * std::sin(2.0f * kf + 1.5f * time);
        const uint32_t colour = alpha | (m_Palette[size_t(k % 3)] & 0x00FFFFFFu);
        DrawCentred(tex, x, y, sx, sy, Eng_DegreesToAngle(int(time * 2.5f + 5.0f * kf)), colour, BLEND_ALPHA);
    }
}

std::unique_ptr<CQZAGameEvent_LoveliesHyper> Evt_MakeLoveliesHyper()
{
    return std::make_unique<CQZAGameEvent_LoveliesHyper>();
}

bool Evt_StartLoveliesHyper(int32_t player)
{
    CQZAGameEvent_LoveliesHyper* event = SlotEvent();
    if (!event)
        return false;
    event->Start(player);
    // Pushed even when refused: the stack takes an inactive event off on its next update.
    g_GameEventStack.push_back(event);
    return event->IsActive();
}

// A slot without this event counts as not running.
bool Evt_IsLoveliesHyperEventActive()
{
    const CQZAGameEvent_LoveliesHyper* event = SlotEvent();
    return event && event->IsActive();
}

int Evt_GetEventPlayerIndex()
{
    const CQZAGameEvent_LoveliesHyper* event = SlotEvent();
    return event ? event->m_Player : -1;
}
