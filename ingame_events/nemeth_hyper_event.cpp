/*
 * Runs an event in which one player's unit fires a number of shots at randomly drawn opponents,
 * each shot dealing 1 damage. Begin draws the whole target list up front, and the stages consume
 * it from the back. A flying unit goes through flight (0), then lock (1) and fire (2) once per
 * target, then flight again to return home; other units do everything in stage 3. Update advances
 * the stage and its frame counter, and Draw turns that state into the lock mark and the laser.
 */
#include "ingame_events/nemeth_hyper_event.h"

#include <algorithm>
#include <cmath>

#include "board/field_info.h"
#include "board/game_object.h"
#include "engine/debug_log.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "engine/math_utils.h"
#include "engine/random.h"
#include "ingame_events/hyper_event_textures.h"
#include "match/state/game_event_stack.h"
#include "match/state/in_game_player.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/player_voices.h"
#include "match/state/unit_motions.h"
#include "online/steam/steam_services.h"
#include "rules/damage_rules.h"
#include "shell/base/display_state.h"
#include "sound/effect_table.h"

// Knock-outs by the local human's unit 20032, added up across events: Begin does not reset it.
// From the fifth on, HitTarget asks for the achievement.
int32_t g_NemethKnockOutCount = 0;

namespace {

constexpr float kPi = 3.14159265f;
constexpr int32_t kLocalHuman = 1;
constexpr float kAimReach = 5.0f;

void (*g_DrawUnit)(int player) = nullptr;

// Chooses between the two courses of the event in Begin: flight, lock and fire, or the plain stage
// 3.
bool Flies(int32_t unitId)
{
    return unitId == 20032 || unitId == 10027;
}

SVector3 Lerp(const SVector3& a, const SVector3& b, float t)
{
    return Board_Vector(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
}

float Dist(const SVector3& a, const SVector3& b)
{
    const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

bool Project(const SVector3& p, float out[2])
{
    // Callers here ignore the returned flag, so the output is given a defined value before the
    // projection runs.
    out[0] = out[1] = 0.0f;
    return Match_ProjectToScreen(p, out);
}

float UiScale()
{
    return std::min(g_ScaleX, g_ScaleY);
}

float PileHeight()
{
    return float(g_DrawPile.size());
}

CTexture* Tex(size_t i)
{
    return Evt_HyperTexture(g_NemethHyperTextures, i);
}

} // namespace

std::vector<SNemethCandidate> Evt_ListNemethCandidates(int32_t shooter)
{
    std::vector<SNemethCandidate> list;
    const CInGamePlayer* s = Match_GetPlayer(shooter);
    if (!s)
        return list;
    // Each candidate carries its current hp, which caps how many shots the draw may give that
    // player.
    for (size_t i = 0; i < g_Players.size(); ++i) {
        const CInGamePlayer& p = g_Players[i];
        if (int32_t(i) == shooter || Match_IsSameTeam(*s, int(i)) || Match_IsKnockedOut(p) ||
            !Match_IsPlayerTargetable(p))
            continue;
        list.push_back({int32_t(i), p.hp});
    }
    return list;
}

std::vector<int32_t> Evt_DrawNemethTargets(std::vector<SNemethCandidate> candidates, int32_t shots, int seed)
{
    // Entries without hits must go first: the loop tests hits only after a draw, so such a player
    // could otherwise be picked once.
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                    [](const SNemethCandidate& c) { return c.hits <= 0; }),
                     candidates.end());
    // A local generator with a given seed makes the result depend only on the candidates, their
    // order, the shots and the seed, so equal inputs give equal targets.
    SRandomGenerator rng;
    Eng_SeedRandomGenerator(rng, seed);
    std::vector<int32_t> targets;
    // One player can be drawn several times, up to their hits. With candidates of 1 and 3 hits and
    // 5 shots, the list ends after 4 targets because nobody is left.
    for (int32_t s = 0; s < shots && !candidates.empty(); ++s) {
        const int j = Eng_RandomGeneratorInt(rng, 0, int(candidates.size()) - 1);
        SNemethCandidate& c = candidates[size_t(j)];
        targets.push_back(c.player);
        // c refers into the vector, so it must not be used once the entry is erased.
        if (--c.hits <= 0)
            candidates.erase(candidates.begin() + j);
    }
    return targets;
}

void CQZAGameEvent_NemethHyper::ChooseTargets()
{
    m_Targets = Evt_DrawNemethTargets(Evt_ListNemethCandidates(m_Shooter), m_Shots, int(g_MatchSeed) + m_Shooter);
}

void CQZAGameEvent_NemethHyper::HitTarget(int32_t target)
{
    CInGamePlayer* shooter = Match_GetPlayer(m_Shooter);
    const CInGamePlayer* victim = Match_GetPlayer(target);
    if (!victim)
        return;
    Rule_DamagePlayer(m_Shooter, target, 1, false, true, true, true, false);
    Snd_PlayEffect(24);
    // The victim's hp is read after the damage. Only a knock-out goes further: it earns the
    // shooter a win and sets the flag that makes a flying unit speak on its return.
    if (victim->hp > 0 || !shooter)
        return;
    Match_AddPlayerWins(*shooter, 1, true);
    m_KnockedOut = 1;
    if (shooter->controllerKind == kLocalHuman && shooter->unitId == 20032) {
        ++g_NemethKnockOutCount;
        if (g_NemethKnockOutCount >= 5)
            Net_UnlockAchievement(148);
    }
}

void CQZAGameEvent_NemethHyper::RefreshAim()
{
    float s[2];
    Project(m_Aim, s);
    m_AimScreen[0] = int32_t(s[0]);
    m_AimScreen[1] = int32_t(s[1]);
}

void CQZAGameEvent_NemethHyper::FocusOnTargets(float speed)
{
    // A player drawn for several shots appears several times. unique only drops equal neighbours,
    // so the list is sorted first.
    std::vector<int32_t> players = m_Targets;
    players.push_back(m_Shooter);
    std::sort(players.begin(), players.end());
    players.erase(std::unique(players.begin(), players.end()), players.end());
    View_FocusCameraOnPlayers(players, 1.0f, speed, true);
}

void CQZAGameEvent_NemethHyper::Begin(int32_t shooter, int32_t shots)
{
    CInGamePlayer* s = Match_GetPlayer(shooter);
    if (!s) {
        Eng_DebugLog("nemeth hyper refused: shooter %d", int(shooter));
        return;
    }
    m_Shooter = shooter;
    m_Shots = shots;
    m_Returning = 0;
    m_KnockedOut = 0;
    // Has to come before FocusOnTargets below, which reads the target list.
    ChooseTargets();
    m_LockShown = 0;
    m_LaserOn = 0;
    m_Frame = 0;
    m_LockCount = 0;
    m_CurrentTarget = -1;
    if (Flies(s->unitId)) {
        m_Current = m_Start = Match_GetPlayerBoardPos(shooter);
        View_MoveCameraTo(m_Current, 0.6f, 0.025f);
        // The hover point rises with the draw pile: 40 cards give a height of 50 + 1.5 * 40 = 110.
        m_Aim = Board_Vector(g_Board.specialX, g_Board.specialY, 50.0f + 1.5f * PileHeight());
        RefreshAim();
        // While this is 0 the unit's picture is left to the event's own Draw; UpdateFlight sets it
        // back to 1 when the unit is home.
        s->drawOnBoard = 0;
        m_Distance = Dist(m_Start, m_Aim);
        m_DistanceStep = m_Distance / 50.0f;
        Snd_PlayEffect(31);
        SetStage(0, true);
    } else {
        // On this course m_CurrentTarget stays -1, so Draw stops after the unit and shows neither
        // lock mark nor laser.
        FocusOnTargets(0.03f);
        Match_SetPlayerMotion(shooter, 8, -1, 1.0f, 1.0f, 1.0f, 1.0f);
        SetStage(3, true);
    }
    m_Active = 1;
}

void CQZAGameEvent_NemethHyper::Update()
{
    CInGamePlayer* s = Match_GetPlayer(m_Shooter);
    if (!s) {
        Deactivate();
        return;
    }
    // m_Current is copied to the player before the stage code moves it, so the player's position
    // trails the flight by one update.
    if (m_Stage >= 0 && m_Stage <= 2) {
        Match_SetPlayerBoardPos(m_Shooter, m_Current);
        float sp[2];
        Project(m_Current, sp);
        Match_SetPlayerScreenPos(*s, sp[0], sp[1]);
        if (Match_IsValidPlayerIndex(m_CurrentTarget)) {
            const float tx = g_Players[size_t(m_CurrentTarget)].screenPos[0];
            // The 3-pixel margin keeps the sprite from flipping back and forth when the target is
            // almost straight above or below.
            if (std::fabs(tx - sp[0]) > 3.0f)
                s->spriteFlip = tx > sp[0] ? 1 : 0;
        }
    }
    switch (m_Stage) {
    case 0: UpdateFlight(); break;
    case 1: UpdateLock(); break;
    case 2: UpdateFire(); break;
    case 3: UpdatePlain(); break;
    default: break;
    }
}

void CQZAGameEvent_NemethHyper::UpdateFlight()
{
    CInGamePlayer& s = g_Players[size_t(m_Shooter)];
    RefreshAim();
    if (std::fabs(float(m_AimScreen[0]) - s.screenPos[0]) > 3.0f)
        s.spriteFlip = float(m_AimScreen[0]) > s.screenPos[0] ? 1 : 0;
    // Progress reaches 1 at a stage time of about 3.33.
    const float u = std::clamp(0.3f * m_StageTime, 0.0f, 1.0f);
    m_Current = Lerp(m_Start, m_Aim, u);
    // The sine adds an arc that is 0 at both ends and highest halfway: with 40 cards in the pile,
    // 40 + 80 = 120 extra.
    m_Current.z += std::sin(u * kPi) * (40.0f + 2.0f * PileHeight());
    View_MoveCameraTo(m_Current, 0.6f, 0.025f);
    // The flight ends once the unit has reached the aim, or by its own progress. The nearness is
    // measured on the board, never on the screen: when the flight ends decides when the targets
    // are hit, which every machine of a match must see alike whatever its window's size and
    // camera zoom. 5 board units are the 10 pixels of the 800 x 600 screen at the camera's
    // standard zoom.
    if (Dist(m_Current, m_Aim) >= kAimReach && u < 1.0f)
        return;
    // Both flights share this stage; m_Returning tells arrival at the hover point from arrival at
    // home, which ends the event.
    if (!m_Returning) {
        FocusOnTargets(0.005f);
        // The last entry is the one UpdateFire will hit next. The list can be empty, and then
        // there is no current target.
        m_CurrentTarget = m_Targets.empty() ? -1 : m_Targets.back();
        Snd_PlayPlayerVoice(s, 14, -1, nullptr, -1.0f, false);
        Match_SetPlayerPoseOverride(s, 1);
        m_Frame = 0;
        SetStage(1, false);
    } else {
        if (m_KnockedOut)
            Snd_PlayPlayerVoice(s, 18, -1, nullptr, -1.0f, false);
        s.drawOnBoard = 1;
        Deactivate();
    }
}

void CQZAGameEvent_NemethHyper::UpdateLock()
{
    if (m_StageTime >= 2.0f) {
        m_LockShown = 1;
        // m_Frame also counts during the wait, so the first beep falls on the next multiple of 50.
        // If the wait ends at frame 120, the beeps come at 150, 200 and 250, and the third starts
        // the firing in the same update.
        if (m_Frame % 50 == 0) {
            ++m_LockCount;
            Snd_PlayEffect(41);
        }
        if (m_LockCount > 2) {
            Snd_PlayEffect(71);
            m_LockShown = 0;
            m_LaserOn = 1;
            m_Frame = 0;
            m_LockCount = 0;
            SetStage(2, false);
            return;
        }
    }
    ++m_Frame;
}

void CQZAGameEvent_NemethHyper::UpdateFire()
{
    // The frame counter passes 105 once per firing, so each pass deals exactly one hit, while the
    // beam is at full thickness. Without targets the firing still runs its full length.
    if (m_Frame == 105 && !m_Targets.empty()) {
        const int32_t target = m_Targets.back();
        m_Targets.pop_back();
        HitTarget(target);
    }
    if (m_Frame > 199) {
        // Targets remain, so lock and fire repeat from the same hover point.
        if (!m_Targets.empty()) {
            m_LaserOn = 0;
            m_CurrentTarget = m_Targets.back();
            m_Frame = 0;
            SetStage(1, false);
            return;
        }
        CInGamePlayer& s = g_Players[size_t(m_Shooter)];
        m_Returning = 1;
        m_LaserOn = 0;
        Snd_PlayEffect(31);
        // The way home reuses the flight with its ends exchanged. m_Aim must take the old m_Start
        // before that is overwritten.
        m_Aim = m_Start;
        m_Start = m_Current;
        View_MoveCameraTo(m_Aim, 0.6f, 0.025f);
        RefreshAim();
        Match_ClearPlayerPoseOverride(s);
        m_Distance = Dist(m_Start, m_Aim);
        m_DistanceStep = m_Distance / 50.0f;
        m_Frame = 0;
        SetStage(0, false);
        return;
    }
    ++m_Frame;
}

void CQZAGameEvent_NemethHyper::UpdatePlain()
{
    // Shots come 1.5 apart, and each restarts the stage time, so the later marks count from the
    // last shot: three targets end the event at about 3 * 1.5 + 5 = 9.5, none at 5.
    if (!m_Targets.empty()) {
        if (m_StageTime >= 1.5f) {
            const int32_t target = m_Targets.back();
            m_Targets.pop_back();
            HitTarget(target);
            m_StageTime = 0.0f;
        }
        return;
    }
    // m_Returning makes the camera move and the motion change happen once rather than on every
    // update until the end.
    if (m_StageTime >= 2.0f && !m_Returning) {
        m_Returning = 1;
        View_MoveCameraTo(Match_GetPlayerUnitPos(m_Shooter, true), 1.0f, 0.05f);
        Match_SetPlayerMotion(m_Shooter, 1, -1, 1.0f, 1.0f, 1.0f, 1.0f);
    }
    if (m_StageTime >= 5.0f)
        Deactivate();
}

void CQZAGameEvent_NemethHyper::Draw()
{
    if (!IsActive() || !Match_IsValidPlayerIndex(m_Shooter))
        return;
    Evt_DrawHyperUnit(m_Shooter);
    const float scale = View_GetCameraScale();
    // Sizes and offsets are divided by the camera's scale: at scale 2 everything is drawn half as
    // large. The test avoids dividing by zero.
    const float c = scale > 0.0f ? 1.0f / scale : 1.0f;
    if (!Match_IsValidPlayerIndex(m_CurrentTarget))
        return;
    float target[2];
    Project(Match_GetPlayerBoardPos(m_CurrentTarget), target);
    if (m_LockShown) {
        const float m = m_Frame < 30 ? (2.0f - float(m_Frame) / 30.0f) * c : c;
        const float half = 96.0f * UiScale() * m;
        const float cx = target[0], cy = target[1] + 24.0f * c;
        const int angle = Eng_DegreesToAngle(m_Frame % 360);
        // Opacity swings between 0.5 and 1 every 100 frames, for the first of the two pictures
        // only; the second is added at full strength.
        const float pulse = 0.75f + 0.25f * std::sin(2.0f * kPi * float(m_Frame % 100) / 100.0f);
        const uint32_t alpha = uint32_t(std::clamp(pulse, 0.0f, 1.0f) * 255.0f) << 24;
        if (CTexture* t = Tex(1))
            t->DrawRectRotated(int(cx - half), int(cy - half), int(cx + half), int(cy + half), 0.0f, 0, 0, 511, 511,
                               angle, alpha | 0x00FFFFFFu, BLEND_ALPHA, 0, 0.5f, 0.5f);
        if (CTexture* t = Tex(0))
            t->DrawRectRotated(int(cx - half), int(cy - half), int(cx + half), int(cy + half), 0.0f, 0, 0, 511, 511,
                               angle, 0xFFFFFFFFu, BLEND_ADD_ALPHA, 0, 0.5f, 0.5f);
    }
    CTexture* laser = Tex(2);
    if (!m_LaserOn || !laser)
        return;
    float sx[2];
    Project(m_Current, sx);
    sx[0] += 8.0f * c;
    sx[1] += 16.0f * c;
    // The angle is taken from the already shifted muzzle point; the point then moves 16 * c
    // further along that line.
    const float theta = std::atan2(target[1] - sx[1], target[0] - sx[0]);
    sx[0] += 16.0f * c * std::cos(theta);
    sx[1] += 16.0f * c * std::sin(theta);
    const int deg = Eng_DegreesToAngle(int(theta * 180.0f / kPi));
    const int row = (m_Frame / 10) % 2;
    // The beam's thickness factor grows to 0.5 over 15 frames, holds until 150 and reaches 0 at
    // 180: frame 165 gives 0.25.
    float a = 0.5f;
    if (m_Frame < 15)
        a = 0.5f * float(m_Frame) / 15.0f;
    else if (m_Frame > 150)
        a = 0.5f * std::max(0.0f, float(180 - m_Frame) / 30.0f);
    const float w = 128.0f * UiScale(), h = 64.0f * UiScale();
    const int top = 256 * row;
    // The beam, scaled 8 x c along it and a x c across, set off along the beam; then the muzzle.
    const float bx = sx[0] + 0.3f * w * c * std::cos(theta), by = sx[1] + 0.29f * w * c * std::sin(theta);
    const float bl = w * 8.0f * c, bh = h * a * c;
    const int srcX[2] = {256, 768};
    const int blends[2] = {BLEND_ALPHA, BLEND_ADD_ALPHA};
    // The same rectangle is drawn twice, from a different part of the sheet each time:
    // alpha-blended first, then added on top.
    for (int k = 0; k < 2; ++k)
        laser->DrawRectRotated(int(bx), int(by - bh / 2), int(bx + bl), int(by + bh / 2), 0.0f, srcX[k], top,
                               srcX[k] + 255, top + 255, deg, 0xFF80FFC0u, blends[k], 0, 0.0f, 0.5f);
    const float ml = w * c / 2.0f;
    const int muzzleX[2] = {0, 512};
    for (int k = 0; k < 2; ++k)
        laser->DrawRectRotated(int(sx[0]), int(sx[1] - bh / 2), int(sx[0] + ml), int(sx[1] + bh / 2), 0.0f,
                               muzzleX[k], top, muzzleX[k] + 511, top + 255, deg, 0xFF80FFC0u, blends[k], 0, 0.0f,
                               0.5f);
}

std::unique_ptr<CQZAGameEvent_NemethHyper> Evt_MakeNemethHyper()
{
    return std::make_unique<CQZAGameEvent_NemethHyper>();
}

bool Evt_BeginNemethHyper(int32_t shooter, int32_t shots)
{
    // An empty slot or one holding another event type gives null here, and the request is refused
    // before anything changes.
    auto* event = dynamic_cast<CQZAGameEvent_NemethHyper*>(g_GameEventSlots[GameEventSlotNemethHyper]);
    if (!event || !Match_IsValidPlayerIndex(shooter)) {
        Eng_DebugLog("nemeth hyper refused: shooter %d", int(shooter));
        return false;
    }
    event->Begin(shooter, shots);
    // The stack gets the slot's own object, so a new start reuses that event and Begin has to
    // reset its state.
    g_GameEventStack.push_back(event);
    return true;
}

void Evt_SetHyperUnitDraw(void (*draw)(int player))
{
    g_DrawUnit = draw;
}

void Evt_DrawHyperUnit(int player)
{
    // With no draw function set, the unit is simply not drawn.
    if (g_DrawUnit)
        g_DrawUnit(player);
}
