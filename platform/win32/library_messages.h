// What the libraries under the platform layers say goes to the program's log, never to the
// terminal: SDL's log, and the error lines of the system's sound library (ALSA), which SDL loads to
// reach a sound device and which otherwise prints a dozen lines when there is none.
#pragma once

// Installs the routes once (later calls do nothing); called before SDL starts any of its systems.
// Each message becomes one entry of the platform log (platform/win32/platform_log.h), prefixed
// with its source ("SDL: ", "ALSA: ").
void Win32_RouteLibraryMessages();
