#include "seasonal/crossover_event_stub.h"

#include "engine/graphics/texture.h"
#include "shell/texture_registry.h"

CTexture* CQZAEvent_Varnbrook2019::GetTexture(int32_t key)
{
    // Key 2, the event's big currency picture, is loaded at its first use and kept for the run.
    static CTexture* currency = nullptr;
    if (key != 2)
        return nullptr;
    if (!currency)
        currency = Game_LoadRegistryTexture("events/vbk2019/currency_big");
    return currency;
}

void Season_DrawCrossoverBadge(int x, int y, int alpha)
{
    CTexture* mark = CQZAEvent_Varnbrook2019::GetTexture(1);
    if (!mark || !mark->IsLoaded())
        return;
    mark->DrawRectInclusive(x - 16, y - 16, x + 16, y + 16, 0.0f, 0, 0, mark->GetWidth() - 1,
                            mark->GetHeight() - 1, (uint32_t(alpha & 0xFF) << 24) | 0xFFFFFFu, 1);
}
