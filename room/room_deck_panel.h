// The room's main panel before a match: the deck of ten cards across the top, the pool of cards
// below it in a grid that scales itself to the window, the pool's tabs and page buttons, the
// co-op deck points, and the character column on the right (the preview figure, the labels that
// open the unit picker and the look editor, the look presets, the dice). The room owns the state
// and computes the hover codes; this panel reads them and draws.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CTexture;

// Hover codes of the room that the panel highlights.
enum ERoomPanelHover : int32_t {
    ROOM_HOVER_NONE = -1,
    ROOM_HOVER_UNIT_CARD = 8,
    ROOM_HOVER_DECK_SLOT = 100,  // + slot 0..9
    ROOM_HOVER_POOL_CARD = 200,  // + card of the page
    ROOM_HOVER_TAB = 800,        // + tab 0..2
    ROOM_HOVER_PAGE = 810,       // + 0 back, 1 on
    ROOM_HOVER_LOOK_EDITOR = 4998,
    ROOM_HOVER_UNIT_PICKER = 4999,
    ROOM_HOVER_PRESET = 5000,    // + preset 0..6
};

struct SRoomPoolCard {
    int32_t cardId = 0;
    int32_t allowed = 1;
};

// The room's state the panel reads.
struct SRoomPanelState {
    int32_t hover = ROOM_HOVER_NONE;
    int32_t selectedSlot = 0;
    int32_t page = 0;
    int32_t tab = 0;
    int32_t frameCounter = 0;
    int32_t coopPointsLeft = 0;
    int32_t coopPointsTotal = 0; // the deck points the local unit's role grants
    std::vector<SRoomPoolCard> pool;
};
extern SRoomPanelState g_RoomPanel;

// The pool grid fitted to a window.
struct SPoolGrid {
    int rows = 1;
    int columns = 1;
    float scale = 0.75f;
    float cellWidth = 0.0f;
    int perPage = 1;
};
SPoolGrid Room_FitPoolGrid(int width, int height);
int Room_GetPanelTop(int height);
int Room_CountPoolPages(const SPoolGrid& grid, int poolSize);
// The page indicator right of the pool: "page/pages", page counted from 1, any number of digits.
std::string Room_FormatPageIndicator(int page, int pages);

// Where the pieces are, for the room's hover codes and the drawing.
void Room_GetDeckSlotCentre(int slot, int& x, int& y);
void Room_GetPoolCardCentre(const SPoolGrid& grid, int k, int& x, int& y);
// The rectangles (left, top, right, bottom) of tab t and page button b.
void Room_GetTabRect(int tab, int& l, int& t, int& r, int& b);
void Room_GetPageButtonRect(int button, int& l, int& t, int& r, int& b);
// The right column's centre x and the preview's centre y; the two labels' centre y.
void Room_GetCharacterColumn(int& x, int& previewY, int& pickerLabelY, int& editorLabelY);
// The hover code under the point (deck slots, pool cards, tabs, page buttons, the two labels).
int32_t Room_FindPanelHover(int x, int y);

// The shared label buttons of the room's top right: drawn (and clickable) only while the local
// player's unit may be chosen; READY (shared style 21) always, BACK (style 20) beside it while
// either of the room's two mode flags (local room, online room) is set.
bool Room_ShowsReadyButton();
bool Room_ShowsBackButton();

// Draws the panel for this frame.
void Room_DrawDeckPanel();

// The panel's pieces, drawn by the room's deck page too: a sheet's picture over its shadow 5 px
// lower right; the card frame from the deck sheet's edge strips; a card (its co-op counterpart in
// co-op), dimmed unless bright; a number in the large system font; digits and slashes from the
// letter sheets centred on (x, y); a profile text label, outlined while hovered.
void Room_DrawShadowedPicture(CTexture* sheet, int l, int t, int r, int b, int sl, int st, int sr, int sb);
void Room_DrawCardFrame(CTexture* sheet, int l, int t, int r, int b);
void Room_DrawPanelCard(int32_t card, int x, int y, float scale, bool bright);
void Room_DrawPanelNumber(const std::string& text, int x, int y, uint32_t colour);
void Room_DrawPanelGlyphs(const std::string& text, bool large, int x, int y, int size, int advance, uint32_t colour);
void Room_DrawPanelLabel(int textId, int x, int y, bool hovered);
