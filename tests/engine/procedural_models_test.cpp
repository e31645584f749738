// The model factories: vertices, texture coordinates, indices, names and refused arguments.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <vector>

#include "engine/debug_log.h"
#include "engine/graphics/frame.h"
#include "engine/graphics/light.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture_deferred.h"
#include "null_device_fixture.h"
#include "platform/d3d9/d3d9_3d_test_hooks.h"
#include "tests/support/test_paths.h"

namespace {

class ProceduralModelsTest : public NullDeviceTest {};

// Checks with EXPECT because gtest's fatal ASSERT macros need a function returning void; on a
// wrong count the test is marked failed but goes on with mesh 0.
CMesh* OnlyMesh(CModel* model)
{
    EXPECT_EQ(model->GetMeshCount(), 1);
    return model->GetMesh(0);
}

CMaterial* OnlyMaterial(CMesh* mesh)
{
    EXPECT_EQ(mesh->m_Materials.count, 1u);
    return static_cast<CMaterial*>(mesh->m_Materials.first);
}

std::vector<uint16_t> Indices(const CMesh* mesh)
{
    return std::vector<uint16_t>(mesh->m_Indices, mesh->m_Indices + mesh->m_IndexCount);
}

} // namespace

TEST_F(ProceduralModelsTest, PlaneOfFourPoints)
{
    CModel* model = CModel::CreatePlane(100.0f, 50.0f, 2, 2, 1.0f, nullptr);
    CMesh* mesh = OnlyMesh(model);
    ASSERT_EQ(mesh->m_VertexCount, 4);
    ASSERT_EQ(mesh->m_IndexCount, 6);
    // The plane is centred on the origin, so width 100 gives x from −50 to 50 and height 50 gives
    // y from −25 to 25. Rows start at the bottom, where v is 1, and v falls to 0 at the top.
    struct Expected {
        float x, y, u, v;
    } expected[4] = {{-50, -25, 0, 1}, {50, -25, 1, 1}, {-50, 25, 0, 0}, {50, 25, 1, 0}};
    for (int i = 0; i < 4; ++i) {
        const SModelVertex& v = mesh->m_Vertices[i];
        EXPECT_EQ(v.position.x, expected[i].x) << i;
        EXPECT_EQ(v.position.y, expected[i].y) << i;
        EXPECT_EQ(v.position.z, 0.0f);
        EXPECT_EQ(v.uv0.x, expected[i].u) << i;
        EXPECT_EQ(v.uv0.y, expected[i].v) << i;
        EXPECT_EQ(v.uv1.y, expected[i].v);
        EXPECT_EQ(v.normal.z, -1.0f);
        EXPECT_EQ(v.normal2.z, -1.0f);
        EXPECT_EQ(v.position2.x, v.position.x);
        EXPECT_EQ(v.color, 0xFFFFFFFFu);
    }
    // One cell gives two triangles. With m as its first vertex and o as the one a row above, the
    // order is o, m + 1, m, then o + 1, m + 1, o; here m = 0 and o = 2.
    EXPECT_EQ(Indices(mesh), (std::vector<uint16_t>{2, 1, 0, 3, 1, 2}));
    CMaterial* material = OnlyMaterial(mesh);
    EXPECT_EQ(material->GetStartIndex(), 0);
    EXPECT_EQ(material->GetTriangleCount(), 2);
    EXPECT_EQ(mesh->m_VertexType, 0);
    // The size adds 4 vertices of 36 bytes, 6 indices of 2 bytes and a fixed 2588, which makes
    // 2744.
    EXPECT_EQ(mesh->GetByteSize(), 4 * 36 + 6 * 2 + 2588);
    EXPECT_EQ(model->m_Frames.count, 1u);
    EXPECT_EQ(mesh->m_Frame, model->m_RootFrame);
    EXPECT_EQ(g_ModelList.last, model);

    // The device buffers hold the type-0 layout: position, normal, colour, uv.
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(D3D9_ReadVertexBuffer(mesh->m_VertexBuffer, bytes));
    ASSERT_EQ(bytes.size(), 4u * 36u);
    float f[9];
    uint32_t color = 0;
    // Vertex 3 starts at byte 108. Its first 24 bytes are the six floats of position and normal,
    // the next 4 the colour and the last 8 the uv pair, so the floats are copied in two pieces
    // around the colour.
    std::memcpy(f, &bytes[36 * 3], 24);
    std::memcpy(&color, &bytes[36 * 3 + 24], 4);
    std::memcpy(&f[6], &bytes[36 * 3 + 28], 8);
    EXPECT_EQ(f[0], 50.0f);
    EXPECT_EQ(f[1], 25.0f);
    EXPECT_EQ(f[5], -1.0f);
    EXPECT_EQ(color, 0xFFFFFFFFu);
    EXPECT_EQ(f[6], 1.0f);
    EXPECT_EQ(f[7], 0.0f);
    ASSERT_TRUE(D3D9_ReadIndexBuffer(mesh->m_IndexBuffer, bytes));
    ASSERT_EQ(bytes.size(), 12u);
    // Indices are 16 bits wide and little-endian, so byte 0 is the low half of the first index and
    // byte 10 that of the sixth; both are 2 in the list above.
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[10], 2);
    model->Release();
}

TEST_F(ProceduralModelsTest, PlaneGridAndTextureScale)
{
    CModel* model = CModel::CreatePlane(30.0f, 20.0f, 4, 3, 2.0f, nullptr);
    CMesh* mesh = OnlyMesh(model);
    ASSERT_EQ(mesh->m_VertexCount, 12);
    ASSERT_EQ(mesh->m_IndexCount, 6 * 3 * 2);
    // Texture scale 2 spreads u from −0.5 to 1.5 and v from 1.5 (row 0) to −0.5.
    EXPECT_FLOAT_EQ(mesh->m_Vertices[0].uv0.x, -0.5f);
    EXPECT_FLOAT_EQ(mesh->m_Vertices[3].uv0.x, 1.5f);
    EXPECT_FLOAT_EQ(mesh->m_Vertices[0].uv0.y, 1.5f);
    EXPECT_FLOAT_EQ(mesh->m_Vertices[11].uv0.y, -0.5f);
    // Vertex 5 is 1 × 4 + 1. Columns lie 30 / 3 = 10 apart, so x is −15 + 10 = −5, and rows lie 20
    // / 2 = 10 apart, so y is −10 + 10 = 0.
    EXPECT_FLOAT_EQ(mesh->m_Vertices[5].position.x, -5.0f); // column 1 of 0..3 over 30 units
    EXPECT_FLOAT_EQ(mesh->m_Vertices[5].position.y, 0.0f);  // row 1 of 0..2 over 20 units
    // The last cell: m = 1 × 4 + 2, o = m + 4.
    const std::vector<uint16_t> all = Indices(mesh);
    EXPECT_EQ(std::vector<uint16_t>(all.end() - 6, all.end()),
              (std::vector<uint16_t>{10, 7, 6, 11, 7, 10}));
    EXPECT_EQ(OnlyMaterial(mesh)->GetTriangleCount(), 12);
    model->Release();
}

TEST_F(ProceduralModelsTest, RefusedArgumentsGiveAnEmptyRegisteredModel)
{
    const uint32_t before = g_ModelList.count;
    // Each call misses one limit by one: a plane with 1 column, a plane with 1 row, a sphere with
    // 2 rings and a sphere with 2 segments, so the limits are tested separately.
    CModel* planes[2] = {CModel::CreatePlane(10, 10, 1, 2, 1, nullptr),
                         CModel::CreatePlaneWithVertexType(10, 10, 2, 1, 1, nullptr, 0)};
    CModel* spheres[2] = {CModel::CreateSphere(1, 1, 1, 2, 4, nullptr),
                          CModel::CreateSphere(1, 1, 1, 3, 2, nullptr)};
    // A refusal still returns a registered model without frame or mesh, so callers may update,
    // draw and release it without a null check.
    for (CModel* m : {planes[0], planes[1], spheres[0], spheres[1]}) {
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->GetMeshCount(), 0);
        EXPECT_EQ(m->m_RootFrame, nullptr);
        m->UpdateTransform(0.0f);
        m->Draw(); // draws nothing
    }
    EXPECT_EQ(g_ModelList.count, before + 4);
    // A refused model does not use up a name.
    CModel* plane = CModel::CreatePlane(10, 10, 2, 2, 1, nullptr);
    EXPECT_STREQ(plane->GetMesh(0)->m_Name, "Mesh_Plane_00");
    for (CModel* m : {planes[0], planes[1], spheres[0], spheres[1], plane})
        m->Release();
    EXPECT_EQ(g_ModelList.count, before);
}

TEST_F(ProceduralModelsTest, LogLinesAreTheEnginesOwn)
{
    g_LogFilePath = testsupport::ScratchDir("procedural_models_log") + "/engine.log";
    // A log left by an earlier run could satisfy the searches below, so it is removed first.
    std::remove(g_LogFilePath.c_str());
    CModel* models[3] = {CModel::CreatePlane(10, 10, 1, 2, 1, nullptr),
                         CModel::CreateSphere(1, 1, 1, 2, 4, nullptr),
                         CModel::CreateBillboard(1, 1, nullptr)};
    char created[64], released[64];
    // The log prints the low 32 bits of the model's address as its ID. The expected lines are
    // built while the models still exist; models[0] is the refused plane and models[2] the
    // billboard.
    std::snprintf(created, sizeof(created), "? CreateModel   / ID [0x%08X] / Error: ",
                  unsigned(reinterpret_cast<uintptr_t>(models[0])));
    std::snprintf(released, sizeof(released), "? ReleaseModel / ID [0x%08X]\n",
                  unsigned(reinterpret_cast<uintptr_t>(models[2])));
    for (CModel* m : models)
        m->Release();
    std::ifstream in(g_LogFilePath);
    std::stringstream log;
    log << in.rdbuf();
    g_LogFilePath.clear();
    for (const char* line : {(const char*)created,
                             "Error: a plane needs at least 2 columns and 2 rows\n",
                             "Error: a sphere needs at least 3 rings and 3 segments\n",
                             (const char*)released,
                             "Vertex 4, Index 6, ("})
        EXPECT_NE(log.str().find(line), std::string::npos) << line;
}

TEST_F(ProceduralModelsTest, SphereRingsSegmentsAndSeam)
{
    CModel* model = CModel::CreateSphere(1.0f, 1.0f, 1.0f, 3, 4, nullptr);
    CMesh* mesh = OnlyMesh(model);
    // Three rings of 4 + 1 vertices make 15, because the seam column is stored twice: its
    // positions match, but u is 1 at one end and 0 at the other. Two bands of four cells with 6
    // indices each make 48.
    ASSERT_EQ(mesh->m_VertexCount, 15);
    ASSERT_EQ(mesh->m_IndexCount, 48);
    for (int j = 0; j < 5; ++j) {
        const SVector3& top = mesh->m_Vertices[j].position;
        const SVector3& bottom = mesh->m_Vertices[10 + j].position;
        EXPECT_NEAR(top.y, 1.0f, 1e-6f);
        EXPECT_NEAR(top.x, 0.0f, 1e-6f);
        EXPECT_NEAR(bottom.y, -1.0f, 1e-6f);
        EXPECT_NEAR(bottom.z, 0.0f, 1e-6f);
        EXPECT_FLOAT_EQ(mesh->m_Vertices[j].uv0.x, 1.0f - j / 4.0f);
        EXPECT_NEAR(mesh->m_Vertices[j].uv0.y, 0.0f, 1e-6f);
        EXPECT_NEAR(mesh->m_Vertices[10 + j].uv0.y, 1.0f, 1e-6f);
    }
    // The equator: rotated about x by a quarter turn, then about y by 2π − j × π/2.
    const float expected[5][2] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}, {0, 1}}; // (x, z)
    for (int j = 0; j < 5; ++j) {
        const SModelVertex& v = mesh->m_Vertices[5 + j];
        EXPECT_NEAR(v.position.x, expected[j][0], 1e-6f) << j;
        EXPECT_NEAR(v.position.y, 0.0f, 1e-6f) << j;
        EXPECT_NEAR(v.position.z, expected[j][1], 1e-6f) << j;
        EXPECT_NEAR(v.normal.x, expected[j][0], 1e-6f);
        EXPECT_FLOAT_EQ(v.uv0.y, 0.5f);
    }
    const std::vector<uint16_t> all = Indices(mesh);
    // Cells use o = m + 5: the first has m = 0 and o = 5, the last m = 8 and o = 13, and both
    // follow the order m, m + 1, o, then m + 1, o + 1, o.
    EXPECT_EQ(std::vector<uint16_t>(all.begin(), all.begin() + 6),
              (std::vector<uint16_t>{0, 1, 5, 1, 6, 5}));
    EXPECT_EQ(std::vector<uint16_t>(all.end() - 6, all.end()),
              (std::vector<uint16_t>{8, 9, 13, 9, 14, 13}));
    model->Release();

    // Radii scale the axes; the normals stay unit length.
    CModel* egg = CModel::CreateSphere(2.0f, 3.0f, 4.0f, 5, 8, nullptr);
    // Eight segments make 9 vertices a ring, so this is column 2 of ring 2, the equator. Its angle
    // of 2π − 2 × π/4 points along −x, which the x radius scales to −2.
    const SModelVertex& v = OnlyMesh(egg)->m_Vertices[2 * 9 + 2];
    EXPECT_NEAR(v.position.x, -2.0f, 1e-5f);
    EXPECT_NEAR(Eng_LengthVector3(v.normal), 1.0f, 1e-6f);
    EXPECT_NEAR(OnlyMesh(egg)->m_BoundsMax.z, 4.0f, 1e-5f);
    egg->Release();
}

TEST_F(ProceduralModelsTest, BillboardFacesTheCameraAndTakesItsOwnCounter)
{
    CModel* billboard = CModel::CreateBillboard(8.0f, 4.0f, nullptr);
    EXPECT_EQ(billboard->m_Billboard, 1);
    CMesh* mesh = OnlyMesh(billboard);
    const float expected[4][4] = {{-4, 2, 0, 0}, {4, 2, 1, 0}, {-4, -2, 0, 1}, {4, -2, 1, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(mesh->m_Vertices[i].position.x, expected[i][0]);
        EXPECT_EQ(mesh->m_Vertices[i].position.y, expected[i][1]);
        EXPECT_EQ(mesh->m_Vertices[i].uv0.x, expected[i][2]);
        EXPECT_EQ(mesh->m_Vertices[i].uv0.y, expected[i][3]);
    }
    EXPECT_EQ(Indices(mesh), (std::vector<uint16_t>{0, 1, 2, 2, 1, 3}));

    // Names: one counter per kind, shared by the two plane factories.
    CModel* p0 = CModel::CreatePlane(1, 1, 2, 2, 1, nullptr);
    CModel* s0 = CModel::CreateSphere(1, 1, 1, 3, 3, nullptr);
    CModel* p1 = CModel::CreatePlaneWithVertexType(1, 1, 2, 2, 1, nullptr, 0);
    EXPECT_STREQ(p0->GetMesh(0)->m_Name, "Mesh_Plane_00");
    EXPECT_STREQ(p0->m_RootFrame->GetName(), "Frame_Plane_00");
    EXPECT_STREQ(p1->GetMesh(0)->m_Name, "Mesh_Plane_01");
    EXPECT_STREQ(p1->m_RootFrame->GetName(), "Frame_Plane_01");
    EXPECT_STREQ(s0->GetMesh(0)->m_Name, "Mesh_Sphere_00");
    EXPECT_STREQ(mesh->m_Name, "Mesh_Billboard_00");
    EXPECT_EQ(p1->FindMeshByName("Mesh_Plane_01"), 0);
    EXPECT_EQ(p1->FindFrameByName("Frame_Plane_00"), -1);
    for (CModel* m : {billboard, p0, s0, p1})
        m->Release();
}

TEST_F(ProceduralModelsTest, PlaneWithTheSecondTextureLayout)
{
    CModel* model = CModel::CreatePlaneWithVertexType(2, 2, 2, 2, 1, nullptr, 1);
    CMesh* mesh = OnlyMesh(model);
    // Layout 1 is 8 bytes longer than the 36 of layout 0, room for the second uv pair.
    EXPECT_EQ(mesh->m_Stride, 44);
    EXPECT_EQ(mesh->m_ShaderKey.vertexKind, 16u);
    EXPECT_EQ(mesh->m_ShaderKey.texCoordMode, 0x8000000u);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(D3D9_ReadVertexBuffer(mesh->m_VertexBuffer, bytes));
    EXPECT_EQ(bytes.size(), 4u * 44u);
    model->Release();

    // A layout without a table entry makes no buffers (logged) but still gives the model.
    CModel* none = CModel::CreatePlaneWithVertexType(2, 2, 2, 2, 1, nullptr, 5);
    EXPECT_EQ(OnlyMesh(none)->m_VertexBuffer, nullptr);
    none->Release();
}

// Without a window a factory's mesh gets its counts, bounds and shader at once and its vertices,
// lighting and buffers at its first draw or read: then they are those the factory makes at once,
// baked with the lights of the bake's call, not those of the draw.
TEST_F(ProceduralModelsTest, UnseenMeshesAreMadeWhenFirstDrawnOrRead)
{
    Eng_LoadVertexShaders(); // no archive mounted: three empty shaders
    using Make = CModel* (*)();
    const Make makers[] = {
        [] { return CModel::CreatePlane(600, 300, 7, 5, 20, nullptr); },
        [] { return CModel::CreatePlaneWithVertexType(3.7f, 1.3f, 9, 3, 2, nullptr, 1); },
        [] { return CModel::CreateSphere(2.0f, 3.0f, 4.0f, 5, 8, nullptr); },
    };
    // Green is the one value that changes between the two calls of a round, so a bake that read
    // the lights too late would show as a difference in colour.
    const auto lightUp = [](float green) {
        Eng_SetLightEnabled(0, 1);
        Eng_SetLightColor(0, 1.0f, green, 0.25f);
        SVector3 direction{{0.3f, -0.5f, 0.8f}};
        Eng_SetLightDirection(0, direction);
        g_LightAmbient = 0.125f;
    };
    // Each way of reaching the vertices, for one maker each.
    const auto draw = [](CModel* m) {
        m->SetMeshCulling(0, -1);
        m->Draw();
    };
    const auto normals = [](CModel* m) { m->GetMesh(0)->ComputeNormals(); };
    const auto morph = [](CModel* m) { EXPECT_EQ(m->SetMorphTarget(0, *m, 0), nullptr); };
    // reach[k] is used with makers[k], so both lists need the same length: the first plane is
    // drawn, the second-layout plane has its normals computed and the sphere serves as its own
    // morph target.
    const std::function<void(CModel*)> reach[] = {draw, normals, morph};
    for (size_t k = 0; k < std::size(makers); ++k) {
        SCOPED_TRACE(k);
        lightUp(0.5f);
        CModel* seen = makers[k]();
        seen->SetMeshShaderFlags(0x100, -1);
        seen->ApplyVertexLighting(-1);

        // The switch covers creation and the request for lighting and is off again before the
        // vertices are reached, so the mesh itself has to remember that its data is still owed.
        Eng_SetUnseenPictures(true);
        CModel* unseen = makers[k]();
        unseen->SetMeshShaderFlags(0x100, -1);
        unseen->ApplyVertexLighting(-1);
        Eng_SetUnseenPictures(false);
        CMesh* a = OnlyMesh(seen);
        CMesh* b = OnlyMesh(unseen);
        // Asking for lighting does not count as reading: the mesh is still deferred after
        // ApplyVertexLighting, with counts, bounds, radius and shader already set.
        EXPECT_TRUE(b->IsStagingDeferred());
        EXPECT_EQ(b->m_Vertices, nullptr);
        EXPECT_EQ(b->m_VertexBuffer, nullptr);
        EXPECT_EQ(b->m_VertexCount, a->m_VertexCount);
        EXPECT_EQ(b->m_IndexCount, a->m_IndexCount);
        EXPECT_EQ(b->GetByteSize(), a->GetByteSize());
        EXPECT_EQ(std::memcmp(&b->m_BoundsMin, &a->m_BoundsMin, sizeof(SVector3)), 0);
        EXPECT_EQ(std::memcmp(&b->m_BoundsMax, &a->m_BoundsMax, sizeof(SVector3)), 0);
        EXPECT_EQ(b->m_Radius, a->m_Radius);
        EXPECT_EQ(b->m_VertexShader, a->m_VertexShader);

        lightUp(1.0f); // after the bake was asked for: not seen in it
        // Both models go through the same access, since ComputeNormals or a morph may change the
        // mesh itself and the comparison would then fail for that reason alone.
        reach[k](seen);
        reach[k](unseen);
        EXPECT_FALSE(b->IsStagingDeferred());
        ASSERT_NE(b->m_Vertices, nullptr);
        EXPECT_EQ(std::memcmp(b->m_Vertices, a->m_Vertices,
                              sizeof(SModelVertex) * size_t(a->m_VertexCount)),
                  0);
        EXPECT_EQ(Indices(b), Indices(a));
        std::vector<uint8_t> bytesA, bytesB;
        ASSERT_TRUE(D3D9_ReadVertexBuffer(a->m_VertexBuffer, bytesA));
        ASSERT_TRUE(D3D9_ReadVertexBuffer(b->m_VertexBuffer, bytesB));
        EXPECT_EQ(bytesB, bytesA);
        // Without this check the comparison could pass with two unlit meshes that both kept the
        // factory's white.
        EXPECT_NE(a->m_Vertices[0].color, 0xFFFFFFFFu); // the bake did colour them
        seen->Release();
        unseen->Release();
    }
    // The fixture puts back the viewport and view state but not the lights, so the test clears
    // them and the ambient value for the tests that follow.
    for (D3DLIGHT9& light : g_Lights)
        light = D3DLIGHT9{};
    g_LightAmbient = 0.0f;
}
