// Models: the transform and world matrix, relative rotations, billboards, screen projection, the
// per-mesh setters and the frame chain.
#include <gtest/gtest.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/frame.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture.h"
#include "null_device_fixture.h"

namespace {

using ModelTest = NullDeviceTest;

SVector3 V(float x, float y, float z)
{
    return SVector3{{x, y, z}};
}

void ExpectVector(const SVector3& v, float x, float y, float z, float tol = 1e-6f)
{
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
    EXPECT_NEAR(v.z, z, tol);
}

// Compares element by element, so a failure names the row and column that differ.
void ExpectMatrix(const SAlignedMatrix& a, const SAlignedMatrix& b, float tol = 1e-6f)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(a.m[r][c], b.m[r][c], tol) << r << "," << c;
}

} // namespace

// Setters change the model's stored transform, and UpdateTransform turns it into m_World, so each
// check of the matrix comes after that call.
TEST_F(ModelTest, TransformGivesScaleRotationAndTranslation)
{
    CModel* model = CModel::CreatePlane(2, 2, 2, 2, 1, nullptr);
    // A fresh model draws with scale 1 and the identity.
    model->UpdateTransform(0.0f);
    SAlignedMatrix identity;
    Eng_SetMatrixIdentity(identity);
    ExpectMatrix(model->m_World, identity);

    model->ResetTransform();
    model->SetPosition(10, 20, 30);
    model->SetScale(2, 2, 2);
    model->UpdateTransform(0.0f);
    SAlignedMatrix expected;
    Eng_MatrixScaling(expected, 2, 2, 2);
    // Vectors are rows here, so the translation sits in the fourth row of the matrix.
    expected.m[3][0] = 10;
    expected.m[3][1] = 20;
    expected.m[3][2] = 30;
    ExpectMatrix(model->m_World, expected);
    // The factory's single frame is the identity: the mesh matrix is the model's.
    SAlignedMatrix meshWorld;
    model->GetMeshWorldMatrix(0, meshWorld);
    ExpectMatrix(meshWorld, expected);
    // The mesh box moved with it.
    ExpectVector(model->GetMesh(0)->m_WorldCorners[7], 12, 22, 30);

    // Scale applies along the model's own axes: S × R.
    model->ResetTransform();
    // Scale comes first: (1, 0, 0) is stretched to (3, 0, 0) and then turned to (0, 3, 0). With
    // the turn first, the x scale would miss the tip and leave it at (0, 1, 0).
    model->SetScale(3, 1, 1);
    model->SetRotationZ(0x4000);
    model->UpdateTransform(0.0f);
    SVector3 tip;
    const SVector3 x = V(1, 0, 0);
    D3DXVec3TransformCoord(&tip, &x, &model->m_World);
    ExpectVector(tip, 0, 3, 0, 1e-5f);
    model->Release();
}

// SetRoll, SetPitch and SetYaw turn the axes the model already has, so ResetTransform is needed
// before each independent check.
TEST_F(ModelTest, RelativeRotationsTurnAboutTheModelsOwnAxes)
{
    CModel* model = CModel::CreatePlane(2, 2, 2, 2, 1, nullptr);
    model->ResetTransform();
    model->SetRoll(0x2000); // SetRotationZ: the world rotation of Eng_MatrixRotationZ
    SAlignedMatrix rz;
    Eng_MatrixRotationZ(rz, 0x2000);
    // The rows of a rotation matrix are the model's axes: row 0 is right and row 1 is up.
    ExpectVector(model->m_Right, rz.m[0][0], rz.m[0][1], rz.m[0][2]);
    ExpectVector(model->m_Up, rz.m[1][0], rz.m[1][1], rz.m[1][2]);
    // Then about the already turned x axis: the right axis stays, up and direction turn.
    const SVector3 right = model->m_Right;
    model->SetPitch(0x4000);
    ExpectVector(model->m_Right, right.x, right.y, right.z);
    // After a quarter turn of pitch, the direction is the old up axis negated and up is the old
    // direction, (0, 0, 1).
    ExpectVector(model->m_Direction, -rz.m[1][0], -rz.m[1][1], -rz.m[1][2], 1e-6f);
    ExpectVector(model->m_Up, 0, 0, 1, 1e-6f);

    model->ResetTransform();
    model->SetYaw(0x4000);
    EXPECT_EQ(model->GetYaw(), 0x4000);
    EXPECT_EQ(model->GetPitch(), 0);
    model->ResetTransform();
    model->SetPitch(-0x1000); // nose up by 1/16 turn
    // GetPitch has the opposite sign to SetPitch: -0x1000 reads back as 0x1000, within one step
    // because the angle is recovered from the float axes.
    EXPECT_NEAR(model->GetPitch(), 0x1000, 1);
    model->ResetTransform();
    model->SetRoll(0x1000);
    EXPECT_NEAR(model->GetRoll(), 0x1000, 1);
    model->Release();
}

// The camera stands on the negative z side, so the billboard's direction must become (0, 0, -1).
// It has to be applied before UpdateTransform, which turns the billboard.
TEST_F(ModelTest, BillboardTurnsItsZAxisToTheCamera)
{
    CCamera* camera = CCamera::Create();
    camera->SetPerspective(60, 1, 1000, 0);
    camera->Reset();
    camera->LookAt(V(0, 0, -100), V(0, 0, 0), nullptr);
    camera->UpdateViewMatrix();
    camera->Apply();
    CModel* billboard = CModel::CreateBillboard(10, 10, nullptr);
    billboard->UpdateTransform(0.0f);
    ExpectVector(billboard->m_Direction, 0, 0, -1);
    ExpectVector(billboard->m_Up, 0, 1, 0);
    billboard->Release();
    camera->Release();
}

TEST_F(ModelTest, ProjectToScreen)
{
    CCamera* camera = CCamera::Create();
    camera->SetOrthographic(1280, 720, 1, 1000);
    camera->Reset();
    camera->LookAt(V(0, 0, -500), V(0, 0, 0), nullptr);
    camera->UpdateViewMatrix();
    camera->Apply();
    CModel* model = CModel::CreatePlane(2, 2, 2, 2, 1, nullptr);
    // Filled with -1 so that a component left unwritten would show.
    SVector3 screen{{-1, -1, -1}};
    float w = 0;
    ASSERT_TRUE(model->ProjectToScreen(screen, &w));
    // The origin lands in the middle of 1280 × 720. It is 500 in front of the eye, with planes at
    // 1 and 1000, so its depth is (500 - 1) / (1000 - 1).
    ExpectVector(screen, 640, 360, 499.0f / 999.0f, 1e-4f);
    EXPECT_FLOAT_EQ(w, 1.0f);
    // The move needs no UpdateTransform, as the projection reads the position itself: x is 640 +
    // 320 = 960 and y is 360 - 180 = 180.
    model->SetPosition(320, 180, 0); // right and up: x grows, y falls
    ASSERT_TRUE(model->ProjectToScreen(screen, nullptr));
    EXPECT_NEAR(screen.x, 960, 1e-3f);
    EXPECT_NEAR(screen.y, 180, 1e-3f);

    camera->SetPerspective(60, 1, 1000, 0);
    // A new projection has to be followed by UpdateViewMatrix and Apply before the model's
    // projection uses it.
    camera->UpdateViewMatrix();
    camera->Apply();
    model->SetPosition(0, 0, -600); // behind the eye
    // Marker values: a point behind the eye returns false and must leave the output as it was.
    screen = V(7, 7, 7);
    EXPECT_FALSE(model->ProjectToScreen(screen, &w));
    ExpectVector(screen, 7, 7, 7);
    model->SetPosition(0, 0, 0);
    ASSERT_TRUE(model->ProjectToScreen(screen, nullptr));
    ExpectVector(screen, 640, 360, screen.z, 1e-3f);

    // The view position is the position in camera space.
    SVector3 inView;
    model->SetPosition(1, 2, 3);
    model->GetViewPosition(inView);
    // The eye is at z = -500 looking along +z, so only z shifts: 3 + 500 = 503.
    ExpectVector(inView, 1, 2, 503, 1e-4f);

    // Under an orthographic camera the screen point maps back to the world.
    camera->SetOrthographic(1280, 720, 1, 1000);
    camera->UpdateViewMatrix();
    camera->Apply();
    SVector3 world;
    // Reverses the earlier projection: (960, 180) leads back to (320, 180). Without perspective
    // the depth of 0.5 has no effect on x and y.
    Eng_ScreenToWorld(world, V(960, 180, 0.5f));
    EXPECT_NEAR(world.x, 320, 1e-2f);
    EXPECT_NEAR(world.y, 180, 1e-2f);
    model->Release();
    camera->Release();
}

TEST_F(ModelTest, PerMeshSettersReachOneMeshOrAll)
{
    CModel* model = CModel::CreatePlane(2, 2, 2, 2, 1, nullptr);
    // A second mesh with two materials, to tell one from all.
    CMesh* extra = new CMesh();
    Eng_AppendResource(&extra->m_Materials, new CMaterial());
    Eng_AppendResource(&extra->m_Materials, new CMaterial());
    // The list takes over the new mesh, so the test never releases it itself.
    Eng_AppendResource(&model->m_Meshes, extra);
    CMesh* first = model->GetMesh(0);

    // Alpha is the first argument but the last component: 0.5 ends up in d[3] and red in d[0]. The
    // -1 selects all meshes.
    model->SetMaterialColor(0.5f, 1, 0, 0, -1);
    for (CMesh* mesh : {first, extra})
        for (CListBase* m = mesh->m_Materials.first; m; m = m->GetNext()) {
            const float* d = static_cast<CMaterial*>(m)->GetDiffuse();
            EXPECT_EQ(d[0], 1.0f);
            EXPECT_EQ(d[1], 0.0f);
            EXPECT_EQ(d[3], 0.5f);
        }
    model->SetMeshTextureScrollU(0.25f, 1);
    EXPECT_EQ(first->m_ScrollU, 0.0f);
    EXPECT_EQ(extra->m_ScrollU, 0.25f);
    model->SetMeshVisible(0, 7); // out of range: every mesh
    EXPECT_EQ(first->m_Visible, 0);
    EXPECT_EQ(extra->m_Visible, 0);

    CTexture* texture = new CTexture();
    // Stage 0 of the second material in the second mesh. Only that material takes a reference,
    // which brings the count to 2.
    model->SetMaterialTexture(0, texture, 1, 1);
    EXPECT_EQ(static_cast<CMaterial*>(extra->m_Materials.last)->GetTexture(0), texture);
    EXPECT_EQ(static_cast<CMaterial*>(extra->m_Materials.first)->GetTexture(0), nullptr);
    EXPECT_EQ(texture->GetRefCount(), 2);
    // Stores a number in the stage table rather than a texture pointer, here in all materials of
    // all meshes.
    model->SetMeshStageTexture(3, 42, -1, -1);
    EXPECT_EQ(static_cast<CMaterial*>(extra->m_Materials.first)->m_StageTable[3], 42u);

    // Stripping keeps only the transform; a stripped model can follow another.
    CModel* leader = CModel::CreatePlane(2, 2, 2, 2, 1, nullptr);
    // A model that still has its meshes is refused as a follower, so StripMeshes has to come
    // first. A second strip returns false because nothing is left to remove.
    EXPECT_FALSE(leader->AttachFollower(model));
    EXPECT_TRUE(model->StripMeshes());
    EXPECT_FALSE(model->StripMeshes());
    // Stripping released the materials, and with them the reference to the texture.
    EXPECT_EQ(texture->GetRefCount(), 1);
    EXPECT_EQ(extra->m_Materials.count, 0u);
    EXPECT_TRUE(leader->AttachFollower(model));
    EXPECT_EQ(model->GetRefCount(), 2);
    leader->SetPosition(5, 6, 7);
    leader->UpdateTransform(0.0f);
    // The leader's update also wrote the follower's world matrix; the follower's own
    // UpdateTransform was not called.
    EXPECT_EQ(model->m_World.m[3][1], 6.0f);
    texture->Release();
    model->Release();
    leader->Release(); // drops the follower's last reference
}

TEST_F(ModelTest, FrameChainsCombineFromTheFrameUp)
{
    CFrame* a = new CFrame();
    CFrame* b = new CFrame();
    CFrame* c = new CFrame();
    a->m_Parent = b;
    b->m_Parent = c;
    D3DXMatrixScaling(&a->m_Transform, 2, 2, 2);
    D3DXMatrixRotationZ(&b->m_Transform, 1.0f);
    D3DXMatrixTranslation(&c->m_Transform, 5, 0, 0);
    SResourceList frames;
    for (CFrame* f : {a, b, c})
        Eng_AppendResource(&frames, f);
    // The child stands before its parents in the list, so its result must not depend on the
    // parents having been combined earlier.
    Eng_UpdateFrameMatrices(frames);
    SAlignedMatrix expected;
    D3DXMatrixMultiply(&expected, &a->m_Transform, &b->m_Transform);
    // The output may also be an input here, since D3DXMatrixMultiply allows it. The order is the
    // frame's own matrix, then its parent's, then the grandparent's.
    D3DXMatrixMultiply(&expected, &expected, &c->m_Transform);
    ExpectMatrix(a->GetMatrix(), expected, 1e-6f);
    // The last frame has no parent, so its combined matrix is its own transform.
    ExpectMatrix(c->GetMatrix(), c->m_Transform);
    Eng_ReleaseResourceList(&frames);
}

// Setting one axis rebuilds the others so that they stay at right angles. For direction (1, 0, 0)
// up is kept, and right becomes up × direction = (0, 0, -1).
TEST_F(ModelTest, AxisSetters)
{
    CModel* model = CModel::CreatePlane(2, 2, 2, 2, 1, nullptr);
    model->SetDirection(V(1, 0, 0));
    ExpectVector(model->m_Right, 0, 0, -1);
    ExpectVector(model->m_Up, 0, 1, 0);
    model->ResetTransform();
    model->SetUpAxis(V(0, 0, -2));
    // The up axis is normalised from length 2 to 1, and the direction follows as right × up = (0,
    // 1, 0).
    ExpectVector(model->m_Up, 0, 0, -1);
    ExpectVector(model->m_Direction, 0, 1, 0);
    ExpectVector(model->m_Right, 1, 0, 0);
    model->ResetTransform();
    model->SetRightAxis(V(0, 0, 2));
    // The right axis keeps the length it was given, unlike up, while the direction derived from it
    // has length 1.
    ExpectVector(model->m_Right, 0, 0, 2);
    ExpectVector(model->m_Direction, -1, 0, 0);
    ExpectVector(model->m_Up, 0, 1, 0);

    SAlignedMatrix rows;
    const float values[16] = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 7, 8, 9, 1};
    Eng_CopyMatrix(rows, values);
    // The rows supply right, up, direction and position in that order, so the position is replaced
    // as well.
    model->SetMatrixRows(rows);
    ExpectVector(model->m_Right, 0, 1, 0);
    ExpectVector(model->m_Position, 7, 8, 9);
    // A quarter turn about z as a quaternion, as the conjugate's matrix rows.
    const float h = 0.70710677f, q[4] = {0, 0, h, h};
    model->SetQuaternion(q);
    // The quaternion itself would take right to (0, 1, 0); using its conjugate turns the other way
    // and gives (0, -1, 0).
    ExpectVector(model->m_Right, 0, -1, 0, 1e-6f);
    model->Release();
}
