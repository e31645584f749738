/*
 * Holds the one pause menu record, which starts out closed.
 */
#include "match/state/pause_menu_record.h"

SPauseMenu g_PauseMenu;
