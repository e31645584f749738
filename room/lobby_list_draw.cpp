// Drawing the lobby list: the list panel, the column headers, the page buttons, the rows of the
// page, the page arrows and the dialog of the state (fetching, the two prompts, the notice,
// connecting, a failed join, a wrong password).
#include <cmath>

#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "frontend/room_state.h"
#include "frontend/ui/label_button.h"
#include "frontend/ui/lobby_text_drawing.h"
#include "frontend/ui/shared_label_buttons.h"
#include "online/steam/lobby_browser.h"
#include "room/lobby_list_page.h"
#include "room/lobby_list_sort.h"
#include "room/room_text_field_input.h"
#include "shell/base/display_state.h"
#include "shell/interface_sheets.h"
#include "shell/menu_event_textures.h"
#include "text/lobby_texts.h"
#include "text/text_object.h"

namespace {

// Indices into g_Room.sheets, passed as the n of Sheet and Turning.
constexpr int kSheetDialog = 1;   // system/prepar_pic
constexpr int kSheetSystem = 6;   // system/prepar_sys
constexpr int kSheetList = 8;     // qzaadd/prepar_pic7
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kRowText = 0xFF5A5A5Au;
// Captions are light: a dark grey one cannot be read on the deep skins of system/ui_buttons (the
// shared label buttons' rule).
constexpr uint32_t kCaption = 0xFFFFFFFFu;
constexpr float kPi = 3.14159265f;

int W()
{
    return g_ResolutionWidth;
}
int H()
{
    return g_ResolutionHeight;
}

// A null sheet draws nothing, so the rest of the page still appears when one picture is absent.
void Picture(CTexture* sheet, int l, int t, int r, int b, int sl, int st, int sr, int sb, uint32_t colour)
{
    if (sheet)
        sheet->DrawRect(l, t, r, b, 0.0f, sl, st, sr, sb, colour, BLEND_ALPHA);
}

void Sheet(int n, int l, int t, int r, int b, int sl, int st, int sr, int sb, uint32_t colour = kWhite)
{
    Picture(g_Room.sheets[n], l, t, r, b, sl, st, sr, sb, colour);
}

void Fill(int l, int t, int r, int b, uint32_t colour)
{
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_FillRect(l, t, r, b, colour);
    Eng_End2DDraw();
}

// Black at half opacity over the whole screen. It must come before the dialog's panel, because
// whatever is drawn earlier is dimmed with the list.
void Darken()
{
    Fill(0, 0, W(), H(), 0x80000000u);
}

void Turning(int n, int l, int t, int r, int b, int sl, int st, int sr, int sb)
{
    CTexture* sheet = g_Room.sheets[n];
    if (!sheet)
        return;
    // A full turn is 65536 units and takes 360 frames: frame 90 gives 90 * 65536 / 360 = 16384, a
    // quarter turn. The rotation is about the picture's middle (0.5, 0.5).
    const int angle = (g_Room.frameCounter % 360) * 65536 / 360;
    sheet->DrawRectRotated(l, t, r, b, 0.0f, sl, st, sr, sb, angle, kWhite, BLEND_ALPHA, 0, 0.5f, 0.5f);
}

// A shared caption button at (x, y); a scale of 0 keeps the button's own (the column headers'
// widths are their scales).
void Button(int n, int x, int y, float scale, uint32_t colour, uint32_t caption)
{
    // The button object is shared, so position and both colours are written on every call;
    // otherwise it would show what its last user left. A scale of 0 relies on the scale set
    // earlier.
    CQZALabelButton* b = Menu_GetSharedLabelButton(n);
    if (scale > 0.0f)
        b->SetScale(scale);
    b->SetPosition(float(x), float(y));
    b->Update(g_Room.input);
    b->SetColor(colour);
    b->SetCaptionColor(caption);
    b->Draw();
}

void DialogPanel()
{
    Sheet(kSheetDialog, W() / 2 - 210, H() / 2 - 100, W() / 2 + 210, H() / 2 + 100, 0, 0, 419, 199);
}

// Nine dots 30 px apart, pulsing in a wave. A dot's period is 100 frames and its neighbour runs 10
// frames ahead. Size and opacity move against each other: at the sine's peak the half-size is 15
// and the alpha 95, at its trough 9 and 255.
void Dots()
{
    for (int k = 0; k < 9; ++k) {
        // The added 1000 keeps the remainder from going negative in the first frames: frame 0 with
        // k = 0 gives 960 % 100 = 60.
        const float s = std::sin(2.0f * kPi * float((g_Room.frameCounter + 10 * k - 40 + 1000) % 100) / 100.0f);
        const int n = 12 + int(3.0f * s);
        const int cx = W() / 2 - 120 + 30 * k, cy = H() / 2 + 30;
        const uint32_t alpha = uint32_t(175 - int(80.0f * s));
        Sheet(kSheetDialog, cx - n, cy - n, cx + n, cy + n, 420, 0, 459, 39, (alpha << 24) | 0x00FFFFFFu);
    }
}

void Centred(STextObject& text, int x, int y, uint32_t colour)
{
    Text_DrawMidline(text, x, y, 1, colour, 0, true, false);
}

// Paints the page's strips from top to bottom and fills those that have an entry. Positions come
// from r, the row on the page, while entries, hover and selection use the index in the whole list.
void DrawRows()
{
    std::vector<SLobbyListEntry>* entries = g_Room.browserResults;
    const int w = W() / 2, h = H() / 2;
    int hoveredRow = -1;
    for (int r = 0; r < kLobbyListRowsPerPage; ++r) {
        const int index = g_Room.listPage * kLobbyListRowsPerPage + r;
        const int y = h - 160 + 24 * r;
        // Rows light up only while browsing (350); under a dialog the strips keep their plain
        // colours.
        const bool hovered = g_Room.state == 350 && g_Room.hoverId == index;
        // The strip is painted before the entry is looked up, so a short or missing list still
        // shows a full striped page.
        Fill(w - 378, y, w + 340, y + 24, hovered ? 0x80646464u : (r % 2 ? 0xFFFFF1E5u : kWhite));
        if (!entries || index >= int(entries->size()))
            continue;
        SLobbyListEntry& e = (*entries)[size_t(index)];
        // One mark at most: the selection hides the game or deck mark of the same row.
        if (index == g_Room.selectedLobby)
            Turning(kSheetList, w - 378, y + 1, w - 356, y + 23, 646, 430, 668, 452);
        else if (e.status == "game")
            Turning(kSheetList, w - 379, y - 2, w - 353, y + 24, 668, 427, 694, 453);
        else if (e.status == "deck")
            Sheet(kSheetList, w - 375, y, w - 355, y + 24, 719, 429, 738, 452);
        Text_DrawMidline(e.nameText, w - 352, y + 12, 0, kRowText, 0, true, false);
        Centred(e.publicText, w - 102, y + 12, kRowText);
        // A players text of two or more characters moves 6 px right and the friend mark 6 px left,
        // which opens 12 px more between them.
        const int k = e.playersText.text.size() >= 2 ? 6 : 0;
        Centred(e.playersText, w - 35 + k, y + 12, kRowText);
        if (e.fromFriend)
            Sheet(kSheetList, w - 59 - k, y + 3, w - 41 - k, y + 21, 669, 406, 687, 424);
        Centred(e.speedText, w + 50, y + 12, kRowText);
        Centred(e.eventsText, w + 139, y + 12, kRowText);
        Centred(e.fieldText, w + 250, y + 12, kRowText);
        CTexture* mode = g_Room.modeIcons[e.playMode == 3 ? 1 : 0];
        // The hovered row's icon is held back until the loop ends; drawn here, its enlarged form
        // would be painted over by the next row's strip.
        if (hovered)
            hoveredRow = r;
        else
            Picture(mode, w - 82, y - 1, w - 56, y + 25, 0, 0, 127, 127, kWhite);
    }
    // hoveredRow is set only past the entry test above, so the list exists and the index is within
    // it. The icon grows from 26 to 64 px around the same x, w - 69.
    if (hoveredRow >= 0) {
        const SLobbyListEntry& e = (*entries)[size_t(g_Room.listPage * kLobbyListRowsPerPage + hoveredRow)];
        const int y = h - 160 + 24 * hoveredRow;
        Picture(g_Room.modeIcons[e.playMode == 3 ? 1 : 0], w - 69 - 32, y + 7 - 32, w - 69 + 32, y + 7 + 32, 0, 0,
                127, 127, kWhite);
    }
}

// Both prompts share one sheet: the password panel is its left half (0..419), the search panel its
// right half (420..839).
void DrawPrompt(bool search)
{
    Darken();
    const int w = W() / 2, h = H() / 2;
    Picture(g_LobbyMenuSheet, w - 210, h - 100, w + 210, h + 100, search ? 420 : 0, 0, search ? 839 : 419, 199,
            kWhite);
    STextObject& text = LobbyTextField_Object(search ? LOBBY_FIELD_SEARCH : LOBBY_FIELD_JOIN_PASSWORD);
    // Subtracting half the height centres the text on h - 14, the middle of the caret's box as
    // well. The caret starts 2 px past the text's end.
    Text_Draw(text, w - 130, h - 14 - text.height / 2, 0.0f, kRowText, true, false);
    if (g_Room.caretVisible) {
        const int x = w - 128 + text.width;
        Picture(g_HudPlayerSheet2, x, h - 22, x + 16, h - 6, 81, 0, 120, 39, kWhite);
    }
    // PromptHover tests fixed boxes around these two centres, so moving a button here means moving
    // its box there.
    Button(6, w - 99, h + 136, 1.0f, g_Room.hoverId == LOBBY_LIST_PROMPT_OK ? kWhite : 0xFFBFBFBFu, kCaption);
    Button(7, w + 101, h + 136, 1.0f, g_Room.hoverId == LOBBY_LIST_PROMPT_CANCEL ? kWhite : 0xFFBFBFBFu,
           kCaption);
}

// Shows a failed join by its kind: 5 and 6 as two text lines, 7 to 9 as two strips of a picture,
// the rest as one line.
void DrawJoinFailure()
{
    const int w = W() / 2, h = H() / 2;
    const int kind = g_Room.joinError;
    if (kind == 5 || kind == 6) {
        Game_DrawLobbyTextCentred(164, w, h - 15, kRowText);
        Game_DrawLobbyTextCentred(kind == 5 ? 165 : 166, w, h + 15, kRowText);
    } else if (kind >= 7 && kind <= 9) {
        Picture(g_LobbyMenuSheet, w - 205, h - 30, w + 195, h, 400, 320, 799, 349, kWhite);
        // Each kind has its own 30 px strip below the common one: kind 8 starts at 350 + 30 = 380
        // and ends at 409.
        const int top = 350 + 30 * (kind - 7);
        Picture(g_LobbyMenuSheet, w - 205, h, w + 195, h + 30, 400, top, 799, top + 29, kWhite);
    } else {
        static const int kText[5] = {156, 156, 156, 161, 162};
        // A kind outside the table falls back to entry 1: 12 shows text 156.
        Game_DrawLobbyTextCentred(kText[kind >= 0 && kind <= 4 ? kind : 1], w, h, kRowText);
    }
    // Kinds 5 to 8 offer only button 9, in the middle. The others, 9 included, get button 8 beside
    // it.
    if (kind >= 5 && kind <= 8) {
        Button(9, w, h + 120, 1.0f, kWhite, kCaption);
    } else {
        Button(8, w - 120, h + 120, 1.0f, kWhite, kCaption);
        Button(9, w + 120, h + 120, 1.0f, kWhite, kCaption);
    }
}

} // namespace

void LobbyList_DrawColumnHeaders()
{
    const int w = W() / 2, h = H() / 2;
    const int hover = g_Room.hoverId;
    if (hover == LOBBY_LIST_HEADER)
        Sheet(kSheetList, w - 374, h - 185, w - 350, h - 161, 15, 496, 40, 521);
    else if (g_Room.sortState[0])
        Sheet(kSheetList, w - 374, h - 185, w - 350, h - 161, 15, 525, 40, 550);
    // The three tables run in step, one entry per captioned column; column 4 has none. Column 0 is
    // handled above, as it has a highlight but no button.
    static const int kColumns[6] = {1, 2, 3, 5, 6, 7};
    static const int kSource[6][2] = {{82, 196}, {275, 333}, {333, 402}, {405, 465}, {495, 556}, {591, 690}};
    static const int kDest[6][2] = {{-307, -193}, {-114, -56}, {-56, 13}, {16, 76}, {107, 167}, {203, 302}};
    for (int i = 0; i < 6; ++i) {
        const int c = kColumns[i];
        // Hover wins over the sort mark, both for the highlight's source row (496 against 525) and
        // for the button's colour.
        const bool hovered = hover == LOBBY_LIST_HEADER + c, sorted = g_Room.sortState[c] != 0;
        if (hovered || sorted) {
            const int top = hovered ? 496 : 525;
            Sheet(kSheetList, w + kDest[i][0], h - 186, w + kDest[i][1], h - 161, kSource[i][0], top, kSource[i][1],
                  top + 25);
        }
        int x = 0, y = 0;
        LobbyList_GetHeaderCentre(c, x, y);
        // Buttons go by table position, not by column: column 5 is entry 3 and uses button 16.
        // LobbyList_FindElement repeats this mapping, so both must change together.
        Button(13 + i, x, y, 0.0f, hovered ? kWhite : (sorted ? 0xFFFFE9BEu : 0xFFFFCF8Au), kCaption);
    }
}

// Paints from back to front: shadow, panel, headers, page buttons, rows, arrows, and last the
// dialog of the state, which has to cover them all.
void LobbyList_Draw()
{
    const int w = W() / 2, h = H() / 2;
    // The panel's own picture in faint black, 4 px right and down of the panel, serves as its
    // shadow.
    Sheet(kSheetList, w - 380, h - 183, w + 388, h + 192, 5, 5, 773, 380, 0x40000000u);
    Sheet(kSheetList, w - 384, h - 187, w + 384, h + 188, 5, 5, 773, 380);
    LobbyList_DrawColumnHeaders();
    for (int n = 0; n < 6; ++n) {
        int x = 0, y = 0;
        LobbyList_GetPageButtonCentre(n, x, y);
        const bool greyed = n == 5 && g_Room.selectedLobby < 0;
        // LobbyList_FindElement tests these buttons at the same 0.9; a different scale here would
        // separate the picture from its clickable area.
        Button(n, x, y, 0.9f, greyed ? 0xFF6E6E6Eu : kWhite, kCaption);
    }
    DrawRows();
    const uint32_t prev = g_Room.hoverId == LOBBY_LIST_PREVIOUS ? kWhite : 0xFF7F7F7Fu;
    const uint32_t next = g_Room.hoverId == LOBBY_LIST_NEXT ? kWhite : 0xFF7F7F7Fu;
    Sheet(kSheetSystem, w + 344, h - 169, w + 384, h - 49, 300, 100, 339, 219, prev);
    Sheet(kSheetSystem, w + 344, h + 72, w + 384, h + 192, 340, 100, 379, 219, next);

    // Fetching leaves the list at full brightness behind its panel, while the other dialogs darken
    // it first. States without a case, such as 350, show no dialog.
    switch (g_Room.state) {
    case 351: case ROOM_LOBBY_LIST:
        DialogPanel();
        Game_DrawLobbyTextCentred(kLobbyRetrievingLobbies, w, h - 30, kCaption);
        Dots();
        break;
    case 352: DrawPrompt(false); break;
    case 366: DrawPrompt(true); break;
    case ROOM_LOBBY_NOTICE:
        Darken();
        DialogPanel();
        Game_DrawLobbyTextCentred(LobbyList_NoticeTextId(g_Room.leaveReason), w, h, kRowText);
        Button(6, w, h + 136, 1.0f, g_Room.hoverId == LOBBY_LIST_NOTICE_OK ? kWhite : 0xFFBFBFBFu, kCaption);
        break;
    case 360: case 361:
        Darken();
        DialogPanel();
        Game_DrawLobbyTextCentred(kLobbyConnecting, w, h - 10, kRowText);
        Dots();
        break;
    case 363: case 3630:
        Darken();
        DialogPanel();
        DrawJoinFailure();
        break;
    case 365:
        Darken();
        DialogPanel();
        Game_DrawLobbyTextCentred(kLobbyWrongPassword, w, h, kRowText);
        break;
    default:
        break;
    }
}
