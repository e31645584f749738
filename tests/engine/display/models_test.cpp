// Models drawn on the OpenGL device: a textured plane and a sphere under orthographic and
// perspective cameras, baked vertex lighting, fog, and a device reset. The texture has four
// differently coloured quarters, so a mirrored or flipped picture fails.
#include <cstring>
#include <string>
#include <vector>

#include "engine/archive/qza_file_op.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/device_reset.h"
#include "engine/graphics/light.h"
#include "engine/graphics/model.h"
#include "engine/graphics/shader.h"
#include "tests/engine/display/display_fixture.h"

namespace {

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kYellow = 0xFFFF00;

// A 64 × 64 picture as an uncompressed 32-bit TGA, top row first: red top-left, green top-right,
// blue bottom-left, yellow bottom-right.
std::string QuartersTga()
{
    const int size = 64;
    std::string tga(18, '\0');
    tga[2] = 2; // uncompressed true colour
    tga[12] = char(size);
    tga[14] = char(size);
    tga[16] = 32;
    tga[17] = 0x28; // 8 alpha bits, top row first
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const uint32_t rgb = y < size / 2 ? (x < size / 2 ? kRed : kGreen)
                                              : (x < size / 2 ? kBlue : kYellow);
            tga.push_back(char(rgb & 0xFF));         // blue
            tga.push_back(char((rgb >> 8) & 0xFF));  // green
            tga.push_back(char((rgb >> 16) & 0xFF)); // red
            tga.push_back(char(0xFF));
        }
    }
    return tga;
}

class Models3D : public DisplayGraphics {
protected:
    void SetUp() override
    {
        DisplayGraphics::SetUp();
        ASSERT_NE(m_Files.Mount(testsupport::GameDir() + "/data/shader.pak", "shaders", false), 0);
        Eng_InitModels();
        // Each test has a device of its own: what the shader cache remembers is from another.
        g_CurrentVertexShader = -1;
        Eng_LoadVertexShaders();
        for (D3DLIGHT9& light : g_Lights)
            light = D3DLIGHT9{};
        const std::string tga = QuartersTga();
        m_Texture = CTexture::LoadFromMemory(tga.data(), tga.size(), "quarters");
        ASSERT_TRUE(m_Texture && m_Texture->IsLoaded());
        m_Camera = CCamera::Create();
    }
    void TearDown() override
    {
        if (m_Camera)
            m_Camera->Release();
        if (m_Texture)
            m_Texture->Release();
        Eng_DestroyModels();
        Eng_ReleaseResourceList(&g_VertexShaderList);
        for (D3DLIGHT9& light : g_Lights)
            light = D3DLIGHT9{};
        g_LightAmbient = 0.0f;
        DisplayGraphics::TearDown();
    }

    // White light from above and full ambient: baked colours are white, the texture shows as is.
    static void PlainLight()
    {
        SVector3 down{{0, -1, 0}};
        Eng_SetLightEnabled(0, 1);
        Eng_SetLightColor(0, 1, 1, 1);
        Eng_SetLightDirection(0, down);
        Eng_SetAmbientLight(1.0f);
    }

    void Orthographic()
    {
        m_Camera->SetOrthographic(320.0f, 240.0f, 1.0f, 1000.0f);
        m_Camera->Reset();
        m_Camera->LookAt(SVector3{{0, 0, -100}}, SVector3{{0, 0, 0}}, nullptr);
        m_Camera->UpdateViewMatrix();
        m_Camera->Apply();
    }

    void Perspective(float distance)
    {
        m_Camera->SetPerspective(60.0f, 0.5f, 100.0f, 0.0f);
        m_Camera->Reset();
        m_Camera->LookAt(SVector3{{0, 0, -distance}}, SVector3{{0, 0, 0}}, nullptr);
        m_Camera->UpdateViewMatrix();
        m_Camera->Apply();
    }

    // The game's way: flags, texture, lights baked, then each frame transform and draw.
    CModel* Textured(CModel* model, int flags)
    {
        model->SetMaterialTexture(0, m_Texture, -1, -1);
        model->SetMeshShaderFlags(flags, -1);
        model->ApplyVertexLighting(-1);
        return model;
    }

    void DrawFrame(std::initializer_list<CModel*> models, uint32_t clear = 0xFF202020u)
    {
        ASSERT_TRUE(Eng_BeginScene());
        Eng_ClearColor(clear);
        for (CModel* model : models) {
            model->UpdateTransform(0.0f);
            model->Draw();
        }
        Eng_EndScene();
    }

    QZAFileOp m_Files;
    CTexture* m_Texture = nullptr;
    CCamera* m_Camera = nullptr;
};

TEST_F(Models3D, TexturedPlaneUnderAnOrthographicCamera)
{
    PlainLight();
    CModel* plane = Textured(CModel::CreatePlane(200.0f, 160.0f, 2, 2, 1.0f, nullptr), 0x100);
    Orthographic();
    const int polygons = g_PolygonCounter;
    DrawFrame({plane});
    EXPECT_EQ(g_PolygonCounter, polygons + 2);
    Capture();
    // The plane covers x 60..260, y 40..200; the picture's top-left quarter is at the top left.
    EXPECT_TRUE(Near(Rgb(100, 80), kRed, 4)) << std::hex << Rgb(100, 80);
    EXPECT_TRUE(Near(Rgb(220, 80), kGreen, 4)) << std::hex << Rgb(220, 80);
    EXPECT_TRUE(Near(Rgb(100, 160), kBlue, 4)) << std::hex << Rgb(100, 160);
    EXPECT_TRUE(Near(Rgb(220, 160), kYellow, 4)) << std::hex << Rgb(220, 160);
    EXPECT_EQ(Rgb(30, 20), 0x202020u);
    EXPECT_EQ(Rgb(290, 220), 0x202020u);

    // Moved, scaled and tinted through the material colour.
    plane->ResetTransform();
    plane->SetPosition(-80.0f, 60.0f, 0.0f);
    plane->SetScale(0.5f, 0.5f, 1.0f);
    plane->SetMaterialColor(1.0f, 1.0f, 0.0f, 1.0f, -1);
    DrawFrame({plane});
    Capture("_moved");
    // Now 100 × 80 around (80, 60) on the screen: red × magenta = red, green × magenta = black.
    EXPECT_TRUE(Near(Rgb(50, 40), kRed, 4)) << std::hex << Rgb(50, 40);
    EXPECT_TRUE(Near(Rgb(110, 40), 0x000000, 4)) << std::hex << Rgb(110, 40);
    EXPECT_TRUE(Near(Rgb(50, 80), kBlue, 4)) << std::hex << Rgb(50, 80);
    EXPECT_EQ(Rgb(160, 120), 0x202020u);
    plane->Release();
}

TEST_F(Models3D, PlaneAndSphereUnderAPerspectiveCamera)
{
    PlainLight();
    CModel* plane = Textured(CModel::CreatePlane(2.0f, 2.0f, 3, 3, 1.0f, nullptr), 0x400);
    Perspective(4.0f);
    DrawFrame({plane});
    Capture("_plane");
    // 2 units wide at distance 4 with a 60° view: 2 / (2 × 4 × tan 30°) × 240 ≈ 104 px high.
    EXPECT_TRUE(Near(Rgb(140, 100), kRed, 4)) << std::hex << Rgb(140, 100);
    EXPECT_TRUE(Near(Rgb(180, 100), kGreen, 4)) << std::hex << Rgb(180, 100);
    EXPECT_TRUE(Near(Rgb(140, 140), kBlue, 4)) << std::hex << Rgb(140, 140);
    EXPECT_TRUE(Near(Rgb(180, 140), kYellow, 4)) << std::hex << Rgb(180, 140);
    EXPECT_EQ(Rgb(100, 120), 0x202020u);
    EXPECT_EQ(Rgb(220, 120), 0x202020u);

    // Seen from −z, the front of the sphere carries the middle of the picture, with the seam at
    // the back: its left half shows the picture's right half.
    CModel* sphere = Textured(CModel::CreateSphere(1.0f, 1.0f, 1.0f, 16, 32, nullptr), 0x400);
    Perspective(3.0f);
    DrawFrame({sphere});
    Capture("_sphere");
    EXPECT_TRUE(Near(Rgb(135, 95), kGreen, 8)) << std::hex << Rgb(135, 95);
    EXPECT_TRUE(Near(Rgb(185, 95), kRed, 8)) << std::hex << Rgb(185, 95);
    EXPECT_TRUE(Near(Rgb(135, 145), kYellow, 8)) << std::hex << Rgb(135, 145);
    EXPECT_TRUE(Near(Rgb(185, 145), kBlue, 8)) << std::hex << Rgb(185, 145);
    EXPECT_EQ(Rgb(160, 30), 0x202020u);  // above the sphere (radius about 73 px)
    EXPECT_EQ(Rgb(60, 120), 0x202020u);
    plane->Release();
    sphere->Release();
}

TEST_F(Models3D, SphereUnderAnOrthographicCamera)
{
    PlainLight();
    CModel* sphere = Textured(CModel::CreateSphere(100.0f, 100.0f, 100.0f, 16, 32, nullptr), 0x100);
    Orthographic();
    DrawFrame({sphere});
    Capture();
    // Radius 100 px around the centre.
    EXPECT_TRUE(Near(Rgb(120, 80), kGreen, 8)) << std::hex << Rgb(120, 80);
    EXPECT_TRUE(Near(Rgb(200, 80), kRed, 8)) << std::hex << Rgb(200, 80);
    EXPECT_TRUE(Near(Rgb(120, 160), kYellow, 8)) << std::hex << Rgb(120, 160);
    EXPECT_TRUE(Near(Rgb(200, 160), kBlue, 8)) << std::hex << Rgb(200, 160);
    EXPECT_EQ(Rgb(20, 120), 0x202020u);
    EXPECT_EQ(Rgb(160, 5), 0x202020u);
    sphere->Release();
}

TEST_F(Models3D, BakedLightingShadesTheSphere)
{
    // A white light shining toward +x, no ambient: the left side (normals toward −x) is lit,
    // the right side dark; the intensity follows the normal.
    SVector3 right{{1, 0, 0}};
    Eng_SetLightColor(0, 1, 1, 1);
    Eng_SetLightDirection(0, right);
    Eng_SetAmbientLight(0.0f);
    CModel* sphere = CModel::CreateSphere(100.0f, 100.0f, 100.0f, 24, 48, nullptr);
    sphere->SetMeshShaderFlags(0x100, -1);
    sphere->ApplyVertexLighting(-1);
    Orthographic();
    DrawFrame({sphere});
    Capture();
    const uint32_t lit = Rgb(75, 120), half = Rgb(110, 120), dark = Rgb(230, 120);
    EXPECT_TRUE(Near(lit, 0xD8D8D8, 12)) << std::hex << lit;   // x = −85: intensity 0.85
    EXPECT_TRUE(Near(half, 0x7F7F7F, 12)) << std::hex << half; // x = −50: 0.5
    EXPECT_TRUE(Near(dark, 0x000000, 2)) << std::hex << dark;
    EXPECT_EQ(Rgb(20, 120), 0x202020u);

    // Lit again with ambient 0.25 and a red light: every channel of the colour follows the rule.
    Eng_SetLightColor(0, 1, 0, 0);
    Eng_SetAmbientLight(0.25f);
    sphere->ApplyVertexLighting(-1);
    DrawFrame({sphere});
    Capture("_red");
    EXPECT_TRUE(Near(Rgb(230, 120), 0x3F0000, 4)) << std::hex << Rgb(230, 120);
    EXPECT_TRUE(Near(Rgb(110, 120), 0xBF0000, 12)) << std::hex << Rgb(110, 120);
    sphere->Release();
}

TEST_F(Models3D, FoggedPlanes)
{
    PlainLight();
    Eng_SetFog(6.0f, 14.0f, 0xFF8080FFu);
    CModel* near = Textured(CModel::CreatePlane(1.0f, 1.0f, 2, 2, 1.0f, nullptr), 0x400);
    CModel* middle = Textured(CModel::CreatePlane(1.0f, 1.0f, 2, 2, 1.0f, nullptr), 0x400);
    CModel* far = Textured(CModel::CreatePlane(1.0f, 1.0f, 2, 2, 1.0f, nullptr), 0x400);
    for (CModel* m : {near, middle, far}) {
        m->SetMeshExtraFlags(0x20000000, -1);
        m->SelectMeshVertexShader(-1);
    }
    Perspective(1.0f);
    // View depths 5 (before the fog starts), 10 (half way) and 15 (past its end).
    near->SetPosition(-1.5f, 0.0f, 4.0f);
    middle->SetPosition(0.0f, 0.0f, 9.0f);
    far->SetPosition(4.2f, 0.0f, 14.0f);
    middle->SetScale(2.0f, 2.0f, 1.0f);
    far->SetScale(3.0f, 3.0f, 1.0f);
    DrawFrame({near, middle, far});
    Capture();
    // Plane centres on the screen: (160 + x / (d tan 30°) × 120, 120).
    const int nearX = 160 - int(1.5f / (5.0f * 0.57735f) * 120.0f);
    const int farX = 160 + int(4.2f / (15.0f * 0.57735f) * 120.0f);
    // Upper-left quarters of the pictures (red), at a quarter of each plane's size.
    EXPECT_TRUE(Near(Rgb(nearX - 5, 115), kRed, 4)) << std::hex << Rgb(nearX - 5, 115);
    EXPECT_TRUE(Near(Rgb(160 - 5, 115), 0xBF4080, 10)) << std::hex << Rgb(155, 115);
    EXPECT_TRUE(Near(Rgb(farX - 5, 115), 0x8080FF, 4)) << std::hex << Rgb(farX - 5, 115);
    EXPECT_EQ(Rgb(160, 20), 0x202020u); // fog colours models only, not the cleared frame
    for (CModel* m : {near, middle, far})
        m->Release();
}

TEST_F(Models3D, DeviceResetRestoresModelsAndShaders)
{
    PlainLight();
    CModel* plane = Textured(CModel::CreatePlane(200.0f, 160.0f, 2, 2, 1.0f, nullptr), 0x100);
    Orthographic();
    DrawFrame({plane});
    Capture("_before");
    const uint32_t before = Rgb(100, 80);
    ASSERT_TRUE(Near(before, kRed, 4)) << std::hex << before;

    // The next present finds the device lost and resets it: the mesh buffers are released
    // first and rebuilt from the staging copies afterwards; the shaders stay.
    D3D9_SimulateDeviceLoss(g_Device, 0);
    EXPECT_EQ(Eng_Present(), D3DERR_DEVICELOST);
    EXPECT_FALSE(D3D9_IsDeviceLost(g_Device));
    EXPECT_NE(plane->GetMesh(0)->m_VertexBuffer, nullptr);
    auto* shader = static_cast<CVertexShader*>(Eng_GetResourceListItem(&g_VertexShaderList, 0));
    EXPECT_NE(shader->GetDeviceShader(), nullptr);

    m_Camera->Apply();
    DrawFrame({plane});
    Capture("_after");
    EXPECT_TRUE(Near(Rgb(100, 80), kRed, 4)) << std::hex << Rgb(100, 80);
    EXPECT_TRUE(Near(Rgb(220, 160), kYellow, 4)) << std::hex << Rgb(220, 160);
    EXPECT_EQ(Rgb(30, 20), 0x202020u);
    plane->Release();
}

} // namespace
