// The 2-D drawable of every screen: a textured (or plain coloured) rectangle with a position, a
// size, a pivot, a scale, a rotation, a colour, a blend mode and a source rectangle inside its
// texture. The sprite never owns its texture: the screen that loaded it (or the texture registry)
// does, and ReleaseTexture gives up one reference.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class CRect;
class CTexture;

// An integer rectangle: left, top, right, bottom.
struct SIntRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const SIntRect&) const = default;
};

class CBasicSprite {
public:
    CBasicSprite() = default;
    CBasicSprite(const CBasicSprite&) = default;
    CBasicSprite& operator=(const CBasicSprite&) = default;
    virtual ~CBasicSprite() = default;

    // Every field copied, the texture pointer included, without taking a reference.
    void CopyConstruct(const CBasicSprite& other) { *this = other; }

    // Nothing when the colour is 0. The destination is (x, y) - pivot x scale, size x scale; the
    // source is the source rectangle (right and bottom inclusive). Without a texture the
    // rectangle is filled with the colour, turned about its centre.
    virtual void Draw();
    // Subclasses load their pictures here.
    virtual void Load() {}
    // Gives up one reference of the bound texture and clears the pointer: the texture's new
    // reference count, or -1 without a texture.
    virtual int ReleaseTexture();

    // Stores the pointer; with a texture, size and source size become the texture's (depth 0).
    void SetTexture(CTexture* texture);
    CTexture* GetTexture() const { return m_Texture; }
    // "<name>.dat" (descrambled, one level); bound when it loads, else the old texture stays.
    void LoadTexture(const std::string& name);

    void SetColor(uint32_t color) { m_Color = color; }
    uint32_t GetColor() const { return m_Color; }
    void SetBlendMode(int mode) { m_BlendMode = mode; }
    int GetBlendMode() const { return m_BlendMode; }
    // In 16-bit angle units (65536 a turn), truncated when drawn.
    void SetRotation(float angle) { m_Rotation = angle; }
    float GetRotation() const { return m_Rotation; }

    // z unchanged.
    void SetPosition(float x, float y)
    {
        m_X = x;
        m_Y = y;
    }
    void SetPositionInt(int x, int y) { SetPosition(float(x), float(y)); }
    void SetPositionFromPoint(const int (&point)[2]) { SetPositionInt(point[0], point[1]); }
    void SetPositionVector(float x, float y, float z)
    {
        m_X = x;
        m_Y = y;
        m_Z = z;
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
    void SetScale(float x, float y, float z)
    {
        m_ScaleX = x;
        m_ScaleY = y;
        m_ScaleZ = z;
    }
    // x, y, z of the source position; width, height of the source size (z and depth untouched).
    void SetSourceRect(float x, float y, float width, float height);
    // The rectangle's left, top, right and bottom taken as x, y, width and height.
    void SetSourceRectFromRect(const CRect& rect);

    float GetX() const { return m_X; }
    float GetY() const { return m_Y; }
    float GetZ() const { return m_Z; }
    float GetWidth() const { return m_Width; }
    float GetHeight() const { return m_Height; }
    float GetDepth() const { return m_Depth; }
    float GetPivotX() const { return m_PivotX; }
    float GetPivotY() const { return m_PivotY; }
    float GetPivotZ() const { return m_PivotZ; }
    float GetScaleX() const { return m_ScaleX; }
    float GetScaleY() const { return m_ScaleY; }
    float GetScaleZ() const { return m_ScaleZ; }
    float GetSourceX() const { return m_SourceX; }
    float GetSourceY() const { return m_SourceY; }
    float GetSourceWidth() const { return m_SourceWidth; }
    float GetSourceHeight() const { return m_SourceHeight; }

    // The scaled destination, computed in floats and truncated toward zero.
    SIntRect GetScreenRect() const;
    // (srcX, srcY, srcX + srcWidth - 1, srcY + srcHeight - 1), truncated.
    SIntRect GetSourceRect() const;

protected:
    CTexture* m_Texture = nullptr;
    float m_Rotation = 0.0f;
    int m_BlendMode = 1;
    uint32_t m_Color = 0xFFFFFFFFu;
    float m_X = 0.0f, m_Y = 0.0f, m_Z = 0.0f;
    float m_Width = 0.0f, m_Height = 0.0f, m_Depth = 0.0f;
    float m_PivotX = 0.0f, m_PivotY = 0.0f, m_PivotZ = 0.0f;
    float m_ScaleX = 1.0f, m_ScaleY = 1.0f, m_ScaleZ = 1.0f;
    float m_SourceX = 0.0f, m_SourceY = 0.0f, m_SourceZ = 0.0f;
    float m_SourceWidth = 0.0f, m_SourceHeight = 0.0f, m_SourceDepth = 0.0f;
};

// A default sprite owned by the caller (null when it cannot be allocated).
std::unique_ptr<CBasicSprite> Menu_MakeBasicSprite();
