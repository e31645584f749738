// Engine start-up and shutdown by the flag bits of g_EngineFlags.
#include "engine/app_shell.h"
#include "engine/audio_workers.h"
#include "engine/debug_log.h"
#include "engine/input/direct_input.h"
#include "platform/win32/timers.h"

namespace {

bool s_TimerStarted = false;

void Eng_InitTimer()
{
    timeBeginPeriod(1);
    s_TimerStarted = true;
    int64_t frequency = 0;
    if (QueryPerformanceFrequency(&frequency) && frequency > 0)
        Eng_DebugLog("  ? Performance Counter : %lld/s\n", static_cast<long long>(frequency));
    else
        Eng_DebugLog("  ? MultiMediaTimer     : %lld/s\n", 1000LL);
    g_LastFrameTime = timeGetTime();
}

} // namespace

int Eng_Initialize()
{
    Eng_InitTimer();
    if (g_EngineFlags & ENG_INIT_DIRECTINPUT)
        Eng_InitDirectInput(g_InstanceHandle);
    if (g_EngineFlags & ENG_INIT_DIRECTSOUND)
        Eng_StartSoundWorker();
    if (g_EngineFlags & ENG_INIT_STREAMED_AUDIO)
        Eng_StartStreamWorker();
    return 1;
}

void Eng_Shutdown()
{
    if (s_TimerStarted) {
        timeEndPeriod(1);
        s_TimerStarted = false;
    }
    Eng_StopStreamWorker();
    Eng_StopSoundWorker();
    Eng_ShutdownDirectInput();
}
