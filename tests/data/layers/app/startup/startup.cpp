/*
 * Defines the settings object shared by the layers and starts the program by showing the menu.
 */
#include "app/startup/startup.h"
#include "app/menu.h"
#include "app/records/settings.h"
#include "io/wire/packet.h"

SSettings g_Settings;

void App_Run() { App_ShowMenu(); }
