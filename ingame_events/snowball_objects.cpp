/*
 * Moves, fades and draws four kinds of short-lived board objects, each timed by its own elapsed
 * seconds. Update advances them by the frame's milliseconds and Draw shows the state it left. A
 * ball flies to its target and raises a landed flag, after which Redirect can send it off again.
 * The ground splash and the unit burst grow, scatter chunks once after 0.4 seconds, shrink and
 * finish, while the chunks slide outward and fade. Entry 0 of a colour array is the alpha, the
 * entry that Update changes.
 */
#include "ingame_events/snowball_objects.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "board/board_sprites.h"
#include "engine/draw_random.h"
#include "engine/random.h"
#include "match/state/match_object_pool.h"
#include "match/state/player_queries.h"
#include "shell/base/frame_globals.h"

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kLandingReach = 10.0f;
const char* const kFolder = "events/xmas2018/snowfight/";

// Shared by all objects of a kind, so loading or releasing affects those already on the board too.
SBoardSprite g_Ball, g_BallBack;
SBoardSprite g_GroundInner, g_GroundOuter;
SBoardSprite g_Impact[3], g_ImpactText[3];
SBoardSprite g_Chunk[2];

void Load(SBoardSprite& sprite, const std::string& name, float size)
{
    Board_LoadSprite(sprite, kFolder + name, size);
}

float Distance(const SVector3& a, const SVector3& b)
{
    const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

float DtMs()
{
    // Milliseconds. The fade steps below use them as they are; elapsed counts seconds and takes
    // them divided by 1000.
    return g_FrameDeltaMs;
}

void DrawPlane(const SBoardSprite& sprite, const SVector3& at, const float colour[4], float sx, float sy, float sz,
               float angleY)
{
    const float scale[3] = {sx, sy, sz};
    SSpriteDraw draw = Board_SpriteDraw(at, colour, scale);
    draw.rotateY = true;
    // The draw takes whole degrees, so the angle is rounded: 44.6 becomes 45.
    draw.rotationYDegrees = int(std::lround(angleY));
    Board_DrawSprite(sprite, draw);
}

void DrawPlane(const SBoardSprite& sprite, const SVector3& at, const float colour[4], float s, float angleY)
{
    DrawPlane(sprite, at, colour, s, s, s, angleY);
}

} // namespace

void Evt_ScatterSnowChunks(const SVector3& at, float shortest, float longest)
{
    // The draws are made in a fixed order: the count, then for each chunk its angle, its length
    // and what its constructor draws. Another order would give other chunks from the same
    // generator state.
    const int n = Eng_RandomInt(5, 10);
    for (int i = 0; i < n; ++i) {
        const float theta = Eng_RandomFloat(-180.0f, 180.0f) * kPi / 180.0f;
        const float d = Eng_RandomFloat(shortest, longest);
        // The end lies on a circle in the x-z plane at unchanged y. An angle of 90 degrees and a
        // length of 20 moves it by 20 along z.
        const SVector3 end = Board_Vector(at.x + d * std::cos(theta), at.y, at.z + d * std::sin(theta));
        View_AddMovableObject(std::make_unique<CQZAGameObject_SnowballChunk>(at, end, 1.0f, 0.0f));
    }
}

// ---- The snowball ----

CQZAGameObject_Snowball::CQZAGameObject_Snowball(std::vector<int32_t> throwers, int32_t targetPanel,
                                                 const SVector3& start, const SVector3& end, float speed,
                                                 float acceleration, float arc)
    : CQZAGameObject_Movable(start, end, speed, acceleration),
      m_Throwers(std::move(throwers)),
      m_TargetPanel(targetPanel),
      m_Arc(arc),
      m_FlightTime(GetDistance() / 50.0f)
{
}

void CQZAGameObject_Snowball::Update()
{
    if (!m_Landed) {
        // The flight time is the distance over 50, so speed 1 covers 50 board units a second. A
        // 200-unit throw has a flight time of 4, and at speed 2 it is halfway after one second. A
        // zero-length throw takes 1 at once, which avoids dividing by zero.
        const float f = m_FlightTime > 0.0f ? speed * elapsed / m_FlightTime : 1.0f;
        const float c = std::clamp(f, 0.0f, 1.0f);
        SVector3 at;
        Eng_LerpVector3(at, start, target, c);
        // The arc is zero at both ends and largest halfway, so it changes the path but neither the
        // start nor the end point.
        at.z += m_Arc * std::sin(kPi * c);
        transform.position = at;
        float end[2] = {0.0f, 0.0f}, previous[2] = {0.0f, 0.0f};
        Match_ProjectToScreen(at, m_ScreenPos);
        Match_ProjectToScreen(target, end);
        Match_ProjectToScreen(m_Previous, previous);
        m_EndScreenPos[0] = end[0];
        m_EndScreenPos[1] = end[1];
        // The ball faces its way across the screen; with no step it keeps its facing.
        const float dx = m_ScreenPos[0] - previous[0], dy = m_ScreenPos[1] - previous[1];
        if (dx != 0.0f || dy != 0.0f) {
            float degrees = std::atan2(dy, dx) * 180.0f / kPi;
            // Brings the angle into -90 to 270 degrees: -135 becomes 225, while -90 stays.
            if (degrees < -90.0f)
                degrees += 360.0f;
            transform.rotation.y = degrees;
        }
        // Must follow the facing above, which needs the position of the update before.
        m_Previous = at;
        // Landed near its end, or at its end. The nearness is measured on the board, never on the
        // screen: the landing decides hits and reflections, which every machine of a match must
        // see alike whatever its window's size and camera zoom. 10 board units are the 20 pixels
        // of the 800 x 600 screen at the camera's standard zoom.
        if (Distance(at, target) < kLandingReach || f >= 1.0f)
            m_Landed = 1;
    }
    // Runs after landing as well, so a ball that lands early still fades in fully, in about 20
    // updates. Landing stops the motion but does not mark the ball finished.
    m_Colour[0] = std::min(1.0f, m_Colour[0] + 0.05f);
    elapsed += DtMs() / 1000.0f;
}

void CQZAGameObject_Snowball::Redirect(std::vector<int32_t> throwers, int32_t targetPanel, const SVector3& end,
                                       float newSpeed, float newAcceleration, float arc)
{
    m_Throwers = std::move(throwers);
    m_TargetPanel = targetPanel;
    target = end;
    speed = newSpeed;
    acceleration = newAcceleration;
    m_Arc = arc;
    // The new flight starts where the ball is now, so this has to come before the distance and the
    // flight time are worked out. 150 units left give a flight time of 3.
    start = transform.position;
    distance = Distance(start, target);
    m_FlightTime = distance / 50.0f;
    // Update moves the ball only while this is 0, and elapsed has to restart with it, or the new
    // flight would begin partway along. The colour is kept, so the ball does not fade in again.
    m_Landed = 0;
    elapsed = 0.0f;
}

void CQZAGameObject_Snowball::Draw()
{
    const SVector3 at = transform.position;
    const float angle = transform.rotation.y;
    // Three layers from back to front: a faint backing, a flickering one in blend mode 2 and the
    // ball itself. At the default size 2.6 the backing is 6.24 and the flicker 7.28, give or take
    // 0.4 on each axis.
    const float glow[4] = {0.2f * m_Colour[0], m_Colour[1], m_Colour[2], m_Colour[3]};
    DrawPlane(g_BallBack, at, glow, 2.4f * m_Size, angle);
    Board_SetBlendMode(2);
    const float flicker[4] = {0.4f * m_Colour[0], 0.0f, 0.6f * m_Colour[2], m_Colour[3]};
    // The flicker only shows: from the shown-only generator, as frames are drawn at each
    // machine's own pace.
    const float sz = 2.8f * m_Size + View_DrawRandomFloat(-0.4f, 0.4f);
    const float sy = 2.8f * m_Size + View_DrawRandomFloat(-0.4f, 0.4f);
    const float sx = 2.8f * m_Size + View_DrawRandomFloat(-0.4f, 0.4f);
    DrawPlane(g_BallBack, at, flicker, sx, sy, sz, angle);
    // Mode 1 has to come back before the ball is drawn, or it would be blended like the flicker.
    Board_SetBlendMode(1);
    DrawPlane(g_Ball, at, m_Colour, m_Size, angle);
}

void CQZAGameObject_Snowball::LoadGraphics()
{
    Load(g_Ball, "snowball", 8.0f);
    Load(g_BallBack, "snowball_back", 8.0f);
}

void CQZAGameObject_Snowball::ReleaseGraphics()
{
    Board_ReleaseSprite(g_Ball);
    Board_ReleaseSprite(g_BallBack);
}

CTexture* CQZAGameObject_Snowball::GetTexture()
{
    return g_Ball.texture;
}

// ---- The splash on the ground ----

CQZAGameObject_SnowballGroundHit::CQZAGameObject_SnowballGroundHit(const SVector3& position, float angle)
    : CQZAGameObject_Animatable(position)
{
    transform.rotation.y = angle;
    transform.scale = Board_Vector(1.4f, 1.4f, 1.4f);
}

void CQZAGameObject_SnowballGroundHit::Update()
{
    const float dt = DtMs();
    SVector3& s = transform.scale;
    // Both layers reach alpha 0.8 after about 200 ms and hold it until 2.8 seconds. They then fade
    // out in about 400 ms, well before the object finishes at 4 seconds.
    if (elapsed < 2.8f) {
        s.x += 0.002f, s.y += 0.002f, s.z += 0.002f;
        m_Inner[0] = std::min(0.8f, m_Inner[0] + 0.004f * dt);
        m_Outer[0] = std::min(0.8f, m_Outer[0] + 0.004f * dt);
    } else {
        s.x -= 0.002f, s.y -= 0.002f, s.z -= 0.002f;
        m_Inner[0] = std::max(0.0f, m_Inner[0] - 0.002f * dt);
        m_Outer[0] = std::max(0.0f, m_Outer[0] - 0.002f * dt);
    }
    // The time test stays true from here on, so the flag is what keeps the scatter to one time.
    if (!m_ChunksSpawned && elapsed > 0.4f) {
        m_ChunksSpawned = 1;
        Evt_ScatterSnowChunks(transform.position, 10.0f, 30.0f);
    }
    elapsed += dt / 1000.0f;
    if (elapsed >= 4.0f)
        finished = 1;
}

void CQZAGameObject_SnowballGroundHit::Draw()
{
    const SVector3 p = transform.position;
    const SVector3& s = transform.scale;
    // The inner layer has half the scale of the outer one and lies 10 units lower in z. It is
    // drawn first.
    const float half[3] = {0.5f * s.x, 0.5f * s.y, 0.5f * s.z};
    Board_DrawSprite(g_GroundInner, Board_SpriteDraw(Board_Vector(p.x, p.y, p.z - 10.0f), m_Inner, half));
    const float full[3] = {s.x, s.y, s.z};
    Board_DrawSprite(g_GroundOuter, Board_SpriteDraw(p, m_Outer, full));
}

void CQZAGameObject_SnowballGroundHit::LoadGraphics()
{
    Load(g_GroundInner, "hitimpact_ground00", 32.0f);
    Load(g_GroundOuter, "hitimpact_ground01", 32.0f);
}

void CQZAGameObject_SnowballGroundHit::ReleaseGraphics()
{
    Board_ReleaseSprite(g_GroundInner);
    Board_ReleaseSprite(g_GroundOuter);
}

// ---- The burst on a unit ----

CQZAGameObject_SnowballHit::CQZAGameObject_SnowballHit(const SVector3& position)
    : CQZAGameObject_Animatable(position)
{
    m_Variant = Eng_RandomInt(0, 2);
    m_TextSize = Eng_RandomFloat(4.0f, 6.0f);
    m_TextAngle = Eng_RandomFloat(-60.0f, 60.0f);
    // Separate statements fix the order of the two draws, which the arguments of a single call
    // would leave open.
    const float dz = Eng_RandomFloat(0.0f, 5.0f);
    const float dx = Eng_RandomFloat(-5.0f, 5.0f);
    m_TextPos = Board_Vector(position.x + dx, position.y, position.z + dz);
}

void CQZAGameObject_SnowballHit::Update()
{
    const float dt = DtMs(), t = elapsed;
    // Until 3 seconds the core and ring grow, the ring reaching 7 after about 750 ms. After that
    // the ring and burst shrink to nothing within about 800 ms and the core fades in about 1.3
    // seconds, so they are gone before the object finishes after 4.5 seconds.
    if (t < 3.0f) {
        m_CoreSize += 0.0006f * dt;
        m_Core[0] = std::min(0.8f, m_Core[0] + 0.0006f * dt);
        m_RingSize = std::min(7.0f, m_RingSize + 0.008f * dt);
    } else {
        m_Core[0] = std::max(0.0f, m_Core[0] - 0.0006f * dt);
        m_RingSize = std::max(0.0f, m_RingSize - 0.01f * dt);
        m_BurstSize = std::max(0.0f, m_BurstSize - 0.01f * dt);
    }
    // The burst waits for 0.4 seconds, the moment the chunks fly, and then grows from 1 to 8 in
    // about 700 ms.
    if (t > 0.4f && t < 3.0f)
        m_BurstSize = std::min(8.0f, m_BurstSize + 0.01f * dt);
    if (t > 0.45f && t < 3.0f) {
        m_Text[0] += 0.006f * dt;
        const SVector3 from = transform.position;
        const float dx = m_TextPos.x - from.x, dy = m_TextPos.y - from.y, dz = m_TextPos.z - from.z;
        const float len = std::sqrt(dx * dx + dy * dy + dz * dz);
        // The text drifts straight away from the hit point at 8 units a second. If it was placed
        // exactly on that point it has no direction, and the test avoids a division by zero.
        if (len > 0.0f) {
            const float k = 0.008f * dt / len;
            m_TextPos.x += dx * k, m_TextPos.y += dy * k, m_TextPos.z += dz * k;
        }
        m_TextSize += Eng_RandomFloat(0.02f, 0.04f);
    }
    if (!m_ChunksSpawned && t > 0.4f) {
        m_ChunksSpawned = 1;
        Evt_ScatterSnowChunks(transform.position, 30.0f, 70.0f);
    }
    elapsed += dt / 1000.0f;
    if (elapsed > 4.5f)
        finished = 1;
}

void CQZAGameObject_SnowballHit::Draw()
{
    const SVector3 at = transform.position;
    // Drawn from back to front: burst, ring, a wider and fainter ring in blend mode 2, core, and
    // the text on top.
    DrawPlane(g_Impact[2], at, m_Burst, m_BurstSize, m_BurstAngle);
    DrawPlane(g_Impact[1], at, m_Ring, m_RingSize, m_RingAngle);
    Board_SetBlendMode(2);
    const float ring[4] = {0.4f * m_Ring[0], 0.2f * m_Ring[1], 0.2f * m_Ring[2], 0.2f * m_Ring[3]};
    DrawPlane(g_Impact[1], at, ring, m_RingSize + 1.0f, m_RingAngle);
    Board_SetBlendMode(1);
    Board_SetBlendMode(2);
    const float core[4] = {0.4f * m_Core[0], 0.6f * m_Core[1], 0.6f * m_Core[2], 0.6f * m_Core[3]};
    DrawPlane(g_Impact[0], at, core, m_CoreSize, m_CoreAngle);
    Board_SetBlendMode(1);
    // Update lets this alpha grow past 1, since it adds 6 a second for more than two seconds, so
    // it is capped here.
    const float text[4] = {std::min(1.0f, m_Text[0]), m_Text[1], m_Text[2], m_Text[3]};
    DrawPlane(g_ImpactText[std::clamp(m_Variant, 0, 2)], m_TextPos, text, m_TextSize, m_TextAngle);
}

void CQZAGameObject_SnowballHit::LoadGraphics()
{
    for (int n = 0; n < 3; ++n) {
        // The number in the name is the layer Draw uses: 0 is the core, 1 the ring and 2 the
        // burst.
        Load(g_Impact[n], "hitimpact0" + std::to_string(n), 8.0f);
        Load(g_ImpactText[n], "hitimpact_text0" + std::to_string(n), 8.0f);
    }
}

void CQZAGameObject_SnowballHit::ReleaseGraphics()
{
    for (int n = 0; n < 3; ++n) {
        Board_ReleaseSprite(g_Impact[n]);
        Board_ReleaseSprite(g_ImpactText[n]);
    }
}

// ---- A chunk of snow ----

CQZAGameObject_SnowballChunk::CQZAGameObject_SnowballChunk(const SVector3& from, const SVector3& end, float speedIn,
                                                           float accelerationIn)
    : CQZAGameObject_Movable(from, end, speedIn, accelerationIn)
{
    m_Variant = Eng_RandomInt(0, 1);
    // Evt_ScatterSnowChunks passes speed 1, so a chunk thrown 70 units slides for 1.4 seconds and
    // then lies still.
    m_FlightTime = GetDistance() / 50.0f;
    const float sx = Eng_RandomFloat(2.0f, 4.0f);
    const float sy = Eng_RandomFloat(2.0f, 4.0f);
    const float sz = Eng_RandomFloat(2.0f, 4.0f);
    transform.scale = Board_Vector(sx, sy, sz);
    transform.rotation.y = Eng_RandomFloat(0.0f, 360.0f);
}

void CQZAGameObject_SnowballChunk::Update()
{
    const float dt = DtMs();
    // The chunk is opaque after about 125 ms, starts to fade at 0.8 seconds and is invisible about
    // a second later. It is done only after 2.8 seconds.
    if (elapsed < 0.8f)
        m_Colour[0] = std::min(1.0f, m_Colour[0] + 0.008f * dt);
    else
        m_Colour[0] = std::max(0.0f, m_Colour[0] - 0.001f * dt);
    const float f = m_FlightTime > 0.0f ? std::clamp(speed * elapsed / m_FlightTime, 0.0f, 1.0f) : 1.0f;
    Eng_LerpVector3(transform.position, start, target, f);
    elapsed += dt / 1000.0f;
    if (elapsed > 2.8f)
        SetDone();
}

void CQZAGameObject_SnowballChunk::Draw()
{
    const SVector3& s = transform.scale;
    DrawPlane(g_Chunk[m_Variant & 1], transform.position, m_Colour, s.x, s.y, s.z, transform.rotation.y);
}

void CQZAGameObject_SnowballChunk::LoadGraphics()
{
    Load(g_Chunk[0], "snowchunk00", 4.0f);
    Load(g_Chunk[1], "snowchunk01", 4.0f);
}

void CQZAGameObject_SnowballChunk::ReleaseGraphics()
{
    Board_ReleaseSprite(g_Chunk[0]);
    Board_ReleaseSprite(g_Chunk[1]);
}
