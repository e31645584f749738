// The deck page's large preview of the hovered card, drawn by the room's frame in state 700 once
// the preview wait has run out: beside the hovered card, kept on the screen.
#pragma once

// Where the preview's centre goes for a hovered card drawn at (x0, y0): a collection card of
// scale s, or a deck slot.
void Room_GetCardPreviewPosition(int x0, int y0, bool collectionCard, float s, int& x, int& y);
void Room_DrawDeckCardPreview();
