/*
 * Does nothing when called; only Arcade_IsIdle depends on state, through g_ArcadeStubBusy.
 */
#include "shop/arcade_stub.h"

bool g_ArcadeStubBusy = false;

void Arcade_Open() {}

bool Arcade_IsIdle()
{
    return !g_ArcadeStubBusy;
}

void Arcade_Draw() {}

void Arcade_Update() {}

void Arcade_PlayGreeting() {}

bool Arcade_IsMachineRunning()
{
    return false;
}
