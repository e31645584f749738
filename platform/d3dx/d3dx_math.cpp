/*
 * Vector, matrix, plane and quaternion arithmetic in the row-vector convention: a point is
 * multiplied from the left (v * M), so translation sits in row 3 and products apply left to right.
 * Builders of simple matrices start from the identity and overwrite only the elements that differ.
 * Functions with an output pointer return it so that calls can be nested; the inverse and the
 * plane-line intersection return null instead when there is no answer, leaving the output
 * untouched.
 */
#include "platform/d3dx/d3dx_math.h"

#include <cmath>

// Every function reads its inputs into locals first, so the output may alias an input.

float D3DXVec3Length(const D3DXVECTOR3* v)
{
    return std::sqrt(v->x * v->x + v->y * v->y + v->z * v->z);
}

float D3DXVec3Dot(const D3DXVECTOR3* a, const D3DXVECTOR3* b)
{
    return a->x * b->x + a->y * b->y + a->z * b->z;
}

// The order of the operands sets the sign: (1,0,0) x (0,1,0) gives (0,0,1), and swapping them
// gives (0,0,-1).
D3DXVECTOR3* D3DXVec3Cross(D3DXVECTOR3* out, const D3DXVECTOR3* a, const D3DXVECTOR3* b)
{
    const D3DXVECTOR3 r{a->y * b->z - a->z * b->y, a->z * b->x - a->x * b->z,
                        a->x * b->y - a->y * b->x};
    *out = r;
    return out;
}

D3DXVECTOR3* D3DXVec3Normalize(D3DXVECTOR3* out, const D3DXVECTOR3* v)
{
    const float len = D3DXVec3Length(v);
    // A zero vector stays zero instead of becoming NaN; D3DXPlaneFromPoints relies on this for
    // points on one line.
    if (len == 0.0f) {
        *out = D3DXVECTOR3{0.0f, 0.0f, 0.0f};
    } else {
        const D3DXVECTOR3 r{v->x / len, v->y / len, v->z / len};
        *out = r;
    }
    return out;
}

// Takes the point as (x, y, z, 1), so row 3 is added whole, and keeps w undivided for the caller.
D3DXVECTOR4* D3DXVec3Transform(D3DXVECTOR4* out, const D3DXVECTOR3* v, const D3DXMATRIX* m)
{
    const float x = v->x, y = v->y, z = v->z;
    D3DXVECTOR4 r;
    r.x = x * m->m[0][0] + y * m->m[1][0] + z * m->m[2][0] + m->m[3][0];
    r.y = x * m->m[0][1] + y * m->m[1][1] + z * m->m[2][1] + m->m[3][1];
    r.z = x * m->m[0][2] + y * m->m[1][2] + z * m->m[2][2] + m->m[3][2];
    r.w = x * m->m[0][3] + y * m->m[1][3] + z * m->m[2][3] + m->m[3][3];
    *out = r;
    return out;
}

// Divides by the transformed w, which must not be zero; with an affine matrix w is 1 and the
// division changes nothing.
D3DXVECTOR3* D3DXVec3TransformCoord(D3DXVECTOR3* out, const D3DXVECTOR3* v, const D3DXMATRIX* m)
{
    D3DXVECTOR4 r;
    D3DXVec3Transform(&r, v, m);
    *out = D3DXVECTOR3{r.x / r.w, r.y / r.w, r.z / r.w};
    return out;
}

// Leaves out row 3, so translation does not move a direction. The result is not normalised again:
// a scaling matrix changes its length.
D3DXVECTOR3* D3DXVec3TransformNormal(D3DXVECTOR3* out, const D3DXVECTOR3* v, const D3DXMATRIX* m)
{
    const float x = v->x, y = v->y, z = v->z;
    *out = D3DXVECTOR3{x * m->m[0][0] + y * m->m[1][0] + z * m->m[2][0],
                       x * m->m[0][1] + y * m->m[1][1] + z * m->m[2][1],
                       x * m->m[0][2] + y * m->m[1][2] + z * m->m[2][2]};
    return out;
}

D3DXMATRIX* D3DXMatrixIdentity(D3DXMATRIX* out)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out->m[r][c] = (r == c) ? 1.0f : 0.0f;
    return out;
}

// With row vectors the product applies a first and b second: scaling by 2 times translation by 5
// along x takes x = 1 to 7, the other order to 12.
D3DXMATRIX* D3DXMatrixMultiply(D3DXMATRIX* out, const D3DXMATRIX* a, const D3DXMATRIX* b)
{
    D3DXMATRIX r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[i][j] = a->m[i][0] * b->m[0][j] + a->m[i][1] * b->m[1][j] +
                        a->m[i][2] * b->m[2][j] + a->m[i][3] * b->m[3][j];
    *out = r;
    return out;
}

D3DXMATRIX* D3DXMatrixTranspose(D3DXMATRIX* out, const D3DXMATRIX* m)
{
    D3DXMATRIX r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[i][j] = m->m[j][i];
    *out = r;
    return out;
}

D3DXMATRIX* D3DXMatrixInverse(D3DXMATRIX* out, float* det, const D3DXMATRIX* m)
{
    // Cofactors by 2×2 sub-determinants of the upper and lower row pairs.
    const float(*a)[4] = m->m;
    const float s0 = a[0][0] * a[1][1] - a[1][0] * a[0][1];
    const float s1 = a[0][0] * a[1][2] - a[1][0] * a[0][2];
    const float s2 = a[0][0] * a[1][3] - a[1][0] * a[0][3];
    const float s3 = a[0][1] * a[1][2] - a[1][1] * a[0][2];
    const float s4 = a[0][1] * a[1][3] - a[1][1] * a[0][3];
    const float s5 = a[0][2] * a[1][3] - a[1][2] * a[0][3];
    const float c5 = a[2][2] * a[3][3] - a[3][2] * a[2][3];
    const float c4 = a[2][1] * a[3][3] - a[3][1] * a[2][3];
    const float c3 = a[2][1] * a[3][2] - a[3][1] * a[2][2];
    const float c2 = a[2][0] * a[3][3] - a[3][0] * a[2][3];
    const float c1 = a[2][0] * a[3][2] - a[3][0] * a[2][2];
    const float c0 = a[2][0] * a[3][1] - a[3][0] * a[2][1];
    const float d = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // Written before the singular test, so a caller that gets null still reads the determinant, 0.
    if (det)
        *det = d;
    if (d == 0.0f)
        return nullptr;
    // The adjugate is scaled by 1/d. For a scaling by (2, 4, 5), s0 = 8 and c5 = 5 give d = 40,
    // and r.m[0][0] = 4 * 5 / 40 = 0.5.
    const float k = 1.0f / d;
    D3DXMATRIX r;
    r.m[0][0] = (a[1][1] * c5 - a[1][2] * c4 + a[1][3] * c3) * k;
    r.m[0][1] = (-a[0][1] * c5 + a[0][2] * c4 - a[0][3] * c3) * k;
    r.m[0][2] = (a[3][1] * s5 - a[3][2] * s4 + a[3][3] * s3) * k;
    r.m[0][3] = (-a[2][1] * s5 + a[2][2] * s4 - a[2][3] * s3) * k;
    r.m[1][0] = (-a[1][0] * c5 + a[1][2] * c2 - a[1][3] * c1) * k;
    r.m[1][1] = (a[0][0] * c5 - a[0][2] * c2 + a[0][3] * c1) * k;
    r.m[1][2] = (-a[3][0] * s5 + a[3][2] * s2 - a[3][3] * s1) * k;
    r.m[1][3] = (a[2][0] * s5 - a[2][2] * s2 + a[2][3] * s1) * k;
    r.m[2][0] = (a[1][0] * c4 - a[1][1] * c2 + a[1][3] * c0) * k;
    r.m[2][1] = (-a[0][0] * c4 + a[0][1] * c2 - a[0][3] * c0) * k;
    r.m[2][2] = (a[3][0] * s4 - a[3][1] * s2 + a[3][3] * s0) * k;
    r.m[2][3] = (-a[2][0] * s4 + a[2][1] * s2 - a[2][3] * s0) * k;
    r.m[3][0] = (-a[1][0] * c3 + a[1][1] * c1 - a[1][2] * c0) * k;
    r.m[3][1] = (a[0][0] * c3 - a[0][1] * c1 + a[0][2] * c0) * k;
    r.m[3][2] = (-a[3][0] * s3 + a[3][1] * s1 - a[3][2] * s0) * k;
    r.m[3][3] = (a[2][0] * s3 - a[2][1] * s1 + a[2][2] * s0) * k;
    *out = r;
    return out;
}

// A positive angle turns +y towards +z; the sine's sign follows from the row-vector layout and
// flips in a transposed matrix.
D3DXMATRIX* D3DXMatrixRotationX(D3DXMATRIX* out, float angle)
{
    const float s = std::sin(angle), c = std::cos(angle);
    D3DXMatrixIdentity(out);
    out->m[1][1] = c;
    out->m[1][2] = s;
    out->m[2][1] = -s;
    out->m[2][2] = c;
    return out;
}

// The minus sign is in row 0 here, unlike the X and Z rotations: a positive angle turns +z towards
// +x.
D3DXMATRIX* D3DXMatrixRotationY(D3DXMATRIX* out, float angle)
{
    const float s = std::sin(angle), c = std::cos(angle);
    D3DXMatrixIdentity(out);
    out->m[0][0] = c;
    out->m[0][2] = -s;
    out->m[2][0] = s;
    out->m[2][2] = c;
    return out;
}

D3DXMATRIX* D3DXMatrixRotationZ(D3DXMATRIX* out, float angle)
{
    const float s = std::sin(angle), c = std::cos(angle);
    D3DXMatrixIdentity(out);
    out->m[0][0] = c;
    out->m[0][1] = s;
    out->m[1][0] = -s;
    out->m[1][1] = c;
    return out;
}

// Expects a unit quaternion, as nothing is normalised here. For z = w = 0.7071, m[0][0] is 0 and
// m[0][1] is 1, the same matrix as D3DXMatrixRotationZ by 90 degrees.
D3DXMATRIX* D3DXMatrixRotationQuaternion(D3DXMATRIX* out, const D3DXQUATERNION* q)
{
    const float x = q->x, y = q->y, z = q->z, w = q->w;
    D3DXMatrixIdentity(out);
    out->m[0][0] = 1.0f - 2.0f * (y * y + z * z);
    out->m[0][1] = 2.0f * (x * y + z * w);
    out->m[0][2] = 2.0f * (x * z - y * w);
    out->m[1][0] = 2.0f * (x * y - z * w);
    out->m[1][1] = 1.0f - 2.0f * (x * x + z * z);
    out->m[1][2] = 2.0f * (y * z + x * w);
    out->m[2][0] = 2.0f * (x * z + y * w);
    out->m[2][1] = 2.0f * (y * z - x * w);
    out->m[2][2] = 1.0f - 2.0f * (x * x + y * y);
    return out;
}

D3DXMATRIX* D3DXMatrixTranslation(D3DXMATRIX* out, float x, float y, float z)
{
    D3DXMatrixIdentity(out);
    out->m[3][0] = x;
    out->m[3][1] = y;
    out->m[3][2] = z;
    return out;
}

D3DXMATRIX* D3DXMatrixScaling(D3DXMATRIX* out, float x, float y, float z)
{
    D3DXMatrixIdentity(out);
    out->m[0][0] = x;
    out->m[1][1] = y;
    out->m[2][2] = z;
    return out;
}

D3DXMATRIX* D3DXMatrixOrthoLH(D3DXMATRIX* out, float w, float h, float zn, float zf)
{
    D3DXMatrixIdentity(out);
    out->m[0][0] = 2.0f / w;
    out->m[1][1] = 2.0f / h;
    // Depth maps zn to 0 and zf to 1: with zn = 1 and zf = 101, z = 101 gives 1.01 - 0.01 = 1.
    out->m[2][2] = 1.0f / (zf - zn);
    out->m[3][2] = zn / (zn - zf);
    return out;
}

D3DXMATRIX* D3DXMatrixPerspectiveFovLH(D3DXMATRIX* out, float fovY, float aspect, float zn, float zf)
{
    const float yScale = 1.0f / std::tan(fovY / 2.0f);
    const float q = zf / (zf - zn);
    D3DXMatrixIdentity(out);
    out->m[0][0] = yScale / aspect;
    out->m[1][1] = yScale;
    out->m[2][2] = q;
    // Copies view-space z into w for the later perspective divide; m[3][3] must then lose the
    // identity's 1. With zn = 1 and zf = 101, q is 1.01, so z = 1 gives depth 0 and z = 101 gives
    // 101 / 101 = 1.
    out->m[2][3] = 1.0f;
    out->m[3][2] = -q * zn;
    out->m[3][3] = 0.0f;
    return out;
}

// The normal is (p2 - p1) x (p3 - p1), so swapping two points flips the plane. (0,0,5), (1,0,5),
// (0,1,5) give the plane (0, 0, 1, -5).
D3DXPLANE* D3DXPlaneFromPoints(D3DXPLANE* out, const D3DXVECTOR3* p1, const D3DXVECTOR3* p2,
                               const D3DXVECTOR3* p3)
{
    const D3DXVECTOR3 e1{p2->x - p1->x, p2->y - p1->y, p2->z - p1->z};
    const D3DXVECTOR3 e2{p3->x - p1->x, p3->y - p1->y, p3->z - p1->z};
    D3DXVECTOR3 n;
    D3DXVec3Cross(&n, &e1, &e2);
    D3DXVec3Normalize(&n, &n);
    *out = D3DXPLANE{n.x, n.y, n.z, -D3DXVec3Dot(p1, &n)};
    return out;
}

D3DXPLANE* D3DXPlaneNormalize(D3DXPLANE* out, const D3DXPLANE* p)
{
    const float len = std::sqrt(p->a * p->a + p->b * p->b + p->c * p->c);
    if (len == 0.0f) {
        *out = D3DXPLANE{0.0f, 0.0f, 0.0f, 0.0f};
    } else {
        // d is divided too, which keeps the plane in place and makes D3DXPlaneDotCoord return a
        // true signed distance.
        const D3DXPLANE r{p->a / len, p->b / len, p->c / len, p->d / len};
        *out = r;
    }
    return out;
}

float D3DXPlaneDotCoord(const D3DXPLANE* p, const D3DXVECTOR3* v)
{
    return p->a * v->x + p->b * v->y + p->c * v->z + p->d;
}

D3DXVECTOR3* D3DXPlaneIntersectLine(D3DXVECTOR3* out, const D3DXPLANE* p, const D3DXVECTOR3* p1,
                                    const D3DXVECTOR3* p2)
{
    const D3DXVECTOR3 dir{p2->x - p1->x, p2->y - p1->y, p2->z - p1->z};
    const float denom = p->a * dir.x + p->b * dir.y + p->c * dir.z;
    // The line runs parallel to the plane, or both points coincide.
    if (denom == 0.0f)
        return nullptr;
    // t is not limited to the segment, so the hit may lie outside p1 to p2. For the plane (0, 0,
    // 1, -5) and z from 1 to 3, t = -4 / 2 = -2 and the hit is at z = 1 + 2 * 2 = 5.
    const float t = D3DXPlaneDotCoord(p, p1) / denom;
    *out = D3DXVECTOR3{p1->x - t * dir.x, p1->y - t * dir.y, p1->z - t * dir.z};
    return out;
}

D3DXQUATERNION* D3DXQuaternionSlerp(D3DXQUATERNION* out, const D3DXQUATERNION* a,
                                    const D3DXQUATERNION* b, float t)
{
    float dot = a->x * b->x + a->y * b->y + a->z * b->z + a->w * b->w;
    float sign = 1.0f;
    // q and -q are the same rotation, so a negative dot flips b's weight to take the shorter arc.
    if (dot < 0.0f) {
        sign = -1.0f;
        dot = -dot;
    }
    float ka = 1.0f - t;
    float kb = t;
    // Nearly equal rotations keep the linear weights, since sinTheta would be close to zero. This
    // also keeps acos away from a dot that rounding pushed above 1.
    if (1.0f - dot > 0.001f) {
        const float theta = std::acos(dot);
        const float sinTheta = std::sin(theta);
        ka = std::sin(theta * (1.0f - t)) / sinTheta;
        kb = std::sin(theta * t) / sinTheta;
    }
    kb *= sign;
    const D3DXQUATERNION r{ka * a->x + kb * b->x, ka * a->y + kb * b->y, ka * a->z + kb * b->z,
                           ka * a->w + kb * b->w};
    *out = r;
    return out;
}
