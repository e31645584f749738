/*
 * Holds the one settings record, starting with the header's defaults.
 */
#include "shell/base/settings_record.h"

SSettings g_Settings;
