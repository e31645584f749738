/*
 * Defines the one shared deck preview, which starts out empty.
 */
#include "matchview/deck_preview.h"

SDeckPreview g_DeckPreview;
