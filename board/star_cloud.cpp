/*
 * Runs a cloud of drifting stars while putting off most of the work until it is drawn. The cloud's
 * Update only counts frames, adds bursts and checks for the end, which it knows because each
 * star's last update is worked out at birth. Draw first calls CatchUp, which replays the missed
 * alpha and scale steps and removes ended stars. Movement waits longer still: Advance only counts
 * owed steps, and Settle carries them out before the star's position, speed or target is used.
 * UpdatesToEnd must therefore match Advance step for step.
 */
#include "board/star_cloud.h"

#include <algorithm>
#include <array>

#include "engine/draw_random.h"

SBoardSprite g_StarCloudSprite;

namespace {

const float kStarColours[15][3] = {
    {0.41f, 0.98f, 0.51f}, {0.5f, 0.98f, 0.6f},   {0.6f, 0.98f, 0.66f},  {0.66f, 0.98f, 0.72f},
    {0.72f, 0.98f, 0.78f}, {0.78f, 0.98f, 0.84f}, {0.84f, 0.98f, 0.9f},  {0.9f, 0.98f, 0.96f},
    {0.96f, 0.98f, 0.96f}, {0.96f, 0.98f, 0.96f}, {0.96f, 0.98f, 0.96f}, {0.96f, 0.98f, 0.96f},
    {0.96f, 0.98f, 0.96f}, {0.96f, 0.98f, 0.96f}, {0.96f, 0.98f, 0.96f},
};

// A fading star's alpha after each of its first steps from nothing, added up as Advance does.
const std::array<float, 256> kFadeInSums = [] {
    std::array<float, 256> sums{};
    // Repeated addition is deliberate: n * 0.005f can round differently from the running sum in
    // Advance and shift a star's end. The last sum is about 1.275, above the highest maxAlpha a
    // star draws.
    for (size_t n = 1; n < sums.size(); ++n)
        sums[n] = sums[n - 1] + 0.005f;
    return sums;
}();

} // namespace

void Board_LoadStarCloudTexture()
{
    Board_LoadSprite(g_StarCloudSprite, "qzaadd/simplestar", 8.0f);
}

void Board_ReleaseStarCloudTexture()
{
    Board_ReleaseSprite(g_StarCloudSprite);
}

CQZAGameObject_StarCloudStar::CQZAGameObject_StarCloudStar(const SVector3& start,
                                                           const SVector3& target, float speed,
                                                           float acceleration, int32_t life)
    : CQZAGameObject_Movable(start, target, speed, acceleration)
{
    maxScale = View_DrawRandomFloat(0.5f, 1.0f);
    scale = maxScale - View_DrawRandomFloat(0.1f, 0.4f);
    age = 0;
    lifetime = life;
    alpha = 0.0f;
    // Only long-lived stars wait. The delay counts towards the lifetime, so a star of lifetime 400
    // with a delay of 240 has 160 steps left to fade in, enough for an alpha of about 0.8.
    delay = lifetime >= 400 ? View_DrawRandomInt(0, 240) : 0;
    maxAlpha = View_DrawRandomFloat(0.75f, 1.0f);
    // Rows 8 to 14 hold the same colour, which makes it the most likely pick.
    const float* row = kStarColours[View_DrawRandomInt(0, 14)];
    std::copy(row, row + 3, colour);
}

inline bool CQZAGameObject_StarCloudStar::Advance()
{
    bool ended = false;
    if (delay >= 1) {
        --delay;
    } else {
        // The move is only noted here, and waiting stars owe none, so a star stays in place until
        // its delay is over.
        ++owedSteps;
        if (age < lifetime) {
            alpha = std::min(maxAlpha, alpha + 0.005f);
            scale = std::min(maxScale, scale + 0.001f);
        } else {
            alpha -= 0.004f;
            if (alpha < 0.0f) {
                alpha = 0.0f;
                SetDone();
                ended = true;
            }
        }
    }
    // Age also rises during the delay; UpdatesToEnd relies on this when it subtracts the delay
    // from the time to fade in.
    ++age;
    return ended;
}

void CQZAGameObject_StarCloudStar::Update()
{
    Advance();
}

int32_t CQZAGameObject_StarCloudStar::UpdatesToEnd() const
{
    // The same steps as Advance takes on the alpha: the delay, the fade in until the lifetime
    // (which stops changing once it reaches its top), then the fade out below zero.
    int32_t updates = std::max(delay, 0);
    // For example, age 0, delay 100 and lifetime 400 leave 300 fade-in steps. With a maxAlpha of
    // 0.8 the star reaches its top, and about 200 fade-out steps bring the total to about 600.
    const int32_t ageAfterDelay = age + updates;
    const int32_t fadeIn = std::max(lifetime - ageAfterDelay, 0);
    float a = alpha;
    // A star of the clouds fades in from nothing: its alpha after n steps is the n-th sum in the
    // table, or its top from the first sum that reaches it on.
    const auto& sums = kFadeInSums;
    if (a == 0.0f && maxAlpha <= sums.back()) {
        // Capping the index loses nothing: maxAlpha is at most the last sum, so any later step
        // would be at the top as well.
        const float sum = sums[size_t(std::min(fadeIn, int32_t(sums.size()) - 1))];
        a = fadeIn == 0 ? a : (sum < maxAlpha ? sum : maxAlpha);
        updates += fadeIn;
    } else {
        for (int32_t k = fadeIn; k > 0; --k) {
            ++updates;
            const float next = std::min(maxAlpha, a + 0.005f);
            // Alpha has stopped changing, so the remaining k - 1 steps are added at once instead
            // of being looped through.
            if (next == a) {
                updates += k - 1;
                break;
            }
            a = next;
        }
    }
    // Subtracts step by step rather than dividing, so that rounding ends the star on the same
    // update as Advance. Even an alpha of 0 takes one update.
    for (;;) {
        ++updates;
        a -= 0.004f;
        if (a < 0.0f)
            return updates;
    }
}

void CQZAGameObject_StarCloudStar::Settle() const
{
    // Only reads of the star call this; the star itself is never const.
    auto* self = const_cast<CQZAGameObject_StarCloudStar*>(this);
    // The base versions are named explicitly because this class's own Step and HasArrived call
    // Settle and would recurse. Once the star is within 1.0 of its target, the remaining owed
    // steps are dropped without moving it.
    for (; owedSteps > 0; --owedSteps)
        if (!self->CQZAGameObject_Movable::HasArrived(1.0f))
            self->CQZAGameObject_Movable::Step();
}

void CQZAGameObject_StarCloudStar::Step()
{
    Settle();
    CQZAGameObject_Movable::Step();
}

bool CQZAGameObject_StarCloudStar::HasArrived(float tolerance) const
{
    Settle();
    return CQZAGameObject_Movable::HasArrived(tolerance);
}

SObjectTransform& CQZAGameObject_StarCloudStar::GetTransform()
{
    Settle();
    return CQZAGameObject_Movable::GetTransform();
}

float CQZAGameObject_StarCloudStar::GetSpeed() const
{
    Settle();
    return CQZAGameObject_Movable::GetSpeed();
}

void CQZAGameObject_StarCloudStar::SetTarget(const SVector3& point)
{
    // Owed steps belong to the old target, so they must be taken before it changes; the speed and
    // acceleration setters settle first for the same reason.
    Settle();
    CQZAGameObject_Movable::SetTarget(point);
}

void CQZAGameObject_StarCloudStar::SetSpeed(float value)
{
    Settle();
    CQZAGameObject_Movable::SetSpeed(value);
}

void CQZAGameObject_StarCloudStar::SetAcceleration(float value)
{
    Settle();
    CQZAGameObject_Movable::SetAcceleration(value);
}

void CQZAGameObject_StarCloudStar::Draw()
{
    // The position is read directly below, not through GetTransform, so the owed moves have to be
    // made here.
    Settle();
    const float tint[4] = {alpha, colour[0], colour[1], colour[2]};
    const float scales[3] = {scale, scale, scale};
    Board_DrawSprite(g_StarCloudSprite, Board_SpriteDraw(transform.position, tint, scales));
}

CQZAGameObject_StarCloud::CQZAGameObject_StarCloud(const SVector3& position, int32_t lifetime,
                                                   int32_t minStars, int32_t maxStars)
    : CQZAGameObject_Animatable(position),
      minStars(minStars),
      maxStars(maxStars),
      lifetime(lifetime)
{
    Burst(View_DrawRandomInt(minStars, maxStars), 0);
}

void CQZAGameObject_StarCloud::CatchUp() const
{
    bool anyEnded = false;
    for (CQZAGameObject_StarCloudStar& star : stars) {
        // Updates are numbered from 0 and frame is the number already run, so the last one due is
        // frame - 1. With firstUpdate 0, 3 updates taken and frame 10, the star takes updates 3 to
        // 9. The endUpdate limit stops a star from advancing after it has ended.
        const int32_t last = std::min(frame - 1, star.endUpdate);
        for (; star.firstUpdate + star.updatesTaken <= last; ++star.updatesTaken)
            anyEnded |= star.Advance();
    }
    if (anyEnded)
        stars.erase(std::remove_if(stars.begin(), stars.end(),
                                   [](const CQZAGameObject_StarCloudStar& s) { return s.IsDone(); }),
                    stars.end());
}

void CQZAGameObject_StarCloud::Burst(int count, int32_t firstUpdate)
{
    for (int i = 0; i < count; ++i) {
        SVector3 start = transform.position;
        start.x += View_DrawRandomFloat(-20.0f, 20.0f);
        start.y += View_DrawRandomFloat(-20.0f, 20.0f);
        start.z += View_DrawRandomFloat(-20.0f, 20.0f);
        SVector3 target = Board_Vector(start.x, start.y, start.z + 100.0f);
        // Each random value is drawn in its own statement because C++ does not fix the order in
        // which function arguments are evaluated, and the order decides which value gets which
        // number.
        float acceleration = View_DrawRandomFloat(0.0002f, 0.0004f);
        float speed = View_DrawRandomFloat(0.0001f, 0.0002f);
        CQZAGameObject_StarCloudStar& star = stars.emplace_back(start, target, speed, acceleration, std::min(lifetime, 400));
        star.firstUpdate = firstUpdate;
        // Both ends are inclusive, hence the - 1: a star that starts at update 0 and needs 601
        // updates ends at 600. This has to follow construction, which draws the delay and maxAlpha
        // used here.
        star.endUpdate = firstUpdate + star.UpdatesToEnd() - 1;
        lastEnd = std::max(lastEnd, star.endUpdate);
    }
}

void CQZAGameObject_StarCloud::Update()
{
    // New bursts stop 400 frames before the end: a lifetime of 1200 gives the constructor's burst
    // and one at frame 400, but none at 800. These stars begin with the next update, hence frame +
    // 1.
    if (frame > 0 && frame < lifetime - 400 && frame % 400 == 0)
        Burst(View_DrawRandomInt(minStars, maxStars), frame + 1);
    // Checked after the burst, which may have raised lastEnd. It needs no CatchUp, so a cloud that
    // is never drawn still finishes on time.
    if (frame >= lastEnd)
        finished = 1;
    ++frame;
}

void CQZAGameObject_StarCloud::Draw()
{
    CatchUp();
    for (CQZAGameObject_StarCloudStar& star : stars)
        star.Draw();
}
