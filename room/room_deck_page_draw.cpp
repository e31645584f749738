/*
 * Paints the deck page from g_Room and the profile globals, back to front, so the order of the
 * calls decides what covers what. Room_DrawDeckPage computes one layout from the screen size and
 * hands it, with the hovered element id, to the helpers for the deck row, collection, unit column
 * and buttons; overlays such as the look editor and the filter window come last. The card grid is
 * asked for again wherever it is needed, so drawing and preview agree on which card an id means.
 * Room_DrawDeckCardPreview is a separate entry that has to run after the page, or the page would
 * cover the preview.
 */
#include "room/room_deck_page_draw.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "database/unit_def.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "frontend/look_editor.h"
#include "frontend/menu_character.h"
#include "frontend/random_filter_window.h"
#include "frontend/room_state.h"
#include "frontend/ui/label_button.h"
#include "frontend/ui/shared_label_buttons.h"
#include "match/state/card_id_mappings.h"
#include "match/state/match_globals.h"
#include "matchview/card_drawing.h"
#include "profile/coop_profile_stub.h"
#include "room/room_coop_link.h"
#include "room/room_deck_edit.h"
#include "room/room_deck_page.h"
#include "room/room_deck_page_prep.h"
#include "room/room_deck_page_sprites.h"
#include "shell/base/display_state.h"
#include "shell/board_piece_textures.h"
#include "shell/game_globals.h"
#include "shell/interface_sheets.h"
#include "shell/menu_event_textures.h"
#include "shell/daily_challenge_slots.h"
#include "shell/save_data.h"
#include "shell/unit_availability.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kHalf = 0xFF808080u;
constexpr uint32_t kPoints = 0xFFF9C287u;
constexpr int kDeckSheet = 5;    // system/prepar_pic5
constexpr int kButtonSheet = 6;  // system/prepar_sys
constexpr int kLookEditorLabel = 463;

// Opens and closes its own 2D pass, so a fill can stand between picture and text draws. The
// colour's top byte is its opacity: 0x40000000 darkens by about a quarter.
void Fill(int l, int t, int r, int b, uint32_t colour)
{
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_FillRect(l, t, r, b, colour);
    Eng_End2DDraw();
}

bool Coop()
{
    return g_GameMode == GameModeCoopBoss;
}

// A plate of the saved-deck row: a dark edge round a face, lighter while hovered.
void Plate(int l, int t, int r, int b, uint32_t face, bool hovered)
{
    // The shadow goes first, 3 px down and right; the edge then covers all of it but a strip at
    // the right and bottom.
    Fill(l + 3, t + 3, r + 3, b + 3, 0x40000000u);
    Fill(l, t, r, b, 0xFF3A2A1Cu);
    Fill(l + 2, t + 2, r - 2, b - 2, hovered ? 0xFFFFF4D8u : face);
}

// The saved-deck row above the deck: the mode toggle (a disk whose label turns red while storing),
// the five saved decks numbered 1..5 (bright when the saved deck holds cards) and, while storing,
// the button that leaves storing.
void DrawSavedDecks(int yo, int32_t hover)
{
    const bool storing = g_Room.deckSaveMode != 0;
    Plate(14, yo + 46, 84, yo + 84, storing ? 0xFFE86A4Au : 0xFFD8C8A8u, hover == DECK_SAVE_MODE);
    Fill(30, yo + 52, 68, yo + 78, 0xFF4A5A78u);      // the disk
    Fill(38, yo + 52, 60, yo + 62, 0xFFE8E8F0u);      // its shutter
    Fill(36, yo + 67, 62, yo + 78, storing ? 0xFFFF4030u : 0xFFFFFFFFu); // its label
    for (int n = 0; n < kSavedDecks; ++n) {
        int x = 0, y = 0;
        Room_GetSavedDeckButtonCentre(n, x, y);
        const bool present = g_Room.savedDeckPresent[n] != 0;
        // Storing overrides the filled or empty face, since any slot can then be written to; the
        // digit's colour below still tells a filled slot from an empty one.
        const uint32_t face = storing ? 0xFFF4B08Cu : present ? 0xFFF8E0A0u : 0xFF9C9080u;
        Plate(x - 14, y - 18, x + 14, y + 18, face, hover == DECK_SAVED + n);
        Room_DrawDigitGlyphs(std::to_string(n + 1), true, x, y, 24, 15, present ? 0xFF402010u : 0xFF605850u);
    }
    if (storing) {
        Plate(237, yo + 46, 305, yo + 84, 0xFFD8C8A8u, hover == DECK_SAVE_MODE_OFF);
        // A cross: storing ends.
        for (int k = -10; k <= 10; ++k) {
            // Two diagonals of 4 px squares, one pixel apart, crossing at (271, yo + 65), the
            // middle of the plate just drawn. Moving the plate means moving these numbers too.
            Fill(271 + k - 2, yo + 65 + k - 2, 271 + k + 2, yo + 65 + k + 2, 0xFFB03020u);
            Fill(271 + k - 2, yo + 65 - k - 2, 271 + k + 2, yo + 65 - k + 2, 0xFFB03020u);
        }
    }
}

void DrawDeckRow(const int32_t* deck, int yo, int32_t hover)
{
    // One swing lasts 50 frames. The offset is cut to a whole pixel, so the selected slot moves
    // between -5 and 5: frame 12 gives 5.98, drawn as 5.
    const double phase = 2.0 * std::numbers::pi * double(g_Room.frameCounter % 50) / 50.0;
    for (int k = 0; k < kDeckSlots; ++k) {
        // Slot centres run from 101 to 731, inside the 800 px backing; an empty slot is 66 px
        // wide, leaving 4 px between neighbours.
        const int x = 101 + 70 * k;
        int y = yo + 139;
        const bool selected = k == g_Room.deckSlot;
        if (selected)
            y += int(6.0 * std::sin(phase));
        if (deck[k] != 0) {
            Room_DrawDeckCard(deck[k], x, y, 0.375f, selected || hover == DECK_SLOT + k);
        } else {
            Fill(x - 33, y - 46, x + 33, y + 46, selected ? 0x90FFFFFFu : 0x50000000u);
            Fill(x - 30, y - 43, x + 30, y + 43, hover == DECK_SLOT + k ? 0x60FFFFFFu : 0x30000000u);
        }
    }
}

void DrawCollection(int32_t hover)
{
    const SCollectionGrid g = Room_GetCollectionGrid(g_ResolutionWidth, g_ResolutionHeight);
    // Index of the page's first card: page 2 with 8 cards a page starts at 16. The loop also stops
    // at the collection's end, so a last page may be short and an empty collection draws no cards.
    const int first = g_Room.collectionPage * g.perPage;
    for (int k = 0; k < g.perPage && first + k < int(g_Room.collection.size()); ++k) {
        const SCollectionEntry& e = g_Room.collection[size_t(first + k)];
        int x = 0, y = 0;
        Room_GetCollectionCardCentre(g, k, x, y);
        bool takeable = e.freeCopies > 0;
        // In co-op a card with free copies still counts as not takeable when it costs more than
        // the points left; a cost equal to them is fine. The copies plate below ignores this and
        // follows freeCopies alone.
        if (Coop() && Profile_GetCoopDeckPointCost(e.cardId) > g_Room.coopDeckPoints)
            takeable = false;
        if (hover == DECK_COLLECTION + k) {
            // Drawn before the card and 4 px larger on each side, so only a rim shows. At scale
            // 0.75 the half size is 67 + 4 by 93 + 4.
            const int hw = int(90.0f * g.scale) + 4, hh = int(125.0f * g.scale) + 4;
            Fill(x - hw, y - hh, x + hw, y + hh, 0xFFFFF0A0u);
        }
        Room_DrawDeckCard(e.cardId, x, y, g.scale, takeable);
        // The free copies on a small plate at the card's lower right.
        const int px = x + int(70.0f * g.scale), py = y + int(105.0f * g.scale);
        Fill(px - 14, py - 11, px + 14, py + 11, 0xC0201810u);
        Room_DrawDigitGlyphs(std::to_string(std::clamp(e.freeCopies, 0, 99)), false, px, py, 18, 11,
                             e.freeCopies > 0 ? kWhite : 0xFFFF6050u);
        if (Coop())
            Room_DrawLargeNumber(std::to_string(Profile_GetCoopDeckPointCost(e.cardId)), x + int(70.0f * g.scale),
                                 y - int(110.0f * g.scale), kPoints);
    }
}

void DrawSortAndPageButtons(const SDeckPageLayout& l, int32_t hover)
{
    const SCollectionGrid g = Room_GetCollectionGrid(g_ResolutionWidth, g_ResolutionHeight);
    // Rounds up: 17 cards at 8 a page give (17 + 7) / 8 = 3 pages. An empty collection still
    // counts as one page, which keeps the upper bound of the clamp below from falling under 0.
    const int pages = std::max(1, (int(g_Room.collection.size()) + g.perPage - 1) / std::max(1, g.perPage));
    if (CTexture* buttons = g_Room.sheets[kButtonSheet]) {
        for (int t = 0; t < 3; ++t) {
            // The pictures are 98 px high at a step of 95, so each next one covers the last 3 px
            // of the one before; the first starts 9 px above sortTop.
            const int top = l.sortTop + 95 * t - 9;
            buttons->DrawRect(17, top, 57, top + 98, 0.0f, 40 * t, 101, 40 * t + 40, 199,
                              hover == DECK_SORT + t ? kWhite : kHalf, BLEND_ALPHA);
        }
        for (int p = 0; p < 2; ++p) {
            const int top = l.pageTop + 180 * p;
            // Pages count from 0, so with 3 pages the forward button goes dead at page 2. A dead
            // button stays dim even while hovered.
            const bool usable = p == 0 ? g_Room.collectionPage > 0 : g_Room.collectionPage < pages - 1;
            buttons->DrawRect(l.pageX - 20, top, l.pageX + 20, top + 120, 0.0f, 300 + 40 * p, 100, 340 + 40 * p, 220,
                              hover == DECK_PAGE_BACK + p && usable ? kWhite : kHalf, BLEND_ALPHA);
        }
    }
    // The indicator sits midway in the gap between the two buttons, which runs from 120 to 180 px
    // below pageTop. It is drawn even when the button sheet is absent.
    Room_DrawDigitGlyphs(Room_FormatPageIndicator(std::clamp(g_Room.collectionPage, 0, pages - 1), pages), false,
                         l.pageX, l.pageTop + 150, 24, 14, 0xFF404040u);
}

void DrawUnitColumn(const SDeckPageLayout& l, int32_t hover)
{
    const int32_t unit = Room_GetChosenUnit();
    const int cx = l.unitX, base = l.unitBase;
    Room_DrawShadowedPicture(g_Room.sheets[kDeckSheet], cx - 125, base - 250, cx + 125, base + 80, 0, 500, 250, 850);
    // The figure, bobbing; a shadow behind it while the portrait is hovered (a click opens the picker).
    const double phase = 2.0 * std::numbers::pi * double((4 * g_Room.frameCounter) % 250) / 250.0;
    // Both the cast and the integer halving cut towards zero, so bob takes only the values 3, 4
    // and 5; at frame 16 it is 4 - (-3) / 2 = 5. It is subtracted from y, so a larger value lifts
    // the figure.
    const int bob = 4 - int(-4.0 * std::sin(phase)) / 2;
    const int fy = base - 100;
    const SFigureRect source{0, 0, 255, 255};
    const SFigureRect dest{cx - 128, fy - 128 - bob, cx + 128, fy + 128 - bob};
    CMenuCharacter& figure = g_SharedCharacterFigures[1];
    // A locked picker gets no shadow. The shadow must come before the figure, which then covers
    // all but its offset edge.
    if (hover == DECK_PORTRAIT && !g_Room.pickerLocked)
        figure.Draw(source, {dest.x0 + 4, dest.y0 + 4, dest.x1 + 4, dest.y1 + 4}, -1, 0xBF505050u, BLEND_ALPHA, 0,
                    true);
    // This unit is drawn in two passes, 3 and 4. lookPair picks which comes second, at full
    // brightness and over the greyed other: with lookPair 1 pass 4 goes first and pass 3 ends on
    // top.
    if (unit == 20018) {
        const bool partner = g_Room.lookPair == 1;
        figure.Draw(source, dest, -1, 0xFFC0C0C0u, BLEND_ALPHA, partner ? 4 : 3, true);
        figure.Draw(source, dest, -1, kWhite, BLEND_ALPHA, partner ? 3 : 4, true);
    } else {
        figure.Draw(source, dest, -1, kWhite, BLEND_ALPHA, 0, true);
    }
    // The unit's card, small, over the column's top left: hovered it shows large.
    if (const SUnitDef* def = Db_FindUnit(unit))
        Room_DrawDeckCard(def->unitCard, cx - 78, base - 223, 0.19f, hover == DECK_UNIT_CARD);
    if (Shop_HasExtraDice()) {
        const int dice = g_ProfileDiceSkin;
        // The range test stands before the array access, so an out-of-range skin index draws no
        // dice instead of reading past the textures.
        if (dice >= 0 && dice < kDiceSkinCount && g_DiceTextures[dice])
            g_DiceTextures[dice]->DrawRect(cx + 68, fy - 32, cx + 132, fy + 32, 0.0f, 192, 0, 256, 64, kWhite,
                                           BLEND_ALPHA);
    }
    Room_DrawOutlinedLabel(kLookEditorLabel, cx, base + 28, hover == DECK_LOOK_EDITOR);
    // The look presets, numbered 1..7; the one the look matches marked.
    if (CTexture* atlas = g_UnitDetailPictures.customization) {
        const int index = Game_GetUnitSaveIndex(unit);
        for (int n = 0; n < kLookEditorPresets; ++n) {
            const int x = cx - 106 + 30 * n, y = base + 42;
            // Compares with the first look only, and presets holding the same look are all marked.
            // A unit without a save index, or with one past the saved sets, has no mark, yet its
            // seven buttons are still drawn.
            const bool same = index >= 0 && size_t(index) < g_SaveData.UnitLookSets.size() &&
                              g_SaveData.UnitLookSets[size_t(index)].looks[n] == g_Room.looks[0];
            const int sl = same ? 444 : 478;
            atlas->DrawRect(x, y, x + 31, y + 31, 0.0f, sl, 353, sl + 31, 384, kWhite, BLEND_ALPHA);
            Room_DrawLargeNumber(std::to_string(n + 1), x + 15, y + 15, hover == DECK_PRESET + n ? kWhite : 0xFF606060u);
        }
    }
}

void DrawButtons(const SDeckPageLayout& l, int32_t hover)
{
    constexpr int kReadyStyle = 21, kBackStyle = 20;
    const int32_t unit = Room_GetChosenUnit();
    // OK disappears, rather than dims, while the chosen unit is not available.
    if (Game_IsUnitAvailable({unit, 1, 0, uint8_t(g_OnlineSession)})) {
        // The button object is shared and not owned here, so scale, position and colour are set
        // again before each Draw.
        CQZALabelButton* ok = Menu_GetSharedLabelButton(kReadyStyle);
        ok->SetScale(1.1f);
        ok->SetPosition(float(l.okX), float(l.buttonsY));
        ok->SetColor(hover == DECK_OK ? kWhite : 0xFFBFBFBFu);
        ok->Draw();
    }
    if (l.backX != 0) {
        CQZALabelButton* back = Menu_GetSharedLabelButton(kBackStyle);
        back->SetScale(1.1f);
        back->SetPosition(float(l.backX), float(l.buttonsY));
        back->SetColor(hover == DECK_BACK ? kWhite : 0xFFBFBFBFu);
        back->Draw();
    }
}

} // namespace

SDeckPageLayout Room_GetDeckPageLayout(int W, int H)
{
    SDeckPageLayout l;
    const bool tall = H >= 700;
    l.top = tall ? 96 : 60;
    l.buttonsY = tall ? 140 : 104;
    // The layout depends on the match kind as well as on the size, so it should not be cached by
    // width and height alone.
    const bool back = Room_DeckPageHasBack();
    // Without back, OK takes back's place: on a tall screen OK stands at 560 and back at 710, or
    // OK alone at 710.
    l.okX = (back ? (tall ? 490 : 404) : (tall ? 640 : 554)) + 70;
    l.backX = back ? (tall ? 640 : 554) + 70 : 0;
    // Half the height left over below the deck row, which centres the lower pieces. At 1024 x 768
    // it is (768 - 96 - 248) / 2 = 212, giving sortTop 358, pageTop 343 and unitBase 572.
    const int e = (H - l.top - 248) / 2;
    l.sortTop = l.top + e + 50;
    l.pageTop = l.top + e + 35;
    l.pageX = W - 289;
    l.unitX = W - 135;
    l.unitBase = e + (tall ? 360 : 346);
    return l;
}

void Room_GetSavedDeckButtonCentre(int n, int& x, int& y)
{
    // Centres run from 94 to 222. The height comes from the current resolution, not from a passed
    // layout, so callers must draw with that same resolution.
    x = 94 + 32 * n;
    y = Room_GetDeckPageLayout(g_ResolutionWidth, g_ResolutionHeight).top + 62;
}

void Room_DrawDeckPage()
{
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    const SDeckPageLayout l = Room_GetDeckPageLayout(W, H);
    // In the other states that draw this page the id becomes -1, which matches no element, so an
    // old hoverId lights nothing.
    const int32_t hover = g_Room.state == ROOM_DECK ? g_Room.hoverId : -1;
    CTexture* sheet = g_Room.sheets[kDeckSheet];
    Room_DrawShadowedPicture(sheet, 0, l.top, 800, l.top + 188, 0, 0, 800, 188);
    Room_DrawCardFrame(sheet, 0, l.top + 185, W - 253, H - 14);
    DrawSavedDecks(l.top, hover);
    if (Coop()) {
        Room_DrawShadowedPicture(sheet, 740, l.top + 10, 788, l.top + 56, 501, 439, 549, 485);
        Room_DrawDigitGlyphs(std::to_string(std::clamp(g_Room.coopDeckPoints, 0, 999)), true, 764, l.top + 33, 24, 15,
                             kPoints);
    }
    // Without a local deck just the slots are left out; the rest of the page still draws.
    if (const int32_t* deck = Room_GetLocalDeck())
        DrawDeckRow(deck, l.top, hover);
    DrawCollection(hover);
    DrawSortAndPageButtons(l, hover);
    DrawUnitColumn(l, hover);
    DrawButtons(l, hover);
    // The chosen unit's card, large, over the darkened page while its small card is hovered.
    if (hover == DECK_UNIT_CARD) {
        // Darkens whatever has been drawn so far, so it has to follow the page's pieces and
        // precede the large card.
        Fill(0, 0, W, H, 0x40000000u);
        if (const SUnitDef* def = Db_FindUnit(Room_GetChosenUnit())) {
            const float k = H < 700 || W < 1000 ? 0.75f : 1.0f;
            Room_DrawDeckCard(def->unitCard, W / 2, H / 2, k, true);
        }
    }
    if (g_LookEditor.open)
        Menu_DrawLookEditor(Room_GetChosenUnit(), g_Room.frameCounter);
    if (g_Room.unitFilterWindow && g_Room.unitFilterWindow->IsVisible()) {
        Fill(0, 0, W, H, 0x80000000u);
        g_Room.unitFilterWindow->Draw();
    }
    // Last, so the role button and its window stay above the filter window's darkening.
    if (Coop())
        Room_DrawCoopRoleButtonAndWindow();
}

void Room_GetCardPreviewPosition(int x0, int y0, bool collectionCard, float s, int& x, int& y)
{
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    // Half the hovered card's width plus 174 px to the right; the 207 for a deck slot is the same
    // sum, with 33 as half a card at scale 0.375.
    x = collectionCard ? x0 + 174 + int(90.0f * s) : x0 + 207;
    if (x + 180 >= w) {
        // An overflow above 100 px flips the preview to the card's left, a smaller one slides it
        // back to 8 px from the edge. The last slot (731) gives x = 938: on a 1000 px screen it
        // overflows by 118 and flips to 518, on 1024 px by 94 and slides to 836.
        if (x + 180 - w > 100)
            x -= collectionCard ? int(180.0f * s) + 353 : 420;
        else
            x = w - 188;
    }
    y = y0;
    // Keeps 8 px above or below a preview 500 px high. At a height of 768, y0 = 235 becomes 258
    // and y0 = 600 becomes 510. The top is tested first, so it wins on a screen too low for both.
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
        // Same index as in DrawCollection. The bounds test covers a hovered id that lies past the
        // last card of a short page.
        const int index = g_Room.collectionPage * g.perPage + (id - DECK_COLLECTION);
        if (index >= 0 && index < int(g_Room.collection.size()))
            card = g_Room.collection[size_t(index)].cardId;
    } else if (id < DECK_SLOT + kDeckSlots) {
        if (const int32_t* deck = Room_GetLocalDeck())
            card = deck[id - DECK_SLOT];
    }
    // An empty slot, or an id between the deck slots and the collection, ends here, before the
    // co-op variant is looked up.
    if (card == 0)
        return;
    // Only the preview swaps in the co-op variant; the small cards on the page are drawn with
    // their plain ids.
    if (g_GameMode == GameModeCoopBoss)
        card = Db_GetCoopCardVariant(card, true);
    int x = 0, y = 0;
    Room_GetCardPreviewPosition(g_CardPreview.x, g_CardPreview.y, collectionCard, g_CardPreview.collectionScale, x, y);
    View_DrawCard(card, 2, x, y, 1.0f, 1.0f, 0.0f, 0xFFFFFFFFu, true, true);
}
