/*
 * Flies snow flakes across the board and credits their amount to a player when they arrive. The
 * constructor rolls a flake's look once, Update moves it, fades it in and pays it out, and Draw
 * only reads the resulting state. Both pictures and the sparkle callback are shared by all flakes.
 */
#include "match/state/snow_currency.h"

#include <algorithm>

#include "board/board_sprites.h"
#include "engine/random.h"
#include "match/state/player_objects.h"
#include "match/state/player_resources.h"
#include "shell/base/frame_globals.h"
#include "sound/effect_table.h"

namespace {

SBoardSprite g_Flakes[2];
void (*g_Sparkle)(const SVector3&) = nullptr;

} // namespace

CQZAGameObject_SnowCurrency::CQZAGameObject_SnowCurrency(int32_t owner, int32_t amount,
                                                         const SVector3& start, const SVector3& end,
                                                         float speed, float acceleration,
                                                         bool bright)
    : CQZAGameObject_Movable(start, end, speed, acceleration),
      m_Owner(owner),
      m_Amount(amount),
      m_Bright(bright ? 1 : 0)
{
    m_Variant = Eng_RandomInt(0, 1);
    const float scale = Eng_RandomFloat(1.0f, 2.0f);
    transform.scale = Board_Vector(scale, scale, scale);
    transform.rotation.y = Eng_RandomFloat(0.0f, 360.0f);
    m_Colour[2] = Eng_RandomFloat(0.8f, 1.0f);
    m_Colour[1] = Eng_RandomFloat(0.8f, 1.0f);
    m_MaxAlpha = Eng_RandomFloat(0.6f, 1.0f);
    // Depends on m_MaxAlpha, so that must be rolled first: a maximum of 0.8 starts a dim flake at
    // 0.4 and a bright one at 0.
    m_Colour[0] = bright ? 0.0f : 0.5f * m_MaxAlpha;
}

void CQZAGameObject_SnowCurrency::Update()
{
    const float dt = g_FrameDeltaMs;
    // Grows per update, while the fade and the age below follow the frame time.
    speed += acceleration;
    // The fade gains 0.0002 per millisecond, so a bright flake with maximum 0.8 needs 4000 ms
    // after its first second.
    if (elapsed > 1.0f || !m_Bright)
        m_Colour[0] = std::min(m_MaxAlpha, m_Colour[0] + 0.0002f * dt);
    Board_StepTowards(transform.position, target, speed);
    // Owner 0 is a real player and a negative one means none. Testing done first keeps the amount
    // from being credited twice.
    if (!done && m_Owner >= 0 && HasArrived(2.0f)) {
        Match_CountUpShownSnow(m_Owner, m_Amount);
        Snd_PlayEffect(49);
        Match_ShowPlayerGainText(m_Owner, m_Amount, 0xFF56E7E9u);
        if (g_Sparkle)
            g_Sparkle(target);
        SetDone();
    }
    elapsed += dt / 1000.0f;
}

void CQZAGameObject_SnowCurrency::Draw()
{
    const SBoardSprite& sprite = g_Flakes[m_Variant & 1];
    const float colour[4] = {0.6f * m_Colour[0], m_Colour[1], m_Colour[2], m_Colour[3]};
    const SVector3& s = transform.scale;
    const float big[3] = {1.2f * s.x, 1.2f * s.y, 1.2f * s.z};
    SSpriteDraw draw = Board_SpriteDraw(transform.position, colour, big);
    draw.rotateY = true;
    draw.rotationYDegrees = int(transform.rotation.y);
    // The enlarged pass goes first and the normal-sized one over it, both at 0.6 of the flake's
    // alpha. Mode 1 is also what stays set afterwards.
    Board_SetBlendMode(2);
    Board_DrawSprite(sprite, draw);
    Board_SetBlendMode(1);
    draw.scale = s;
    Board_DrawSprite(sprite, draw);
}

void CQZAGameObject_SnowCurrency::LoadGraphics()
{
    Board_LoadSprite(g_Flakes[0], "events/xmas2018/snowcurrency00", 8.0f);
    Board_LoadSprite(g_Flakes[1], "events/xmas2018/snowcurrency01", 8.0f);
}

void CQZAGameObject_SnowCurrency::ReleaseGraphics()
{
    Board_ReleaseSprite(g_Flakes[0]);
    Board_ReleaseSprite(g_Flakes[1]);
}

CTexture* CQZAGameObject_SnowCurrency::GetTexture(int n)
{
    return n == 0 || n == 1 ? g_Flakes[n].texture : nullptr;
}

void CQZAGameObject_SnowCurrency::SetArrivalSparkle(void (*sparkle)(const SVector3& at))
{
    g_Sparkle = sparkle;
}
