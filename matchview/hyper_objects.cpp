/*
 * Animates the sprites and flying models of the hyper cards. The sprite objects each own a sprite,
 * and their Update advances one fixed step per call, while timer adds up frame time for fades and
 * pauses. CWonderRoverPresent also owns its lid and hearts, and updates and draws them itself. An
 * SFlyingItem is a plain record instead: it is initialised, circles its start while stepped, and
 * flies to a player once View_StartArcFlight succeeds.
 */
#include "matchview/hyper_objects.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/math_utils.h"
#include "engine/random.h"
#include "match/state/player_queries.h"
#include "match/winner_check.h"
#include "matchview/board_models.h"
#include "matchview/effect_graphics.h"
#include "shell/base/frame_globals.h"
#include "sound/effect_table.h"

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

float Rotation(float degrees)
{
    // The fraction is cut off before the conversion, so a spin of 0.5 degrees per update turns the
    // picture on every second update.
    return float(Eng_DegreesToAngle(int(degrees)));
}

uint32_t WhiteWithAlpha(int32_t alpha)
{
    // The clamp keeps alpha within its top byte; a value outside 0 to 255 would otherwise give a
    // wrong opacity.
    return (uint32_t(std::clamp(alpha, 0, 255)) << 24) | 0x00FFFFFFu;
}

// From 500 ms on, one step less opaque per update.
void FadeAfterHalfASecond(CHyperObject& o)
{
    if (o.timer >= 500.0f) {
        o.alpha = std::max(0, o.alpha - 1);
        o.sprite->SetColor(WhiteWithAlpha(o.alpha));
    }
}

void GrowTo(CBasicSprite& s, float step, float most)
{
    // The x scale stands for all three axes. The last step may pass the limit by less than one
    // step, after which growth stops.
    if (s.GetScaleX() < most) {
        const float v = s.GetScaleX() + step;
        s.SetScale(v, v, v);
    }
}

void DrawSprite(CBasicSprite* s)
{
    if (s && s->GetTexture())
        s->Draw();
}

} // namespace

CBasicSprite View_MakeCentredSprite(CTexture* texture, float x, float y)
{
    CBasicSprite s;
    s.SetTexture(texture);
    s.SetPivot(s.GetWidth() / 2.0f, s.GetHeight() / 2.0f, s.GetDepth() / 2.0f);
    // The sprite starts at scale 0 and stays invisible until its owner scales it up.
    s.SetScale(0.0f, 0.0f, 0.0f);
    s.SetPosition(x, y);
    return s;
}

// The source is copied, so a temporary sprite may be passed in.
CHyperObject::CHyperObject(const CBasicSprite& source) : sprite(std::make_unique<CBasicSprite>(source)) {}

void CHyperObject::Draw()
{
    DrawSprite(sprite.get());
}

void CChristsmasherSnowdust::Update()
{
    spin += 0.5f;
    sprite->SetRotation(Rotation(spin));
    GrowTo(*sprite, 0.1f, 2.0f);
    FadeAfterHalfASecond(*this);
    timer += g_FrameDeltaMs;
}

CChristsmasherSnowflake::CChristsmasherSnowflake(const CBasicSprite& s) : CHyperObject(s)
{
    direction = float(std::rand() % 360);
}

void CChristsmasherSnowflake::Update()
{
    sprite->SetPosition(sprite->GetX() + std::cos(direction), sprite->GetY() + std::sin(direction));
    spin += 1.5f;
    sprite->SetRotation(Rotation(spin));
    GrowTo(*sprite, 0.05f, 1.0f);
    FadeAfterHalfASecond(*this);
    timer += g_FrameDeltaMs;
}

CWonderRoverHeart::CWonderRoverHeart(const CBasicSprite& s) : CHyperObject(s)
{
    startDrift = Eng_RandomFloat(-1.5f, 1.5f);
    driftSpeed = Eng_RandomFloat(-0.5f, 0.5f);
    // startDrift is applied once, to spread the hearts around the box; driftSpeed then acts in
    // every update.
    sprite->SetPosition(sprite->GetX() + startDrift, sprite->GetY());
    sprite->SetScale(0.0f, 0.0f, 0.0f);
}

void CWonderRoverHeart::Update()
{
    if (scale < 1.0f)
        scale += 0.01f;
    alpha = std::max(0, alpha - 1);
    // The same value turns the heart and moves it sideways, so a faster drift also means a faster
    // spin.
    spin += driftSpeed;
    sprite->SetColor(WhiteWithAlpha(alpha));
    sprite->SetPositionVector(sprite->GetX() + driftSpeed, sprite->GetY() - 0.5f, 0.0f);
    sprite->SetRotation(Rotation(spin));
    sprite->SetScale(scale, scale, 0.0f);
    // Hearts and the present count seconds, unlike the snow objects, which count milliseconds.
    timer += g_FrameDeltaMs / 1000.0f;
}

CWonderRoverPresent::CWonderRoverPresent(const CBasicSprite& box, int32_t count) : CHyperObject(box)
{
    // Three hearts per card, with the sign ignored: a count of 2 or -2 gives 6.
    heartsLeft = std::abs(count) * 3;
    lid = std::make_unique<CBasicSprite>(View_MakeCentredSprite(g_PresentLidTexture, box.GetX(), box.GetY()));
}

void CWonderRoverPresent::Update()
{
    for (auto& h : hearts)
        h->Update();
    // Faded hearts are removed before the state is handled, so the kHearts state can notice the
    // last one going in the same update.
    hearts.erase(std::remove_if(hearts.begin(), hearts.end(), [](const auto& h) { return h->alpha <= 0; }),
                 hearts.end());
    if (state == kRising) {
        if (grow < 1.0f)
            grow += 0.01f;
        // rise is a speed per update, negative for upwards. Once it reaches -2 the box and lid
        // stop moving.
        if (rise > -2.0f) {
            rise -= 0.025f;
            sprite->SetPosition(sprite->GetX(), sprite->GetY() + rise);
            lid->SetPosition(lid->GetX(), lid->GetY() + rise);
        }
        sprite->SetScale(grow, grow, grow);
        lid->SetScale(grow, grow, grow);
        // Both the growth and the rise must be complete. Update does not leave kWaiting by itself;
        // the box rests until its state is changed from outside.
        if (grow >= 1.0f && rise <= -2.0f) {
            ready = 1;
            state = kWaiting;
        }
    } else if (state == kOpening) {
        if (lidShift < 0.25f)
            lidShift += 0.025f;
        // The lid starts to tip in the update its shift reaches the full quarter.
        if (lidShift >= 0.25f && lidAngle < 45.0f)
            lidAngle += 0.5f;
        // lidShift is also a distance per update, so the lid keeps sliding while it tips. Tipping
        // from 0 to 45 degrees takes 90 updates.
        lid->SetPosition(lid->GetX() + lidShift, lid->GetY());
        lid->SetRotation(Rotation(lidAngle));
        if (lidAngle >= 45.0f) {
            state = kHearts;
            timer = 0.0f;
        }
    } else if (state == kHearts) {
        // With no hearts left to release, the box waits for those in the air to fade before it
        // reports that it is finished.
        if (heartsLeft <= 0) {
            if (hearts.empty()) {
                finished = 1;
                state = kWaiting;
            }
        } else if (timer >= 0.4f) {
            // One heart leaves at a time, at least 0.4 seconds after the one before, with one of
            // two pictures picked at random.
            CTexture* texture = g_MiracleHeartTextures[std::rand() % 2];
            hearts.push_back(
                std::make_unique<CWonderRoverHeart>(View_MakeCentredSprite(texture, sprite->GetX(), sprite->GetY())));
            Snd_PlayEffect(21);
            --heartsLeft;
            timer = 0.0f;
        }
    }
    timer += g_FrameDeltaMs / 1000.0f;
}

void CWonderRoverPresent::Draw()
{
    DrawSprite(sprite.get());
    DrawSprite(lid.get());
    for (const auto& h : hearts)
        h->Draw();
}

void View_InitFlyingItem(SFlyingItem& item, int32_t modelIndex, const SVector3& start, float angle,
                         int32_t targetPlayer)
{
    // The whole record is reset first, which clears flags of an earlier flight. For that reason
    // start must not refer to a field of the same item.
    item = SFlyingItem();
    item.modelIndex = modelIndex;
    item.position = item.target = item.start = start;
    item.angle = angle;
    item.targetPlayer = targetPlayer;
}

void View_SelectTowerModel(SFlyingItem& item)
{
    item.big = 1;
    // Indices 0 to 2 become 3 to 5. A second call on the same item would leave the range
    // View_DrawTowerModel accepts, and nothing would be drawn.
    item.modelIndex += 3;
}

void View_DrawTowerModel(const SFlyingItem& item)
{
    if (item.done || item.modelIndex < 0 || item.modelIndex >= 6)
        return;
    CModel* model = g_VeggiePlanes[item.modelIndex].model;
    SBoardModelDraw how = View_FacingCamera(item.big ? 0.5f : 1.0f);
    how.rotationY = View_AngleFromDegrees(180.0f);
    const SVector3& p = item.position;
    // A big item is a group of three copies: these two set off to the sides and the one at the
    // item's own position.
    if (item.big) {
        View_DrawBoardModel(model, View_Point(p.x + 5.0f, p.y, p.z), how);
        View_DrawBoardModel(model, View_Point(p.x - 2.0f, p.y + 2.0f, p.z), how);
    }
    View_DrawBoardModel(model, p, how);
}

void View_StartArcFlight(SFlyingItem& item)
{
    // Without a valid target the item does not take off and goes on circling.
    if (!Match_IsValidPlayerIndex(item.targetPlayer))
        return;
    item.flying = 1;
    SVector3 at = item.position;
    Match_ComputePlayerUnitPos(item.targetPlayer, at);
    item.target = View_Point(at.x, at.y, 47.0f);
    // The start moves to the current point of the circle, so the flight begins without a jump.
    item.start = item.position;
    item.dx = item.target.x - item.start.x;
    item.dy = item.target.y - item.start.y;
}

void View_StepArcFlight(SFlyingItem& item)
{
    if (item.done)
        return;
    if (item.flying) {
        item.speed += item.acceleration;
        item.t += item.speed;
        const float f = item.t / item.duration;
        // The height is a parabola over the flight: 0 at f = 0 and f = 1, and a quarter of
        // arcHeight halfway, so 100 gives 25. It is added to the start height.
        item.offset = View_Point(item.dx * f, item.dy * f, (0.25f - (f - 0.5f) * (f - 0.5f)) * item.arcHeight);
        item.position = View_Point(item.start.x + item.offset.x, item.start.y + item.offset.y,
                                   item.start.z + item.offset.z);
        if (item.t >= item.duration)
            item.done = 1;
        return;
    }
    // Before take-off the item spirals out from its start, one unit per update up to radius 50,
    // and then circles there. At half a degree per update a full turn takes 720 updates.
    item.position.x = item.start.x + std::cos(item.angle * kDegToRad) * float(item.radius);
    item.position.y = item.start.y + std::sin(item.angle * kDegToRad) * float(item.radius);
    if (item.radius < 50)
        ++item.radius;
    item.angle += 0.5f;
    if (item.angle >= 360.0f)
        item.angle -= 360.0f;
}
