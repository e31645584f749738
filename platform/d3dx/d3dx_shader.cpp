/*
 * Turns values set by name into writes of shader constant registers. A setter finds the constant
 * in the parsed layout, lays its values out as registers of four floats, and hands them to
 * WriteRegisters, which picks the vertex or pixel stage from the layout. The table keeps no copy
 * of the values: each successful set goes straight to the device passed in, starting at the
 * constant's first register.
 */
#include "platform/d3dx/d3dx_shader.h"

#include <cstring>
#include <utility>
#include <vector>

ID3DXConstantTable::ID3DXConstantTable(SShaderConstantLayout layout) : m_Layout(std::move(layout)) {}

ID3DXConstantTable::~ID3DXConstantTable() = default;

D3DXHANDLE ID3DXConstantTable::GetConstantByName(D3DXHANDLE parent, const char* name) const
{
    if (parent)
        return nullptr;
    const SShaderConstant* c = D3D9_FindShaderConstant(m_Layout, name);
    // The handle points at the characters of the stored name, so it must not be used after that
    // string is gone.
    return c ? c->name.c_str() : nullptr;
}

HRESULT ID3DXConstantTable::WriteRegisters(IDirect3DDevice9* device, const SShaderConstant& constant,
                                           const float* registers, uint32_t count)
{
    if (!device)
        return D3DERR_INVALIDCALL;
    // Writing nothing succeeds without a device call, which is where an empty SetFloatArray ends
    // up.
    if (count == 0)
        return D3D_OK;
    return m_Layout.stage == EShaderStage::Vertex
               ? device->SetVertexShaderConstantF(uint32_t(constant.firstRegister), registers, count)
               : device->SetPixelShaderConstantF(uint32_t(constant.firstRegister), registers, count);
}

HRESULT ID3DXConstantTable::SetFloatArray(IDirect3DDevice9* device, D3DXHANDLE handle,
                                          const float* values, uint32_t count)
{
    const SShaderConstant* c = D3D9_FindShaderConstant(m_Layout, handle);
    if (!c || c->type == EShaderConstantType::Sampler || (!values && count))
        return D3DERR_INVALIDCALL;
    int perElement = 4; // floats taken by one element: a whole register, or four for a matrix
    switch (c->type) {
    case EShaderConstantType::Float: perElement = 1; break;
    case EShaderConstantType::Vec2: perElement = 2; break;
    case EShaderConstantType::Vec3: perElement = 3; break;
    default: break;
    }
    // Components that receive no value go to the device as zero. Five floats on a Vec3 array fill
    // x, y, z of register 0 and x, y of register 1; both w's and the second z are 0.
    std::vector<float> registers(size_t(c->registerCount) * 4, 0.0f);
    uint32_t used = 0; // registers touched
    if (perElement == 4) {
        const uint32_t n = count < registers.size() ? count : uint32_t(registers.size());
        std::memcpy(registers.data(), values, n * sizeof(float));
        // Rounds up to whole registers: 5 floats use 2. The constant's registers past these keep
        // what the device already holds.
        used = (n + 3) / 4;
    } else {
        for (uint32_t i = 0; i < count; ++i) {
            const uint32_t element = i / uint32_t(perElement), component = i % uint32_t(perElement);
            if (element >= uint32_t(c->registerCount))
                break;
            registers[element * 4 + component] = values[i];
            used = element + 1;
        }
    }
    return WriteRegisters(device, *c, registers.data(), used);
}

HRESULT ID3DXConstantTable::SetFloat(IDirect3DDevice9* device, D3DXHANDLE handle, float value)
{
    return SetFloatArray(device, handle, &value, 1);
}

HRESULT ID3DXConstantTable::SetVector(IDirect3DDevice9* device, D3DXHANDLE handle,
                                      const D3DXVECTOR4* vector)
{
    const SShaderConstant* c = D3D9_FindShaderConstant(m_Layout, handle);
    if (!c || !vector)
        return D3DERR_INVALIDCALL;
    const float values[4] = {vector->x, vector->y, vector->z, vector->w};
    // A vector set on a scalar or a short vector keeps the components that fit.
    uint32_t count = 4;
    // The count must match the type, because SetFloatArray would treat extra values as further
    // array elements: four values on a Float array would land in the x of four registers.
    if (c->type == EShaderConstantType::Float)
        count = 1;
    else if (c->type == EShaderConstantType::Vec2)
        count = 2;
    else if (c->type == EShaderConstantType::Vec3)
        count = 3;
    return SetFloatArray(device, handle, values, count);
}

HRESULT ID3DXConstantTable::SetMatrix(IDirect3DDevice9* device, D3DXHANDLE handle,
                                      const D3DXMATRIX* matrix)
{
    const SShaderConstant* c = D3D9_FindShaderConstant(m_Layout, handle);
    if (!c || !matrix || c->type == EShaderConstantType::Sampler)
        return D3DERR_INVALIDCALL;
    // Register k holds column k of the matrix.
    float columns[16];
    // Transposes, so the translation in m[3][0..2] ends up in the w of registers 0 to 2.
    // SetFloatArray does no such transposing.
    for (int k = 0; k < 4; ++k)
        for (int r = 0; r < 4; ++r)
            columns[k * 4 + r] = matrix->m[r][k];
    // A constant of three registers gets the first three columns, and the fourth is left out.
    const uint32_t count = c->registerCount < 4 ? uint32_t(c->registerCount) : 4u;
    return WriteRegisters(device, *c, columns, count);
}

HRESULT D3DXGetShaderConstantTable(const void* code, size_t size, ID3DXConstantTable** table)
{
    if (!table)
        return D3DERR_INVALIDCALL;
    *table = nullptr;
    SShaderConstantLayout layout;
    if (!code || !D3D9_ParseShaderConstants(static_cast<const char*>(code), size, layout))
        return D3DERR_INVALIDCALL;
    *table = new ID3DXConstantTable(std::move(layout));
    return D3D_OK;
}
