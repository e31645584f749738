// Meshes: the drawable part of a model. A staging copy of the vertices and 16-bit indices stays
// in system memory as the master; the device's vertex and index buffers are rebuilt from it when
// the mesh is made, when lights are baked into its vertex colours and after a device reset. Each
// material draws one range of the indices; mode words choose the vertex shader and its constants.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/graphics/resource_list.h"
#include "engine/graphics/vector_math.h"

class CFrame;
class CMesh;
class CVertexShader;
class IDirect3DVertexBuffer9;
class IDirect3DIndexBuffer9;

// The staging vertex (80 bytes).
struct SModelVertex {
    SVector3 position;      // 0
    SVector3 normal;        // 12
    SVector3 position2;     // 24: morph target (the factories copy the position)
    SVector3 normal2;       // 36
    float blendWeight0;     // 48
    float blendWeight1;     // 52
    uint8_t blendIndices[4]; // 56
    uint32_t color;         // 60: A8R8G8B8
    SVector2 uv0;           // 64
    SVector2 uv1;           // 72
};
static_assert(sizeof(SModelVertex) == 80);

// Layouts of the device vertex buffer. The game draws only type 0.
enum EMeshVertexType {
    kMeshVertexPlain = 0,     // position, normal, colour, uv0: 36 bytes
    kMeshVertexTwoUv = 1,     // + uv1: 44
    kMeshVertexMorph = 2,     // position, normal, position2, normal2, colour, uv0: 60
    kMeshVertexSkinned = 3,   // position, normal, two weights, the indices twice, colour, uv0: 52
    kMeshVertexSkinMorph = 4, // morph and skinned: 76
    kMeshVertexNone = 5,      // no layout: the buffers cannot be made
};
extern const int g_MeshVertexStrides[6];

// The mode words of a mesh. The vertex kind is a tag that nothing reads.
enum : uint32_t {
    kLightingConstants = 0x800,     // "mLightDir" / "mLightColor"
    kLightingRegisters = 0x1000,    // light constants in raw registers
    kLightingNoTextures = 0x2000,   // draws without textures
    kTexCoordNone = 0x10000,
    kFogOff = 0x10000000,
    kFogView = 0x20000000,          // fog on, view-space rows in registers 13-15
    kFogWorld = 0x40000000,         // fog on, world rows in registers 13-15
};

struct SMeshShaderKey {
    uint32_t vertexKind = 1;
    uint32_t lightingMode = kLightingConstants;
    uint32_t texCoordMode = kTexCoordNone;
    uint32_t fogMode = kFogOff;
};

// What the draw hands to the shader-constant steps: world W, W × view, W × view-projection, view,
// view-projection (of g_ViewState) and the inverse of W.
struct SDrawMatrices {
    SAlignedMatrix world;
    SAlignedMatrix worldView;
    SAlignedMatrix worldViewProjection;
    SAlignedMatrix view;
    SAlignedMatrix viewProjection;
    SAlignedMatrix inverseWorld;
};

// Called between the steps of long per-vertex loops; the game passes none.
using ProgressCallback = void (*)(int);

// The lights a vertex-lighting bake reads, taken when it is asked for: each light's direction in
// the mesh's own space, its diffuse colour, and the ambient level.
struct SVertexLightingInputs {
    SVector3 directions[4];
    float diffuse[4][3];
    float ambient;
};

// Writes a mesh's staging vertices and indices into the arrays AllocateStaging made.
using MeshStagingWriter = std::function<void(CMesh&)>;

struct SShaderSlot {
    int value = 0;
    float four[4] = {};
};

class CMesh : public CListBase {
public:
    CMesh();
    // Releases both buffers, both staging arrays and the materials.
    ~CMesh() override;

    // Device loss: the buffers go, the staging data stays.
    virtual void ReleaseDeviceObjects();
    virtual void RestoreDeviceObjects();
    // vertex count × stride + index count × 2 + the size the engine has always counted for a mesh.
    virtual int GetByteSize() const;
    // Bounds over both positions of every staging vertex; centre; radius as the mean half-extent.
    virtual void ComputeBounds();
    // Staging normals from the triangles: each vertex gets the sum of the unit normals of its
    // triangles, each weighted by the triangle's angle at that vertex, normalised. A vertex in no
    // triangle keeps a zero normal. The device buffer keeps the old normals until CreateBuffers.
    virtual void ComputeNormals();
    virtual void Render();
    // The 12 edges of the world box as lines of one colour, without textures or vertex shader.
    virtual void DrawBounds(D3DCOLOR color);
    // Stores the value in entry `index` of the stage table of one material (out of range: all).
    virtual void SetStageTexture(int index, uint32_t value, int material);
    // Device buffers from the staging data; also chooses the vertex shader and the bounds.
    virtual void CreateBuffers(ProgressCallback callback);
    // Takes the other mesh's positions and normals as this mesh's morph target. An error text
    // when the vertex counts differ, else null.
    virtual const char* CopyVerticesFrom(const CMesh& other, ProgressCallback callback);
    virtual void SetExtrusionX(float value);
    virtual void SetExtrusionY(float value);
    virtual void SetExtrusionZ(float value);
    virtual void SetTextureScrollU(float value);
    virtual void SetTextureScrollV(float value);
    // Bakes the four lights of the light table and the ambient level into the vertex colours.
    virtual void ApplyVertexLighting(const SAlignedMatrix& modelWorld, ProgressCallback callback);
    // world := frameMatrix × modelWorld; out := world.
    virtual void SetWorldMatrix(SAlignedMatrix& out, const SAlignedMatrix& frameMatrix,
                                const SAlignedMatrix& modelWorld);
    virtual void SetTextureShaderConstants(const SDrawMatrices& m);
    virtual void SetTransformShaderConstants(const SDrawMatrices& m);
    virtual void SetLightShaderConstants(const SDrawMatrices& m);
    virtual void SetTexCoordShaderConstants(const SDrawMatrices& m);
    virtual void SetFogShaderConstants(const SDrawMatrices& m);
    virtual void SetVertexShaderSlot(int n, int value, const float* four);
    virtual void SetPixelShaderSlot(int n, int value, const float* four);

    // Allocates zeroed staging arrays for the counts (replacing any earlier ones).
    void AllocateStaging(int vertexCount, int indexCount);

    // A mesh that nobody may ever see (the null device without a window) can have its staging
    // data, its lighting bake and its device buffers made when first needed: the counts and
    // bounds are set now, the writer runs at the first draw or read of the vertices. Until then a
    // lighting bake keeps the lights it was asked with and the buffers' making only chooses the
    // vertex shader, so what is made later is what the calls would have made at once.
    void DeferStaging(int vertexCount, int indexCount, const SVector3& boundsMin,
                      const SVector3& boundsMax, MeshStagingWriter writer);
    bool IsStagingDeferred() const { return bool(m_DeferredWriter); }
    // Makes the deferred staging data, bake and buffers now; nothing when none wait.
    void MakeDeferredStaging();

    char m_Name[64] = {};
    SResourceList m_Materials{};
    CFrame* m_Frame = nullptr;
    float m_Radius = 0.0f;
    SVector3 m_Centre{};
    SVector3 m_BoundsMin{};
    SVector3 m_BoundsMax{};
    SVector3 m_WorldCorners[8] = {};
    float m_WorldPlanes[6][4] = {};
    IDirect3DVertexBuffer9* m_VertexBuffer = nullptr;
    IDirect3DIndexBuffer9* m_IndexBuffer = nullptr;
    SModelVertex* m_Vertices = nullptr;
    uint16_t* m_Indices = nullptr;
    int m_Visible = 1;
    int m_Culled = 1;
    int m_VertexType = 6;
    int m_Stride = 0;
    int m_VertexCount = 0;
    int m_IndexCount = 0;
    float m_ExtrusionA = 0.0f;
    float m_ExtrusionB = 0.0f;
    float m_ExtrusionC = 0.0f;
    float m_ScrollU = 0.0f;
    float m_ScrollV = 0.0f;
    SMeshShaderKey m_ShaderKey;
    SShaderSlot m_VertexShaderSlots[96];
    SShaderSlot m_PixelShaderSlots[8];
    CVertexShader* m_VertexShader = nullptr;
    SAlignedMatrix m_World;

private:
    void ReleaseBuffers();
    void MakeBuffers(ProgressCallback callback);
    // The box, its centre and its radius as ComputeBounds sets them.
    void SetBounds(const SVector3& lo, const SVector3& hi);
    void BakeVertexLighting(const SVertexLightingInputs& lights, ProgressCallback callback);

    MeshStagingWriter m_DeferredWriter;
    bool m_DeferredLighting = false;
    SVertexLightingInputs m_DeferredLights{};
};

// The size of a mesh object as the engine has always counted it in GetByteSize.
inline constexpr int kMeshObjectSize = 2588;
