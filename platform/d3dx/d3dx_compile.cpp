/*
 * Turns a shader file into a code blob by reading it whole and parsing its constant table, which
 * doubles as the validity check. Both outputs are emptied first and filled only after each step
 * has succeeded.
 */
#include "platform/d3dx/d3dx_compile.h"

#include <cstdio>

#include "platform/d3dx/d3dx_shader.h"

namespace {

// Shader texts are small; anything this large is not one.
constexpr long kMaxSourceBytes = 16L << 20;

bool ReadWholeFile(const char* path, std::vector<unsigned char>& bytes)
{
    FILE* file = path ? std::fopen(path, "rb") : nullptr;
    if (!file)
        return false;
    bool read = false;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        const long length = std::ftell(file);
        // Rejects an empty file, ftell's -1 and oversized texts before the buffer is sized from
        // the length.
        if (length > 0 && length <= kMaxSourceBytes && std::fseek(file, 0, SEEK_SET) == 0) {
            bytes.resize(size_t(length));
            read = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
        }
    }
    std::fclose(file);
    return read;
}

} // namespace

HRESULT D3DXCompileShaderFromFileA(const char* sourceFile, const char*, const char*, uint32_t,
                                   std::vector<unsigned char>& code, ID3DXConstantTable** table)
{
    code.clear();
    if (table)
        *table = nullptr;
    std::vector<unsigned char> text;
    if (!ReadWholeFile(sourceFile, text))
        return D3DERR_NOTFOUND;
    ID3DXConstantTable* constants = nullptr;
    if (D3D_FAILED(D3DXGetShaderConstantTable(text.data(), text.size(), &constants)))
        return D3DERR_INVALIDCALL;
    // The table's reference passes to the caller, or is dropped here when only the check was
    // wanted.
    if (table)
        *table = constants;
    else
        constants->Release();
    code = std::move(text);
    return D3D_OK;
}
