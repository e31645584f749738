// The party items a player owns in the platform inventory and uses during a match: four colours
// of fireworks, two hearts, a bunch of balloons and a rain cloud. A picker at the board's left edge
// lists the owned ones with their counts; using one consumes a single unit through the inventory
// (the start-up installs SPartyItemInventory over the shop's inventory); when that succeeds the
// effect starts here and a kind-53 message (ingame_events/party_item_message.h) tells the other
// machines, which play the same effect. The effects change nothing in the rules.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ingame_events/party_fireworks.h"
#include "ingame_events/party_item_message.h"

class CTexture;
struct SInputState;

// What the party items ask of the inventory: ownership, counts, a consumption whose result comes
// to `done` (1 success; false when the request could not be sent, `done` then heard nothing or a
// failure) and a refresh of the list. Without it nothing is owned.
struct SPartyItemInventory {
    bool (*hasItem)(int32_t definition) = nullptr;
    uint32_t (*getItemCount)(int32_t definition) = nullptr;
    bool (*consumeItem)(int32_t definition, void (*done)(int32_t result, int32_t definition)) = nullptr;
    void (*refreshItems)() = nullptr;
};
void Evt_SetPartyItemInventory(const SPartyItemInventory& inventory);

// One entry of the picker row.
struct SItemPickerEntry {
    int32_t definition = 0;
    uint8_t ownTurnOnly = 0;
    int32_t x = 0, y = 0; // centre, screen pixels
};

constexpr float kPartyItemCooldownMs = 5000.0f;
constexpr int kPartyItemImages = 16;
// Received hearts kept while the event stack is busy.
constexpr size_t kPartyItemHeartQueue = 4;

struct SPartyItemState {
    uint8_t requestPending = 0;
    uint8_t pickerOpen = 0;
    uint8_t pickerWasOpen = 0;
    float cooldown = 0.0f;
    int32_t heartChapter = 0;
    float pollClock = 0.0f;
    float dimLevel = 0.0f;
    std::vector<int32_t> heartQueue;              // hearts chosen here, waiting for their receiver
    int32_t heartTarget = -1;                     // the receiver of the heart being consumed
    std::vector<SPartyItemRecord> receivedHearts; // hearts from other machines, waiting for the stack
    std::vector<SItemPickerEntry> entries;
    CFireworks playerFireworks[4];
};
extern SPartyItemState g_PartyItems;
extern CTexture* g_PartyItemImages[kPartyItemImages];

// The heads-up display's count of the chapters before the party items come (a room's setting;
// off unless it sets it) and the first picture of each kind it shows with it: 0 fireworks,
// 1 heart, 2 balloon, 3 cloud.
constexpr int kPartyItemPictures = 4;
extern uint8_t g_PartyItemsEnabled;
extern CTexture* g_PartyItemTextures[kPartyItemPictures];

// The match's setup: every flag, timer and effect back to rest, the picker row rebuilt.
void Evt_ResetPartyItems();
void Evt_LoadPartyItemGraphics();
void Evt_ReleasePartyItemGraphics();
CTexture* Evt_GetPartyItemImage(int n);

// Once per match update, after the match's input is read.
void Evt_UpdatePartyItems(const SInputState& input);
bool Evt_WasItemPickerOpen();
// The open button's centre and the picker row (at screen height H).
void Evt_BuildItemPicker();

// The local player may use an item now: it owns one and it is not its turn, or it is in the
// action choice (phase 200).
bool Evt_IsPartyItemPickerAvailable();
// An entry's item may be chosen now (cooldown, own turn and chapter for hearts, balloon and cloud
// timers).
bool Evt_IsPartyItemEntryEnabled(const SItemPickerEntry& entry);
// A click on an entry: a heart waits for its receiver; any other item is consumed.
void Evt_ChoosePartyItem(int32_t definition);
// The heart's receiver chosen (the heart event): the queued heart is consumed for it.
void Evt_ChooseHeartReceiver(int32_t player);
void Evt_OnPartyItemConsumed(int32_t result, int32_t definition);
// Another machine's records: one message per remote person's channel, applied by kind.
void Evt_PollPartyItemMessages();
void Evt_ApplyPartyItemRecord(const SPartyItemRecord& record);
// The local player's record of a definition, applied here at once (what the success sends).
SPartyItemRecord Evt_MakePartyItemRecord(int32_t definition, int32_t target);

// The heart's flight belongs to the heart item event; it receives a heart record to show.
void Evt_ApplyHeartRecord(const SPartyItemRecord& record);

void Evt_DrawItemPicker();
void Evt_DrawPartyItemDimming();
void Evt_DrawPartyItemFireworks();
