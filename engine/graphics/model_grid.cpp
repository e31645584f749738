// The frame tree of a model made of an n × n grid of meshes, and what the grid answers: the
// leaves drawn, the cell under a point and the height of the ground there.
#include <cmath>
#include <cstring>

#include "engine/graphics/frame.h"
#include "engine/graphics/frustum.h"
#include "engine/graphics/model.h"
#include "engine/graphics/tree_frame.h"
#include "engine/graphics/vector_math.h"

namespace {

// A mesh's bounds in the model's space: its box through its frame's combined matrix.
void MeshModelBounds(const CMesh& mesh, SVector3& lo, SVector3& hi)
{
    // Without a frame the mesh's own space is the model's space.
    if (!mesh.m_Frame) {
        lo = mesh.m_BoundsMin;
        hi = mesh.m_BoundsMax;
        return;
    }
    SVector3 corners[8];
    float planes[6][4];
    Eng_BuildBoxCorners(mesh.m_BoundsMin, mesh.m_BoundsMax, corners, planes,
                        mesh.m_Frame->GetMatrix());
    // Starts from a real corner, not from zero, so the box does not grow to take in the origin.
    lo = hi = corners[0];
    for (const SVector3& c : corners)
        Eng_IncludeInBox(lo, hi, c);
}

// Works on one model for the length of one CreateFrameTree call. The model's m_GridSize must be
// set before Fill, which turns columns and rows into cell numbers with it.
struct STreeBuilder {
    CModel& model;
    ProgressCallback callback;

    CTreeFrame* NewNode()
    {
        CTreeFrame* node = new CTreeFrame();
        // Nodes are appended, so the one made first, the root, stays at the head of the list,
        // where drawing and picking look for it.
        Eng_AppendResource(&model.m_TreeFrames, node);
        if (callback)
            callback(int(model.m_TreeFrames.count));
        return node;
    }

    // Fills the node for the width × height cells from (column, row): one cell makes a leaf;
    // more are split in halves along each side (the first half the larger), up to four children.
    void Fill(CTreeFrame& node, int column, int row, int width, int height)
    {
        const int n = model.m_GridSize;
        for (CTreeFrame*& child : node.m_Children)
            child = nullptr;
        node.m_LeafMesh = nullptr;
        node.m_Cell = -1;
        if (width == 1 && height == 1) {
            node.m_Cell = column + row * n;
            // Cells number the meshes row by row: column 1, row 2 of a grid 3 wide is mesh 1 + 2 *
            // 3 = 7. CreateFrameTree has checked that there are enough meshes, so the result is
            // not null.
            node.m_LeafMesh = model.GetMesh(node.m_Cell);
            MeshModelBounds(*node.m_LeafMesh, node.m_BoundsMin, node.m_BoundsMax);
            return;
        }
        // A width of 5 splits into 3 and 2, a width of 1 into 1 and 0; the empty half is skipped
        // below.
        const int w[2] = {(width + 1) / 2, width / 2};
        const int h[2] = {(height + 1) / 2, height / 2};
        bool first = true;
        for (int q = 0; q < 4; ++q) {
            // Bit 0 of q picks the column half and bit 1 the row half. A 3 x 3 block at (0, 0)
            // gives 2 x 2 at (0, 0), 1 x 2 at (2, 0), 2 x 1 at (0, 2) and 1 x 1 at (2, 2).
            const int qw = w[q & 1], qh = h[q >> 1];
            if (qw == 0 || qh == 0)
                continue;
            CTreeFrame* child = NewNode();
            // The child is filled first because its bounds, merged into this node below, come out
            // of that call.
            Fill(*child, column + (q & 1) * w[0], row + (q >> 1) * h[0], qw, qh);
            node.m_Children[q] = child;
            if (first) {
                node.m_BoundsMin = child->m_BoundsMin;
                node.m_BoundsMax = child->m_BoundsMax;
                first = false;
            } else {
                Eng_IncludeInBox(node.m_BoundsMin, node.m_BoundsMax, child->m_BoundsMin);
                Eng_IncludeInBox(node.m_BoundsMin, node.m_BoundsMax, child->m_BoundsMax);
            }
        }
    }
};

// The extent of a node's world box in x and z.
bool CoversPoint(const CTreeFrame& node, float x, float z)
{
    float x0 = node.m_WorldCorners[0].x, x1 = x0, z0 = node.m_WorldCorners[0].z, z1 = z0;
    for (const SVector3& c : node.m_WorldCorners) {
        x0 = c.x < x0 ? c.x : x0;
        x1 = c.x > x1 ? c.x : x1;
        z0 = c.z < z0 ? c.z : z0;
        z1 = c.z > z1 ? c.z : z1;
    }
    // Borders count as inside, so a point on the line between two cells is covered by both and
    // LeafAt takes the first.
    return x >= x0 && x <= x1 && z >= z0 && z <= z1;
}

// The first leaf below the node whose box covers the point; null when none does.
const CTreeFrame* LeafAt(const CTreeFrame& node, float x, float z)
{
    if (!CoversPoint(node, x, z))
        return nullptr;
    if (node.m_LeafMesh)
        return &node;
    // A child whose box covers the point may still have no leaf that does; the search then goes on
    // with the next child.
    for (const CTreeFrame* child : node.m_Children)
        if (child)
            if (const CTreeFrame* leaf = LeafAt(*child, x, z))
                return leaf;
    return nullptr;
}

} // namespace

// Flags and grid size go together, since DrawMeshes clears m_GridSize squared flags. With the list
// empty, drawing returns to the plain mesh loop.
void CModel::ReleaseFrameTree()
{
    Eng_ReleaseResourceList(&m_TreeFrames);
    delete[] m_CellFlags;
    m_CellFlags = nullptr;
    m_GridSize = 0;
    m_DrawnLeafCount = 0;
    m_GridVerticesPerRow = 0;
    m_CellSizeX = m_CellSizeZ = m_GridSizeX = m_GridSizeZ = 0.0f;
    m_VertexSpacingX = m_VertexSpacingZ = m_HeightRange = 0.0f;
}

void CModel::CreateFrameTree(CTreeFrame* node, int index, int offset, int size,
                             ProgressCallback callback)
{
    STreeBuilder builder{*this, callback};
    if (node) {
        // Refilling a node of the tree in place.
        const int n = m_GridSize;
        // A node from another model's tree is refused, since its cells would be numbered for a
        // different grid.
        if (n <= 0 || offset != n || size < 1 || index < 0 || index >= n * n ||
            node->GetOwnerList() != &m_TreeFrames)
            return;
        const int column = index % n, row = index / n;
        // The block is cut off at the grid's edge: in a 4 x 4 grid, index 6 with size 3 starts at
        // column 2, row 1 and covers 2 x 3 cells.
        builder.Fill(*node, column, row, size < n - column ? size : n - column,
                     size < n - row ? size : n - row);
    } else {
        // These tests come before the old tree is released, so a refused call leaves it intact.
        if (index != 0 || size < 1 || offset != size || size > 256 ||
            int64_t(size) * size > int64_t(m_Meshes.count))
            return;
        ReleaseFrameTree();
        // Set after ReleaseFrameTree, which zeroes it, and before Fill, which needs it.
        m_GridSize = size;
        m_CellFlags = new int[size_t(size) * size_t(size)]();
        CTreeFrame* root = builder.NewNode();
        builder.Fill(*root, 0, 0, size, size);

        const float n = float(size);
        m_GridSizeX = root->m_BoundsMax.x - root->m_BoundsMin.x;
        m_GridSizeZ = root->m_BoundsMax.z - root->m_BoundsMin.z;
        m_HeightRange = root->m_BoundsMax.y - root->m_BoundsMin.y;
        m_CellSizeX = m_GridSizeX / n;
        m_CellSizeZ = m_GridSizeZ / n;
        const int vertices = GetMesh(0)->m_VertexCount;
        // Only the first mesh is examined. With 81 vertices there are 9 points and 8 gaps a side,
        // so a cell 16 wide has a spacing of 2. With 80 the root rounds to 9, but 9 * 9 is not 80,
        // and the fields keep the zeros from ReleaseFrameTree.
        const int perRow = int(std::lround(std::sqrt(double(vertices))));
        if (perRow > 1 && perRow * perRow == vertices) {
            m_GridVerticesPerRow = perRow;
            m_VertexSpacingX = m_CellSizeX / float(perRow - 1);
            m_VertexSpacingZ = m_CellSizeZ / float(perRow - 1);
        }
    }
    // World boxes are built at once from the current m_World, so picking works before the next
    // update.
    for (CListBase* item = m_TreeFrames.first; item; item = item->GetNext()) {
        CTreeFrame* t = static_cast<CTreeFrame*>(item);
        Eng_BuildBoxCorners(t->m_BoundsMin, t->m_BoundsMax, t->m_WorldCorners, t->m_WorldPlanes,
                            m_World);
    }
}

int CModel::GetDrawnLeafCount() const
{
    return m_DrawnLeafCount;
}

int CModel::GetPickCell(int column, int row) const
{
    if (!m_CellFlags || column < 0 || row < 0 || column >= m_GridSize || row >= m_GridSize)
        return 0;
    return m_CellFlags[column + row * m_GridSize];
}

bool CModel::PickCellAt(float x, float z, int* column, int* row) const
{
    if (!m_TreeFrames.first || m_GridSize <= 0)
        return false;
    const CTreeFrame* leaf = LeafAt(*static_cast<const CTreeFrame*>(m_TreeFrames.first), x, z);
    if (!leaf)
        return false;
    // Undoes the cell numbering of Fill: cell 7 in a grid 3 wide is column 1, row 2.
    if (column)
        *column = leaf->m_Cell % m_GridSize;
    if (row)
        *row = leaf->m_Cell / m_GridSize;
    return true;
}

float CModel::GetGroundHeight(float x, float z, SVector3* normal) const
{
    // Set before the first return, so the caller gets a usable normal on a miss too.
    if (normal)
        Eng_InitVector3(*normal, 0.0f, 1.0f, 0.0f);
    int column = 0, row = 0;
    if (!PickCellAt(x, z, &column, &row))
        return 0.0f;
    CMesh* mesh = GetMesh(column + row * m_GridSize);
    if (mesh)
        mesh->MakeDeferredStaging();
    if (!mesh || !mesh->m_Vertices || !mesh->m_Indices)
        return 0.0f;

    // The highest triangle of the cell mesh (in world space) that the vertical through the point
    // meets.
    bool hit = false;
    float height = 0.0f;
    for (int i = 0; i + 2 < mesh->m_IndexCount; i += 3) {
        SVector3 p[3];
        bool valid = true;
        for (int k = 0; k < 3; ++k) {
            const int v = mesh->m_Indices[i + k];
            if (v >= mesh->m_VertexCount) {
                valid = false;
                break;
            }
            D3DXVec3TransformCoord(&p[k], &mesh->m_Vertices[v].position, &mesh->m_World);
        }
        if (!valid)
            continue;
        // Twice the signed area of the triangle seen from above. Its sign follows the winding, and
        // dividing by it makes the weights below positive inside for either winding.
        const float area = (p[1].x - p[0].x) * (p[2].z - p[0].z) - (p[2].x - p[0].x) * (p[1].z - p[0].z);
        if (std::fabs(area) < 1e-12f)
            continue; // seen edge-on from above
        // The weights of the corners at (x, z). For corners (0, 0), (4, 0) and (0, 4) the area is
        // 16, and the point (1, 1) gets b1 = 4 / 16, b2 = 4 / 16 and b0 = 0.5; corner heights 0, 2
        // and 4 then give 1.5.
        const float b1 = ((x - p[0].x) * (p[2].z - p[0].z) - (p[2].x - p[0].x) * (z - p[0].z)) / area;
        const float b2 = ((p[1].x - p[0].x) * (z - p[0].z) - (x - p[0].x) * (p[1].z - p[0].z)) / area;
        const float b0 = 1.0f - b1 - b2;
        // A small tolerance, so that rounding does not let a point on a shared edge miss both
        // triangles.
        const float e = -1e-5f;
        if (b0 < e || b1 < e || b2 < e)
            continue;
        const float y = b0 * p[0].y + b1 * p[1].y + b2 * p[2].y;
        // The hit flag is needed because height starts at 0 and the ground may lie below that.
        if (hit && y <= height)
            continue;
        hit = true;
        height = y;
        if (normal) {
            SVector3 a, b;
            Eng_SubtractVector3(p[1], a, p[0]);
            Eng_SubtractVector3(p[2], b, p[0]);
            SVector3 n = Eng_CrossVector3(a, b);
            // The winding decides which way the cross product points; turning it over makes the
            // normal face up.
            if (n.y < 0.0f)
                Eng_ScaleVector3(n, n, -1.0f);
            D3DXVec3Normalize(normal, &n);
        }
    }
    // A result of 0 can mean a miss as well as ground at height 0.
    return hit ? height : 0.0f;
}
