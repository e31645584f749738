/*
 * Holds the language index, English until the start-up sets it.
 */
#include "text/current_language.h"

int g_CurrentLanguage = 0;
