/*
 * Empty weak bodies let callers link; an ordinary definition elsewhere replaces each.
 */
#include "sound/voice_queue_stub.h"

__attribute__((weak)) void Snd_ClearVoiceQueue()
{
}

__attribute__((weak)) void Snd_CancelQueuedVoices(int)
{
}

__attribute__((weak)) void Snd_LoadVoicesForUnits(int, const std::vector<int32_t>&)
{
}
