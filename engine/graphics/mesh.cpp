/*
 * Packs staging vertices and indices into device buffers and draws them with one indexed call per
 * material. Data runs one way: a writer or a lighting bake changes the staging arrays, MakeBuffers
 * packs them in the layout of m_VertexType, and Render binds the result with the constants that
 * the shader key asks for. A deferred mesh holds just counts, bounds and a writer until Render or
 * CopyVerticesFrom calls MakeDeferredStaging, which carries out the waiting steps in order: write,
 * bake, buffers. A change to the staging arrays is not drawn until the buffers are built again.
 */
#include "engine/graphics/mesh.h"

#include <cstring>

#include "engine/app_shell.h"
#include "engine/debug_log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/frame.h"
#include "engine/graphics/frustum.h"
#include "engine/graphics/light.h"
#include "engine/graphics/material.h"
#include "engine/graphics/vector_math.h"
#include "engine/graphics/model.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/shader.h"
#include "platform/d3dx/d3dx_shader.h"

// Bytes per vertex, indexed by EMeshVertexType, matching what WriteDeviceVertex writes for each
// type. Type 3 takes 12 + 12 for position and normal, 4 + 4 for the weights, 4 + 4 for the
// indices, 4 for the colour and 8 for uv0: 52. A layout change has to be made in both places, or
// the bytes written drift from the offsets the device reads.
const int g_MeshVertexStrides[6] = {36, 44, 60, 52, 76, 0};

namespace {

// Little-endian writers of the device vertex layouts.
struct SVertexWriter {
    // The next byte to write. Each call moves it past what it wrote, so the order of calls is the
    // layout.
    uint8_t* at;
    void Floats(const float* f, int n)
    {
        std::memcpy(at, f, size_t(n) * 4);
        at += n * 4;
    }
    void Vector(const SVector3& v) { Floats(&v.x, 3); }
    void Uv(const SVector2& v) { Floats(&v.x, 2); }
    void Word(uint32_t w)
    {
        std::memcpy(at, &w, 4);
        at += 4;
    }
    void Bytes4(const uint8_t b[4])
    {
        std::memcpy(at, b, 4);
        at += 4;
    }
};

// The device layouts share their order: position, normal, the morph target, the blend values,
// colour, the texture coordinates.
void WriteDeviceVertex(SVertexWriter& w, const SModelVertex& v, int type)
{
    // A type without a layout writes nothing and leaves the writer where it was.
    if (type < kMeshVertexPlain || type >= kMeshVertexNone)
        return;
    w.Vector(v.position);
    w.Vector(v.normal);
    if (type == kMeshVertexMorph || type == kMeshVertexSkinMorph) {
        w.Vector(v.position2);
        w.Vector(v.normal2);
    }
    if (type == kMeshVertexSkinned || type == kMeshVertexSkinMorph) {
        w.Floats(&v.blendWeight0, 1);
        w.Floats(&v.blendWeight1, 1);
        w.Bytes4(v.blendIndices); // the four indices, read as a float and again as bytes
        w.Bytes4(v.blendIndices);
    }
    w.Word(v.color);
    w.Uv(v.uv0);
    if (type == kMeshVertexTwoUv)
        w.Uv(v.uv1);
}

// A constant the selected shader lacks is ignored, as the constant table ignores unknown names.
void SetShaderFloats(CVertexShader* shader, const char* name, const float* data, uint32_t count)
{
    if (!shader || !shader->GetConstantTable())
        return;
    shader->GetConstantTable()->SetFloatArray(Eng_GetDevice(), name, data, count);
}

void SetShaderMatrix(CVertexShader* shader, const char* name, const SAlignedMatrix& m)
{
    if (!shader || !shader->GetConstantTable())
        return;
    shader->GetConstantTable()->SetMatrix(Eng_GetDevice(), name, &m);
}

// count4 counts registers of four floats, so data must hold count4 × 4 values.
void SetRegisters(uint32_t first, const float* data, uint32_t count4)
{
    if (IDirect3DDevice9* device = Eng_GetDevice())
        device->SetVertexShaderConstantF(first, data, count4);
}

// −(d × the 3×3 part of m), as a register with w = 0.
void NegatedDirection(float out[4], const D3DVECTOR& d, const SAlignedMatrix& m)
{
    const D3DXVECTOR3 v{d.x, d.y, d.z};
    D3DXVECTOR3 r;
    // A normal transform leaves out the translation row, so moving a mesh does not change its
    // light direction.
    D3DXVec3TransformNormal(&r, &v, &m);
    out[0] = -r.x;
    out[1] = -r.y;
    out[2] = -r.z;
    out[3] = 0.0f;
}

// Clamps that let a non-number through to the upper clamp, which then turns it into 1.
float AtLeastZero(float x)
{
    return x < 0.0f ? 0.0f : x;
}

float AtMostOne(float x)
{
    return x < 1.0f ? x : 1.0f;
}

} // namespace

CMesh::CMesh()
{
    Eng_SetMatrixIdentity(m_World);
}

CMesh::~CMesh()
{
    ReleaseBuffers();
    delete[] m_Vertices;
    delete[] m_Indices;
    m_Vertices = nullptr;
    m_Indices = nullptr;
    Eng_ReleaseResourceList(&m_Materials);
}

void CMesh::AllocateStaging(int vertexCount, int indexCount)
{
    // A direct allocation cancels a waiting writer and bake, which would otherwise replace the new
    // arrays later.
    m_DeferredWriter = nullptr;
    m_DeferredLighting = false;
    delete[] m_Vertices;
    delete[] m_Indices;
    m_VertexCount = vertexCount;
    m_IndexCount = indexCount;
    m_Vertices = new SModelVertex[size_t(vertexCount)]();
    m_Indices = new uint16_t[size_t(indexCount)]();
}

void CMesh::DeferStaging(int vertexCount, int indexCount, const SVector3& boundsMin,
                         const SVector3& boundsMax, MeshStagingWriter writer)
{
    delete[] m_Vertices;
    delete[] m_Indices;
    m_Vertices = nullptr;
    m_Indices = nullptr;
    m_DeferredLighting = false;
    m_VertexCount = vertexCount;
    m_IndexCount = indexCount;
    m_DeferredWriter = std::move(writer);
    SetBounds(boundsMin, boundsMax);
}

void CMesh::MakeDeferredStaging()
{
    if (!m_DeferredWriter)
        return;
    // The writer and the bake flag are taken out first because AllocateStaging clears both
    // members. With the member empty, a writer that reaches this method again returns at once
    // instead of recursing.
    MeshStagingWriter writer = std::move(m_DeferredWriter);
    const bool bake = m_DeferredLighting;
    AllocateStaging(m_VertexCount, m_IndexCount);
    writer(*this);
    // Uses the lights captured by ApplyVertexLighting, not the table as it stands now. It has to
    // come before MakeBuffers, which copies the vertex colours to the device.
    if (bake)
        BakeVertexLighting(m_DeferredLights, nullptr);
    // The shader stays the one chosen when the buffers were asked for.
    CVertexShader* shader = m_VertexShader;
    // Also recomputes the bounds from the written vertices, replacing those given to DeferStaging.
    MakeBuffers(nullptr);
    m_VertexShader = shader;
}

void CMesh::ReleaseBuffers()
{
    if (m_IndexBuffer)
        m_IndexBuffer->Release();
    if (m_VertexBuffer)
        m_VertexBuffer->Release();
    m_IndexBuffer = nullptr;
    m_VertexBuffer = nullptr;
}

void CMesh::ReleaseDeviceObjects()
{
    ReleaseBuffers();
}

void CMesh::RestoreDeviceObjects()
{
    // The staging arrays survive a device loss, so the buffers are rebuilt from them. A mesh still
    // deferred just chooses its shader again.
    CreateBuffers(nullptr);
}

int CMesh::GetByteSize() const
{
    // Counts the device layout, not the 80-byte staging vertices: 100 plain vertices and 300
    // indices give 100 × 36 + 300 × 2 + 2588 = 6788. A deferred mesh reports the same size as a
    // built one.
    return m_VertexCount * m_Stride + m_IndexCount * 2 + kMeshObjectSize;
}

void CMesh::ComputeBounds()
{
    // Without vertices the earlier bounds stay as they are.
    if (m_VertexCount <= 0 || !m_Vertices)
        return;
    SVector3 lo = m_Vertices[0].position, hi = lo;
    for (int i = 0; i < m_VertexCount; ++i) {
        Eng_IncludeInBox(lo, hi, m_Vertices[i].position);
        // The box must hold the mesh at both ends of a morph. A position2 left at the zero of
        // AllocateStaging pulls the origin into the box, which is why a copy of the position
        // belongs there.
        Eng_IncludeInBox(lo, hi, m_Vertices[i].position2);
    }
    SetBounds(lo, hi);
}

void CMesh::SetBounds(const SVector3& lo, const SVector3& hi)
{
    m_BoundsMin = lo;
    m_BoundsMax = hi;
    Eng_InitVector3(m_Centre, (lo.x + hi.x) / 2, (lo.y + hi.y) / 2, (lo.z + hi.z) / 2);
    // A box of 2 × 4 × 6 gives (1 + 2 + 3) / 3 = 2, while its corners lie about 3.74 from the
    // centre, so this radius does not enclose the box.
    m_Radius = ((hi.x - lo.x) / 2 + (hi.y - lo.y) / 2 + (hi.z - lo.z) / 2) * 0.33333334f;
}

void CMesh::SetStageTexture(int index, uint32_t value, int material)
{
    if (index < 0 || index >= 256)
        return;
    const int count = int(m_Materials.count);
    int n = 0;
    for (CListBase* item = m_Materials.first; item; item = item->GetNext(), ++n)
        if (material < 0 || material >= count || material == n)
            static_cast<CMaterial*>(item)->m_StageTable[index] = value;
}

void CMesh::CreateBuffers(ProgressCallback callback)
{
    // The shader is chosen now but the buffers wait. MakeDeferredStaging calls MakeBuffers itself
    // and then puts this shader back.
    if (m_DeferredWriter) {
        m_VertexShader = Eng_SelectVertexShader(m_ShaderKey);
        return;
    }
    MakeBuffers(callback);
}

void CMesh::MakeBuffers(ProgressCallback callback)
{
    // The create calls below overwrite both pointers, so the old buffers must be released first.
    // After a failure the mesh keeps its staging data and can be built again.
    ReleaseBuffers();
    m_VertexShader = Eng_SelectVertexShader(m_ShaderKey);

    IDirect3DDevice9* device = Eng_GetDevice();
    // Buffers in the default pool do not survive a device reset and must be released before it,
    // which is the task of ReleaseDeviceObjects. Software vertex processing reads vertices on the
    // CPU, so they go in system memory.
    const D3DPOOL pool = g_SoftwareVertexProcessing ? D3DPOOL_SYSTEMMEM : D3DPOOL_DEFAULT;
    // Values outside the enum, such as the initial 6 of m_VertexType, become the type for which no
    // vertex is written.
    const int type = (m_VertexType >= 0 && m_VertexType < 6) ? m_VertexType : kMeshVertexNone;
    // A missing device takes the same failure path as a failed call, so device is not null below
    // the check.
    HRESULT hr = device ? device->CreateIndexBuffer(uint32_t(m_IndexCount) * 2, D3DUSAGE_WRITEONLY,
                                                    D3DFMT_INDEX16, pool, &m_IndexBuffer)
                        : D3DERR_INVALIDCALL;
    if (D3D_FAILED(hr)) {
        m_IndexBuffer = nullptr;
        Eng_DebugLog("ERROR : the index buffer could not be created\n");
        return;
    }
    hr = device->CreateVertexBuffer(uint32_t(m_VertexCount) * uint32_t(m_Stride),
                                    D3DUSAGE_WRITEONLY, 0, pool, &m_VertexBuffer);
    if (D3D_FAILED(hr)) {
        m_VertexBuffer = nullptr;
        Eng_DebugLog("ERROR : the vertex buffer could not be created\n");
        return;
    }

    void* data = nullptr;
    // An offset and size of 0 lock the whole buffer.
    if (D3D_SUCCEEDED(m_IndexBuffer->Lock(0, 0, &data, 0)) && data) {
        std::memcpy(data, m_Indices, size_t(m_IndexCount) * 2);
        m_IndexBuffer->Unlock();
    }
    data = nullptr;
    if (D3D_SUCCEEDED(m_VertexBuffer->Lock(0, 0, &data, 0)) && data) {
        SVertexWriter writer{static_cast<uint8_t*>(data)};
        for (int i = 0; i < m_VertexCount; ++i) {
            WriteDeviceVertex(writer, m_Vertices[i], type);
            if (callback)
                callback(0);
        }
        m_VertexBuffer->Unlock();
    }
    ComputeBounds();
}

const char* CMesh::CopyVerticesFrom(const CMesh& other, ProgressCallback callback)
{
    if (other.m_VertexCount != m_VertexCount)
        return "The meshes have different vertex counts.";
    // Both meshes need real staging arrays before the loop reads and writes them. The const_cast
    // is there because making the other mesh's deferred data changes its members but not the
    // geometry it stands for.
    MakeDeferredStaging();
    const_cast<CMesh&>(other).MakeDeferredStaging();
    for (int i = 0; i < m_VertexCount; ++i) {
        m_Vertices[i].position2 = other.m_Vertices[i].position;
        m_Vertices[i].normal2 = other.m_Vertices[i].normal;
    }
    // Adds the morph target to the layout: plain grows from 36 to 60 bytes, skinned from 52 to 76.
    // A mesh that already morphs keeps its type and just gets a new target, and a two-uv mesh
    // keeps its layout.
    if (m_VertexType == kMeshVertexPlain) {
        m_VertexType = kMeshVertexMorph;
        m_ShaderKey.vertexKind = 2;
    } else if (m_VertexType == kMeshVertexSkinned) {
        m_VertexType = kMeshVertexSkinMorph;
        m_ShaderKey.vertexKind = 8;
    }
    if (m_VertexType >= 0 && m_VertexType < 6)
        m_Stride = g_MeshVertexStrides[m_VertexType];
    // Needed because the type and stride have changed: the old buffer still has the former layout,
    // while Render would pass the new stride.
    CreateBuffers(callback);
    return nullptr;
}

void CMesh::SetExtrusionX(float value)
{
    m_ExtrusionA = value;
}

void CMesh::SetExtrusionY(float value)
{
    m_ExtrusionB = value;
}

void CMesh::SetExtrusionZ(float value)
{
    m_ExtrusionC = value;
}

void CMesh::SetTextureScrollU(float value)
{
    m_ScrollU = value;
}

void CMesh::SetTextureScrollV(float value)
{
    m_ScrollV = value;
}

void CMesh::ApplyVertexLighting(const SAlignedMatrix& modelWorld, ProgressCallback callback)
{
    SAlignedMatrix frameMatrix;
    Eng_SetMatrixIdentity(frameMatrix);
    if (m_Frame)
        frameMatrix = m_Frame->GetMatrix();
    SAlignedMatrix m, inverse;
    D3DXMatrixMultiply(&m, &frameMatrix, &modelWorld);
    // Dropping the translation leaves rotation and scale, the part that matters to directions.
    m.m[3][0] = m.m[3][1] = m.m[3][2] = 0.0f;
    m.m[3][3] = 1.0f;
    // Gives the inverse a defined value in case the matrix has none and D3DXMatrixInverse returns
    // without writing.
    Eng_SetMatrixIdentity(inverse);
    D3DXMatrixInverse(&inverse, nullptr, &m);

    SVertexLightingInputs lights;
    for (int i = 0; i < 4; ++i) {
        const D3DXVECTOR3 d{g_Lights[i].Direction.x, g_Lights[i].Direction.y,
                            g_Lights[i].Direction.z};
        // Bringing four directions into mesh space once spares transforming the normal of each
        // vertex.
        D3DXVec3TransformNormal(&lights.directions[i], &d, &inverse);
        lights.diffuse[i][0] = g_Lights[i].Diffuse.r;
        lights.diffuse[i][1] = g_Lights[i].Diffuse.g;
        lights.diffuse[i][2] = g_Lights[i].Diffuse.b;
    }
    lights.ambient = g_LightAmbient;
    // A deferred mesh has no normals to light yet, so the inputs are kept by value. Later changes
    // to the light table or the frame do not affect them, and a second call replaces them.
    if (m_DeferredWriter) {
        m_DeferredLights = lights;
        m_DeferredLighting = true;
    } else {
        BakeVertexLighting(lights, callback);
    }
    // Sends the new colours to the device; for a deferred mesh this just chooses the shader.
    CreateBuffers(callback);
}

void CMesh::BakeVertexLighting(const SVertexLightingInputs& lights, ProgressCallback callback)
{
    const SVector3* directions = lights.directions;
    for (int v = 0; v < m_VertexCount; ++v) {
        const SVector3& n = m_Vertices[v].normal;
        float rgb[3] = {0.0f, 0.0f, 0.0f};
        for (int i = 0; i < 4; ++i) {
            // The ambient level is added to each light's intensity and so is tinted by that
            // light's colour; a black light adds nothing. With one white light, three black ones
            // and an ambient of 0.5, a vertex facing away gets 0.5 and one facing the light gets
            // 1.5.
            const float intensity =
                AtLeastZero(-(n.x * directions[i].x + n.y * directions[i].y + n.z * directions[i].z)) +
                lights.ambient;
            rgb[0] += lights.diffuse[i][0] * intensity;
            rgb[1] += lights.diffuse[i][1] * intensity;
            rgb[2] += lights.diffuse[i][2] * intensity;
        }
        // The conversion truncates: 0.5 × 255 = 127.5 becomes 127, and 1.5 is first cut to 1 and
        // becomes 255. AtMostOne sets no lower bound, so the mask keeps a negative sum from
        // spilling into the neighbouring channels.
        const uint32_t r = uint32_t(int(AtMostOne(rgb[0]) * 255.0f)) & 0xFF;
        const uint32_t g = uint32_t(int(AtMostOne(rgb[1]) * 255.0f)) & 0xFF;
        const uint32_t b = uint32_t(int(AtMostOne(rgb[2]) * 255.0f)) & 0xFF;
        // Replaces the former colour instead of multiplying it, so repeated bakes do not build up.
        // Alpha is set to opaque.
        m_Vertices[v].color = 0xFF000000u | (r << 16) | (g << 8) | b;
        if (callback)
            callback(0);
    }
}

void CMesh::SetWorldMatrix(SAlignedMatrix& out, const SAlignedMatrix& frameMatrix,
                           const SAlignedMatrix& modelWorld)
{
    // Vectors are rows here, so the frame's matrix applies first and the model's second. Render
    // starts from this stored product.
    D3DXMatrixMultiply(&m_World, &frameMatrix, &modelWorld);
    out = m_World;
}

void CMesh::SetTextureShaderConstants(const SDrawMatrices&)
{
    const float range = g_FogEnd - g_FogStart;
    // The last two values are the scale and offset of a linear fog factor, distance × z + w. With
    // fog from 10 to 110 they are -0.01 and 1.1, which gives 1 at distance 10, 0.5 at 60 and 0 at
    // 110.
    const float textureUv[4] = {m_ScrollU, m_ScrollV, -1.0f / range, g_FogEnd / range};
    SetShaderFloats(m_VertexShader, "mTextureUV", textureUv, 4);
    const SVector3& eye = g_ViewState.cameraPosition;
    const float cameraPos[4] = {eye.x, eye.y, eye.z, g_LightAmbient};
    SetShaderFloats(m_VertexShader, "mCameraPos", cameraPos, 4);
}

void CMesh::SetTransformShaderConstants(const SDrawMatrices& m)
{
    // The components go out in the order Y, Z, X of the setters: X = 1, Y = 2, Z = 3 is sent as
    // {2, 3, 1, 0}.
    const float extrusion[4] = {m_ExtrusionB, m_ExtrusionC, m_ExtrusionA, 0.0f};
    SetShaderFloats(m_VertexShader, "mExtrusion", extrusion, 4);
    SetShaderMatrix(m_VertexShader, "mWorldViewProj", m.worldViewProjection);
}

void CMesh::SetLightShaderConstants(const SDrawMatrices& m)
{
    // One mode sends all four lights by name, the other sends lights 0 and 1 to fixed registers.
    // In any other mode no light constants are sent.
    if (m_ShaderKey.lightingMode == kLightingConstants) {
        float directions[16], colors[16];
        for (int i = 0; i < 4; ++i) {
            // The inverse world matrix brings the direction into mesh space, and the negation
            // makes it point towards the light, so it can be compared with untransformed normals.
            NegatedDirection(&directions[i * 4], g_Lights[i].Direction, m.inverseWorld);
            colors[i * 4 + 0] = g_Lights[i].Diffuse.r;
            colors[i * 4 + 1] = g_Lights[i].Diffuse.g;
            colors[i * 4 + 2] = g_Lights[i].Diffuse.b;
            colors[i * 4 + 3] = 0.0f;
        }
        SetShaderFloats(m_VertexShader, "mLightDir", directions, 16);
        SetShaderFloats(m_VertexShader, "mLightColor", colors, 16);
    } else if (m_ShaderKey.lightingMode == kLightingRegisters) {
        float registers[8];
        NegatedDirection(&registers[0], g_Lights[0].Direction, m.inverseWorld);
        const D3DXVECTOR3 worldUp{0.0f, 1.0f, 0.0f};
        D3DXVECTOR3 up;
        D3DXVec3TransformNormal(&up, &worldUp, &m.inverseWorld);
        registers[4] = up.x;
        registers[5] = up.y;
        registers[6] = up.z;
        registers[7] = 0.0f;
        // Register 3 takes the direction of light 0 and register 4 the world's up axis in mesh
        // space. The colours of lights 0 and 1 follow in registers 7 and 8.
        SetRegisters(3, registers, 2);
        const float colors[8] = {g_Lights[0].Diffuse.r, g_Lights[0].Diffuse.g,
                                 g_Lights[0].Diffuse.b, 0.0f,
                                 g_Lights[1].Diffuse.r, g_Lights[1].Diffuse.g,
                                 g_Lights[1].Diffuse.b, 0.0f};
        SetRegisters(7, colors, 2);
    }
}

void CMesh::SetTexCoordShaderConstants(const SDrawMatrices&)
{
    // The game draws every mesh without a texture-coordinate transform.
}

void CMesh::SetFogShaderConstants(const SDrawMatrices& m)
{
    const SAlignedMatrix* rowsOf = nullptr;
    // Fog is device state shared by all meshes, so it has to be switched off here or an earlier
    // mesh's setting would carry over.
    if (m_ShaderKey.fogMode == kFogOff) {
        Eng_SetRenderState(D3DRS_FOGENABLE, 0);
        return;
    }
    if (m_ShaderKey.fogMode == kFogView)
        rowsOf = &m.worldView;
    else if (m_ShaderKey.fogMode == kFogWorld)
        rowsOf = &m.world;
    else
        return;
    Eng_SetRenderState(D3DRS_FOGENABLE, 1);
    SAlignedMatrix transposed;
    // With row vectors each output coordinate comes from a matrix column. Transposing puts one
    // column in each register, so a shader gets a coordinate from one four-part dot product; a
    // translation of 5 along x lands in the w of register 13. Three registers suffice for x, y and
    // z.
    D3DXMatrixTranspose(&transposed, rowsOf);
    SetRegisters(13, &transposed.m[0][0], 3);
}

void CMesh::SetVertexShaderSlot(int n, int value, const float* four)
{
    if (n < 0 || n >= 96)
        return;
    m_VertexShaderSlots[n].value = value;
    // A null pointer changes the value alone and keeps the four floats stored before.
    if (four)
        std::memcpy(m_VertexShaderSlots[n].four, four, sizeof(m_VertexShaderSlots[n].four));
}

void CMesh::SetPixelShaderSlot(int n, int value, const float* four)
{
    if (n < 0 || n >= 8)
        return;
    m_PixelShaderSlots[n].value = value;
    if (four)
        std::memcpy(m_PixelShaderSlots[n].four, four, sizeof(m_PixelShaderSlots[n].four));
}

void CMesh::Render()
{
    if (!m_Visible)
        return;
    // The corners and planes are used as last stored; Render does not refresh them, so they must
    // be up to date before the call. Results 1 and 3 skip the draw.
    if (m_Culled) {
        const int test = Eng_TestBoxInFrustum(m_WorldCorners, m_WorldPlanes);
        if (test == 1 || test == 3)
            return;
    }
    IDirect3DDevice9* device = Eng_GetDevice();
    if (!device)
        return;
    // Placed after the early returns so that a hidden or culled mesh does not pay for its staging
    // data, and before the buffers are bound below.
    MakeDeferredStaging();
    Eng_SetVertexShader(m_VertexShader);
    device->SetVertexDeclaration(m_VertexShader ? m_VertexShader->GetDeclaration() : nullptr);

    SDrawMatrices m;
    m.world = m_World;
    // The extra transform applies after the world matrix and changes the local copy alone, so it
    // does not build up in m_World from draw to draw.
    if (g_ModelDrawMode == 1)
        D3DXMatrixMultiply(&m.world, &m.world, &g_ModelDrawTransform);
    m.view = g_ViewState.view;
    m.viewProjection = g_ViewState.viewProjection;
    D3DXMatrixMultiply(&m.worldView, &m.world, &m.view);
    D3DXMatrixMultiply(&m.worldViewProjection, &m.world, &m.viewProjection);
    Eng_SetMatrixIdentity(m.inverseWorld);
    // Taken from the final world matrix, so the light constants also follow the extra transform.
    D3DXMatrixInverse(&m.inverseWorld, nullptr, &m.world);

    SetTextureShaderConstants(m);
    SetTransformShaderConstants(m);
    SetLightShaderConstants(m);
    SetTexCoordShaderConstants(m);
    SetFogShaderConstants(m);

    device->SetStreamSource(0, m_VertexBuffer, 0, uint32_t(m_Stride));
    device->SetIndices(m_IndexBuffer);
    device->SetSoftwareVertexProcessing(g_SoftwareVertexProcessing);

    for (CListBase* item = m_Materials.first; item; item = item->GetNext()) {
        CMaterial* material = static_cast<CMaterial*>(item);
        SetShaderFloats(m_VertexShader, "mDiffuse", material->GetDiffuse(), 4);
        // All four stages are set for each material, empty ones included, so that a texture of the
        // previous draw does not stay bound.
        for (int stage = 0; stage < 4; ++stage)
            Eng_SetTexture(m_ShaderKey.lightingMode == kLightingNoTextures
                               ? nullptr
                               : material->GetTexture(stage),
                           stage);
        // The start is counted in indices and the length in triangles: a start of 30 with 10
        // triangles draws indices 30 to 59. The base vertex is 0, so indices count from the start
        // of the mesh's vertex buffer.
        const HRESULT hr = device->DrawIndexedPrimitive(
            D3DPT_TRIANGLELIST, 0, 0, uint32_t(m_VertexCount), uint32_t(material->GetStartIndex()),
            uint32_t(material->GetTriangleCount()));
        if (D3D_SUCCEEDED(hr))
            g_PolygonCounter += material->GetTriangleCount();
    }
}
