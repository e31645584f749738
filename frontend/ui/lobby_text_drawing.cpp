/*
 * Centres a lobby text on a point, lifting it by half its line height; a null text draws nothing.
 */
#include "frontend/ui/lobby_text_drawing.h"

#include "text/lobby_texts.h"
#include "text/text_object.h"

void Game_DrawLobbyTextCentred(int textId, int x, int y, uint32_t color)
{
    STextObject* text = Room_GetLobbyText(textId);
    if (!text)
        return;
    Text_DrawCentered(*text, x, y - text->fontLineHeight / 2, 0.0f, color, true, true);
}
