// The engine's 3-D value types and matrix builders: two- and three-component float vectors, the
// 16-byte aligned 4×4 matrix that cameras, models, frames and meshes hold, and matrices built
// from 16-bit angles (65536 units per turn, sines and cosines from g_SinTable).
//
// Conventions: left-handed coordinates, row vectors multiplied on the left, translation in the
// fourth row. The types derive from the device layer's math types, so every platform/d3dx
// function takes them directly.
#pragma once

#include "platform/d3dx/d3dx_math.h"

struct SVector2 : D3DXVECTOR2 {};

// A point, a direction or a colour triple.
struct SVector3 : D3DXVECTOR3 {};

struct alignas(16) SAlignedMatrix : D3DXMATRIX {};

static_assert(sizeof(SVector2) == 8);
static_assert(sizeof(SVector3) == 12);
static_assert(sizeof(SAlignedMatrix) == 64);

// Vectors. Each returns the vector it wrote unless it says otherwise.
SVector2& Eng_ZeroVector2(SVector2& v);
SVector2& Eng_InitVector2(SVector2& v, float x, float y);
SVector3& Eng_ZeroVector3(SVector3& v);
SVector3& Eng_InitVector3(SVector3& v, float x, float y, float z);
SVector3& Eng_AddVector3(const SVector3& a, SVector3& out, const SVector3& b);      // a + b
SVector3& Eng_SubtractVector3(const SVector3& a, SVector3& out, const SVector3& b); // a − b
SVector3& Eng_ScaleVector3(const SVector3& a, SVector3& out, float s);              // a × s
SVector3& Eng_AddToVector3(SVector3& a, const SVector3& b);                         // a += b
SVector3& Eng_AddScalarToVector3(SVector3& a, float s);
SVector3& Eng_SubtractScalarFromVector3(SVector3& a, float s);
// All three components equal; a non-number in either makes it false.
bool Eng_EqualVector3(const SVector3& a, const SVector3& b);
// Multiplies a by 1 / its length. The zero vector is not guarded (it becomes non-numbers).
void Eng_NormalizeVector3(SVector3& a);
float Eng_LengthVector3(const SVector3& a);
float Eng_DistanceVector3(const SVector3& a, const SVector3& b);
// out := (b − a) × t + a with t clamped to [0, 1].
SVector3& Eng_LerpVector3(SVector3& out, const SVector3& a, const SVector3& b, float t);

// a × b (left-handed: x × y = z).
SVector3 Eng_CrossVector3(const SVector3& a, const SVector3& b);
// Grows the box (lo, hi) to hold p.
void Eng_IncludeInBox(SVector3& lo, SVector3& hi, const SVector3& p);

// Axes of cameras and models. A turn of the three axes by the 3×3 part of a rotation matrix R:
// the rows (right, up, direction) become R × (right, up, direction), so successive turns are
// about the already turned axes.
void Eng_RotateAxes(SVector3& right, SVector3& up, SVector3& direction, const SAlignedMatrix& r);
// The axes of a look from eye to target: direction toward the target, right := up × direction
// and up := direction × right, both normalised, from the given reference up, or (0, 1, 0), or
// (0, 0, −direction.y) when looking straight up or down. Degenerate input is not guarded.
void Eng_LookAtAxes(const SVector3& eye, const SVector3& target, const SVector3* up,
                    SVector3& right, SVector3& upOut, SVector3& direction);
// The reference up of a look along the unit vector f: (0, 1, 0), or (0, 0, −f.y) when f is
// straight up or down.
SVector3 Eng_ReferenceUp(const SVector3& f);

// Matrices: the destination first; nothing else is changed.
SAlignedMatrix& Eng_SetMatrixIdentity(SAlignedMatrix& m);
SAlignedMatrix& Eng_MatrixRotationX(SAlignedMatrix& m, int angle);
SAlignedMatrix& Eng_MatrixRotationY(SAlignedMatrix& m, int angle);
SAlignedMatrix& Eng_MatrixRotationZ(SAlignedMatrix& m, int angle);
SAlignedMatrix& Eng_MatrixScaling(SAlignedMatrix& m, float sx, float sy, float sz);
SAlignedMatrix& Eng_CopyMatrix(SAlignedMatrix& m, const float src[16]);
// The rotation of the quaternion q = (x, y, z, w): the transpose of D3DXMatrixRotationQuaternion,
// i.e. the rotation by the conjugate.
SAlignedMatrix& Eng_MatrixFromQuaternion(SAlignedMatrix& m, const float q[4]);
// A rotation from three 16-bit angles, built through a quaternion of their half angles.
SAlignedMatrix& Eng_MatrixRotationEuler(SAlignedMatrix& m, int a, int b, int c);

// Maps a screen point (pixels x, y and depth z) back to world space through the inverse of the
// applied camera's view-projection × the viewport matrix. There is no divide by w, so the result
// is exact only under an orthographic camera.
SVector3& Eng_ScreenToWorld(SVector3& out, const SVector3& screen);
