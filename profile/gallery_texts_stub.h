// Stand-in for the gallery's start-up texts until the gallery is built (docs/stubs.md).
#pragma once

void Profile_LoadGalleryTexts();
