// Stand-in for the menu character figures whose graphics the texture registry's exit releases,
// until the front end is built (docs/stubs.md): no figure loads graphics yet.
#pragma once

class CMenuCharacter {
public:
    // Releases the figure's unit graphics sets and empties its look list.
    void Clear();
};

// The main menu's figure and the five figures shared by the look editor, the room and the
// profile screens.
extern CMenuCharacter g_MainMenuCharacter;
extern CMenuCharacter g_SharedCharacterFigures[5];

// CMenuCharacter::Clear on the main menu's figure, then on each shared figure.
void Menu_ClearSharedCharacterFigures();
