/*
 * Carries the local player from a chosen deck to a running match. Room_ConfirmDeck copies the
 * choice from g_Room into the profile and the player record; offline it goes straight on to
 * Room_StartMatch, while online it marks the player ready and informs the other machines.
 * Room_UpdateCountdown forces the same confirmation when time runs out, after Room_AutoFillDeck
 * has filled the gaps. In Room_StartMatch the host alone makes the random choices and sends them,
 * then Room_FinishMatchStart closes the room phase. Room_ResetToPlayerPage is the way back,
 * undoing a randomly drawn field.
 */
#include "room/room_match_start.h"

#include <algorithm>
#include <vector>

#include "engine/debug_log.h"
#include "frontend/help_line.h"
#include "frontend/room_state.h"
#include "frontend/title_header.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "match/state/player_records.h"
#include "match/state/player_resources.h"
#include "match/state/room_match_setup_stub.h"
#include "online/room_messages.h"
#include "online/lobby_data.h"
#include "room/room_session_lifecycle.h"
#include "profile/coop_profile_stub.h"
#include "profile/coop_unlock_display.h"
#include "online/steam/steam_services.h"
#include "room/match_start_players.h"
#include "room/room_card_statistics.h"
#include "room/room_computer_players.h"
#include "room/room_deck_edit.h"
#include "room/room_field_choice_stub.h"
#include "room/room_random.h"
#include "room/room_random_picks.h"
#include "room/room_run_options.h"
#include "sound/effect_table.h"
#include "shell/base/display_state.h"
#include "shell/game_globals.h"
#include "shell/screen_fade.h"
#include "shell/unit_availability.h"
#include "shop/pet_graphics.h"
#include "shop/pet_ownership.h"

uint8_t g_RoomRandomFieldFlag = 0;
int16_t g_RoomSavedFieldEvents[3] = {};

namespace {

constexpr int32_t kFallbackCard = 150;
constexpr int32_t kRoomStatusReady = 5;
constexpr int kHelpDeckWaiting = 56;
constexpr int kHelpWaitingForParticipants = 73;
constexpr int kHelpWaitingForPlayers = 74;
constexpr int kTitleOnlineRoom = 8;
constexpr int kFadeTilesIn = 5;

// The C library's shuffle as the room makes it: each place swapped with a drawn one.
void Shuffle(std::vector<int32_t>& list)
{
    // An empty list never reaches the modulo, which would otherwise divide by zero.
    for (size_t i = 0; i < list.size(); ++i)
        std::swap(list[i], list[size_t(Room_Rand()) % list.size()]);
}

// Null for a number outside the records, such as a spectator's 50 and up, so callers check it. The
// pointer holds only until g_Players changes size.
CInGamePlayer* LocalPlayer()
{
    const int i = g_LocalPlayer;
    return i >= 0 && i < int(g_Players.size()) ? &g_Players[size_t(i)] : nullptr;
}

void DrawRandomField()
{
    g_MatchFieldNumber = Text_PickRandomField();
    g_RoomRandomFieldFlag = 1;
}

void RebuildNameTexts()
{
    for (CInGamePlayer& p : g_Players) {
        if (p.unitId == 20018)
            p.unitId = 20017; // the pair is seated as its partner
        Game_MakePlayerNameText(p.nameText, p.encodedName, 1.0f);
    }
}

} // namespace

void Room_ConfirmDeck()
{
    SRoomState& r = g_Room;
    // Null when no unit entry is selected: the record then keeps its unit and role, but its pet
    // still becomes -1.
    const SRoomUnitEntry* entry =
        r.unitIndex >= 0 && r.unitIndex < int(r.units.size()) ? &r.units[size_t(r.unitIndex)] : nullptr;
    if (entry)
        g_ProfileUnitId = entry->unitId;
    g_ProfileUnitLooks[0] = r.looks[0];
    g_ProfileUnitLooks[1] = r.looks[1];
    if (CInGamePlayer* p = LocalPlayer()) {
        if (entry) {
            p->unitId = entry->unitId;
            Match_SetCoopRole(*p, entry->coopRole);
        }
        const int32_t pet = entry && Shop_IsPetOwned(entry->pet) ? entry->pet : -1;
        Match_SetPlayerPet(*p, pet);
        Shop_AttachPetGraphics(g_LocalPlayer, pet);
        if (g_GameMode == GameModeCoopBoss)
            Match_SetPlayerTeam(*p, 0);
        p->looks[0] = r.looks[0];
        p->looks[1] = r.looks[1];
        p->diceSkin = g_ProfileDiceSkin;
        p->homeMark = g_ProfileHomeMark;
    }
    if (g_OnlineSession) {
        if (Net_IsSteamAvailable()) {
            if (CInGamePlayer* p = LocalPlayer()) {
                // Counts once per deck slot, so a card held twice adds 2 to its statistic; a
                // negative index means the card has none.
                for (int32_t card : p->deck)
                    if (const int32_t stat = Room_GetCardChosenStat(card); stat >= 0)
                        Net_AddToStat(stat, 1);
                Net_StoreStats();
            }
        }
        Snd_PlayEffect(9);
        Menu_SetHelpLine(kHelpDeckWaiting, g_ResolutionWidth - 265);
        if (CInGamePlayer* p = LocalPlayer())
            p->seatState = kRoomStatusReady;
        Menu_SetMenuTitle(kTitleOnlineRoom);
        r.stateTimer = 0;
        // Online the match does not start here. The host also marks its computer players ready and
        // sends the slots to everyone, while a member reports its own setup.
        if (g_IsMatchHost) {
            for (CInGamePlayer& p : g_Players)
                if (p.controllerKind == kControllerLocalCpu)
                    p.seatState = kRoomStatusReady;
            r.state = ROOM_HOST;
            Net_BroadcastPlayerSlots(2);
        } else {
            r.state = ROOM_MEMBER;
            Net_SendPlayerSetup();
        }
    } else {
        if (g_MatchFieldNumber == -1)
            DrawRandomField();
        Snd_PlayEffect(20);
        // When the start goes through, Room_FinishMatchStart empties r.units, so entry must not be
        // read after this call.
        Room_StartMatch();
    }
    for (SUnitLook& look : g_ProfileUnitLooks)
        if (look.hat >= 0 && !Game_IsUnitUnlockGranted(g_ProfileUnitId, look.hat))
            look.hat = -1;
}

bool Room_UpdateCountdown()
{
    SRoomState& r = g_Room;
    if (!r.countdownRunning || !g_OnlineSession)
        return false;
    // Milliseconds cut down to whole seconds: with a limit of 30000 and 24500 elapsed, 5.5 gives
    // 5. The tick sounds once for each new value from 5 to 1, and below 1000 ms the result is 0
    // and the deck is confirmed.
    const int s = int((r.countdownLimit - r.countdownElapsed) / 1000.0f);
    if (s >= 1) {
        if (s < 6 && s != r.countdownLastSecond) {
            Snd_PlayEffect(6);
            r.countdownLastSecond = s;
        }
        return false;
    }
    r.countdownRunning = 0;
    const int member = g_LocalPlayer >= 50 ? g_LocalPlayer - 50 : g_LocalPlayer;
    if (member >= 0 && member < int(g_LobbyMembers.size()) && g_LobbyMembers[size_t(member)].state != 1)
        return false; // a spectator is not confirmed
    if (g_GameMode == GameModeCoopBoss)
        if (CInGamePlayer* p = LocalPlayer())
            if (p->coopRole < 0 || p->coopRole > 4)
                p->coopRole = 0;
    // Filling comes first, because Room_ConfirmDeck counts the deck's cards in the statistics and
    // marks the player ready.
    Room_AutoFillDeck();
    Room_ConfirmDeck();
    return true;
}

void Room_AutoFillDeck()
{
    CInGamePlayer* p = LocalPlayer();
    if (!p)
        return;
    if (g_GameMode == GameModeCoopBoss) {
        std::vector<int32_t> cards = Profile_GetDefaultCoopDeck();
        if (cards.empty())
            return;
        Shuffle(cards);
        size_t next = 0;
        for (int32_t& slot : p->deck)
            if (slot == 0) {
                slot = cards[next];
                // The default deck is reused from its start when it runs short: 3 cards over 5
                // empty slots go in as 0, 1, 2, 0, 1.
                next = (next + 1) % cards.size();
            }
        return;
    }
    // A card with 2 free copies is listed twice, so the draw cannot use more copies than are free.
    std::vector<int32_t> copies;
    for (const SCollectionEntry& e : g_Room.collection)
        for (int32_t k = 0; k < e.freeCopies; ++k)
            copies.push_back(e.cardId);
    Shuffle(copies);
    size_t next = 0;
    for (int32_t& slot : p->deck) {
        if (slot != 0)
            continue;
        // A refused copy is skipped for good, since next only moves forward; the later slots go on
        // from there.
        while (next < copies.size() && !Room_CanAddCopy(g_LocalPlayer, copies[next]))
            ++next;
        slot = next < copies.size() ? copies[next++] : kFallbackCard;
    }
}

// Returns with nothing changed while a player is not ready, so it can be called again. Ready means
// seat state 5 online and a chosen unit offline; local computer players are passed over, as the
// host sets them up further down.
void Room_StartMatch()
{
    for (const CInGamePlayer& p : g_Players) {
        if (p.controllerKind == kControllerLocalCpu)
            continue;
        if (g_OnlineSession ? p.seatState != kRoomStatusReady : p.unitId == 0)
            return;
    }
    SRoomState& r = g_Room;
    uint32_t seed = 0;
    if (g_IsMatchHost) {
        const bool seeded = Room_ApplyRunSeed(seed);
        Room_SetUpComputerPlayers();
        if (seeded)
            Room_OrderSeatsFromRunSeed(seed);
        else
            Game_ShufflePlayerSlots();
        if (g_MatchFieldNumber == -1)
            DrawRandomField();
        Room_ApplyRunField();
        // Saved before Room_ResolveFieldEvents runs, so that Net_SendGameSetup passes on the
        // events as they were chosen.
        g_RoomSavedFieldEvents[0] = g_RoomBoardEvents.first;
        g_RoomSavedFieldEvents[1] = g_RoomBoardEvents.second;
        g_RoomSavedFieldEvents[2] = g_RoomBoardEvents.third;
        Room_ResolveFieldEvents();
        if (!seeded)
            Game_MakeRandomByteOrder(r.drawPileOrder, g_GameMode == GameModeChocolate ? 54 : 48);
        if (g_GameMode != GameModeCoopBoss) {
            // Each player with unit 107 in one of the four colour variants adds 25 percent: none
            // gives 0, two give an even chance and four make it certain.
            int c = 0;
            for (const CInGamePlayer& p : g_Players) {
                const int32_t v = p.looks[0].colourVariant;
                if (p.unitId == 107 && (v == 9 || v == 13 || v == 14 || v == 16))
                    c += 25;
            }
            g_RoomNpcVariant = Room_Rand() % 100 < c ? 1 : 0;
        }
        if (g_GameMode == GameModeCandy) {
            // Drawn without repeats: if place 1 of 0, 1, 2, 3 is taken, the next player draws from
            // 0, 2, 3, so four players get four different kinds.
            std::vector<int32_t> kinds = {0, 1, 2, 3};
            for (size_t i = 0; i < g_Players.size() && !kinds.empty(); ++i) {
                const size_t k = size_t(Room_Rand()) % kinds.size();
                Match_SetFavouriteCandy(int(i), kinds[k]);
                kinds.erase(kinds.begin() + std::ptrdiff_t(k));
            }
        }
        // Sent after the host's draws, so the setup that goes out is complete.
        if (g_OnlineSession)
            Net_SendGameSetup(g_RoomRandomFieldFlag != 0, g_RoomSavedFieldEvents);
        r.startIssued = 1;
    }
    if (g_OnlineSession)
        Net_SetLobbyStatus("game");
    if (g_Players.size() >= 4)
        Eng_DebugLog("Room: a %s match on field %d, seed %u, units %d, %d, %d, %d\n",
                     g_OnlineSession ? "online" : "local", g_MatchFieldNumber, seed, g_Players[0].unitId,
                     g_Players[1].unitId, g_Players[2].unitId, g_Players[3].unitId);
    Room_FinishMatchStart();
}

void Room_FinishMatchStart()
{
    SRoomState& r = g_Room;
    Room_PrepareMatchStartPlayers();
    RebuildNameTexts();
    if (g_GameMode == GameModeCoopBoss)
        Profile_PrepareCoopMatch();
    r.state = ROOM_MATCH_STARTED;
    Game_StartTransitionFade(kFadeTilesIn);
    if (g_OnlineSession)
        Snd_PlayEffect(20);
    Net_ResetRoomForMatchStart();
    // Room_ConfirmDeck and Room_AutoFillDeck read these lists, so their work has to be done by
    // now.
    r.units.clear();
    r.collection.clear();
    r.popup.reset();
}

void Room_ResetToPlayerPage()
{
    SRoomState& r = g_Room;
    // A field drawn by DrawRandomField goes back to -1, so the next start draws again; one chosen
    // directly stays.
    if (g_RoomRandomFieldFlag) {
        g_MatchFieldNumber = -1;
        g_RoomRandomFieldFlag = 0;
    }
    Menu_SetMenuTitle(kTitleOnlineRoom);
    Menu_SetHelpLine(g_IsMatchHost ? kHelpWaitingForParticipants : kHelpWaitingForPlayers, -1);
    r.state = g_IsMatchHost ? ROOM_HOST : ROOM_MEMBER;
    for (size_t i = 0; i < g_Players.size(); ++i) {
        CInGamePlayer& p = g_Players[i];
        if (p.controllerKind == kControllerLocalCpu || p.controllerKind == kControllerRemoteCpu)
            p.controllerKind = 0;
        p.seatState = i == 0 ? 0 : 1;
        p.unitId = 0;
        p.looks[0] = SUnitLook();
        p.looks[1] = SUnitLook();
        p.diceSkin = 0;
        p.homeMark = 0;
    }
    r.frameCounter = 0;
    r.matchUnderWay = 0;
    r.startIssued = 0;
    r.countdownRunning = 0;
    Net_SetLobbyStatus("lobby");
    r.popup.reset();
}
