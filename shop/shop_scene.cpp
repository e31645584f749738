// The shop scene's states and input, the purchase checks, the waits on the inventory, the
// periodic refresh and the exchange of retired currencies at the start.
#include "shop/shop_scene.h"

#include <algorithm>

#include "board/field_info.h"
#include "database/card_def.h"
#include "engine/debug_log.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/texture.h"
#include "frontend/ui/mouse_pointer.h"
#include "online/steam/steam_services.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/window_services.h"
#include "shell/game_globals.h"
#include "shell/placeholder_frame.h"
#include "shell/profile_voices.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "shell/scene_switch.h"
#include "shell/screen_fade.h"
#include "shell/seasonal_events.h"
#include "shop/arcade_screen.h"
#include "shop/crate_prize_rolls.h"
#include "shop/currency_window.h"
#include "shop/shop_catalogue.h"
#include "shop/shop_item_preview.h"
#include "shop/shop_preview_draw.h"
#include "sound/character_voices.h"
#include "sound/effect_table.h"

// Runs the shop one update at a time: Shop_UpdateScene sets the scene up when asked, reads the
// input, lets RunState act for the current state, counts frames and draws. A purchase goes from
// browsing to confirming, where Yes either commits at once or sends a request to the Steam
// inventory and enters the waiting state. The inventory's callback only records its answer; later
// updates pick it up and commit the purchase. g_ShopPendingIndex carries the item across the wait
// and past its timeout, so that a late success can still be granted from browsing.
SShopScreenCalls g_ShopScreenCalls;
int32_t g_ShopFrameCounter = 0;
int32_t g_ShopHoverIndex = -1;
SInputState g_ShopInput;
uint64_t g_ShopLastRefreshTick = 0;
SShopDiceToss g_ShopDiceToss;
SShopSteamResult g_ShopSteamResult;
int32_t g_ShopPendingIndex = -1;
int32_t g_ShopConvertedCurrency = 0;
uint64_t g_ShopRequestTick = 0;

namespace {

constexpr int32_t kMaxVorns = 999;
// The event currency one exchanged pet costs in the inventory.
constexpr uint32_t kShopPetExchangeCurrency = 200;
// Also the step of the exchange: ConvertRetiredCurrencies consumes whole multiples of this, so no
// part of a vorn is lost.
constexpr int32_t kCurrencyPerVorn = 20;
constexpr int32_t kCandiesPerVorn = 25;
// Stands in g_ShopHoverIndex for the Back button. UpdateBrowsing takes only indices up to 899 as
// items, so the two can't be confused.
constexpr int32_t kBackIndex = 999;
constexpr int kShopMenuTitle = 4;

// A success that arrived after the wait gave up: granted at the next update.
bool s_LateSuccess = false;

bool In(int32_t v, int32_t lo, int32_t hi)
{
    return v >= lo && v <= hi;
}

void Help(int line)
{
    g_ShopHelpLine = line;
    Eng_DebugLog("Shop: help line %d.", line);
    if (g_ShopScreenCalls.setHelpLine)
        g_ShopScreenCalls.setHelpLine(line);
}

// Returns nothing, which lets UpdateBrowsing write a refusal and its exit as one return statement.
void Refuse(int line)
{
    Help(line);
    Snd_PlayEffect(2);
}

// Restarts the frame count with the state. Shop_UpdateScene adds one after RunState, so a state
// entered during an update sees 1 the first time it runs.
void Enter(int32_t state)
{
    g_ShopState = state;
    g_ShopStateFrames = 0;
}

bool Pressed(int32_t button)
{
    return button == INPUT_PRESSED;
}

// The pointer leads into g_ShopItems and holds only until that list is changed; null means nothing
// valid is selected.
SShopItem* Selected()
{
    return In(g_ShopSelectedIndex, 0, int32_t(g_ShopItems.size()) - 1) ? &g_ShopItems[size_t(g_ShopSelectedIndex)]
                                                                        : nullptr;
}

void BackToBrowsing()
{
    Enter(SHOP_STATE_BROWSING);
    Help(12);
}

// Only the upper caps are enforced, once per update before the state runs, so a counter pushed
// past its cap elsewhere is pulled back before a purchase reads it.
void ClampCounters()
{
    SSaveData& d = g_SaveData;
    d.Stars = std::min(d.Stars, kShopMaxStars);
    d.ShopCurrency2 = std::min(d.ShopCurrency2, kShopMaxAutumnCandies);
    d.ShopCurrency3 = std::min(d.ShopCurrency3, kShopMaxWinterCandies);
    d.Vorns = std::min(d.Vorns, kMaxVorns);
}

void PeriodicRefresh()
{
    // Unsigned: a tick that went backwards counts as due.
    if (g_FrameTickCount - g_ShopLastRefreshTick <= kShopRefreshMs)
        return;
    // Without Steam the level becomes -1 and each refresh tries to start Steam again, so a
    // connection made later is picked up while the shop is open.
    if (Net_IsSteamAvailable()) {
        g_ShopPlayerLevel = Net_GetStat(3);
    } else {
        g_ShopPlayerLevel = -1;
        Net_InitSteam();
    }
    if (g_ShopCurrencyWindow)
        g_ShopCurrencyWindow->Refresh();
    Shop_RefreshProgressLabels();
    Shop_RefreshPrices();
    g_ShopLastRefreshTick = g_FrameTickCount;
}

// Has to come before the request is sent: the callback accepts an answer only in the waiting
// state, and this also clears the previous answer. The item is remembered by index, so the
// catalogue must keep its order until the answer is used.
void BeginWait()
{
    g_ShopPendingIndex = g_ShopSelectedIndex;
    g_ShopSteamResult = SShopSteamResult();
    g_ShopRequestTick = g_FrameTickCount;
    s_LateSuccess = false;
    Enter(SHOP_STATE_WAITING);
}

// Copies the hover index unchecked, so the caller must have tested it against the catalogue first,
// as UpdateBrowsing does.
void OpenConfirmation()
{
    g_ShopSelectedIndex = g_ShopHoverIndex;
    Enter(SHOP_STATE_CONFIRMING);
    g_ShopFrameCounter = 150;
    Help(13);
    Snd_PlayEffect(1);
    const int32_t id = g_ShopItems[size_t(g_ShopSelectedIndex)].id;
    const int32_t field = Shop_GetFieldIndexForItem(id);
    // An index outside the field list means there is no field to animate for this item.
    if (field >= 0 && field < int32_t(g_FieldList.size()))
        Board_ResetFieldAnimation(field, 0);
    if (In(id, 1000, 1003))
        Shop_StartDiceToss();
    Shop_ShowItemPreview(id);
}

void UpdateBrowsing(bool arcadeIdle)
{
    g_ShopHoverIndex = -1;
    // A late grant is committed before any input is looked at, and the update ends there, because
    // the commit has already chosen the next state.
    if (s_LateSuccess && In(g_ShopPendingIndex, 0, int32_t(g_ShopItems.size()) - 1)) {
        // The inventory granted what the wait had given up on: it is the player's now.
        s_LateSuccess = false;
        g_ShopSelectedIndex = g_ShopPendingIndex;
        g_ShopPendingIndex = -1;
        Eng_DebugLog("Shop: a late inventory grant of item %d is committed.", g_ShopItems[size_t(g_ShopSelectedIndex)].id);
        Shop_RefreshProgressLabels();
        Shop_CommitPurchase(true);
        return;
    }
    if (g_ShopScreenCalls.updateItemWindow) {
        const int32_t clicked = g_ShopScreenCalls.updateItemWindow(g_ShopInput);
        // The item window answers with an id, while the rest of the scene works with indices, so
        // the id is looked up here. With no click the loop doesn't run and the hover index stays
        // -1.
        for (size_t i = 0; clicked > 0 && i < g_ShopItems.size(); ++i)
            if (g_ShopItems[i].id == clicked) {
                g_ShopHoverIndex = int32_t(i);
                break;
            }
    }
    const bool back = g_ShopScreenCalls.backButtonHovered && g_ShopScreenCalls.backButtonHovered();
    // The Back button wins over an item hit in the same update.
    if (back) {
        g_ShopHoverIndex = kBackIndex;
    } else if (In(g_ShopHoverIndex, 0, 899) && g_ShopHoverIndex < int32_t(g_ShopItems.size()) &&
               Pressed(g_ShopInput.leftButton)) {
        const SShopItem& item = g_ShopItems[size_t(g_ShopHoverIndex)];
        if (item.needsLevel && !Net_IsSteamAvailable())
            return Refuse(17);
        if (item.needsLevel && g_ShopPlayerLevel < item.requiredLevel)
            return Refuse(22);
        if (item.unitId != 0 && !item.IsUnitReady())
            return Refuse(21);
        if (item.unlocked && item.stock > 0 && Shop_CanAfford(item)) {
            OpenConfirmation();
        } else {
            Refuse(!item.unlocked ? 15 : item.stock <= 0 ? 14 : 16);
        }
    }
    // Leaving is possible only while the arcade is idle and no inventory answer is awaited.
    if (!arcadeIdle || g_ShopState == SHOP_STATE_WAITING)
        return;
    if ((g_ShopHoverIndex == kBackIndex && Pressed(g_ShopInput.leftButton)) || Pressed(g_ShopInput.rightButton)) {
        Enter(SHOP_STATE_LEAVING);
        Game_StartScreenFade(0);
        Snd_PlayEffect(2);
    }
}

// Returns 0 for Yes, 1 for No and -1 for neither. At 1280 x 720 the centre is 540, so Yes lies
// strictly between x 420 and 620, No between 660 and 860, and both between y 490 and 596. For dice
// everything sits 60 lower.
int ConfirmButtonAt(const SShopItem& item)
{
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    const int centre = h / 2 + (In(item.id, 1000, 1003) ? 240 : 180);
    const int x = g_ShopInput.pointerX, y = g_ShopInput.pointerY;
    for (int i = 0; i < 2; ++i)
        if (w / 2 - 220 + 240 * i < x && x < w / 2 - 20 + 240 * i && centre - 50 < y && y < centre + 56)
            return i;
    return -1;
}

// Yes on the selected item: a request to the inventory, or the purchase at once. True when the
// update's work ends here.
bool StartPurchase(SShopItem& item)
{
    const int32_t id = item.id;
    CSteamInventory& inventory = Shop_GetSteamInventory();
    if (In(id, 5306, 5310)) {
        // The inventory's definition number follows from the item id: 5306 asks for 8007 and 5310
        // for 8011.
        const int32_t definition = id + 2701;
        if (inventory.GetItemCount(definition) != 0) {
            Refuse(14); // held already: nothing is sent
            return true;
        }
        BeginWait();
        inventory.ExchangeItems(kShopEventCurrencyItem, kShopPetExchangeCurrency, definition, 1,
                                [](int32_t result, CInventoryHandle, const std::vector<CInventoryItem>& made) {
                                    Shop_OnInventoryResult(result, SHOP_REQUEST_EXCHANGE, made);
                                });
        return true;
    }
    if (Shop_IsEventCurrencyItem(g_ShopSelectedIndex, false)) {
        BeginWait();
        // The price is raised to at least 0 before the cast, since a negative one would become a
        // huge unsigned amount.
        inventory.ConsumeItem(kShopEventCurrencyItem, uint32_t(std::max(item.price, 0)),
                              [](int32_t result, CInventoryHandle, const std::vector<CInventoryItem>& items) {
                                  Shop_OnInventoryResult(result, SHOP_REQUEST_CONSUME, items);
                              });
        return true;
    }
    if (In(id, 5301, 5305) || In(id, 5387, 5391)) {
        // Two id ranges map to definitions by different offsets: 5301 asks for 8001, 5387 for
        // 8013. A false return means the item is held already and no request went out.
        if (!Shop_RequestPromoItem(In(id, 5301, 5305) ? id + 2700 : id + 2626))
            Refuse(14);
        return true;
    }
    Shop_CommitPurchase(false);
    // For card items this is false and the caller goes on, but RevealCard has changed the state by
    // then, so the caller's remaining tests for the confirming state fail.
    return id >= 100;
}

void UpdateDiceToss()
{
    SShopDiceToss& t = g_ShopDiceToss;
    if (g_ShopStateFrames == 20)
        Snd_PlayEffect(16);
    // The die rests for the first 20 frames of the confirmation, and the motion starts right after
    // the toss sound.
    if (g_ShopStateFrames <= 20)
        return;
    t.active = true;
    ++t.frame;
    if (t.frame % 2 == 0)
        t.face = Shop_CrateRandom() % 6;
    t.x += t.vx;
    t.vy -= 0.2f;
    t.y += t.vy;
    // The test on vx lets a landing count only while the die still travels. Once at rest, gravity
    // pulls y just below 0 again on each update, and without the test the bounce sound would
    // repeat.
    if (t.y < 0 && t.vx != 0) {
        ++t.bounces;
        t.y = 0;
        t.vy *= -0.75f;
        Snd_PlayEffect(7);
    }
    // The first landing ends the toss. The bounce count stays at 1, so this block also holds the
    // die at the floor with face 0 on later updates.
    if (t.bounces >= 1) {
        t.y = t.vy = t.vx = 0;
        t.frame = 0;
        t.face = 0;
    }
}

void UpdateConfirming()
{
    SShopItem* item = Selected();
    if (!item) {
        BackToBrowsing();
        return;
    }
    g_ShopHoverIndex = ConfirmButtonAt(*item);
    // An answer seen in this state is a success, since UpdateWaiting comes back here only for one.
    // The result is cleared before the commit so that it can't be granted twice, and the pending
    // index decides which item is paid for.
    if (g_ShopSteamResult.arrived) {
        g_ShopSelectedIndex = g_ShopPendingIndex;
        g_ShopSteamResult = SShopSteamResult();
        g_ShopPendingIndex = -1;
        Shop_RefreshProgressLabels();
        Shop_CommitPurchase(true);
        return;
    }
    if (g_ShopHoverIndex == 0 && Pressed(g_ShopInput.leftButton)) {
        if (StartPurchase(*item))
            return;
    }
    // The state is tested again because StartPurchase may have moved on to the card reveal, and
    // this click must not send it back to browsing.
    if (g_ShopState == SHOP_STATE_CONFIRMING &&
        ((g_ShopHoverIndex == 1 && Pressed(g_ShopInput.leftButton)) || Pressed(g_ShopInput.rightButton))) {
        Enter(SHOP_STATE_BROWSING);
        Snd_PlayEffect(2);
        Help(12);
    }
    if (g_ShopState == SHOP_STATE_CONFIRMING && In(item->id, 1000, 1003))
        UpdateDiceToss();
}

void UpdateCardReveal()
{
    if (g_ShopStateFrames == 2)
        Snd_PlayEffect(12);
    // The card joined the owned list when the reveal began, so the collection check made here
    // already counts it. Testing for equality makes it run once per reveal.
    if (g_ShopStateFrames == 49)
        Game_AwardCollectionAchievements();
    if (g_ShopStateFrames < 50)
        return;
    Enter(SHOP_STATE_CARD_SHOWN);
    Snd_PlayEffect(10);
    auto def = g_CardDefs.find(g_ShopRevealCardId);
    if (def != g_CardDefs.end() && def->second.rarity == 3) {
        Net_UnlockAchievement(14);
        Snd_PlayEffect(22);
    }
}

void UpdateWaiting()
{
    // A timeout is turned into a failed answer, so both show the same error. With arrived already
    // set, a real answer that comes later takes the late path in Shop_OnInventoryResult.
    if (!g_ShopSteamResult.arrived && g_FrameTickCount - g_ShopRequestTick > kShopRequestTimeoutMs) {
        Eng_DebugLog("Shop: the inventory did not answer within %llu ms; the purchase waits no longer.",
                     static_cast<unsigned long long>(kShopRequestTimeoutMs));
        g_ShopSteamResult.arrived = true;
        g_ShopSteamResult.succeeded = false;
    }
    if (!g_ShopSteamResult.arrived)
        return;
    // The result is left set here on purpose: UpdateConfirming finds it on the next update and
    // does the commit.
    if (g_ShopSteamResult.succeeded) {
        Enter(SHOP_STATE_CONFIRMING);
        return;
    }
    if (g_ShopScreenCalls.errorOkClicked && g_ShopScreenCalls.errorOkClicked(g_ShopInput)) {
        // g_ShopPendingIndex is kept when the error is dismissed, as a late success needs it to
        // find its item.
        g_ShopSteamResult.arrived = false;
        Enter(SHOP_STATE_BROWSING);
    }
}

void RunState(bool arcadeIdle)
{
    const bool click = Pressed(g_ShopInput.leftButton);
    switch (g_ShopState) {
    case SHOP_STATE_OPENING:
        if (!g_ScreenFade.active) {
            Enter(SHOP_STATE_BROWSING);
            g_ShopHoverIndex = -1;
        }
        break;
    case SHOP_STATE_BROWSING: UpdateBrowsing(arcadeIdle); break;
    case SHOP_STATE_CONFIRMING: UpdateConfirming(); break;
    case SHOP_STATE_CARD_REVEAL: UpdateCardReveal(); break;
    case SHOP_STATE_CARD_SHOWN:
        if (click)
            BackToBrowsing();
        break;
    case SHOP_STATE_DICE_SHOWN:
        if (click || g_ShopStateFrames > 100)
            BackToBrowsing();
        break;
    case SHOP_STATE_CRATE_WAITING:
        // A click skips the rest of the opening by putting it at the same phase that would
        // otherwise end this state by itself.
        if (click || g_CrateOpening.phase == 200) {
            g_CrateOpening.phase = 200;
            g_CrateOpening.frame = 76;
            Enter(SHOP_STATE_CRATE_OPENED);
        }
        break;
    case SHOP_STATE_CRATE_OPENED:
        if (click || g_ShopStateFrames > 600) {
            BackToBrowsing();
            Shop_CloseCrate();
            Game_WriteSaveFile(g_SaveData.SlotIndex, false);
            // Crate kind 2 is rolled as kind 4, and the id below maps it back, so item 7002 is the
            // one whose stock is set to 0. A roll that finds no prize takes the crate off sale.
            const int32_t kind = g_CrateOpening.kind == 2 ? 4 : g_CrateOpening.kind;
            if (Shop_RollCratePrize(false, kind) == CRATE_PRIZE_NONE)
                if (SShopItem* crate = Shop_FindCatalogueItem(7000 + (kind == 4 ? 2 : kind)))
                    crate->stock = 0;
        }
        break;
    case SHOP_STATE_WAITING: UpdateWaiting(); break;
    default: break;
    }
}

void DrawScene()
{
    // A draw callback takes over the whole frame, presenting included; what follows is a plain
    // frame for when none is set.
    if (g_ShopScreenCalls.draw) {
        g_ShopScreenCalls.draw();
        return;
    }
    if (!Game_IsDrawingUpdate() || !Eng_BeginScene())
        return;
    Eng_ClearColor(0xFF402818);
    if (g_ShopCurrencyWindow)
        g_ShopCurrencyWindow->Draw();
    Game_PresentScaledScreen();
    Eng_EndScene();
    if (D3D_SUCCEEDED(Eng_Present()) && g_BorderlessMode && g_BorderlessTarget)
        g_BorderlessTarget->SetAsRenderTarget();
}

// Figures are numbered from 1, and the loop ends at once if no clear call is set.
void ClearFigures()
{
    for (int n = 1; n <= kShopPreviewFigures && g_ShopFigureCalls.clear; ++n)
        g_ShopFigureCalls.clear(n);
}

void ConvertRetiredCurrencies()
{
    SSaveData& d = g_SaveData;
    if (d.ShopCurrency3 > 0) {
        // Whole vorns only: 60 candies give 2, and the counter then goes to 0 along with the other
        // 10.
        Game_AddVorns(d.ShopCurrency3 / kCandiesPerVorn);
        d.ShopCurrency3 = 0;
    }
    // Event 6's currency turns into vorns only outside its event, whole vorns within the cap.
    if (Season_GetCurrentEventId() == 6)
        return;
    CSteamInventory& inventory = Shop_GetSteamInventory();
    const int32_t held = int32_t(std::min<uint32_t>(inventory.GetItemCount(kShopEventCurrencyItem), 0xFFFF));
    // Goes on only when the currency lies in exactly one stack; none or several are left alone.
    if (inventory.GetStackCount(kShopEventCurrencyItem) != 1)
        return;
    // Limits the exchange to what still fits under the vorn cap. With 990 vorns and 215 held, room
    // is 180 and the whole multiple is 200, so 180 are consumed for 9 vorns. At the cap room is 0
    // and nothing is sent.
    const int32_t room = (kMaxVorns - d.Vorns) * kCurrencyPerVorn;
    const int32_t amount = std::min(held - held % kCurrencyPerVorn, room);
    if (amount <= 0)
        return;
    g_ShopConvertedCurrency = amount;
    inventory.ConsumeItem(kShopEventCurrencyItem, uint32_t(amount),
                          [](int32_t result, CInventoryHandle request, const std::vector<CInventoryItem>&) {
                              // A consumed amount is reported as a negative change, hence the
                              // sign. Vorns are credited from this figure and not from the amount
                              // asked for.
                              const int32_t consumed = request.changes.empty() ? 0 : -request.changes[0].change;
                              Shop_OnCurrencyConverted(result, request.itemDefinition, consumed);
                          });
}

} // namespace

// Sets the start of the flight that UpdateDiceToss steps. The usual values, height 60 and upward
// speed 7 with 0.2 lost per update, land on the 77th step about 169 units along; those for unit
// 20016 land on the 32nd, about 186 along.
void Shop_StartDiceToss()
{
    SShopDiceToss& t = g_ShopDiceToss;
    t.bounces = 0;
    t.active = false;
    t.frame = Shop_CrateRandom() % 10;
    t.face = Shop_CrateRandom() % 6;
    const bool small = g_SaveData.StartingUnit == 20016;
    t.x = 0;
    t.y = small ? 20.0f : 60.0f;
    t.vx = small ? 5.8f : 2.2f;
    t.vy = small ? 2.6f : 7.0f;
}

// False means the item is held already, and the state is left untouched; true means the shop is
// now waiting for the answer.
bool Shop_RequestPromoItem(int32_t definition)
{
    CSteamInventory& inventory = Shop_GetSteamInventory();
    if (inventory.GetItemCount(definition) != 0)
        return false;
    BeginWait();
    inventory.AddPromoItem(definition, [](int32_t result, CInventoryHandle, const std::vector<CInventoryItem>& granted) {
        Shop_OnInventoryResult(result, SHOP_REQUEST_PROMO, granted);
    });
    return true;
}

void Shop_OnInventoryResult(int32_t result, int32_t requestKind, const std::vector<CInventoryItem>& items)
{
    bool ok = result == 1;
    // A promo request can succeed and still grant nothing, so it counts only if an item with a
    // quantity came back.
    if (ok && requestKind == SHOP_REQUEST_PROMO)
        ok = !items.empty() && items.front().quantity > 0;
    if (!ok)
        Shop_GetSteamInventory().RefreshItems();
    // Only the first answer during the wait is recorded here, and acting on it is left to the next
    // update.
    if (g_ShopState == SHOP_STATE_WAITING && !g_ShopSteamResult.arrived) {
        g_ShopSteamResult.arrived = true;
        g_ShopSteamResult.succeeded = ok;
        return;
    }
    // The wait gave up on this request already: a success is still the player's.
    if (ok && g_ShopPendingIndex >= 0)
        s_LateSuccess = true;
}

// The marker is reset whatever the outcome, while vorns are added only for a confirmed consumption
// of this currency: 180 consumed give 9.
void Shop_OnCurrencyConverted(int32_t result, int32_t definition, int32_t consumed)
{
    if (result == 1 && definition == kShopEventCurrencyItem && consumed > 0)
        Game_AddVorns(consumed / kCurrencyPerVorn);
    g_ShopConvertedCurrency = 0;
}

void Shop_InitScene()
{
    Enter(SHOP_STATE_OPENING);
    g_ShopFrameCounter = 0;
    g_ShopHoverIndex = -1;
    g_ShopSelectedIndex = -1;
    g_ShopInput = SInputState();
    // A press that began before the scene (the click that opened it) counts as held.
    g_ShopInput.leftButton = g_ShopInput.rightButton = INPUT_HELD;
    g_ShopItems.clear();
    g_ShopRevealCardId = 0;
    g_ShopRevealCardIsNew = false;
    g_ShopLastRefreshTick = g_FrameTickCount;
    g_ShopPlayerLevel = Net_IsSteamAvailable() ? Net_GetStat(3) : 0;
    // The catalogue is built before the windows below are, from the emptied list and the player
    // level just read.
    Shop_BuildCatalogue();
    ClearFigures();
    Shop_LoadPreviewGraphics();
    Help(12);
    if (g_ShopScreenCalls.setMenuTitle) {
        g_ShopScreenCalls.setMenuTitle(-1);
        g_ShopScreenCalls.setMenuTitle(kShopMenuTitle);
    }
    Game_StartScreenFade(2);
    if (g_ShopScreenCalls.buildWindows)
        g_ShopScreenCalls.buildWindows();
    Shop_CreateCurrencyWindow();
    g_ShopSteamResult = SShopSteamResult();
    g_ShopPendingIndex = -1;
    g_ShopConvertedCurrency = 0;
    s_LateSuccess = false;
    Arcade_Open();
    ConvertRetiredCurrencies();
    Eng_DebugLog("Shop: open with %zu items.", g_ShopItems.size());
    // Cleared last, so the set-up runs once per entry to the scene.
    g_Game.sceneInit = 0;
}

// Called once the fade-out has ended. The windows are released before the catalogue is emptied,
// and the scene switch comes last, after everything the shop held is gone.
void Shop_LeaveScene()
{
    if (g_ShopScreenCalls.releaseWindows)
        g_ShopScreenCalls.releaseWindows();
    g_ShopCurrencyWindow.reset();
    ClearFigures();
    Shop_ReleaseGraphics();
    Shop_ReleasePreviewDrawing();
    g_ShopItems.clear();
    g_ShopItems.shrink_to_fit();
    // The arcade loaded its attendants' voices in full: the profile's reload trims them again.
    g_ProfileVoicesReload =
        Snd_HasCharacterVoices(kArcadeAttendantA, 1, true) || Snd_HasCharacterVoices(kArcadeAttendantB, 1, true);
    Shop_CloseCrate();
    Eng_DebugLog("Shop: closed.");
    Game_SwitchScene(SCENE_MAIN_MENU);
}

void Shop_UpdateScene()
{
    // Read before the input and the state run, so an arcade that becomes idle during this update
    // lets the player leave only from the next one.
    const bool arcadeIdle = Arcade_IsIdle();
    if (g_Game.sceneInit)
        Shop_InitScene();
    Game_ReadMouseState(g_ShopInput);
    Game_ReadKeyboardState(g_ShopInput);
    // The pointer drawn and the buttons' hit tests follow the mouse.
    Menu_UpdatePointer(g_ShopInput);
    ClampCounters();
    PeriodicRefresh();
    const int32_t before = g_ShopState;
    RunState(arcadeIdle);
    if (g_ShopState != before)
        Eng_DebugLog("Shop: state %d -> %d.", before, g_ShopState);
    // Counted after the state has run and wrapped to 0 after 9999.
    g_ShopStateFrames = (g_ShopStateFrames + 1) % 10000;
    g_ShopFrameCounter = (g_ShopFrameCounter + 1) % 10000;
    // Leaving waits for the fade-out to finish; the update then returns without drawing, because
    // the graphics have just been released.
    if (g_ShopState == SHOP_STATE_LEAVING && !g_ScreenFade.active) {
        Shop_LeaveScene();
        return;
    }
    DrawScene();
    Game_UpdateScreenFade();
}
