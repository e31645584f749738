// What the OpenGL device keeps for shader-driven drawing (gl_device_3d.cpp): the vertex array of
// the indexed draws and, per linked program, where the shaders' constants live.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/d3d9/d3d9_shader_constants.h"

struct SGLConstantBinding {
    int location;             // uniform location in the program
    const SShaderConstant* constant;
    bool pixelStage;          // from the pixel shader's registers (else the vertex shader's)
};

struct SGLProgramBindings {
    uint32_t vertexShader = 0; // the device objects the bindings were read for
    uint32_t pixelShader = 0;
    std::vector<SGLConstantBinding> constants;
};

// What the attribute pointers of the indexed draws' vertex array were last set from.
struct SGLAttributeSetup {
    const void* declaration;
    uint32_t buffer; // OpenGL buffer of the stream
    uint32_t stride, offset;
};

struct SGL3DCache {
    uint32_t vertexArray = 0;
    std::unordered_map<uint32_t, SGLProgramBindings> programs;
    SGLAttributeSetup attributes{};
    bool attributesKnown = false;
    uint32_t enabledAttributes = 0; // bit per attribute location
    std::vector<float> scratch;     // constants packed for upload
};
