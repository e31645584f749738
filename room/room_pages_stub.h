// Stand-ins for the deck page's drawing until it lands (docs/stubs.md): the room frame calls them
// by these names. They draw nothing.
#pragma once

// The page of states 700, 710 and 730.
void Room_DrawDeckPage();
// The hovered card's large preview of state 700.
void Room_DrawDeckCardPreview();
