// The card shuffle's drawing: the stage band under everything, the cards (in phase 5 by ascending scale, so that a card passing in
// front is drawn last), the player's portrait facing the host, the host's figure and, in the intro,
// the titles.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "engine/math_utils.h"
#include "ingame_events/minigame_card_shuffle.h"
#include "ingame_events/minigame_card_shuffle_pictures.h"
#include "platform/d3dx/d3dx_shader.h"
#include "shell/base/display_state.h"

namespace {

constexpr float kPi = 3.14159265f;

// Has to give the same scale as the function of this name in minigame_card_shuffle.cpp, or the
// pointer boxes there no longer match the drawn cards.
float InterfaceScale()
{
    return std::min(float(g_ResolutionWidth) / 800.0f, float(g_ResolutionHeight) / 600.0f);
}

} // namespace

void CMinigame_CardShuffle_Card::Draw(bool highlight) const
{
    // At a flip of exactly 0 the face is chosen, but its width is 0.
    const int picture = flip < 0.0f ? 0 : face;
    CTexture* texture = picture >= 0 && picture < kCardShufflePictures ? g_CardShuffleTextures[picture] : nullptr;
    if (!texture)
        return;
    const float s = InterfaceScale();
    const int hh = int(float(int(166.0f * s)) * scale * 0.5f);
    // The absolute value keeps the left edge left of the right one while the back shows. At scale
    // 1, card scale 0.9 and flip -0.5 the half width is 27, against 54 for a card lying flat.
    const int hw = std::abs(int(float(int(120.0f * s)) * scale * flip * 0.5f));
    const int x = int(position[0]), y = int(position[1]);
    const int angle = Eng_RadiansToAngle(rotation);
    const int shadow = int(2.0f * s);
    // Black at about a quarter opacity, drawn before the tint shader is set so that the shadow
    // stays dark.
    texture->DrawRectRotated(x - hw + shadow, y - hh + shadow, x + hw + shadow, y + hh + shadow, 0.0f, 0, 0, 179, 249,
                             angle, 0x40000000u, BLEND_ALPHA, 0, 0.5f, 0.5f);
    CPixelShader* shader = nullptr;
    if (highlight && Minigame_GetCardShuffleViewHooks().screenShader)
        shader = Minigame_GetCardShuffleViewHooks().screenShader();
    if (shader) {
        Eng_SetPixelShader(shader);
        if (ID3DXConstantTable* table = shader->GetConstantTable()) {
            const float colour[4] = {1.0f, 0.68f, 0.0f, 1.0f};
            table->SetFloatArray(Eng_GetDevice(), "mColor", colour, 4);
        }
    }
    texture->DrawRectRotated(x - hw, y - hh, x + hw, y + hh, 0.0f, 0, 0, 179, 249, angle, 0xFFFFFFFFu, BLEND_ALPHA, 0,
                             0.5f, 0.5f);
    // Without this reset the tint would carry over to whatever is drawn next.
    if (shader)
        Eng_SetPixelShader(nullptr);
}

void CMinigame_CardShuffle::Draw()
{
    if (!m_Running)
        return;
    const float s = InterfaceScale();
    m_Band.Draw();
    // During the intro the cards already exist but stay hidden.
    if (m_Phase >= SHUFFLE_DEAL) {
        if (m_Phase == SHUFFLE_SHUFFLE) {
            // Sorts a copy, because m_Hovered, m_Chosen and the messages refer to cards by their
            // index in m_Cards. The stable sort keeps resting cards, which share one scale, in the
            // same order from frame to frame.
            std::vector<CMinigame_CardShuffle_Card> order = m_Cards;
            std::stable_sort(order.begin(), order.end(), Minigame_CompareCardScale);
            for (const CMinigame_CardShuffle_Card& card : order)
                card.Draw(false);
        } else {
            for (size_t i = 0; i < m_Cards.size(); ++i)
                m_Cards[i].Draw(m_Phase == SHUFFLE_PICK && int32_t(i) == m_Hovered);
        }
    }
    const SCardShuffleViewHooks& hooks = Minigame_GetCardShuffleViewHooks();
    const int half = int(192.0f * s) / 2;
    if (hooks.drawPortrait) {
        // One sway takes 1000 ms and moves the top edge by up to 3 pixels: at a total time of 450
        // the remainder is 250, a quarter turn, and the edge rises by 3.
        const int bob = int(-3.0f * std::sin(2.0f * kPi * (float(int(m_TotalTime + 800.0f) % 1000) / 1000.0f)));
        const int top = m_PortraitY - half + 2 + bob;
        // Facing the host on its left; only the top edge bobs.
        hooks.drawPortrait(m_Player, m_PortraitExpression, m_PortraitX + half, top, m_PortraitX - half,
                           m_PortraitY + half);
    }
    if (hooks.drawHost) {
        // The host sways faster, once in 800 ms, so the two figures drift in and out of step.
        const int bob = int(3.0f * std::sin(2.0f * kPi * (float(int(m_TotalTime) % 800) / 800.0f)));
        const int top = m_HostY - half + 2 - bob;
        hooks.drawHost(m_HostPose, m_HostX - half, top, m_HostX + half, m_HostY + half);
    }
    // Drawn last, so the titles lie over the figures.
    if (m_Phase == SHUFFLE_INTRO)
        DrawTitles();
}
