// Meshes: angle-weighted normals from the triangles, and the lines of the world box.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/texture.h"
#include "null_device_fixture.h"
#include "platform/d3d9/d3d9_test_hooks.h"

namespace {

class MeshGeometryTest : public NullDeviceTest {};

void ExpectVector(const SVector3& v, float x, float y, float z, float tol = 1e-5f)
{
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
    EXPECT_NEAR(v.z, z, tol);
}

} // namespace

TEST_F(MeshGeometryTest, NormalsAreWeightedByTheAngleAtEachVertex)
{
    // Two triangles meet at the origin and at (0, 1, 0): one in the plane z = 0 (a right angle at
    // the origin, 45 degrees at (0, 1, 0)), one in the plane x = 0 (45 degrees at the origin, a
    // right angle at (0, 1, 0)). Vertex 4 belongs to no triangle.
    CMesh mesh;
    mesh.AllocateStaging(5, 6);
    const float p[5][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 1}, {7, 7, 7}};
    for (int i = 0; i < 5; ++i) {
        Eng_InitVector3(mesh.m_Vertices[i].position, p[i][0], p[i][1], p[i][2]);
        Eng_InitVector3(mesh.m_Vertices[i].normal, 9, 9, 9);
    }
    const uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
    std::memcpy(mesh.m_Indices, indices, sizeof indices);
    mesh.ComputeNormals();
    const float r5 = std::sqrt(5.0f);
    ExpectVector(mesh.m_Vertices[0].normal, 1 / r5, 0, 2 / r5); // 90° of (0,0,1), 45° of (1,0,0)
    ExpectVector(mesh.m_Vertices[1].normal, 0, 0, 1);
    ExpectVector(mesh.m_Vertices[2].normal, 2 / r5, 0, 1 / r5);
    ExpectVector(mesh.m_Vertices[3].normal, 1, 0, 0);
    ExpectVector(mesh.m_Vertices[4].normal, 0, 0, 0);

    // The factory plane's own normals come back from its triangles.
    CModel* plane = CModel::CreatePlane(10, 10, 3, 3, 1, nullptr);
    CMesh* m = plane->GetMesh(0);
    for (int i = 0; i < m->m_VertexCount; ++i)
        Eng_ZeroVector3(m->m_Vertices[i].normal);
    m->ComputeNormals();
    for (int i = 0; i < m->m_VertexCount; ++i)
        ExpectVector(m->m_Vertices[i].normal, 0, 0, -1);
    plane->Release();
}

TEST_F(MeshGeometryTest, BoundsAreTwelveLinesOfTheWorldBox)
{
    Eng_LoadVertexShaders(); // three empty shaders: drawing binds the first
    CModel* model = CModel::CreatePlane(10, 20, 2, 2, 1, nullptr);
    CModel* second = CModel::CreatePlane(4, 4, 2, 2, 1, nullptr);
    CMesh* extra = second->GetMesh(0);
    extra->AddRef();
    Eng_AppendResource(&model->m_Meshes, extra); // a model of two meshes
    model->SetPosition(100, 0, 0);
    model->UpdateTransform(0.0f);

    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(g_Device->CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture),
              D3D_OK);
    // A texture bound on stage 0 as the cache records it (the record itself is never read).
    g_Device->SetTexture(0, texture);
    static char standIn;
    g_BoundTextures[0] = reinterpret_cast<CTexture*>(&standIn);
    g_CurrentVertexShader = 0;

    ASSERT_TRUE(D3D9_StartDrawLog(g_Device));
    model->DrawBounds(0xFF00FF00u);
    std::vector<SDrawRecord> draws;
    ASSERT_TRUE(D3D9_GetDrawLog(g_Device, draws));
    ASSERT_EQ(draws.size(), 2u); // one per mesh
    const SDrawRecord& d = draws[0];
    EXPECT_EQ(d.type, D3DPT_LINELIST);
    EXPECT_EQ(d.primitiveCount, 12u);
    EXPECT_EQ(d.stride, 16u);
    EXPECT_EQ(d.fvf, D3DFVF_XYZ | D3DFVF_DIFFUSE);
    EXPECT_EQ(d.textures[0], nullptr);
    EXPECT_EQ(g_BoundTextures[0], nullptr);
    EXPECT_EQ(g_CurrentVertexShader, -1);
    ASSERT_EQ(d.bytes.size(), 24u * 16u);
    int alongX = 0;
    for (int line = 0; line < 12; ++line) {
        float a[3], b[3];
        uint32_t ca, cb;
        std::memcpy(a, &d.bytes[size_t(line) * 32], 12);
        std::memcpy(&ca, &d.bytes[size_t(line) * 32 + 12], 4);
        std::memcpy(b, &d.bytes[size_t(line) * 32 + 16], 12);
        std::memcpy(&cb, &d.bytes[size_t(line) * 32 + 28], 4);
        EXPECT_EQ(ca, 0xFF00FF00u);
        EXPECT_EQ(cb, 0xFF00FF00u);
        int differ = 0;
        for (int k = 0; k < 3; ++k)
            differ += a[k] != b[k];
        EXPECT_LE(differ, 1) << "line " << line; // along one axis (the plane is flat in z)
        if (a[0] != b[0]) {
            ++alongX;
            EXPECT_FLOAT_EQ(std::fmin(a[0], b[0]), 95.0f); // the world box, moved with the model
            EXPECT_FLOAT_EQ(std::fmax(a[0], b[0]), 105.0f);
        }
    }
    EXPECT_EQ(alongX, 4);

    // A model with a frame tree draws no bounds.
    model->CreateFrameTree(nullptr, 0, 1, 1, nullptr);
    ASSERT_EQ(model->m_TreeFrames.count, 1u);
    ASSERT_TRUE(D3D9_StartDrawLog(g_Device));
    model->DrawBounds(0xFFFFFFFFu);
    ASSERT_TRUE(D3D9_GetDrawLog(g_Device, draws));
    EXPECT_TRUE(draws.empty());

    g_Device->SetTexture(0, nullptr);
    texture->Release();
    model->Release();
    second->Release();
}
