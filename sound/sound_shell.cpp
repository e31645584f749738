#include "sound/sound_shell.h"

#include "engine/app_shell.h"

namespace {

void ShowErrorBox(const char* text, bool)
{
    // The shell's message boxes have no owner argument; a box of the main window looks the same.
    Eng_ShowMessageBox(16, "Error", "%s", text);
}

} // namespace

int (*g_SndIsWindowActive)() = Eng_IsWindowActive;
void (*g_SndShowErrorBox)(const char* text, bool ownedByMainWindow) = ShowErrorBox;
