// Meshes: the baked vertex lighting, the shader a mesh draws with, the constants it sets, culling
// and the buffers around a device reset.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/app_shell.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/device_reset.h"
#include "engine/graphics/light.h"
#include "null_device_fixture.h"
#include "platform/d3d9/d3d9_3d_test_hooks.h"
#include "platform/d3d9/d3d9_test_hooks.h"

namespace {

// Starts each test from a black light table with no ambient, and clears both again afterwards
// because they are globals. The base fixture is set up first and torn down last.
class MeshTest : public NullDeviceTest {
protected:
    void SetUp() override
    {
        NullDeviceTest::SetUp();
        for (D3DLIGHT9& light : g_Lights)
            light = D3DLIGHT9{};
        g_LightAmbient = 0.0f;
    }
    void TearDown() override
    {
        for (D3DLIGHT9& light : g_Lights)
            light = D3DLIGHT9{};
        g_LightAmbient = 0.0f;
        NullDeviceTest::TearDown();
    }

    // Makes light 0 white and points it along the given direction. The vector is a local copy
    // because Eng_SetLightDirection normalises its argument in place.
    static void Light0(float x, float y, float z)
    {
        SVector3 d{{x, y, z}};
        Eng_SetLightEnabled(0, 1);
        Eng_SetLightColor(0, 1.0f, 1.0f, 1.0f);
        Eng_SetLightDirection(0, d);
    }

    // Three shaders standing in for the engine's, found by position only.
    static void AddStandInShaders(int count)
    {
        for (int i = 0; i < count; ++i)
            Eng_AppendResource(&g_VertexShaderList, new CVertexShader());
    }
};

// Reads a vertex colour back from the device's buffer rather than from the mesh's own copy. It
// fits 36-byte vertices only, with the colour at byte 24: vertex 3 is read at 3 × 36 + 24 = 132.
uint32_t DeviceColor(const CMesh* mesh, int vertex)
{
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(D3D9_ReadVertexBuffer(mesh->m_VertexBuffer, bytes));
    uint32_t color = 0;
    std::memcpy(&color, &bytes[size_t(vertex) * 36 + 24], 4);
    return color;
}

} // namespace

// The plane's normal is (0, 0, -1), and a light counts by how directly it meets the face, plus
// ambient, held to 0..1. Light along (0, 0, 1) gives 1, along (0, 0, -1) gives -1 and so black,
// and from above gives 0, which the full ambient lifts to 1. Alpha stays 0xFF throughout.
TEST_F(MeshTest, VertexLightingBakesTheLightTable)
{
    struct Case {
        const char* what;
        SVector3 direction;
        float ambient;
        uint32_t expected;
    } cases[] = {
        {"light from above, full ambient", {{0, -1, 0}}, 1.0f, 0xFFFFFFFFu},
        {"light onto the face", {{0, 0, 1}}, 0.0f, 0xFFFFFFFFu},
        {"light from behind", {{0, 0, -1}}, 0.0f, 0xFF000000u},
        {"at an angle", {{0, 1, 1}}, 0.0f, 0xFFB4B4B4u}, // 0.70710677 × 255 = 180
        {"a zero direction: non-numbers end as white", {{0, 0, 0}}, 0.0f, 0xFFFFFFFFu},
    };
    for (const Case& c : cases) {
        Light0(c.direction.x, c.direction.y, c.direction.z);
        // Lights and ambient must be in place before ApplyVertexLighting, which bakes them into
        // the vertices; a later change would not show until the next bake.
        g_LightAmbient = c.ambient;
        CModel* plane = CModel::CreatePlane(10, 10, 2, 2, 1, nullptr);
        // An index of -1 means every mesh of the model.
        plane->ApplyVertexLighting(-1);
        CMesh* mesh = plane->GetMesh(0);
        for (int v = 0; v < 4; ++v)
            EXPECT_EQ(mesh->m_Vertices[v].color, c.expected) << c.what;
        // The colour has to reach the device's buffer as well as the staging vertices.
        EXPECT_EQ(DeviceColor(mesh, 3), c.expected) << c.what;
        plane->Release();
    }
}

TEST_F(MeshTest, VertexLightingIgnoresOnOffAndAddsEveryLight)
{
    Light0(0, 0, 1);
    Eng_SetLightEnabled(0, 0); // recorded, never consulted
    SVector3 side{{1, 0, 0}};
    Eng_SetLightDirection(1, side);
    Eng_SetLightColor(1, 0.0f, 0.0f, 1.0f);
    Eng_SetLightColor(2, 0.25f, 0.0f, 0.0f); // direction never set: (0, 0, 0), intensity 0
    g_LightAmbient = 0.5f;
    CModel* plane = CModel::CreatePlane(10, 10, 2, 2, 1, nullptr);
    // Turned a quarter turn about y, the face looks along −x; the lights go to object space.
    plane->SetRotationY(0x4000);
    // The turn must be in the world matrix before baking, since that matrix brings the lights into
    // object space.
    plane->UpdateTransform(0.0f);
    plane->ApplyVertexLighting(-1);
    // Light 0 (0, 0, 1) now skims the face: 0 + 0.5; light 1 (1, 0, 0) meets it: 1 + 0.5;
    // light 2: 0.25 × 0.5. Red 0.5 + 0.125, green 0.5, blue 0.5 + 1.5 → 1.
    const uint32_t c = plane->GetMesh(0)->m_Vertices[0].color;
    EXPECT_EQ(c >> 24, 0xFFu);
    // Channels are cut off, not rounded: 0.625 × 255 = 159.4 gives 159 and 0.5 × 255 = 127.5 gives
    // 127. Blue adds up to 2 and is held at 1.
    EXPECT_EQ((c >> 16) & 0xFF, 159u);
    EXPECT_EQ((c >> 8) & 0xFF, 127u);
    EXPECT_EQ(c & 0xFF, 255u);
    plane->Release();
}

// The setters only store mode words; the mesh keeps its shader until its buffers are rebuilt or
// SelectMeshVertexShader is called.
TEST_F(MeshTest, ShaderIsChosenByModeWordsAndListPosition)
{
    // The shaders must be listed before the plane is made, because a new mesh picks its shader
    // while it is being built.
    AddStandInShaders(3);
    CVertexShader* first = static_cast<CVertexShader*>(Eng_GetResourceListItem(&g_VertexShaderList, 0));
    CVertexShader* second = static_cast<CVertexShader*>(Eng_GetResourceListItem(&g_VertexShaderList, 1));
    CVertexShader* third = static_cast<CVertexShader*>(Eng_GetResourceListItem(&g_VertexShaderList, 2));

    CModel* plane = CModel::CreatePlane(10, 10, 2, 2, 1, nullptr);
    CMesh* mesh = plane->GetMesh(0);
    EXPECT_EQ(mesh->m_VertexShader, second); // a new mesh's words: dynamic light constants
    plane->SetMeshShaderFlags(0x100, -1);
    EXPECT_EQ(mesh->m_VertexShader, second); // chosen again only when the buffers are rebuilt
    // Baking rebuilds the buffers, so the 0x100 stored above takes effect here.
    plane->ApplyVertexLighting(-1);
    EXPECT_EQ(mesh->m_VertexShader, first);
    plane->SetMeshShaderFlags(0x400, -1);
    plane->SetMeshExtraFlags(0x20000000, -1);
    // Chooses again from the stored words without baking the lighting.
    plane->SelectMeshVertexShader(-1);
    EXPECT_EQ(mesh->m_VertexShader, third);
    // This coordinate mode wins over the lighting and extra words, which are still set from the
    // step above.
    plane->SetMeshTexCoordMode(0x20000, -1);
    plane->SelectMeshVertexShader(-1);
    EXPECT_EQ(mesh->m_VertexShader, first);

    // The same choice made directly from a key. This one asks for the third shader, so an empty
    // list and a list of two both give null, while a default key is satisfied by two.
    SMeshShaderKey key;
    key.lightingMode = 0x100;
    key.fogMode = 0x20000000;
    Eng_ReleaseResourceList(&g_VertexShaderList);
    EXPECT_EQ(Eng_SelectVertexShader(key), nullptr);
    AddStandInShaders(2);
    EXPECT_EQ(Eng_SelectVertexShader(key), nullptr); // needs a third
    EXPECT_NE(Eng_SelectVertexShader(SMeshShaderKey{}), nullptr);
    plane->Release();
}

TEST_F(MeshTest, CulledMeshBehindTheCameraIsNotDrawn)
{
    Eng_LoadVertexShaders(); // no archive mounted: three empty shaders
    ASSERT_EQ(g_VertexShaderList.count, 3u);
    CCamera* camera = CCamera::Create();
    camera->SetPerspective(60, 1, 1000, 0);
    camera->Reset();
    camera->LookAt(SVector3{{0, 0, -100}}, SVector3{{0, 0, 0}}, nullptr);
    camera->UpdateViewMatrix();
    // The camera has to be applied before drawing, because culling goes by the applied camera.
    camera->Apply();

    CModel* plane = CModel::CreatePlane(10, 10, 2, 2, 1, nullptr);
    // Both counters are compared with their values from before the draws, so earlier drawing does
    // not matter.
    const int polygons = g_PolygonCounter;
    const uint64_t calls = D3D9_GetIndexedDrawCalls(g_Device);
    // The eye is at z = -100 looking towards +z, so z = -200 lies 100 units behind it.
    plane->SetPosition(0, 0, -200); // behind the eye
    // Moves the mesh's world box, which must be up to date before Draw can cull with it.
    plane->UpdateTransform(0.0f);
    plane->Draw();
    EXPECT_EQ(g_PolygonCounter, polygons);
    EXPECT_EQ(D3D9_GetIndexedDrawCalls(g_Device), calls);

    // Not culled, it reaches the device (where the empty stand-in shader makes the draw fail,
    // so nothing is counted either).
    plane->SetMeshCulling(0, -1);
    // The plane is still behind the eye, so the extra device call comes from switching culling off
    // and nothing else.
    plane->Draw();
    EXPECT_EQ(D3D9_GetIndexedDrawCalls(g_Device), calls + 1);
    EXPECT_EQ(g_PolygonCounter, polygons);
    plane->Release();
    camera->Release();
}

// Takes the buffers through a whole reset in the order the engine needs: release, reset, restore.
// The bytes read before and after must match.
TEST_F(MeshTest, BuffersComeBackAfterADeviceResetWithTheirColours)
{
    Light0(0, 0, -1);
    CModel* plane = CModel::CreatePlane(10, 10, 3, 3, 1, nullptr);
    plane->ApplyVertexLighting(-1);
    CMesh* mesh = plane->GetMesh(0);
    // Black is the baked result of a light from behind; finding it again after the reset shows
    // that the lighting was kept.
    ASSERT_EQ(DeviceColor(mesh, 4), 0xFF000000u);
    std::vector<uint8_t> vertices, indices;
    ASSERT_TRUE(D3D9_ReadVertexBuffer(mesh->m_VertexBuffer, vertices));
    ASSERT_TRUE(D3D9_ReadIndexBuffer(mesh->m_IndexBuffer, indices));

    // A reset fails while default-pool buffers live; the model manager releases them first.
    D3DPRESENT_PARAMETERS parameters{};
    parameters.BackBufferWidth = 1280;
    parameters.BackBufferHeight = 720;
    parameters.BackBufferFormat = D3DFMT_X8R8G8B8;
    parameters.BackBufferCount = 1;
    parameters.Windowed = 1;
    EXPECT_GT(D3D9_GetLiveDefaultPoolObjects(g_Device), 0u);
    // Tried first with the buffers still alive, to show that the release step below is really
    // needed.
    EXPECT_NE(g_Device->Reset(&parameters), D3D_OK);
    ASSERT_EQ(g_ReleaseModelBuffers, &Eng_ReleaseModelBuffers);
    g_ReleaseModelBuffers();
    // The pointer is cleared along with the buffer, so the mesh holds no stale buffer during the
    // reset.
    EXPECT_EQ(mesh->m_VertexBuffer, nullptr);
    EXPECT_EQ(D3D9_GetLiveDefaultPoolObjects(g_Device), 0u);
    ASSERT_EQ(g_Device->Reset(&parameters), D3D_OK);
    // Must follow a successful reset, since the new buffers are created on the device. The
    // pointers read below are therefore new ones.
    g_RestoreModelBuffers();

    std::vector<uint8_t> after;
    ASSERT_TRUE(D3D9_ReadVertexBuffer(mesh->m_VertexBuffer, after));
    EXPECT_EQ(after, vertices);
    ASSERT_TRUE(D3D9_ReadIndexBuffer(mesh->m_IndexBuffer, after));
    EXPECT_EQ(after, indices);
    plane->Release();
}

TEST_F(MeshTest, BoundsCoverBothPositions)
{
    CModel* plane = CModel::CreatePlane(10, 4, 2, 2, 1, nullptr);
    CMesh* mesh = plane->GetMesh(0);
    EXPECT_EQ(mesh->m_BoundsMin.x, -5.0f);
    EXPECT_EQ(mesh->m_BoundsMax.y, 2.0f);
    // The radius is the mean of the three half extents, (5 + 2 + 0) / 3 = 2.33, not the distance
    // to a corner.
    EXPECT_FLOAT_EQ(mesh->m_Radius, (5.0f + 2.0f + 0.0f) * 0.33333334f);
    mesh->m_Vertices[0].position2 = SVector3{{0, 0, 9}};
    // Writing to a vertex does not update the bounds, so they are computed again. The second
    // position lifts the maximum to z = 9 and the centre to (0 + 9) / 2 = 4.5.
    mesh->ComputeBounds();
    EXPECT_EQ(mesh->m_BoundsMax.z, 9.0f);
    EXPECT_EQ(mesh->m_Centre.z, 4.5f);

    // A morph target needs the same vertex count and turns type 0 into type 2.
    CModel* other = CModel::CreatePlane(20, 8, 2, 2, 1, nullptr);
    // Three by two points make 6 vertices against the plane's 4, which forces the count mismatch.
    CModel* bigger = CModel::CreatePlane(20, 8, 3, 2, 1, nullptr);
    // SetMorphTarget takes the mesh index, the other model and the mesh index there. It returns a
    // message on failure and null on success.
    EXPECT_STREQ(plane->SetMorphTarget(0, *bigger, 0), "The meshes have different vertex counts.");
    EXPECT_STREQ(plane->SetMorphTarget(1, *other, 0), "No mesh with this ID in the model.");
    EXPECT_STREQ(plane->SetMorphTarget(0, *other, 3), "No mesh with this ID in the other model.");
    EXPECT_EQ(plane->SetMorphTarget(0, *other, 0), nullptr);
    EXPECT_EQ(mesh->m_VertexType, 2);
    // The stride grows from 36 to 60 bytes, so code that steps through the buffer must use
    // m_Stride and not a fixed size.
    EXPECT_EQ(mesh->m_Stride, 60);
    EXPECT_EQ(mesh->m_Vertices[3].position2.x, 10.0f);
    // The target is 20 wide, so its half width of 10 replaces the plane's 5 without a separate
    // ComputeBounds call.
    EXPECT_EQ(mesh->m_BoundsMax.x, 10.0f);
    for (CModel* m : {plane, other, bigger})
        m->Release();
}
