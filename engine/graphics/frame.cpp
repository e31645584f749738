/*
 * Computes where the parts of a model stand by chaining each frame's local matrix with those of
 * its parents. An update first fills the local matrix of every frame in the list, from its
 * transform or from its animation keys at the given time, and then multiplies along the parent
 * links. A frame owns a reference to its animation but merely points at its parent.
 */
#include "engine/graphics/frame.h"

#include <cstring>

#include "engine/graphics/anime_frame.h"

CFrame::CFrame()
{
    Eng_SetMatrixIdentity(m_Transform);
    Eng_SetMatrixIdentity(m_Combined);
    Eng_SetMatrixIdentity(m_Local);
}

CFrame::~CFrame()
{
    // Gives back the reference taken in SetAnimation.
    if (m_Animation)
        m_Animation->Release();
    m_Animation = nullptr;
}

const char* CFrame::GetName() const
{
    return m_Name;
}

// Refers to the frame's own matrix, so its contents change with the next Eng_UpdateFrameMatrices.
const SAlignedMatrix& CFrame::GetMatrix() const
{
    return m_Combined;
}

void CFrame::SetName(const char* name)
{
    std::memset(m_Name, 0, sizeof(m_Name));
    // Copies at most 255 characters; the last byte stays zero from the clearing, so the name is
    // always terminated. A null name leaves it empty.
    if (name)
        std::strncpy(m_Name, name, sizeof(m_Name) - 1);
}

int CFrame::HasName(const char* name) const
{
    return name && std::strcmp(m_Name, name) == 0 ? 1 : 0;
}

void CFrame::SetAnimation(CAnimeFrame* animation)
{
    // The new reference is taken before the old one is dropped. Setting the same animation again
    // would otherwise be able to free it in between.
    if (animation)
        animation->AddRef();
    if (m_Animation)
        m_Animation->Release();
    m_Animation = animation;
}

SAlignedMatrix Eng_FrameLocalMatrix(const CFrame& frame, float time)
{
    const CAnimeFrame* anime = frame.m_Animation;
    if (!anime)
        return frame.m_Transform;
    // Matrix keys win outright: the other kinds of keys are then ignored.
    if (!anime->m_MatrixKeys.empty())
        return anime->SampleMatrix(time);
    SAlignedMatrix local, part;
    Eng_SetMatrixIdentity(local);
    if (!anime->m_ScaleKeys.empty()) {
        part = anime->SampleScale(time);
        D3DXMatrixMultiply(&local, &local, &part);
    }
    if (!anime->m_RotationKeys.empty()) {
        part = anime->SampleRotation(time);
        D3DXMatrixMultiply(&local, &local, &part);
    }
    if (!anime->m_PositionKeys.empty()) {
        part = anime->SamplePosition(time);
        D3DXMatrixMultiply(&local, &local, &part);
    } else {
        // Only the translation of the frame's transform is used here; its rotation and scale play
        // no part once there is an animation.
        for (int c = 0; c < 3; ++c)
            local.m[3][c] += frame.m_Transform.m[3][c];
    }
    return local;
}

void Eng_UpdateFrameMatrices(SResourceList& frames, float time)
{
    // All local matrices are finished before any are combined, because the list need not hold
    // parents before their children.
    for (CListBase* item = frames.first; item; item = item->GetNext())
        static_cast<CFrame*>(item)->m_Local = Eng_FrameLocalMatrix(*static_cast<CFrame*>(item), time);
    for (CListBase* item = frames.first; item; item = item->GetNext()) {
        CFrame* frame = static_cast<CFrame*>(item);
        Eng_SetMatrixIdentity(frame->m_Combined);
        // Climbs by local matrices, so it does not depend on the parent's combined one. A child
        // moved by (1, 0, 0) under a parent moved by (0, 5, 0) ends at (1, 5, 0). The chain of
        // parents must end in null.
        for (const CFrame* r = frame; r; r = r->m_Parent)
            D3DXMatrixMultiply(&frame->m_Combined, &frame->m_Combined, &r->m_Local);
    }
}
