/*
 * Runs the local player's item picker, the consumption of a chosen item and the effects of local
 * and received uses, all around the shared g_PartyItems. A click leads through Evt_ChoosePartyItem
 * and Consume to the inventory, whose answer comes back in Evt_OnPartyItemConsumed; on success
 * that applies the effect here, sends the record and starts the cooldown. A heart takes a detour:
 * it waits in heartQueue until its receiver is chosen. Records from other machines are polled
 * about once a second, validated and applied by the same Evt_ApplyPartyItemRecord. The inventory
 * has to be installed first, or nothing is owned and the picker cannot open.
 */
#include "ingame_events/party_items.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "engine/debug_log.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "engine/random.h"
#include "ingame_events/heart_item_event.h"
#include "ingame_events/party_balloons.h"
#include "match/state/click_guard.h"
#include "match/state/game_event_stack.h"
#include "match/state/game_messages.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/state/match_camera.h"
#include "match/state/match_state.h"
#include "match/state/pause_menu_record.h"
#include "match/state/player_queries.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/input_records.h"
#include "shell/interface_sheets.h"
#include "shell/texture_registry.h"
#include "sound/effect_table.h"

SPartyItemState g_PartyItems;
CTexture* g_PartyItemImages[kPartyItemImages] = {};
uint8_t g_PartyItemsEnabled = 0;
CTexture* g_PartyItemTextures[kPartyItemPictures] = {};

namespace {

constexpr float kPi = 3.14159265f;
constexpr int32_t kActionChoicePhase = 200;
constexpr int kEntryHalf = 35;     // a 70 x 70 button
constexpr int kOpenButtonHalf = 38; // image 0 at scale 0.3

SPartyItemInventory s_Inventory;

bool Owns(int32_t definition)
{
    return s_Inventory.hasItem && s_Inventory.hasItem(definition);
}

bool OwnsAny()
{
    for (int32_t d : kPartyItemDefinitionIds)
        if (Owns(d))
            return true;
    return false;
}

bool LocalPlayerValid()
{
    return g_LocalPlayer >= 0 && g_LocalPlayer < 4 && size_t(g_LocalPlayer) < g_Players.size();
}

bool LocalPlayersTurn()
{
    return LocalPlayerValid() && g_CurrentPlayer >= 0 && g_CurrentPlayer == g_Players[size_t(g_LocalPlayer)].turnSlot;
}

bool OnceAFrame()
{
    // With 4 updates a frame this holds at counter 0, 4, 8 and so on, so timers that subtract the
    // whole g_FrameDeltaMs do so once. The first test also keeps a zero count out of the modulo.
    return g_UpdatesPerFrame <= 1 || g_UpdateCounter % g_UpdatesPerFrame == 0;
}

void Consume(int32_t definition)
{
    // Set before the call, because the inventory may answer inside it: Evt_OnPartyItemConsumed
    // clears the flag, and setting it afterwards would leave Evt_UpdatePartyItems waiting for
    // good. The flag also tells below whether a refused request has already been answered, so the
    // failure is reported once.
    g_PartyItems.requestPending = 1;
    Eng_DebugLog("Party items: player %d uses item %d\n", int(g_LocalPlayer), int(definition));
    if (!s_Inventory.consumeItem || !s_Inventory.consumeItem(definition, Evt_OnPartyItemConsumed)) {
        // The request could not start: nothing waits for an answer that will not come.
        if (g_PartyItems.requestPending)
            Evt_OnPartyItemConsumed(2, definition);
    }
}

bool Inside(const SInputState& input, int cx, int cy, int half)
{
    return std::abs(input.pointerX - cx) <= half && std::abs(input.pointerY - cy) <= half;
}

void OpenButtonCentre(int& x, int& y)
{
    x = 35;
    y = g_ResolutionHeight / 2 + 30;
}

// The open picker's panel: round the row of entries.
void PanelRect(int& x0, int& y0, int& x1, int& y1)
{
    // The margins are 35 at the sides and 25 above and below. Three entries starting at x 42 give
    // x0 = 42 - 35 - 35 = -28 and x1 = -28 + 210 + 20 + 70 = 272, which is 35 past the last
    // entry's right edge at 237. This relies on the 80-pixel step of Evt_BuildItemPicker: 70 for
    // the button and a gap of 10.
    const size_t n = g_PartyItems.entries.size();
    const int x = n ? g_PartyItems.entries[0].x : 42, y = n ? g_PartyItems.entries[0].y : g_ResolutionHeight / 2 + 35;
    const int w = 2 * kEntryHalf, h = 2 * kEntryHalf;
    x0 = x - w / 2 - 35;
    y0 = y - h / 2 - 25;
    x1 = x0 + int(n) * w + (int(n) - 1) * 10 + 70;
    y1 = y0 + h + 50;
}

void UpdatePicker(SInputState& input)
{
    // Asked only where it decides something: the owned items are looked up one by one, and a
    // closed picker with no click on its button needs no answer.
    if (g_PartyItems.pickerOpen && !Evt_IsPartyItemPickerAvailable())
        g_PartyItems.pickerOpen = 0;
    // A click taken here (or elsewhere in the match) leaves the button's state at rest while the
    // button may still be down: the next update would read a new press. The guard's 300 ms keep
    // one click from acting twice (opening the row and using its first entry at once, or opening
    // the row again under the entry just used), as everywhere in the match.
    const bool leftPress = input.leftButton == INPUT_PRESSED && !g_ClickGuard;
    if (g_PartyItems.pickerOpen) {
        for (const SItemPickerEntry& e : g_PartyItems.entries) {
            // Ownership is asked again because the row is rebuilt only on a reset, an opening or a
            // cancelled heart; an entry whose last unit is gone stays in the row but no longer
            // reacts.
            if (!Owns(e.definition) || !leftPress || !Inside(input, e.x, e.y, kEntryHalf))
                continue;
            if (!Evt_IsPartyItemEntryEnabled(e)) {
                Evt_TakeClick();
                return;
            }
            Snd_PlayEffect(1);
            Evt_TakeClick();
            Evt_ChoosePartyItem(e.definition);
            return;
        }
        int x0, y0, x1, y1;
        PanelRect(x0, y0, x1, y1);
        const bool inPanel = input.pointerX >= x0 && input.pointerX < x1 && input.pointerY >= y0 && input.pointerY < y1;
        if ((leftPress && !inPanel) || input.rightButton == INPUT_PRESSED) {
            g_PartyItems.pickerOpen = 0;
            Evt_TakeClick();
            Snd_PlayEffect(2);
        } else if (leftPress) {
            Evt_TakeClick();
        }
        return;
    }
    int bx, by;
    OpenButtonCentre(bx, by);
    if (LocalPlayerValid() && leftPress && Inside(input, bx, by, kOpenButtonHalf) && Evt_IsPartyItemPickerAvailable()) {
        g_PartyItems.pickerOpen = 1;
        Evt_TakeClick();
        Snd_PlayEffect(1);
        Evt_BuildItemPicker();
        std::string places;
        for (const SItemPickerEntry& e : g_PartyItems.entries)
            places += " " + std::to_string(e.definition) + "@" + std::to_string(e.x) + "," + std::to_string(e.y);
        Eng_DebugLog("Party items: the picker opens:%s\n", places.c_str());
    }
}

void DrawDigits(const std::string& text, int cx, int cy, int size)
{
    if (!g_BattleSheet)
        return;
    const int n = int(text.size());
    // Each character takes a cell of `size`, and the whole text is centred on cx: "12" at size 16
    // and cx 100 starts at 84. Characters other than digits are not drawn but still take their
    // cell. The sheet holds the digits in steps of 50 pixels, so 7 is read from 350 to 399.
    int x = cx - n * size / 2;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            const int d = c - '0';
            g_BattleSheet->DrawRect(x, cy - size / 2, x + size, cy + size / 2, 0.0f, 50 * d, 0, 50 * d + 49, 49,
                                    0xFFFFFFFFu, 1);
        }
        x += size;
    }
}

void FillRect(int x0, int y0, int x1, int y1, uint32_t colour)
{
    Eng_Begin2DDraw(1);
    Eng_FillRect(x0, y0, x1, y1, colour);
    Eng_End2DDraw();
}

} // namespace

void Evt_SetPartyItemInventory(const SPartyItemInventory& inventory)
{
    s_Inventory = inventory;
}

void Evt_ResetPartyItems()
{
    g_PartyItems.heartQueue.clear();
    g_PartyItems.receivedHearts.clear();
    g_PartyItems.requestPending = g_PartyItems.pickerOpen = g_PartyItems.pickerWasOpen = 0;
    g_PartyItems.cooldown = 0.0f;
    g_PartyItems.heartChapter = 0;
    g_PartyItems.pollClock = 0.0f;
    g_PartyItems.dimLevel = 0.0f;
    for (CFireworks& f : g_PartyItems.playerFireworks)
        f.state = FIREWORKS_IDLE;
    // The row is built from whatever inventory is installed by now. If that gives nothing,
    // Evt_DrawItemPicker draws nothing either, not even the open button, until a later rebuild
    // finds an item.
    Evt_BuildItemPicker();
    Evt_ResetBalloonTimers();
    Evt_ResetCloudTimers();
}

void Evt_BuildItemPicker()
{
    g_PartyItems.entries.clear();
    int k = 0;
    for (int32_t d : kPartyItemDefinitionIds) {
        if (!Owns(d))
            continue;
        SItemPickerEntry e;
        e.definition = d;
        e.ownTurnOnly = Evt_PartyItemKind(d) == PARTY_ITEM_HEART ? 1 : 0;
        // k counts only the owned items, so the row has no gaps: with 11002 and 11030 owned, their
        // centres are at 42 and 122, the half being cut off.
        e.x = int(42.5f + 80.0f * float(k));
        e.y = g_ResolutionHeight / 2 + 35;
        g_PartyItems.entries.push_back(e);
        ++k;
    }
}

bool Evt_IsPartyItemPickerAvailable()
{
    if (!OwnsAny())
        return false;
    return !LocalPlayersTurn() || g_MatchPhase == kActionChoicePhase;
}

bool Evt_IsPartyItemEntryEnabled(const SItemPickerEntry& e)
{
    if (g_PartyItems.cooldown > 0.0f)
        return false;
    if (e.ownTurnOnly) {
        if (!LocalPlayersTurn() || g_MatchPhase != kActionChoicePhase)
            return false;
        // One heart a chapter: heartChapter is set by Evt_OnPartyItemConsumed when a heart's
        // consumption succeeds, so a failed or cancelled heart does not use up the chapter.
        return Evt_PartyItemKind(e.definition) != PARTY_ITEM_HEART || g_PartyItems.heartChapter != g_ChapterCounter;
    }
    if (e.definition == 11030)
        return !Evt_IsBalloonUp(g_LocalPlayer);
    if (e.definition == 11040)
        return !Evt_IsCloudUp(g_LocalPlayer);
    return true;
}

void Evt_ChoosePartyItem(int32_t definition)
{
    if (Evt_PartyItemKind(definition) == PARTY_ITEM_HEART) {
        // The receiver is chosen before anything is consumed.
        if (!Evt_StartHeartChooser())
            return;
        // Queued only once the chooser has started. From here UpdateItemsInUse watches the
        // non-empty queue, leaves the picker alone and takes the heart out when the chooser ends.
        g_PartyItems.heartQueue.push_back(definition);
        g_PartyItems.pickerOpen = 0;
        Eng_DebugLog("Party items: player %d chooses a heart's receiver\n", int(g_LocalPlayer));
        return;
    }
    Consume(definition);
}

void Evt_ChooseHeartReceiver(int32_t player)
{
    if (g_PartyItems.heartQueue.empty() || player < 0 || player >= 4)
        return;
    const int32_t definition = g_PartyItems.heartQueue.back();
    g_PartyItems.heartQueue.pop_back();
    // heartTarget has to be set before Consume, since the answer may arrive inside that call and
    // is where it is read.
    g_PartyItems.heartTarget = player;
    Consume(definition);
}

void Evt_OnPartyItemConsumed(int32_t result, int32_t definition)
{
    g_PartyItems.requestPending = 0;
    g_PartyItems.pickerOpen = 0;
    if (result != 1) {
        // Nothing starts and nothing is sent; the list may be stale.
        Eng_DebugLog("Party items: item %d was not consumed (result %d); the inventory is refreshed\n",
                     int(definition), int(result));
        g_PartyItems.heartTarget = -1;
        if (s_Inventory.refreshItems)
            s_Inventory.refreshItems();
        return;
    }
    Eng_DebugLog("Party items: item %d consumed for player %d\n", int(definition), int(g_LocalPlayer));
    const int32_t target = g_PartyItems.heartTarget >= 0 ? g_PartyItems.heartTarget : g_LocalPlayer;
    g_PartyItems.heartTarget = -1;
    // Making the record already plays the effect on this machine; the sending follows. The
    // cooldown starts only on this path, so a failed use can be tried again at once.
    const SPartyItemRecord record = Evt_MakePartyItemRecord(definition, target);
    if (Evt_PartyItemKind(definition) == PARTY_ITEM_HEART)
        g_PartyItems.heartChapter = g_ChapterCounter;
    SGamePacket packet = Evt_EncodePartyItemMessage(record);
    Match_SendGameMessage(g_LocalPlayer, packet, kPartyItemMessageChannel);
    g_PartyItems.cooldown = kPartyItemCooldownMs;
}

SPartyItemRecord Evt_MakePartyItemRecord(int32_t definition, int32_t target)
{
    SPartyItemRecord r;
    r.player = uint8_t(std::max(0, g_LocalPlayer));
    // The max keeps an index of -1 from wrapping to 255 in the byte. A target counts only for a
    // heart; every other kind points back at the user, as Evt_ValidatePartyItemRecord also
    // enforces on the receiving side.
    r.target = Evt_PartyItemKind(definition) == PARTY_ITEM_HEART ? uint8_t(std::max(0, target)) : r.player;
    r.variant = Evt_PartyItemVariant(definition);
    r.definition = int16_t(definition);
    // A draw from -1 to 1 spreads the angle from pi/4 to 3pi/4 around pi/2; 0.5, for example,
    // gives 5pi/8. The spread must stay within the limits of Evt_ValidatePartyItemRecord, or the
    // other machines refuse the record.
    if (Evt_PartyItemKind(definition) == PARTY_ITEM_FIREWORKS)
        r.parameter = kPi / 2.0f + Eng_RandomFloat(-1.0f, 1.0f) * kPi / 4.0f;
    Evt_ApplyPartyItemRecord(r);
    return r;
}

void Evt_ApplyPartyItemRecord(const SPartyItemRecord& r)
{
    switch (Evt_PartyItemKind(r.definition)) {
    case PARTY_ITEM_FIREWORKS:
        if (r.player < 4 && size_t(r.player) < g_Players.size()) {
            g_PartyItems.playerFireworks[r.player].Launch(r.player, r.variant, r.parameter);
            Eng_DebugLog("Party items: fireworks (variant %d) rise over player %d\n", int(r.variant), int(r.player));
        }
        break;
    case PARTY_ITEM_HEART: Evt_ApplyHeartRecord(r); break;
    case PARTY_ITEM_BALLOONS: Evt_ApplyBalloonRecord(r); break;
    case PARTY_ITEM_CLOUD: Evt_ApplyCloudRecord(r); break;
    default: break;
    }
}

void Evt_PollPartyItemMessages()
{
    for (size_t p = 0; p < g_Players.size() && p < 4; ++p) {
        if (g_Players[p].controllerKind != kControllerRemoteHuman)
            continue;
        SGamePacket packet{};
        if (!Match_ReceiveGameMessage(int(p), packet, kPartyItemMessageChannel))
            continue;
        SPartyItemRecord r;
        if (!Evt_DecodePartyItemMessage(packet, r))
            continue;
        // The host reads each person's own channel, so a record speaks for that seat; a client
        // reads every record on the host's channel, relayed: it may speak for any other person.
        int32_t sender = int32_t(p);
        // A sender of -1 makes Evt_ValidatePartyItemRecord refuse the record, so a client drops
        // one that names the local player, an empty seat or a seat that is not a remote human.
        if (!g_IsMatchHost)
            sender = r.player < 4 && size_t(r.player) < g_Players.size() && int32_t(r.player) != g_LocalPlayer &&
                             g_Players[r.player].controllerKind == kControllerRemoteHuman
                         ? int32_t(r.player)
                         : -1;
        if (!Evt_ValidatePartyItemRecord(r, sender, int32_t(g_Players.size()))) {
            Eng_DebugLog("Party items: a record of item %d for player %d from player %d's machine refused\n",
                         int(r.definition), int(r.player), int(p));
            continue;
        }
        // A heart is held back while the event stack is busy, and at most four wait in
        // receivedHearts; the other kinds are applied at once whatever the stack holds.
        if (Evt_PartyItemKind(r.definition) == PARTY_ITEM_HEART && !g_GameEventStack.empty()) {
            if (g_PartyItems.receivedHearts.size() < kPartyItemHeartQueue)
                g_PartyItems.receivedHearts.push_back(r);
            else
                Eng_DebugLog("Party items: a fifth waiting heart dropped\n");
            continue;
        }
        Evt_ApplyPartyItemRecord(r);
    }
}

namespace {

// The update of the hearts, the picker, the fireworks and their dimming, apart from the
// at-rest test that most updates end with.
[[gnu::noinline]] void UpdateItemsInUse(SInputState& input, float dt, bool onceAFrame)
{
    // Hearts that waited for the stack to empty.
    while (g_GameEventStack.empty() && !g_PartyItems.receivedHearts.empty()) {
        // Copied out before the erase, which would leave a reference to the front dangling. The
        // stack is tested again for each heart, so one that puts an event on it makes the rest
        // wait.
        const SPartyItemRecord r = g_PartyItems.receivedHearts.front();
        g_PartyItems.receivedHearts.erase(g_PartyItems.receivedHearts.begin());
        Evt_ApplyHeartRecord(r);
    }
    if (g_GameEventStack.empty() && g_PartyItems.heartQueue.empty())
        UpdatePicker(input);
    // The heart's receiver chooser has ended: with a player the heart is consumed for it; without
    // one the heart goes back (and the picker opens again when the choice was cancelled).
    const CQZAGameEvent_Item_Heart* chooser = g_PartyItems.heartQueue.empty() ? nullptr : Evt_GetItemHeartEvent();
    // A missing chooser counts as ended, so a queued heart does not keep the picker blocked.
    // Evt_ChooseHeartReceiver takes the heart out of the queue on the one path, the pop below on
    // the other.
    if (!g_PartyItems.heartQueue.empty() && !(chooser && chooser->IsActive())) {
        const int32_t receiver = Evt_GetHeartReceiver();
        if (receiver >= 0 && receiver < 4 && size_t(receiver) < g_Players.size()) {
            Evt_ChooseHeartReceiver(receiver);
            if (LocalPlayerValid())
                View_MoveCameraTo(Match_GetPlayerUnitPos(g_LocalPlayer, true), 1.0f, 50.0f);
        } else {
            g_PartyItems.heartQueue.pop_back();
            if (chooser && chooser->WasCancelled()) {
                g_PartyItems.pickerOpen = 1;
                Evt_BuildItemPicker();
            }
        }
    }
    // Idle fireworks have nothing to move: only those in the air are updated.
    bool flying = false;
    for (CFireworks& f : g_PartyItems.playerFireworks) {
        if (f.state == FIREWORKS_IDLE)
            continue;
        f.Update(dt);
        flying = flying || f.state != FIREWORKS_IDLE;
    }
    // Rises while something flies and falls otherwise, a full swing taking 2500 ms: a dt of 25
    // adds or removes 0.01.
    g_PartyItems.dimLevel = std::clamp(g_PartyItems.dimLevel + (flying ? dt : -dt) / 2500.0f, 0.0f, 1.0f);
    if (onceAFrame) {
        Evt_UpdateBalloonTimers(dt);
        Evt_UpdateCloudTimers(dt);
    }
}

} // namespace

void Evt_UpdatePartyItems(const SInputState& constInput)
{
    SInputState& input = const_cast<SInputState&>(constInput);
    const float dt = g_FrameDeltaMs;
    const bool onceAFrame = OnceAFrame();
    // Latched before this update can change it: if a click closes the picker now,
    // Evt_WasItemPickerOpen still answers true until the next update.
    g_PartyItems.pickerWasOpen = g_PartyItems.pickerOpen;
    if (onceAFrame)
        g_PartyItems.cooldown = std::clamp(g_PartyItems.cooldown - dt, 0.0f, kPartyItemCooldownMs);
    // While an answer is outstanding only the cooldown runs on; messages, clicks, effects and the
    // balloon and cloud timers wait.
    if (g_PartyItems.requestPending)
        return;
    if (onceAFrame) {
        g_PartyItems.pollClock += dt / 1000.0f;
        if (g_PartyItems.pollClock > 1.0f) {
            Evt_PollPartyItemMessages();
            g_PartyItems.pollClock = 0.0f;
        }
    }
    // At rest (no heart waiting or being given, the picker closed and no click to open it, no
    // fireworks in the air and no dimming left) the rest would change nothing but the timers.
    const bool fireworksIdle = std::all_of(std::begin(g_PartyItems.playerFireworks), std::end(g_PartyItems.playerFireworks),
                                           [](const CFireworks& f) { return f.state == FIREWORKS_IDLE; });
    // The tests on dt and on the sign keep the shortcut exact. A negative dt would raise the
    // dimming (25 / 2500 = 0.01 for a dt of -25), and -0.0 compares equal to 0.0, so the sign is
    // asked separately. The timers run here and at the end of UpdateItemsInUse, so an update that
    // gets this far advances them on one path only.
    if (fireworksIdle && g_PartyItems.receivedHearts.empty() && g_PartyItems.heartQueue.empty() &&
        !g_PartyItems.pickerOpen && input.leftButton != INPUT_PRESSED && dt >= 0.0f && g_PartyItems.dimLevel == 0.0f &&
        !std::signbit(g_PartyItems.dimLevel)) {
        if (onceAFrame) {
            Evt_UpdateBalloonTimers(dt);
            Evt_UpdateCloudTimers(dt);
        }
        return;
    }
    UpdateItemsInUse(input, dt, onceAFrame);
}

bool Evt_WasItemPickerOpen()
{
    return g_PartyItems.pickerWasOpen != 0;
}

// A fallback that only logs: being weak, it gives way at link time to a strong definition of the
// same function.
__attribute__((weak)) void Evt_ApplyHeartRecord(const SPartyItemRecord& record)
{
    Eng_DebugLog("Party items: a heart from player %d to player %d\n", int(record.player), int(record.target));
}

CTexture* Evt_GetPartyItemImage(int n)
{
    return n >= 0 && n < kPartyItemImages ? g_PartyItemImages[n] : nullptr;
}

void Evt_LoadPartyItemGraphics()
{
    // Released first, so that loading again does not lose track of pictures still held in the
    // slots.
    Evt_ReleasePartyItemGraphics();
    static const char* const kNames[4] = {"fireworks", "heart", "balloon", "cloud"};
    for (int i = 0; i < kPartyItemImages; ++i) {
        // i / 4 picks the kind and i % 4 the picture: 5 becomes qzaadd/heart_01.
        // Evt_PartyItemImage relies on this layout, with the balloons at 8 and the cloud at 12.
        STextureLoadOptions options(std::string("qzaadd/") + kNames[i / 4] + "_0" + std::to_string(i % 4));
        options.destroyOnFailure = true;
        g_PartyItemImages[i] = CTexture::LoadFromArchive(options);
    }
    for (int k = 0; k < kPartyItemPictures; ++k)
        g_PartyItemTextures[k] = g_PartyItemImages[4 * k];
    Evt_LoadFireworksGraphics();
    Evt_LoadBalloonGraphics();
    Evt_LoadCloudGraphics();
}

void Evt_ReleasePartyItemGraphics()
{
    // These are borrowed copies of pointers in g_PartyItemImages. They are cleared first and not
    // released, so none is left pointing at a released image and no image is released twice.
    for (CTexture*& t : g_PartyItemTextures)
        t = nullptr;
    for (CTexture*& t : g_PartyItemImages)
        Game_ReleaseRegistrySlot(t);
    Evt_ReleaseFireworksGraphics();
    Evt_ReleaseBalloonGraphics();
    Evt_ReleaseCloudGraphics();
}

void Evt_DrawItemPicker()
{
    if (g_PartyItems.entries.empty() || !LocalPlayerValid())
        return;
    if (!g_PartyItems.pickerOpen) {
        int bx, by;
        OpenButtonCentre(bx, by);
        if (CTexture* t = g_PartyItemImages[0]) {
            const uint32_t colour = Evt_IsPartyItemPickerAvailable() ? 0xFFFFFFFFu : 0xFF808080u;
            t->DrawRect(bx - kOpenButtonHalf, by - kOpenButtonHalf, bx + kOpenButtonHalf, by + kOpenButtonHalf, 0.0f,
                        0, 0, 255, 255, colour, 1);
        }
        return;
    }
    int x0, y0, x1, y1;
    PanelRect(x0, y0, x1, y1);
    FillRect(x0, y0, x1, y1, 0xC0202840u);
    FillRect(x0 + 3, y0 + 3, x1 - 3, y1 - 3, 0xC0404A70u);
    for (const SItemPickerEntry& e : g_PartyItems.entries) {
        CTexture* t = Evt_GetPartyItemImage(Evt_PartyItemImage(e.definition));
        const uint32_t colour = Evt_IsPartyItemEntryEnabled(e) ? 0xFFFFFFFFu : 0xFF808080u;
        if (t)
            t->DrawRect(e.x - kEntryHalf, e.y - kEntryHalf, e.x + kEntryHalf, e.y + kEntryHalf, 0.0f, 0, 0, 255, 255,
                        colour, 1);
        const uint32_t count = s_Inventory.getItemCount ? s_Inventory.getItemCount(e.definition) : 0;
        DrawDigits(std::to_string(count), e.x + 20, e.y - 20, 16);
        if (g_PartyItems.cooldown > 0.0f) {
            FillRect(e.x - 20, e.y + 7 - 5, e.x + 20, e.y + 7 + 5, 0xff404040u);
            // The bar shrinks with the cooldown: 38 pixels at 5000 ms, 19 at 2500. The literal
            // 5000 has to follow kPartyItemCooldownMs, or the full bar no longer fits its frame.
            FillRect(e.x - 20, e.y + 7 - 4, e.x - 20 + int(38.0f * g_PartyItems.cooldown / 5000.0f), e.y + 7 + 4,
                     0xffffab62u);
            DrawDigits(std::to_string(int(std::ceil(g_PartyItems.cooldown / 1000.0f))), e.x, e.y + 15 + 8, 14);
        }
    }
}

void Evt_DrawPartyItemDimming()
{
    if (g_PartyItems.dimLevel <= 0.0f)
        return;
    // dimLevel becomes the alpha byte over a fixed colour: 0.5 gives 64, and full dimming gives
    // 128, about half covered.
    FillRect(0, 0, g_ResolutionWidth, g_ResolutionHeight,
             (uint32_t(int(g_PartyItems.dimLevel * 128.0f)) << 24) | 0x0A0A78u);
}

void Evt_DrawPartyItemFireworks()
{
    // The sparks stop their twinkling turn while the pause menu is open.
    const bool paused = g_PauseMenu.open != 0;
    for (const CFireworks& f : g_PartyItems.playerFireworks)
        f.Draw(paused);
}
