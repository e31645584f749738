// Frames: the transforms that a model's meshes hang from. Each frame has its own transform and a
// parent; its combined matrix is its local matrix times those of its parents up to the root, and
// a mesh is placed by its frame's combined matrix times the model's world matrix.
//
// The game's models have one frame with the identity transform, so for them the mesh matrix is
// the model's world matrix. Key-frame animation, X-file frames and the frame tree of terrain
// meshes are not built: nothing in the game creates them.
#pragma once

#include "engine/graphics/resource_list.h"
#include "engine/graphics/vector_math.h"

class CFrame : public CListBase {
public:
    CFrame();
    ~CFrame() override;

    virtual const char* GetName() const;
    // The combined matrix of the last frame update.
    virtual const SAlignedMatrix& GetMatrix() const;
    // Clears the 256-byte name and copies the text (cut to fit).
    virtual void SetName(const char* name);
    // 1 when the name equals the text, else 0.
    virtual int HasName(const char* name) const;

    CFrame* m_Parent = nullptr;
    char m_Name[256] = {};
    SAlignedMatrix m_Transform;
    SAlignedMatrix m_Combined;
    // The local matrix of the last update: the transform (frames carry no animation).
    SAlignedMatrix m_Local;
};

// Recomputes every frame of the list: local := transform, then combined := the product of the
// local matrices from the frame up to its root (the frame's own first).
void Eng_UpdateFrameMatrices(SResourceList& frames);
