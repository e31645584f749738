// The frame tree over a grid of meshes: its shape and bounds, drawing only the leaves in view,
// the cells under points and the ground height.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/tree_frame.h"
#include "null_device_fixture.h"

namespace {

using TreeFrameTest = NullDeviceTest;

// The ground of the grids below: a slope.
float Height(float x, float z)
{
    return 0.1f * x + 0.2f * z;
}

// n × n cells of 10 × 10 in x and z around the origin, one two-triangle mesh each, in list order
// row by row (column along x, row along z).
CModel* MakeGrid(int n)
{
    CModel* model = new CModel();
    const float origin = -5.0f * float(n);
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column) {
            CMesh* mesh = new CMesh();
            mesh->AllocateStaging(4, 6);
            for (int i = 0; i < 4; ++i) {
                const float x = origin + 10.0f * float(column + (i & 1));
                const float z = origin + 10.0f * float(row + (i >> 1));
                Eng_InitVector3(mesh->m_Vertices[i].position, x, Height(x, z), z);
                mesh->m_Vertices[i].position2 = mesh->m_Vertices[i].position;
            }
            const uint16_t indices[6] = {0, 2, 1, 1, 2, 3};
            for (int i = 0; i < 6; ++i)
                mesh->m_Indices[i] = indices[i];
            mesh->ComputeBounds();
            Eng_AppendResource(&model->m_Meshes, mesh);
        }
    model->UpdateTransform(0.0f);
    return model;
}

int g_NodesReported = 0;
void CountNode(int)
{
    ++g_NodesReported;
}

void ExpectVector(const SVector3& v, float x, float y, float z, float tol = 1e-4f)
{
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
    EXPECT_NEAR(v.z, z, tol);
}

} // namespace

TEST_F(TreeFrameTest, TreeCoversEveryCellOnceWithUnitedBounds)
{
    const struct {
        int n;
        int nodes;
    } cases[] = {{1, 1}, {2, 5}, {3, 13}, {4, 21}, {5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        CModel* model = MakeGrid(c.n);
        g_NodesReported = 0;
        model->CreateFrameTree(nullptr, 0, c.n, c.n, CountNode);
        if (c.nodes) {
            EXPECT_EQ(int(model->m_TreeFrames.count), c.nodes);
        }
        EXPECT_EQ(g_NodesReported, int(model->m_TreeFrames.count));
        EXPECT_EQ(model->m_GridSize, c.n);

        std::vector<int> seen(size_t(c.n * c.n), 0);
        for (CListBase* item = model->m_TreeFrames.first; item; item = item->GetNext()) {
            const CTreeFrame* node = static_cast<CTreeFrame*>(item);
            if (node->m_LeafMesh) {
                ASSERT_GE(node->m_Cell, 0);
                ++seen[size_t(node->m_Cell)];
                EXPECT_EQ(node->m_LeafMesh, model->GetMesh(node->m_Cell));
                continue;
            }
            EXPECT_EQ(node->m_Cell, -1);
            SVector3 lo = node->m_Children[0]->m_BoundsMin, hi = node->m_Children[0]->m_BoundsMax;
            for (const CTreeFrame* child : node->m_Children)
                if (child) {
                    lo.x = std::fmin(lo.x, child->m_BoundsMin.x);
                    lo.y = std::fmin(lo.y, child->m_BoundsMin.y);
                    hi.x = std::fmax(hi.x, child->m_BoundsMax.x);
                    hi.z = std::fmax(hi.z, child->m_BoundsMax.z);
                }
            EXPECT_EQ(node->m_BoundsMin.x, lo.x);
            EXPECT_EQ(node->m_BoundsMin.y, lo.y);
            EXPECT_EQ(node->m_BoundsMax.x, hi.x);
            EXPECT_EQ(node->m_BoundsMax.z, hi.z);
        }
        for (int cell = 0; cell < c.n * c.n; ++cell)
            EXPECT_EQ(seen[size_t(cell)], 1) << "cell " << cell;
        const CTreeFrame* root = static_cast<CTreeFrame*>(model->m_TreeFrames.first);
        const float half = 5.0f * float(c.n);
        ExpectVector(root->m_BoundsMin, -half, Height(-half, -half), -half);
        ExpectVector(root->m_BoundsMax, half, Height(half, half), half);
        EXPECT_FLOAT_EQ(model->m_CellSizeX, 10.0f);
        EXPECT_EQ(model->m_GridVerticesPerRow, 2);
        model->Release();
    }

    // Too few meshes for the grid, or a row step that is not the grid's: nothing is built.
    CModel* model = MakeGrid(2);
    model->CreateFrameTree(nullptr, 0, 3, 3, nullptr);
    model->CreateFrameTree(nullptr, 0, 3, 2, nullptr);
    EXPECT_EQ(model->m_TreeFrames.count, 0u);
    EXPECT_EQ(model->m_GridSize, 0);
    EXPECT_EQ(model->GetPickCell(0, 0), 0);
    model->Release();
}

TEST_F(TreeFrameTest, DrawsOnlyTheLeavesInViewAndMarksTheirCells)
{
    CModel* model = MakeGrid(4); // x and z from −20 to 20
    model->CreateFrameTree(nullptr, 0, 4, 4, nullptr);
    CCamera* camera = CCamera::Create();
    auto look = [&](float x, float z, float size) {
        camera->SetOrthographic(size, size, 1, 200);
        camera->Reset();
        camera->LookAt(SVector3{{x, 100, z}}, SVector3{{x, 0, z}}, nullptr);
        camera->UpdateViewMatrix();
        camera->Apply();
    };

    look(-10, -10, 16); // x and z from −18 to −2: the four cells of the first quarter
    model->Draw();
    EXPECT_EQ(model->GetDrawnLeafCount(), 4);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(model->GetPickCell(column, row), column < 2 && row < 2 ? 1 : 0)
                << column << "," << row;
    EXPECT_EQ(model->GetPickCell(4, 0), 0);
    EXPECT_EQ(model->GetPickCell(0, -1), 0);

    look(15, 15, 8); // one cell, in the far corner
    model->Draw();
    EXPECT_EQ(model->GetDrawnLeafCount(), 1);
    EXPECT_EQ(model->GetPickCell(0, 0), 0); // the flags of the last draw only
    EXPECT_EQ(model->GetPickCell(3, 3), 1);

    // The boxes follow the model: moved away, nothing is in view.
    model->SetPosition(500, 0, 0);
    model->UpdateTransform(0.0f);
    model->Draw();
    EXPECT_EQ(model->GetDrawnLeafCount(), 0);
    camera->Release();
    model->Release();
}

TEST_F(TreeFrameTest, CellsAndGroundHeightUnderAPoint)
{
    CModel* model = MakeGrid(4);
    model->CreateFrameTree(nullptr, 0, 4, 4, nullptr);
    SVector3 slope{{-0.1f, 1.0f, -0.2f}};
    Eng_NormalizeVector3(slope);

    const struct {
        float x, z;
        int column, row;
    } cases[] = {
        {-17, -3, 0, 1}, {0.5f, 0.5f, 2, 2}, {12.5f, 7.25f, 3, 2}, {19.9f, -19.9f, 3, 0},
    };
    for (float shift : {0.0f, 100.0f}) {
        model->SetPosition(shift, 5.0f * (shift != 0.0f), 0);
        model->UpdateTransform(0.0f);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.x);
            int column = -1, row = -1;
            ASSERT_TRUE(model->PickCellAt(c.x + shift, c.z, &column, &row));
            EXPECT_EQ(column, c.column);
            EXPECT_EQ(row, c.row);
            SVector3 normal;
            EXPECT_NEAR(model->GetGroundHeight(c.x + shift, c.z, &normal),
                        Height(c.x, c.z) + 5.0f * (shift != 0.0f), 1e-4f);
            ExpectVector(normal, slope.x, slope.y, slope.z);
        }
    }

    // Off the grid: no cell, height 0, the normal straight up.
    int column = 7, row = 7;
    EXPECT_FALSE(model->PickCellAt(0, 0, &column, &row)); // the grid moved to x ≥ 80
    EXPECT_EQ(column, 7);
    SVector3 normal{{0, 0, 0}};
    EXPECT_EQ(model->GetGroundHeight(0, 0, &normal), 0.0f);
    ExpectVector(normal, 0, 1, 0);
    model->Release();

    // A model without a grid answers nothing.
    CModel* plain = CModel::CreatePlane(10, 10, 2, 2, 1, nullptr);
    EXPECT_FALSE(plain->PickCellAt(0, 0, nullptr, nullptr));
    EXPECT_EQ(plain->GetGroundHeight(0, 0, nullptr), 0.0f);
    plain->Release();
}
