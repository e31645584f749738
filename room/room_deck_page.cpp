/*
 * Runs the deck page: once per update it handles online messages and the countdown, then gives the
 * input to the open window, if there is one, or to the page itself. For the page, the pointer
 * position becomes an element id, which drives both the card preview and the clicks. Hit testing
 * and collection paging share one grid computed from the resolution, so positions and indices
 * agree. Deck, free copies and co-op points change together whenever a card moves. Leaving is done
 * by changing g_Room.state.
 */
#include "room/room_deck_page.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "database/card_def.h"
#include "database/outfits.h"
#include "database/unit_look.h"
#include "engine/debug_log.h"
#include "frontend/help_line.h"
#include "frontend/look_editor.h"
#include "frontend/menu_character.h"
#include "frontend/room_state.h"
#include "frontend/unit_picker.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "online/room_messages.h"
#include "online/steam/steam_services.h"
#include "room/online_room_pages.h"
#include "room/room_host_change.h"
#include "room/room_session_lifecycle.h"
#include "profile/coop_profile_stub.h"
#include "profile/coop_unlock_display.h"
#include "room/room_coop_link.h"
#include "room/room_deck_edit.h"
#include "room/room_match_start.h"
#include "room/room_deck_page_prep.h"
#include "room/room_random.h"
#include "room/room_random_picks.h"
#include "rules/crate_draw.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/input_records.h"
#include "shell/community_flags.h"
#include "shell/game_globals.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "shell/screen_fade.h"
#include "shell/daily_challenge_slots.h"
#include "shell/unit_availability.h"
#include "shop/pet_graphics.h"
#include "shop/pet_ownership.h"
#include "sound/character_voices.h"
#include "sound/effect_table.h"

namespace {

constexpr int kHelpNotPrepared = 53;
constexpr int kHelpCardLimit = 54;
constexpr int32_t kPreviewWaitMs = 150;
// Used after a click on a slot or a collection card, so the preview doesn't pop up while the
// player is still clicking.
constexpr int32_t kClickPreviewWaitMs = 500;
constexpr int32_t kLobbyStateDeckPage = 3;
constexpr int32_t kDiceSkinCount = 49;
constexpr int kVoiceRandomPick = 26;
constexpr int kVoiceFavouriteCard = 142;

// Takes left, right, top, bottom. The edges are outside: with l = 61 and r = 141 the values 62 to
// 140 hit.
bool In(int x, int y, int l, int r, int t, int b)
{
    return x > l && x < r && y > t && y < b;
}

int32_t* Deck()
{
    return Room_GetLocalDeck();
}

// A preview already on screen stays; only one still waiting is put off.
void RestartPreviewAfterClick()
{
    if (!g_CardPreview.shown) {
        g_CardPreview.waitMs = kClickPreviewWaitMs;
        g_CardPreview.startMs = g_FrameTickCount;
    }
}

// The points are given back before the slot is cleared, because the cost is looked up from the
// card id in it. An empty slot changes nothing.
void RemoveFromSlot(int k)
{
    int32_t* deck = Deck();
    if (!deck || k < 0 || k >= kDeckSlots)
        return;
    if (deck[k] != 0) {
        if (g_GameMode == GameModeCoopBoss)
            g_Room.coopDeckPoints += Profile_GetCoopDeckPointCost(deck[k]);
        Room_ReturnCopy(g_Room.collection, deck[k]);
        deck[k] = 0;
    }
}

// Only sets the new state and starts the fade. Room_UpdateDeckPage tests the state on entry, so
// the page takes no more input from the next update on.
void LeaveBackwards()
{
    g_Room.state = ROOM_DECK_BACK;
    g_Room.stateTimer = 0;
    Game_StartTransitionFade(g_IsCampaignStage ? 0 : 5);
}

// n is the place on the visible page. With 14 cards per page, place 3 on page 2 is collection
// entry 2 * 14 + 3 = 31. Every check comes before the first change, so a refusal leaves deck,
// copies and points as they were.
void TakeCollectionCard(int n)
{
    int32_t* deck = Deck();
    const int index = g_Room.collectionPage * Room_GetCollectionGrid(g_ResolutionWidth, g_ResolutionHeight).perPage + n;
    if (!deck || index < 0 || index >= int(g_Room.collection.size()))
        return;
    SCollectionEntry& e = g_Room.collection[size_t(index)];
    const int32_t card = e.cardId;
    const int32_t slot = std::clamp(g_Room.deckSlot, 0, kDeckSlots - 1);
    bool ok = e.freeCopies > 0 && Room_CanAddCopy(g_LocalPlayer, card);
    if (ok && g_GameMode == GameModeCoopBoss) {
        // The card being replaced pays its cost back. With 3 points left, an old card of 4 and a
        // new one of 6, the test is 3 + 4 >= 6, and 1 point remains afterwards.
        const int32_t back = deck[slot] ? Profile_GetCoopDeckPointCost(deck[slot]) : 0;
        ok = g_Room.coopDeckPoints + back >= Profile_GetCoopDeckPointCost(card);
    }
    if (!ok) {
        Menu_SetHelpLine(kHelpCardLimit, g_ResolutionWidth - 265);
        Snd_PlayEffect(2);
        return;
    }
    // This changes free counts but not the collection's size, so the reference e stays valid.
    RemoveFromSlot(slot);
    deck[slot] = card;
    --e.freeCopies;
    if (g_GameMode == GameModeCoopBoss)
        g_Room.coopDeckPoints -= Profile_GetCoopDeckPointCost(card);
    // Moves on to the next gap, so that a run of clicks fills the deck; once it is full the slot
    // stays the same and the next card would replace this one.
    g_Room.deckSlot = Room_NextEmptyDeckSlot(deck, slot);
    Snd_PlayEffect(10);
    const int32_t unit = Room_GetChosenUnit();
    if ((unit == 100 || unit == 20002) && (card == 159 || card == 200 || card == 202))
        Snd_PlayCharacterVoice(unit, kVoiceFavouriteCard, kControllerLocalHuman, g_LocalPlayer, -1, nullptr, -1.0f,
                               false);
    Eng_DebugLog("Room: card %d placed in deck slot %d\n", card, slot);
    if (std::all_of(deck, deck + kDeckSlots, [](int32_t c) { return c != 0; }))
        Eng_DebugLog("Room: the deck is full\n");
}

void SortCollection(int order)
{
    bool (*less)(int32_t, int32_t) = order == 0   ? Rule_CardOrderBySortValue
                                     : order == 1 ? Rule_CardOrderByType
                                                  : Rule_CardOrderByRarity;
    // Stable, so cards that compare equal keep their order from the previous sort: sorting by type
    // and then by rarity leaves types together within each rarity.
    std::stable_sort(g_Room.collection.begin(), g_Room.collection.end(),
                     [less](const SCollectionEntry& a, const SCollectionEntry& b) { return less(a.cardId, b.cardId); });
    g_Room.collectionPage = 0;
    Snd_PlayEffect(10);
}

void ApplyPreset(int p)
{
    // With the second look selected, the preset is read from the partner unit's own look set, so
    // 20018 becomes 20017 and 20034 becomes 20035 before the save index is looked up.
    int32_t unit = Room_GetChosenUnit();
    if (g_Room.lookPair == 1 && unit == 20018)
        unit = 20017;
    else if (g_Room.lookPair == 1 && unit == 20034)
        unit = 20035;
    Snd_PlayEffect(1);
    const int index = Game_GetUnitSaveIndex(unit);
    if (index < 0 || index >= int(g_SaveData.UnitLookSets.size()) || p < 0 || p >= kLooksPerSet)
        return;
    const SUnitLookSet& set = g_SaveData.UnitLookSets[size_t(index)];
    g_Room.looks[g_Room.lookPair == 1 ? 1 : 0] = set.looks[p];
    // The preset's pet goes with the unit, never with the partner 20035.
    if (unit != 20035 && g_Room.unitIndex >= 0 && g_Room.unitIndex < int32_t(g_Room.units.size())) {
        // A preset may name a pet that the player doesn't own; -1 then stands for no pet.
        const int32_t pet = Shop_IsPetOwned(set.pets[p]) ? set.pets[p] : -1;
        g_LookEditor.petId = pet;
        g_Room.units[size_t(g_Room.unitIndex)].pet = pet;
    }
    // Needed after any change to g_Room.looks, as it enforces the forced looks and rebuilds the
    // shown figure.
    Room_ApplyLooks();
}

// The wait before the hovered card's preview shows.
void UpdatePreviewWait(int32_t id)
{
    if (id < DECK_SLOT || id >= 800) {
        // Forgetting the element makes the wait start afresh when the pointer comes back to the
        // same card.
        g_CardPreview.element = -1;
        return;
    }
    const bool card = (id >= DECK_SLOT && id < DECK_SLOT + kDeckSlots) || id >= DECK_COLLECTION;
    if (!card)
        return;
    const uint64_t now = g_FrameTickCount;
    if (id != g_CardPreview.element) {
        g_CardPreview.shown = 0;
        g_CardPreview.waitMs = kPreviewWaitMs;
        g_CardPreview.startMs = now;
    } else if (!g_CardPreview.shown && g_Room.input.mouseMove >= 2) {
        // Movement of 2 or more restarts the wait, so the preview appears only once the pointer
        // has nearly come to rest.
        g_CardPreview.startMs = now;
    }
    // The max keeps a negative wait from turning into a huge unsigned number, which would hold the
    // preview back for good.
    if (now >= g_CardPreview.startMs + uint64_t(std::max(0, g_CardPreview.waitMs)))
        g_CardPreview.shown = 1;
    g_CardPreview.element = id;
    // The hovered card's place, where the preview stands beside it.
    const SCollectionGrid grid = Room_GetCollectionGrid(g_ResolutionWidth, g_ResolutionHeight);
    g_CardPreview.collectionScale = grid.scale;
    if (id >= DECK_COLLECTION) {
        Room_GetCollectionCardCentre(grid, id - DECK_COLLECTION, g_CardPreview.x, g_CardPreview.y);
    } else {
        // The centre of the slot's hit area in Room_FindDeckPageElement: slot 3 spans 271 to 351
        // there, and 101 + 70 * 3 is 311.
        g_CardPreview.x = 101 + 70 * (id - DECK_SLOT);
        g_CardPreview.y = grid.top + 139;
    }
}

// Works through separate tests, not one chain, and takes the id found for this update. The right
// button is handled whatever element is under the pointer.
void HandleClicks(int32_t id)
{
    SInputState& in = g_Room.input;
    auto left = [&] { return in.leftButton == INPUT_PRESSED; };
    if (left() && id >= DECK_SAVED && id < DECK_SAVED + kSavedDecks) {
        // The same five buttons store while save mode is on and load while it is off. A successful
        // store switches the mode off again.
        if (g_Room.deckSaveMode)
            Room_StoreSavedDeck(id - DECK_SAVED);
        else
            Room_LoadSavedDeck(id - DECK_SAVED);
    } else if (left() && id == DECK_SAVE_MODE_OFF && g_Room.deckSaveMode) {
        g_Room.deckSaveMode = 0;
        Snd_PlayEffect(1);
    }
    if (left() && id == DECK_PORTRAIT) {
        if (g_Room.pickerLocked) {
            Snd_PlayEffect(2);
        } else {
            Menu_OpenUnitPicker();
            Snd_PlayEffect(1);
            Eng_DebugLog("Room: the unit picker opens\n");
        }
    }
    if (left() && id == DECK_LOOK_EDITOR) {
        g_LookEditor.open = 1;
        Snd_PlayEffect(1);
    }
    if (left() && id >= DECK_PRESET && id < DECK_PRESET + 7)
        ApplyPreset(id - DECK_PRESET);
    if (left() && id == DECK_SAVE_MODE) {
        // The sound is picked after the toggle, so 1 goes with switching on and 2 with switching
        // off.
        g_Room.deckSaveMode = g_Room.deckSaveMode ? 0 : 1;
        Snd_PlayEffect(g_Room.deckSaveMode ? 1 : 2);
    }
    if (left() && id >= DECK_SLOT && id < DECK_SLOT + kDeckSlots) {
        RestartPreviewAfterClick();
        // The clicked slot becomes the target, so the next card taken from the collection lands
        // there.
        g_Room.deckSlot = id - DECK_SLOT;
        RemoveFromSlot(id - DECK_SLOT);
        Snd_PlayEffect(25);
    }
    // The right button undoes one step at a time: it ends save mode, else takes a card out, else
    // leaves the page where going back is possible.
    if (in.rightButton == INPUT_PRESSED) {
        int32_t* deck = Deck();
        if (g_Room.deckSaveMode) {
            g_Room.deckSaveMode = 0;
        } else if (deck) {
            int k = 0;
            // Finds the first gap, so the card removed is the last of the unbroken run from slot
            // 0. With slots 0 to 3 and 6 filled, k is 4 and slot 3 is emptied, not slot 6.
            while (k < kDeckSlots && deck[k] != 0)
                ++k;
            if (k == kDeckSlots) {
                RemoveFromSlot(9);
                g_Room.deckSlot = 9;
            } else if (k > 0) {
                RemoveFromSlot(k - 1);
                g_Room.deckSlot = k - 1;
            } else if (Room_DeckPageHasBack()) {
                LeaveBackwards();
            }
        }
        Snd_PlayEffect(2);
    }
    if (left() && id >= DECK_COLLECTION && id < DECK_SORT) {
        RestartPreviewAfterClick();
        TakeCollectionCard(id - DECK_COLLECTION);
    }
    if (left() && id >= DECK_SORT && id < DECK_SORT + 3)
        SortCollection(id - DECK_SORT);
    const SCollectionGrid grid = Room_GetCollectionGrid(g_ResolutionWidth, g_ResolutionHeight);
    if (left() && id == DECK_PAGE_BACK && g_Room.collectionPage >= 1) {
        --g_Room.collectionPage;
        Snd_PlayEffect(5);
    }
    if (left() && id == DECK_PAGE_ON &&
        g_Room.collectionPage < (int(g_Room.collection.size()) - 1) / std::max(1, grid.perPage)) {
        ++g_Room.collectionPage;
        Snd_PlayEffect(5);
    }
    if (left() && id == DECK_OK) {
        const int32_t* deck = Deck();
        // The deck is confirmed only with all ten slots filled; otherwise the page stays open and
        // shows a help line.
        if (deck && std::all_of(deck, deck + kDeckSlots, [](int32_t c) { return c != 0; })) {
            Room_ConfirmDeck();
        } else {
            Net_UnlockAchievement(13);
            Menu_SetHelpLine(kHelpNotPrepared, g_ResolutionWidth - 265);
            Snd_PlayEffect(2);
        }
    }
    if (left() && id == DECK_BACK && Room_DeckPageHasBack()) {
        LeaveBackwards();
        Snd_PlayEffect(2);
    }
}

// A picked unit of 0 asks for a random one. Otherwise the unit is searched in the room's list,
// where 112 also answers a pick of 150.
void HandlePick()
{
    const int32_t picked = Menu_GetPickedUnit();
    if (picked != 0) {
        for (size_t i = 0; i < g_Room.units.size(); ++i) {
            const int32_t u = g_Room.units[i].unitId;
            if (u == picked || (picked == 150 && u == 112)) {
                // Has to come first: Room_ApplyLooks and Room_RefreshSavedDeckFlags both work on
                // the entry at this index.
                g_Room.unitIndex = int32_t(i);
                Game_ResetRoomLooks();
                g_Room.looks[0] = g_Room.looks[1] = SUnitLook();
                Room_ApplyLooks();
                Room_RefreshSavedDeckFlags();
                if (g_GameMode == GameModeCoopBoss)
                    Profile_RefreshCoopUnlockDisplay(false);
                Eng_DebugLog("Room: the local player picked unit %d\n", u);
                break;
            }
        }
    } else {
        Room_PickRandomDeckUnit();
    }
    g_Room.lookPair = 0;
    // Turns the press into a hold, so code testing for INPUT_PRESSED doesn't take the click that
    // closed the picker for a new one.
    g_Room.input.leftButton = INPUT_HELD;
}

// Online, the room's messages keep flowing while the players choose their decks: a member tells
// the host it is on the deck page and reads the host's messages every 100 updates, and a host
// silent for too long ends the deck phase; the host polls its members on every update.
void UpdateOnlineUpkeep()
{
    SRoomState& r = g_Room;
    if (!g_OnlineSession)
        return;
    if (g_IsMatchHost) {
        Net_PollRoomHost(r.frameCounter % 100 == 0);
        return;
    }
    if (r.frameCounter % 100 != 0)
        return;
    Net_SendLobbyState(false, kLobbyStateDeckPage);
    // The silence test below is reached only when this call gives false.
    if (Client_ListenForServerPackets())
        return;
    // The host's index may be -1 or lie past the end of the member list; without a host entry
    // there is no time to measure the silence from.
    const SLobbyMember* host = g_HostMemberIndex >= 0 && size_t(g_HostMemberIndex) < g_LobbyMembers.size()
                                   ? &g_LobbyMembers[size_t(g_HostMemberIndex)]
                                   : nullptr;
    if (!host || g_FrameTickCount < host->lastHeardTime + kRoomSilenceLimitMs)
        return;
    Eng_DebugLog("Room: the host has been silent on the deck page for %llu ms.\n",
                 static_cast<unsigned long long>(g_FrameTickCount - host->lastHeardTime));
    Net_HandleHostLost();
    // Tested only after Net_HandleHostLost, which may have ended the session or changed the state.
    if (g_OnlineSession && (r.state == kMemberChangingOwner || r.state == kHostChangingOwner)) {
        // The room moved to a new host: back to its player page, which waits for the new host.
        const int32_t changing = r.state;
        Room_ResetToPlayerPage();
        r.state = changing;
    }
}

} // namespace


// Finds a card scale and a row and column count that fill the space left of the side panel. The
// row count is fixed first, then the scale is corrected in turn for width and height. Example:
// 1280 x 720 leaves gh = 356, which gives two rows, seven columns, a scale of about 0.708 and 14
// cards per page.
SCollectionGrid Room_GetCollectionGrid(int width, int height)
{
    SCollectionGrid g;
    // The same limit and the same 96 or 60 are used in Room_FindDeckPageElement; they must change
    // together or clicks miss what they aim at.
    g.top = height >= 700 ? 96 : 60;
    const int gh = height - g.top - 268;
    const double r = gh / 189.5;
    float s = 0.75f;
    // At least two rows, however low the window is; the cards are made smaller to fit instead.
    if (r < 2) {
        g.rows = 2;
        s = 0.75f - float((377 - gh) / 2) / 250.0f;
    } else if (r >= 2.8 && r < 3) {
        g.rows = 3;
        s = 0.75f - float((566 - gh) / 3) / 250.0f;
    } else {
        g.rows = int(r);
    }
    int c = std::max(1, int(float(width - 368) / (180.0f * s + 2.0f)));
    // Spreads the width left over across the columns, counting a gap of 2 px per card; the next
    // line does the same for the height and so overrides it.
    s = s + (float(width - 373) - (180.0f * s * float(c) + 2.0f * float(c))) / float(c) / 180.0f;
    s = s + (float(gh) - (250.0f * s * float(g.rows) + 2.0f * float(g.rows))) / float(g.rows) / 250.0f;
    // These two steps correct by whole pixels per card, hence the integer division. Their order
    // matters: the height comes last and has the final say on the scale.
    s = s - float((int(180.0f * s * float(c) + 2.0f * float(c) - 2.0f) - (width - 373) + 2 * c - 2) / c) / 180.0f;
    s = s - float((int(250.0f * s * float(g.rows) + 2.0f * float(g.rows) - 2.0f) - gh) / g.rows) / 250.0f;
    g.scale = s;
    g.cellWidth = 180.0f * s + 2.0f;
    // Counted again because the corrections may have changed the scale a lot: at 1920 x 1080 the
    // first count is 11, while the final scale of about 0.947 leaves room for 8.
    g.columns = std::max(1, int(float(width - 368) / g.cellWidth));
    g.perPage = g.rows * g.columns;
    return g;
}

// k counts along the rows. In the 1280 x 720 grid, k = 8 is column 1 of row 1, with its centre at
// about x = 255 and y = 558.
void Room_GetCollectionCardCentre(const SCollectionGrid& g, int k, int& x, int& y)
{
    const int column = k % g.columns, row = k / g.columns;
    x = int(float(column) * g.cellWidth + 90.0f * g.scale + 62.0f);
    y = int(float(row) * (250.0f * g.scale + 2.0f) + float(g.top) + 195.0f + 125.0f * g.scale);
}

bool Room_DeckPageHasBack()
{
    return g_IsCampaignStage != 0 || g_LocalRoomFlag != 0;
}

int32_t Room_GetChosenUnit()
{
    const int32_t i = g_Room.unitIndex;
    return i >= 0 && i < int32_t(g_Room.units.size()) ? g_Room.units[size_t(i)].unitId : 0;
}

// Gives the id under the pointer, or -1. The tests run one after another and each hit overwrites
// the last, so where areas overlap the later test wins; reordering them changes what a click does.
int32_t Room_FindDeckPageElement(int x, int y)
{
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    const bool tall = h >= 700;
    const int yo = tall ? 96 : 60;
    int32_t id = -1;
    const int yc = tall ? 140 : 104;
    if (y > yc - 30 && y < yc + 30) {
        const bool back = Room_DeckPageHasBack();
        // Without a Back button, OK moves into its place.
        const int okL = back ? (tall ? 490 : 404) : (tall ? 640 : 554);
        const int32_t unit = Room_GetChosenUnit();
        // OK can't be hit while the chosen unit isn't available, which also covers having no
        // chosen unit if 0 counts as unavailable.
        if (In(x, y, okL, okL + 140, yc - 30, yc + 30) &&
            Game_IsUnitAvailable({unit, 1, 0, uint8_t(g_OnlineSession)}))
            id = DECK_OK;
        if (back && In(x, y, tall ? 640 : 554, tall ? 780 : 694, yc - 30, yc + 30))
            id = DECK_BACK;
    }
    if (In(x, y, 14, 84, yo + 46, yo + 84))
        id = DECK_SAVE_MODE;
    if (In(x, y, 237, 305, yo + 46, yo + 84))
        id = DECK_SAVE_MODE_OFF;
    // From the second button on, the area starts 7 px further left and overlaps its neighbour: x =
    // 105 lies in both 77 to 110 and 102 to 142, and the later one, n = 1, is taken.
    for (int n = 0; n < kSavedDecks; ++n)
        if (In(x, y, n == 0 ? 77 : 77 + 32 * n - 7, 110 + 32 * n, yo + 42, yo + 82))
            id = DECK_SAVED + n;
    // Neighbouring slots share 10 px: x = 135 lies in slot 0 and slot 1 and counts as slot 1.
    for (int k = 0; k < kDeckSlots; ++k)
        if (In(x, y, 61 + 70 * k, 141 + 70 * k, yo + 99, yo + 179))
            id = DECK_SLOT + k;
    const SCollectionGrid g = Room_GetCollectionGrid(w, h);
    const int first = g_Room.collectionPage * g.perPage;
    // The second condition ends the loop early on a last page that isn't full, so empty places
    // give no id.
    for (int k = 0; k < g.perPage && first + k < int(g_Room.collection.size()); ++k) {
        int cx = 0, cy = 0;
        Room_GetCollectionCardCentre(g, k, cx, cy);
        if (std::abs(x - cx) < 90.0f * g.scale && std::abs(y - cy) < 125.0f * g.scale)
            id = DECK_COLLECTION + k;
    }
    const int e = (h - yo - 248) / 2;
    const int sortT[3] = {yo + e + 50, yo + e + 145, yo + e + 240};
    for (int k = 0; k < 3; ++k)
        if (In(x, y, 27, 47, sortT[k], sortT[k] + 80))
            id = DECK_SORT + k;
    if (In(x, y, w - 304, w - 274, yo + e + 35, yo + e + 155))
        id = DECK_PAGE_BACK;
    if (In(x, y, w - 304, w - 274, yo + e + 215, yo + e + 335))
        id = DECK_PAGE_ON;
    const int p = e + (tall ? 360 : 346);
    if (In(x, y, w - 257, w - 169, p - 247, p - 199))
        id = DECK_UNIT_CARD;
    // In the co-op boss mode the upper half of the portrait reacts over only 50 px to each side
    // instead of 100.
    const int d = g_GameMode == GameModeCoopBoss && !(y > p - 100) ? 50 : 100;
    if (y > p - 200 && y < p && std::abs(x - (w - 135)) < d)
        id = DECK_PORTRAIT;
    if (In(x, y, w - 215, w - 55, p + 16, p + 48))
        id = DECK_LOOK_EDITOR;
    // Counts down so that the lower number wins where two presets overlap. The row also covers the
    // bottom edge of the look editor button and wins there, being tested later.
    for (int n = 6; n >= 0; --n)
        if (In(x, y, w - 241 + 30 * n, w - 209 + 30 * n, p + 42, p + 74))
            id = DECK_PRESET + n;
    return id;
}

void Room_PickRandomDeckUnit()
{
    SRoomState& r = g_Room;
    if (r.units.empty())
        return;
    std::vector<int32_t> ids;
    for (const SRoomUnitEntry& e : r.units)
        ids.push_back(e.unitId);
    // The clamp keeps a result outside the list from becoming the unit index.
    r.unitIndex = std::clamp(Text_PickRandomUnitIndex(ids, g_OnlineSession, true), 0, int32_t(ids.size()) - 1);
    const int32_t unit = Room_GetChosenUnit();
    Game_ResetRoomLooks();
    // Also what remains when Steam isn't available, as the random looks are drawn only with it.
    r.looks[0] = r.looks[1] = SUnitLook();
    Room_RefreshSavedDeckFlags();
    if (g_GameMode == GameModeCoopBoss)
        Profile_RefreshCoopUnlockDisplay(false);
    if (Net_IsSteamAvailable())
        for (int k = 0; k < 2; ++k) {
            // The second look is the partner's for the two pairs.
            const int32_t u = k == 1 && unit == 20018 ? 20017 : k == 1 && unit == 20034 ? 20035 : unit;
            SUnitLook& look = r.looks[k];
            // The colour comes first because hair colour and hat are then drawn to go with it; the
            // hair colour passed in here is still the default one.
            look.colourVariant = Text_PickRandomColorVariant(u, look.hairColour);
            look.hairColour = Text_PickRandomHairColor(u, look.colourVariant);
            look.hat = Text_PickRandomHat(u, look.colourVariant);
            look.extraValue = Text_PickRandomOutfit(u);
        }
    Room_ApplyLooks();
    std::vector<int32_t> dice;
    for (int32_t d = 0; d < kDiceSkinCount; ++d)
        if (Shop_IsDiceOwned(d))
            dice.push_back(d);
    // Falls back to skin 0 when none is owned, which also avoids a modulo by zero.
    g_ProfileDiceSkin = dice.empty() ? 0 : dice[size_t(Room_Rand()) % dice.size()];
    Menu_SetLookEditorUnit(unit, false);
    Snd_PlayCharacterVoice(unit, kVoiceRandomPick, kControllerLocalHuman, g_LocalPlayer, -1, nullptr, -1.0f, false);
    Eng_DebugLog("Room: the local player drew unit %d\n", unit);
}

// Brings g_Room.looks in line with the forced rules and rebuilds the shown figure from the result.
// Call it after each change of unit or looks.
void Room_ApplyLooks()
{
    const int32_t unit = Room_GetChosenUnit();
    if (unit != 0 && Game_UsesStatHat(unit)) {
        for (int k = 0; k < 2; ++k) {
            // Keeps the look as it was before the forced hat.
            g_Room.looksBeforeForce[k] = g_Room.looks[k];
            g_Room.looks[k].hat = 18;
            // The forced hat has priority: an outfit that doesn't allow it is set back to 0.
            if (!Db_IsHatAllowedWithOutfit({unit, 18, g_Room.looks[k].extraValue}))
                g_Room.looks[k].extraValue = 0;
        }
    }
    // Runs after the hat rule and so overrides it: outfit 3 removes colour, hair colour and hat
    // from both looks, though only the first look's outfit is tested. The kept looks are
    // overwritten too, so the earlier hat can't come back from them.
    if (g_Room.looks[0].extraValue == 3) {
        for (int k = 0; k < 2; ++k) {
            g_Room.looks[k].colourVariant = 0;
            g_Room.looks[k].hairColour = -1;
            g_Room.looks[k].hat = -1;
            g_Room.looksBeforeForce[k] = g_Room.looks[k];
        }
    }
    g_SharedCharacterFigures[1].Clear();
    g_SharedCharacterFigures[1].SetLooks(Match_MakeUnitLookList(unit, g_Room.looks[0], g_Room.looks[1]), 0);
}

// Every path returns false; a change of page shows in g_Room.state instead. The order sets who
// gets the input: countdown, co-op role window, random filter window, unit picker, look editor and
// last the page.
bool Room_UpdateDeckPage()
{
    // Comes first because it can end the session or change the state, which the next test relies
    // on.
    UpdateOnlineUpkeep();
    if (g_Room.state != ROOM_DECK)
        return false; // the session ended or the deck phase was abandoned
    if (Room_UpdateCountdown())
        return false;
    SInputState& in = g_Room.input;
    if (g_GameMode == GameModeCoopBoss && Room_UpdateCoopRoleButton())
        return false;
    bool filterConfirmed = false;
    if (!Menu_IsUnitPickerOpen() && g_Room.unitFilterWindow && g_Room.unitFilterWindow->IsVisible()) {
        if (g_Room.unitFilterWindow->Update() == 1) {
            std::vector<uint16_t> off;
            // The save holds the units that are switched off, by save index; a unit without an
            // index is skipped.
            for (const SRandomFilterEntry& e : g_Room.unitFilterWindow->GetSortedEntries())
                if (!e.checked) {
                    const int index = Game_GetUnitSaveIndex(e.unitId);
                    if (index >= 0)
                        off.push_back(uint16_t(index));
                }
            g_SaveData.RandomFilterUnits = off;
            Game_WriteSaveFile(g_SaveData.SlotIndex, false);
            // Execution goes on below, but the hover id becomes -1 and a right press is ignored,
            // so the input that confirmed the filter doesn't act on the page as well.
            filterConfirmed = true;
        } else {
            return false;
        }
    }
    if (Menu_IsUnitPickerOpen()) {
        if (Menu_UpdateUnitPicker() == 1)
            HandlePick();
        // Returned even after a pick, so the page sees no input in an update that the picker has
        // handled.
        return false;
    }
    if (g_LookEditor.open) {
        Menu_UpdateLookEditor(Room_GetChosenUnit(), in);
        return false;
    }
    g_Room.hoverId = filterConfirmed ? -1 : Room_FindDeckPageElement(in.pointerX, in.pointerY);
    for (size_t i = 0; i < g_Room.units.size(); ++i) {
        float& spin = g_Room.units[i].spin;
        // The chosen unit turns once and stops: at 0.25 per update it reaches the cap of 2 pi,
        // about 6.28, after 26 updates. The others go back to 0, so choosing one again restarts
        // its turn.
        spin = int32_t(i) == g_Room.unitIndex ? std::min(spin + 0.25f, float(2.0 * std::numbers::pi)) : 0.0f;
    }
    UpdatePreviewWait(g_Room.hoverId);
    if (g_Room.state == ROOM_DECK && !(filterConfirmed && in.rightButton == INPUT_PRESSED))
        HandleClicks(g_Room.hoverId);
    return false;
}
