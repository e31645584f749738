// Shader constant tables: set a shader's constants by name. The table reads the same shader text
// as the device (platform/d3d9/d3d9_shader_constants.h describes how constants are declared), and
// writes the values into the constant registers of the stage the shader belongs to.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/d3d9/d3d9.h"
#include "platform/d3d9/d3d9_shader_constants.h"
#include "platform/d3dx/d3dx_math.h"

// A constant's name serves as its handle.
using D3DXHANDLE = const char*;

class ID3DXConstantTable : public CD3DUnknown {
public:
    explicit ID3DXConstantTable(SShaderConstantLayout layout);

    // The handle of a top-level constant, null when the shader has none of that name (the parent
    // handle must be null: structures are not supported).
    D3DXHANDLE GetConstantByName(D3DXHANDLE parent, const char* name) const;

    // Each writes into the registers of the named constant and fails with D3DERR_INVALIDCALL for
    // a name the shader lacks. Values beyond the constant's registers are dropped.
    HRESULT SetFloat(IDirect3DDevice9* device, D3DXHANDLE constant, float value);
    HRESULT SetVector(IDirect3DDevice9* device, D3DXHANDLE constant, const D3DXVECTOR4* vector);
    HRESULT SetFloatArray(IDirect3DDevice9* device, D3DXHANDLE constant, const float* values,
                          uint32_t count);
    // The matrix as the shader's `v * M` multiplies it, v a row vector.
    HRESULT SetMatrix(IDirect3DDevice9* device, D3DXHANDLE constant, const D3DXMATRIX* matrix);

    const SShaderConstantLayout& GetLayout() const { return m_Layout; }

private:
    ~ID3DXConstantTable() override;
    HRESULT WriteRegisters(IDirect3DDevice9* device, const SShaderConstant& constant,
                           const float* registers, uint32_t count);

    SShaderConstantLayout m_Layout;
};

// The constant table of a shader text. D3DERR_INVALIDCALL when the text does not declare its
// stage and constants in our form.
HRESULT D3DXGetShaderConstantTable(const void* code, size_t size, ID3DXConstantTable** table);
