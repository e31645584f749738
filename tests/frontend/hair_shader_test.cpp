// The kit's hair shader against what the figure drawer binds: the four switches and five colours
// by name, and the six texture stages (the base sprite on 0; the h, s and m layers on 1, 2 and 3;
// the two hair masks on 4 and 5).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/d3d9/d3d9_shader_constants.h"
#include "tests/support/test_paths.h"

namespace {

TEST(HairShader, NamesTheConstantsAndStagesTheDrawerBinds)
{
    std::ifstream in(testsupport::SourceDir() + "/tools/datakit/sources/shaders/HairShader.glsl");
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    SShaderConstantLayout layout;
    ASSERT_TRUE(D3D9_ParseShaderConstants(source.data(), source.size(), layout));
    EXPECT_EQ(EShaderStage::Fragment, layout.stage);

    for (const char* name : {"useMask1", "useMask2", "useGradient", "useTextureColor"}) {
        const SShaderConstant* c = D3D9_FindShaderConstant(layout, name);
        ASSERT_NE(nullptr, c) << name;
        EXPECT_EQ(EShaderConstantType::Float, c->type) << name;
    }
    for (const char* name : {"vertexColor", "baseColor", "secondColor", "addColor", "shadowColor"}) {
        const SShaderConstant* c = D3D9_FindShaderConstant(layout, name);
        ASSERT_NE(nullptr, c) << name;
        EXPECT_EQ(EShaderConstantType::Vec4, c->type) << name;
    }
    // Stage by stage, in the order the figure drawer binds its layers.
    const struct {
        const char* name;
        int stage;
    } samplers[] = {{"base", 0},     {"highlight", 1}, {"shade", 2},
                    {"mixLayer", 3}, {"mask1", 4},     {"mask2", 5}};
    int found = 0;
    for (const SShaderConstant& c : layout.constants)
        found += c.type == EShaderConstantType::Sampler;
    EXPECT_EQ(6, found);
    for (const auto& s : samplers) {
        const SShaderConstant* c = D3D9_FindShaderConstant(layout, s.name);
        ASSERT_NE(nullptr, c) << s.name;
        EXPECT_EQ(EShaderConstantType::Sampler, c->type) << s.name;
        EXPECT_EQ(s.stage, c->firstRegister) << s.name;
    }
}

} // namespace
