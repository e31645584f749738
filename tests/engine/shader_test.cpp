// Shader files and constant tables: the register layout our shader texts declare, setting
// constants by name, the scrambled files of the data kit and the engine's three vertex shaders.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/archive/qza_file_op.h"
#include "engine/graphics/shader_file_key.h"
#include "null_device_fixture.h"
#include "platform/d3d9/d3d9_3d_test_hooks.h"
#include "platform/d3dx/d3dx_shader.h"
#include "tests/support/test_paths.h"

namespace {

// Mixes explicit and automatic registers, types of different sizes and both register kinds.
// Samplers are numbered apart from the constants, so s1 and c1 do not collide.
const char kVertexText[] = "#version 330 core\n"
                           "#pragma shader_stage(vertex)\n"
                           "uniform mat4 mWorldViewProj;\n"
                           "uniform vec4 mRows[3]; // register(c13)\n"
                           "uniform vec3 mTint;\n"
                           "uniform float mScale[2];\n"
                           "uniform sampler2D tex1; // register(s1)\n"
                           "uniform sampler2D tex0;\n"
                           "void main() {}\n";

// EXPECT_TRUE does not stop the test, so after a failed parse the caller still gets a layout to
// compare, with the offending text in the report.
SShaderConstantLayout Parse(const std::string& text)
{
    SShaderConstantLayout layout;
    EXPECT_TRUE(D3D9_ParseShaderConstants(text.data(), text.size(), layout)) << text;
    return layout;
}

// For texts that should be refused: hands the parser's answer back without failing the test
// itself.
bool Parses(const std::string& text)
{
    SShaderConstantLayout layout;
    return D3D9_ParseShaderConstants(text.data(), text.size(), layout);
}

class ShaderTest : public NullDeviceTest {};

} // namespace

TEST(ShaderConstants, RegistersAreExplicitOrTheLowestFree)
{
    const SShaderConstantLayout layout = Parse(kVertexText);
    EXPECT_EQ(layout.stage, EShaderStage::Vertex);
    // Expected registers, worked through: the matrix takes c0 to c3 and mRows is fixed at c13 to
    // c15. The vec3 then gets a whole register, c4, and the two floats c5 and c6. tex1 claims s1,
    // so tex0, though declared later, gets the lower s0.
    struct Expected {
        const char* name;
        int first, count;
    } expected[] = {{"mWorldViewProj", 0, 4}, {"mRows", 13, 3}, {"mTint", 4, 1},
                    {"mScale", 5, 2},         {"tex1", 1, 1},   {"tex0", 0, 1}};
    for (const Expected& e : expected) {
        const SShaderConstant* c = D3D9_FindShaderConstant(layout, e.name);
        ASSERT_NE(c, nullptr) << e.name;
        EXPECT_EQ(c->firstRegister, e.first) << e.name;
        EXPECT_EQ(c->registerCount, e.count) << e.name;
    }
    EXPECT_EQ(D3D9_FindShaderConstant(layout, "mMissing"), nullptr);

    const std::string fragment = "#version 330 core\n#pragma shader_stage(fragment)\n";
    EXPECT_EQ(Parse(fragment).stage, EShaderStage::Fragment);
    EXPECT_FALSE(Parses("#version 330 core\nuniform vec4 a;\n"));           // no stage
    // The matrix at c0 needs c0 to c3 and so runs into a, which already holds c2.
    EXPECT_FALSE(Parses(fragment + "uniform vec4 a; // register(c2)\nuniform mat4 b; // register(c0)\n"));
    EXPECT_FALSE(Parses(fragment + "uniform vec4 a[300];\n"));              // too many registers
    EXPECT_FALSE(Parses(fragment + "uniform dvec4 a;\n"));                  // unknown type
    EXPECT_FALSE(Parses(fragment + "uniform vec4 a;\nuniform vec4 a;\n"));  // twice
    // The bracket is never closed, so the array has no readable length.
    EXPECT_FALSE(Parses(fragment + "uniform vec4 a[2\n"));
}

TEST_F(ShaderTest, ConstantTableWritesTheRegistersByName)
{
    ID3DXConstantTable* table = nullptr;
    // The size leaves out the literal's terminating zero, which is not part of the shader text.
    ASSERT_EQ(D3DXGetShaderConstantTable(kVertexText, sizeof(kVertexText) - 1, &table), D3D_OK);
    // Four floats per register: component i of register k is at k * 4 + i. The pointer is fetched
    // once and read after each set below, so it has to show the device's current values.
    const float* registers = D3D9_GetVertexShaderConstants(g_Device);

    D3DXMATRIX m;
    // Each element holds its own position, row * 4 + column, so a transposed or shifted write
    // shows up as a wrong number. Register 0, component 1 must be m[1][0] = 4, and register 2,
    // component 3 must be m[3][2] = 14.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m.m[r][c] = float(r * 4 + c);
    ASSERT_EQ(table->SetMatrix(g_Device, "mWorldViewProj", &m), D3D_OK);
    // Register k holds column k of the matrix.
    EXPECT_EQ(registers[0 * 4 + 1], 4.0f);
    EXPECT_EQ(registers[2 * 4 + 3], 14.0f);

    const float rows[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    ASSERT_EQ(table->SetFloatArray(g_Device, "mRows", rows, 12), D3D_OK);
    EXPECT_EQ(registers[13 * 4], 1.0f);
    EXPECT_EQ(registers[15 * 4 + 3], 12.0f);
    // Elements of short types start a register each; extra values are dropped.
    const float scales[3] = {0.5f, 0.25f, 9.0f};
    // mScale owns c5 and c6 only; a third value would land in c7, which must keep its 0.
    ASSERT_EQ(table->SetFloatArray(g_Device, "mScale", scales, 3), D3D_OK);
    EXPECT_EQ(registers[5 * 4], 0.5f);
    EXPECT_EQ(registers[6 * 4], 0.25f);
    EXPECT_EQ(registers[7 * 4], 0.0f);
    const D3DXVECTOR4 tint{0.1f, 0.2f, 0.3f, 0.4f};
    // A vec3 takes three of the four values: 0.3 arrives in the third component, while 0.4 is not
    // written and the fourth stays 0.
    ASSERT_EQ(table->SetVector(g_Device, "mTint", &tint), D3D_OK);
    EXPECT_EQ(registers[4 * 4 + 2], 0.3f);
    EXPECT_EQ(registers[4 * 4 + 3], 0.0f);
    // The setters take a handle as well as a name. A single float set on the array changes its
    // first element, c5.
    EXPECT_EQ(table->SetFloat(g_Device, table->GetConstantByName(nullptr, "mScale"), 2.0f), D3D_OK);
    EXPECT_EQ(registers[5 * 4], 2.0f);

    EXPECT_EQ(table->GetConstantByName(nullptr, "mNone"), nullptr);
    EXPECT_NE(table->SetFloat(g_Device, "mNone", 1.0f), D3D_OK);
    // tex0 is declared, but as a sampler, so it has no float register to write and the set must
    // fail.
    EXPECT_NE(table->SetFloat(g_Device, "tex0", 1.0f), D3D_OK);
    table->Release();
}

TEST_F(ShaderTest, ScramblingTwiceGivesTheBytesBack)
{
    std::vector<unsigned char> bytes(40);
    // The values wrap past 255 from i = 37 on (259 becomes 3), which is why the cast is there.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(i * 7);
    const std::vector<unsigned char> original = bytes;
    Eng_ScrambleShaderBytes(bytes.data(), bytes.size());
    // Pins where the key starts: byte 9 is combined by exclusive or with the low byte of the key's
    // first word. Applying the same value twice cancels out, so one routine both scrambles and
    // restores.
    EXPECT_EQ(bytes[9], original[9] ^ (kShaderFileKey[0] & 0xFF));
    // A routine that left the bytes alone would also pass the round trip below, so the change
    // itself is checked first.
    EXPECT_NE(bytes, original);
    Eng_ScrambleShaderBytes(bytes.data(), bytes.size());
    EXPECT_EQ(bytes, original);
}

TEST_F(ShaderTest, EngineShadersLoadFromTheKitsArchive)
{
    QZAFileOp files;
    ASSERT_NE(files.Init(), 0);
    // The second argument becomes the first part of the archive paths used below, such as
    // "shaders/DefaultVS.dat". The loaders are not handed this object, so the mounts must be in
    // place before Eng_LoadVertexShaders runs.
    ASSERT_NE(files.Mount(testsupport::GameDir() + "/data/shader.pak", "shaders", false), 0);
    const std::string scratch = testsupport::ScratchDir("shader_files");
    {
        // Opening for writing and closing at once leaves a file of length 0, which exists and
        // opens but has nothing to load.
        FILE* empty = std::fopen((scratch + "/Empty.dat").c_str(), "wb");
        ASSERT_NE(empty, nullptr);
        std::fclose(empty);
    }
    ASSERT_NE(files.Mount(scratch, "scratchshaders", false), 0);

    Eng_LoadVertexShaders();
    // An assertion that stops the test, because the code below casts and dereferences the items at
    // 0, 1 and 2.
    ASSERT_EQ(g_VertexShaderList.count, 3u);
    for (int i = 0; i < 3; ++i) {
        // A shader's index equals its place in the list, so the items fetched by position below
        // are the light shader at 1 and the fog shader at 2.
        auto* shader = static_cast<CVertexShader*>(Eng_GetResourceListItem(&g_VertexShaderList, i));
        EXPECT_EQ(shader->GetIndex(), i);
        EXPECT_NE(shader->GetDeviceShader(), nullptr);
        EXPECT_NE(shader->GetDeclaration(), nullptr);
        ASSERT_NE(shader->GetConstantTable(), nullptr);
        for (const char* name : {"mWorldViewProj", "mDiffuse", "mTextureUV"})
            EXPECT_NE(shader->GetConstantTable()->GetConstantByName(nullptr, name), nullptr) << name;
    }
    auto* light = static_cast<CVertexShader*>(Eng_GetResourceListItem(&g_VertexShaderList, 1));
    for (const char* name : {"mLightDir", "mLightColor", "mCameraPos"})
        EXPECT_NE(light->GetConstantTable()->GetConstantByName(nullptr, name), nullptr) << name;
    // The fog shader's view rows sit where the raw register writes put them.
    auto* fog = static_cast<CVertexShader*>(Eng_GetResourceListItem(&g_VertexShaderList, 2));
    const SShaderConstant* rows =
        D3D9_FindShaderConstant(fog->GetConstantTable()->GetLayout(), "mViewRows");
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->firstRegister, 13);

    // A missing file and a file of length 0 create nothing.
    CVertexShader missing;
    EXPECT_FALSE(missing.LoadFromArchive("shaders/NoSuchVS.dat", g_MeshVertexElements, 5));
    // A failed load leaves the index at -1, the value of a shader that holds nothing.
    EXPECT_EQ(missing.GetIndex(), -1);
    EXPECT_FALSE(missing.LoadFromArchive("scratchshaders/Empty.dat", g_MeshVertexElements, 5));
    EXPECT_EQ(missing.GetDeviceShader(), nullptr);
    // Create links the new object at the end of g_PixelShaderList before any shader is loaded into
    // it, so a failed load still leaves it in the list.
    CPixelShader* pixel = CPixelShader::Create();
    EXPECT_EQ(g_PixelShaderList.last, pixel);
    EXPECT_FALSE(pixel->LoadFromArchive("shaders/DefaultVS.dat")); // a vertex shader
    EXPECT_EQ(pixel->GetDeviceShader(), nullptr);
    files.Deinit();
}

TEST_F(ShaderTest, CompilesGlslTextsFromDisk)
{
    const std::string scratch = testsupport::ScratchDir("shader_sources");
    // Writes one source file and returns its path. It uses EXPECT and an if because the fatal
    // ASSERT macros cannot be used in a function that returns a value. Binary mode keeps the line
    // ends as given.
    auto write = [&](const char* name, const std::string& text) {
        const std::string path = scratch + "/" + name;
        FILE* file = std::fopen(path.c_str(), "wb");
        EXPECT_NE(file, nullptr);
        if (file) {
            std::fwrite(text.data(), 1, text.size(), file);
            std::fclose(file);
        }
        return path;
    };
    const std::string vertex = write("Plain.vs", kVertexText);
    const std::string fragment = write("Tint.ps", "#version 330 core\n"
                                                  "#pragma shader_stage(fragment)\n"
                                                  "uniform vec4 mTint;\n"
                                                  "void main() {}\n");
    const std::string garbage = write("Garbage.vs", "not a shader");
    const std::string empty = write("Empty.vs", "");

    CVertexShader shader;
    ASSERT_TRUE(shader.CompileFromFile(vertex, "main", "vs_2_0", g_MeshVertexElements, 4));
    EXPECT_EQ(shader.GetIndex(), 4);
    EXPECT_NE(shader.GetDeviceShader(), nullptr);
    EXPECT_NE(shader.GetDeclaration(), nullptr);
    ASSERT_NE(shader.GetConstantTable(), nullptr);
    EXPECT_NE(shader.GetConstantTable()->GetConstantByName(nullptr, "mWorldViewProj"), nullptr);

    // Entry point and profile are not consulted; the text's own stage is.
    CPixelShader* pixel = CPixelShader::Create();
    // The text defines only main, yet asking for PixelMain succeeds.
    EXPECT_TRUE(pixel->CompileFromFile(fragment, "PixelMain", "ps_2_0"));
    EXPECT_NE(pixel->GetDeviceShader(), nullptr);
    ASSERT_NE(pixel->GetConstantTable(), nullptr);
    EXPECT_NE(pixel->GetConstantTable()->GetConstantByName(nullptr, "mTint"), nullptr);
    CPixelShader* wrongStage = CPixelShader::Create();
    // The profile names a pixel shader but the text declares the vertex stage, and the text
    // decides.
    EXPECT_FALSE(wrongStage->CompileFromFile(vertex, "main", "ps_2_0"));
    EXPECT_EQ(wrongStage->GetDeviceShader(), nullptr);

    // Four ways to fail: the wrong stage, a text without a stage, no text at all, and no file.
    // Each gets a fresh shader, so nothing left from an earlier round can hide a partly filled
    // object, and the index 4 passed in must not stick.
    for (const std::string& path : {fragment, garbage, empty, scratch + "/Missing.vs"}) {
        CVertexShader failed;
        EXPECT_FALSE(failed.CompileFromFile(path, "main", "vs_2_0", g_MeshVertexElements, 4)) << path;
        EXPECT_EQ(failed.GetIndex(), -1);
        EXPECT_EQ(failed.GetDeviceShader(), nullptr);
    }
}
