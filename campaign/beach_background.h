// The animated beach pictures behind the summer stories: sea and sky scrolling sideways under a
// pulsing band of sun and two passes of gulls (2018), or a shore with a faster layer of palms
// (2019). One static object of each; the summer builders load it, the story scene draws it and
// lets its layers go when the script ends.
#pragma once

#include <cstdint>
#include <vector>

#include "campaign/scenarios/story_step.h"

class CTexture;

// One pass of a Draw: which layer, the quad's height (-1: the layer's own), the source's left and
// top, the factor on the source size, the mirror, the blend mode and the colour.
struct SBeachPass {
    int layer = 0;
    int height = -1;
    float sourceLeft = 0.0f, sourceTop = 0.0f;
    float sourceScale = 1.0f;
    float scaleX = 1.0f;
    int blendMode = 1;
    uint32_t colour = 0xFFFFFFFFu;
};

class CBeachBackgroundBase : public CDialogueBackground {
public:
    // Releases one reference of every layer and empties the list.
    int ReleaseTexture() override;
    float GetTime() const { return m_Time; }
    const std::vector<CTexture*>& Layers() const { return m_Layers; }

protected:
    void LoadLayers(const char* const* paths, int count);
    void DrawPass(const SBeachPass& pass);
    float m_Time = 0.0f;
    std::vector<CTexture*> m_Layers;
};

class BeachBackground : public CBeachBackgroundBase {
public:
    // The animation time back to 0, the three layers loaded and appended (the list not emptied).
    void Load() override;
    // Nothing, and the time kept, while no layer is loaded; else the time advances and the four
    // passes are drawn over the screen's width, centred on the sprite's position.
    void Draw() override;
    // The passes at animation time t on a screen of w x h.
    static std::vector<SBeachPass> Passes(float t, int w, int h);
};

class BeachBackground2019 : public CBeachBackgroundBase {
public:
    void Load() override;
    void Draw() override;
    static std::vector<SBeachPass> Passes(float t, int w, int h);
};

extern BeachBackground g_BeachBackground;
extern BeachBackground2019 g_BeachBackground2019;
