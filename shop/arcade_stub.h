// Stand-in for the arcade inside the shop's arcade tab, until it is built (docs/stubs.md): always
// idle, no machine, draws nothing. Tests may mark it busy.
#pragma once

extern bool g_ArcadeStubBusy;

void Arcade_Open();
bool Arcade_IsIdle();
void Arcade_Draw();
void Arcade_Update();
void Arcade_PlayGreeting();
bool Arcade_IsMachineRunning();
