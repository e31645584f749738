/*
 * Stores the per-frame update count, 0 until something sets it.
 */
#include "shell/frame_globals.h"

int g_UpdatesPerFrame = 0;
