// Stand-in for the UI toolkit's 2-D sprite, until the toolkit is built (docs/stubs.md): a texture
// (or none) drawn as one quad at its position minus pivot x scale, size x scale, with its colour,
// rotation and blend mode.
#pragma once

#include <cstdint>

class CTexture;

class CBasicSprite {
public:
    // With a texture, the sprite size and the source size become the texture's (depth 0).
    void SetTexture(CTexture* texture);
    CTexture* GetTexture() const { return m_Texture; }
    void SetColor(uint32_t color) { m_Color = color; }
    uint32_t GetColor() const { return m_Color; }
    void SetPosition(float x, float y)
    {
        m_X = x;
        m_Y = y;
    }
    void SetSize(float w, float h, float d)
    {
        m_Width = w;
        m_Height = h;
        m_Depth = d;
    }
    void SetPivot(float x, float y, float z)
    {
        m_PivotX = x;
        m_PivotY = y;
        m_PivotZ = z;
    }
    float GetX() const { return m_X; }
    float GetY() const { return m_Y; }
    float GetWidth() const { return m_Width; }
    float GetHeight() const { return m_Height; }
    float GetPivotX() const { return m_PivotX; }
    float GetPivotY() const { return m_PivotY; }
    float GetSourceWidth() const { return m_SourceWidth; }
    float GetSourceHeight() const { return m_SourceHeight; }
    // Nothing when the colour is 0; without a texture a rectangle of the colour.
    void Draw();

private:
    CTexture* m_Texture = nullptr;
    uint32_t m_Color = 0xFFFFFFFFu;
    float m_X = 0.0f, m_Y = 0.0f;
    float m_Width = 0.0f, m_Height = 0.0f, m_Depth = 0.0f;
    float m_PivotX = 0.0f, m_PivotY = 0.0f, m_PivotZ = 0.0f;
    float m_SourceWidth = 0.0f, m_SourceHeight = 0.0f;
    float m_Scale = 1.0f;
    int m_Rotation = 0;
    int m_BlendMode = 1;
};
