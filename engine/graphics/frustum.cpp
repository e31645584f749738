/*
 * Decides whether a box can be seen by the camera applied last. A caller turns a local box into
 * eight world corners and six inward planes, then tests these against the frustum in g_ViewState.
 * The test starts with cheap corner checks and goes on to edge against face crossings only when
 * those leave the answer open. Corner numbering, plane order and inward normals are shared by
 * boxes and frustum through the two tables.
 */
#include "engine/graphics/frustum.h"

#include <cmath>

#include "engine/graphics/camera.h"

// The order of the three corners gives the normal its direction. For {0, 1, 2} the edges run along
// +x and +y, and their cross product points along +z, from the near face into the box. Swapping
// two entries would turn inside into outside.
const int g_BoxPlaneCorners[6][3] = {
    {0, 1, 2}, {6, 7, 5}, {2, 6, 4}, {7, 3, 5}, {2, 3, 6}, {1, 0, 4},
};

// Corners follow the outline, as in 0, 1, 3, 2; plain number order would cross over itself and
// break the edge tests in Eng_SegmentCrossesQuad.
const int g_BoxFaceCorners[6][4] = {
    {0, 1, 3, 2}, {4, 5, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}, {2, 3, 7, 6}, {0, 1, 5, 4},
};

namespace {

// Positive inside, zero on the plane, negative outside. It is a true distance where the normal has
// unit length, as D3DXPlaneFromPoints makes it.
float PlaneValue(const float plane[4], const SVector3& p)
{
    return plane[0] * p.x + plane[1] * p.y + plane[2] * p.z + plane[3];
}

// The 12 edges of a box or frustum: corner pairs that differ in one bit of the corner number.
const int kEdges[12][2] = {
    {0, 1}, {2, 3}, {4, 5}, {6, 7}, // bit 0
    {0, 2}, {1, 3}, {4, 6}, {5, 7}, // bit 1
    {0, 4}, {1, 5}, {2, 6}, {3, 7}, // bit 2
};

// True when an edge of the first volume crosses a face of the second.
bool EdgesCrossFaces(const SVector3 edgeCorners[8], const SVector3 faceCorners[8],
                     const float facePlanes[6][4])
{
    // Up to 12 × 6 = 72 segment tests, ending at the first hit.
    for (const auto& edge : kEdges) {
        const SVector3 segment[2] = {edgeCorners[edge[0]], edgeCorners[edge[1]]};
        for (int f = 0; f < 6; ++f) {
            const SVector3 quad[4] = {
                faceCorners[g_BoxFaceCorners[f][0]], faceCorners[g_BoxFaceCorners[f][1]],
                faceCorners[g_BoxFaceCorners[f][2]], faceCorners[g_BoxFaceCorners[f][3]]};
            if (Eng_SegmentCrossesQuad(segment, quad, facePlanes[f]))
                return true;
        }
    }
    return false;
}

} // namespace

void Eng_BuildBoxCorners(const SVector3& min, const SVector3& max, SVector3 corners[8],
                         float planes[6][4], const SAlignedMatrix& transform)
{
    for (int i = 0; i < 8; ++i) {
        // Bit by bit: corner 5 (binary 101) takes the largest x, the smallest y and the largest z.
        const SVector3 local{{(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y,
                              (i & 4) ? max.z : min.z}};
        D3DXVec3TransformCoord(&corners[i], &local, &transform);
    }
    // Planes come from the corners after the transform, so rotation and scaling are already in
    // them. The inward direction holds for transforms that do not mirror.
    for (int p = 0; p < 6; ++p) {
        D3DXPLANE plane;
        D3DXPlaneFromPoints(&plane, &corners[g_BoxPlaneCorners[p][0]],
                            &corners[g_BoxPlaneCorners[p][1]], &corners[g_BoxPlaneCorners[p][2]]);
        planes[p][0] = plane.a;
        planes[p][1] = plane.b;
        planes[p][2] = plane.c;
        planes[p][3] = plane.d;
    }
}

bool Eng_SegmentCrossesQuad(const SVector3 segment[2], const SVector3 quad[4], const float plane[4])
{
    const float d0 = PlaneValue(plane, segment[0]);
    const float d1 = PlaneValue(plane, segment[1]);
    // Both ends strictly on one side means no crossing. An end exactly on the plane goes on to the
    // full test.
    if ((d0 > 0.0f && d1 > 0.0f) || (d0 < 0.0f && d1 < 0.0f))
        return false;
    const D3DXPLANE p{plane[0], plane[1], plane[2], plane[3]};
    D3DXVECTOR3 hit;
    // The intersection works on the endless line through both points, so the sign check above is
    // what limits it to the segment. A line parallel to the plane has no single hit and counts as
    // no crossing.
    if (!D3DXPlaneIntersectLine(&hit, &p, &segment[0], &segment[1]))
        return false;

    // Drop the axis along which the plane's normal is largest.
    const float ax = std::fabs(plane[0]), ay = std::fabs(plane[1]), az = std::fabs(plane[2]);
    auto project = [&](const D3DXVECTOR3& v, float& u, float& w) {
        if (ax > ay && ax > az) {
            u = v.y;
            w = v.z;
        } else if (ay > ax && ay > az) {
            u = v.x;
            w = v.z;
        } else {
            u = v.x;
            w = v.y;
        }
    };
    float qu[4], qv[4], pu, pv;
    for (int i = 0; i < 4; ++i)
        project(quad[i], qu[i], qv[i]);
    project(hit, pu, pv);

    // The sign tells which way round the projected corners run, which depends on the plane and the
    // dropped axis. The edge tests below need it to know their inner side.
    const float winding = (qu[1] - qu[0]) * (qv[2] - qv[0]) - (qv[1] - qv[0]) * (qu[2] - qu[0]);
    for (int i = 0; i < 4; ++i) {
        // The mask wraps 3 + 1 to 0 and so closes the outline.
        const int j = (i + 1) & 3;
        // For the unit square (0,0), (1,0), (1,1), (0,1) the winding is 1. The point (2, 0.5)
        // gives -1 at the edge from (1,0) to (1,1), so it lies outside.
        const float side = (qu[j] - qu[i]) * (pv - qv[i]) - (qv[j] - qv[i]) * (pu - qu[i]);
        if (winding >= 0.0f ? side < 0.0f : side > 0.0f)
            return false;
    }
    return true;
}

int Eng_TestBoxInFrustum(const SVector3 corners[8], const float planes[6][4])
{
    const SViewState& view = g_ViewState;
    // One bit for each of the six planes; it ends up holding the planes that have all eight
    // corners outside.
    unsigned common = 0x3F;
    for (int i = 0; i < 8; ++i) {
        unsigned code = 0;
        for (int k = 0; k < 6; ++k)
            if (PlaneValue(view.frustumPlanes[k], corners[i]) < 0.0f)
                code |= 1u << k;
        // No outside bit at all: this corner is in the frustum, so the remaining corners do not
        // matter.
        if (code == 0)
            return 0;
        common &= code;
    }
    // For a box wholly to the left, every code has bit 2 set and 4 survives the masking. Codes
    // without a common bit prove nothing: the box may still span the view.
    if (common != 0)
        return 1;
    // Both directions are needed: an edge of the frustum may pierce a box face while no box edge
    // touches a frustum face, and the reverse.
    if (EdgesCrossFaces(view.frustumCorners, corners, planes))
        return 2;
    if (EdgesCrossFaces(corners, view.frustumCorners, view.frustumPlanes))
        return 2;
    // With no crossings the volumes are either apart or one holds the other, and a box within the
    // frustum has already returned 0. One frustum corner therefore settles it: outside the box
    // means apart, inside means the box encloses the view.
    for (int k = 0; k < 6; ++k)
        if (PlaneValue(planes[k], view.frustumCorners[0]) < 0.0f)
            return 3;
    return 2;
}
