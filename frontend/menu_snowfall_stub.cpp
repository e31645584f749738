#include "frontend/menu_snowfall_stub.h"

__attribute__((weak)) SSnowfall g_Snowfall;
