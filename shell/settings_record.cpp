/*
 * Defines the one settings record that shell/settings_file.cpp loads, saves and resets.
 */
#include "shell/settings_record.h"

SSettings g_Settings;
