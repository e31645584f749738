// Frame-tree nodes: a quadtree over a grid of meshes (CModel::CreateFrameTree), so that a model
// made of many meshes skips whole quarters that lie outside the view. Each node has the bounds of
// the cells below it, its box in world space (built at every model update), and up to four
// children; a leaf has one cell and that cell's mesh.
#pragma once

#include "engine/graphics/resource_list.h"
#include "engine/graphics/vector_math.h"

class CMesh;

class CTreeFrame : public CListBase {
public:
    CTreeFrame();
    ~CTreeFrame() override;

    // Skips the node when its world box lies outside the view (test 1 or 3); a leaf draws its
    // mesh, counts it and sets its cell's flag; any other node draws its children.
    virtual void Draw(int* drawnCount, int* cellFlags);

    // The children belong to the model's tree-frame list, not to the node.
    CTreeFrame* m_Children[4] = {};
    SVector3 m_BoundsMin{};
    SVector3 m_BoundsMax{};
    SVector3 m_WorldCorners[8] = {};
    float m_WorldPlanes[6][4] = {};
    int m_Cell = -1;
    CMesh* m_LeafMesh = nullptr;
};
