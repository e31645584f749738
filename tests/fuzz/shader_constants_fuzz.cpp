// The shader text reader on arbitrary bytes: every constant it reports must fit its stage's
// registers, and a constant table made from the text must look each of them up.
#include <cstdint>
#include <string>

#include "platform/d3d9/d3d9_shader_constants.h"
#include "platform/d3dx/d3dx_shader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* text = reinterpret_cast<const char*>(data);
    SShaderConstantLayout layout;
    if (!D3D9_ParseShaderConstants(text, size, layout))
        return 0;
    const int registers =
        layout.stage == EShaderStage::Vertex ? kVertexShaderRegisters : kPixelShaderRegisters;
    for (const SShaderConstant& c : layout.constants) {
        const int limit = c.type == EShaderConstantType::Sampler ? kShaderSamplerStages : registers;
        if (c.firstRegister < 0 || c.registerCount <= 0 || c.firstRegister + c.registerCount > limit)
            __builtin_trap();
    }
    ID3DXConstantTable* table = nullptr;
    if (D3DXGetShaderConstantTable(data, size, &table) != D3D_OK || !table)
        __builtin_trap();
    for (const SShaderConstant& c : layout.constants)
        if (!table->GetConstantByName(nullptr, c.name.c_str()))
            __builtin_trap();
    table->Release();
    return 0;
}
