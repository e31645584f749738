#include <gtest/gtest.h>

#include "engine/app_shell.h"
#include "engine/audio_workers.h"
#include "engine/graphics/graphics_device.h"
#include "engine/input/direct_input.h"
#include "platform/d3d9/d3d9.h"
#include "platform/win32/headless.h"
#include "platform/win32/window.h"

// The game's flag bits: graphics, input, the sound worker and the streamed-audio worker.
TEST(EngineStartup, GameFlagsStartTheDeviceAndExactlyTwoAudioWorkers)
{
    Win32_SetHeadless(true);
    Eng_SetInitFlags(0x16);
    EXPECT_EQ(g_EngineFlags, 0x17);
    ASSERT_TRUE(Eng_CreateMainWindow());
    ASSERT_TRUE(Eng_Initialize());
    EXPECT_NE(g_Device, nullptr);
    EXPECT_TRUE(D3D9_IsNullDevice());
    EXPECT_EQ(Eng_GetRunningAudioWorkerCount(), 2);

    // Commands other than the stop command leave a worker running.
    SAudioWorkerCommand other;
    other.used = 1;
    other.code = 3;
    for (int i = 0; i < 100; ++i)
        Eng_PostSoundWorkerCommand(other);
    EXPECT_EQ(Eng_GetRunningAudioWorkerCount(), 2);

    Eng_Shutdown();
    EXPECT_EQ(Eng_GetRunningAudioWorkerCount(), 0);
    EXPECT_EQ(g_Device, nullptr);
    // Stopping again, or posting to a stopped worker, does nothing.
    Eng_StopSoundWorker();
    Eng_PostStreamWorkerCommand(other);
    Win32_ReleaseWindows();
    g_WindowHandle = nullptr;
    g_EngineFlags = 0;
}
