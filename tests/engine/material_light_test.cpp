// Materials and the light table.
#include <gtest/gtest.h>

#include "engine/graphics/light.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture.h"
#include "engine/graphics/vector_math.h"

// Follows the counts: a new texture starts at 1, held by the test, and a stage that takes it adds
// one.
TEST(Material, TexturesAreReferencedPerStage)
{
    CTexture* a = new CTexture();
    CTexture* b = new CTexture();
    CMaterial* material = new CMaterial();
    EXPECT_EQ(material->GetDiffuse()[3], 1.0f);
    EXPECT_EQ(material->m_StageTable[255], 0xFFFFFFFFu);

    material->SetTexture(a, 0);
    EXPECT_EQ(a->GetRefCount(), 2);
    material->SetTexture(a, 0); // the same texture again: unchanged
    EXPECT_EQ(a->GetRefCount(), 2);
    // Replacing the texture on a stage drops the old one, 2 to 1, and takes the new one, 1 to 2.
    material->SetTexture(b, 0);
    EXPECT_EQ(a->GetRefCount(), 1);
    EXPECT_EQ(material->GetTexture(0), b);
    material->SetTexture(a, 3);
    // Null empties the stage and gives back its reference; texture a stays referenced through
    // stage 3.
    material->SetTexture(nullptr, 0);
    EXPECT_EQ(b->GetRefCount(), 1);
    EXPECT_EQ(material->GetTexture(0), nullptr);

    D3DMATERIAL9 colors{};
    colors.Diffuse = D3DCOLORVALUE{0.1f, 0.2f, 0.3f, 0.4f};
    material->SetColors(colors);
    material->SetIndexRange(6, 4);
    D3DMATERIAL9 out;
    material->GetColors(out);
    EXPECT_EQ(out.Diffuse.b, 0.3f);
    EXPECT_EQ(material->GetStartIndex(), 6);
    EXPECT_EQ(material->GetTriangleCount(), 4);

    material->Release(); // drops the texture on stage 3
    EXPECT_EQ(a->GetRefCount(), 1);
    a->Release();
    b->Release();
}

TEST(Lights, SettersNormaliseAndIgnoreBadNumbers)
{
    // The light table is global, so its four entries are copied here and put back at the end.
    const D3DLIGHT9 saved[4] = {g_Lights[0], g_Lights[1], g_Lights[2], g_Lights[3]};
    // Length 2 on purpose: (0, -2, 0) must come back as (0, -1, 0), which a unit vector could not
    // show.
    SVector3 down{{0, -2, 0}};
    Eng_SetLightDirection(0, down);
    EXPECT_EQ(g_Lights[0].Direction.y, -1.0f);
    EXPECT_EQ(down.y, -1.0f); // the caller's vector is normalised too
    Eng_SetLightColor(0, 0.5f, 0.25f, 1.0f);
    EXPECT_EQ(g_Lights[0].Diffuse.g, 0.25f);
    EXPECT_EQ(g_Lights[0].Diffuse.a, 1.0f);
    EXPECT_EQ(Eng_SetLightEnabled(0, 0), 0);
    EXPECT_EQ(g_Lights[0].Type, D3DLIGHT_DIRECTIONAL);
    EXPECT_EQ(g_LightEnabled[0], 0);

    // Index 4 is one past the last light. Comparing light 3 with this copy would show a setter
    // that clamped the index instead of ignoring the call.
    const D3DLIGHT9 before = g_Lights[3];
    Eng_SetLightColor(4, 1, 1, 1);
    SVector3 v{{1, 0, 0}};
    Eng_SetLightDirection(4, v);
    Eng_SetLightEnabled(7, 1);
    EXPECT_EQ(g_Lights[3].Diffuse.r, before.Diffuse.r);
    EXPECT_EQ(v.x, 1.0f);
    Eng_SetAmbientLight(0.75f);
    EXPECT_EQ(g_LightAmbient, 0.75f);
    Eng_SetAmbientLight(0.0f);
    for (int i = 0; i < 4; ++i)
        g_Lights[i] = saved[i];
}
