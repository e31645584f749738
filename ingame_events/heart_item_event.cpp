/*
 * Runs the sending of a heart as one event with two stages. In stage 0 the player clicks a
 * portrait, and the choice stays in m_Receiver after the event deactivates, ready to be fetched.
 * Stage 1 plays the flight through CHeart, which goes from flying to circling to bursting to
 * hidden and moves the camera on the way. Both stages use the one object in the match's slot, so
 * starting either clears the last choice. The start functions activate the event first and then
 * push it on the event stack.
 */
#include "ingame_events/heart_item_event.h"

#include <algorithm>
#include <cmath>

#include "board/game_object.h"
#include "engine/debug_log.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "engine/random.h"
#include "ingame_events/hyper_event_textures.h"
#include "ingame_events/party_items.h"
#include "match/presentation/match_message_view.h"
#include "match/state/game_event_stack.h"
#include "match/state/in_game_player.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_voices.h"
#include "match/state/unit_motions.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "sound/effect_table.h"

namespace {

constexpr float kPi = 3.14159265f;

// The particles' angles are only shown: drawn from a generator of the show's own, so the match's
// generators stay the same on every machine.
SRandomGenerator g_ParticleRandom;
// While this is null the chooser shows its message without portraits.
void (*g_DrawPortrait)(int32_t, float, float, bool) = nullptr;

// Centres the sprite on the projected board point, and draws nothing while the texture is missing
// or the projection fails.
void DrawAt(const SVector3& p, float sx, float sy, uint32_t colour, int blend)
{
    CTexture* t = g_HeartItemTexture;
    if (!t)
        return;
    float s[2] = {0.0f, 0.0f};
    if (!Match_ProjectToScreen(p, s))
        return;
    const float hw = float(t->GetWidth()) / 2.0f * sx, hh = float(t->GetHeight()) / 2.0f * sy;
    t->DrawRectRotated(int(s[0] - hw), int(s[1] - hh), int(s[0] + hw), int(s[1] + hh), 0.0f, 0, 0, t->GetWidth(),
                       t->GetHeight(), 0, colour, blend, 0, 0.5f, 0.5f);
}

// The edges count as inside: a portrait centred at x 960 takes the mouse from 888 to 1032.
bool Inside(const SHeartPortrait& p, int32_t x, int32_t y)
{
    return float(x) >= p.x - kHeartPortraitHalf && float(x) <= p.x + kHeartPortraitHalf &&
           float(y) >= p.y - kHeartPortraitHalf && float(y) <= p.y + kHeartPortraitHalf;
}

// Without such a player the -1 matches no index in StartChooser, so all four players get a
// portrait.
int32_t LocalPlayer()
{
    for (size_t i = 0; i < g_Players.size(); ++i)
        if (g_Players[i].controllerKind == 1)
            return int32_t(i);
    return -1;
}

} // namespace

uint32_t Evt_HeartColour(int32_t kind)
{
    switch (kind) {
    case 1: return 0xFF646464u;
    case 2: return 0xFFC832FFu;
    case 3: return 0xFF5050FFu;
    default: return 0xFFFF9696u;
    }
}

// Worked out anew on every update, so the heart follows a receiver whose position changes during
// the show.
SVector3 CHeart::Target() const
{
    SVector3 t = Match_GetPlayerBoardPos(m_Receiver);
    t.z -= 20.0f;
    return t;
}

void CHeart::Start(int32_t sender, int32_t receiver, int32_t kind)
{
    m_Receiver = receiver;
    m_Sender = sender;
    m_Kind = kind;
    m_Timer = 0.0f;
    m_ParticleTimer = 0.0f;
    m_Position = Match_GetPlayerBoardPos(sender);
    m_Velocity = Board_Vector(0.0f, 0.0f, 0.0f);
    m_State = HeartFlying;
    m_Particles.clear();
    m_Blend = 1;
    m_Colour = Evt_HeartColour(kind);
    View_MoveCameraTo(m_Position, 1.0f, 50.0f);
}

// Replaces the flight's trail with 20 small hearts, 18 degrees apart, which leave the target in a
// full circle.
void CHeart::Burst()
{
    const SVector3 t = Target();
    m_Particles.clear();
    for (int k = 0; k < 20; ++k)
        m_Particles.push_back({1.0f, float(k) * kPi / 10.0f, t});
}

// The hidden state is also the end signal: the event's Update deactivates the event when it finds
// it.
void CHeart::Hide()
{
    m_State = HeartHidden;
    View_MoveCameraTo(Match_GetPlayerBoardPos(m_Sender), 1.0f, 0.05f);
}

// Movement and particles advance by dt on each call, while the circling and bursting phases follow
// m_Timer. The timer restarts at 0 on entering either, because their formulas count from there.
void CHeart::Update(float dt)
{
    const SVector3 t = Target();
    if (m_State == HeartFlying) {
        // The lower speed limit near the target helps the heart settle in the 15-unit arrival box
        // instead of shooting past it.
        const bool far = std::fabs(m_Position.x - t.x) >= 50.0f || std::fabs(m_Position.y - t.y) >= 50.0f;
        const float limit = far ? 20.0f : 8.0f;
        // Each axis accelerates towards the target by 5 units per second squared; the sign flips
        // once the heart has passed it.
        m_Velocity.x += m_Position.x < t.x ? 5.0f * dt : -5.0f * dt;
        m_Velocity.y += m_Position.y < t.y ? 5.0f * dt : -5.0f * dt;
        m_Velocity.x = std::clamp(m_Velocity.x, -limit, limit);
        m_Velocity.y = std::clamp(m_Velocity.y, -limit, limit);
        m_Position.z = t.z;
        m_Position.x += m_Velocity.x * dt;
        m_Position.y += m_Velocity.y * dt;
        // Sine and cosine are a quarter wave apart, so width and height swell in turn between 0.15
        // and 0.25, about once in 628 ms.
        m_Scale[0] = 0.2f + 0.05f * std::sin(0.3f * m_Timer / 30.0f);
        m_Scale[1] = 0.2f + 0.05f * std::cos(0.3f * m_Timer / 30.0f);
        m_ParticleTimer += dt;
        if (m_ParticleTimer >= 0.25f) {
            m_ParticleTimer = 0.0f;
            m_Particles.push_back({1.0f, Eng_RandomGeneratorFloat(g_ParticleRandom, 0.0f, 2.0f * kPi), m_Position});
        }
        View_MoveCameraTo(m_Position, 1.0f, 0.05f);
        if (std::fabs(m_Position.x - t.x) < 15.0f && std::fabs(m_Position.y - t.y) < 15.0f) {
            m_State = HeartCircling;
            m_Timer = 0.0f;
        }
    } else if (m_State == HeartCircling) {
        // w falls from 1 to 0 within a second and shrinks size, radius and angle together, giving
        // six turns that spiral inwards. At 500 ms w is 0.5: scale 0.1, radius 7.5 and three turns
        // left.
        const float w = std::clamp(1.0f - m_Timer / 1000.0f, 0.0f, 1.0f);
        m_Scale[0] = m_Scale[1] = w * 0.2f;
        const float a = 12.0f * kPi * w;
        m_Position = Board_Vector(t.x + 15.0f * w * std::cos(a), t.y + 15.0f * w * std::sin(a), t.z);
        // The state changes in the same step, so the motion, the voice and the sound are started
        // once.
        if (m_Timer >= 1000.0f) {
            Match_SetPlayerMotion(m_Receiver, 16, 100, 1.0f, 1.0f, 1.0f, 1.0f);
            if (const CInGamePlayer* r = Match_GetPlayer(m_Receiver))
                Snd_PlayPlayerVoice(*r, 8, -1, nullptr, -1.0f, false);
            Burst();
            m_State = HeartBursting;
            Snd_PlayEffect(47);
            m_Timer = 0.0f;
            m_Blend = 2;
        }
    } else if (m_State == HeartBursting) {
        // The heart grows and fades over the first second; at 500 ms its scale is 0.45 and its
        // alpha 127. The next second is left to the small hearts, whose alpha comes from their own
        // life.
        const float v = std::clamp(m_Timer / 1000.0f, 0.0f, 1.0f);
        m_Position = t;
        m_Scale[0] = m_Scale[1] = 0.2f + 0.5f * v;
        m_Colour = (uint32_t((1.0f - v) * 255.0f) << 24) | (Evt_HeartColour(m_Kind) & 0x00FFFFFFu);
        if (m_Timer >= 2000.0f)
            Hide();
    }
    const float s = m_State == HeartBursting ? 30.0f : 20.0f;
    // Speed falls with life, so particles slow down as they fade over six seconds. Spent ones stay
    // in the list at life 0, with zero alpha, until Burst or Start clears it.
    for (SHeartParticle& p : m_Particles) {
        p.position.x += std::cos(p.angle) * s * p.life * dt;
        p.position.y += std::sin(p.angle) * s * 1.5f * p.life * dt;
        p.life = std::max(0.0f, p.life - dt / 6.0f);
    }
    // Several updates can share a frame, so the frame's time is added on only one of them. The
    // first test also keeps the modulo from dividing by zero.
    if (g_UpdatesPerFrame > 0 && g_UpdateCounter % g_UpdatesPerFrame == 0) {
        m_Timer += g_FrameDeltaMs;
        // This ends a flight that does not arrive; circling and bursting normally finish long
        // before 20 seconds.
        if (m_Timer >= 20000.0f && m_State != HeartHidden)
            Hide();
    }
}

void CHeart::Draw() const
{
    if (m_State == HeartHidden)
        return;
    // Enlarges the sprites as the zoom value falls: zoom 1 gives 1, zoom 0.5 gives 1.5.
    const float k = 2.0f - g_MatchCamera.zoom;
    for (const SHeartParticle& p : m_Particles) {
        const float sc = 0.1f + p.life * 0.1f * k;
        DrawAt(p.position, sc, sc, (uint32_t(p.life * 255.0f) << 24) | (m_Colour & 0x00FFFFFFu), m_Blend);
    }
    DrawAt(m_Position, m_Scale[0] * k, m_Scale[1] * k, m_Colour, m_Blend);
}

CQZAGameEvent_Item_Heart::CQZAGameEvent_Item_Heart()
{
    m_Kind = 1;
    m_DrawFlag = 1;
}

void CQZAGameEvent_Item_Heart::StartChooser()
{
    m_Active = 1;
    SetStage(0, true);
    m_Receiver = -1;
    m_Cancelled = 0;
    m_Portraits.clear();
    const int32_t local = LocalPlayer();
    int k = 0;
    for (int32_t n = 0; n < 4; ++n) {
        if (n == local)
            continue;
        // k counts placed portraits, not players, so leaving out the local player makes no gap. At
        // a width of 1920 three portraits stand at 770, 960 and 1150.
        m_Portraits.push_back({n, float(g_ResolutionWidth) / 2.0f - 190.0f + 190.0f * float(k),
                               float(g_ResolutionHeight) / 2.0f});
        ++k;
    }
}

// Clears m_Receiver, so an earlier choice must be read before this call; the flight keeps its own
// receiver in m_Heart.
void CQZAGameEvent_Item_Heart::StartGive(int32_t sender, int32_t receiver, int32_t kind)
{
    m_Active = 1;
    SetStage(1, true);
    m_Receiver = -1;
    m_Cancelled = 0;
    Evt_LoadHeartItemTexture();
    m_Heart.Start(sender, receiver, kind);
    Match_SetPlayerMotion(sender, 14, 100, 1.0f, 1.0f, 1.0f, 1.0f);
    if (const CInGamePlayer* s = Match_GetPlayer(sender))
        Snd_PlayPlayerVoice(*s, 0, -1, nullptr, -1.0f, false);
}

void CQZAGameEvent_Item_Heart::Update()
{
    if (m_Stage == 0) {
        // For the first 0.3 seconds a click neither chooses nor cancels, so one left over from
        // before the chooser opened has no effect.
        const bool guarded = m_StageTime < 0.3f;
        if (g_MatchInput.rightButton == INPUT_PRESSED && !guarded) {
            Deactivate();
            Snd_PlayEffect(2);
            m_Cancelled = 1;
            return;
        }
        if (g_MatchInput.leftButton != INPUT_PRESSED)
            return;
        for (const SHeartPortrait& p : m_Portraits) {
            if (!Inside(p, g_MatchInput.mouseX, g_MatchInput.mouseY))
                continue;
            g_MatchInput.leftButton = INPUT_UP; // the click is the button's
            // An early click on a portrait is used up as well, but the chooser stays open.
            if (guarded)
                return;
            Snd_PlayEffect(1);
            m_Receiver = p.player;
            Deactivate();
            return;
        }
    } else if (m_Stage == 1) {
        if (m_Heart.m_State == HeartHidden) {
            Deactivate();
            return;
        }
        m_Heart.Update(g_FrameDeltaMs / 1000.0f);
    }
}

void CQZAGameEvent_Item_Heart::Draw()
{
    if (m_Stage == 0) {
        Match_MessageView().ShowGameMessage(333, float(g_ResolutionWidth) / 2.0f,
                                            float(g_ResolutionHeight) / 2.0f - 150.0f, 10, true, -1, 0.0f, "");
        if (g_DrawPortrait)
            for (const SHeartPortrait& p : m_Portraits)
                g_DrawPortrait(p.player, p.x, p.y, Inside(p, g_MatchInput.mouseX, g_MatchInput.mouseY));
    } else if (m_Stage == 1) {
        m_Heart.Draw();
    }
}

std::unique_ptr<CQZAGameEvent_Item_Heart> Evt_MakeItemHeart()
{
    return std::make_unique<CQZAGameEvent_Item_Heart>();
}

// Gives null when the slot is empty or holds an object of another class.
CQZAGameEvent_Item_Heart* Evt_GetItemHeartEvent()
{
    return dynamic_cast<CQZAGameEvent_Item_Heart*>(g_GameEventSlots[GameEventSlotItemHeart]);
}

// -1 also stands for a choice still open or cancelled; WasCancelled tells the latter apart.
int32_t Evt_GetHeartReceiver()
{
    const CQZAGameEvent_Item_Heart* event = Evt_GetItemHeartEvent();
    return event ? event->m_Receiver : -1;
}

bool Evt_StartHeartChooser()
{
    CQZAGameEvent_Item_Heart* event = Evt_GetItemHeartEvent();
    if (!event)
        return false;
    event->StartChooser();
    g_GameEventStack.push_back(event);
    return true;
}

// A refusal leaves both the event and the stack untouched, so a running show is not disturbed.
bool Evt_StartHeartGive(int32_t sender, int32_t receiver, int32_t kind)
{
    CQZAGameEvent_Item_Heart* event = Evt_GetItemHeartEvent();
    if (!event || !Match_IsValidPlayerIndex(sender) || !Match_IsValidPlayerIndex(receiver))
        return false;
    event->StartGive(sender, receiver, kind);
    g_GameEventStack.push_back(event);
    return true;
}

void Evt_SetHeartPortraitDraw(void (*draw)(int32_t player, float x, float y, bool hovered))
{
    g_DrawPortrait = draw;
}

// A heart item used here or on another machine: its flight from the user to the receiver, tinted
// by the item's variant.
void Evt_ApplyHeartRecord(const SPartyItemRecord& record)
{
    const bool shown = Evt_StartHeartGive(record.player, record.target, record.variant);
    Eng_DebugLog("Party items: a heart from player %d to player %d%s\n", int(record.player), int(record.target),
                 shown ? "" : " not shown");
}
