// One drawing batch of a mesh: up to four textures (stages 0-3), the colour record whose diffuse
// colour tints the mesh in its vertex shader, and the range of the mesh's indices it covers.
#pragma once

#include <cstdint>

#include "engine/graphics/resource_list.h"
#include "platform/d3d9/d3d9_lighting.h"

class CTexture;

class CMaterial : public CListBase {
public:
    CMaterial();
    // Releases each texture it holds.
    ~CMaterial() override;

    virtual void SetIndexRange(int firstIndex, int triangleCount);
    virtual void SetColors(const D3DMATERIAL9& colors);
    // The diffuse colour: red, green, blue, alpha.
    virtual float* GetDiffuse();
    virtual void GetColors(D3DMATERIAL9& out) const;
    // Takes a reference to the new texture (which may be null) and drops the stage's old one.
    // Stages are 0-3 and not range-tested.
    virtual void SetTexture(CTexture* texture, int stage);
    virtual CTexture* GetTexture(int stage) const;
    virtual int GetStartIndex() const;
    virtual int GetTriangleCount() const;

    CTexture* m_Textures[4] = {};
    // Written by the stage-texture setters of meshes and models; read by nothing.
    uint32_t m_StageTable[256];
    D3DMATERIAL9 m_Colors;
    int m_FirstIndex = 0;
    int m_TriangleCount = 0;
};
