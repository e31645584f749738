/*
 * Defines the one shared save image, starting from its header's defaults.
 */
#include "shell/save_image_stub.h"

SSaveData g_SaveData;
