/*
 * Runs the button's hover and flip animations and the change of face behind them. Load takes the
 * face from the game mode; after that Update alone changes it, and the game mode itself is not
 * written here. Hover and flip share m_AnimationTime, so an animated click starts it from zero.
 */
#include "frontend/game_mode_button.h"

#include <cmath>
#include <numbers>

#include "shell/game_globals.h"
#include "match/state/match_globals.h"
#include "shell/base/frame_globals.h"
#include "shell/base/input_records.h"
#include "shell/interface_sheets.h"
#include "shell/unit_availability.h"
#include "match/state/match_state.h"
#include "sound/effect_table.h"

std::unique_ptr<CQZAGameModeButton> g_GameModeButton;

void CQZAGameModeButton::BindFace(int32_t face)
{
    SetTexture(g_GameModeIcons[face ? 1 : 0]);
    // The pivot is taken from the size of the texture just set, so it has to follow SetTexture.
    SetPivot(GetWidth() * 0.5f, GetHeight() * 0.5f, GetDepth() * 0.5f);
}

void CQZAGameModeButton::Load()
{
    m_Loaded = 1;
    m_Flipping = 0;
    m_AnimatedFlip = 1;
    m_TimeSinceLoad = 0.0f;
    m_AnimationTime = 0.0f;
    m_Face = g_GameMode == GameModeCoopBoss ? 1 : 0;
    m_FaceAtFlipStart = m_Face;
    m_BaseScale = 0.7f;
    BindFace(m_Face);
    SetScale(0.7f, 0.7f, 0.7f);
}

bool CQZAGameModeButton::MayChangeMode()
{
    // The online room's flag is the online session's (g_OnlineSession, set when the lobby list opens).
    return g_LocalRoomFlag || (g_OnlineSession && g_IsMatchHost && !g_RoomStartFlag);
}

void CQZAGameModeButton::Update(const SInputState& input)
{
    const float dt = g_FrameDeltaMs;
    if (m_Flipping) {
        if (m_AnimationTime < kGameModeFlipMs) {
            // v runs from -0.7 at 0 ms through 0 at 70 ms to just under 1.3 at 200 ms. The face
            // changes as v crosses 0, where the width is zero, so the swap of pictures does not
            // show.
            const float v = m_AnimationTime / kGameModeFlipMs * 2.0f - m_BaseScale;
            m_Face = v < 0.0f ? m_FaceAtFlipStart : 1 - m_FaceAtFlipStart;
            BindFace(m_Face);
            m_ScaleX = std::fabs(m_BaseScale * v);
            m_AnimationTime += dt;
        } else {
            m_Flipping = 0;
        }
    } else if (MayChangeMode()) {
        if (HitTest(true)) {
            if (m_AnimatedFlip) {
                // The absolute sine has two humps per 2000 ms, so the width dips from 0.7 to 0.6
                // and back once a second.
                const float phase = float(int(m_AnimationTime) % 2000) / 2000.0f;
                m_ScaleX = m_BaseScale - std::fabs(std::sin(phase * 2.0f * std::numbers::pi_v<float>) * 0.1f);
                m_AnimationTime += dt;
            }
            if (input.leftButton == INPUT_PRESSED) {
                m_Clicked = 1;
                Snd_PlayEffect(1);
                if (m_AnimatedFlip) {
                    m_FaceAtFlipStart = m_Face;
                    m_AnimationTime = 0.0f;
                    m_Flipping = 1;
                } else {
                    m_Face = 1 - m_Face;
                    BindFace(m_Face);
                }
            }
        } else if (m_ScaleX < m_BaseScale) {
            m_AnimationTime = 0.0f;
            m_ScaleX += 0.01f;
        } else if (m_ScaleX > m_BaseScale) {
            // A flip ends wider than the base scale, at up to about 0.91; this puts the width back
            // in one step.
            m_ScaleX = m_BaseScale;
            m_AnimationTime = 0.0f;
        }
    }
    m_TimeSinceLoad += dt;
}

void CQZAGameModeButton::Draw()
{
    const float x = m_X, y = m_Y;
    m_X = x + 3.0f;
    m_Y = y + 3.0f;
    m_Color = 0x40000000u;
    CBasicSprite::Draw();
    m_X = x;
    m_Y = y;
    m_Color = 0xFFFFFFFFu;
    CBasicSprite::Draw();
}
