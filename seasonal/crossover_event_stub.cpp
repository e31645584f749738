#include "seasonal/crossover_event_stub.h"

#include "engine/graphics/texture.h"

CTexture* CQZAEvent_Varnbrook2019::GetTexture(int32_t)
{
    return nullptr;
}

void Season_DrawCrossoverBadge(int x, int y, int alpha)
{
    CTexture* mark = CQZAEvent_Varnbrook2019::GetTexture(1);
    if (!mark || !mark->IsLoaded())
        return;
    mark->DrawRectInclusive(x - 16, y - 16, x + 16, y + 16, 0.0f, 0, 0, mark->GetWidth() - 1,
                            mark->GetHeight() - 1, (uint32_t(alpha & 0xFF) << 24) | 0xFFFFFFu, 1);
}
