/*
 * Drives the part of a turn in which the current player picks an action.
 * Match_UpdateTurnActionPhase sends the player to one of three paths: mouse input for a person
 * here, a delayed choice for a computer, or received messages for the rest. The paths meet in
 * shared starters such as Match_StartMovementRoll, and control moves on through g_MatchPhase: 200
 * is the choice itself, 201 the card choice, 300 the roll, and 900 is set when the player cannot
 * act. The card, snowball target and snowball end phases lead back to 200 when no card is played
 * or the throw is over. Match_UpdateUnitFacing stands apart and turns all units towards their
 * steps.
 */
#include "match/action_choice.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/field_info.h"
#include "board/highlight_groups.h"
#include "engine/debug_log.h"
#include "engine/random.h"
#include "match/area_select_calls.h"
#include "match/card_play.h"
#include "match/card_select_calls.h"
#include "match/cpu_turn_action.h"
#include "match/match_event_calls.h"
#include "match/minigame_calls.h"
#include "match/sequences/effect_sequences.h"
#include "match/state/coop_profile_calls.h"
#include "match/presentation/match_message_view.h"
#include "match/state/game_messages.h"
#include "match/state/click_guard.h"
#include "match/state/board_setup_utils.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_records.h"
#include "match/turn_actions.h"
#include "match/turn_bookkeeping.h"
#include "match/turn_action_layout.h"
#include "match/turn_prompts.h"
#include "platform/win32/program_options.h"
#include "rules/card_use_rules.h"
#include "rules/cpu_turn_choices.h"
#include "rules/dice_roll.h"
#include "shell/base/display_state.h"
#include "sound/effect_table.h"

// Another name for the field in the match state, not a copy. It holds a position in the list of
// buttons, not an action id; -1 means none.
int32_t& g_TurnActionSelection = g_MatchState.tallies.selectedAction;

namespace {

constexpr float kPi = 3.14159265358979f;

bool FreshClick()
{
    // True just for the press itself. Code that uses up a click sets the button to INPUT_HELD so
    // that nothing later takes the same press again.
    return g_MatchInput.leftButton == INPUT_PRESSED && !g_ClickGuard;
}

bool OpenCardChoice(int player, CInGamePlayer& p)
{
    // Refusing here changes nothing; the caller plays a different sound instead. The phase timer
    // is left alone on success too, which AnnounceChoice relies on.
    if (p.hand.empty() || p.cardPlayed)
        return false;
    g_MatchPhase = 201;
    Snd_PlayEffect(1);
    g_MatchInput.leftButton = INPUT_HELD;
    Match_StartCardSelect(player);
    Match_MessageView().ShowGameMessage(318, g_ResolutionWidth / 2, g_ResolutionHeight / 2 - 150, -1, true, -1, 0.0f,
                                        {});
    return true;
}

void HighlightSnowballRing(int hovered, int player, const CInGamePlayer& p)
{
    SHighlightGroup* group0 = Board_GetHighlightGroup(0);
    if (hovered == 38) {
        // Set up just while group 0 is empty, so a pointer resting on the button does not rebuild
        // both groups in every update.
        if (group0 && Board_GetGroupPanelList(*group0).empty() && g_GameMode == GameModeSnowCastle &&
            Match_CanStartSnowballFight(player)) {
            // The ring 4 panels away: the square of radius 4 less every panel nearer than 4.
            Board_SetHighlightGroup(0, Board_CollectPanelsInArea(1, p.panel, 4, 4), true, true,
                                    Board_MakeHighlightColour(1.0f, 1.0f, 0.64f, 0.27f, true));
            Board_SetHighlightGroup(1, Board_CollectPanelsInArea(1, p.panel, 1, -1), false, false,
                                    Board_MakeHighlightColour(1.0f, 0.32f, 0.85f, 0.43f, true));
        }
        return;
    }
    // Reached for any other button or none, so the ring goes as soon as the pointer leaves the
    // throw.
    Board_ClearHighlight(0);
    Board_ClearHighlight(1);
}

// The phase timer of the last action choice of a person here; a timer that has not grown since
// means the phase was entered anew (a card choice left and come back to keeps the timer).
int32_t g_LastChoiceTimer = -1;

// One log line each time a person here comes to the action choice, with the card action's place.
void AnnounceChoice(int player, const CInGamePlayer& p, const std::vector<int32_t>& actions)
{
    // With a last timer of 80, a timer of 81 is the same visit and 0 is a new one. The last value
    // is stored before the early return, so the comparison is always with the previous update.
    const bool fresh = g_LastChoiceTimer < 0 || g_MatchPhaseTimer <= g_LastChoiceTimer;
    g_LastChoiceTimer = g_MatchPhaseTimer;
    if (!fresh)
        return;
    const int n = int(actions.size()), y = View_GetTurnActionRowY();
    const auto place = [&](int32_t action) {
        const auto at = std::find(actions.begin(), actions.end(), action);
        // A missing action gives -1, and its part of the log line is then left out.
        return at == actions.end() ? -1 : View_GetTurnActionButtonX(int(at - actions.begin()), n);
    };
    const int rollX = place(kActionRoll), cardX = place(kActionCards), throwX = place(kActionSnowball);
    const std::string roll = rollX < 0 ? "" : ", the roll at " + std::to_string(rollX) + "," + std::to_string(y);
    const std::string card =
        cardX < 0 ? "" : ", the card action at " + std::to_string(cardX) + "," + std::to_string(y);
    const std::string snowball =
        throwX < 0 ? "" : ", the throw at " + std::to_string(throwX) + "," + std::to_string(y);
    Eng_DebugLog("Action choice of player %d, a person here: %zu cards in hand%s%s%s\n", player, p.hand.size(),
                 roll.c_str(), card.c_str(), snowball.c_str());
}

void LocalHumanChoice(int player, CInGamePlayer& p)
{
    View_DragCamera();
    // Cleared in each update and set again below while the pointer is on a button, so a stale
    // choice cannot be clicked.
    g_TurnActionSelection = -1;
    // The buttons the hand display draws are the buttons hit here: one list, one layout.
    const std::vector<int32_t> actions = View_ListTurnActionButtons(player);
    AnnounceChoice(player, p, actions);
    const int hit = View_HitTestTurnActionButtons(int(actions.size()), g_MatchInput.mouseX, g_MatchInput.mouseY);
    // While the network sync is busy nothing counts as selected, so a click has no effect until it
    // is idle.
    if (hit >= 0 && Match_IsNetworkSyncIdle())
        g_TurnActionSelection = hit;
    // TODO(in-match events): while the party-item picker is open nothing is hovered and highlight
    // groups 0 and 1 are cleared.
    const int32_t action = g_TurnActionSelection >= 0 ? actions[size_t(g_TurnActionSelection)] : -1;
    HighlightSnowballRing(action, player, p);
    if (action >= 0 && FreshClick()) {
        if (action == kActionRoll) {
            g_TurnActionSelection = -1;
            Match_StartMovementRoll(player, true);
            return;
        }
        if (action == kActionCards) {
            // A refused card choice leaves the button selected and still ends the update, so the
            // click is not passed on to anything else.
            if (OpenCardChoice(player, p))
                g_TurnActionSelection = -1;
            else
                Snd_PlayEffect(2);
            return;
        }
        Match_UseTurnAction(action, player);
        return;
    }
    // Reached when no action was clicked in this update. The wait is the same as the one for a
    // computer player.
    if (p.autoPlay && g_MatchPhaseTimer > 150) {
        // A seat playing by itself for a test of the fight throws as a computer does.
        if (Win32_GetProgramOptions().snowballStart && Match_TryComputerSnowballFight(player))
            return;
        Match_StartMovementRoll(player, true);
    }
}

// The turn messages of a player on another machine.
void RemoteChoice(int player, CInGamePlayer& p)
{
    SGamePacket message{};
    // At most one message is taken per update, so further ones wait for a later call.
    if (!Match_ReceiveGameMessage(player, message, kTurnMessageChannel))
        return;
    const int32_t kind = Match_GetMessageWord(message, 0);
    // A turn action is taken only when its conditions hold here as they did on the sender's
    // machine (unlock, cooldown, once per turn, hit points, the card's use).
    const int32_t action = Match_TurnActionOfMessage(kind);
    // A negative action means the kind is not a turn action; it skips this test and is left to the
    // checks of its own case, if it has them.
    if (action >= 0 && !Match_CanUseTurnAction(action, player)) {
        Eng_DebugLog("  Turn message of player %d refused: action %d not usable\n", player, action);
        return;
    }
    switch (kind) {
    case 2:
        // False, because the sender has already announced this roll; sending again from here would
        // echo it.
        Match_StartMovementRoll(player, false);
        break;
    case 8: {
        const int32_t index = Match_GetMessageWord(message, 8);
        const int32_t card = Match_GetMessageWord(message, 16);
        // The index comes from another machine, so it is checked before it is used on the hand:
        // index 2 with two cards is refused. The card id guards against hands that differ; an id
        // of 0 skips that comparison.
        if (index < 0 || size_t(index) >= p.hand.size() || (card != 0 && p.hand[size_t(index)].cardId != card)) {
            Eng_DebugLog("  Turn message of player %d refused: hand index %d, card %d\n", player, index, card);
            break;
        }
        // The sender checked the card against the same records before it played it.
        if (!Rule_CanUseCard(p.hand[size_t(index)].cardId, player, true, true)) {
            Eng_DebugLog("  Turn message of player %d refused: card %d cannot be used now\n", player,
                         p.hand[size_t(index)].cardId);
            break;
        }
        g_MatchPhaseTimer = 0;
        Match_PlayHandCard(player, p.hand[size_t(index)].cardId, index);
        break;
    }
    case 41:
        Match_StartGiftSequence(player);
        break;
    case 49:
        // Costs 1 hit point with unlock 9 and 2 without. Match_CanUseTurnAction has been asked
        // above if this kind maps to an action.
        p.hp -= Match_HasCoopUnlock(player, 9) ? 1 : 2;
        p.turnActionUsed = 1;
        View_StartCardUseDisplay(player, 2651, 0);
        g_MatchPhase = 500;
        Match_MessageView().SetMessageDuration(10);
        break;
    case 64:
        Match_ApplySnowballStart(player, message);
        break;
    case 67:
    case 68:
    case 69:
    case 70:
    case 71: {
        static const int32_t kUnlocks[5] = {7, 13, 22, 28, 36};
        static const int32_t kWith[5] = {2654, 2657, 2659, 2662, 2689};
        static const int32_t kWithout[5] = {2653, 2656, 2658, 2661, 2688};
        // Serves as index into the three tables and the cooldowns, so their order must follow the
        // message kinds. Kind 70 gives 3: unlock 28 decides between display 2662 with it and 2661
        // without, and cooldown 3 is set to 10.
        const int a = kind - 67;
        View_StartCardUseDisplay(player, Match_HasCoopUnlock(player, kUnlocks[a]) ? kWith[a] : kWithout[a], 0);
        p.abilityCooldowns[a] = 10;
        g_MatchPhase = 500;
        if (a == 0 || a == 3 || a == 4)
            Snd_PlayEffect(1);
        break;
    }
    case 72:
        Snd_PlayEffect(1);
        p.turnActionUsed = 1;
        View_StartCardUseDisplay(player, 2686, 0);
        g_MatchPhase = 500;
        Match_MessageView().SetMessageDuration(10);
        break;
    default:
        break; // other kinds are ignored
    }
}

} // namespace

// The part before the sendMessage test runs for local and remote rolls alike; the rest is for the
// machine where the roll was decided.
void Match_StartMovementRoll(int player, bool sendMessage)
{
    Rule_StartDiceRoll(player, kRollMove);
    g_MatchPhase = 300;
    g_MatchPhaseTimer = 0;
    Match_SetAllPlayersMoveReady();
    Match_MessageView().SetMessageDuration(10);
    if (!sendMessage)
        return;
    Snd_PlayEffect(1);
    // Uses up the click that started the roll, so that the roll phase does not see it as a new
    // press.
    g_MatchInput.leftButton = INPUT_HELD;
    // Kind 2 is the one RemoteChoice answers by starting the same roll.
    SGamePacket message = Match_MakeGameMessage(2);
    message[8] = 1;
    Match_SendGameMessage(player, message, kTurnMessageChannel);
}

void Match_UpdateTurnActionPhase()
{
    const int player = Game_FindPlayerIndexById(g_CurrentPlayer);
    CInGamePlayer* pp = Match_GetPlayer(player);
    if (!pp)
        return;
    CInGamePlayer& p = *pp;
    // Tested before any path is chosen, so a player who is out or has lost the turn gets no
    // choice, whoever controls them.
    if (p.hp == 0 || p.turnLost) {
        g_MatchPhase = 900;
        g_MatchPhaseTimer = 0;
        return;
    }
    if (Match_OpenTestRunMinigame(player))
        return;
    if (p.controllerKind == kControllerLocalHuman) {
        LocalHumanChoice(player, p);
    } else if (p.controllerKind == kControllerLocalCpu) {
        // A computer has no pointer, so a selection left from a person's turn is removed.
        g_TurnActionSelection = -1;
        if (g_MatchPhaseTimer > 150) {
            Match_ChooseComputerAction(player);
        }
    } else {
        // Any controller kind other than the two local ones is taken to be played through
        // messages.
        RemoteChoice(player, p);
    }
}

void Match_UpdateCardChoicePhase()
{
    // The phase waits here until the selection closes, and then acts on its result once.
    if (Match_IsCardSelectActive())
        return;
    const int player = Game_FindPlayerIndexById(g_CurrentPlayer);
    CInGamePlayer* p = Match_GetPlayer(player);
    const int32_t chosen = Match_GetCardSelectIndex();
    // A selection closed without a card, or an index past the end of the hand, goes to the else
    // branch and back to the action choice.
    if (p && chosen >= 0 && size_t(chosen) < p->hand.size()) {
        const int32_t card = p->hand[size_t(chosen)].cardId;
        Eng_DebugLog("Card used: card %d (hand index %d) by player %d\n", card, chosen, player);
        g_MatchPhaseTimer = 0;
        Match_PlayHandCard(player, card, chosen);
    } else {
        // Keeping the timer lets AnnounceChoice see the return as the same visit, and the wait for
        // automatic play goes on from where it was.
        g_MatchPhase = 200; // the timer is not reset
        Match_MessageView().SetMessageDuration(10);
    }
}

void Match_UpdateSnowballTargetPhase()
{
    if (Match_IsAreaSelectActive())
        return;
    Match_MessageView().HideMessage();
    Board_ClearHighlight(-1);
    const std::vector<int32_t> picks = Match_GetAreaSelectPicks();
    const int player = Game_FindPlayerIndexById(g_CurrentPlayer);
    // The first pick alone is used. It must be a valid player index, as it is looked up in
    // g_Players just below.
    if (!picks.empty() && Match_IsValidPlayerIndex(picks[0])) {
        Eng_DebugLog("  Snowball target player %d picked\n", picks[0]);
        Match_StartSnowballFight(player, g_Players[size_t(picks[0])].panel, uint16_t(Eng_RandomInt(1, 0xfffe)));
        // The phase tells whether the fight began: at 211 it is left alone, and anything else
        // falls through to the action choice again.
        if (g_MatchPhase == 211)
            return;
    }
    g_MatchPhase = 200;
    g_MatchPhaseTimer = 0;
    View_MoveCameraTo(Match_GetPlayerUnitPos(player, true), 1.0f, 0.02f);
}

void Match_UpdateSnowballEndPhase()
{
    // Set before the player is looked up, so the match leaves this phase even if no player is
    // found.
    g_MatchPhase = 200;
    g_MatchPhaseTimer = 0;
    const int player = Game_FindPlayerIndexById(g_CurrentPlayer);
    CInGamePlayer* p = Match_GetPlayer(player);
    if (!p)
        return;
    // The throw uses up both the card and the turn action, so OpenCardChoice refuses for the rest
    // of this choice.
    p->cardPlayed = 1;
    p->turnActionUsed = 1;
    if (Match_HasOnlineHumans())
        Match_StartPlayerIdleTimer(*p, 60);
    View_MoveCameraTo(Match_GetPlayerUnitPos(player, true), 1.0f, 0.02f);
}

void Match_UpdateUnitFacing()
{
    const int w = g_Board.width, h = g_Board.height;
    for (CInGamePlayer& p : g_Players) {
        // A unit that is not between two panels keeps its last direction, and a board without a
        // size is skipped because the width is needed to split a panel into column and row.
        if (p.panel != p.nextPanel && w > 0 && h > 0) {
            const int c0 = Game_GridColumn(p.panel, w), c1 = Game_GridColumn(p.nextPanel, w);
            const int r0 = Game_GridRow(p.panel, w), r1 = Game_GridRow(p.nextPanel, w);
            if (c1 > c0)
                p.spriteFlip = 1;
            else if (c1 < c0)
                p.spriteFlip = 0;
            // Tested after the columns, so the row wins when both change: a step from column 2,
            // row 1 to column 3, row 2 first sets the flip to 1 and ends with 0.
            if (r1 < r0)
                p.spriteFlip = 1;
            else if (r1 > r0)
                p.spriteFlip = 0;
        }
        if (p.spriteFlip == 1) {
            if (p.facingAngle != kPi)
                p.facingAngle = std::fmin(p.facingAngle + 0.2f, kPi);
        } else if (p.facingAngle != 0.0f) {
            // Turning back goes on past kPi instead of reversing, so the unit spins the same way
            // both times. Past a full circle the angle snaps to 0, which ends the turn.
            p.facingAngle += 0.2f;
            if (p.facingAngle > 2.0f * kPi)
                p.facingAngle = 0.0f;
        }
    }
}
