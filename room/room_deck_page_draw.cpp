#include "room/room_deck_page_draw.h"

#include "frontend/room_state.h"
#include "match/state/card_id_mappings.h"
#include "match/state/match_globals.h"
#include "matchview/card_drawing.h"
#include "room/room_deck_edit.h"
#include "room/room_deck_page.h"
#include "room/room_deck_page_prep.h"
#include "shell/base/display_state.h"

void Room_GetCardPreviewPosition(int x0, int y0, bool collectionCard, float s, int& x, int& y)
{
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    x = collectionCard ? x0 + 174 + int(90.0f * s) : x0 + 207;
    if (x + 180 >= w) {
        if (x + 180 - w > 100)
            x -= collectionCard ? int(180.0f * s) + 353 : 420;
        else
            x = w - 188;
    }
    y = y0;
    if (y0 - 250 < 0)
        y = 258;
    else if (y + 250 > h)
        y = h - 258;
}

void Room_DrawDeckCardPreview()
{
    const int32_t id = g_Room.hoverId;
    if (g_Room.state != ROOM_DECK || id < DECK_SLOT || id >= DECK_SORT || !g_CardPreview.shown)
        return;
    const bool collectionCard = id >= DECK_COLLECTION;
    int32_t card = 0;
    if (collectionCard) {
        const SCollectionGrid g = Room_GetCollectionGrid(g_ResolutionWidth, g_ResolutionHeight);
        const int index = g_Room.collectionPage * g.perPage + (id - DECK_COLLECTION);
        if (index >= 0 && index < int(g_Room.collection.size()))
            card = g_Room.collection[size_t(index)].cardId;
    } else if (id < DECK_SLOT + kDeckSlots) {
        if (const int32_t* deck = Room_GetLocalDeck())
            card = deck[id - DECK_SLOT];
    }
    if (card == 0)
        return;
    if (g_GameMode == GameModeCoopBoss)
        card = Db_GetCoopCardVariant(card, true);
    int x = 0, y = 0;
    Room_GetCardPreviewPosition(g_CardPreview.x, g_CardPreview.y, collectionCard, g_CardPreview.collectionScale, x, y);
    View_DrawCard(card, 2, x, y, 1.0f, 1.0f, 0.0f, 0xFFFFFFFFu, true, true);
}
