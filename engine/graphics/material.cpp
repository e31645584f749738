/*
 * Holds what CMesh::Render reads for one draw call. Stage textures are counted references:
 * SetTexture takes one, the destructor gives it back, and GetTexture lends the pointer without
 * adding one.
 */
#include "engine/graphics/material.h"

#include "engine/graphics/texture.h"

CMaterial::CMaterial()
{
    for (uint32_t& entry : m_StageTable)
        entry = 0xFFFFFFFFu;
    // Clears specular, emissive and power; diffuse and ambient then become opaque white.
    m_Colors = D3DMATERIAL9{};
    m_Colors.Diffuse = D3DCOLORVALUE{1.0f, 1.0f, 1.0f, 1.0f};
    m_Colors.Ambient = D3DCOLORVALUE{1.0f, 1.0f, 1.0f, 1.0f};
}

CMaterial::~CMaterial()
{
    for (CTexture*& texture : m_Textures) {
        if (texture)
            texture->Release();
        texture = nullptr;
    }
}

void CMaterial::SetIndexRange(int firstIndex, int triangleCount)
{
    m_FirstIndex = firstIndex;
    m_TriangleCount = triangleCount;
}

void CMaterial::SetColors(const D3DMATERIAL9& colors)
{
    m_Colors = colors;
}

float* CMaterial::GetDiffuse()
{
    return &m_Colors.Diffuse.r;
}

void CMaterial::GetColors(D3DMATERIAL9& out) const
{
    out = m_Colors;
}

void CMaterial::SetTexture(CTexture* texture, int stage)
{
    // Added before the old one is released, so setting the same texture again cannot drop its last
    // reference in between.
    if (texture)
        texture->AddRef();
    if (m_Textures[stage])
        m_Textures[stage]->Release();
    m_Textures[stage] = texture;
}

CTexture* CMaterial::GetTexture(int stage) const
{
    return m_Textures[stage];
}

int CMaterial::GetStartIndex() const
{
    return m_FirstIndex;
}

int CMaterial::GetTriangleCount() const
{
    return m_TriangleCount;
}
