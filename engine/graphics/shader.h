// The engine's programmable-pipeline resources: vertex shaders (with their vertex declaration
// and constant table) and pixel shaders (with their constant table), read from scrambled shader
// files in the archives. Callers set shader parameters by name through the constant table.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/resource_list.h"
#include "platform/d3d9/d3d9.h"

class ID3DXConstantTable;
struct SMeshShaderKey;

class CVertexShader : public CListBase {
public:
    CVertexShader();
    // Releases the constant table, the declaration and the device shader.
    ~CVertexShader() override;

    virtual HRESULT CreateDeclaration(const D3DVERTEXELEMENT9* elements);
    // Reads, unscrambles and creates declaration, shader and constant table; true only when all
    // three were made. The index is set only then.
    virtual bool LoadFromArchive(const std::string& path, const D3DVERTEXELEMENT9* elements, int index);
    // The same from a plain GLSL text on disk (not scrambled, not in an archive). The entry
    // point and the profile are accepted for the callers' sake and not used.
    virtual bool CompileFromFile(const std::string& sourceFile, const std::string& entryPoint,
                                 const std::string& profile, const D3DVERTEXELEMENT9* elements,
                                 int index);
    virtual IDirect3DVertexShader9* GetDeviceShader() const;
    virtual int GetIndex() const;
    virtual IDirect3DVertexDeclaration9* GetDeclaration() const;
    virtual ID3DXConstantTable* GetConstantTable() const;

    // Declaration, shader and constant table from the shader's code (the text of a shader file).
    bool CreateFromCode(const std::vector<unsigned char>& bytes, const D3DVERTEXELEMENT9* elements,
                        int index);

    int m_Index = -1;
    IDirect3DVertexShader9* m_DeviceShader = nullptr;
    IDirect3DVertexDeclaration9* m_Declaration = nullptr;
    ID3DXConstantTable* m_ConstantTable = nullptr;
};

class CPixelShader : public CListBase {
public:
    // An empty pixel shader appended at the end of g_PixelShaderList.
    static CPixelShader* Create();

    CPixelShader();
    ~CPixelShader() override;

    virtual bool LoadFromArchive(const std::string& path);
    // The same from a plain GLSL text on disk; entry point and profile as for vertex shaders.
    virtual bool CompileFromFile(const std::string& sourceFile, const std::string& entryPoint,
                                 const std::string& profile);
    virtual IDirect3DPixelShader9* GetDeviceShader() const;
    virtual ID3DXConstantTable* GetConstantTable() const;

    // Shader and constant table from the shader's code.
    bool CreateFromCode(const std::vector<unsigned char>& bytes);

    IDirect3DPixelShader9* m_DeviceShader = nullptr;
    ID3DXConstantTable* m_ConstantTable = nullptr;
};

extern SResourceList g_VertexShaderList;
extern SResourceList g_PixelShaderList;

// The vertex layout of every mesh the game draws (type 0): FLOAT3 position at 0, FLOAT3 normal
// at 12, D3DCOLOR colour at 24, FLOAT2 texture coordinates at 28; 36 bytes.
extern const D3DVERTEXELEMENT9 g_MeshVertexElements[5];

// Loads "shaders/DefaultVS.dat", "shaders/LightNormalVS.dat" and "shaders/DefaultFogVS.dat" as
// indices 0, 1 and 2, appending each to g_VertexShaderList whether or not it loaded.
void Eng_LoadVertexShaders();

// The vertex shader for a mesh's mode words, found by position in g_VertexShaderList:
// the 2nd for dynamic light constants without fog, the 3rd for the game's flags with fog, else
// the 1st. Null when the list is too short.
CVertexShader* Eng_SelectVertexShader(const SMeshShaderKey& key);

// Shader files: every byte XORed with the repeating 9-byte key. Unscrambling is the same
// operation as scrambling.
void Eng_ScrambleShaderBytes(unsigned char* bytes, size_t count);
