#include "seasonal/crossover_event_stub.h"

CTexture* CQZAEvent_Varnbrook2019::GetTexture(int32_t)
{
    return nullptr;
}
