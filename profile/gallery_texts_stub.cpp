/*
 * The body is empty: it loads no text and changes no state.
 */
#include "profile/gallery_texts_stub.h"

void Profile_LoadGalleryTexts() {}
