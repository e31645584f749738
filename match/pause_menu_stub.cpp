/*
 * Defines the one pause menu record, which starts closed in state 0.
 */
#include "match/pause_menu_stub.h"

SPauseMenu g_PauseMenu;
