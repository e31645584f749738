// Weak stand-ins for the application shell's services that the sound code reaches, so that the
// sound tests link on their own; the shell's own definitions take their place when linked in.
#include "engine/app_shell.h"

__attribute__((weak)) int Eng_IsWindowActive() { return 1; }
__attribute__((weak)) const char* Eng_GetExeDirectory() { return "."; }
__attribute__((weak)) HWND Eng_GetWindowHandle() { return nullptr; }
__attribute__((weak)) void Eng_ShowMessageBox(int, const char*, const char*, ...) {}
