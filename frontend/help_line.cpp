/*
 * Keeps one help text at a time and shows it growing from its first character. Menu_LoadHelpTexts
 * fills the map of texts, Menu_SetHelpLine picks one and lays it out in full, Menu_RevealHelpLine
 * lengthens the shown part, and Menu_DrawHelpLine draws that part without moving the reveal. All
 * of them work on g_HelpLine, so the texts must be loaded before an id can be set.
 */
#include "frontend/help_line.h"

#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "engine/utf8.h"
#include "frontend/title_header.h"
#include "shell/base/display_state.h"
#include "text/bitmap_font.h"
#include "text/font_slots.h"

SHelpLine g_HelpLine;

const TextKeyTable& Menu_GetHelpTextKeys()
{
    // The ids have gaps: 0, 18 to 20, 45 to 47 and 55 have no key here, so setting one of them
    // only stops the reveal.
    static const TextKeyTable keys = {
        {"COM_CONFIG_SYSTEM", 1},
        {"COM_CONFIG_SCREEN", 2},
        {"COM_CONFIG_AUDIO", 3},
        {"COM_CONFIG_VOICE", 4},
        {"COM_NEWGAME_SELECTSLOT", 5},
        {"COM_NEWGAME_SLOTCONFIRM", 6},
        {"COM_NEWGAME_ENTERNAME", 7},
        {"COM_NEWGAME_SELECTCHARACTER", 8},
        {"COM_NEWGAME_CHARACTERCONFIRM", 9},
        {"COM_LOADGAME_SELECTSLOT", 10},
        {"COM_LOADGAME_LOADCONFIRM", 11},
        {"COM_SHOP_SELECTITEM", 12},
        {"COM_SHOP_BUYCONFIRM", 13},
        {"COM_SHOP_ITEMSOLDOUT", 14},
        {"COM_SHOP_ITEMNOTINSTOCK", 15},
        {"COM_SHOP_NOTENOUGHCURRENCY", 16},
        {"COM_SHOP_NOSTEAMCONNECTION", 17},
        {"COM_SHOP_CHARACTERITEM", 21},
        {"COM_SHOP_LEVELTOOLOW", 22},
        {"COM_SHOP_BOUGHTCARDPACK", 23},
        {"COM_SHOP_BOUGHTCARD", 24},
        {"COM_SHOP_BOUGHTDISCOUNT", 25},
        {"COM_SHOP_BOUGHTCHARACTER", 26},
        {"COM_SHOP_BOUGHTFIELD", 27},
        {"COM_SHOP_BOUGHTCOLORS", 28},
        {"COM_SHOP_BOUGHTHAIR", 29},
        {"COM_SHOP_BOUGHTACCESSORY", 30},
        {"COM_SHOP_BOUGHTDICE", 31},
        {"COM_SHOP_BOUGHTCANDY1", 32},
        {"COM_SHOP_BOUGHTCANDY10", 33},
        {"COM_SHOP_BOUGHTCRATE", 34},
        {"COM_SHOP_BOUGHTPET", 35},
        {"COM_USERINFO_PLAYERINFO", 36},
        {"COM_USERINFO_GAMEINFO", 37},
        {"COM_USERINFO_BROWSECARDS", 38},
        {"COM_USERINFO_CARDSINFO", 39},
        {"COM_USERINFO_AVATAR", 40},
        {"COM_USERINFO_GALLERY", 41},
        {"COM_USERINFO_STATS", 42},
        {"COM_CAMPAIGN_SELECTSCENARIO", 43},
        {"COM_CAMPAIGN_SELECTSTAGE", 44},
        {"COM_FREEBATTLE_CHOOSEGAMETYPE", 48},
        {"COM_FIELDSELECT", 49},
        {"COM_RANDOMFIELD_MINIMUMREQUIRED", 50},
        {"COM_RANDOMFIELDEVENT_MINIMUMREQUIRED", 51},
        {"COM_DECK_PREPARE", 52},
        {"COM_DECK_NOTPREPARED", 53},
        {"COM_DECK_CARDLIMITREACHED", 54},
        {"COM_DECK_WAITING", 56},
        {"COM_DECK_READY", 57},
        {"COM_GAME_PAUSED", 58},
        {"COM_GAME_QUITCONFIRM", 59},
        {"COM_RESULT_STARSGAINED", 60},
        {"COM_CREATELOBBY_SETOPTIONS", 61},
        {"COM_CREATELOBBY_CREATING", 62},
        {"COM_CREATELOBBY_FAILED", 63},
        {"COM_CREATELOBBY_NAMEEMPTY", 64},
        {"COM_LOBBYLIST_SELECTLOBBY", 65},
        {"COM_LOBBYLIST_JOINLOBBY", 66},
        {"COM_LOBBYLIST_PASSWORDEMPTY", 67},
        {"COM_LOBBYLIST_SEARCHEMPTY", 68},
        {"COM_LOBBYLIST_CONNECTFAILED", 69},
        {"COM_LOBBYLIST_DATANOTRETRIEVED_NOSELECT", 70},
        {"COM_LOBBYLIST_DATANOTRETRIEVED_NOCONTACT", 71},
        {"COM_LOBBYLIST_DATANOTRETRIEVED_NOJOIN", 72},
        {"COM_LOBBY_WAITINGFORPARTICIPANTS", 73},
        {"COM_LOBBY_WAITINGFORPLAYERS", 74},
        {"COM_LOBBY_PLAYERSNOTREADY", 75},
        {"COM_LOBBY_KICKREADYPLAYER", 76},
        {"COM_LOBBY_KICKNOTREADY", 77},
        {"COM_LOBBY_MIDGAME_JOINED", 78},
        {"COM_LOBBY_SPECTATOR_WAITINGDECKS", 79},
        {"COM_NEWGAME_SAVEFAILED", 80},
    };
    return keys;
}

void Menu_LoadHelpTexts()
{
    SHelpLine& h = g_HelpLine;
    h.helpTexts.clear();
    for (const auto& [id, text] :
         Text_LoadStringTable("comment", Menu_GetHelpTextKeys(), std::string(), false))
        h.helpTexts[id] = text;
    Menu_SetHelpLine(0, -1, 0);
}

void Menu_SetHelpLine(int id, int wrapWidth, int)
{
    SHelpLine& h = g_HelpLine;
    auto it = h.helpTexts.find(id);
    if (it == h.helpTexts.end()) {
        // fullText and shownText keep the old text, so the strip and the part already revealed are
        // still drawn.
        h.revealPosition = -1;
        return;
    }
    h.fullText = it->second;
    h.length = int32_t(h.fullText.size());
    h.revealPosition = 0;
    h.measured = SHelpLine::SMeasured();
    // On a screen 1280 wide the default is 1124, and the layout below then wraps at 1095.
    if (wrapWidth < 0)
        wrapWidth = g_ResolutionWidth - 156;
    // The layout is made from the full text and the text is then emptied: the object keeps its
    // font and scale while the reveal fills the text in again from the start.
    h.shownText = Text_SetTextObject(g_FontComment, h.fullText, wrapWidth - 29, 40);
    h.shownText.text.clear();
    h.shownText.displayText.clear();
    h.shownText.displayTextBuilt = false;
}

void Menu_RevealHelpLine()
{
    SHelpLine& h = g_HelpLine;
    if (h.revealPosition < 0 || h.revealPosition >= h.length)
        return;
    // The position counts bytes, so a step has to cover a whole UTF-8 sequence: a two-byte letter
    // at 0 moves it to 2. If decoding does not advance, one byte is taken, so that the reveal
    // still reaches the end.
    size_t next = size_t(h.revealPosition) + 1;
    Eng_Utf8DecodeAt(h.fullText, size_t(h.revealPosition), &next);
    if (next <= size_t(h.revealPosition))
        next = size_t(h.revealPosition) + 1;
    // Held within the text, so that a sequence cut off at the end cannot carry the position past
    // the length.
    h.revealPosition = int32_t(next > h.fullText.size() ? h.fullText.size() : next);
    h.shownText.text = h.fullText.substr(0, size_t(h.revealPosition));
    h.shownText.displayTextBuilt = false;
}

void Menu_DrawHelpLine()
{
    SHelpLine& h = g_HelpLine;
    STextObject& t = h.shownText;
    const int H = g_ResolutionHeight;
    SHelpLine::SMeasured& m = h.measured;
    const SFontRecord* font = Text_GetFont(t.fontId);
    if (m.font != font || m.scaleX != t.scaleX || m.text != t.text) {
        m.text = t.text;
        m.font = font;
        m.scaleX = t.scaleX;
        m.width = Text_GetAdvanceWidth(t);
    }
    const int w = m.width < 0 ? 0 : m.width;
    const int l = t.fontLineHeight > 0 ? t.fontLineHeight : 0;
    // A line height of 24 gives a strip 40 high, one of 36 gives 46. At a screen height of 720 and
    // a scale of 1 the 40 pixel strip is centred on 690 and runs from 670 to 710.
    const int b = l < 40 ? 40 : l + 10;
    const int c = H - int(10.0f * g_ScaleY) - b / 2;
    if (CTexture* strip = g_CommentBoxTexture) {
        // Both pieces hang from the text width w: the long body ends at w - 224, where the end
        // piece begins, and that reaches 32 past the width. As w grows the whole strip slides to
        // the right, its body starting left of the screen.
        strip->DrawRectInclusive(w - 2016, c - b / 2, w - 224, c + b / 2, 0.0f, 0, 41, 255, 79,
                                 0x40000000u, BLEND_ALPHA);
        strip->DrawRectInclusive(w - 224, c - b / 2, w + 32, c + b / 2, 0.0f, 0, 1, 255, 39,
                                 0x40000000u, BLEND_ALPHA);
    }
    // The strip is drawn before this test, so an empty line of width 0 still shows 32 pixels of
    // the end piece at the left edge.
    if (t.text.empty())
        return;
    const int x = 10, y = c - l / 2 - 1;
    // Four translucent dark copies, each one pixel off along a diagonal, make the outline; the
    // white text comes last so that it lies on top.
    const int offsets[4][2] = {{1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
    for (const auto& o : offsets)
        Text_Draw(t, x + o[0], y + o[1], 0.0f, 0x40323232u, false, false);
    Text_Draw(t, x, y, 0.0f, 0xFFFFFFFFu, false, false);
}

// With the map emptied, Menu_SetHelpLine finds no text for an id until Menu_LoadHelpTexts has run
// again.
void Menu_ClearHelpLine()
{
    SHelpLine& h = g_HelpLine;
    h.fullText.clear();
    h.length = 0;
    h.revealPosition = -1;
    Text_ResetTextObject(h.shownText);
    h.measured = SHelpLine::SMeasured();
    h.helpTexts.clear();
}
