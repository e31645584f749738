/*
 * Defines the preview's single global, with a count of zero.
 */
#include "matchview/deck_preview_stub.h"

SDeckPreview g_DeckPreview;
