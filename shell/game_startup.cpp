// The game's two entry points called by the application run: for now the least start-up that
// opens a windowed game and a frame loop that pumps messages until the window closes.
#include "engine/app_shell.h"
#include "engine/graphics/graphics_device.h"

void Game_PreInitialize()
{
    Eng_SetFrameRate(60);
    Eng_SetClientSize(800, 600);
    Eng_SetWindowCaption(1);
    Eng_SetWindowed(1);
    Eng_SetShowSystemCursor(0);
    Eng_SetInitFlags(0x17);
}

int Game_RunMainLoop(int, char**)
{
    do {
        if (Eng_BeginScene()) {
            Eng_ClearColor(0xFF000000);
            Eng_EndScene();
            Eng_Present();
        }
    } while (Eng_PumpMessages());
    return 0;
}
