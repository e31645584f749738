/*
 * Keeps only the state of a candy icon, without pictures or drawing, so each animation ends on the
 * next update.
 */
#include "matchview/candy_icons_stub.h"

CTexture* View_GetCandyTexture(int32_t)
{
    return nullptr;
}

void View_FreeCandyIcon(SCandyIcon& icon)
{
    icon.alive = 0;
}

bool View_IsCandyIconAlive(const SCandyIcon& icon)
{
    return icon.alive != 0;
}

bool View_IsCandyIconLeaving(const SCandyIcon& icon)
{
    return icon.state == 2;
}

// Ends a pop-in at once, but a leaving icon stays in state 2 and still dies on its update.
void View_MoveCandyIconToSlot(SCandyIcon& icon, int32_t slot)
{
    icon.slot = slot;
    if (icon.state == 1)
        icon.state = 0;
}

void View_UpdateCandyIcon(SCandyIcon& icon)
{
    if (icon.state == 2)
        icon.alive = 0;
    else if (icon.state == 1)
        icon.state = 0;
}

void View_ReleaseCandyIcon(SCandyIcon& icon)
{
    icon.state = 2;
}

void View_ResetCandyExchange() {}

void View_DrawCandyIcons(int32_t)
{
}
