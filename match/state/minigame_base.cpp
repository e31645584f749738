/*
 * Runs what the minigames share: the animated intro titles, the parameters of a run, the input
 * snapshot and the outcome step. StartIntro lays out three titles, then UpdateTitles and
 * DrawTitles choose between the game's own title and the shared pair by the same test on title
 * time and phase clock, so what moves is what is drawn. Setup fixes the random draws of a run from
 * its seed. ApplyOutcome hands the match's side to an installed rule and shows the class that rule
 * returns.
 */
#include "match/state/minigame_base.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/texture.h"
#include "engine/math_utils.h"
#include "match/state/match_globals.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"

// Titles keep the address of a slot, not the texture itself, so an image loaded or replaced after
// StartIntro is picked up at the next draw.
CTexture* g_MinigameTitleTextures[kMinigameTitleTextures] = {};

namespace {

MinigameOutcomeRule g_OutcomeRule = nullptr;

constexpr float kPi = 3.14159265358979f;

float UiScale()
{
    // Taking the smaller of the two scales keeps the titles' proportions on any screen shape.
    return std::min(g_ScaleX, g_ScaleY);
}

float SinDegrees(float degrees)
{
    return std::sin(degrees * kPi / 180.0f);
}

float CosDegrees(float degrees)
{
    return std::cos(degrees * kPi / 180.0f);
}

} // namespace

int32_t Minigame_GetOutcomeClass(int32_t type)
{
    // Indexed by outcome type: type 3 gives 1 (bad), type 5 gives 2 (neutral), type 14 is out of
    // range and gives -1.
    static const int32_t kClasses[14] = {0, 0, 0, 1, 1, 2, 1, 0, 2, 2, 1, 0, 0, 2};
    return type >= 0 && type < 14 ? kClasses[type] : -1;
}

void Minigame_SetOutcomeRule(MinigameOutcomeRule rule)
{
    g_OutcomeRule = rule;
}

SMinigameTitle::SMinigameTitle()
{
    source.Set(0.0f, 0.0f, 511.0f, 255.0f);
}

void SMinigameTitle::ComputeRect()
{
    const CTexture* t = texture ? *texture : nullptr;
    // The title images are 512 x 256; a missing one keeps that size so the layout stays the same.
    const float w = t ? float(t->GetImageWidth()) : 512.0f;
    const float h = t ? float(t->GetImageHeight()) : 256.0f;
    const float s = UiScale();
    // Distance from the centre to one edge. A 512 wide image with offset 0 at scale 1 gives 256 *
    // 0.75 = 192 on each side, so 384 in all; offset -256 gives 0 and closes the image. Left and
    // top are subtracted from the centre, so a positive offset moves any edge outwards.
    auto half = [s](int32_t offset, float size) { return int(float(int(float(offset) + size * 0.5f)) * 0.75f * s); };
    dest.Set(float(x - half(offsetLeft, w)), float(y - half(offsetTop, h)), float(x + half(offsetRight, w)),
             float(y + half(offsetBottom, h)));
}

void SMinigameTitle::Update(float dt)
{
    // The frame that uses up the delay returns as well, so movement resumes one frame later. Only
    // this wait depends on dt; the movements below advance by a fixed step per call.
    if (delay > 0.0f) {
        delay -= dt;
        return;
    }
    const float s = UiScale();
    switch (kind) {
    case 0: {
        if (state == 0) {
            int32_t* offsets[4] = {&offsetLeft, &offsetTop, &offsetRight, &offsetBottom};
            for (int i = 0; i < 4; ++i) {
                const int e = (i % 2 == 0) ? 1 : 2;
                // The angle runs from 180 down to 0. At 180 the offsets are -256 and -128 (no
                // size), at 90 they reach 316 - 256 = 60 and 158 - 128 = 30 (larger than normal),
                // and from there they shrink to 0, the normal size. Both formulas give 60 and 30
                // at 90, so the switch does not jump.
                if (angle >= 90.0f)
                    *offsets[i] = int(SinDegrees(angle) * 316.0f / float(e) - 256.0f / float(e));
                else
                    *offsets[i] = int(SinDegrees(angle) * float(int(60 / e)));
            }
            if (angle > 0.0f)
                angle -= 5.0f;
        }
        if (alpha <= targetAlpha)
            alpha = std::min(alpha + 0.05f, 1.0f);
        break;
    }
    case 1:
        if (state == 0) {
            // The clamp makes x land exactly on targetX, which UpdateTitles relies on when it
            // compares for equality.
            x = std::min(x + int(40.0f * s), targetX);
            if (x >= targetX) {
                state = 1;
                delay = 325.0f;
            }
        } else if (state == 1) {
            // After eight frames the offsets are -208 and -48. For a 256 high image at scale 1
            // both edges then lie 60 below the centre, (128 - 208) * 0.75 and (128 - 48) * 0.75,
            // so the title has no height left.
            if (offsetTop >= -207)
                offsetTop -= 26;
            if (offsetBottom >= -47)
                offsetBottom -= 6;
        }
        break;
    case 2:
        if (state == 0) {
            y = std::min(y + 50, targetY);
            if (y >= targetY)
                state = 1;
        } else if (state == 1) {
            // Twelve frames from 360 down in steps of 30 swing the top edge between -10 and 10
            // while the other edges stay; then the title holds for 200 ms before it fades.
            offsetTop = int(CosDegrees(angle) * -10.0f);
            if (angle > 0.0f)
                angle -= 30.0f;
            if (angle <= 0.0f) {
                state = 2;
                targetAlpha = 0.0f;
                delay = 200.0f;
            }
        } else if (state == 2) {
            // Fading takes about ten frames, growing sixteen (512 / 32). Alpha may end slightly
            // below zero, which Draw clamps.
            if (alpha > targetAlpha)
                alpha -= 0.1f;
            if (offsetLeft < 512) {
                offsetLeft += 32;
                offsetRight += 32;
                offsetTop += 16;
                offsetBottom += 16;
            }
        }
        break;
    default: break;
    }
    ComputeRect();
}

void SMinigameTitle::Draw() const
{
    CTexture* t = texture ? *texture : nullptr;
    if (!t)
        return;
    if (!(x > -256 && x < g_ResolutionWidth + 256 && y > -128 && y < g_ResolutionHeight + 128))
        return;
    const uint32_t a = uint32_t(std::clamp(int(alpha * 255.0f), 0, 255));
    t->DrawRotated(dest, 0.0f, source, Eng_DegreesToAngle(int(rotation)), (a << 24) | 0x00ffffffu, BLEND_ALPHA, 0,
                   0.5f, 0.5f);
}

CMinigame_Base::CMinigame_Base() = default;

void CMinigame_Base::StartIntro(int32_t titleIndex)
{
    m_AwaitingChoice = 0;
    m_SecondTitleGo = 0;
    m_TitleTime = 3500.0f;
    const int cx = int(float(g_ResolutionWidth) * 0.5f), cy = int(float(g_ResolutionHeight) * 0.5f);
    for (int i = 0; i < 3; ++i) {
        SMinigameTitle& t = m_Titles[i];
        // Starting from a fresh title drops the state, offsets and alpha left by an earlier intro.
        t = SMinigameTitle();
        t.kind = i;
        t.targetX = cx;
        t.targetY = cy;
        switch (i) {
        case 0:
            t.texture = &g_MinigameTitleTextures[std::clamp(titleIndex, 0, kMinigameTitleTextures - 1)];
            t.x = cx;
            t.y = cy;
            t.angle = 180.0f;
            // These offsets cancel half of a 512 x 256 image, so the title starts with no size.
            t.offsetLeft = t.offsetRight = -256;
            t.offsetTop = t.offsetBottom = -128;
            break;
        case 1:
            t.texture = &g_MinigameTitleTextures[0];
            t.x = -256;
            t.y = g_ResolutionHeight / 2;
            break;
        default:
            t.texture = &g_MinigameTitleTextures[1];
            t.x = g_ResolutionWidth / 2;
            t.y = -128;
            // Counts down only once UpdateTitles begins to update this title, so it drops in 250
            // ms after the sliding one has reached the centre.
            t.delay = 250.0f;
            t.angle = 360.0f;
            break;
        }
        // Gives Draw a valid rectangle even before the first Update.
        t.ComputeRect();
    }
}

void CMinigame_Base::DrawTitles()
{
    // With a title time of 3500 the game's own title shows until the clock reaches 1600. Nothing
    // in this class advances m_PhaseClock, so the derived game has to, or the shared titles never
    // appear.
    if (m_TitleTime - m_PhaseClock > 1900.0f) {
        m_Titles[0].Draw();
        return;
    }
    m_Titles[1].Draw();
    m_Titles[2].Draw();
}

void CMinigame_Base::UpdateTitles()
{
    if (m_TitleTime - m_PhaseClock > 1900.0f) {
        m_Titles[0].Update(g_FrameDeltaMs);
        return;
    }
    m_Titles[1].Update(g_FrameDeltaMs);
    const SMinigameTitle& first = m_Titles[1];
    // The centre must be computed as in StartIntro, since the sliding title stops exactly there; a
    // different rounding would keep the second title from starting.
    if (first.x == int(float(g_ResolutionWidth) * 0.5f) && first.y == int(float(g_ResolutionHeight) * 0.5f))
        m_SecondTitleGo = 1;
    if (m_SecondTitleGo)
        m_Titles[2].Update(g_FrameDeltaMs);
}

void CMinigame_Base::SetPhase(int32_t phase, float duration)
{
    m_Phase = phase;
    m_PhaseClock = 0.01f;
    m_PhaseDuration = duration;
}

void CMinigame_Base::ApplyOutcome(int32_t type, int32_t outcomeClass)
{
    m_PortraitExpression = 0;
    m_HostPose = 0;
    // The pose and expression follow the class the rule returns, not the one requested: a good
    // outcome that turns neutral leaves both at the 0 set above. Values the rule itself writes to
    // them survive only if it returns neither 0 nor 1.
    const int32_t finalClass = g_OutcomeRule ? g_OutcomeRule(*this, type, outcomeClass) : outcomeClass;
    if (finalClass == 0) {
        m_PortraitExpression = 3;
        m_HostPose = 4;
    } else if (finalClass == 1) {
        m_PortraitExpression = 4;
        m_HostPose = 3;
    }
    m_TitleTime = 2000.0f;
}

void CMinigame_Base::Setup(int32_t player, int32_t panel, uint16_t seed, int32_t destination, int32_t hyperCard,
                           int32_t opponent)
{
    m_Player = player;
    m_Panel = panel;
    // Seeding comes before both draws, so equal seeds and hand sizes give equal results.
    Eng_SeedRandomGenerator(m_Rng, int(seed));
    m_Destination = destination;
    m_HyperCard = hyperCard;
    m_Opponent = opponent;
    const bool known = player >= 0 && size_t(player) < g_Players.size();
    const int handSize = known ? int(g_Players[size_t(player)].hand.size()) : 0;
    // An unknown player or an empty hand gives -1 and skips this draw, so the bomb count then
    // comes from the generator's first draw.
    m_HandCardIndex = handSize == 0 ? -1 : Eng_RandomGeneratorInt(m_Rng, 0, handSize - 1);
    m_BombCount = Eng_RandomGeneratorInt(m_Rng, 1, 4);
}

void CMinigame_Base::HandleInput(const SInputState& input)
{
    if (!m_Running)
        return;
    m_Input.x = input.pointerX;
    m_Input.y = input.pointerY;
    // A press is only ever set here, not cleared, so it stays in the snapshot until the game has
    // read it, even if further input arrives first; the cursor is overwritten each time.
    if (input.leftButton == INPUT_PRESSED)
        m_Input.left = 3;
    if (input.rightButton == INPUT_PRESSED)
        m_Input.right = 3;
}
