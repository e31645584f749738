/*
 * Samples an animation at a given time from four separate key arrays: matrices, scales, positions
 * and rotations. Each sampling method turns the time into a whole number, has FindPair pick the
 * keys around it, gets a blend factor from Eng_KeyBlend and returns a matrix. Scales and positions
 * are blended linearly, rotations by slerp, and matrices are picked rather than mixed. An empty
 * array yields the identity matrix. The search needs each array sorted by ascending time.
 */
#include "engine/graphics/anime_frame.h"

#include <climits>
#include <cstring>

namespace {

// The time as the keys count it: truncated toward zero; non-numbers as 0, and times beyond the
// int range at its ends.
int KeyTime(float time)
{
    if (!(time == time))
        return 0;
    // float(INT_MAX) rounds up to 2147483648, one past the int range, so the test must include
    // equality: converting that value to int is undefined.
    if (time >= float(INT_MAX))
        return INT_MAX;
    if (time <= float(INT_MIN))
        return INT_MIN;
    return int(time);
}

// Before the first key: (0, 0); at or after the last: (last, last); otherwise the k with
// t_k ≤ t < t_k+1, by halving.
template <typename Key> SKeyPair FindPair(const Key* keys, int count, int time)
{
    if (!keys || count <= 0 || time <= keys[0].time)
        return SKeyPair{};
    // With both ends handled, the loop starts with time strictly between the first and last key; a
    // single key never reaches it.
    if (time >= keys[count - 1].time)
        return SKeyPair{count - 1, count - 1};
    int lo = 0, hi = count - 1; // keys[lo].time ≤ time < keys[hi].time
    // With keys at 0, 10, 20 and 30 and time 20, mid is 1, then 2, and the result is (2, 3).
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        if (keys[mid].time <= time)
            lo = mid;
        else
            hi = mid;
    }
    return SKeyPair{lo, hi};
}

float Lerp(float a, float b, float f)
{
    return a + (b - a) * f;
}

// The blended value of a scale or position array; false for an empty one.
bool BlendVector(const CAnimeFrame& anime, const std::vector<SVectorKey>& keys, bool position,
                 float time, SVector3& out)
{
    if (keys.empty())
        return false;
    const int t = KeyTime(time);
    const SKeyPair pair = position ? anime.FindPositionKey(keys.data(), int(keys.size()), t)
                                   : anime.FindScaleKey(keys.data(), int(keys.size()), t);
    const float f = Eng_KeyBlend(keys.data(), pair, t);
    const SVectorKey& a = keys[size_t(pair.first)];
    const SVectorKey& b = keys[size_t(pair.second)];
    Eng_InitVector3(out, Lerp(a.x, b.x, f), Lerp(a.y, b.y, f), Lerp(a.z, b.z, f));
    return true;
}

SAlignedMatrix Identity()
{
    SAlignedMatrix m;
    return Eng_SetMatrixIdentity(m);
}

} // namespace

CAnimeFrame::CAnimeFrame() = default;

CAnimeFrame::~CAnimeFrame() = default;

void CAnimeFrame::SetName(const char* name)
{
    // Clearing the whole array and copying at most one byte less keeps the name terminated; a
    // longer name is cut, null leaves it empty.
    std::memset(m_Name, 0, sizeof(m_Name));
    if (name)
        std::strncpy(m_Name, name, sizeof(m_Name) - 1);
}

SAlignedMatrix CAnimeFrame::SampleMatrix(float time) const
{
    if (m_MatrixKeys.empty())
        return Identity();
    const int t = KeyTime(time);
    const SKeyPair pair = FindMatrixKey(m_MatrixKeys.data(), int(m_MatrixKeys.size()), t);
    const float f = Eng_KeyBlend(m_MatrixKeys.data(), pair, t);
    // One key's matrix is taken whole; a factor of exactly 0.5 stays with the first.
    return m_MatrixKeys[size_t(f > 0.5f ? pair.second : pair.first)].matrix;
}

SAlignedMatrix CAnimeFrame::SampleScale(float time) const
{
    SAlignedMatrix m = Identity();
    SVector3 s;
    if (BlendVector(*this, m_ScaleKeys, false, time, s))
        D3DXMatrixScaling(&m, s.x, s.y, s.z);
    return m;
}

SAlignedMatrix CAnimeFrame::SamplePosition(float time) const
{
    SAlignedMatrix m = Identity();
    SVector3 p;
    if (BlendVector(*this, m_PositionKeys, true, time, p))
        D3DXMatrixTranslation(&m, p.x, p.y, p.z);
    return m;
}

SAlignedMatrix CAnimeFrame::SampleRotation(float time) const
{
    SAlignedMatrix m = Identity();
    // An empty array has no key at index 0 to read, so this must return before the lookup.
    if (m_RotationKeys.empty())
        return m;
    const int t = KeyTime(time);
    const SKeyPair pair = FindRotationKey(m_RotationKeys.data(), int(m_RotationKeys.size()), t);
    const float f = Eng_KeyBlend(m_RotationKeys.data(), pair, t);
    const SRotationKey& a = m_RotationKeys[size_t(pair.first)];
    const SRotationKey& b = m_RotationKeys[size_t(pair.second)];
    // Negating x, y and z conjugates the quaternion, so a unit key turns the opposite way about
    // its axis.
    const D3DXQUATERNION qa{-a.x, -a.y, -a.z, a.w};
    const D3DXQUATERNION qb{-b.x, -b.y, -b.z, b.w};
    D3DXQUATERNION q;
    D3DXQuaternionSlerp(&q, &qa, &qb, f);
    D3DXMatrixRotationQuaternion(&m, &q);
    return m;
}

SKeyPair CAnimeFrame::FindMatrixKey(const SMatrixKey* keys, int count, int time) const
{
    return FindPair(keys, count, time);
}

SKeyPair CAnimeFrame::FindPositionKey(const SVectorKey* keys, int count, int time) const
{
    return FindPair(keys, count, time);
}

SKeyPair CAnimeFrame::FindRotationKey(const SRotationKey* keys, int count, int time) const
{
    return FindPair(keys, count, time);
}

SKeyPair CAnimeFrame::FindScaleKey(const SVectorKey* keys, int count, int time) const
{
    return FindPair(keys, count, time);
}
