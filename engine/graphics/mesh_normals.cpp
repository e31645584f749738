/*
 * Rebuilds a mesh's vertex normals from its triangles. The staging data is made ready first, then
 * the normals are cleared, each usable triangle adds its face normal to its three corners, and a
 * last pass brings the sums to unit length.
 */
#include <algorithm>
#include <cmath>

#include "engine/graphics/mesh.h"

namespace {

SVector3 Minus(const SVector3& a, const SVector3& b)
{
    return SVector3{{a.x - b.x, a.y - b.y, a.z - b.z}};
}

SVector3 Unit(const SVector3& v)
{
    SVector3 out;
    D3DXVec3Normalize(&out, &v);
    return out;
}

// The interior angle between two edges leaving a corner.
float AngleBetween(const SVector3& a, const SVector3& b)
{
    const SVector3 ua = Unit(a), ub = Unit(b);
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
    return std::acos(std::clamp(D3DXVec3Dot(&ua, &ub), -1.0f, 1.0f));
}

} // namespace

void CMesh::ComputeNormals()
{
    MakeDeferredStaging();
    if (!m_Vertices || m_VertexCount <= 0)
        return;
    for (int i = 0; i < m_VertexCount; ++i)
        Eng_ZeroVector3(m_Vertices[i].normal);
    for (int t = 0; m_Indices && t + 2 < m_IndexCount; t += 3) {
        const int v[3] = {m_Indices[t], m_Indices[t + 1], m_Indices[t + 2]};
        if (v[0] >= m_VertexCount || v[1] >= m_VertexCount || v[2] >= m_VertexCount)
            continue;
        const SVector3& p0 = m_Vertices[v[0]].position;
        const SVector3& p1 = m_Vertices[v[1]].position;
        const SVector3& p2 = m_Vertices[v[2]].position;
        const SVector3 face = Unit(Eng_CrossVector3(Minus(p1, p0), Minus(p2, p0)));
        for (int k = 0; k < 3; ++k) {
            const SVector3& p = m_Vertices[v[k]].position;
            const SVector3& next = m_Vertices[v[(k + 1) % 3]].position;
            const SVector3& previous = m_Vertices[v[(k + 2) % 3]].position;
            SVector3 weighted;
            // Weighting by the corner angle makes the result independent of how a flat face is
            // split: a 90 degree corner cut into 45 + 45 counts as much as an uncut one.
            Eng_ScaleVector3(face, weighted, AngleBetween(Minus(next, p), Minus(previous, p)));
            Eng_AddToVector3(m_Vertices[v[k]].normal, weighted);
        }
    }
    for (int i = 0; i < m_VertexCount; ++i)
        m_Vertices[i].normal = Unit(m_Vertices[i].normal);
}
