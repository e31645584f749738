/*
 * Draws a tree of mesh nodes depth first, testing a node's box against the view before touching
 * its mesh or children, so one rejected box skips the whole subtree.
 */
#include "engine/graphics/tree_frame.h"

#include "engine/graphics/frustum.h"
#include "engine/graphics/mesh.h"

CTreeFrame::CTreeFrame() = default;

CTreeFrame::~CTreeFrame() = default;

void CTreeFrame::Draw(int* drawnCount, int* cellFlags)
{
    const int test = Eng_TestBoxInFrustum(m_WorldCorners, m_WorldPlanes);
    if (test == 1 || test == 3)
        return;
    if (m_LeafMesh) {
        m_LeafMesh->Render();
        if (drawnCount)
            ++*drawnCount;
        if (cellFlags && m_Cell >= 0)
            cellFlags[m_Cell] = 1;
        return;
    }
    for (CTreeFrame* child : m_Children)
        if (child)
            child->Draw(drawnCount, cellFlags);
}
