// Engine start-up and shutdown by the flag bits of g_EngineFlags.
#include "engine/app_shell.h"
#include "engine/audio_workers.h"
#include "engine/debug_log.h"
#include "engine/frame_pacing.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/model.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/resource_list.h"
#include "engine/graphics/sprite.h"
#include "engine/input/direct_input.h"
#include "engine/math_utils.h"
#include "platform/d3d9/d3d9.h"
#include "platform/win32/headless.h"
#include "platform/win32/timers.h"

namespace {

// These two flags let Eng_Shutdown run after a partial start, or after none when the window could
// not be created.
bool s_TimerStarted = false;
bool s_GraphicsStarted = false;

void Eng_InitTimer()
{
    // Raises the system timer resolution to 1 ms. Windows wants each such call matched by
    // timeEndPeriod with the same value, which s_TimerStarted ensures.
    timeBeginPeriod(1);
    s_TimerStarted = true;
    int64_t frequency = 0;
    if (QueryPerformanceFrequency(&frequency) && frequency > 0)
        Eng_DebugLog("  ? Performance Counter : %lld/s\n", static_cast<long long>(frequency));
    else
        Eng_DebugLog("  ? MultiMediaTimer     : %lld/s\n", 1000LL);
    Eng_StartFramePeriod();
}

// The device and the engine's resource lists. A headless run gets the null device.
bool Eng_StartGraphics()
{
    // Has to be settled before Eng_InitGraphics brings up the device.
    D3D9_UseNullDevice(Win32_IsHeadless());
    s_GraphicsStarted = true; // shutdown releases whatever a failed start made
    if (!Eng_InitGraphics())
        return false;
    Eng_DebugLog("\n============================================== Initialize Sprite\n");
    Eng_ClearResourceList(&g_SpriteList);
    Eng_DebugLog("\n============================================== Initialize Surface\n");
    Eng_ClearResourceList(&g_SurfaceList);
    Eng_DebugLog("\n============================================== Initialize Texture\n");
    Eng_ClearResourceList(&g_TextureList);
    Eng_DebugLog("\n============================================== Initialize Model\n");
    Eng_InitModels();
    Eng_InitScene();
    return true;
}

// Resources go before the device they were created on, so Eng_DestroyGraphics comes last. Clearing
// the flag makes a second call do nothing.
void Eng_StopGraphics()
{
    if (!s_GraphicsStarted)
        return;
    Eng_DebugLog("\n============================================== Destroy Sprite\n");
    Eng_ReleaseResourceList(&g_SpriteList);
    Eng_DebugLog("\n============================================== Destroy Model\n");
    Eng_DestroyModels();
    // The shaders the game main loaded live on the device too.
    Eng_ReleaseResourceList(&g_PixelShaderList);
    Eng_ReleaseResourceList(&g_VertexShaderList);
    Eng_DebugLog("\n============================================== Destroy Surface\n");
    Eng_ReleaseResourceList(&g_SurfaceList);
    Eng_DebugLog("\n============================================== Destroy Texture\n");
    Eng_ReleaseResourceList(&g_TextureList);
    Eng_DestroyGraphics();
    s_GraphicsStarted = false;
}

} // namespace

// Only a graphics failure stops the run, and Eng_Run then exits with 1. Input and audio starts
// report nothing here, so the game goes on whatever became of them.
int Eng_Initialize()
{
    Eng_InitTimer();
    Eng_InitMathTables();
    if ((g_EngineFlags & ENG_INIT_GRAPHICS) && !Eng_StartGraphics())
        return 0;
    if (g_EngineFlags & ENG_INIT_DIRECTINPUT)
        Eng_InitDirectInput(g_InstanceHandle);
    if (g_EngineFlags & ENG_INIT_DIRECTSOUND)
        Eng_StartSoundWorker();
    if (g_EngineFlags & ENG_INIT_STREAMED_AUDIO)
        Eng_StartStreamWorker();
    return 1;
}

// The stop calls for audio and input do not look at g_EngineFlags, so they are made even for parts
// that were never started. The workers and input end before the graphics are torn down.
void Eng_Shutdown()
{
    if (s_TimerStarted) {
        timeEndPeriod(1);
        s_TimerStarted = false;
    }
    Eng_StopStreamWorker();
    Eng_StopSoundWorker();
    Eng_ShutdownDirectInput();
    Eng_StopGraphics();
}
