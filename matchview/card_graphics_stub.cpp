/*
 * Satisfies callers with three empty bodies that touch no state.
 */
#include "matchview/card_graphics_stub.h"

void View_LoadCardFrameTextures() {}
void View_AgeCardPictureCaches() {}
void View_ReleaseCardGraphics() {}
