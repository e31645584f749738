// Boxes against the view frustum of the camera applied last (g_ViewState): the culling test of
// meshes and frame-tree nodes.
#pragma once

#include "engine/graphics/vector_math.h"

// Plane order of a box or of the view volume: near, far, left, right, top, bottom. A point p is
// inside a plane (a, b, c, d) when a·x + b·y + c·z + d ≥ 0.
enum { kFrustumPlaneCount = 6 };

// The eight corners of the axis-aligned box min..max (corner i takes x from max when bit 0 of i
// is set, y when bit 1 is, z when bit 2 is), each transformed by the matrix with the divide by w,
// and the six planes of the transformed box, inside positive.
void Eng_BuildBoxCorners(const SVector3& min, const SVector3& max, SVector3 corners[8],
                         float planes[6][4], const SAlignedMatrix& transform);

// 0: a corner of the box lies inside the frustum; 1: all corners lie outside one and the same
// frustum plane; 2: box and frustum overlap without a corner inside, or the frustum lies inside
// the box; 3: no overlap. Callers draw on 0 and 2.
int Eng_TestBoxInFrustum(const SVector3 corners[8], const float planes[6][4]);

// True when the segment crosses the plane inside the convex quad (corners in boundary order)
// that lies in that plane. A crossing point exactly on an edge of the quad counts as inside.
bool Eng_SegmentCrossesQuad(const SVector3 segment[2], const SVector3 quad[4], const float plane[4]);

// The three corners that make each plane (through D3DXPlaneFromPoints), and the four corners of
// each face in boundary order, both in plane order.
extern const int g_BoxPlaneCorners[6][3];
extern const int g_BoxFaceCorners[6][4];
