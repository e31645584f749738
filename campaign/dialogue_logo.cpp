/*
 * Drives a centred logo through zoom, hold and fade-out, one Tick at a time. Tick carries out the
 * state changes that Update, Open and Close request and adds up the time; DrawLogo paints the
 * outcome.
 */
#include "campaign/dialogue_logo.h"

#include "engine/graphics/texture.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "sound/effect_table.h"

namespace {

constexpr int kJingle = 62;

} // namespace

CDialogueLogo::CDialogueLogo(CTexture* const& texture) : sprite(std::make_unique<CBasicSprite>())
{
    sprite->SetTexture(texture);
    sprite->SetPivot(sprite->GetWidth() * 0.5f, sprite->GetHeight() * 0.5f, sprite->GetDepth() * 0.5f);
    sprite->SetPosition(float(g_ResolutionWidth / 2), float(g_ResolutionHeight / 2));
}

void CDialogueLogo::Tick()
{
    if (!shown || finished)
        return;
    // A state change uses up a whole tick, with no Update and no time added; the first tick of a
    // new logo only goes from -1 to 0.
    if (requestedState != currentState) {
        currentState = requestedState;
        return;
    }
    Update();
    const float seconds = g_FrameDeltaMs / 1000.0f;
    stateTime += seconds;
    totalTime += seconds;
}

CXmas2018DialogueLogo::CXmas2018DialogueLogo(CTexture* const& texture) : CDialogueLogo(texture)
{
    sprite->SetColor(0x00FFFFFFu);
    sprite->SetScale(1.3f, 1.3f, 0.0f);
}

void CXmas2018DialogueLogo::Update()
{
    switch (currentState) {
    case 0:
        if (scale > 1.0f) {
            scale -= 0.003f;
            // Opacity grows as the picture shrinks: scale 1.15 gives 0.15 / 0.3 * 255, about 127.
            alpha = glow = int32_t((1.3f - scale) / 0.3f * 255.0f);
            // Landing on exactly 1 lets the equality test below hold.
            if (scale < 1.0f)
                scale = 1.0f;
        }
        if (scale == 1.0f) {
            if (alpha < 255)
                alpha = 255;
            // From 255 the glow needs 128 updates to run out.
            if (alpha > 0)
                glow -= 2;
            if (glow <= 0) {
                glow = 0;
                requestedState = 1;
                stateTime = 0.0f;
            }
        }
        if (!soundPlayed && stateTime > 0.5f) {
            Snd_PlayEffect(kJingle);
            soundPlayed = 1;
        }
        break;
    case 1:
        if (stateTime >= 3.5f) {
            requestedState = 2;
            stateTime = 0.0f;
        }
        break;
    case 2:
        // From 255 this takes 85 updates.
        alpha -= 3;
        if (alpha <= 0) {
            alpha = 0;
            finished = 1;
        }
        break;
    default:
        break;
    }
    if (sprite) {
        sprite->SetScale(scale, scale, 0.0f);
        sprite->SetColor(uint32_t(alpha) << 24 | 0xFFFFFFu);
    }
}

void CXmas2018DialogueLogo::DrawLogo()
{
    if (!shown || finished || !sprite)
        return;
    sprite->Draw();
    if (currentState != 0)
        return;
    // The copy carries the glow's blend mode and colour, so the main sprite keeps its own.
    CBasicSprite glowCopy(*sprite);
    glowCopy.SetBlendMode(2);
    glowCopy.SetColor(uint32_t(glow) << 24 | 0xFFFFFFu);
    glowCopy.Draw();
    ++glowDraws;
}

void CXmas2018DialogueLogo::Open()
{
    // Skips the zoom: a new logo goes straight to state 1 and plays no jingle.
    alpha = 255;
    scale = 1.0f;
    glow = 0;
    requestedState = 1;
    stateTime = 0.0f;
}

void CXmas2018DialogueLogo::Close()
{
    // The fade starts from the current opacity, even during the zoom.
    requestedState = 2;
    stateTime = 0.0f;
}
