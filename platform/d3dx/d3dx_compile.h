// Shader sources from files on disk. Our shaders are GLSL texts that the device takes as they
// stand (platform/d3d9/d3d9_shader_constants.h), so compiling reads the text, checks that it
// declares its stage and constants in our form, and hands the text back as the shader's code with
// its constant table. The OpenGL device compiles the GLSL itself when the shader is first drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/d3d9/d3d9_types.h"

class ID3DXConstantTable;

// The entry point and the profile are accepted and not used: a GLSL program always starts at
// main, and its version line and stage pragma say what it is. The flags are accepted likewise.
// D3DERR_NOTFOUND when the file cannot be read (or is empty), D3DERR_INVALIDCALL when its text
// is not a shader in our form; on failure nothing is handed back.
HRESULT D3DXCompileShaderFromFileA(const char* sourceFile, const char* function,
                                   const char* profile, uint32_t flags,
                                   std::vector<unsigned char>& code, ID3DXConstantTable** table);
