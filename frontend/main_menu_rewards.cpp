/*
 * Brings the Steam inventory, the save and the pop-up queue up to date for a visit to the main
 * menu. The entry upkeep tidies the item stacks, then either runs the notice left by the last
 * story step or builds the current event's banner. Later in the visit the reward checks compare
 * save marks, ownership, stat flags and global statistics, and grant what is due and not yet held.
 * Both passes append to g_MainMenuPopupQueue, so the menu must clear it before the upkeep and not
 * between the two. One promo request made on entry finishes in a callback.
 */
#include "frontend/main_menu_rewards.h"

#include <set>

#include "database/roster.h"
#include "engine/debug_log.h"
#include "frontend/main_menu_scene.h"
#include "frontend/ui/menu_texts.h"
#include "frontend/unlock_popup.h"
#include "online/steam/steam_services.h"
#include "seasonal/event_banner_strip.h"
#include "shell/seasonal_events.h"
#include "shell/community_flags.h"
#include "shell/menu_event_textures.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "shell/base/save_keys.h"
#include "frontend/screen_records.h"
#include "database/pet_table.h"
#include "shell/daily_challenge_slots.h"
#include "shop/pet_graphics.h"
#include "shop/pet_ownership.h"
#include "sound/effect_table.h"

std::vector<int32_t> g_StoryNoticeQueue;

namespace {

constexpr int kRosterCount = 54;
// Byte 0 of the save's FieldUnlocks stands for field 11, so field 22 is byte 11 and field 26 is
// byte 15.
constexpr int kFirstUnlockableField = 11;
constexpr int kStoreSound = 10;
// Start of the summer countdown. Global statistic 21 is subtracted from it, so a reward with the
// limit 2000000 falls due once the statistic reaches 1002766.
constexpr int32_t kSummerHitPoints = 3002766;
constexpr int32_t kCommunityHatGranted = 1; // the save's ReservedCounter, see docs/save_file.md
constexpr int32_t kPromoDefinition = 15000;

// A failed write is only logged. The grant stays in g_SaveData, its pop-up is still queued, and a
// later successful write of the slot, such as the one on leaving the menu, stores it.
void WriteSave()
{
    if (!Game_WriteSaveFile(g_SaveData.SlotIndex, false))
        Eng_DebugLog("The main menu could not write slot %d after a grant.", g_SaveData.SlotIndex);
}

bool Switch(int32_t n)
{
    return Game_HasStatFlag(n, false);
}

// The scene opens the entries one at a time from the front, so the order of these calls is the
// order on screen.
void Queue(const SUnlockPopup& p)
{
    g_MainMenuPopupQueue.push_back(p);
}

SUnlockPopup DicePopup(int32_t dice, CTexture* header = nullptr)
{
    SUnlockPopup p = Menu_InitUnlockPopup();
    p.kind = UNLOCK_POPUP_DICE;
    p.unitId = g_ProfileUnitId;
    p.variant = 0;
    p.firstLook = g_ProfileUnitLooks[0];
    p.secondLook = g_ProfileUnitLooks[1];
    p.diceId = dice;
    p.headerPicture = header;
    return p;
}

SUnlockPopup HomeMarkPopup(int32_t mark, CTexture* header = nullptr)
{
    SUnlockPopup p = Menu_InitUnlockPopup();
    p.kind = UNLOCK_POPUP_PICTURE;
    p.pictureIndex = mark;
    p.headerPicture = header;
    return p;
}

SUnitLookEntry Look(int32_t unit, int32_t colour, int32_t hair, int32_t hat, int32_t outfit)
{
    return Match_InitUnitLookEntry(unit, colour, hair, hat, outfit, 0);
}

SUnlockPopup LookPopup(std::vector<SUnitLookEntry> entries, CTexture* header)
{
    SUnlockPopup p = Menu_InitUnlockPopup();
    p.kind = UNLOCK_POPUP_LOOKS;
    p.lookEntries = std::move(entries);
    p.headerPicture = header;
    return p;
}

SUnlockPopup CardPopup(int32_t card, CTexture* header)
{
    SUnlockPopup p = Menu_InitUnlockPopup();
    p.kind = UNLOCK_POPUP_CARD;
    p.cardIds = {card};
    p.headerPicture = header;
    return p;
}

SUnlockPopup MessagePopup(int32_t textId, CTexture* picture, CTexture* header)
{
    SUnlockPopup p = Menu_InitUnlockPopup();
    p.kind = UNLOCK_POPUP_MESSAGE;
    p.text = Menu_GetMenuString(textId);
    // Without a picture the list stays as Menu_InitUnlockPopup left it, instead of holding a null
    // entry.
    if (picture)
        p.pictures = {picture};
    p.headerPicture = header;
    return p;
}

void GrantHat(const std::vector<int32_t>& units, int slot)
{
    Game_GrantUnitUnlock(units, slot);
}

// Every roster unit but the excluded one.
std::vector<int32_t> RosterUnits(int32_t except = -1)
{
    std::vector<int32_t> units;
    for (int r = 0; r < kRosterCount; ++r) {
        const int32_t unit = Text_GetUnitIdForRosterIndex(r);
        if (unit != except)
            units.push_back(unit);
    }
    return units;
}

// The first three units are looked up in the roster and skipped when their index falls outside the
// colour records. Unit 20012 is addressed directly as record 12 and gets a different mark value.
void SetColour18Marks()
{
    for (int32_t unit : {102, 110, 111}) {
        const int32_t r = Text_GetUnitRosterIndex(unit);
        if (r >= 0 && r < kColourRecords)
            g_SaveData.ColourUnlocks[r][18] = savemark::kSpecialB;
    }
    g_SaveData.ColourUnlocks[20012 - 20000][18] = savemark::kColour;
}

CQZAEvent* Event(int32_t id)
{
    return Season_GetEventById(id);
}

// Builds the banner pages of event k; with `last`, closing waits for the last page.
void Banner(int32_t k, bool last)
{
    // With no such event the pages stay as they are, but the closing rule below is still applied.
    if (CQZAEvent* event = Event(k))
        event->BuildBannerPages(g_MainMenuBanner);
    if (last)
        Season_SetBannerMustRead(g_MainMenuBanner);
}

// Codes 3, 5, 7 and 9 show the banners of events 1 to 4 and make the player read them to the end;
// 4, 6, 8 and 10 show the same events' banners and can hand out rewards. Code 0 belongs to event
// 5. Each path, an unknown code included, ends by opening the banner strip.
void RunStoryNotice(int32_t code)
{
    SSeasonLogos& logos = g_SeasonLogos;
    switch (code) {
    case 0: Banner(5, true); break;
    case 3: Banner(1, true); break;
    case 4: {
        Banner(1, false);
        CQZAEvent* event = Event(1);
        // An event whose flag is set gets no hats, card or looks here. The break leaves only the
        // switch, so the banner still opens.
        if (event && event->HasFlag())
            break;
        GrantHat({100, 20002}, 12);
        GrantHat({100, 20002}, 13);
        GrantHat({100, 20002}, 14);
        Queue(CardPopup(1101, logos.val2018));
        Queue(LookPopup({Look(100, 0, -1, 12, 0), Look(20002, 0, -1, 12, 0), Look(100, 0, -1, 13, 0),
                         Look(20002, 0, -1, 13, 0), Look(100, 0, -1, 14, 0), Look(20002, 0, -1, 14, 0)},
                        logos.val2018));
        break;
    }
    case 5: Banner(2, true); break;
    case 6:
        Banner(2, false);
        SetColour18Marks();
        Menu_UnlockField(26);
        Queue(LookPopup({Look(102, 18, -1, -1, 0), Look(110, 18, -1, -1, 0), Look(20012, 18, -1, -1, 0),
                         Look(111, 18, -1, -1, 0)},
                        logos.spring2018));
        Queue(Menu_MakeFieldPopup({26}, logos.spring2018));
        break;
    case 7: Banner(3, true); break;
    case 8:
        Banner(3, false);
        Queue(LookPopup({Look(101, 0, -1, -1, 2), Look(105, 0, -1, -1, 2), Look(110, 0, -1, -1, 2)},
                        logos.summer2018));
        g_SaveData.EventOutfitFlag1 = 1;
        WriteSave();
        break;
    case 9: Banner(4, true); break;
    case 10:
        Banner(4, false);
        Queue(LookPopup({Look(20005, 0, -1, 16, 0), Look(20021, 0, -1, 16, 0), Look(20019, 0, -1, 16, 0)},
                        logos.halloween2018));
        // Hat 16 goes to the whole roster except unit 20017; the pop-up above shows just three of
        // the units.
        GrantHat(RosterUnits(20017), 16);
        WriteSave();
        break;
    default: break;
    }
    Season_OpenEventBanner(g_MainMenuBanner);
}

// The items are refreshed before their stacks are merged, and the pets are refreshed and the
// selection validated after that, so the selection is checked once the merging has been requested.
// The first promo request reports to Menu_OnPromoItemGranted, the second names no callback.
void RunInventoryUpkeep()
{
    CSteamInventory& inventory = Shop_GetSteamInventory();
    Shop_RemoveDuplicateEventPetStacks();
    inventory.UpdateAvailability();
    inventory.RefreshItems();
    inventory.ConsolidatePetStacks();
    inventory.ConsolidatePartyItemStacks();
    inventory.ConsolidateCurrencyStacks();
    Shop_RefreshPets();
    Shop_ValidateSelectedPets();
    Shop_ReleasePetGraphics(0);
    inventory.AddPromoItem(930006, Menu_OnPromoItemGranted);
    inventory.AddPromoItem(12010);
}

} // namespace

bool Menu_IsFieldUnlocked(int32_t field)
{
    // Fields below 11 give a negative k and read as locked, as do fields past the last byte.
    const int32_t k = field - kFirstUnlockableField;
    return k >= 0 && k < kFieldUnlockBytes && g_SaveData.FieldUnlocks[k] == savemark::kField;
}

// Changes only the save in memory, so the caller has to write the file. A field outside the range
// is ignored without a message.
void Menu_UnlockField(int32_t field)
{
    const int32_t k = field - kFirstUnlockableField;
    if (k >= 0 && k < kFieldUnlockBytes)
        g_SaveData.FieldUnlocks[k] = savemark::kField;
}

bool Menu_HasCommunityHatGrant()
{
    return g_SaveData.ReservedCounter == kCommunityHatGranted;
}

void Menu_PushStoryNotice(int32_t code)
{
    g_StoryNoticeQueue.push_back(code);
}

void Menu_RunMainMenuEntryUpkeep()
{
    RunInventoryUpkeep();
    if (g_StoryNoticeQueue.empty()) {
        CQZAEvent* event = Season_GetEventById(Season_GetCurrentEventId());
        if (!event)
            return;
        const bool open = event->BuildBannerPages(g_MainMenuBanner);
        // The event's rewards are requested even when no page was built; only opening the strip
        // depends on that result.
        event->GrantInventoryRewards(g_MainMenuPopupQueue);
        if (open)
            Season_OpenEventBanner(g_MainMenuBanner);
        return;
    }
    // The code is copied out before the queue is emptied, and any further waiting codes are
    // dropped with it. On this path GrantInventoryRewards is not called for the current event.
    const int32_t code = g_StoryNoticeQueue.front();
    g_StoryNoticeQueue.clear();
    RunStoryNotice(code);
}

void Menu_OnPromoItemGranted(int32_t result, CInventoryHandle, const std::vector<CInventoryItem>& granted)
{
    // Only the first item's quantity is tested. A failed, empty or zero-quantity answer leaves the
    // inventory untouched.
    if (result != 1 || granted.empty() || granted.front().quantity == 0)
        return;
    std::set<uint64_t> kept;
    for (const CInventoryItem& g : granted)
        if (g.definition == kPromoDefinition)
            kept.insert(g.instanceId);
    // Reading the last element of an empty set would be undefined, so this test must stay ahead of
    // it.
    if (kept.empty())
        return;
    // Keep the newest granted instance; every other owned instance goes, once.
    const uint64_t newest = *kept.rbegin();
    CSteamInventory& inventory = Shop_GetSteamInventory();
    // The ordered set makes the highest instance id the newest. With 7 and 9 granted and 5, 7 and
    // 9 owned, 9 stays while 5 and 7 are consumed. An id listed twice is consumed at its first
    // appearance only.
    std::set<uint64_t> consumed;
    for (const CInventoryItem& owned : inventory.GetStacks(kPromoDefinition))
        if (owned.instanceId != newest && consumed.insert(owned.instanceId).second)
            inventory.ConsumeStack(owned);
}

// The blocks are independent, so one visit can grant several rewards. With flag 8 on and a
// community total of 45000, a save that has none of them gets fields 22 and 23, dice 19 and home
// mark 5, but not the hat, which needs 50000.
void Menu_CheckMainMenuRewards()
{
    const SSeasonLogos& logos = g_SeasonLogos;
    const int32_t community = Net_GetGlobalStat(9);
    // In 64 bits: a statistic near the bottom of its range must not wrap the countdown below
    // every limit.
    const int64_t summerLeft = int64_t(kSummerHitPoints) - int64_t(Net_GetGlobalStat(21));

    // 1. The daily challenges' reward stage.
    if (Switch(7) && g_SaveData.ChallengeLevel == 0) {
        // Without dice 18 the stage becomes 1. With dice 18 it becomes 50, or 100 when home mark 4
        // is owned too.
        g_SaveData.ChallengeLevel = Shop_IsDiceOwned(18) ? (Shop_IsHomeMarkOwned(4) ? 100 : 50) : 1;
        WriteSave();
    }
    // 2.
    if (Switch(7) && !Shop_IsDiceOwned(17)) {
        Shop_AddDiceById(17);
        Snd_PlayEffect(kStoreSound);
        WriteSave();
        Queue(DicePopup(17));
    }
    // 3 to 7: the community goal.
    if (!Menu_IsFieldUnlocked(22) && Switch(8) && community >= 10000) {
        Menu_UnlockField(22);
        WriteSave();
        Queue(Menu_MakeFieldPopup({22}, logos.summer2018));
    }
    if (!Shop_IsDiceOwned(19) && Switch(8) && community >= 20000) {
        Shop_AddDiceById(19);
        Snd_PlayEffect(kStoreSound);
        WriteSave();
        Queue(DicePopup(19));
    }
    if (!Shop_IsHomeMarkOwned(5) && Switch(8) && community >= 30000) {
        Shop_AddHomeMark(5);
        WriteSave();
        Queue(HomeMarkPopup(5));
    }
    if (!Menu_IsFieldUnlocked(23) && Switch(8) && community >= 40000) {
        Menu_UnlockField(23);
        WriteSave();
        Queue(Menu_MakeFieldPopup({23}, logos.summer2018));
    }
    if (!Menu_HasCommunityHatGrant() && Switch(8) && community >= 50000) {
        GrantHat(RosterUnits(), 9);
        // This mark is what stops a second hat grant, so it must be set before the save is
        // written.
        g_SaveData.ReservedCounter = kCommunityHatGranted;
        WriteSave();
        SUnlockPopup p = Menu_InitUnlockPopup();
        p.kind = UNLOCK_POPUP_LOOKS;
        p.unitId = g_ProfileUnitId;
        p.variant = 3;
        p.firstLook = p.secondLook = Match_InitUnitLook(0, -1, 9, 0, 0);
        Queue(p);
    }
    // 8 to 10: the summer boss's countdown.
    for (const auto& [mark, limit] : {std::pair{13, 2000000}, {15, 1000000}})
        if (!Shop_IsHomeMarkOwned(mark) && Switch(19) && summerLeft <= limit) {
            Shop_AddHomeMark(mark);
            WriteSave();
            Queue(HomeMarkPopup(mark, logos.summer2018));
        }
    // These limits are met when statistic 21 reaches 502766 and 1502766. If it passed both between
    // two visits, both dice are granted in this loop.
    for (const auto& [dice, limit] : {std::pair{30, 2500000}, {31, 1500000}})
        if (!Shop_IsDiceOwned(dice) && Switch(19) && summerLeft <= limit) {
            Shop_AddDiceById(dice);
            Snd_PlayEffect(kStoreSound);
            WriteSave();
            Queue(DicePopup(dice, logos.summer2018));
        }
    // The summer milestone opens the avenger role: its byte is the save's avenger-role flag.
    if (g_SaveData.CoopUnlockMark == 0 && Switch(19) && summerLeft <= 500000) {
        g_SaveData.CoopUnlockMark = 1;
        // Progress is only ever raised: an event at 30 moves to 50, one at 60 keeps its value. A
        // missing event 3 does not hold back the mark or the pop-ups.
        if (CQZAEvent* summer = Event(3); summer && summer->GetProgress() < 50)
            summer->SetProgress(50);
        WriteSave();
        Queue(MessagePopup(696, g_SummerUnlockPicture, logos.summer2018));
        Queue(CardPopup(1109, logos.summer2018));
    }
    // 11. The anniversary gift.
    if (!Shop_IsHomeMarkOwned(18)) {
        Shop_AddHomeMark(18);
        WriteSave();
        // No stat flag gates this gift; the missing home mark alone decides. The message pop-up
        // also carries the mark's number as its picture index.
        SUnlockPopup p = MessagePopup(758, g_AnniversaryUnlockPicture, nullptr);
        p.pictureIndex = 18;
        Queue(p);
    }
    // 12.
    if (Net_IsAchievementUnlocked(176) && !Shop_IsDiceOwned(48)) {
        Shop_AddDiceById(48);
        WriteSave();
        Queue(DicePopup(48));
    }
}
