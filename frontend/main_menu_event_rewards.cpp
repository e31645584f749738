/*
 * Checks how far a seasonal event has come, grants what is due and queues the popups that announce
 * it. Each direct grant is guarded by a mark in the save data, a reward flag of the event or the
 * result of the unlock call, so repeated calls do not announce it again. Inventory items take a
 * second path: AskPromo sends a request, and PromoAnswered later clears it from the event's
 * pending list and puts its popup straight into g_MainMenuPopupQueue.
 */
#include "frontend/main_menu_event_rewards.h"

#include <algorithm>

#include "database/pet_table.h"
#include "database/roster.h"
#include "engine/debug_log.h"
#include "frontend/main_menu_rewards.h"
#include "frontend/main_menu_scene.h"
#include "frontend/ui/menu_texts.h"
#include "frontend/unlock_popup.h"
#include "frontend/unlock_popup_record.h"
#include "seasonal/coop_boss_controller.h"
#include "seasonal/event_pictures.h"
#include "shell/base/save_keys.h"
#include "shell/game_globals.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "shell/seasonal_events.h"
#include "shop/inventory/steam_inventory.h"
#include "shop/pet_ownership.h"
#include "text/text_format.h"

namespace {

constexpr int kNewBossText = 750, kHyperText = 751, kNewClassText = 752, kDealerText = 757;

// A save version of 0 skips the write. A failed write is only logged, and the grant stays in
// memory.
void WriteSave()
{
    if (g_SaveData.SaveVersion != 0 && !Game_WriteSaveFile(g_SaveData.SlotIndex, false))
        Eng_DebugLog("Seasonal events: slot %d could not be written after a grant\n", g_SaveData.SlotIndex);
}

// HasItem is asked only after this holds; until then the item requests wait for a later call.
bool InventoryReady()
{
    const CSteamInventory& inv = Shop_GetSteamInventory();
    return inv.IsAvailable() && inv.IsLoaded();
}

// Every unit gets the same look, and the first one listed also becomes the popup's main unit. With
// an empty list the unit and first look keep their defaults.
SUnlockPopup Looks(CTexture* picture, std::initializer_list<int32_t> units, const SUnitLook& look)
{
    SUnlockPopup p;
    p.kind = UNLOCK_POPUP_LOOKS;
    p.headerPicture = picture;
    for (int32_t u : units)
        p.lookEntries.push_back({u, look});
    if (!p.lookEntries.empty()) {
        p.unitId = p.lookEntries.front().unitId;
        p.firstLook = look;
    }
    return p;
}

SUnlockPopup Message(CTexture* logo, const std::string& text, CTexture* extra)
{
    SUnlockPopup p;
    p.kind = UNLOCK_POPUP_MESSAGE;
    p.headerPicture = logo;
    p.text = text;
    p.pictures = {logo, extra};
    return p;
}

// A promo item's answer: the request leaves the pending list; a granted item is announced.
void PromoAnswered(int32_t eventId, int32_t result, CInventoryHandle handle, const std::vector<CInventoryItem>& items)
{
    std::vector<int32_t>* pending = nullptr;
    if (auto* e = dynamic_cast<CQZAEvent_Varnbrook2019*>(Season_GetEventById(eventId)))
        pending = &e->pendingPromos;
    else if (auto* c = dynamic_cast<CQZAEvent_Spring2019*>(Season_GetEventById(eventId)))
        pending = &c->pendingPromos;
    // Done before the result is checked, so a refused request leaves the list too and no longer
    // blocks a new one.
    if (pending)
        pending->erase(std::remove(pending->begin(), pending->end(), handle.resultHandle), pending->end());
    Eng_DebugLog("Seasonal events: event %d's promo answered %d with %zu items\n", int(eventId), int(result), items.size());
    if (result != 1 || items.empty())
        return;
    // The pets arrive as inventory items: the notice shows the pets, named, beside the player's
    // own unit.
    SUnlockPopup p;
    p.kind = UNLOCK_POPUP_PETS;
    p.headerPicture = Season_GetEventPicture(eventId, 0);
    p.unitId = g_ProfileUnitId;
    p.firstLook = g_ProfileUnitLooks[0];
    p.secondLook = g_ProfileUnitLooks[1];
    Shop_LoadPetTexts();
    for (const CInventoryItem& item : items) {
        const int32_t pet = Shop_GetPetFromItemDef(item.definition);
        if (pet == -1) {
            Eng_DebugLog("Seasonal events: promo item %d is no pet; not shown\n", int(item.definition));
            continue;
        }
        p.petIds.push_back(pet);
        p.text += (p.text.empty() ? "" : ", ") + Shop_GetPetName(pet);
    }
    // Items that are no pets have been skipped, so the list can be empty even though something was
    // granted; then no popup is shown.
    if (!p.petIds.empty())
        g_MainMenuPopupQueue.push_back(p);
}

void AskPromo(int32_t eventId, int32_t item, std::vector<int32_t>& pending)
{
    // The callback captures the event id alone, so it does not depend on the event or the caller's
    // queue still existing. The answer must come after this call returns, as the handle is listed
    // only then.
    const int32_t handle = Shop_GetSteamInventory().AddPromoItem(
        item, [eventId](int32_t result, CInventoryHandle h, const std::vector<CInventoryItem>& granted) {
            PromoAnswered(eventId, result, h, granted);
        });
    // A handle of 0 is not listed, so it cannot hold up the next try, which waits for an empty
    // list.
    if (handle != 0)
        pending.push_back(handle);
}

void Crossover(CQZAEvent_Varnbrook2019& e, std::vector<SUnlockPopup>& queue)
{
    if (e.GetProgress() < 100)
        return;
    CTexture* logo = Season_GetEventPicture(7, 0);
    const int r102 = Text_GetUnitRosterIndex(102);
    // The range check protects the HatUnlocks access, as the roster lookup can give an index
    // outside the table.
    if (r102 >= 0 && r102 < kUnitSaveIndexCount && g_SaveData.HatUnlocks[r102][18] != savemark::kHat) {
        g_SaveData.HatUnlocks[r102][18] = savemark::kHat;
        queue.push_back(Looks(logo, {102}, {0, -1, 18, 0, 0}));
        WriteSave();
    }
    if (g_SaveData.EventOutfitFlag2 == 0) {
        g_SaveData.EventOutfitFlag2 = 1;
        queue.push_back(Looks(logo, {102, 111, 106, 20011, 20027, 30002}, {0, -1, -1, 3, 3}));
        WriteSave();
    }
    // Tried on each call until the item is owned, but not while an earlier request is still open.
    if (InventoryReady() && !Shop_GetSteamInventory().HasItem(8012) && e.pendingPromos.empty())
        AskPromo(7, 8012, e.pendingPromos);
}

void Spring2019(CQZAEvent_Spring2019& e, std::vector<SUnlockPopup>& queue)
{
    for (int c = 1; c <= 2; ++c)
        if (!e.HasRewardFlag(c) && e.GetBossStage() > c) {
            const std::string text = Text_FormatStrings(Menu_GetMenuString(kNewBossText), Season_GetCoopBossTypeName(c),
                                                        std::string());
            queue.push_back(Message(Season_GetEventPicture(8, 0), text, Season_GetEventPicture(8, c)));
            e.SetRewardFlag(c);
        }
    // The pending list is tested once, before the loop, so all three pets can be requested in one
    // call. A test inside the loop would let the first request hold back the others.
    if (InventoryReady() && e.pendingPromos.empty()) {
        static const int32_t kPets[3] = {8018, 8024, 8030};
        for (int stage = 0; stage < 3; ++stage)
            if (!Shop_GetSteamInventory().HasItem(kPets[stage]) && size_t(stage) < e.GetCounterWidget().stages.size() &&
                Season_GetStageRemaining(e.GetCounterWidget().stages[size_t(stage)]) <= 0)
                AskPromo(8, kPets[stage], e.pendingPromos);
    }
    // The unlock call runs only at full progress, and the popup and the save follow only when it
    // returns true.
    if (e.GetProgress() >= 100 && Game_GrantUnitUnlock({102, 100, 20029, 101}, 19)) {
        queue.push_back(Looks(Season_GetEventPicture(8, 0), {102, 100, 20029, 101}, {0, -1, 19, 0, 0}));
        WriteSave();
    }
}

void Summer2019(CQZAEvent_Summer2019& e, std::vector<SUnlockPopup>& queue)
{
    if (e.GetProgress() < 0 || e.GetMatchesPlayed() < 1)
        return;
    CQZAEventCounter_Spring2019& counter = e.GetCounterWidget();
    CTexture* logo = Season_GetEventPicture(9, 0);
    bool first = false;
    // The empty check must precede back(), which is undefined on an empty vector.
    if (!e.HasRewardFlag(0) && !counter.rows.empty() && counter.rows.back().remaining <= 500000) {
        queue.push_back(Message(logo,
                                Text_FormatStrings(Menu_GetMenuString(kHyperText), Season_GetCoopBossTypeName(3), std::string()),
                                Season_GetEventPicture(9, 1)));
        queue.push_back(Menu_MakeFieldPopup({28}, logo));
        e.SetRewardFlag(0);
        Menu_UnlockField(28);
        // Puts off the write so that both steps share one. If the remaining count is first seen at
        // 200000, both blocks run and the save is written once, in the second.
        first = true;
    }
    if (!e.HasRewardFlag(1) && !counter.rows.empty() && counter.rows.back().remaining <= 250000) {
        queue.push_back(Message(logo,
                                Text_FormatStrings(Menu_GetMenuString(kNewClassText), Menu_GetMenuString(kDealerText),
                                                   std::string()),
                                Season_GetEventPicture(9, 3)));
        SUnlockPopup card;
        card.kind = UNLOCK_POPUP_CARD;
        card.headerPicture = logo;
        card.cardIds = {2650};
        queue.push_back(card);
        e.SetRewardFlag(1);
        WriteSave();
    } else if (first) {
        WriteSave();
    }
    // The item is asked for until it is owned, whereas flag 2 lets the looks be announced once.
    if (e.GetProgress() >= 100) {
        if (InventoryReady() && e.pendingPromos.empty() && !Shop_GetSteamInventory().HasItem(8036))
            AskPromo(9, 8036, e.pendingPromos);
        if (!e.HasRewardFlag(2)) {
            e.SetRewardFlag(2);
            queue.push_back(Looks(logo, {102, 100, 106}, {0, -1, -1, 4, 3}));
            WriteSave();
        }
    }
}

} // namespace

void Menu_GrantEventInventoryRewards(CQZAEvent& event, std::vector<SUnlockPopup>& queue)
{
    // Summer2019 is tested first: an event that also passes the Spring2019 cast would otherwise
    // get the wrong rewards.
    if (auto* summer = dynamic_cast<CQZAEvent_Summer2019*>(&event))
        Summer2019(*summer, queue);
    else if (auto* spring = dynamic_cast<CQZAEvent_Spring2019*>(&event))
        Spring2019(*spring, queue);
    else if (auto* crossover = dynamic_cast<CQZAEvent_Varnbrook2019*>(&event))
        Crossover(*crossover, queue);
}
