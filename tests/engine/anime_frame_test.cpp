// Key-frame animation: sampling at, before, after and between keys, the matrix-key halfway rule,
// rotation keys, and animated frames in the frame matrices of a model.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/graphics/anime_frame.h"
#include "engine/graphics/frame.h"
#include "null_device_fixture.h"

namespace {

class AnimeFrameTest : public NullDeviceTest {};

void ExpectMatrix(const SAlignedMatrix& a, const SAlignedMatrix& b, float tol = 1e-5f)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(a.m[r][c], b.m[r][c], tol) << "row " << r << " column " << c;
}

SAlignedMatrix Translation(float x, float y, float z)
{
    SAlignedMatrix m;
    D3DXMatrixTranslation(&m, x, y, z);
    return m;
}

SAlignedMatrix Product(const SAlignedMatrix& a, const SAlignedMatrix& b)
{
    SAlignedMatrix m;
    D3DXMatrixMultiply(&m, &a, &b);
    return m;
}

} // namespace

TEST_F(AnimeFrameTest, PositionAndScaleKeysBlendLinearlyAtWholeTimes)
{
    CAnimeFrame anime;
    anime.m_PositionKeys = {{0, 0, 0, 0}, {10, 10, 20, 0}, {20, 10, 20, 30}};
    anime.m_ScaleKeys = {{10, 1, 1, 1}, {20, 3, 5, 1}};
    const struct {
        float time;
        float x, y, z;
    } cases[] = {
        {-5, 0, 0, 0},    // before the first key
        {0, 0, 0, 0},     // at the first
        {5, 5, 10, 0},    // halfway
        {5.9f, 5, 10, 0}, // the time counts as a whole number
        {10, 10, 20, 0},  // at a middle key
        {15, 10, 20, 15}, // in the second pair
        {20, 10, 20, 30}, // at the last
        {99, 10, 20, 30}, // after it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        ExpectMatrix(anime.SamplePosition(c.time), Translation(c.x, c.y, c.z));
    }
    SAlignedMatrix scale;
    D3DXMatrixScaling(&scale, 2, 3, 1);
    ExpectMatrix(anime.SampleScale(15), scale);
    D3DXMatrixScaling(&scale, 1, 1, 1);
    ExpectMatrix(anime.SampleScale(0), scale); // before its first key at 10

    // The pair by halving over a longer array.
    std::vector<SVectorKey> keys;
    for (int i = 0; i < 9; ++i)
        keys.push_back({i * i, 0, 0, 0});
    const SKeyPair pair = anime.FindPositionKey(keys.data(), int(keys.size()), 50);
    EXPECT_EQ(pair.first, 7); // 49 ≤ 50 < 64
    EXPECT_EQ(pair.second, 8);
    EXPECT_EQ(anime.FindPositionKey(keys.data(), int(keys.size()), 64).first, 8);
    EXPECT_EQ(anime.FindPositionKey(keys.data(), 0, 3).first, 0); // empty
}

TEST_F(AnimeFrameTest, MatrixKeysTakeTheNextKeyOnlyPastHalfway)
{
    CAnimeFrame anime;
    anime.m_MatrixKeys = {{0, Translation(1, 0, 0)}, {10, Translation(2, 0, 0)},
                          {30, Translation(3, 0, 0)}};
    const struct {
        float time;
        float x;
    } cases[] = {
        {-1, 1}, {5, 1}, {6, 2}, {10, 2}, {19, 2}, {20, 2}, {21, 3}, {40, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(anime.SampleMatrix(c.time).m[3][0], c.x) << "time " << c.time;
}

TEST_F(AnimeFrameTest, RotationKeysAreConjugatedAndSlerped)
{
    CAnimeFrame anime;
    const float s = std::sin(0.7853982f), c = std::cos(0.7853982f); // a quarter turn about z
    anime.m_RotationKeys = {{0, 0, 0, 0, 1}, {10, 0, 0, s, c}};
    SAlignedMatrix expected;
    ExpectMatrix(anime.SampleRotation(10), *static_cast<SAlignedMatrix*>(
                                               D3DXMatrixRotationZ(&expected, -1.5707964f)));
    ExpectMatrix(anime.SampleRotation(5), *static_cast<SAlignedMatrix*>(
                                              D3DXMatrixRotationZ(&expected, -0.7853982f)));
    D3DXMatrixIdentity(&expected);
    ExpectMatrix(anime.SampleRotation(-3), expected);
}

TEST_F(AnimeFrameTest, AnimatedFramesInTheFrameMatrices)
{
    CModel* model = CModel::CreatePlane(2, 2, 2, 2, 1, nullptr);
    ASSERT_NE(model->GetFrame(0), nullptr);
    CFrame* parent = new CFrame();
    Eng_AppendResource(&model->m_Frames, parent);
    CFrame* frame = model->GetFrame(0);
    frame->m_Parent = parent;
    D3DXMatrixTranslation(&frame->m_Transform, 3, 4, 5);
    D3DXMatrixRotationY(&parent->m_Transform, 0.5f);

    CAnimeFrame* anime = new CAnimeFrame();
    Eng_AppendResource(&model->m_Animations, anime);
    frame->SetAnimation(anime);
    anime->m_RotationKeys = {{0, 0, 0, 0, 1}, {10, 0, 0, 1, 0}};

    // Rotation keys alone: the transform's translation joins the rotation.
    SAlignedMatrix expected = anime->SampleRotation(4);
    expected.m[3][0] += 3;
    expected.m[3][1] += 4;
    expected.m[3][2] += 5;
    SAlignedMatrix local;
    model->GetFrameAnimationMatrix(local, 0, 4.0f);
    ExpectMatrix(local, expected);

    // Scale, rotation and position multiply in that order.
    anime->m_ScaleKeys = {{0, 2, 2, 2}};
    anime->m_PositionKeys = {{0, 0, 0, 0}, {10, 10, 0, 0}};
    expected = Product(Product(anime->SampleScale(4), anime->SampleRotation(4)),
                       anime->SamplePosition(4));
    model->GetFrameAnimationMatrix(local, 0, 4.0f);
    ExpectMatrix(local, expected);

    // The combined matrix runs up the chain; the mesh hangs from it in world space.
    model->SetPosition(0, 0, 7);
    model->UpdateTransform(4.0f);
    ExpectMatrix(frame->m_Local, expected);
    ExpectMatrix(frame->GetMatrix(), Product(expected, parent->m_Transform));
    SAlignedMatrix meshWorld;
    model->GetMeshWorldMatrix(0, meshWorld);
    ExpectMatrix(meshWorld, Product(frame->GetMatrix(), Translation(0, 0, 7)));

    // A matrix key outranks every other kind.
    anime->m_MatrixKeys = {{0, Translation(9, 9, 9)}};
    model->GetFrameAnimationMatrix(local, 0, 4.0f);
    ExpectMatrix(local, Translation(9, 9, 9));

    // A frame without animation keeps its transform; a position past the end gives the identity.
    model->GetFrameAnimationMatrix(local, 1, 4.0f);
    ExpectMatrix(local, parent->m_Transform);
    model->GetFrameAnimationMatrix(local, 5, 4.0f);
    D3DXMatrixIdentity(&expected);
    ExpectMatrix(local, expected);
    model->Release();
}
