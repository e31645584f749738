// Frames: the transforms that a model's meshes hang from. Each frame has its own transform and a
// parent; its combined matrix is its local matrix times those of its parents up to the root, and
// a mesh is placed by its frame's combined matrix times the model's world matrix.
//
// The game's models have one frame with the identity transform and no animation, so for them the
// mesh matrix is the model's world matrix. A frame with a key-frame animation (anime_frame.h)
// takes its local matrix from the animation's keys at the update's time.
#pragma once

#include "engine/graphics/resource_list.h"
#include "engine/graphics/vector_math.h"

class CAnimeFrame;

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
    // The animation that drives the local matrix (null: the transform does). The frame holds a
    // reference to it.
    virtual void SetAnimation(CAnimeFrame* animation);

    CFrame* m_Parent = nullptr;
    char m_Name[256] = {};
    SAlignedMatrix m_Transform;
    SAlignedMatrix m_Combined;
    // The local matrix of the last update: the transform, or the animated matrix.
    SAlignedMatrix m_Local;
    CAnimeFrame* m_Animation = nullptr;
};

// The local matrix of a frame at a time. Without an animation: the transform. With one: its
// sampled matrix key when it has matrix keys; otherwise identity × scale × rotation × position
// for the kinds of keys it has, and without position keys the transform's translation is added
// to the translation row.
SAlignedMatrix Eng_FrameLocalMatrix(const CFrame& frame, float time);

// Recomputes every frame of the list: local := Eng_FrameLocalMatrix (time), then combined := the
// product of the local matrices from the frame up to its root (the frame's own first).
void Eng_UpdateFrameMatrices(SResourceList& frames, float time = 0.0f);
