// The deck page's drawing (room states 700, 710 and 730) from the room record: the deck row with
// its saved-deck buttons, the collection page with its sort and page buttons, the chosen unit's
// figure with its look presets, OK and back; and the hovered card's large preview, drawn by the
// room's frame in state 700 once the preview wait has run out, beside the hovered card and kept on
// the screen. Everything stands where the page's hit areas are (room/room_deck_page.*).
#pragma once

// Where the page's pieces stand on a screen of W x H.
struct SDeckPageLayout {
    int top = 96;          // the deck row's backing (96 from 700 px high, else 60)
    int buttonsY = 140;    // the centre line of OK and back
    int okX = 0;           // OK's centre
    int backX = 0;         // back's centre (0 without back)
    int sortTop = 0;       // the first sort button's top; the next ones 95 px lower
    int pageTop = 0;       // the previous page button's top; the next page button 180 px lower
    int pageX = 0;         // the page buttons' centre x
    int unitX = 0;         // the unit column's centre x
    int unitBase = 0;      // the portrait's bottom; the look editor label and presets below it
};
SDeckPageLayout Room_GetDeckPageLayout(int width, int height);
// The centre of saved-deck button n (0..4).
void Room_GetSavedDeckButtonCentre(int n, int& x, int& y);

// Draws the page for this frame.
void Room_DrawDeckPage();

// Where the preview's centre goes for a hovered card drawn at (x0, y0): a collection card of
// scale s, or a deck slot.
void Room_GetCardPreviewPosition(int x0, int y0, bool collectionCard, float s, int& x, int& y);
void Room_DrawDeckCardPreview();
