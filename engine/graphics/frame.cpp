#include "engine/graphics/frame.h"

#include <cstring>

CFrame::CFrame()
{
    Eng_SetMatrixIdentity(m_Transform);
    Eng_SetMatrixIdentity(m_Combined);
    Eng_SetMatrixIdentity(m_Local);
}

CFrame::~CFrame() = default;

const char* CFrame::GetName() const
{
    return m_Name;
}

const SAlignedMatrix& CFrame::GetMatrix() const
{
    return m_Combined;
}

void CFrame::SetName(const char* name)
{
    std::memset(m_Name, 0, sizeof(m_Name));
    std::strncpy(m_Name, name, sizeof(m_Name) - 1);
}

int CFrame::HasName(const char* name) const
{
    return std::strcmp(m_Name, name) == 0 ? 1 : 0;
}

void Eng_UpdateFrameMatrices(SResourceList& frames)
{
    for (CListBase* item = frames.first; item; item = item->GetNext())
        static_cast<CFrame*>(item)->m_Local = static_cast<CFrame*>(item)->m_Transform;
    for (CListBase* item = frames.first; item; item = item->GetNext()) {
        CFrame* frame = static_cast<CFrame*>(item);
        Eng_SetMatrixIdentity(frame->m_Combined);
        for (const CFrame* r = frame; r; r = r->m_Parent)
            D3DXMatrixMultiply(&frame->m_Combined, &frame->m_Combined, &r->m_Local);
    }
}
