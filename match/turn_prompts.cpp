/*
 * Runs three small state machines, each kept in one global record: a start function fills the
 * record and sets active, and each update call on an active record adds one to timer, so the time
 * limits here count update calls. In the two choice prompts a local person, a local CPU or a
 * received message gives the answer, and these paths meet in one helper that records it and starts
 * a short wait, after which the effect is applied. Answers decided here are sent out; received
 * ones are checked and not sent again. The played card shares its rolled effect parameters in the
 * same way.
 */
#include "match/turn_prompts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "database/card_def.h"
#include "engine/debug_log.h"
#include "match/battle_challenge_prompt.h"
#include "match/state/click_guard.h"
#include "match/presentation/match_message_view.h"
#include "match/presentation/match_popup_view.h"
#include "match/state/game_messages.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/norma_goals.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/unit_motions.h"
#include "rules/card_use_rules.h"
#include "rules/damage_rules.h"
#include "shell/base/display_state.h"
#include "sound/effect_table.h"

namespace {

int ScreenW()
{
    return g_ResolutionWidth;
}
int ScreenH()
{
    return g_ResolutionHeight;
}

// A player that can't be found counts as kind 0, so callers need no null check of their own.
int32_t ControllerOf(int player)
{
    const CInGamePlayer* p = Match_GetPlayer(player);
    return p ? p->controllerKind : 0;
}

bool IsAutoPlay(int player)
{
    const CInGamePlayer* p = Match_GetPlayer(player);
    return p && p->autoPlay;
}

// True for a new press only. A caller that uses the press sets the button to INPUT_HELD, so that
// later readers of the same input don't take it for a second click.
bool FreshLeftPress()
{
    return g_MatchInput.leftButton == INPUT_PRESSED && !g_ClickGuard;
}

// The common end of the person, CPU and message paths; choice 0 stops, 1 goes on. Pass send as
// false for an answer that came in by message, or it would be sent out again. Leaving state 100
// stops the reading of input, so one prompt takes one answer.
void AnswerHomeStop(int choice, bool send)
{
    SHomeStopPrompt& h = g_HomeStopPrompt;
    h.choice = choice;
    if (send) {
        SGamePacket message = Match_MakeGameMessage(kHomeStopMessageKind);
        // The choice travels as a single byte at offset 8, and the updater reads the same byte
        // back; both ends must change together.
        message[8] = uint8_t(choice);
        Match_SendGameMessage(h.player, message, kHomeStopChannel);
    }
    Snd_PlayEffect(choice == 0 ? 1 : 2);
    Match_MessageView().SetMessageDuration(10);
    h.state = 200;
    // The updater still adds one in the same call, so the next call sees 1 and the wait in state
    // 200 ends on the call that sees 51.
    h.timer = 0;
    if (ControllerOf(h.player) == kControllerLocalHuman)
        Eng_DebugLog("Home stop of player %d: %s\n", h.player, choice == 0 ? "stops" : "goes on");
}

// Records a hand index, not a card id, and leaves the hand alone: the card goes only when state
// 300 has run its time. The hand order must therefore agree between the machine that picks and
// those that receive the index.
void PickDiscard(int chosen, bool send)
{
    SHandDiscardPrompt& d = g_HandDiscardPrompt;
    d.chosen = chosen;
    if (send) {
        SGamePacket message = Match_MakeGameMessage(kHandDiscardMessageKind);
        Match_PutMessageWord(message, 8, chosen);
        Match_PutMessageWord(message, 12, 0);
        Match_SendGameMessage(d.player, message, kHandDiscardChannel);
    }
    d.state = 300;
    d.timer = 0;
    Snd_PlayEffect(25);
    Match_MessageView().SetMessageDuration(10);
    if (ControllerOf(d.player) == kControllerLocalHuman)
        Eng_DebugLog("Hand discard of player %d: hand index %d\n", d.player, chosen);
}

// Runs once, at the end of state 300, and leaves the prompt either closed or in state 400. The
// index is checked again because the hand is read anew, some 50 updates after the pick.
void DiscardChosenCard()
{
    SHandDiscardPrompt& d = g_HandDiscardPrompt;
    CInGamePlayer* p = Match_GetPlayer(d.player);
    if (!p || d.chosen < 0 || size_t(d.chosen) >= p->hand.size()) {
        d.active = 0;
        return;
    }
    // A copy, because the erase or clear below destroys the element in the hand.
    const SHandCard card = p->hand[size_t(d.chosen)];
    // Either of these cards takes the whole hand with it if the unit allows held-card effects. The
    // hand is copied and emptied before the first discard call, so the loop walks a list that no
    // discard can change.
    if ((card.cardId == 133 || card.cardId == 2567) && Match_AllowsHeldCardEffects(p->unitId)) {
        const std::vector<SHandCard> hand = p->hand;
        p->hand.clear();
        for (const SHandCard& c : hand)
            Match_DiscardCard(c.cardId, d.player, 3, c.toDiscard != 0);
        Snd_PlayEffect(25);
        Match_SetPlayerMotion(d.player, 5, -1, 1.0f, 1.0f, 1.0f, 1.0f);
        const SVector3 at = Match_GetPlayerUnitPos(d.player, false);
        Match_PopupView().AddPopup(4, -1, d.player, Board_Vector(at.x, at.y, at.z), 1, 200, false);
        Snd_PlayEffect(33);
        Snd_PlayEffect(25);
        // Keeps the prompt active for another 75 updates or so after the popup is added; the
        // single-card branch closes at once.
        d.state = 400;
        d.timer = 0;
    } else {
        p->hand.erase(p->hand.begin() + d.chosen);
        Match_DiscardCard(card.cardId, d.player, 2, card.toDiscard != 0);
        d.active = 0;
    }
    // This unit pays with one damage call per prompt, however many cards went. If that brings it
    // to 0 hp, the prompt closes at once, even when state 400 was just set.
    if (p->unitId == 10021) {
        Rule_DamagePlayer(d.player, d.player, 1, false, true, true, true, false);
        Snd_PlayEffect(24);
        if (p->hp <= 0)
            d.active = 0;
    }
}

} // namespace

// Button 0 (stop) lies 100 left of the middle and button 1 (go on) 100 right: 540 and 740 on a
// screen 1280 wide.
int Match_HomeStopButtonX(int i)
{
    return ScreenW() / 2 - 100 + 200 * i;
}

SCardRowPlace Match_DiscardRowLayout(int n)
{
    const SCardRowLayout l = Match_FitCardRowLayout(n, 2, -1, -1);
    return {l.scale, l.spacing};
}

// Centres the row on the screen for odd and even n; the halves are integer divisions. With width
// 1280 and spacing 100, three cards lie at 540, 640 and 740, and four at 490, 590, 690 and 790.
int Match_DiscardCardX(int n, int i, const SCardRowPlace& row)
{
    const float d = row.spacing;
    return int(float(ScreenW()) / 2.0f - float(n / 2) * d + d / 2.0f - float(n % 2) * d / 2.0f + float(i) * d);
}

// The row's centre lies a little below the middle and moves with the scale: height 720 and scale
// 0.5 give 397.
int Match_DiscardRowY(const SCardRowPlace& row)
{
    return int(float(ScreenH()) / 2.0f + 75.0f * row.scale);
}

// ---- Home-stop prompt -------------------------------------------------------------------------

void View_StartHomeStopPrompt(int player)
{
    SHomeStopPrompt& h = g_HomeStopPrompt;
    h.timer = 0;
    h.state = 100;
    h.choice = -1;
    h.player = player;
    Match_MessageView().ShowGameMessage(335, ScreenW() / 2, ScreenH() / 2 - 150, -1, true, player, 0.0f, std::string());
    h.active = 1;
}

void View_UpdateHomeStopPrompt()
{
    SHomeStopPrompt& h = g_HomeStopPrompt;
    if (!h.active)
        return;
    if (h.state == 100) {
        View_DragCamera();
        const int32_t kind = ControllerOf(h.player);
        if (kind == kControllerLocalHuman) {
            // Worked out anew on each call, so moving the mouse off a button drops the choice
            // until the click fixes it.
            h.choice = -1;
            const int y = View_PromptButtonRowY(50);
            if (h.timer == 0)
                Eng_DebugLog("Home stop of player %d, a person here: stop at %d,%d, go on at %d,%d\n", h.player,
                             Match_HomeStopButtonX(0), y, Match_HomeStopButtonX(1), y);
            const int mx = g_MatchInput.mouseX, my = g_MatchInput.mouseY;
            for (int i = 0; i < 2; ++i) {
                const int x = Match_HomeStopButtonX(i);
                // The box reaches 76 to each side, 60 up and 64 down. Centres are 200 apart, so
                // the two can't overlap. Until the network sync is idle no button is hit and a
                // click has no effect.
                if (x - 76 < mx && mx < x + 76 && y - 60 < my && my < y + 64 && Match_IsNetworkSyncIdle())
                    h.choice = i;
            }
            if (h.choice >= 0 && FreshLeftPress()) {
                g_MatchInput.leftButton = INPUT_HELD;
                AnswerHomeStop(h.choice, true);
            } else if (h.timer > 100 && IsAutoPlay(h.player)) {
                // Auto-play goes on by default, but a click on a button before this limit still
                // counts.
                AnswerHomeStop(1, true);
            }
        } else if (kind == kControllerLocalCpu) {
            if (h.timer > 100) {
                const CInGamePlayer* p = Match_GetPlayer(h.player);
                // The CPU stops when its norma goal is reached and goes on otherwise, also when
                // the player record is missing.
                AnswerHomeStop(p && Match_IsNormaReached(p->normaType, h.player, true) ? 0 : 1, true);
            }
        } else {
            SGamePacket message{};
            if (Match_ReceiveGameMessage(h.player, message, kHomeStopChannel) &&
                Match_GetMessageWord(message, 0) == kHomeStopMessageKind) {
                // A value other than 0 or 1 is logged and dropped; the state stays 100, so the
                // prompt keeps waiting for a usable answer.
                const int choice = message[8];
                if (choice == 0 || choice == 1)
                    AnswerHomeStop(choice, false);
                else
                    Eng_DebugLog("  Home-stop answer of player %d refused: %d\n", h.player, choice);
            }
        }
    } else if (h.state == 200) {
        if (h.timer > 50) {
            // Stopping means taking away the remaining steps, done only after the wait. Going on
            // leaves stepsLeft as it was.
            if (h.choice == 0)
                if (CInGamePlayer* p = Match_GetPlayer(h.player))
                    p->stepsLeft = 0;
            h.active = 0;
        }
    }
    ++h.timer;
}

// ---- Hand-discard prompt ----------------------------------------------------------------------

void View_StartHandDiscard(int player)
{
    SHandDiscardPrompt& d = g_HandDiscardPrompt;
    d.active = 1;
    d.timer = 0;
    d.state = 100;
    d.chosen = -1;
    d.player = player;
    Match_MessageView().ShowGameMessage(319, ScreenW() / 2, ScreenH() / 2 - 150, -1, true, -1, 0.0f, std::string());
}

// State 100 waits for a pick, 300 holds it for about 50 updates and then discards, and 400 lets
// the whole-hand popup be seen before closing.
void View_UpdateHandDiscard()
{
    SHandDiscardPrompt& d = g_HandDiscardPrompt;
    if (!d.active)
        return;
    CInGamePlayer* p = Match_GetPlayer(d.player);
    // A missing player counts as an empty hand. The early exit on 0 below thus also guards the
    // later uses of p and the remainder by n.
    const int n = p ? int(p->hand.size()) : 0;
    if (d.state == 100) {
        if (n == 0) {
            // Nothing to pick from: the prompt closes at once.
            d.active = 0;
            ++d.timer;
            return;
        }
        d.chosen = -1;
        const int32_t kind = p->controllerKind;
        if (kind == kControllerLocalHuman) {
            const SCardRowPlace row = Match_DiscardRowLayout(n);
            const int y = Match_DiscardRowY(row);
            if (d.timer == 0) {
                std::string places;
                for (int i = 0; i < n; ++i)
                    places += " " + std::to_string(p->hand[size_t(i)].cardId) + "@" +
                              std::to_string(Match_DiscardCardX(n, i, row)) + "," + std::to_string(y);
                Eng_DebugLog("Hand discard of player %d, a person here: cards%s\n", d.player, places.c_str());
            }
            const int mx = g_MatchInput.mouseX, my = g_MatchInput.mouseY;
            // There is no break, so where cards overlap the highest index wins. The half sizes
            // follow the scale: at 0.5 a card is hit within 90 across and 125 up or down.
            for (int i = 0; i < n; ++i) {
                const int x = Match_DiscardCardX(n, i, row);
                if (float(x) - 180.0f * row.scale < float(mx) && float(mx) < float(x) + 180.0f * row.scale &&
                    float(y) - 250.0f * row.scale < float(my) && float(my) < float(y) + 250.0f * row.scale &&
                    Match_IsNetworkSyncIdle())
                    d.chosen = i;
            }
            const bool clicked = d.chosen >= 0 && FreshLeftPress();
            if (clicked)
                g_MatchInput.leftButton = INPUT_HELD;
            // On auto-play the pick is random, a click's too.
            if (p->autoPlay && (clicked || d.timer >= 50))
                PickDiscard(std::rand() % n, true);
            else if (clicked)
                PickDiscard(d.chosen, true);
        } else if (kind == kControllerLocalCpu) {
            // The random pick is made on the deciding machine only and sent as an index, so the
            // others need not share its random sequence.
            if (d.timer >= 50)
                PickDiscard(std::rand() % n, true);
        } else {
            SGamePacket message{};
            if (Match_ReceiveGameMessage(d.player, message, kHandDiscardChannel) &&
                Match_GetMessageWord(message, 0) == kHandDiscardMessageKind) {
                // The index is checked against the hand on this machine; one out of range is
                // logged and the prompt goes on waiting.
                const int32_t chosen = Match_GetMessageWord(message, 8);
                if (chosen >= 0 && chosen < n)
                    PickDiscard(chosen, false);
                else
                    Eng_DebugLog("  Hand discard of player %d refused: index %d of %d cards\n", d.player, chosen, n);
            }
        }
    } else if (d.state == 300) {
        if (d.timer > 50)
            DiscardChosenCard();
    } else if (d.state == 400) {
        if (d.timer > 75)
            d.active = 0;
    }
    ++d.timer;
}

// ---- Played-card display ----------------------------------------------------------------------

void View_StartCardUseDisplay(int player, int32_t cardId, uint8_t noSync)
{
    SCardUseDisplay& c = g_CardUseDisplay;
    c.noSync = noSync;
    c.card = cardId;
    c.active = 1;
    c.timer = 0;
    c.state = 100;
    c.player = player;
    // Clears the previous card's parameters and the synced flag, so this card must get its own
    // roll. With noSync set no roll is made or awaited.
    std::memset(c.effectParams, 0, sizeof c.effectParams);
    g_CardParamsSynced = 0;
    if (CInGamePlayer* p = Match_GetPlayer(player)) {
        View_FocusCameraOnPlayers({player}, 1.0f, 1.0f, true);
        // The use is counted when the display starts, before the effect runs, so each start for a
        // valid player adds one.
        ++p->cardsUsed;
    }
}

// State 100 settles the parameters and shows the card, then states 300 and 310 hold the display
// before it closes.
void View_UpdateCardUseDisplay()
{
    SCardUseDisplay& c = g_CardUseDisplay;
    if (!c.active)
        return;
    if (c.state == 100) {
        // The flag makes this block run until the parameters are settled and no longer, so the
        // roll is made and sent once per display.
        if (!g_CardParamsSynced && !c.noSync) {
            const int32_t kind = ControllerOf(c.player);
            if (kind == kControllerLocalHuman || kind == kControllerLocalCpu) {
                SCardEffectRoll roll;
                Rule_RollCardEffectParams(c.card, roll, c.player, -1);
                const SPackedCardEffectRoll packed = Rule_PackCardEffectRoll(roll);
                // The packed bytes are both kept here and sent, so both ends work from the same
                // data.
                std::memcpy(c.effectParams, packed.data(), kCardEffectParamBytes);
                g_CardParamsSynced = 1;
                SGamePacket message = Match_MakeGameMessage(kCardUseMessageKind);
                Match_PutMessageWord(message, 8, c.card);
                std::memcpy(message.data() + 12, c.effectParams, kCardEffectParamBytes);
                Match_SendGameMessage(c.player, message, kCardUseChannel);
            } else {
                SGamePacket message{};
                if (Match_ReceiveGameMessage(c.player, message, kCardUseChannel) &&
                    Match_GetMessageWord(message, 0) == kCardUseMessageKind) {
                    const int32_t card = Match_GetMessageWord(message, 8);
                    const SCardEffectRoll roll = Rule_UnpackCardEffectRoll(message.data() + 12);
                    // The message must name the card on display and the acting player, and its
                    // roll must be valid for that card. Otherwise nothing is copied and the wait
                    // goes on.
                    if (card == c.card && roll.actingPlayer == c.player && Rule_ValidateCardEffectRoll(card, roll)) {
                        std::memcpy(c.effectParams, message.data() + 12, kCardEffectParamBytes);
                        g_CardParamsSynced = 1;
                    } else {
                        Eng_DebugLog("  Played card of player %d refused: card %d, expected %d\n", c.player, card,
                                     c.card);
                    }
                }
            }
        }
        // Both conditions must hold. The timer runs on while a message is awaited, so parameters
        // that arrive after update 51 let the display move on in the same call.
        if (c.timer >= 51 && (g_CardParamsSynced || c.noSync)) {
            const SCardDef* def = Db_FindCard(c.card);
            const int32_t category = def ? def->useTiming : 0;
            // Cards with use timing 2 or 4 close here; the rest take the longer way through 300
            // and 310. A card missing from the table counts as timing 0 and takes the longer way.
            if (category == 2 || category == 4) {
                c.active = 0;
            } else {
                c.timer = 0;
                c.state = 300;
            }
            Match_SetPlayerMotion(c.player, 4, -1, 1.0f, 1.0f, 1.0f, 1.0f);
            Snd_PlayEffect(12);
        }
    } else if (c.state == 300) {
        if (c.timer > 100) {
            c.state = 310;
            c.timer = 1;
        }
    } else if (c.state == 310) {
        if (c.timer > 200)
            c.active = 0;
    }
    ++c.timer;
}

// Stores the low 16 bits, low byte first: 300 (0x012C) becomes 0x2C and 0x01, and -1 becomes 0xFF
// twice. Call it after the parameters are settled, since starting the display or copying a roll
// overwrites these bytes.
void View_SetCardUseTarget(int32_t target)
{
    const uint16_t v = uint16_t(int16_t(target));
    g_CardUseDisplay.effectParams[2] = uint8_t(v & 0xFF);
    g_CardUseDisplay.effectParams[3] = uint8_t(v >> 8);
}

// The cast to int16_t brings the sign back, so 0xFF twice reads as -1 and not 65535.
int32_t View_GetCardUseTarget()
{
    return int16_t(g_CardUseDisplay.effectParams[2] | (g_CardUseDisplay.effectParams[3] << 8));
}
