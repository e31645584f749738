/*
 * Turns shader code into device shaders with their constant tables, and for vertex shaders a
 * vertex declaration too. The code comes either from a scrambled archive file or from the
 * compiler, and both routes meet in CreateFromCode. Eng_LoadVertexShaders fills g_VertexShaderList
 * in a fixed order, and Eng_SelectVertexShader picks from that list by position, so the two must
 * be changed together. Eng_SetVertexShader uses the index given at loading to skip device calls
 * for the shader that is already current.
 */
#include "engine/graphics/shader.h"

#include <vector>

#include "engine/archive/qza_file_op.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/shader_file_key.h"
#include "platform/d3dx/d3dx_compile.h"
#include "platform/d3dx/d3dx_shader.h"

SResourceList g_VertexShaderList{};
SResourceList g_PixelShaderList{};

const D3DVERTEXELEMENT9 g_MeshVertexElements[5] = {
    {0, 0, D3DDECLTYPE_FLOAT3, 0, D3DDECLUSAGE_POSITION, 0},
    {0, 12, D3DDECLTYPE_FLOAT3, 0, D3DDECLUSAGE_NORMAL, 0},
    {0, 24, D3DDECLTYPE_D3DCOLOR, 0, D3DDECLUSAGE_COLOR, 0},
    {0, 28, D3DDECLTYPE_FLOAT2, 0, D3DDECLUSAGE_TEXCOORD, 0},
    {0xFF, 0, D3DDECLTYPE_UNUSED, 0, 0, 0}, // end of the declaration
};

void Eng_ScrambleShaderBytes(unsigned char* bytes, size_t count)
{
    // The key position follows the index in this buffer, so a file must be passed whole: byte 10
    // uses key entry 1, while a second part passed on its own would start again at entry 0.
    for (size_t i = 0; i < count; ++i)
        bytes[i] ^= static_cast<unsigned char>(kShaderFileKey[i % 9] & 0xFF);
}

namespace {

// Reads a whole shader file through the archive layer and unscrambles it. False when the file
// does not open or does not read as one object of its length (a file of length 0 reads none).
bool ReadShaderFile(const std::string& path, std::vector<unsigned char>& bytes)
{
    QZAFileOp files;
    PHYSFS_File* file = files.Open(path, QZAFileOp::AccessRead);
    if (!file)
        return false;
    const int64_t length = files.GetLength(file);
    bool read = false;
    // A failed or empty length is refused here, and the upper bound of 2^30 keeps the allocation
    // limited and the cast to uint32_t below exact.
    if (length > 0 && length < (int64_t(1) << 30)) {
        bytes.resize(size_t(length));
        read = files.Read(file, bytes.data(), uint32_t(length), 1) == 1;
    }
    files.Close(file);
    if (!read) {
        bytes.clear();
        return false;
    }
    Eng_ScrambleShaderBytes(bytes.data(), bytes.size());
    return true;
}

// Takes the pointer by reference and nulls it, so a repeated call finds null and does nothing.
template <typename T> void ReleaseAndClear(T*& object)
{
    if (object)
        object->Release();
    object = nullptr;
}

// The device shader and the constant table from the same unscrambled bytes; false when either
// cannot be made (what could not be made stays null).
template <typename TShader, typename TCreate>
bool CreateShaderAndTable(const std::vector<unsigned char>& bytes, TShader*& shader,
                          ID3DXConstantTable*& table, TCreate create)
{
    // The old shader goes before the new one is made, so a failed creation leaves null and not the
    // previous shader. The device call comes in as a functor because vertex and pixel shaders are
    // made by different device methods.
    ReleaseAndClear(shader);
    if (D3D_FAILED(create(bytes.data(), bytes.size(), &shader))) {
        shader = nullptr;
        return false;
    }
    ReleaseAndClear(table);
    if (D3D_FAILED(D3DXGetShaderConstantTable(bytes.data(), bytes.size(), &table))) {
        table = nullptr;
        return false;
    }
    return true;
}

// Reads a shader text from disk as the compiler hands it back; false when it does not compile.
// The flags are those of the engine's compile calls.
bool CompileShaderFile(const std::string& sourceFile, const std::string& entryPoint,
                       const std::string& profile, std::vector<unsigned char>& bytes)
{
    const uint32_t flags = g_SoftwareVertexProcessing ? 0x10 : 0;
    return D3D_SUCCEEDED(D3DXCompileShaderFromFileA(sourceFile.c_str(), entryPoint.c_str(),
                                                    profile.c_str(), flags, bytes, nullptr));
}

} // namespace

CVertexShader::CVertexShader() = default;

// The CListBase destructor runs after this one and takes the shader out of its list.
CVertexShader::~CVertexShader()
{
    ReleaseAndClear(m_ConstantTable);
    ReleaseAndClear(m_Declaration);
    ReleaseAndClear(m_DeviceShader);
}

HRESULT CVertexShader::CreateDeclaration(const D3DVERTEXELEMENT9* elements)
{
    IDirect3DDevice9* device = Eng_GetDevice();
    if (!device)
        return D3DERR_INVALIDCALL;
    // CreateVertexDeclaration overwrites the pointer, so the reference to a previous declaration
    // has to be dropped first or it would leak.
    ReleaseAndClear(m_Declaration);
    return device->CreateVertexDeclaration(elements, &m_Declaration);
}

bool CVertexShader::CreateFromCode(const std::vector<unsigned char>& bytes,
                                   const D3DVERTEXELEMENT9* elements, int index)
{
    IDirect3DDevice9* device = Eng_GetDevice();
    if (!device || D3D_FAILED(CreateDeclaration(elements)))
        return false;
    auto create = [device](const void* code, size_t size, IDirect3DVertexShader9** out) {
        return device->CreateVertexShader(code, size, out);
    };
    if (!CreateShaderAndTable(bytes, m_DeviceShader, m_ConstantTable, create))
        return false;
    // Written last, so a new shader that failed at an earlier step keeps −1 even if its
    // declaration or device shader was made.
    m_Index = index;
    return true;
}

bool CVertexShader::LoadFromArchive(const std::string& path, const D3DVERTEXELEMENT9* elements,
                                    int index)
{
    std::vector<unsigned char> bytes;
    // A file that cannot be read stops the expression here, and the objects the shader already
    // holds stay untouched.
    return ReadShaderFile(path, bytes) && CreateFromCode(bytes, elements, index);
}

bool CVertexShader::CompileFromFile(const std::string& sourceFile, const std::string& entryPoint,
                                    const std::string& profile, const D3DVERTEXELEMENT9* elements,
                                    int index)
{
    std::vector<unsigned char> bytes;
    return CompileShaderFile(sourceFile, entryPoint, profile, bytes) &&
           CreateFromCode(bytes, elements, index);
}

IDirect3DVertexShader9* CVertexShader::GetDeviceShader() const
{
    return m_DeviceShader;
}

int CVertexShader::GetIndex() const
{
    return m_Index;
}

IDirect3DVertexDeclaration9* CVertexShader::GetDeclaration() const
{
    return m_Declaration;
}

ID3DXConstantTable* CVertexShader::GetConstantTable() const
{
    return m_ConstantTable;
}

CPixelShader* CPixelShader::Create()
{
    // The count of 1 from the constructor is the only reference, as the list adds none. The shader
    // stays listed until a Release brings that count to 0.
    CPixelShader* shader = new CPixelShader();
    Eng_AppendResource(&g_PixelShaderList, shader);
    return shader;
}

CPixelShader::CPixelShader() = default;

CPixelShader::~CPixelShader()
{
    ReleaseAndClear(m_ConstantTable);
    ReleaseAndClear(m_DeviceShader);
}

bool CPixelShader::CreateFromCode(const std::vector<unsigned char>& bytes)
{
    // Without a device the method returns before the existing shader and table are released.
    IDirect3DDevice9* device = Eng_GetDevice();
    if (!device)
        return false;
    auto create = [device](const void* code, size_t size, IDirect3DPixelShader9** out) {
        return device->CreatePixelShader(code, size, out);
    };
    return CreateShaderAndTable(bytes, m_DeviceShader, m_ConstantTable, create);
}

bool CPixelShader::LoadFromArchive(const std::string& path)
{
    std::vector<unsigned char> bytes;
    return ReadShaderFile(path, bytes) && CreateFromCode(bytes);
}

bool CPixelShader::CompileFromFile(const std::string& sourceFile, const std::string& entryPoint,
                                   const std::string& profile)
{
    std::vector<unsigned char> bytes;
    return CompileShaderFile(sourceFile, entryPoint, profile, bytes) && CreateFromCode(bytes);
}

IDirect3DPixelShader9* CPixelShader::GetDeviceShader() const
{
    return m_DeviceShader;
}

ID3DXConstantTable* CPixelShader::GetConstantTable() const
{
    return m_ConstantTable;
}

void Eng_LoadVertexShaders()
{
    static const char* const kFiles[3] = {"shaders/DefaultVS.dat", "shaders/LightNormalVS.dat",
                                          "shaders/DefaultFogVS.dat"};
    for (int i = 0; i < 3; ++i) {
        CVertexShader* shader = new CVertexShader();
        // The result is ignored on purpose of position: a shader that failed is still appended, so
        // the later ones keep their places. If the second were left out, DefaultFogVS would move
        // from position 2 to 1 and be selected for the wrong meshes.
        shader->LoadFromArchive(kFiles[i], g_MeshVertexElements, i);
        Eng_AppendResource(&g_VertexShaderList, shader);
    }
}

bool Eng_SetVertexShader(CVertexShader* shader)
{
    IDirect3DDevice9* device = Eng_GetDevice();
    if (!shader) {
        // Forgetting the index makes the next shader with a real index reach the device again.
        g_CurrentVertexShader = -1;
        return device && D3D_SUCCEEDED(device->SetVertexShader(nullptr));
    }
    // Shaders are compared by index and not by pointer, so shaders used through this function need
    // distinct indices; a second one with the same index would be taken for the current one.
    if (shader->GetIndex() == g_CurrentVertexShader)
        return true;
    g_CurrentVertexShader = shader->GetIndex();
    return device && D3D_SUCCEEDED(device->SetVertexShader(shader->GetDeviceShader()));
}

bool Eng_SetPixelShader(CPixelShader* shader)
{
    IDirect3DDevice9* device = Eng_GetDevice();
    // There is no cache for pixel shaders: each call with a device reaches it, and null turns the
    // pixel shader off.
    return device && D3D_SUCCEEDED(device->SetPixelShader(shader ? shader->GetDeviceShader() : nullptr));
}

CVertexShader* Eng_SelectVertexShader(const SMeshShaderKey& key)
{
    // Position 0 is the fallback for every combination not named below. For example kTexCoordNone
    // with kFogView and lighting 0x400 gives 2, while any other texCoordMode gives 0 whatever the
    // fog and lighting are.
    int position = 0;
    if (key.texCoordMode == kTexCoordNone && key.fogMode == kFogOff &&
        key.lightingMode == kLightingConstants)
        position = 1;
    else if (key.texCoordMode == kTexCoordNone && key.fogMode == kFogView &&
             (key.lightingMode == 0x100 || key.lightingMode == 0x400))
        position = 2;
    // Position 2 needs at least three elements in the list.
    if (g_VertexShaderList.count < uint32_t(position + 1))
        return nullptr;
    // The cast holds only while nothing but CVertexShader objects is put into this list.
    return static_cast<CVertexShader*>(Eng_GetResourceListItem(&g_VertexShaderList, position));
}
