// How our shader files name their constants. A shader file holds GLSL (version 3.30 core) in
// place of compiled shader code; its uniforms stand for the classic constant registers:
//
//   #pragma shader_stage(vertex)                  or  #pragma shader_stage(fragment)
//   uniform mat4 mWorldViewProj;                  4 registers
//   uniform vec4 mLightDir[4];                    one register per element
//   uniform vec4 mFogRows[3]; // register(c13)    placed at register 13
//   uniform sampler2D tex1;   // register(s1)     texture stage 1
//
// float, vec2, vec3 and vec4 take one register per element, mat4 four (a matrix set through the
// constant table arrives in the form `v * M` expects, v a row vector). Constants without a
// register are placed in the lowest free registers in the order they are declared; samplers
// without one take the lowest free stages. The device and the constant table read the same text,
// so a value set by name and a value set into a raw register meet in the same place.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

enum class EShaderStage { Unknown, Vertex, Fragment };

enum class EShaderConstantType { Float, Vec2, Vec3, Vec4, Mat4, Sampler };

struct SShaderConstant {
    std::string name;
    EShaderConstantType type = EShaderConstantType::Vec4;
    int elements = 1;      // array length (1 for a plain uniform)
    int firstRegister = 0; // constant register, or texture stage of a sampler
    int registerCount = 1; // registers taken (stages for a sampler array)
};

struct SShaderConstantLayout {
    EShaderStage stage = EShaderStage::Unknown;
    std::vector<SShaderConstant> constants;
};

// Registers of the two stages.
inline constexpr int kVertexShaderRegisters = 256;
inline constexpr int kPixelShaderRegisters = 224;
inline constexpr int kShaderSamplerStages = 16;

// Reads the stage pragma and the uniform declarations of a shader text. False when the stage is
// missing, a declaration cannot be read, or registers or stages run out or overlap.
bool D3D9_ParseShaderConstants(const char* text, size_t size, SShaderConstantLayout& out);

const SShaderConstant* D3D9_FindShaderConstant(const SShaderConstantLayout& layout,
                                               const char* name);
