/*
 * Takes a minigame from the request to its opening through the one shared record g_MinigameLaunch.
 * A request resets the record, and each update then either draws the parameters and sends them or
 * looks for the message that carries them, depending on who controls the player. Once they are
 * known and enough updates were counted, Open hands them to the chosen game and starts it.
 */
#include "ingame_events/minigame_launcher.h"

#include <algorithm>
#include <vector>

#include "engine/debug_log.h"
#include "engine/random.h"
#include "ingame_events/match_minigames.h"
#include "ingame_events/minigame_launch_message.h"
#include "match/state/board_setup_utils.h"
#include "match/state/game_messages.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/minigame_base.h"
#include "match/state/player_queries.h"
#include "shell/seasonal_events.h"
#include "sound/effect_table.h"

SMinigameLaunch g_MinigameLaunch;

namespace {

constexpr int32_t kSpringEventId = 2;
constexpr int32_t kSpringMode = 2;

bool DecidesHere(int32_t controllerKind)
{
    return controllerKind == kControllerLocalHuman || controllerKind == kControllerLocalCpu;
}

bool DecidedElsewhere(int32_t controllerKind)
{
    return controllerKind == kControllerRemoteHuman || controllerKind == kControllerRemoteCpu;
}

// The spring event's part the game carries, or -1: only for a local person in the spring mode,
// among the parts not found yet, with the event's encounter chance.
int32_t DrawOpponent(int32_t controllerKind)
{
    if (g_GameMode != kSpringMode || controllerKind != kControllerLocalHuman)
        return -1;
    const auto* spring = dynamic_cast<const CQZAEvent_Spring2018*>(Season_GetEventById(kSpringEventId));
    if (!spring)
        return -1;
    std::vector<int32_t> missing;
    for (int32_t part = 0; part < 4; ++part)
        if (!spring->IsSlotSet(part))
            missing.push_back(part);
    if (missing.empty())
        return -1;
    const int32_t chance = Evt_MinigameEncounterChance(spring->GetCounter());
    // The roll is 0 to 99, so a chance of 35 succeeds on 0 to 34.
    if (Eng_RandomInt(0, 99) >= chance)
        return -1;
    return missing[size_t(Eng_RandomInt(0, int(missing.size()) - 1))];
}

void Decide(SMinigameLaunch& l, int32_t controllerKind)
{
    // Drawn even when a game is forced, so that the later draws get the same random numbers in
    // both cases.
    l.game = Eng_RandomInt(0, 3);
    if (l.forcedGame >= 0 && l.forcedGame <= 3)
        l.game = l.forcedGame;
    l.seed = uint16_t(Eng_RandomInt(0, 65534));
    l.opponent = DrawOpponent(controllerKind);
    l.destination = Game_PickRandomDestinationPanel(l.panel, l.player);
    l.hyperCard = Game_PickRandomHyperCard(g_GameMode, {});
    SMinigameLaunchMessage message;
    message.game = l.game;
    message.seed = l.seed;
    message.opponent = l.opponent;
    message.destination = l.destination;
    message.hyperCard = l.hyperCard;
    SGamePacket packet{};
    Evt_EncodeMinigameLaunch(message, packet);
    Match_SendGameMessage(l.player, packet, kMinigameLaunchChannel);
    l.decided = 1;
}

// A waiting kind-44 message for the player: true once one was taken.
bool Receive(SMinigameLaunch& l)
{
    SGamePacket packet{};
    // Refused messages are taken off and skipped until a usable one is found or none is left; the
    // fresh message per round keeps their values out of the launch.
    while (Match_ReceiveGameMessageOfKind(l.player, packet, kMinigameLaunchChannel, kMinigameLaunchKind)) {
        SMinigameLaunchMessage message;
        if (Evt_DecodeMinigameLaunch(packet, message) != MinigameLaunchAccepted) {
            Eng_DebugLog("Minigame launch: refused a launch message with game %d\n",
                         int(Match_GetMessageByte(packet, 8)));
            continue;
        }
        l.game = message.game;
        l.seed = message.seed;
        l.opponent = message.opponent;
        l.destination = message.destination;
        l.hyperCard = message.hyperCard;
        l.decided = 1;
        return true;
    }
    return false;
}

void Open(SMinigameLaunch& l)
{
    // Cleared before the lookup, so the launch is over even if there is no game object to open.
    l.active = 0;
    CMinigame_Base* game = Evt_GetMatchMinigame(l.game);
    if (!game)
        return;
    g_MatchState.currentMinigame = game;
    // Setup comes before Start because a game's Start may already need these values; the memory
    // match deals by whether there is an opponent.
    game->Setup(l.player, l.panel, l.seed, l.destination, l.hyperCard, l.opponent);
    Snd_PlayEffect(8);
    game->Start();
    Eng_DebugLog("Minigame shown: game %d for player %d (seed %u, opponent %d)\n", l.game, l.player,
                 unsigned(l.seed), l.opponent);
}

} // namespace

int32_t Evt_MinigameEncounterChance(int32_t partChance)
{
    // The integer division drops the last digit: 57 becomes 50 and gives 35. A part chance of 0
    // gives -15, raised to 5, and 100 gives 85, lowered to 80.
    return std::clamp((partChance / 10) * 10 - 15, 5, 80);
}

void Evt_StartMinigameLaunchWithGame(int32_t player, int32_t panel, int32_t game)
{
    SMinigameLaunch& l = g_MinigameLaunch;
    // A whole new record clears the frame count and the decided flag of an earlier launch, which
    // would otherwise open the game too early.
    l = SMinigameLaunch();
    l.active = 1;
    l.player = player;
    l.state = 100;
    l.panel = panel;
    l.forcedGame = game;
    Eng_DebugLog("Minigame launch: opened for player %d on panel %d\n", player, panel);
}

void Evt_StartMinigameLaunch(int32_t player, int32_t panel)
{
    Evt_StartMinigameLaunchWithGame(player, panel, -1);
}

void Evt_UpdateMinigameLaunch()
{
    SMinigameLaunch& l = g_MinigameLaunch;
    if (!l.active)
        return;
    if (l.state == 100) {
        const CInGamePlayer* p = Match_GetPlayer(l.player);
        const int32_t kind = p ? p->controllerKind : 0;
        if (!l.decided && DecidesHere(kind)) {
            Decide(l, kind);
        } else if (!l.decided && DecidedElsewhere(kind)) {
            // Waiting updates count as frames too, so a message that comes after the delay opens
            // the game in the same update.
            if (!Receive(l)) {
                ++l.frames;
                return;
            }
        }
        if (l.decided && !Evt_GetMatchMinigame(l.game)) {
            // Every machine knows the game now: one not built yet ends the launch, no outcome.
            Eng_DebugLog("Minigame launch: game %d is not built yet, the launch ends\n", l.game);
            l.active = 0;
            return;
        }
        // The count is raised at the end of an update, so the nth update sees n - 1 frames; 101 is
        // the first value above 100.
        if (l.decided && l.frames > (DecidesHere(kind) ? 100 : 50)) {
            Open(l);
            return;
        }
    }
    ++l.frames;
}

bool Evt_IsMinigameLaunchActive()
{
    return g_MinigameLaunch.active != 0;
}

void Evt_ResetMinigameLaunch()
{
    // The other fields keep their old values, which is harmless to the next request since it
    // replaces the whole record.
    g_MinigameLaunch.active = 0;
}
