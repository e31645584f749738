/*
 * Defines the figures with an empty Clear, so clearing them all has no effect.
 */
#include "frontend/menu_character_stub.h"

CMenuCharacter g_MainMenuCharacter;
CMenuCharacter g_SharedCharacterFigures[5];

void CMenuCharacter::Clear() {}

void Menu_ClearSharedCharacterFigures()
{
    g_MainMenuCharacter.Clear();
    for (CMenuCharacter& figure : g_SharedCharacterFigures)
        figure.Clear();
}
