/*
 * Plays a layered, scrolling backdrop from one accumulated clock. Load fills the layer list in
 * path order; Draw advances the clock by the frame time, asks the static Passes for the frame's
 * settings and has DrawPass put each on the one shared sprite. Passes depends only on its
 * arguments, so a given time and screen size give the same frame. The layers stay referenced until
 * ReleaseTexture.
 */
#include "campaign/beach_background.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/texture.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"

BeachBackground g_BeachBackground;
BeachBackground2019 g_BeachBackground2019;

namespace {

const char* const kBeach2018Layers[] = {"qzaadd/summer2018_campaign_bg", "qzaadd/summer2018_campaign_light",
                                        "qzaadd/summer2018_campaign_birds"};
const char* const kBeach2019Layers[] = {"qzaadd/summer2019_campaign_bg", "qzaadd/summer2019_campaign_trees"};

// The largest factor at which an 800 x 600 layout still fits: 1600 x 900 gives min(2, 1.5) = 1.5.
float UiScale(int w, int h)
{
    return std::min(float(w) / 800.0f, float(h) / 600.0f);
}

} // namespace

int CBeachBackgroundBase::ReleaseTexture()
{
    for (CTexture* layer : m_Layers)
        if (layer)
            layer->Release();
    m_Layers.clear();
    m_Texture = nullptr;
    return 0;
}

void CBeachBackgroundBase::LoadLayers(const char* const* paths, int count)
{
    m_Time = 0.0f;
    for (int i = 0; i < count; ++i) {
        STextureLoadOptions options(paths[i]);
        options.destroyOnFailure = false;
        // A pass names its layer by position in this list, so a load that yields null must still
        // take its slot.
        m_Layers.push_back(CTexture::LoadFromArchive(options));
    }
}

void CBeachBackgroundBase::DrawPass(const SBeachPass& pass)
{
    SetTexture(m_Layers[size_t(pass.layer)]);
    const float w = float(g_ResolutionWidth);
    const float h = pass.height >= 0 ? float(pass.height) : m_Height;
    m_Width = w;
    m_SourceWidth = w;
    m_Height = h;
    SetPivot(w / 2.0f, h / 2.0f, 0.0f);
    m_SourceX = pass.sourceLeft;
    m_SourceY = pass.sourceTop;
    // The factor is applied after the width is assigned, so it works on the fresh value: 1920 at
    // 1.3 reads 2496 source pixels across.
    m_SourceWidth *= pass.sourceScale;
    m_SourceHeight *= pass.sourceScale;
    m_SourceDepth *= pass.sourceScale;
    m_ScaleX = pass.scaleX;
    SetBlendMode(pass.blendMode);
    SetColor(pass.colour);
    CBasicSprite::Draw();
    m_Texture = nullptr; // the layers hold the references
}

std::vector<SBeachPass> BeachBackground::Passes(float t, int w, int h)
{
    const float s = UiScale(w, h);
    std::vector<SBeachPass> passes(4);
    passes[0].layer = 0;
    passes[0].sourceLeft = t * 0.01f;
    passes[0].sourceTop = 35.0f;
    passes[1].layer = 1;
    passes[1].height = int(s * 250.0f);
    passes[1].sourceLeft = t * 0.03f;
    passes[1].blendMode = 2;
    // Stays within 1..255, so the shift cannot lose bits; at t = 0 it is 128, which makes the
    // colour 0x80966400. One pulse takes about 6.3 seconds.
    const uint32_t alpha = uint32_t(int(std::sin(double(t * 0.001f)) * 127.0 + 128.0));
    passes[1].colour = (alpha << 24) | 0x966400u;
    passes[2].layer = 2;
    // This pass is mirrored, so its falling source left moves the picture the same way on screen
    // as the rising one of the next pass.
    passes[2].sourceLeft = t * -0.008f;
    passes[2].sourceScale = 1.3f;
    passes[2].scaleX = -1.0f;
    passes[2].colour = 0x8FFFFFFFu;
    passes[2].sourceTop = float(std::sin(double(t * 0.0008f + 100.0f)) * 10.0);
    passes[3].layer = 2;
    passes[3].sourceLeft = t * 0.006f + 100.0f;
    passes[3].sourceScale = 1.2f;
    passes[3].colour = 0x8FFFFFFFu;
    passes[3].sourceTop = float(20.0 - std::sin(double(t * 0.0006f - 100.0f)) * 10.0);
    return passes;
}

void BeachBackground::Load()
{
    LoadLayers(kBeach2018Layers, 3);
}

void BeachBackground::Draw()
{
    // Passes names layers up to index 2 and DrawPass indexes the list without a check.
    if (m_Layers.size() < 3)
        return;
    m_Time += g_FrameDeltaMs;
    for (const SBeachPass& pass : Passes(m_Time, g_ResolutionWidth, g_ResolutionHeight))
        DrawPass(pass);
}

std::vector<SBeachPass> BeachBackground2019::Passes(float t, int w, int h)
{
    const float s = UiScale(w, h);
    std::vector<SBeachPass> passes(2);
    passes[0].layer = 0;
    passes[0].sourceLeft = t * 0.01f;
    passes[0].sourceTop = s * -35.0f;
    passes[1].layer = 1;
    passes[1].sourceLeft = t * 0.03f;
    passes[1].sourceTop = s * -40.0f;
    return passes;
}

void BeachBackground2019::Load()
{
    LoadLayers(kBeach2019Layers, 2);
}

void BeachBackground2019::Draw()
{
    if (m_Layers.size() < 2)
        return;
    m_Time += g_FrameDeltaMs;
    for (const SBeachPass& pass : Passes(m_Time, g_ResolutionWidth, g_ResolutionHeight)) {
        m_ScaleY = 1.0f;
        DrawPass(pass);
    }
}
