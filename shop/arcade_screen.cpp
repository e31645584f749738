/*
 * Runs the arcade as a state machine over the Steam inventory: from idle, a play or an exchange
 * becomes a numbered request, and its result starts the machine or the prize display.
 * Arcade_Update advances one state per frame, while the result callbacks set the state themselves.
 * A request number tells an awaited answer from one that was given up; a late prize is kept and
 * shown when the arcade is idle. The message box is shared by notices, errors and the confirm
 * question. Arcade_Open has to load the texts before anything is built from them.
 */
#include "shop/arcade_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "database/unit_graphics.h"
#include "database/unit_look.h"
#include "engine/debug_log.h"
#include "engine/graphics/texture.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/input_records.h"
#include "shell/game_utils.h"
#include "shell/texture_registry.h"
#include "shop/arcade_machine.h"
#include "shop/arcade_texts.h"
#include "shop/pet_graphics.h"
#include "shop/pet_ownership.h"
#include "shop/pet_select_panel.h"
#include "shop/shop_scene.h"
#include "sound/character_voices.h"
#include "sound/effect_table.h"
#include "text/current_language.h"
#include "text/font_slots.h"

int32_t g_ArcadeState = ARCADE_IDLE;
int32_t g_ArcadeDisplay = ARCADE_DISPLAY_NONE;
// False means that a request state still has to send; UpdateRequest does so once the cooldown is
// over.
bool g_ArcadeRequestSent = false;
// Milliseconds until another request may go out. It runs down in every state, so a quick retry
// waits for the rest of it.
float g_ArcadeRequestCooldown = 0.0f;
float g_ArcadeRefreshTimer = 0.0f;
float g_ArcadeWaitTime = 0.0f;
float g_ArcadeBonusWaitTime = 0.0f;
// Failures in a row, shared by plays and exchanges; a success or the final error message sets it
// back to 0.
int32_t g_ArcadeFailureCount = 0;
float g_ArcadeClock = 0.0f;
// A copy of the inventory's count, renewed at opening, before a play, with an awaited play result
// and after a refresh.
uint32_t g_ArcadeTokenCount = 0;
CTexture* g_ArcadeUiTexture = nullptr;
// Set anew in each update while idle, and null when no button is under the mouse.
STextObject* g_ArcadeHoveredTooltip = nullptr;
std::string g_ArcadeMessageText;
int32_t g_ArcadeMessageId = 0;
std::vector<SArcadeDomePet> g_ArcadeDomePets;
CButton g_ArcadePlayButton, g_ArcadeExchangeButton;
STextObject g_ArcadePlayCaption, g_ArcadePlayTooltip, g_ArcadeExchangeTooltip;
std::vector<SUnitGraphics> g_ArcadeFigures;
// Bonus stacks whose use is not confirmed yet, by instance id. Entries stay after a failure, and
// the next inventory refresh asks again.
std::map<uint64_t, CInventoryItem> g_ArcadePendingConsumes;
SArcadeMessageBox g_ArcadeMessageBox;
// Number of the request being waited for; 0 means none.
uint32_t g_ArcadePendingRequest = 0;
// Holds one late prize; another one that arrives before it is shown replaces it.
SArcadeLateResult g_ArcadeLateResult;
// Remembered when the exchange starts, because the result names the new pet but not the old one.
int32_t g_ArcadeExchangePet = -1;
SArcadeArea g_ArcadeArea;

namespace {

// Raised before use, so the first request is number 1 and 0 stays free for "none".
uint32_t s_RequestNumbers = 0;
bool s_Prepared = false;
std::function<int()> s_Random;

bool Pressed(int32_t button)
{
    return button == INPUT_PRESSED;
}

bool Available()
{
    return Shop_GetSteamInventory().available;
}

uint32_t Count(int32_t def)
{
    return Shop_GetSteamInventory().GetItemCount(def);
}

bool IsPetDef(int32_t def)
{
    return def >= 1 && def <= kMaxPetItemDef;
}

void Voice(int unit, int set)
{
    Snd_PlayCharacterVoice(unit, set, 1, -1, -1, nullptr, -1.0f, false);
}

// With ok set the player closes the box with its button. Without it the box is a notice that no
// click closes, and the code has to hide it.
void Message(int textId, bool ok)
{
    g_ArcadeMessageId = textId;
    g_ArcadeMessageText = Arcade_GetText(textId);
    ArcadeMessageBox_ShowMessage(g_ArcadeMessageBox, g_ArcadeMessageText, ok);
}

// Sets the state as well as the box; Arcade_Update returns to idle once the box is closed.
void ShowError(int textId)
{
    g_ArcadeState = ARCADE_MESSAGE_SHOWN;
    Message(textId, true);
    Eng_DebugLog("Arcade: message %d.", textId);
}

void HideNotice()
{
    // Leaves errors and questions alone, since those wait for the player.
    if (!g_ArcadeMessageBox.okMode && !g_ArcadeMessageBox.questionMode)
        g_ArcadeMessageBox.shown = false;
}

// The request the result answers is the one the screen waits for; anything else came late.
bool IsAwaited(uint32_t requestNumber)
{
    // The test for 0 matters: without it a result numbered 0 would match when nothing is awaited.
    return requestNumber != 0 && requestNumber == g_ArcadePendingRequest;
}

// A result that names its prize: a success with items (an empty list names none).
bool NamesPrize(int32_t result, const std::vector<CInventoryItem>& items)
{
    return result == 1 && !items.empty();
}

void ConsumeBonusPoints()
{
    CSteamInventory& inventory = Shop_GetSteamInventory();
    for (const CInventoryItem& stack : inventory.GetStacks(kArcadeBonusPointDef)) {
        // Recorded before the call, so a callback that comes at once already finds the entry to
        // erase.
        g_ArcadePendingConsumes[stack.instanceId] = stack;
        inventory.ConsumeStack(stack, Arcade_OnPointStackConsumed);
    }
}

// After a prize: a bonus pet for ten points after a common prize, every point used up after a pet.
void AfterPrize(int32_t prizeDef)
{
    // Call this after Arcade_StartMachine: the bonus state set here replaces the running state,
    // which holds the machine still until the bonus is answered. In the other order the machine
    // would start without waiting. With fewer than ten points nothing happens and they are kept.
    if (!IsPetDef(prizeDef)) {
        if (Count(kArcadeBonusPointDef) >= kArcadeBonusPointsPerPet) {
            const uint32_t number = ++s_RequestNumbers;
            g_ArcadeState = ARCADE_BONUS_EXCHANGE_RUNNING;
            g_ArcadeBonusWaitTime = 0.0f;
            g_ArcadePendingRequest = number;
            Eng_DebugLog("Arcade: ten bonus points exchanged for a pet.");
            Shop_GetSteamInventory().ExchangeItems(
                kArcadeBonusPointDef, kArcadeBonusPointsPerPet, kArcadeBonusGeneratorDef, 1,
                [number](int32_t result, CInventoryHandle, const std::vector<CInventoryItem>& items) {
                    // The number is captured by value, because the counter may have moved on when
                    // the answer arrives.
                    Arcade_OnBonusResult(number, result, items);
                });
        }
    } else {
        ConsumeBonusPoints();
    }
}

void SendRequest()
{
    const uint32_t number = ++s_RequestNumbers;
    // The number and the flag are set before the inventory is called. If the answer came during
    // the call, it would still be recognised, and its own reset of the flag would not be
    // overwritten.
    g_ArcadePendingRequest = number;
    g_ArcadeRequestSent = true;
    g_ArcadeRequestCooldown = kArcadeRequestCooldownMs;
    CSteamInventory& inventory = Shop_GetSteamInventory();
    if (g_ArcadeState == ARCADE_PLAY_REQUESTED) {
        Eng_DebugLog("Arcade: play requested.");
        inventory.ExchangeItems(kArcadeTokenDef, kArcadeTokensPerPlay, kArcadePlayGeneratorDef, 1,
                                [number](int32_t result, CInventoryHandle, const std::vector<CInventoryItem>& items) {
                                    Arcade_OnPlayResult(number, result, items);
                                });
    } else {
        const int32_t def = Shop_GetPetItemDef(g_ArcadeExchangePet);
        Eng_DebugLog("Arcade: exchange of pet %d requested.", g_ArcadeExchangePet);
        // Gives up two of the same pet for one item of that pet's exchange definition.
        inventory.ExchangeItems(def, 2, Shop_GetPetExchangeItemDef(def), 1,
                                [number](int32_t result, CInventoryHandle, const std::vector<CInventoryItem>& items) {
                                    Arcade_OnExchangeResult(number, result, items);
                                });
    }
}

void UpdateRequest()
{
    ArcadeMessageBox_Update(g_ArcadeMessageBox);
    // The sent flag keeps this to one request per start, and the cooldown holds back a retry that
    // follows a failure directly.
    if (g_ArcadeRequestCooldown <= 0.0f && !g_ArcadeRequestSent)
        SendRequest();
    // Counts from entering the state, so time spent in the cooldown is part of the timeout.
    g_ArcadeWaitTime += g_FrameDeltaMs;
    if (g_ArcadeWaitTime >= kArcadeRequestTimeoutMs) {
        g_ArcadeWaitTime = 0.0f;
        g_ArcadeRequestSent = false;
        g_ArcadePendingRequest = 0; // a result that still comes is a late one
        ShowError(kArcadeTextErrorTimeout);
    }
}

// Handles clicks in a fixed order: the exchange button, an open pet panel, the play button, and at
// last a prize that came late.
void UpdateIdle()
{
    CPetSelectPanel& panel = Shop_GetPetSelectPanel();
    g_ArcadeExchangeButton.Update(g_ShopInput);
    g_ArcadePlayButton.Update(g_ShopInput);
    if (!panel.IsOpen() && g_ArcadeExchangeButton.IsClicked()) {
        Snd_PlayEffect(1);
        if (Arcade_TryOpenExchange()) {
            Arcade_OpenPetPanel();
            // Leaves at once, so the click that opened the panel is not also given to it in the
            // same frame.
            return;
        }
    }
    if (panel.IsOpen()) {
        panel.Update(g_ShopInput);
        if (panel.ConsumeExchangeClick()) {
            if (panel.GetSelectedPet() == -1) {
                ShowError(kArcadeTextExchangeNoPet);
            } else {
                // The exchange itself waits for the answer to this question; Arcade_Update starts
                // it on yes.
                g_ArcadeState = ARCADE_CONFIRM_SHOWN;
                g_ArcadeMessageId = kArcadeTextExchangeConfirm;
                g_ArcadeMessageText = Arcade_GetText(kArcadeTextExchangeConfirm);
                ArcadeMessageBox_ShowQuestion(g_ArcadeMessageBox, g_ArcadeMessageText);
            }
        }
        // While the panel is open it takes all input: no play, no tooltip, and a late prize waits
        // until it is closed.
        return;
    }
    if (g_ArcadePlayButton.IsClicked()) {
        Arcade_StartPlay();
        Snd_PlayEffect(1);
    }
    if (g_ArcadePlayButton.HitTest(true))
        g_ArcadeHoveredTooltip = &g_ArcadePlayTooltip;
    else if (g_ArcadeExchangeButton.HitTest(true))
        g_ArcadeHoveredTooltip = &g_ArcadeExchangeTooltip;
    // A prize that came after its request was given up shows now.
    if (g_ArcadeState == ARCADE_IDLE && g_ArcadeLateResult.pending) {
        const SArcadeLateResult late = g_ArcadeLateResult;
        // Cleared before the display starts, so the same prize is not shown twice.
        g_ArcadeLateResult = SArcadeLateResult();
        Eng_DebugLog("Arcade: a late prize %d shown.", late.prizeDef);
        if (late.exchange) {
            Arcade_StartPrizeDisplay(late.oldPet, Shop_GetPetFromItemDef(late.prizeDef));
        } else {
            Arcade_StartMachine(late.prizeDef);
            AfterPrize(late.prizeDef);
        }
    }
}

// Builds what depends on the scale, the language and the texture. It runs again after
// Arcade_ReleaseGraphics, which clears s_Prepared.
void PrepareOnce()
{
    const float s = Arcade_UiScale();
    g_ArcadeUiTexture = Game_LoadRegistryTexture("shop/arcade_ui");
    for (CButton* b : {&g_ArcadePlayButton, &g_ArcadeExchangeButton}) {
        b->SetTexture(g_ArcadeUiTexture);
        b->SetSourceRect(b == &g_ArcadePlayButton ? 36.0f : 521.0f, 1586.0f, 448.0f, 448.0f);
        b->SetSize(300.0f * s, 300.0f * s, 0.0f);
        b->SetPivot(150.0f * s, 150.0f * s, 0.0f);
        b->SetScale(0.6f, 0.6f, 0.0f);
        b->SetHoverHighlight(false);
    }
    const bool medium = g_CurrentLanguage == 1 || g_CurrentLanguage == 2 || g_CurrentLanguage == 3 ||
                        g_CurrentLanguage == 5;
    const float f = medium ? 1.2f : 1.0f;
    g_ArcadePlayCaption = Text_SetTextObject(medium ? g_FontGameSystemMedium : g_FontGameSystemLarge,
                                             Arcade_GetText(kArcadeTextPlay), -1, -1);
    // With s at 1 this is 0.432 for the medium font and 0.36 for the large one; the factor 1.2
    // makes up for the smaller letters.
    g_ArcadePlayCaption.scaleX = g_ArcadePlayCaption.scaleY = f * 0.6f * s * 0.6f;
    // Stores the width as drawn, so it must come after the scale is set.
    g_ArcadePlayCaption.width = int(float(Text_GetAdvanceWidth(g_ArcadePlayCaption)) * g_ArcadePlayCaption.scaleX);
    g_ArcadeFigures.assign(2, SUnitGraphics());
    for (int i = 0; i < 2; ++i) {
        SUnitLook look = Match_InitUnitLook(0, -1, -1, 0, 0);
        // The order is relied on by Arcade_SetBonusPrize, where index 0 goes with the first
        // attendant's voices and index 1 with the second's.
        const int32_t unit = i == 0 ? kArcadeAttendantA : kArcadeAttendantB;
        Db_LoadUnitGraphics(g_ArcadeFigures[size_t(i)], false, unit, false, look);
    }
    g_ArcadePlayTooltip = Text_SetTextObject(g_FontSystemMedium, Arcade_GetText(kArcadeTextTooltipPlay), 999, 999);
    g_ArcadeExchangeTooltip =
        Text_SetTextObject(g_FontSystemMedium, Arcade_GetText(kArcadeTextTooltipExchange), 999, 999);
    s_Prepared = true;
}

} // namespace

// Lets a caller supply the numbers, for example a fixed sequence; an empty function brings back
// std::rand.
void Arcade_SetRandom(std::function<int()> random)
{
    s_Random = std::move(random);
}

int Arcade_Rand()
{
    return s_Random ? s_Random() : std::rand();
}

// The smaller of the two factors, so that art scaled alike in both directions fits the tighter
// one.
float Arcade_UiScale()
{
    return std::min(g_ScaleX, g_ScaleY);
}

CTexture* Arcade_GetUiTexture()
{
    return g_ArcadeUiTexture;
}

// The texts come first because PrepareOnce makes captions and tooltips from them, and the listener
// is added before the refresh so that it hears the answer.
void Arcade_Open()
{
    Arcade_LoadTexts();
    g_ArcadeDisplay = ARCADE_DISPLAY_NONE;
    g_ArcadeClock = 0.0f;
    g_ArcadeTokenCount = Count(kArcadeTokenDef);
    // A fresh box drops a message left from an earlier visit; its buttons then need their skins
    // and captions again.
    g_ArcadeMessageBox = SArcadeMessageBox();
    ArcadeMessageBox_Init(g_ArcadeMessageBox);
    Shop_GetPetSelectPanel().Close();
    if (!s_Prepared)
        PrepareOnce();
    CSteamInventory& inventory = Shop_GetSteamInventory();
    // A listener of a name is kept once; adding it at every opening costs nothing.
    inventory.AddRefreshListener("arcade_refresh", Arcade_OnInventoryRefreshed);
    inventory.RefreshItems();
    inventory.ConsolidateCurrencyStacks();
    Arcade_LoadVoices();
}

void Arcade_LoadVoices()
{
    std::vector<int32_t> units{kArcadeAttendantA, kArcadeAttendantB};
    if (g_ArcadeFigureCalls.playerUnit) {
        const int32_t player = g_ArcadeFigureCalls.playerUnit();
        // The player's own unit may be one of the attendants; it is then left out so its voices
        // are not loaded twice.
        if (player > 0 && player != kArcadeAttendantA && player != kArcadeAttendantB)
            units.push_back(player);
    }
    for (const int32_t unit : units)
        Snd_LoadVoicesWithForms(unit, false);
}

// Undoes PrepareOnce. The sprites and buttons let go of the shared texture before it is released,
// so none of them is left pointing at it.
void Arcade_ReleaseGraphics()
{
    Arcade_ReleaseAreaSprites();
    ArcadeMachine_ReleasePictures();
    for (CButton* b : {&g_ArcadePlayButton, &g_ArcadeExchangeButton})
        b->SetTexture(nullptr);
    if (g_ArcadeUiTexture) {
        g_ArcadeUiTexture->Release();
        g_ArcadeUiTexture = nullptr;
    }
    for (SUnitGraphics& set : g_ArcadeFigures)
        Db_ReleaseUnitGraphics(set);
    // With the list empty, Arcade_SetBonusPrize passes a null figure and the reveal leaves the
    // presenter out.
    g_ArcadeFigures.clear();
    s_Prepared = false;
}

// Call once per frame. The timers run in every state, then the current state alone gets its
// update; a change of state takes effect in the next frame.
void Arcade_Update()
{
    g_ArcadeClock += g_FrameDeltaMs / 10.0f;
    g_ArcadeRefreshTimer -= g_FrameDeltaMs;
    if (g_ArcadeRefreshTimer <= 0.0f) {
        g_ArcadeRefreshTimer = kArcadeRefreshMs;
        Shop_GetSteamInventory().RefreshItems();
    }
    g_ArcadeRequestCooldown = std::max(0.0f, g_ArcadeRequestCooldown - g_FrameDeltaMs);
    g_ArcadeHoveredTooltip = nullptr;
    switch (g_ArcadeState) {
    case ARCADE_IDLE: UpdateIdle(); break;
    case ARCADE_PLAY_REQUESTED:
    case ARCADE_EXCHANGE_REQUESTED: UpdateRequest(); break;
    case ARCADE_MESSAGE_SHOWN:
        ArcadeMessageBox_Update(g_ArcadeMessageBox);
        if (!g_ArcadeMessageBox.shown)
            g_ArcadeState = ARCADE_IDLE;
        break;
    case ARCADE_CONFIRM_SHOWN:
        ArcadeMessageBox_Update(g_ArcadeMessageBox);
        if (!g_ArcadeMessageBox.shown) {
            // 0 is yes. Cancel and the right button give 1 and lead back to idle.
            if (g_ArcadeMessageBox.answer == 0)
                Arcade_StartExchange();
            else
                g_ArcadeState = ARCADE_IDLE;
        }
        break;
    case ARCADE_MACHINE_RUNNING:
        if (ArcadeMachine_IsIdle()) {
            g_ArcadeState = ARCADE_IDLE;
            g_ArcadeDisplay = ARCADE_DISPLAY_NONE;
        } else {
            ArcadeMachine_Update(g_ShopInput);
        }
        break;
    case ARCADE_PRIZE_DISPLAY_RUNNING:
        if (ArcadePrizeDisplay_IsIdle()) {
            g_ArcadeState = ARCADE_IDLE;
            g_ArcadeDisplay = ARCADE_DISPLAY_NONE;
        } else {
            ArcadePrizeDisplay_Update(g_ShopInput);
        }
        break;
    case ARCADE_BONUS_EXCHANGE_RUNNING:
        ArcadeMessageBox_Update(g_ArcadeMessageBox);
        // Ours: without an answer the machine runs with its first prize.
        g_ArcadeBonusWaitTime += g_FrameDeltaMs;
        if (g_ArcadeBonusWaitTime >= kArcadeBonusTimeoutMs) {
            g_ArcadeBonusWaitTime = 0.0f;
            // From here on an answer counts as late: it refreshes the inventory but no longer
            // changes the running machine.
            g_ArcadePendingRequest = 0;
            g_ArcadeState = ARCADE_MACHINE_RUNNING;
            Eng_DebugLog("Arcade: no answer to the bonus exchange; the machine runs with its first prize.");
        }
        break;
    default: g_ArcadeState = ARCADE_IDLE; break;
    }
}

// Looks at what is on screen and not at the state. A running request still counts as busy, because
// its loading notice keeps the box shown.
bool Arcade_IsIdle()
{
    return ArcadeMachine_IsIdle() && ArcadePrizeDisplay_IsIdle() && !Shop_GetPetSelectPanel().IsOpen() &&
           !g_ArcadeMessageBox.shown;
}

bool Arcade_IsMachineRunning()
{
    return !ArcadeMachine_IsIdle();
}

void Arcade_PlayGreeting()
{
    static const int kSets[4] = {855, 856, 820, 821};
    const int set = kSets[Arcade_Rand() % 4];
    // The voice must belong to the speaker: sets 855 and 856 go to the second attendant, 820 and
    // 821 to the first.
    Voice(set >= 855 ? kArcadeAttendantB : kArcadeAttendantA, set);
    Eng_DebugLog("Arcade: greeting, voice set %d.", set);
}

// Checks and prepares, while the sending is left to UpdateRequest. It is also the way a failed
// play is tried again, so the tokens are counted afresh.
void Arcade_StartPlay()
{
    if (!Available()) {
        ShowError(kArcadeTextErrorSteam);
        return;
    }
    g_ArcadeTokenCount = Count(kArcadeTokenDef);
    if (g_ArcadeTokenCount >= kArcadeTokensPerPlay) {
        g_ArcadeState = ARCADE_PLAY_REQUESTED;
        g_ArcadeRequestSent = false;
        Message(kArcadeTextLoading, false);
    } else {
        ShowError(kArcadeTextErrorTokenCount);
    }
}

// On false the error is already on screen, and the caller has nothing more to do.
bool Arcade_TryOpenExchange()
{
    if (!Available()) {
        ShowError(kArcadeTextErrorSteam);
        return false;
    }
    if (!Shop_HasDuplicatePets()) {
        ShowError(kArcadeTextErrorExchangeQuantity);
        return false;
    }
    return true;
}

void Arcade_OpenPetPanel()
{
    const SArcadeArea& a = g_ArcadeArea;
    // Half of the area less a fixed offset: an area from 0 with a width of 1000 gives 192.5, cut
    // to 192. On screens of 701 lines or more the panel sits 50 lower.
    const float x = a.left + a.width / 2.0f - 307.5f;
    const float y = a.top + a.height / 2.0f - 205.0f + (g_ResolutionHeight >= 701 ? 50.0f : 0.0f);
    Shop_GetPetSelectPanel().Open(int(x), int(y), true);
}

// Runs after the confirm question and again for a retry. It reads the panel's selection each time,
// so the selection has to last until the result is in.
void Arcade_StartExchange()
{
    const int32_t pet = Shop_GetPetSelectPanel().GetSelectedPet();
    // Never an exchange of no pet.
    if (pet == -1 || Shop_GetPetItemDef(pet) == 0) {
        Eng_DebugLog("Arcade: no exchange of pet %d.", pet);
        ShowError(kArcadeTextExchangeNoPet);
        return;
    }
    g_ArcadeExchangePet = pet;
    g_ArcadeState = ARCADE_EXCHANGE_REQUESTED;
    g_ArcadeRequestSent = false;
    Message(kArcadeTextLoading, false);
}

// Starts the machine with its prize already known and fills the dome with two rows of 30 pets; the
// first 30 entries are row 0.
void Arcade_StartMachine(int32_t prizeDef)
{
    g_ArcadeState = ARCADE_MACHINE_RUNNING;
    g_ArcadeDisplay = ARCADE_DISPLAY_MACHINE;
    Shop_ReleasePetGraphics(false);
    ArcadeMachine_Start(prizeDef, 0.0f, 0.0f, 0.0f, g_ArcadeArea.width, 240.0f * Arcade_UiScale(), 0.0f);
    g_ArcadeDomePets.clear();
    g_ArcadeDomePets.reserve(60);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 30; ++i) {
            SArcadeDomePet pet;
            ArcadeDomePet_Init(pet);
            // One pet every 7.5 units, moved by up to 5 either way: number 10 lands between 70 and
            // 80. The pets are 104 wide and so overlap closely.
            pet.x = 7.5f * float(i) - (float(Arcade_Rand() % 1001) / 100.0f - 5.0f);
            pet.y = 230.0f - float(Arcade_Rand() % 501) / 100.0f;
            pet.width = pet.height = 104.0f;
            // The pets of this row lean with their place along it, by up to 15, plus a random 5
            // either way; the sum is stored times 1000.
            if (row == 0)
                pet.rotation = (15.0f * std::sin(0.1f * pet.x) + (float(Arcade_Rand() % 1001) / 100.0f - 5.0f)) * 1000.0f;
            g_ArcadeDomePets.push_back(pet);
        }
    Snd_PlayEffect(20);
    Eng_DebugLog("Arcade: prize %d.", prizeDef);
}

void Arcade_SetBonusPrize(int32_t bonusDef)
{
    // One throw picks both the figure and the voice, so they fit together; the second throw picks
    // one of that attendant's two lines.
    const bool second = (Arcade_Rand() & 1) != 0;
    const int set = second ? 861 + Arcade_Rand() % 2 : 826 + Arcade_Rand() % 2;
    const SUnitGraphics* graphics =
        g_ArcadeFigures.size() == 2 ? &g_ArcadeFigures[second ? 1 : 0] : nullptr;
    ArcadeMachine_SetBonusPrize(bonusDef, graphics, set);
    Eng_DebugLog("Arcade: bonus prize %d.", bonusDef);
}

void Arcade_StartPrizeDisplay(int32_t oldPet, int32_t newPet)
{
    g_ArcadeState = ARCADE_PRIZE_DISPLAY_RUNNING;
    g_ArcadeDisplay = ARCADE_DISPLAY_PRIZE;
    ArcadePrizeDisplay_Start(oldPet, newPet, 0.0f, 0.0f, 0.0f, g_ArcadeArea.width, 240.0f * Arcade_UiScale(), 0.0f);
    Snd_PlayEffect(20);
    Eng_DebugLog("Arcade: pet %d became pet %d.", oldPet, newPet);
}

void Arcade_OnPlayResult(uint32_t requestNumber, int32_t result, const std::vector<CInventoryItem>& items)
{
    if (!IsAwaited(requestNumber)) {
        // Given up already: a prize is shown once the arcade is idle, a failure is only logged.
        Eng_DebugLog("Arcade: a late play result %d.", result);
        if (NamesPrize(result, items)) {
            Shop_GetSteamInventory().RefreshItems();
            // Refreshing and remembering is all that happens now: another display or message may
            // be on screen, and UpdateIdle picks the prize up later.
            g_ArcadeLateResult = {true, false, items.back().definition, -1};
        }
        return;
    }
    // The request is closed before the outcome is looked at. The calls below set their own state,
    // so this reset must not come after them.
    g_ArcadePendingRequest = 0;
    g_ArcadeWaitTime = 0.0f;
    g_ArcadeState = ARCADE_IDLE;
    g_ArcadeRequestSent = false;
    g_ArcadeTokenCount = Count(kArcadeTokenDef);
    if (NamesPrize(result, items)) {
        g_ArcadeFailureCount = 0;
        // The last item in the list is taken as the prize.
        const int32_t prize = items.back().definition;
        Arcade_StartMachine(prize);
        HideNotice();
        // Last on purpose, as it may replace the running state with the wait for the bonus.
        AfterPrize(prize);
        return;
    }
    if (result == 1)
        Eng_DebugLog("Arcade: a play result without items counts as failed.");
    // Up to the limit a failure starts the play again without telling the player; reaching it
    // resets the count and shows one error.
    if (++g_ArcadeFailureCount < kArcadeMaxFailures) {
        Eng_DebugLog("Arcade: play failed (%d); again.", g_ArcadeFailureCount);
        // Goes through all the checks again, so a retry ends with a message if Steam or the tokens
        // are gone.
        Arcade_StartPlay();
        return;
    }
    g_ArcadeFailureCount = 0;
    ShowError(kArcadeTextErrorMisc);
    Shop_GetSteamInventory().RefreshItems();
}

void Arcade_OnExchangeResult(uint32_t requestNumber, int32_t result, const std::vector<CInventoryItem>& items)
{
    if (!IsAwaited(requestNumber)) {
        Eng_DebugLog("Arcade: a late exchange result %d.", result);
        if (NamesPrize(result, items)) {
            Shop_GetSteamInventory().RefreshItems();
            g_ArcadeLateResult = {true, true, items.back().definition, g_ArcadeExchangePet};
        }
        return;
    }
    g_ArcadePendingRequest = 0;
    g_ArcadeWaitTime = 0.0f;
    g_ArcadeState = ARCADE_IDLE;
    g_ArcadeRequestSent = false;
    if (NamesPrize(result, items)) {
        g_ArcadeFailureCount = 0;
        Arcade_StartPrizeDisplay(g_ArcadeExchangePet, Shop_GetPetFromItemDef(items.back().definition));
        HideNotice();
        CPetSelectPanel& panel = Shop_GetPetSelectPanel();
        // Read before closing, so that the panel opens again at the same place.
        const int x = int(panel.x), y = int(panel.y);
        panel.Close();
        panel.Open(x, y, true);
        return;
    }
    if (++g_ArcadeFailureCount < kArcadeMaxFailures) {
        Eng_DebugLog("Arcade: exchange failed (%d); again.", g_ArcadeFailureCount);
        // Reads the pet from the panel again; no second confirmation is asked.
        Arcade_StartExchange();
        return;
    }
    g_ArcadeFailureCount = 0;
    ShowError(kArcadeTextErrorMisc);
    Shop_GetSteamInventory().RefreshItems();
}

void Arcade_OnBonusResult(uint32_t requestNumber, int32_t result, const std::vector<CInventoryItem>& items)
{
    if (!IsAwaited(requestNumber)) {
        // The machine already runs with its first prize; the pet is in the inventory.
        Eng_DebugLog("Arcade: a late bonus result %d.", result);
        if (result == 1)
            Shop_GetSteamInventory().RefreshItems();
        return;
    }
    g_ArcadePendingRequest = 0;
    g_ArcadeBonusWaitTime = 0.0f;
    // Set for success and failure alike: the machine was started with its first prize before the
    // bonus request and now goes on.
    g_ArcadeState = ARCADE_MACHINE_RUNNING;
    HideNotice();
    if (NamesPrize(result, items))
        Arcade_SetBonusPrize(items.back().definition);
    else
        Eng_DebugLog("Arcade: the bonus exchange failed (%d).", result);
}

// Removes the stacks the result lists. After a failure nothing is erased, which is what makes the
// next refresh repeat the request.
void Arcade_OnPointStackConsumed(int32_t result, CInventoryHandle, const std::vector<CInventoryItem>& items)
{
    if (result != 1)
        return;
    for (const CInventoryItem& item : items)
        g_ArcadePendingConsumes.erase(item.instanceId);
}

void Arcade_OnInventoryRefreshed(int32_t, CInventoryHandle, const std::vector<CInventoryItem>&)
{
    g_ArcadeTokenCount = Count(kArcadeTokenDef);
    // Walks a copy, because the callback erases from the map and could otherwise invalidate the
    // loop while it runs.
    const std::map<uint64_t, CInventoryItem> pending = g_ArcadePendingConsumes;
    for (const auto& entry : pending)
        Shop_GetSteamInventory().ConsumeStack(entry.second, Arcade_OnPointStackConsumed);
}

void ArcadeMessageBox_Init(SArcadeMessageBox& box)
{
    const struct {
        CQZALabelButton* button;
        int skin, text;
    } buttons[3] = {{&box.okButton, 3, 602}, {&box.yesButton, 3, 612}, {&box.cancelButton, 2, 605}};
    for (const auto& b : buttons) {
        b.button->SetSkin(b.skin);
        b.button->SetFont(g_FontSystemLarge);
        b.button->SetCaptionById(b.text);
        b.button->SetCaptionColor(0xFF606060u);
    }
}

void ArcadeMessageBox_ShowMessage(SArcadeMessageBox& box, const std::string& text, bool ok)
{
    box.message = Text_SetTextObject(g_FontSystemLarge, text, 999, 999);
    // Starts as "no", so only a click on yes or a confirmed message makes it 0.
    box.answer = 1;
    box.shown = true;
    box.okMode = ok;
    box.questionMode = false;
}

void ArcadeMessageBox_ShowQuestion(SArcadeMessageBox& box, const std::string& text)
{
    ArcadeMessageBox_ShowMessage(box, text, false);
    // Must follow the call above, which clears the flag.
    box.questionMode = true;
}

// Answers clicks according to the mode. A notice has neither flag, so nothing here closes it. The
// right button means OK for a message and cancel for a question.
void ArcadeMessageBox_Update(SArcadeMessageBox& box)
{
    box.elapsed += g_FrameDeltaMs;
    box.okButton.Update(g_ShopInput);
    box.cancelButton.Update(g_ShopInput);
    box.yesButton.Update(g_ShopInput);
    const bool right = Pressed(g_ShopInput.rightButton);
    if (box.okMode) {
        box.okButton.SetEnabled(true);
        if (box.okButton.IsClicked() || right) {
            Snd_PlayEffect(2);
            box.answer = 0;
            box.shown = false;
        }
    } else if (box.questionMode) {
        if (box.yesButton.IsClicked()) {
            Snd_PlayEffect(1);
            box.shown = false;
            box.answer = 0;
        }
        // Tested after yes, so if both come in one frame the answer is no.
        if (box.cancelButton.IsClicked() || right) {
            Snd_PlayEffect(2);
            box.answer = 1;
            box.shown = false;
        }
    }
}

// The buttons stand 120 below the given point: OK in the middle, yes and cancel 100 to either side
// of it.
void ArcadeMessageBox_SetPosition(SArcadeMessageBox& box, float x, float y, float z)
{
    box.x = x;
    box.y = y;
    box.z = z;
    box.okButton.SetPosition(x, y + 120.0f);
    box.yesButton.SetPosition(x - 100.0f, y + 120.0f);
    box.cancelButton.SetPosition(x + 100.0f, y + 120.0f);
}

// Widens the rectangle by 10 on both sides and lengthens it by 70 at the bottom: 100 to 900
// becomes a left edge of 90 and a width of 820.
SArcadeArea Arcade_GetArea(int left, int top, int right, int bottom)
{
    SArcadeArea a;
    a.left = float(left) - 10.0f;
    a.top = float(top);
    a.width = float(right - left) + 20.0f;
    a.height = float(bottom - top) + 70.0f;
    return a;
}

float Arcade_MessageBoxCentreY(const SArcadeArea& area, int screenHeight)
{
    // On screens of up to 699 lines the box sits higher. An area from 100 with a height of 400
    // gives 220 there and 300 on taller screens.
    return area.top + area.height * (screenHeight <= 699 ? 0.3f : 0.5f);
}

// Places the digits from the right end to the left. With x at 0 a count of 42 has cells of 24: the
// first entry stands at 1.3 * 24 = 31.2 and the second at 7.2.
std::vector<SArcadeDigit> Arcade_LayoutTokenDigits(uint32_t count, float x, float y, float s)
{
    float scale = 0.6f;
    const int n = Game_CountDigits(int(count));
    if (count >= 100) {
        // Three digits or more are made smaller to fit: with s at 1 the cell shrinks from 24 to 18
        // and the row starts 5 further left. The UI scale enters the layout in this case alone.
        scale *= 0.75f * s;
        x -= 5.0f * s;
    }
    const float cell = 40.0f * scale;
    std::vector<SArcadeDigit> digits;
    for (int i = 0; i < n; ++i)
        digits.push_back({Game_GetDigit(int(count), i + 1), x + (float(n) - 0.7f) * cell - float(i) * cell, y, cell});
    return digits;
}
