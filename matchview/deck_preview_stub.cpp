#include "matchview/deck_preview_stub.h"

SDeckPreview g_DeckPreview;

CTexture* View_GetCardPicture(int32_t, int32_t)
{
    return nullptr;
}
