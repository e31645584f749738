// State caches in front of the device, blend modes, the 2-D drawing mode and the untextured 2-D
// primitives (filled and gradient rectangles, lines), and the small CRect and CPoint values that
// the texture draws take.
//
// Every state change of the engine and the game goes through the caches: a set that would not
// change the cached value makes no device call, and a device reset sends every cached value again.
// A cached value of −1 means "not set yet".
#pragma once

#include <cstdint>

#include "platform/d3d9/d3d9.h"

class CTexture;
class CVertexShader;
class CPixelShader;

constexpr int kCachedStages = 4;
constexpr int kCachedStateCount = 256;

extern int g_RenderStateCache[kCachedStateCount];
extern int g_TextureStageStateCache[kCachedStages][kCachedStateCount];
extern int g_SamplerStateCache[kCachedStages][kCachedStateCount];
extern CTexture* g_BoundTextures[kCachedStages];
// Identifier of the vertex shader last set; −1 = none or unknown.
extern int g_CurrentVertexShader;
extern D3DVIEWPORT9 g_Viewport;
extern float g_FogStart, g_FogEnd;

// The blend modes of every 2-D draw.
enum EBlendMode : int {
    BLEND_OPAQUE = 0,      // ONE, ZERO
    BLEND_ALPHA = 1,       // SRCALPHA, INVSRCALPHA
    BLEND_ADD_ALPHA = 2,   // SRCALPHA, ONE
    BLEND_SUBTRACT = 3,    // only through Eng_Begin2DDraw and the texture draws
    BLEND_MULTIPLY = 4,    // ZERO, SRCCOLOR
    BLEND_ADD = 5,         // ONE, ONE
    BLEND_BRIGHTEN = 6,    // DESTCOLOR, ONE
    BLEND_INVERT_DEST = 7, // INVDESTCOLOR, ZERO
};

extern int g_Draw2DBlendMode;

// Untextured pre-transformed vertex: x, y, z, rhw, colour (20 bytes, XYZRHW | DIFFUSE).
struct SVertex2D {
    float x, y, z, rhw;
    uint32_t color;
};
constexpr uint32_t kFvfVertex2D = D3DFVF_XYZRHW | D3DFVF_DIFFUSE;

// The quad that blend mode 3 draws before and after its drawing with INVDESTCOLOR / ZERO. It is
// never filled, so those two draws cover nothing and blend mode 3 draws like blend mode 2.
extern SVertex2D g_Cover2DQuad[4];

class CPoint {
public:
    CPoint() = default;
    CPoint(float px, float py) : x(px), y(py) {}
    virtual ~CPoint() = default;
    virtual void Set(float px, float py);
    virtual float GetX() const;
    virtual float GetY() const;

    float x = 0.0f, y = 0.0f;
};

class CRect {
public:
    CRect() = default;
    CRect(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}
    virtual ~CRect() = default;
    virtual void SetFromPoints(const CPoint& a, const CPoint& b);
    virtual void Set(float l, float t, float r, float b);
    virtual float GetLeft() const;
    virtual float GetTop() const;
    virtual float GetRight() const;
    virtual float GetBottom() const;
    virtual float GetWidth() const;
    virtual float GetHeight() const;

    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
};

// Cached setters. Eng_SetRenderState returns 0 without a device call when the cache holds the
// value, otherwise the device's result.
HRESULT Eng_SetRenderState(D3DRENDERSTATETYPE state, uint32_t value);
void Eng_SetTextureStageState(int stage, D3DTEXTURESTAGESTATETYPE type, uint32_t value);
void Eng_SetSamplerState(int sampler, D3DSAMPLERSTATETYPE type, uint32_t value);
// Binds the texture's device texture (or none) on the stage unless the stage already holds it.
void Eng_SetTexture(CTexture* texture, int stage);
// Shader selection through the current-shader cache. They are defined beside the shader classes
// (the 3-D layer); the 2-D draws set no shader directly.
bool Eng_SetVertexShader(CVertexShader* shader);
bool Eng_SetPixelShader(CPixelShader* shader);
// Sets no vertex shader and marks the current-shader cache invalid (every fixed-function draw).
void Eng_ClearVertexShader();
// The blend-mode table through the render-state cache; returns the last device result, or the
// mode when no call was needed. Mode 3 and unknown modes change nothing.
HRESULT Eng_SetBlendMode(int mode);
// 0 point, 1 wireframe (both Gouraud), 2 solid flat, 3 solid Gouraud.
void Eng_SetFillMode(int mode);
void Eng_SetFog(float start, float end, uint32_t color);
void Eng_SetViewport(int left, int top, int right, int bottom);

// Forgets the four bound textures (the next bind of each stage reaches the device).
void Eng_ForgetBoundTextures();
// Fills the three state caches with −1.
void Eng_InvalidateStateCaches();

// 2-D mode and primitives. The primitives set neither the vertex format nor a texture: draw them
// between Eng_Begin2DDraw and Eng_End2DDraw.
void Eng_Begin2DDraw(int mode);
void Eng_End2DDraw();
HRESULT Eng_FillRect(int left, int top, int right, int bottom, uint32_t color);
// Colours in the order top-left, top-right, bottom-right, bottom-left.
HRESULT Eng_DrawGradientRect(int left, int top, int right, int bottom, uint32_t topLeft,
                             uint32_t topRight, uint32_t bottomRight, uint32_t bottomLeft);
HRESULT Eng_DrawLine(float x1, float y1, float x2, float y2, uint32_t color);

// Two 16-byte identifiers compared as four 32-bit words.
bool Eng_IsEqualGuid(const void* a, const void* b);
