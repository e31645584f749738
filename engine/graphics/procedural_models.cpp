// The four model factories: billboard, plane, plane in a chosen vertex layout, and sphere.
#include "engine/graphics/procedural_models.h"

#include <cstdio>
#include <vector>

#include "engine/debug_log.h"
#include "engine/graphics/frame.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/log_numbers.h"
#include "engine/graphics/material.h"
#include "engine/graphics/model.h"
#include "engine/graphics/texture_deferred.h"

namespace {

// 16-bit indices reach this many vertices.
constexpr long kMaxVertices = 65536;

// The model joins g_ModelList before its factory checks any sizes, so even a rejected request
// returns a listed model that Eng_DestroyModels will reach.
CModel* NewModel()
{
    CModel* model = new CModel();
    Eng_AppendResource(&g_ModelList, model);
    Eng_DebugLog("? CreateModel   / ID [0x%08X] / ", Eng_LogId(model));
    return model;
}

// One frame, one mesh with its staging arrays, one material covering every index.
CMesh* AddMeshParts(CModel* model, const char* kind, unsigned& counter, int vertexType,
                    int indexCount)
{
    CFrame* frame = new CFrame();
    CMesh* mesh = new CMesh();
    CMaterial* material = new CMaterial();
    // The same frame serves as root, as an entry of the model's frame list and as the mesh's
    // frame, so all three links have to be set together.
    model->m_RootFrame = frame;
    Eng_AppendResource(&model->m_Frames, frame);
    Eng_AppendResource(&model->m_Meshes, mesh);
    Eng_AppendResource(&mesh->m_Materials, material);
    mesh->m_Frame = frame;

    char name[64];
    // Frame and mesh share one number because the counter moves on only after both names are
    // written: the first plane gives Frame_Plane_00 and Mesh_Plane_00. Longer names would be cut
    // at the buffer size.
    std::snprintf(name, sizeof(name), "Frame_%s_%02u", kind, counter);
    frame->SetName(name);
    std::snprintf(mesh->m_Name, sizeof(mesh->m_Name), "Mesh_%s_%02u", kind, counter);
    ++counter;

    mesh->m_VertexType = vertexType;
    // The range check guards the table lookup; a type outside 0 to 5 gets stride 0.
    mesh->m_Stride = (vertexType >= 0 && vertexType < 6) ? g_MeshVertexStrides[vertexType] : 0;
    if (vertexType == kMeshVertexTwoUv) {
        mesh->m_ShaderKey.vertexKind = 16;
        mesh->m_ShaderKey.texCoordMode = 0x8000000;
    }
    // The range is counted in triangles, not indices: a billboard's 6 indices make 2.
    material->SetIndexRange(0, indexCount / 3);
    return mesh;
}

// Nobody sees a mesh made for the null device without a window until something draws it or reads
// its vertices: those wait till then (CMesh::DeferStaging).
bool DefersStaging(const CMesh* mesh, ProgressCallback callback)
{
    // A progress callback forces the immediate path, and so does a vertex type outside the range
    // from kMeshVertexPlain up to, but not including, kMeshVertexNone.
    return Eng_ArePicturesUnseen() && !callback && Eng_GetDevice() &&
           mesh->m_VertexType >= kMeshVertexPlain && mesh->m_VertexType < kMeshVertexNone;
}

// Writes the staging data at once, or has it written when first needed; `bounds` gives the box
// of the points the writer will write, as CMesh::ComputeBounds would find it.
template <typename Bounds>
void WriteStaging(CMesh* mesh, int vertexCount, int indexCount, ProgressCallback callback,
                  Bounds&& bounds, MeshStagingWriter writer)
{
    // The two callables live differently: bounds runs before this function returns, while the
    // writer may run long after it. A writer must therefore own all it captures, and bounds must
    // set both corners, which start uninitialised.
    if (DefersStaging(mesh, callback)) {
        SVector3 lo, hi;
        bounds(lo, hi);
        mesh->DeferStaging(vertexCount, indexCount, lo, hi, std::move(writer));
        return;
    }
    // The writer fills m_Vertices and m_Indices directly, so the arrays have to be allocated with
    // the same counts first.
    mesh->AllocateStaging(vertexCount, indexCount);
    writer(*mesh);
}

void FinishMesh(CMesh* mesh, ProgressCallback callback)
{
    mesh->CreateBuffers(callback);
    // Each number gets its own buffer because all seven strings must stay valid until the single
    // log call has used them.
    SLogFixed3 n[7];
    Eng_DebugLog("Vertex %d, Index %d, (%s,%s,%s)-(%s,%s,%s), %sKB / Complete!\n",
                 mesh->m_VertexCount, mesh->m_IndexCount,
                 Eng_FormatFixed3(n[0], double(mesh->m_BoundsMin.x), 8),
                 Eng_FormatFixed3(n[1], double(mesh->m_BoundsMin.y), 8),
                 Eng_FormatFixed3(n[2], double(mesh->m_BoundsMin.z), 8),
                 Eng_FormatFixed3(n[3], double(mesh->m_BoundsMax.x), 8),
                 Eng_FormatFixed3(n[4], double(mesh->m_BoundsMax.y), 8),
                 Eng_FormatFixed3(n[5], double(mesh->m_BoundsMax.z), 8),
                 Eng_FormatFixed3(n[6], double(mesh->GetByteSize()) / 1024.0));
}

// A plane's grid point (column j, row i).
struct SPlaneGrid {
    // A small value type, so that a deferred writer can carry a complete copy. It needs at least 2
    // columns and 2 rows, since X and Y divide by one less than these; BuildPlane checks this
    // beforehand.
    float width, height;
    int columns, rows;
    float textureScale;

    // Spreads the points evenly and centres them on the origin: width 10 with 3 columns gives x =
    // -5, 0 and 5.
    float X(int j) const { return float(j) * width / float(columns - 1) - width / 2.0f; }
    float Y(int i) const { return float(i) * height / float(rows - 1) - height / 2.0f; }

    void Write(CMesh& mesh) const
    {
        const float lastColumn = float(columns - 1), lastRow = float(rows - 1);
        for (int i = 0; i < rows; ++i) {
            for (int j = 0; j < columns; ++j) {
                SModelVertex& v = mesh.m_Vertices[i * columns + j];
                Eng_InitVector3(v.position, X(j), Y(i), 0.0f);
                v.position2 = v.position;
                Eng_InitVector3(v.normal, 0.0f, 0.0f, -1.0f);
                v.normal2 = v.normal;
                v.color = 0xFFFFFFFFu;
                // Scales the coordinates around the middle of the texture, not around its corner:
                // with textureScale 2, u runs from -0.5 to 1.5 and the centre stays at 0.5.
                const float u = (float(j) / lastColumn - 0.5f) * textureScale + 0.5f;
                // Row 0 lies at the lowest y when height is positive, so t is flipped: at scale 1
                // it is 1 in row 0 and 0 in the last row.
                const float t = (1.0f - float(i) / lastRow - 0.5f) * textureScale + 0.5f;
                Eng_InitVector2(v.uv0, u, t);
                v.uv1 = v.uv0;
            }
        }
        uint16_t* index = mesh.m_Indices;
        for (int i = 0; i < rows - 1; ++i) {
            for (int j = 0; j < columns - 1; ++j) {
                // m is the cell's corner in this row and o the one above it in the next. With 3
                // columns the first cell has m = 0 and o = 3, giving triangles 3, 1, 0 and 4, 1,
                // 3. For positive sizes both wind clockwise seen from the side the normal faces.
                const int m = i * columns + j, o = m + columns;
                const int cell[6] = {o, m + 1, m, o + 1, m + 1, o};
                for (int k : cell)
                    *index++ = uint16_t(k);
            }
        }
    }

    // The box of the points as CMesh::ComputeBounds finds it: x follows the column alone, y the
    // row alone.
    void Bounds(SVector3& lo, SVector3& hi) const
    {
        // Uses the same X and Y as Write, so the box agrees with the points later written, yet
        // visits only columns + rows points instead of their product.
        Eng_InitVector3(lo, X(0), Y(0), 0.0f);
        hi = lo;
        for (int j = 0; j < columns; ++j) {
            const SVector3 p{{X(j), Y(0), 0.0f}};
            Eng_IncludeInBox(lo, hi, p);
        }
        for (int i = 0; i < rows; ++i) {
            const SVector3 p{{X(0), Y(i), 0.0f}};
            Eng_IncludeInBox(lo, hi, p);
        }
    }
};

CModel* BuildPlane(float width, float height, int columns, int rows, float textureScale,
                   ProgressCallback callback, int vertexType)
{
    CModel* model = NewModel();
    // The upper limit keeps the largest index within 16 bits: 256 by 256 points is just allowed,
    // with 65535 as the last index. A rejected plane returns a model without frame or mesh and
    // uses up no plane number.
    if (columns < 2 || rows < 2 || long(columns) * long(rows) > kMaxVertices) {
        // A plane needs 2 or more points per row and per column.
        Eng_DebugLog("Error: a plane needs at least 2 columns and 2 rows\n");
        return model;
    }
    if (callback)
        callback(0);
    const int vertexCount = columns * rows;
    // Each cell between four points takes two triangles: 3 by 3 points make 4 cells and 24
    // indices.
    const int indexCount = 6 * (columns - 1) * (rows - 1);
    CMesh* mesh = AddMeshParts(model, "Plane", g_PlaneCounter, vertexType, indexCount);
    if (callback)
        callback(0);

    const SPlaneGrid grid{width, height, columns, rows, textureScale};
    // The box callable may refer to the local grid because it is used within this call; the writer
    // copies the grid because it may run after BuildPlane has returned.
    WriteStaging(
        mesh, vertexCount, indexCount, callback,
        [&grid](SVector3& lo, SVector3& hi) { grid.Bounds(lo, hi); },
        [grid](CMesh& m) { grid.Write(m); });
    FinishMesh(mesh, callback);
    return model;
}

// The points of an ellipsoid, ring after ring.
std::vector<SVector3> SpherePositions(float radiusX, float radiusY, float radiusZ, int rings,
                                      unsigned segments, std::vector<float>* heights)
{
    // Each ring repeats its first point at the end, so the texture seam can have two different u
    // values at one place.
    const int across = int(segments) + 1;
    std::vector<SVector3> positions(size_t(rings) * size_t(across));
    if (heights)
        heights->resize(positions.size());
    const D3DXVECTOR3 top{0.0f, 1.0f, 0.0f};
    for (int i = 0; i < rings; ++i) {
        D3DXMATRIX rx;
        // Tilts the top point step by step from pole to pole, both included: with 3 rings the unit
        // heights are 1, 0 and -1. The divisor requires at least 2 rings.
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
            // Stores the height on the unit sphere, before the radii are applied, so texture
            // coordinates do not depend on radiusY.
            if (heights)
                (*heights)[size_t(n)] = q.y;
        }
    }
    return positions;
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
    CMesh* mesh = AddMeshParts(model, "Billboard", g_BillboardCounter, kMeshVertexPlain, 6);
    // The billboard is written at once and never deferred; its data is just 4 vertices and 6
    // indices.
    mesh->AllocateStaging(4, 6);
    const float w = width / 2.0f, h = height / 2.0f;
    const SVector3 positions[4] = {{{-w, h, 0.0f}}, {{w, h, 0.0f}}, {{-w, -h, 0.0f}}, {{w, -h, 0.0f}}};
    const SVector3 normal{{0.0f, 0.0f, -1.0f}};
    const SVector3 normals[4] = {normal, normal, normal, normal};
    const SVector2 uvs[4] = {{{0.0f, 0.0f}}, {{1.0f, 0.0f}}, {{0.0f, 1.0f}}, {{1.0f, 1.0f}}};
    Eng_WriteModelVertices(mesh->m_Vertices, positions, normals, uvs, 4);
    // The corners are ordered top left, top right, bottom left, bottom right, so the two triangles
    // share the diagonal from 1 to 2 and wind the same way.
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
    // Any number from 6 up becomes kMeshVertexNone, which also keeps the mesh from being deferred.
    const int type = vertexType < 6 ? int(vertexType) : kMeshVertexNone;
    return BuildPlane(width, height, columns, rows, textureScale, callback, type);
}

CModel* CModel::CreateSphere(float radiusX, float radiusY, float radiusZ, int rings,
                             unsigned segments, ProgressCallback callback)
{
    CModel* model = NewModel();
    // The limit counts the repeated seam point: 16 rings of 32 segments need 16 * 33 = 528
    // vertices. A rejected sphere is returned as a listed model without a mesh.
    if (rings < 3 || segments < 3 || long(rings) * (long(segments) + 1) > kMaxVertices) {
        // A sphere needs 3 or more rings and segments.
        Eng_DebugLog("Error: a sphere needs at least 3 rings and 3 segments\n");
        return model;
    }
    if (callback)
        callback(0);
    const int across = int(segments) + 1;
    const int vertexCount = rings * across;
    // Two triangles for each segment between neighbouring rings: 16 rings of 32 segments give 6 *
    // 32 * 15 = 2880 indices.
    const int indexCount = 6 * int(segments) * (rings - 1);
    CMesh* mesh = AddMeshParts(model, "Sphere", g_SphereCounter, kMeshVertexPlain, indexCount);

    // Captures by value because the mesh may keep this writer and run it after CreateSphere has
    // returned.
    const auto write = [=](CMesh& m) {
        std::vector<float> heights;
        const std::vector<SVector3> positions =
            SpherePositions(radiusX, radiusY, radiusZ, rings, segments, &heights);
        const size_t count = positions.size();
        std::vector<SVector3> normals(count);
        std::vector<SVector2> uvs(count);
        for (int i = 0; i < rings; ++i) {
            for (int j = 0; j < across; ++j) {
                const int n = i * across + j;
                D3DXVec3Normalize(&normals[n], &positions[n]);
                // u falls from 1 to 0 around the ring. The second coordinate follows height, not
                // angle: 0 at the top, 0.5 at the equator, 1 at the bottom.
                Eng_InitVector2(uvs[n], 1.0f - float(j) / float(segments), (1.0f - heights[n]) * 0.5f);
            }
        }
        Eng_WriteModelVertices(m.m_Vertices, positions.data(), normals.data(), uvs.data(),
                               vertexCount);
        uint16_t* index = m.m_Indices;
        for (int i = 0; i < rings - 1; ++i) {
            for (int j = 0; j < int(segments); ++j) {
                // No wrap-around is needed at the last segment, since v + 1 is then the ring's
                // repeated point. With 3 segments, across is 4 and the last quad of ring 0 joins
                // points 2 and 3 to 6 and 7.
                const int v = i * across + j;
                const int quad[6] = {v, v + 1, v + across, v + 1, v + across + 1, v + across};
                for (int k : quad)
                    *index++ = uint16_t(k);
            }
        }
    };
    // Computes the points with the same function as the writer, so the box matches them; heights
    // are not needed here. The size check above ensures that positions[0] exists.
    const auto bounds = [=](SVector3& lo, SVector3& hi) {
        const std::vector<SVector3> positions =
            SpherePositions(radiusX, radiusY, radiusZ, rings, segments, nullptr);
        lo = hi = positions[0];
        for (const SVector3& p : positions)
            Eng_IncludeInBox(lo, hi, p);
    };
    WriteStaging(mesh, vertexCount, indexCount, callback, bounds, write);
    FinishMesh(mesh, callback);
    return model;
}
