// Key-frame animation of one frame: sorted keys of rotation, scale, position and whole matrices,
// sampled at a time. Times are whole numbers: a sample takes the time as an integer, clamps to the
// first key before it and to the last key after it, and otherwise blends the neighbouring pair
// k, k+1 by f = (t − t_k) / (t_k+1 − t_k).
#pragma once

#include <vector>

#include "engine/graphics/resource_list.h"
#include "engine/graphics/vector_math.h"

struct SRotationKey {
    int time;
    float x, y, z, w; // a quaternion
};

// A scale or a position.
struct SVectorKey {
    int time;
    float x, y, z;
};

struct SMatrixKey {
    int time;
    SAlignedMatrix matrix;
};

// The neighbouring pair of keys for a time: first == second at or outside the ends.
struct SKeyPair {
    int first = 0;
    int second = 0;
};

class CAnimeFrame : public CListBase {
public:
    CAnimeFrame();
    ~CAnimeFrame() override;

    // Matrix keys are not blended: key k+1 when f > 0.5, else key k.
    virtual SAlignedMatrix SampleMatrix(float time) const;
    // The scaling by the linearly blended scale.
    virtual SAlignedMatrix SampleScale(float time) const;
    // The translation by the linearly blended position.
    virtual SAlignedMatrix SamplePosition(float time) const;
    // The rotation of the two keys, each conjugated, spherically blended.
    virtual SAlignedMatrix SampleRotation(float time) const;
    // The pair around the time, found by halving. Keys sorted by time; an empty array gives
    // (0, 0), which the samples never read.
    virtual SKeyPair FindMatrixKey(const SMatrixKey* keys, int count, int time) const;
    virtual SKeyPair FindPositionKey(const SVectorKey* keys, int count, int time) const;
    virtual SKeyPair FindRotationKey(const SRotationKey* keys, int count, int time) const;
    virtual SKeyPair FindScaleKey(const SVectorKey* keys, int count, int time) const;

    // Clears the 256-byte name and copies the text (cut to fit).
    void SetName(const char* name);

    // The name of the frame this animates.
    char m_Name[256] = {};
    std::vector<SRotationKey> m_RotationKeys;
    std::vector<SVectorKey> m_ScaleKeys;
    std::vector<SVectorKey> m_PositionKeys;
    std::vector<SMatrixKey> m_MatrixKeys;
};

// The blend factor of a pair at an integer time: 0 for a clamped pair.
template <typename Key> float Eng_KeyBlend(const Key* keys, SKeyPair pair, int time)
{
    if (pair.first == pair.second)
        return 0.0f;
    const int t0 = keys[pair.first].time, t1 = keys[pair.second].time;
    return float(time - t0) / float(t1 - t0);
}
