// Stand-ins for the match view's card graphics services called by the start-up, the main loop and
// the shutdown, until the match presentation is built (docs/stubs.md). They do nothing.
#pragma once

void View_LoadCardFrameTextures();
void View_AgeCardPictureCaches();
void View_ReleaseCardGraphics();
