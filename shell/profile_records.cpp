/*
 * Defines the global profile state, whose collection counters start at zero.
 */
#include "shell/profile_records.h"

SProfileState g_ProfileState;
