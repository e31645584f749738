// The stage band: the backdrop on which the minigames and the Christmas-2018 modes are shown over
// the board. A horizontal band across the middle of the screen filled with a column of the
// gradient picture, sprites drifting slowly down and to the left through it, four large slowly
// spinning corner sprites and a thin grey line above and below. A plain record: each owner embeds
// one, calls Init, may restyle it, and updates and draws it once per frame, first in its draw.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/render_states.h"
#include "engine/graphics/vector_math.h"

class CTexture;

// The band's pictures: kinds 0..3 (kind 0 drawn at 256 x 256, kinds 1..3 at 128 x 128) and the
// gradient picture whose columns x = 4, 10, 16, 22 (rows 4 .. 252) hold the four colour schemes.
constexpr int kStageBandImages = 4;
extern CTexture* g_StageBandTextures[kStageBandImages];
extern CTexture* g_StageBandGradient;
void Evt_LoadStageBandTextures();
void Evt_ReleaseStageBandTextures();
void Evt_LoadStageBandGradient();
void Evt_ReleaseStageBandGradient();

// The gradient's source column of a colour scheme 0..3.
int32_t Evt_StageBandGradientColumn(int32_t scheme);

struct SStageBandSprite {
    CTexture* texture = nullptr; // kind 4 only
    CRect source;                // kind 4 only
    float width = 0.0f, height = 0.0f;
    int32_t kind = 0; // 0..3 band image, 4 own image, anything else nothing
    uint8_t moving = 0;
    float duration = 0.0f; // ms for the whole path
    SVector3 position;
    SVector3 start;
    SVector3 end;
    float distance = 0.0f;
    SVector3 direction;
    float size = 1.0f;
    float angle = 0.0f; // radians, within -pi .. pi
    float spin = 0.0f;  // radians per ms
    uint32_t colour = 0xffffffffu;

    // A plain sprite of the kind at the screen centre, white.
    void Init(int32_t spriteKind);
    // Kind 4 with its own picture at the screen centre; the colour is the caller's.
    void InitWithTexture(CTexture* image, const CRect& sourceRect, float imageWidth, float imageHeight);
    // dt in ms: along the path when moving, and the spin.
    void Update(float dt);
    void Draw() const;
    bool IsDrawnKind() const { return kind >= 0 && kind <= 4; }
};

struct SStageBand {
    int32_t colourScheme = 0;
    SStageBandSprite driftTemplate;
    SStageBandSprite cornerTemplate;
    std::vector<SStageBandSprite> drifting;
    std::vector<SStageBandSprite> corners;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    int32_t border = 0;

    // Scheme 0, the full screen width, 240 x s high around the screen's middle, both lists built.
    void Init();
    void SetColourScheme(int32_t scheme) { colourScheme = scheme; }
    // Keeps the centre; the sprites stay where they are.
    void SetHeight(int32_t height);
    void SetDriftTemplate(const SStageBandSprite& sprite);
    // The template becomes a plain sprite of the kind; the drifting sprites take the kind.
    void SetDriftKind(int32_t kind);
    void SetCornerTemplate(const SStageBandSprite& sprite);
    CRect GetRect() const;
    int32_t GetCentreY() const { return (top + bottom) / 2; }
    void Update();
    void Draw() const;

private:
    void BuildDrifting();
    void BuildCorners();
    void Spawn(SStageBandSprite& sprite, float x, bool randomHeight) const;
};
