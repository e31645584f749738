// Frame globals of the main loop that the shared helpers read.
#pragma once

// Scene updates run in the current frame (at least 0; normally 1).
extern int g_UpdatesPerFrame;
