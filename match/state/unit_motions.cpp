/*
 * Animates units by a motion kind and an elapsed count kept in each player record.
 * Match_SetPlayerMotion resets that state, Match_UpdatePlayerMotions advances it once per update,
 * and Match_EvalPlayerMotion turns it into pose, angle, offset and colour without changing the
 * record. Random and accumulated offsets therefore belong in the update step, while anything
 * computable from the elapsed count is worked out on evaluation.
 */
#include "match/state/unit_motions.h"

#include <algorithm>
#include <cmath>

#include "match/state/match_globals.h"
#include "match/state/player_queries.h"
#include "engine/draw_random.h"

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kTau = 2.0f * kPi;

int32_t DurationOf(const CInGamePlayer& p)
{
    // A duration of 0 is kept as given; only negative values mean the default.
    return p.motionDuration < 0 ? 100 : p.motionDuration;
}

// Kinds that end once the elapsed count passes the duration and do nothing else per update.
bool EndsByDurationOnly(int32_t kind)
{
    return (kind >= 1 && kind <= 5) || (kind >= 8 && kind <= 14) || (kind >= 23 && kind <= 26);
}

void KeepPhaseInRange(float& phase)
{
    // One subtraction is enough because callers add at most 0.02 per update.
    if (phase > kPi)
        phase -= kTau;
}

void Shake(CInGamePlayer& p, int32_t t)
{
    // A new random offset comes every fourth update, with y creeping up by 0.5 in between. The
    // bias grows with time: none at t = 20, and at t = 100 it is +2 in x and about -3.3 in y.
    if (t % 4 == 0) {
        p.motionOffset[0] = View_DrawRandomFloat(-2.0f, 2.0f) + float(t - 20) / 40.0f;
        p.motionOffset[1] = View_DrawRandomFloat(-6.0f, 6.0f) - float(t - 20) / 24.0f;
    } else {
        p.motionOffset[1] += 0.5f;
    }
}

void StepMotion(CInGamePlayer& p)
{
    const int32_t t = p.motionElapsed;
    const int32_t d = DurationOf(p);
    const int32_t kind = p.motionKind;
    if (EndsByDurationOnly(kind)) {
        // The count is tested before it is raised, so duration 100 still runs at t = 100 and ends
        // in the update that sees 101.
        if (t > d)
            p.motionActive = 0;
        return;
    }
    switch (kind) {
    case 19:
        // The slide lasts only while the unit lives and touches an icy panel. The kind is cleared
        // too, because View_UpdateBoardUnits starts a slide only when the kind is not already 19.
        if ((!Match_IsPanelIcy(p.nextPanel) && !Match_IsPanelIcy(p.panel)) || p.hp < 1) {
            p.motionActive = 0;
            p.motionKind = 0;
            return;
        }
        [[fallthrough]];
    case 15:
    case 16:
    case 17:
    case 20:
        if (t > d)
            p.motionActive = 0;
        else
            Shake(p, t);
        return;
    case 21:
        if (t > d) {
            p.motionActive = 0;
            return;
        }
        // x is set afresh around a small sway, whereas y accumulates into a drift.
        p.motionOffset[0] = 0.1f * std::cos(p.motionAux) + View_DrawRandomFloat(-4.0f, 4.0f);
        p.motionOffset[1] += 0.1f * std::sin(p.motionAux);
        p.motionAux += 0.02f;
        KeepPhaseInRange(p.motionAux);
        return;
    case 22:
        if (t > d) {
            p.motionActive = 0;
            return;
        }
        // The lift first dips to about -7.9, climbs until t = 82 to roughly 38, then sinks again.
        // The floor at 0 applies only after t = 75, so it leaves the opening dip alone and stops
        // the final descent.
        if (t < 15) {
            p.motionOffset[2] -= float(15 - t) * 0.066f;
        } else if (t < 150) {
            p.motionOffset[2] += float(82 - t) * 0.02f;
            if (t > 75 && p.motionOffset[2] < 0.0f)
                p.motionOffset[2] = 0.0f;
        }
        if (t >= 15 && t < 165) {
            p.motionOffset[0] += 0.0066f * std::cos(p.motionAux);
            p.motionOffset[1] += 0.0066f * std::sin(p.motionAux);
            p.motionAux += 0.01f;
            KeepPhaseInRange(p.motionAux);
        }
        return;
    default: // 6, 7, 18 run until replaced; kinds outside 1..26 stay active doing nothing
        return;
    }
}

// The turning rule: r = 0.2 t up to a full turn, pose x from three quarters of a turn on.
void Turn(int32_t t, int32_t x, float& angle, int32_t& pose, float rate = 0.2f)
{
    float r = rate * float(t);
    // At rate 0.2 the pose changes at t = 24 and the full turn is held from t = 32; rate 0.4 takes
    // half as long.
    if (r > kTau) {
        r = kTau;
        pose = x;
    } else {
        pose = r < 1.5f * kPi ? 0 : x;
    }
    angle = r;
}

void Spin(int32_t t, int32_t period, float& angle)
{
    // The period must not be 0. With period 20, t = 25 gives a quarter turn.
    angle = kTau * float(t % period) / float(period);
}

// Kind 5 and 17: a half turn from the facing angle on, pose 2 from three quarters of a turn.
void TurnFromFacing(int32_t t, float facing, float& angle, int32_t& pose)
{
    float r = facing + 0.2f * float(t);
    // Past a full turn the angle settles at its mirror of the facing: from a facing of pi it
    // climbs until t = 15 and rests at pi with pose 2 from t = 16.
    if (r <= kTau) {
        pose = r >= 1.5f * kPi ? 2 : 0;
    } else {
        r = kTau - facing;
        pose = 2;
    }
    angle = r;
}

void CopyOffset(const CInGamePlayer& p, SVector3& offset)
{
    offset.x = p.motionOffset[0];
    offset.y = p.motionOffset[1];
    offset.z = p.motionOffset[2];
}

float Clamp01(float u)
{
    return std::min(1.0f, std::max(0.0f, u));
}

} // namespace

void Match_SetPlayerMotion(int player, int32_t kind, int32_t duration, float r, float g, float b, float a)
{
    if (!Match_IsValidPlayerIndex(player))
        return;
    CInGamePlayer& p = g_Players[size_t(player)];
    p.motionKind = kind;
    p.motionDuration = duration;
    // The elapsed count, offsets and phase must restart at 0, because the step function adds to
    // them and a new motion would otherwise inherit the old one's displacement.
    p.motionElapsed = 0;
    p.motionOffset[0] = p.motionOffset[1] = p.motionOffset[2] = 0.0f;
    p.motionAux = 0.0f;
    p.motionHalfTurn = 0;
    p.motionCounter = 0;
    p.motionTint[0] = r;
    p.motionTint[1] = g;
    p.motionTint[2] = b;
    p.motionTint[3] = a;
    p.motionActive = 1;
}

void Match_UpdatePlayerMotions()
{
    for (CInGamePlayer& p : g_Players) {
        if (!p.motionActive)
            continue;
        StepMotion(p);
        ++p.motionElapsed;
    }
}

bool Match_EvalPlayerMotion(int player, int32_t& pose, float& angle, float& flip, SVector3& offset, float colour[4])
{
    if (!Match_IsValidPlayerIndex(player))
        return false;
    const CInGamePlayer& p = g_Players[size_t(player)];
    const int32_t kind = p.motionKind;
    // A refused evaluation leaves all outputs as the caller set them.
    if (!p.motionActive || kind < 1 || kind > 26)
        return false;
    const int32_t t = p.motionElapsed;
    const float facing = p.facingAngle;
    const float d = float(p.motionDuration < 0 ? 100 : p.motionDuration);
    bool keepFlip = false;
    switch (kind) {
    case 1:
    case 6: Turn(t, 3, angle, pose); break;
    case 2:
    case 7: Turn(t, 4, angle, pose); break;
    case 3: Spin(t, 20, angle); pose = 0; break;
    case 4: Turn(t, 5, angle, pose, 0.4f); break;
    case 5: TurnFromFacing(t, facing, angle, pose); break;
    case 8: Turn(t, 1, angle, pose); break;
    case 9:
    case 10:
    case 12:
        Spin(t, 20, angle);
        // The kind's own pose shows for the first three quarters of each spin and pose 0 for the
        // last quarter.
        pose = angle < 1.5f * kPi ? (kind == 9 ? 2 : kind == 10 ? 1 : 3) : 0;
        break;
    case 11: Spin(t, 100, angle); pose = 1; break;
    case 13: Spin(t, 50, angle); pose = 3; break;
    case 14: Turn(t, 5, angle, pose); break;
    case 15: Turn(t, 1, angle, pose); CopyOffset(p, offset); break;
    case 16: Turn(t, 2, angle, pose); CopyOffset(p, offset); break;
    case 17: {
        TurnFromFacing(t, facing, angle, pose);
        CopyOffset(p, offset);
        // The blend is halfway at t = 25 and complete from t = 50, whatever the duration.
        const float k = std::min(0.02f * float(t), 1.0f);
        for (int i = 0; i < 4; ++i)
            colour[i] = colour[i] - (colour[i] - p.motionTint[i]) * k;
        break;
    }
    case 18:
        pose = 1;
        angle = p.motionHalfTurn == 0 ? kTau : kPi;
        CopyOffset(p, offset);
        keepFlip = true;
        break;
    case 19: Spin(t, 80, angle); pose = 0; break;
    case 20: Turn(t, 4, angle, pose); CopyOffset(p, offset); break;
    case 21:
        // Two quick spins come first; after that the angle is left to the caller while the unit
        // drifts in pose 3.
        if (t > 40) {
            pose = 3;
            CopyOffset(p, offset);
            keepFlip = true;
        } else {
            Spin(t, 20, angle);
            pose = 0;
        }
        break;
    case 22:
        angle = facing;
        if (t >= 16 && t < 120) {
            // At t = 41 this adds a quarter turn to the facing angle; a sum beyond a full turn is
            // wrapped back.
            angle = facing + kTau * float((t - 16) % 100) / 100.0f;
            if (angle > kTau)
                angle -= kTau;
        }
        pose = t > 15 ? 5 : 0;
        CopyOffset(p, offset);
        break;
    case 23: {
        // The arc takes 80 updates regardless of the duration: the lift peaks at 70 at t = 40 and
        // is back at 0 at t = 80.
        const float u = Clamp01(float(t) / 80.0f);
        angle = kPi + 0.5f * kPi * u;
        pose = 5;
        offset.x = p.motionOffset[0];
        offset.y = p.motionOffset[1];
        offset.z = 70.0f * std::sin(kPi * u);
        break;
    }
    case 24: {
        // Runs the arc of kind 23 in reverse, from one and a half pi back to pi. It is spread over
        // at least 100 updates; duration 200 puts the peak at t = 100.
        const float u = Clamp01(float(t) / std::max(d, 100.0f));
        const float v = (1.0f - u) * kPi;
        angle = kPi + 0.5f * v;
        pose = 5;
        offset.x = p.motionOffset[0];
        offset.y = p.motionOffset[1];
        offset.z = 70.0f * std::sin(v);
        break;
    }
    case 25: {
        // The change fills the first fifth of the duration, 20 updates by default, and then holds.
        // Two hops ride on a steady rise, with a lift of 25 at u = 0.25 and 20 at the end, while
        // the colour dims to 0.3.
        const float u = Clamp01(float(t) / (0.2f * d));
        pose = 3;
        CopyOffset(p, offset);
        offset.z += 20.0f * std::fabs(std::sin(kTau * u)) + 20.0f * u;
        const float s = 0.3f + 0.7f * (1.0f - u);
        colour[0] = 1.0f;
        colour[1] = colour[2] = colour[3] = s;
        break;
    }
    case 26: {
        // The counterpart of kind 25: the unit starts 20 up at brightness 0.3 and lands fully lit
        // after a quarter of the duration, 25 updates by default.
        const float u = Clamp01(float(t) / (0.25f * d));
        angle = 0.0f;
        pose = 1;
        CopyOffset(p, offset);
        const float w = 1.0f - u;
        offset.z += 20.0f * std::fabs(std::sin(kTau * w)) + 20.0f * w;
        const float s = 0.3f + 0.7f * u;
        colour[0] = 1.0f;
        colour[1] = colour[2] = colour[3] = s;
        break;
    }
    default: break;
    }
    // Only kind 18 and the drifting part of kind 21 keep the caller's flip.
    if (!keepFlip)
        flip = 0.0f;
    return true;
}

bool Match_SlidesOffIce(int player)
{
    // Indexes directly, so the caller must pass a valid player index.
    const CInGamePlayer& p = g_Players[size_t(player)];
    return p.panel != p.nextPanel && Match_IsPanelIcy(p.panel) && p.hp > 0;
}

void View_UpdateBoardUnits()
{
    // A unit on its panel does not leave it: most updates stop at the first test.
    const size_t count = g_Players.size();
    for (size_t n = 0; n < count; ++n) {
        const CInGamePlayer& p = g_Players[n];
        // The kind test keeps a running slide from being restarted every update, which would hold
        // its elapsed count near 0.
        if (p.panel != p.nextPanel && Match_SlidesOffIce(int(n)) && p.motionKind != kSlideMotion)
            Match_SetPlayerMotion(int(n), kSlideMotion, -1, 1.0f, 1.0f, 1.0f, 1.0f);
    }
}
