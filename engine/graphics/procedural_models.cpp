// The four model factories: billboard, plane, plane in a chosen vertex layout, and sphere.
#include "engine/graphics/procedural_models.h"

#include <cstdio>
#include <vector>

#include "engine/debug_log.h"
#include "engine/graphics/frame.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/material.h"
#include "engine/graphics/model.h"

namespace {

// 16-bit indices reach this many vertices.
constexpr long kMaxVertices = 65536;

CModel* NewModel()
{
    CModel* model = new CModel();
    Eng_AppendResource(&g_ModelList, model);
    Eng_DebugLog("? CreateModel   / ID [0x%08X] / ", Eng_LogId(model));
    return model;
}

// One frame, one mesh with its staging arrays, one material covering every index.
CMesh* AddMeshParts(CModel* model, const char* kind, unsigned& counter, int vertexType,
                    int vertexCount, int indexCount)
{
    CFrame* frame = new CFrame();
    CMesh* mesh = new CMesh();
    CMaterial* material = new CMaterial();
    model->m_RootFrame = frame;
    Eng_AppendResource(&model->m_Frames, frame);
    Eng_AppendResource(&model->m_Meshes, mesh);
    Eng_AppendResource(&mesh->m_Materials, material);
    mesh->m_Frame = frame;

    char name[64];
    std::snprintf(name, sizeof(name), "Frame_%s_%02u", kind, counter);
    frame->SetName(name);
    std::snprintf(mesh->m_Name, sizeof(mesh->m_Name), "Mesh_%s_%02u", kind, counter);
    ++counter;

    mesh->m_VertexType = vertexType;
    mesh->m_Stride = (vertexType >= 0 && vertexType < 6) ? g_MeshVertexStrides[vertexType] : 0;
    if (vertexType == kMeshVertexTwoUv) {
        mesh->m_ShaderKey.vertexKind = 16;
        mesh->m_ShaderKey.texCoordMode = 0x8000000;
    }
    material->SetIndexRange(0, indexCount / 3);
    mesh->AllocateStaging(vertexCount, indexCount);
    return mesh;
}

void FinishMesh(CMesh* mesh, ProgressCallback callback)
{
    mesh->CreateBuffers(callback);
    Eng_DebugLog("Vertex %d, Index %d, (%8.3lf,%8.3lf,%8.3lf)-(%8.3lf,%8.3lf,%8.3lf), "
                 "%.3lfKB / Complete!\n",
                 mesh->m_VertexCount, mesh->m_IndexCount, double(mesh->m_BoundsMin.x),
                 double(mesh->m_BoundsMin.y), double(mesh->m_BoundsMin.z),
                 double(mesh->m_BoundsMax.x), double(mesh->m_BoundsMax.y),
                 double(mesh->m_BoundsMax.z), double(mesh->GetByteSize()) / 1024.0);
}

CModel* BuildPlane(float width, float height, int columns, int rows, float textureScale,
                   ProgressCallback callback, int vertexType)
{
    CModel* model = NewModel();
    if (columns < 2 || rows < 2 || long(columns) * long(rows) > kMaxVertices) {
        // A plane needs 2 or more points per row and per column.
        Eng_DebugLog("Error: a plane needs at least 2 columns and 2 rows\n");
        return model;
    }
    if (callback)
        callback(0);
    const int vertexCount = columns * rows;
    const int indexCount = 6 * (columns - 1) * (rows - 1);
    CMesh* mesh = AddMeshParts(model, "Plane", g_PlaneCounter, vertexType, vertexCount, indexCount);
    if (callback)
        callback(0);

    const float lastColumn = float(columns - 1), lastRow = float(rows - 1);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            SModelVertex& v = mesh->m_Vertices[i * columns + j];
            Eng_InitVector3(v.position, float(j) * width / lastColumn - width / 2.0f,
                            float(i) * height / lastRow - height / 2.0f, 0.0f);
            v.position2 = v.position;
            Eng_InitVector3(v.normal, 0.0f, 0.0f, -1.0f);
            v.normal2 = v.normal;
            v.color = 0xFFFFFFFFu;
            const float u = (float(j) / lastColumn - 0.5f) * textureScale + 0.5f;
            const float t = (1.0f - float(i) / lastRow - 0.5f) * textureScale + 0.5f;
            Eng_InitVector2(v.uv0, u, t);
            v.uv1 = v.uv0;
        }
    }
    uint16_t* index = mesh->m_Indices;
    for (int i = 0; i < rows - 1; ++i) {
        for (int j = 0; j < columns - 1; ++j) {
            const int m = i * columns + j, o = m + columns;
            const int cell[6] = {o, m + 1, m, o + 1, m + 1, o};
            for (int k : cell)
                *index++ = uint16_t(k);
        }
    }
    FinishMesh(mesh, callback);
    return model;
}

} // namespace

void Eng_WriteModelVertices(SModelVertex* out, const SVector3* positions, const SVector3* normals,
                            const SVector2* uvs, int count)
{
    for (int i = 0; i < count; ++i) {
        out[i].position = positions[i];
        out[i].normal = normals[i];
        out[i].position2 = positions[i];
        out[i].normal2 = normals[i];
        out[i].color = 0xFFFFFFFFu;
        out[i].uv0 = uvs[i];
        out[i].uv1 = uvs[i];
    }
}

CModel* CModel::CreateBillboard(float width, float height, ProgressCallback callback)
{
    CModel* model = NewModel();
    if (callback)
        callback(0);
    model->m_Billboard = 1;
    CMesh* mesh = AddMeshParts(model, "Billboard", g_BillboardCounter, kMeshVertexPlain, 4, 6);
    const float w = width / 2.0f, h = height / 2.0f;
    const SVector3 positions[4] = {{{-w, h, 0.0f}}, {{w, h, 0.0f}}, {{-w, -h, 0.0f}}, {{w, -h, 0.0f}}};
    const SVector3 normal{{0.0f, 0.0f, -1.0f}};
    const SVector3 normals[4] = {normal, normal, normal, normal};
    const SVector2 uvs[4] = {{{0.0f, 0.0f}}, {{1.0f, 0.0f}}, {{0.0f, 1.0f}}, {{1.0f, 1.0f}}};
    Eng_WriteModelVertices(mesh->m_Vertices, positions, normals, uvs, 4);
    const uint16_t indices[6] = {0, 1, 2, 2, 1, 3};
    for (int i = 0; i < 6; ++i)
        mesh->m_Indices[i] = indices[i];
    FinishMesh(mesh, callback);
    return model;
}

CModel* CModel::CreatePlane(float width, float height, int columns, int rows, float textureScale,
                            ProgressCallback callback)
{
    return BuildPlane(width, height, columns, rows, textureScale, callback, kMeshVertexPlain);
}

CModel* CModel::CreatePlaneWithVertexType(float width, float height, int columns, int rows,
                                          float textureScale, ProgressCallback callback,
                                          unsigned vertexType)
{
    const int type = vertexType < 6 ? int(vertexType) : kMeshVertexNone;
    return BuildPlane(width, height, columns, rows, textureScale, callback, type);
}

CModel* CModel::CreateSphere(float radiusX, float radiusY, float radiusZ, int rings,
                             unsigned segments, ProgressCallback callback)
{
    CModel* model = NewModel();
    if (rings < 3 || segments < 3 || long(rings) * (long(segments) + 1) > kMaxVertices) {
        // A sphere needs 3 or more rings and segments.
        Eng_DebugLog("Error: a sphere needs at least 3 rings and 3 segments\n");
        return model;
    }
    if (callback)
        callback(0);
    const int across = int(segments) + 1;
    const int vertexCount = rings * across;
    const int indexCount = 6 * int(segments) * (rings - 1);
    CMesh* mesh =
        AddMeshParts(model, "Sphere", g_SphereCounter, kMeshVertexPlain, vertexCount, indexCount);

    const size_t count = static_cast<size_t>(vertexCount);
    std::vector<SVector3> positions(count), normals(count);
    std::vector<SVector2> uvs(count);
    const D3DXVECTOR3 top{0.0f, 1.0f, 0.0f};
    for (int i = 0; i < rings; ++i) {
        D3DXMATRIX rx;
        D3DXMatrixRotationX(&rx, float(i) * 3.1415927f / float(rings - 1));
        D3DXVECTOR3 p;
        D3DXVec3TransformCoord(&p, &top, &rx);
        for (int j = 0; j < across; ++j) {
            D3DXMATRIX ry;
            D3DXMatrixRotationY(&ry, 6.2831855f - float(j) * (6.2831855f / float(segments)));
            D3DXVECTOR3 q;
            D3DXVec3TransformCoord(&q, &p, &ry);
            const int n = i * across + j;
            Eng_InitVector3(positions[n], q.x * radiusX, q.y * radiusY, q.z * radiusZ);
            D3DXVec3Normalize(&normals[n], &positions[n]);
            Eng_InitVector2(uvs[n], 1.0f - float(j) / float(segments), (1.0f - q.y) * 0.5f);
        }
    }
    Eng_WriteModelVertices(mesh->m_Vertices, positions.data(), normals.data(), uvs.data(),
                           vertexCount);
    uint16_t* index = mesh->m_Indices;
    for (int i = 0; i < rings - 1; ++i) {
        for (int j = 0; j < int(segments); ++j) {
            const int v = i * across + j;
            const int quad[6] = {v, v + 1, v + across, v + 1, v + across + 1, v + across};
            for (int k : quad)
                *index++ = uint16_t(k);
        }
    }
    FinishMesh(mesh, callback);
    return model;
}
