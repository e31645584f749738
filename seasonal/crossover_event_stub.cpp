/*
 * Loads the currency picture on request and draws the badge when the event has a loaded mark
 * texture.
 */
#include "seasonal/crossover_event_stub.h"

#include "engine/graphics/texture.h"
#include "shell/texture_registry.h"

CTexture* g_CrossoverCurrencyPicture = nullptr;

CTexture* CQZAEvent_Varnbrook2019::GetTexture(int32_t key)
{
    if (key != 2)
        return nullptr;
    // Null also means not yet loaded, so a load that gave null is tried again at the next call.
    if (!g_CrossoverCurrencyPicture)
        g_CrossoverCurrencyPicture = Game_LoadRegistryTexture("events/vbk2019/currency_big");
    return g_CrossoverCurrencyPicture;
}

void Season_DrawCrossoverBadge(int x, int y, int alpha)
{
    CTexture* mark = CQZAEvent_Varnbrook2019::GetTexture(1);
    if (!mark || !mark->IsLoaded())
        return;
    mark->DrawRectInclusive(x - 16, y - 16, x + 16, y + 16, 0.0f, 0, 0, mark->GetWidth() - 1,
                            mark->GetHeight() - 1, (uint32_t(alpha & 0xFF) << 24) | 0xFFFFFFu, 1);
}
