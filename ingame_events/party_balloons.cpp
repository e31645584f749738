/*
 * Turns party item records into objects floating over a player's unit and counts down how long
 * each kind counts as in use. Applying a record builds and initialises the object, hands it to the
 * player's record and fills that player's timer. From then on the two run apart: the timers fall
 * in milliseconds by the dt passed in, while the objects count seconds from g_FrameDeltaMs and end
 * themselves with SetDone. The objects own no graphics; they draw through the planes and textures
 * kept in the statics here, so nothing appears unless the matching load function has run.
 */
#include "ingame_events/party_balloons.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "board/board_sprites.h"
#include "engine/debug_log.h"
#include "engine/draw_random.h"
#include "engine/graphics/model.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "engine/math_utils.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "match/state/player_objects.h"
#include "match/state/player_queries.h"
#include "shell/base/frame_globals.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kFollowHeight = 60.0f;

// Milliseconds left, indexed by player; a value above zero means the item counts as up.
float s_BalloonTimers[4] = {};
float s_CloudTimers[4] = {};
// Whether every timer of the list stands at (positive) zero, as it does most of a match: a step
// down by a time of zero or more leaves such a list as it is.
bool s_BalloonTimersAtRest = true;
bool s_CloudTimersAtRest = true;

void StepTimers(float (&timers)[4], bool& atRest, float dt)
{
    // A negative dt would raise the timers, so it goes through the loop even at rest.
    if (atRest && dt >= 0.0f)
        return;
    atRest = true;
    for (float& t : timers) {
        // Stops at zero: 10 ms left and a dt of 16 gives 0, not -6. std::clamp lets a negative
        // zero through, since it does not compare below 0, so the flag's test below looks at the
        // sign as well.
        t = std::clamp(t - dt, 0.0f, 100000.0f);
        atRest = atRest && t == 0.0f && !std::signbit(t);
    }
}

CModel* s_BalloonPlane = nullptr;
CTexture* s_BalloonImages[4] = {};
CModel* s_CloudPlane = nullptr;
CTexture* s_CloudImages[2] = {};

const char* const kBalloonImageNames[4] = {"qzaadd/item_balloon_red", "qzaadd/item_balloon_green",
                                           "qzaadd/item_balloon_blue", "qzaadd/item_balloon_yellow"};
const char* const kCloudImageNames[2] = {"qzaadd/item_cloud", "qzaadd/item_cloud_rain"};

// The clocks of the objects move once per displayed frame, whatever the game's speed.
bool OnceAFrame()
{
    // With 4 updates per frame this holds at counter values 0, 4, 8 and so on. The first test also
    // keeps a zero out of the modulo.
    return g_UpdatesPerFrame <= 1 || g_UpdateCounter % g_UpdatesPerFrame == 0;
}

float Clamp01(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}

CModel* MakePlane()
{
    // The plane may come back null; the Draw methods check for that before using it.
    CModel* plane = CModel::CreatePlaneWithVertexType(8.0f, 8.0f, 2, 2, 1.0f, nullptr, 0);
    if (plane) {
        plane->SetMeshShaderFlags(0x400, -1);
        plane->ApplyVertexLighting(-1);
    }
    return plane;
}

// Glides a share of the way to 60 above the unit.
void Follow(SVector3& position, int32_t player, float s)
{
    // Covers half of the remaining gap per second, in steps: with s at 0.1 one update closes 5
    // percent of it. The object therefore slows as it gets near and trails behind a moving unit.
    SVector3 target = Match_GetPlayerBoardPos(player);
    target.z += kFollowHeight;
    position.x += (target.x - position.x) * 0.5f * s;
    position.y += (target.y - position.y) * 0.5f * s;
    position.z += (target.z - position.z) * 0.5f * s;
}

// One picture on the shared plane, turned by `turn` degrees in its own plane and then facing the
// board camera as the board's chips do (135 degrees about x, then -45 about z: the board's own
// 45-degree tilt would show the plane edge on).
void DrawPlane(CModel* plane, CTexture* image, const float colour[4], const SVector3& scale, int turn,
               const SVector3& position)
{
    // One plane serves all sprites of its kind, so transform, texture and colour are set afresh
    // for each draw; without the reset the turns of the previous sprite would still be there.
    plane->ResetTransform();
    plane->SetMaterialTexture(0, image, -1, -1);
    plane->SetMaterialColor(colour[0], colour[1], colour[2], colour[3], -1);
    plane->SetScale(scale.x, scale.y, scale.z);
    if (turn != 0)
        plane->SetRotationZ(Eng_DegreesToAngle(turn));
    plane->SetRotationX(Eng_DegreesToAngle(135));
    plane->SetRotationZ(Eng_DegreesToAngle(-45));
    plane->SetPosition(position.x, position.y, position.z);
    plane->UpdateTransform(0.0f);
    plane->Draw();
}

bool ValidPlayer(int32_t player)
{
    // Both limits are needed: the timer arrays have four entries, while g_Players may hold fewer
    // players.
    return player >= 0 && player < 4 && size_t(player) < g_Players.size();
}

} // namespace

void Evt_ResetBalloonTimers()
{
    // Clears the times alone; balloons already attached to a player carry on until their own clock
    // runs out.
    std::fill(std::begin(s_BalloonTimers), std::end(s_BalloonTimers), 0.0f);
    s_BalloonTimersAtRest = true;
}

void Evt_ResetCloudTimers()
{
    std::fill(std::begin(s_CloudTimers), std::end(s_CloudTimers), 0.0f);
    s_CloudTimersAtRest = true;
}

void Evt_UpdateBalloonTimers(float dt)
{
    StepTimers(s_BalloonTimers, s_BalloonTimersAtRest, dt);
}

void Evt_UpdateCloudTimers(float dt)
{
    StepTimers(s_CloudTimers, s_CloudTimersAtRest, dt);
}

bool Evt_IsBalloonUp(int32_t player)
{
    // An index outside 0 to 3 reads as "not up", so callers may pass -1 for no player.
    return player >= 0 && player < 4 && s_BalloonTimers[player] > 0.0f;
}

bool Evt_IsCloudUp(int32_t player)
{
    return player >= 0 && player < 4 && s_CloudTimers[player] > 0.0f;
}

float Evt_GetBalloonTimer(int32_t player)
{
    return player >= 0 && player < 4 ? s_BalloonTimers[player] : 0.0f;
}

float Evt_GetCloudTimer(int32_t player)
{
    return player >= 0 && player < 4 ? s_CloudTimers[player] : 0.0f;
}

void Evt_ApplyBalloonRecord(const SPartyItemRecord& record)
{
    if (!ValidPlayer(record.player))
        return;
    auto balloon = std::make_unique<CBalloon>();
    balloon->Init(record.player, record.variant);
    // Ownership moves to the player's record here, so Init has to come before it.
    Match_AttachPlayerObject(record.player, std::move(balloon));
    // Set, not added to: a second record while one is running starts again at 35 s and attaches
    // another bunch. The balloons themselves last 33 s on their own clock.
    s_BalloonTimers[record.player] = kBalloonTimerMs;
    // Without this StepTimers would take its early return and the timer would never run down.
    s_BalloonTimersAtRest = false;
    Eng_DebugLog("Party items: balloons (variant %d) rise over player %d\n", int(record.variant), int(record.player));
}

void Evt_ApplyCloudRecord(const SPartyItemRecord& record)
{
    if (!ValidPlayer(record.player))
        return;
    auto cloud = std::make_unique<CCloud>();
    cloud->Init(record.player, record.variant);
    Match_AttachPlayerObject(record.player, std::move(cloud));
    s_CloudTimers[record.player] = kCloudTimerMs;
    // Ends the early return in StepTimers, as for the balloons, so that the new time is counted
    // down.
    s_CloudTimersAtRest = false;
    Eng_DebugLog("Party items: a rain cloud (variant %d) gathers over player %d\n", int(record.variant),
                 int(record.player));
}

void Evt_LoadBalloonGraphics()
{
    // Releasing first lets a repeated load give up the earlier plane and images before their
    // pointers are overwritten.
    Evt_ReleaseBalloonGraphics();
    s_BalloonPlane = MakePlane();
    for (int i = 0; i < 4; ++i)
        s_BalloonImages[i] = Board_LoadTexture(kBalloonImageNames[i], ".dat", 1, 1);
}

void Evt_ReleaseBalloonGraphics()
{
    Board_ReleaseModel(s_BalloonPlane);
    for (CTexture*& t : s_BalloonImages)
        Board_ReleaseTexture(t);
}

void Evt_LoadCloudGraphics()
{
    Evt_ReleaseCloudGraphics();
    s_CloudPlane = MakePlane();
    for (int i = 0; i < 2; ++i)
        s_CloudImages[i] = Board_LoadTexture(kCloudImageNames[i], ".dat", 1, 1);
}

void Evt_ReleaseCloudGraphics()
{
    Board_ReleaseModel(s_CloudPlane);
    for (CTexture*& t : s_CloudImages)
        Board_ReleaseTexture(t);
}

// ---- The balloons ----

void CBalloon::Init(int32_t player, int32_t variant)
{
    m_Player = player;
    m_Variant = variant;
    m_State = Following;
    elapsed = 0.0f;
    transform.position = Match_GetPlayerBoardPos(player);
    SetSpeed(2.0f);
    SetAcceleration(0.0f);
    SetTag(5);
    const CInGamePlayer* p = Match_GetPlayer(player);
    // Player 1 in chapter 5 with 12 stars gives the seed 2 * 5 + 12 = 22. The + 1 keeps the
    // chapter in player 0's seed; a player that cannot be found counts as having no stars.
    Eng_SeedRandomGenerator(m_Rng, (player + 1) * g_ChapterCounter + (p ? p->stars : 0));
    m_Balloons.clear();
    for (int k = 0; k < 3; ++k) {
        SBalloon b;
        // Colour and height come from m_Rng in this order for each balloon. Adding, removing or
        // swapping a draw changes the later results, so it has to be done alike on all machines.
        b.image = Eng_RandomGeneratorInt(m_Rng, 0, 3);
        // Only the sideways scatter may differ between machines: it is drawn for the look alone.
        b.offset.x = View_DrawRandomFloat(-10.0f, 10.0f) + 20.0f * float(k) - 20.0f;
        // The x above spreads the bunch around centres -20, 0 and 20, so the third balloon lies
        // between 10 and 30.
        b.offset.y = 0.0f;
        b.offset.z = Eng_RandomGeneratorFloat(m_Rng, -10.0f, 10.0f);
        m_Balloons.push_back(b);
    }
}

void CBalloon::Update()
{
    if (m_State == Finished)
        return;
    const float s = g_FrameDeltaMs / 1000.0f;
    float length = 30.0f;
    if (m_State == Following) {
        // Movement runs on every update; the clock further down moves once a frame.
        Follow(transform.position, m_Player, s);
    } else {
        length = 3.0f;
        // Alpha falls from 1 to 0 over the three seconds: 1.5 s in, it is 0.5.
        m_Colour[0] = Clamp01(1.0f - elapsed / 3.0f);
        transform.position.z += 8.0f * s;
    }
    if (!OnceAFrame())
        return;
    elapsed += s;
    if (elapsed < length)
        return;
    if (m_State == Following) {
        m_State = Leaving;
        // The leaving phase measures its fade and its 3 s from zero, so the clock must restart
        // with the state.
        elapsed = 0.0f;
    } else {
        m_State = Finished;
        SetDone();
    }
}

void CBalloon::Draw()
{
    if (!s_BalloonPlane || m_State == Finished)
        return;
    for (const SBalloon& b : m_Balloons) {
        SVector3 at = transform.position;
        at.x += b.offset.x;
        at.y += b.offset.y;
        // A slow bob of up to 10 units either way, about 12.6 s per cycle. The offsets enter the
        // phase, so the three balloons do not move in step.
        at.z += b.offset.z + std::sin(b.offset.y + b.offset.x + elapsed * 0.5f) * 10.0f;
        DrawPlane(s_BalloonPlane, s_BalloonImages[std::clamp(b.image, 0, 3)], m_Colour, Board_Vector(10.0f, 10.0f, 10.0f),
                  0, at);
    }
}

// ---- The rain cloud ----

namespace {

void RestartDrop(CCloud::SPart& drop)
{
    // Puts a drop back just under the cloud, 10 to 15 units below its centre. Speed, turn and
    // width stay as Init set them.
    drop.offset.x = View_DrawRandomFloat(-30.0f, 30.0f);
    drop.offset.z = View_DrawRandomFloat(0.0f, 5.0f) - 15.0f;
}

} // namespace

void CCloud::Init(int32_t player, int32_t variant)
{
    m_Player = player;
    m_Variant = variant;
    m_State = Shown;
    elapsed = 0.0f;
    m_Flash = 0.0f;
    transform.position = Match_GetPlayerBoardPos(player);
    transform.scale = Board_Vector(1.0f, 1.0f, 1.0f);
    SetSpeed(2.0f);
    SetAcceleration(0.0f);
    SetTag(5);
    // Starts invisible; Update raises the alpha from here.
    m_Colour[0] = 0.0f;
    m_NextFlash = View_DrawRandomFloat(3.0f, 4.0f);
    m_Parts.clear();
    for (int i = 0; i < kDrops; ++i) {
        SPart drop;
        drop.image = 1;
        drop.velocity = Board_Vector(0.0f, 0.0f, -35.0f);
        drop.turn = 90;
        // The x scale is the one that lasts: Update works out y and z from it as the drop falls.
        drop.scale = Board_Vector(0.3f, 0.5f, 0.25f);
        RestartDrop(drop);
        drop.delay = 0.5f * float(i);
        drop.isDrop = 1;
        m_Parts.push_back(drop);
    }
    // The cloud itself at the object's place, at the plane's own size.
    SPart cloud;
    // The remaining defaults make this the cloud: image 0, no delay, no velocity, not a drop.
    // Being last in the list, it is drawn after the drops.
    cloud.scale = Board_Vector(1.0f, 1.0f, 1.0f);
    m_Parts.push_back(cloud);
}

void CCloud::Update()
{
    if (m_State != Shown)
        return;
    const float s = g_FrameDeltaMs / 1000.0f;
    Follow(transform.position, m_Player, s);
    transform.scale.x = std::sin(elapsed * 2.5f) * 0.05f + 1.0f;
    transform.scale.y = std::cos(elapsed * 2.5f + 1.0f) * 0.05f + 1.0f;
    m_Colour[0] = Clamp01(m_Colour[0] + s * 0.1f);
    if (m_Flash > 0.0f) {
        // A flash fades from 1 to 0 in 2.5 s.
        m_Flash = std::max(0.0f, m_Flash - 0.4f * s);
    } else if (elapsed >= m_NextFlash) {
        m_Flash = 1.0f;
        // Counted from the previous due time, not from now. A flash at 3.5 s followed by a draw of
        // 0.5 is due at 4.0 s, while the first is still fading, and so starts once that fade has
        // ended.
        m_NextFlash += View_DrawRandomFloat(0.2f, 6.0f);
    }
    for (SPart& part : m_Parts) {
        if (part.delay > 0.0f) {
            // A waiting part neither moves nor is drawn until its delay reaches zero.
            part.delay = std::clamp(part.delay - s, 0.0f, 10.0f);
            continue;
        }
        if (part.isDrop && part.offset.z <= -100.0f)
            RestartDrop(part);
        part.offset.x += part.velocity.x * s;
        part.offset.y += part.velocity.y * s;
        part.offset.z += part.velocity.z * s;
        // The drop swells and shrinks on its way: with x at 0.3 it reaches 0.15 at 50 units down
        // and 0 at 100, so the jump back to the top is not seen.
        if (part.isDrop)
            part.scale.y = part.scale.z = part.scale.x * std::sin(Clamp01(part.offset.z / -100.0f) * kPi) * 0.5f;
    }
    // Has to follow the fade-in step above, which would otherwise raise the alpha again. At 29.5 s
    // this gives 0.5.
    if (elapsed >= 29.0f)
        m_Colour[0] = Clamp01(1.0f - (elapsed - 29.0f));
    if (!OnceAFrame())
        return;
    elapsed += s;
    if (elapsed >= 30.0f) {
        m_State = Finished;
        SetDone();
    }
}

void CCloud::Draw()
{
    if (!s_CloudPlane || m_State != Shown)
        return;
    for (const SPart& part : m_Parts) {
        if (part.delay > 0.0f)
            continue;
        // Drops are drawn at half the cloud's opacity.
        const float c = part.isDrop ? 0.5f : 1.0f;
        SVector3 at = transform.position;
        at.x += part.offset.x;
        at.y += part.offset.y;
        at.z += part.offset.z + (part.isDrop ? 0.0f : std::sin(part.offset.y + part.offset.x + elapsed * 0.5f) * 10.0f);
        float colour[4] = {m_Colour[0] * c, m_Colour[1], m_Colour[2], m_Colour[3]};
        const SVector3 scale = Board_Vector(transform.scale.x * 8.0f * part.scale.x,
                                            transform.scale.y * 8.0f * part.scale.y, 8.0f * part.scale.z);
        CTexture* image = s_CloudImages[std::clamp(part.image, 0, 1)];
        DrawPlane(s_CloudPlane, image, colour, scale, part.turn, at);
        // The flash is a second pass over the cloud in blend mode 2, with its alpha scaled by
        // m_Flash. Mode 1 is set again afterwards so that later draws do not inherit mode 2.
        if (!part.isDrop && m_Flash > 0.0f) {
            Eng_SetBlendMode(2);
            colour[0] = m_Colour[0] * c * m_Flash;
            DrawPlane(s_CloudPlane, image, colour, scale, part.turn, at);
            Eng_SetBlendMode(1);
        }
    }
}
