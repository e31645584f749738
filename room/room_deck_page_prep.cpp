/*
 * Readies the shared room state for the deck page in one pass: it fills the unit and collection
 * lists, settles the current unit and its looks, then builds the look editor, the figure, the
 * random filter and the unit picker from that result. Room_PrepareDeckPage drives the work and
 * leaves its results mainly in g_Room. The order matters, because the unit search, the filter
 * entries and the picker read g_Room.units, which Room_BuildUnitAndCardLists must have filled
 * first.
 */
#include "room/room_deck_page_prep.h"

#include <algorithm>

#include "database/card_def.h"
#include "database/outfits.h"
#include "database/unit_def.h"
#include "engine/debug_log.h"
#include "database/unit_look.h"
#include "frontend/look_editor.h"
#include "frontend/menu_character.h"
#include "frontend/unit_picker.h"
#include "match/state/match_globals.h"
#include "profile/coop_profile_stub.h"
#include "profile/coop_unlock_display.h"
#include "room/room_deck_edit.h"
#include "rules/crate_draw.h"
#include "shell/community_flags.h"
#include "shell/daily_challenge_slots.h"
#include "shell/save_data.h"
#include "shell/unit_availability.h"

SCardPreview g_CardPreview;

namespace {

constexpr int32_t kEventHat = 18;

// The save holds save indices, so each is turned into a unit id before comparing. Online, a saved
// 112 also excludes 150, so one saved choice covers both ids.
bool ExcludedFromRandom(int32_t unit)
{
    for (uint16_t index : g_SaveData.RandomFilterUnits) {
        const int32_t saved = Game_GetUnitBySaveIndex(index);
        if (saved == unit || (g_OnlineSession && saved == 112 && unit == 150))
            return true;
    }
    return false;
}

// 20017 gets no row of its own because the row of 20018 carries both names. With 20035 barred and
// the upper bound below, the highest id that can pass is 20034.
bool ListedInFilter(int32_t id)
{
    if ((id >= 10000 && id <= 10002) || (id >= 10015 && id <= 10017) || id == 10024 || id == 20017 || id == 20035)
        return false;
    return id < 20036;
}

// The hat is set whatever the look wore before; extraValue is given up only when the outfit rule
// rejects it beside this hat.
void WearEventHat(SUnitLook& look, int32_t unit)
{
    look.hat = kEventHat;
    if (!Db_IsHatAllowedWithOutfit({unit, kEventHat, look.extraValue}))
        look.extraValue = 0;
}

} // namespace

// Both lists are rebuilt from nothing, so a second call does not double the copies. deck may be
// null; otherwise only its first slot is emptied here, and Room_PrepareDeckPage zeroes the whole
// deck later.
void Room_BuildUnitAndCardLists(std::vector<SRoomUnitEntry>& units, std::vector<SCollectionEntry>& collection,
                                int32_t* deck)
{
    units.clear();
    collection.clear();
    for (int32_t card : Game_ListSelectableUnitCards(g_OnlineSession, true)) {
        const SCardDef* def = Db_FindCard(card);
        if (!def)
            continue;
        SRoomUnitEntry e;
        e.unitId = def->unitId;
        units.push_back(e);
    }
    int unknown = 0;
    for (int32_t card : g_SaveData.OwnedCards) {
        const SCardDef* def = Db_FindCard(card);
        if (!def) {
            ++unknown; // a save's card the game does not know
            continue;
        }
        if (def->kind == CARD_KIND_UNIT || def->cardClass == CARD_CLASS_HYPER || card == 2651 || card == 756)
            continue;
        if (g_GameMode == GameModeCoopBoss && !Profile_IsCardAllowedInCoopDeck(card))
            continue;
        // A card met three times in OwnedCards ends as one entry with freeCopies 3. The found
        // pointer is used at once and not kept, since a later push_back may move the entries.
        if (SCollectionEntry* e = Room_FindCollectionEntry(collection, card))
            ++e->freeCopies;
        else
            collection.push_back({card, 1});
    }
    if (unknown)
        Eng_DebugLog("Room: %d owned card(s) of the save are not known; left out of the collection", unknown);
    // Stable, so cards the rule ranks equal keep the order in which the save first lists them.
    std::stable_sort(collection.begin(), collection.end(), [](const SCollectionEntry& a, const SCollectionEntry& b) {
        return Rule_CardOrderBySortValue(a.cardId, b.cardId);
    });
    if (deck)
        deck[0] = 0;
}

void Room_ClearDeckLists(std::vector<SRoomUnitEntry>& units, std::vector<SCollectionEntry>& collection)
{
    units.clear();
    collection.clear();
}

std::vector<SRandomFilterEntry> Room_MakeUnitFilterEntries()
{
    std::vector<SRandomFilterEntry> out;
    int32_t n = 0;
    for (const auto& entry : g_UnitDefs) {
        const int32_t id = entry.first; // a plain name: the lambda below captures it
        if (!ListedInFilter(id))
            continue;
        SRandomFilterEntry e;
        // Counts only the units that pass the filter, so the ids run without gaps from 0.
        e.id = n++;
        e.unitId = id;
        // Depends on the units already listed in g_Room; with an empty list each entry comes out
        // as not shown.
        e.shown = std::any_of(g_Room.units.begin(), g_Room.units.end(),
                              [id](const SRoomUnitEntry& u) { return u.unitId == id; })
                      ? 1
                      : 0;
        e.label = id == 20018 ? Db_GetUnitName(20018, false) + " & " + Db_GetUnitName(20017, false)
                              : Db_GetUnitName(id, false);
        e.checked = ExcludedFromRandom(id) ? 0 : 1;
        out.push_back(e);
    }
    return out;
}

void Room_PrepareDeckPage(int32_t player)
{
    g_CardPreview = SCardPreview();
    g_CardPreview.element = 0;
    g_Room.statsReady = 0;
    if (Game_AreSteamStatsReady(true))
        g_Room.statsReady = 1;
    const bool valid = player >= 0 && player < int32_t(g_Players.size());
    Room_BuildUnitAndCardLists(g_Room.units, g_Room.collection, valid ? g_Players[size_t(player)].deck : nullptr);
    g_Room.unitIndex = 0;
    g_Room.deckSlot = 0;

    // A local copy is swapped, so the profile's own id stays as it was.
    int32_t last = g_ProfileUnitId;
    if (!g_OnlineSession && last == 150)
        last = 112;
    else if (g_OnlineSession && last == 112)
        last = 150;
    bool chosen = false;
    if (last != 0) {
        // Being in the list is not enough: the unit must also pass the availability test, which
        // reads the statsReady value set above.
        for (size_t i = 0; i < g_Room.units.size(); ++i)
            if (g_Room.units[i].unitId == last &&
                Game_IsUnitAvailable({last, g_Room.statsReady, 0, uint8_t(g_OnlineSession)})) {
                g_Room.unitIndex = int32_t(i);
                chosen = true;
                break;
            }
    }
    // looksBeforeForce is copied ahead of the validation and the hat step, so it keeps the looks
    // as they were before either.
    g_Room.looks[0] = g_Room.looksBeforeForce[0] = g_ProfileUnitLooks[0];
    g_Room.looks[1] = g_Room.looksBeforeForce[1] = g_ProfileUnitLooks[1];
    if (!chosen) {
        if (last != 0)
            Eng_DebugLog("Room: the last unit %d may not be chosen; the main character is", last);
        // Index 0 stands if StartingUnit is not in the list. The looks loaded above went with the
        // refused unit, so defaults replace them.
        g_Room.unitIndex = 0;
        for (size_t i = 0; i < g_Room.units.size(); ++i)
            if (g_Room.units[i].unitId == g_SaveData.StartingUnit)
                g_Room.unitIndex = int32_t(i);
        Game_ResetRoomLooks();
        g_Room.looks[0] = g_Room.looksBeforeForce[0] = SUnitLook();
        g_Room.looks[1] = g_Room.looksBeforeForce[1] = SUnitLook();
    }
    Room_RefreshSavedDeckFlags();
    // An empty list gives unit 0, which also skips the hat step below.
    const int32_t unit = g_Room.units.empty() ? 0 : g_Room.units[size_t(g_Room.unitIndex)].unitId;
    Game_ValidateUnitLook(unit, g_Room.looks[0]);
    // The second look of 20018 is worn by 20017, so it is checked against that id.
    Game_ValidateUnitLook(unit == 20018 ? 20017 : unit, g_Room.looks[1]);
    if (!Shop_IsDiceOwned(g_ProfileDiceSkin))
        g_ProfileDiceSkin = 0;
    if (valid)
        g_Players[size_t(player)].unitId = unit;
    // The look editor in room mode on the chosen unit, its looks taken over.
    Menu_OpenLookEditor(LOOK_EDITOR_ROOM);
    Menu_SetLookEditorUnit(unit, true);
    // Has to come before the figure is built, or the figure would show the looks without the hat.
    if (unit != 0 && Game_UsesStatHat(unit)) {
        WearEventHat(g_Room.looks[0], unit);
        WearEventHat(g_Room.looks[1], unit);
    }
    // The unit column's figure.
    g_SharedCharacterFigures[1].Clear();
    g_SharedCharacterFigures[1].SetLooks(Match_MakeUnitLookList(unit, g_Room.looks[0], g_Room.looks[1]), 0);
    if (valid)
        for (int32_t& c : g_Players[size_t(player)].deck)
            c = 0;
    if (g_GameMode == GameModeCoopBoss)
        Profile_BuildCoopUnlockPanels();

    // The room keeps the window and the picker gets only a raw pointer to it, so a new window must
    // be followed by a new picker.
    g_Room.unitFilterWindow = std::make_unique<RandomFilterWindow>(Room_MakeUnitFilterEntries(),
                                                                   RANDOM_FILTER_CHARACTERS, 12);
    g_Room.unitFilterWindow->Hide();
    std::vector<int32_t> ids;
    for (const SRoomUnitEntry& e : g_Room.units)
        ids.push_back(e.unitId);
    Menu_BuildUnitPicker(ids, g_OnlineSession, g_Room.unitFilterWindow.get(), true);
    g_Room.lookPair = 0;
    g_Room.pickerLocked = 0;
    if (g_GameMode == GameModeCoopBoss)
        Profile_RefreshCoopUnlockDisplay(false);
}
