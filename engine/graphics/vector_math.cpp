/*
 * Supplies the vector arithmetic, axis turning and matrix building that cameras and models use.
 * Results go into a caller's reference, which many functions also return so that calls can nest.
 * The component-wise functions pass through Eng_InitVector3, whose arguments are worked out before
 * it writes, so an output may also be an input. The angle-based rotations need Eng_InitMathTables
 * to have run.
 */
#include "engine/graphics/vector_math.h"

#include <cmath>
#include <cstring>

#include "engine/math_utils.h"

SVector2& Eng_ZeroVector2(SVector2& v)
{
    v.x = v.y = 0.0f;
    return v;
}

SVector2& Eng_InitVector2(SVector2& v, float x, float y)
{
    v.x = x;
    v.y = y;
    return v;
}

SVector3& Eng_ZeroVector3(SVector3& v)
{
    v.x = v.y = v.z = 0.0f;
    return v;
}

SVector3& Eng_InitVector3(SVector3& v, float x, float y, float z)
{
    v.x = x;
    v.y = y;
    v.z = z;
    return v;
}

SVector3& Eng_AddVector3(const SVector3& a, SVector3& out, const SVector3& b)
{
    return Eng_InitVector3(out, a.x + b.x, a.y + b.y, a.z + b.z);
}

SVector3& Eng_SubtractVector3(const SVector3& a, SVector3& out, const SVector3& b)
{
    return Eng_InitVector3(out, a.x - b.x, a.y - b.y, a.z - b.z);
}

SVector3& Eng_ScaleVector3(const SVector3& a, SVector3& out, float s)
{
    return Eng_InitVector3(out, a.x * s, a.y * s, a.z * s);
}

SVector3& Eng_AddToVector3(SVector3& a, const SVector3& b)
{
    return Eng_InitVector3(a, a.x + b.x, a.y + b.y, a.z + b.z);
}

SVector3& Eng_AddScalarToVector3(SVector3& a, float s)
{
    return Eng_InitVector3(a, a.x + s, a.y + s, a.z + s);
}

SVector3& Eng_SubtractScalarFromVector3(SVector3& a, float s)
{
    return Eng_InitVector3(a, a.x - s, a.y - s, a.z - s);
}

bool Eng_EqualVector3(const SVector3& a, const SVector3& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

float Eng_LengthVector3(const SVector3& a)
{
    const float squared = a.x * a.x + a.y * a.y + a.z * a.z;
    return static_cast<float>(std::sqrt(static_cast<double>(squared)));
}

void Eng_NormalizeVector3(SVector3& a)
{
    const float k = 1.0f / Eng_LengthVector3(a);
    Eng_InitVector3(a, a.x * k, a.y * k, a.z * k);
}

float Eng_DistanceVector3(const SVector3& a, const SVector3& b)
{
    SVector3 d;
    return Eng_LengthVector3(Eng_SubtractVector3(a, d, b));
}

SVector3& Eng_LerpVector3(SVector3& out, const SVector3& a, const SVector3& b, float t)
{
    // Outside the range a or b is copied outright, free of rounding. Inside it, t = 0.25 from 2 to
    // 10 gives 8 × 0.25 + 2 = 4.
    if (t < 0.0f)
        return out = a;
    if (t > 1.0f)
        return out = b;
    return Eng_InitVector3(out, (b.x - a.x) * t + a.x, (b.y - a.y) * t + a.y, (b.z - a.z) * t + a.z);
}

SVector3 Eng_CrossVector3(const SVector3& a, const SVector3& b)
{
    SVector3 r;
    D3DXVec3Cross(&r, &a, &b);
    return r;
}

void Eng_RotateAxes(SVector3& right, SVector3& up, SVector3& direction, const SAlignedMatrix& r)
{
    // The old axes are copied first, since the outputs overwrite them in place and each new axis
    // mixes all three. A quarter turn from Eng_MatrixRotationY makes right the old -direction and
    // direction the old right.
    const SVector3 e[3] = {right, up, direction};
    SVector3* out[3] = {&right, &up, &direction};
    for (int i = 0; i < 3; ++i)
        Eng_InitVector3(*out[i], r.m[i][0] * e[0].x + r.m[i][1] * e[1].x + r.m[i][2] * e[2].x,
                        r.m[i][0] * e[0].y + r.m[i][1] * e[1].y + r.m[i][2] * e[2].y,
                        r.m[i][0] * e[0].z + r.m[i][1] * e[1].z + r.m[i][2] * e[2].z);
}

SVector3 Eng_ReferenceUp(const SVector3& f)
{
    // An up parallel to f would give a zero cross product. With f = (0, 1, 0) the answer (0, 0,
    // -1) makes up × f = (1, 0, 0), and f = (0, -1, 0) leads to the same right axis.
    if (f.x == 0.0f && f.z == 0.0f && (f.y == 1.0f || f.y == -1.0f))
        return SVector3{{0.0f, 0.0f, -f.y}};
    return SVector3{{0.0f, 1.0f, 0.0f}};
}

void Eng_LookAtAxes(const SVector3& eye, const SVector3& target, const SVector3* up,
                    SVector3& right, SVector3& upOut, SVector3& direction)
{
    SVector3 f;
    Eng_SubtractVector3(target, f, eye);
    Eng_NormalizeVector3(f);
    const bool vertical = f.x == 0.0f && f.z == 0.0f && (f.y == 1.0f || f.y == -1.0f);
    // A vertical look overrides the caller's up. Held by value, u is fixed before the outputs are
    // written, so upOut may be the very vector that up points to.
    const SVector3 u = vertical ? Eng_ReferenceUp(f) : (up ? *up : SVector3{{0.0f, 1.0f, 0.0f}});
    right = Eng_CrossVector3(u, f);
    Eng_NormalizeVector3(right);
    upOut = Eng_CrossVector3(f, right);
    Eng_NormalizeVector3(upOut);
    direction = f;
}

SAlignedMatrix& Eng_SetMatrixIdentity(SAlignedMatrix& m)
{
    D3DXMatrixIdentity(&m);
    return m;
}

SAlignedMatrix& Eng_MatrixRotationX(SAlignedMatrix& m, int angle)
{
    const float s = Eng_SinAngle(angle), c = Eng_CosAngle(angle);
    // The identity fills the other cells, as only the four of the turning plane are set below. A
    // positive angle turns y toward z; the Y and Z builders turn z toward x and x toward y.
    Eng_SetMatrixIdentity(m);
    m.m[1][1] = c;
    m.m[1][2] = s;
    m.m[2][1] = -s;
    m.m[2][2] = c;
    return m;
}

SAlignedMatrix& Eng_MatrixRotationY(SAlignedMatrix& m, int angle)
{
    const float s = Eng_SinAngle(angle), c = Eng_CosAngle(angle);
    Eng_SetMatrixIdentity(m);
    m.m[0][0] = c;
    m.m[0][2] = -s;
    m.m[2][0] = s;
    m.m[2][2] = c;
    return m;
}

SAlignedMatrix& Eng_MatrixRotationZ(SAlignedMatrix& m, int angle)
{
    const float s = Eng_SinAngle(angle), c = Eng_CosAngle(angle);
    Eng_SetMatrixIdentity(m);
    m.m[0][0] = c;
    m.m[0][1] = s;
    m.m[1][0] = -s;
    m.m[1][1] = c;
    return m;
}

SAlignedMatrix& Eng_MatrixScaling(SAlignedMatrix& m, float sx, float sy, float sz)
{
    D3DXMatrixScaling(&m, sx, sy, sz);
    return m;
}

SAlignedMatrix& Eng_CopyMatrix(SAlignedMatrix& m, const float src[16])
{
    std::memcpy(m.m, src, sizeof(m.m));
    return m;
}

SAlignedMatrix& Eng_MatrixFromQuaternion(SAlignedMatrix& m, const float q[4])
{
    const float x = q[0], y = q[1], z = q[2], w = q[3];
    Eng_SetMatrixIdentity(m);
    // q must have unit length, or the result is no pure rotation. q = (0, 0, 0.7071, 0.7071) gives
    // m[0][1] = -1, where Eng_MatrixRotationZ with 16384 gives +1.
    m.m[0][0] = 1.0f - 2.0f * (y * y + z * z);
    m.m[0][1] = 2.0f * (x * y - w * z);
    m.m[0][2] = 2.0f * (x * z + w * y);
    m.m[1][0] = 2.0f * (x * y + w * z);
    m.m[1][1] = 1.0f - 2.0f * (x * x + z * z);
    m.m[1][2] = 2.0f * (y * z - w * x);
    m.m[2][0] = 2.0f * (x * z - w * y);
    m.m[2][1] = 2.0f * (y * z + w * x);
    m.m[2][2] = 1.0f - 2.0f * (x * x + y * y);
    return m;
}

SAlignedMatrix& Eng_MatrixRotationEuler(SAlignedMatrix& m, int a, int b, int c)
{
    // Half angles truncate toward zero, as integer division does.
    const float sa = Eng_SinAngle(a / 2), ca = Eng_CosAngle(a / 2);
    const float sb = Eng_SinAngle(b / 2), cb = Eng_CosAngle(b / 2);
    const float sc = Eng_SinAngle(c / 2), cc = Eng_CosAngle(c / 2);
    // With b and c at 0 this is (sa, 0, 0, ca), so a turns about x; likewise b turns about y and c
    // about z.
    const float q[4] = {
        cb * sa * cc - sb * ca * sc,
        sb * ca * cc + cb * sa * sc,
        cb * ca * sc - sb * sa * cc,
        sb * sa * sc + cb * ca * cc,
    };
    return Eng_MatrixFromQuaternion(m, q);
}

void Eng_IncludeInBox(SVector3& lo, SVector3& hi, const SVector3& p)
{
    // Comparisons with a non-number are false, which leaves that bound as it was. Start lo and hi
    // from a first point or an inverted box; zeros would pull the origin in.
    lo.x = p.x < lo.x ? p.x : lo.x;
    lo.y = p.y < lo.y ? p.y : lo.y;
    lo.z = p.z < lo.z ? p.z : lo.z;
    hi.x = p.x > hi.x ? p.x : hi.x;
    hi.y = p.y > hi.y ? p.y : hi.y;
    hi.z = p.z > hi.z ? p.z : hi.z;
}
