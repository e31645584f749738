/*
 * Runs the candy mode's hand-out and the exchange between two players as timed state machines,
 * advanced by one update call at a time. An exchange starts in state 0 (announcement), then goes
 * through 1 (A picks a slot), 2 (B answers), 3 (B's portrait turns) and 4 (candy passed or trick
 * applied) to 5, which switches it off. g_CandyExchange holds the progress and g_CandySlots the
 * candies on offer; update, trick and drawing all work from these two. Whoever decides on this
 * machine sends the choice, and the other machines take it from that player's channel, so each
 * choice enters the state machine through Picked or Answered.
 */
#include "matchview/candy_exchange.h"

#include <algorithm>
#include <cmath>

#include "engine/debug_log.h"
#include "engine/random.h"
#include "ingame_events/candy_services_stub.h"
#include "match/state/game_messages.h"
#include "match/state/match_globals.h"
#include "match/state/click_guard.h"
#include "match/state/player_objects.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/unit_motions.h"
#include "match/battle_challenge_prompt.h"
#include "matchview/battle_challenge_prompt_draw.h"
#include "matchview/candy_icons.h"
#include "match/state/match_camera.h"
#include "matchview/message_bubble.h"
#include "matchview/message_popups.h"
#include "rules/damage_rules.h"
#include "rules/status_effects.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "match/state/match_state.h"
#include "shell/base/window_services.h"
#include "sound/effect_table.h"

std::vector<SCandySlot> g_CandySlots;

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kAutoDelayMs = 3000.0f;

// No range check here: the indexes passed in are the exchange's playerA and playerB, which
// Evt_StartCandyExchange validates before storing them.
CInGamePlayer& Player(int n)
{
    return g_Players[size_t(n)];
}

void Motion(int player, int32_t kind)
{
    Match_SetPlayerMotion(player, kind, -1, 1.0f, 1.0f, 1.0f, 1.0f);
}

bool IsHuman(int player)
{
    const int32_t k = Player(player).controllerKind;
    return k == kControllerLocalHuman || k == kControllerRemoteHuman;
}

// Decided here by the computer's rule: a computer, or a local human on auto-play.
bool DecidesAutomatically(int player)
{
    const CInGamePlayer& p = Player(player);
    return p.controllerKind == kControllerLocalCpu || (p.controllerKind == kControllerLocalHuman && p.autoPlay);
}

// Decided on another machine: its pick or answer arrives on the player's channel.
bool DecidesRemotely(int player)
{
    const int32_t k = Player(player).controllerKind;
    return k == kControllerRemoteHuman || k == kControllerRemoteCpu;
}

// The private generator of the exchange between A and B: the match seed over 2A + B (over 1 when
// that is 0). The computer's answer and the trick draw from it, so every machine draws the same.
SRandomGenerator ExchangeGenerator()
{
    // Each call starts a fresh sequence. A machine that received B's answer by message has drawn
    // nothing for it, so a generator carried on from the answer to the trick would leave the
    // machines at different points. Example: A = 1 and B = 2 divide the seed by 4, with the
    // remainder dropped.
    const SCandyExchange& x = g_CandyExchange;
    const int divisor = 2 * x.playerA + x.playerB;
    SRandomGenerator rng;
    Eng_SeedRandomGenerator(rng, int(g_MatchSeed) / (divisor == 0 ? 1 : divisor));
    return rng;
}

// Goes from slot to candy index to kind, and gives -1 if the slot is out of range or the list
// entry is gone. The index was stored when the slots were built, so it is only right while B's
// list keeps its order.
int32_t SlotCandyKind(int slot)
{
    const SCandyExchange& x = g_CandyExchange;
    if (slot < 0 || size_t(slot) >= g_CandySlots.size())
        return -1;
    const auto& list = Player(x.playerB).candies;
    const int32_t candy = g_CandySlots[size_t(slot)].candy;
    return candy >= 0 && size_t(candy) < list.size() && list[size_t(candy)] ? list[size_t(candy)]->kind : -1;
}

// The kind check comes first so that the -1 of SlotCandyKind can't match a player whose favourite
// is also negative.
bool IsFavouriteOfEither(int32_t kind)
{
    const SCandyExchange& x = g_CandyExchange;
    return kind >= 0 && (kind == Match_GetFavouriteCandy(x.playerA) || kind == Match_GetFavouriteCandy(x.playerB));
}

void Send(int player, int32_t kind, int32_t value)
{
    SGamePacket m = Match_MakeGameMessage(kind);
    Match_PutMessageWord(m, 8, value);
    Match_SendGameMessage(player, m, kCandyExchangeChannel);
}

// One message of the kind from the player's channel 73; messages of other kinds are dropped.
bool Receive(int player, int32_t kind, int32_t& value)
{
    SGamePacket m{};
    if (!Match_ReceiveGameMessage(player, m, kCandyExchangeChannel))
        return false;
    if (Match_GetMessageKind(m) != kind) {
        Eng_DebugLog("  Candy exchange: dropped a message of kind %d (waiting for %d)\n", Match_GetMessageKind(m), kind);
        return false;
    }
    value = Match_GetMessageWord(m, 8);
    return true;
}

// A peer's value that is none of the allowed ones ends the exchange with nothing exchanged.
void Refuse(const char* what, int32_t value)
{
    Eng_DebugLog("  Candy exchange: refused the %s %d; the exchange ends\n", what, value);
    g_CandyExchange.active = 0;
    g_CandyExchange.state = 5;
}

// Shared by the local, automatic and received picks, so that all three lead to the same state. B
// becomes the chooser.
void Picked(int32_t slot)
{
    SCandyExchange& x = g_CandyExchange;
    x.pickedSlot = slot;
    Evt_SetCandyExchangeState(x.playerB, 2);
}

void Answered(int32_t answer)
{
    SCandyExchange& x = g_CandyExchange;
    // Must be stored before the state changes: Evt_SetCandyExchangeState reads the answer on
    // entering state 3 to decide whether the portrait flips.
    x.answer = answer;
    Evt_SetCandyExchangeState(-1, 3);
    x.timer = 0.0f;
}

// Lays the candies out in a cross round the screen centre: below, left, above, right. A fifth
// would land on the first again. The hit rectangles are worked out once, here, and don't follow a
// later change of resolution or the sliding sprite.
void RebuildSlots()
{
    SCandyExchange& x = g_CandyExchange;
    g_CandySlots.clear();
    static const int kOffsets[4][2] = {{0, 100}, {-100, 0}, {0, -100}, {100, 0}};
    const auto& list = Player(x.playerB).candies;
    for (size_t j = 0; j < list.size(); ++j) {
        // Empty entries and icons flying away are not on offer, so slot and candy indexes can
        // differ: if entry 0 is leaving, slot 0 holds candy 1. That is why slot.candy keeps the
        // list index.
        if (!list[j] || View_IsCandyIconLeaving(*list[j]))
            continue;
        const int i = int(g_CandySlots.size());
        SCandySlot slot;
        CTexture* texture = View_GetCandyTexture(list[j]->kind);
        slot.sprite.SetTexture(texture);
        slot.sprite.SetPivot(slot.sprite.GetWidth() / 2.0f, slot.sprite.GetHeight() / 2.0f, 0.0f);
        slot.sprite.SetPosition(float(g_ResolutionWidth / 2 + kOffsets[i % 4][0]),
                                float(g_ResolutionHeight / 2 + kOffsets[i % 4][1]));
        const SIntRect r = slot.sprite.GetScreenRect();
        slot.hit[0] = r.left + 16;
        slot.hit[1] = r.top + 16;
        slot.hit[2] = r.right - 16;
        slot.hit[3] = r.bottom - 16;
        slot.candy = int32_t(j);
        g_CandySlots.push_back(slot);
    }
}

// Edges don't count as hits. Where rectangles overlap the last slot wins, which is also the one
// drawn on top.
int SlotUnderPointer()
{
    int picked = -1;
    for (size_t i = 0; i < g_CandySlots.size(); ++i) {
        const int32_t* h = g_CandySlots[i].hit;
        if (h[0] < g_MatchInput.mouseX && g_MatchInput.mouseX < h[2] && h[1] < g_MatchInput.mouseY &&
            g_MatchInput.mouseY < h[3])
            picked = int(i);
    }
    return picked;
}

int AnswerRowY()
{
    const int h = g_ResolutionHeight;
    const float scale = View_GetCameraScale();
    // With a camera scale of 1, a height of 1080 gives 540 + 100 + 29 + 46 = 715. A height of 720
    // gives 506, which the limit of h - 220 lowers to 500. A scale of 0 or less counts as 1, which
    // avoids dividing by zero.
    const int y = h / 2 + 100 + int(float(h - 720) * 0.08333f) + int(46.0f / (scale > 0.0f ? scale : 1.0f));
    return std::min(y, h - 220);
}

// Gives 0 for the left button (hand the candy over), 1 for the right (trick), or -1. At a width of
// 1280 the buttons react strictly between x 424 and 576 and between 704 and 856. While network
// sync isn't idle neither reacts, so no answer can be clicked then.
int AnswerUnderPointer()
{
    const int w = g_ResolutionWidth, y = AnswerRowY();
    for (int i = 0; i < 2; ++i)
        if (w / 2 - 216 + 280 * i < g_MatchInput.mouseX && g_MatchInput.mouseX < w / 2 - 64 + 280 * i &&
            y - 60 < g_MatchInput.mouseY && g_MatchInput.mouseY < y + 64 && Match_IsNetworkSyncIdle())
            return i;
    return -1;
}

// "Pick a candy" over A's pick, "Give it?" over B's answer: renewed every update, so that the
// bubble stays while the state lasts, whether or not frames are drawn.
void ShowPrompt(int32_t message)
{
    View_ShowGameMessage(message, float(g_ResolutionWidth / 2), float(g_ResolutionHeight / 2 - 200), 100, true);
}

// Takes the first slot holding a favourite of either player, or slot 0 if there is none. Slot 0
// exists because state 0 moves on to the pick only with two or more slots.
void AutomaticPick()
{
    SCandyExchange& x = g_CandyExchange;
    int32_t slot = 0;
    for (size_t i = 0; i < g_CandySlots.size(); ++i)
        if (IsFavouriteOfEither(SlotCandyKind(int(i)))) {
            slot = int32_t(i);
            break;
        }
    Send(x.playerA, kCandyPickKind, slot);
    Snd_PlayEffect(1);
    Picked(slot);
}

void AutomaticAnswer()
{
    SCandyExchange& x = g_CandyExchange;
    // A candy that neither player favours is given up at once. For a favourite a roll of 1 to 100
    // must stay below the chance to keep the trick: with a chance of 30, rolls 1 to 29 play it and
    // 30 to 100 give the candy.
    int32_t answer = IsFavouriteOfEither(SlotCandyKind(x.pickedSlot)) ? 1 : 0;
    if (answer == 1) {
        SRandomGenerator rng = ExchangeGenerator();
        if (Eng_RandomGeneratorInt(rng, 1, 100) >= g_MatchState.tallies.candyExchangeChance)
            answer = 0;
    }
    Send(x.playerB, kCandyAnswerKind, answer);
    Snd_PlayEffect(answer == 1 ? 2 : 1);
    Answered(answer);
}

void UpdatePick()
{
    SCandyExchange& x = g_CandyExchange;
    const int a = x.playerA;
    if (DecidesAutomatically(a)) {
        if (x.timer >= kAutoDelayMs)
            AutomaticPick();
    } else if (Player(a).controllerKind == kControllerLocalHuman) {
        const int slot = SlotUnderPointer();
        // For a local human pickedSlot follows the pointer on each update, -1 included, so the
        // drawing can pulse the hovered candy before anything is chosen.
        x.pickedSlot = slot;
        if (slot >= 0 && g_MatchInput.leftButton == INPUT_PRESSED && !g_ClickGuard) {
            // Marks the press as used, so that code testing for INPUT_PRESSED afterwards doesn't
            // act on the same click.
            g_MatchInput.leftButton = INPUT_HELD;
            Snd_PlayEffect(1);
            Send(a, kCandyPickKind, slot);
            Picked(slot);
        }
    } else if (DecidesRemotely(a)) {
        int32_t slot = -1;
        if (Receive(a, kCandyPickKind, slot)) {
            // The value comes from another machine and will be used as an index, so it is checked
            // against the local slots before it is stored.
            if (slot < 0 || size_t(slot) >= g_CandySlots.size())
                Refuse("pick", slot);
            else
                Picked(slot);
        }
    }
}

void UpdateAnswer()
{
    SCandyExchange& x = g_CandyExchange;
    // In state 2 the answer doubles as the hovered button, so it is cleared on each update. Only
    // Answered leaves a final value in it.
    x.answer = -1;
    // The first 100 updates only slide the portraits apart, and nobody can answer yet. holdTimer
    // keeps the timer at 0 meanwhile, so the automatic delay starts after the slide. The picked
    // candy moves one pixel per update on each axis that is off centre, and its offset of 100
    // brings it to the centre on the last step.
    if (x.slide < 100) {
        ++x.slide;
        x.holdTimer = 1;
        if (x.pickedSlot >= 0 && size_t(x.pickedSlot) < g_CandySlots.size()) {
            CBasicSprite& s = g_CandySlots[size_t(x.pickedSlot)].sprite;
            const float cx = float(g_ResolutionWidth / 2), cy = float(g_ResolutionHeight / 2);
            const float dx = s.GetX() < cx ? 1.0f : s.GetX() > cx ? -1.0f : 0.0f;
            const float dy = s.GetY() < cy ? 1.0f : s.GetY() > cy ? -1.0f : 0.0f;
            s.SetPosition(s.GetX() + dx, s.GetY() + dy);
        }
        return;
    }
    const int b = x.playerB;
    if (DecidesAutomatically(b)) {
        if (x.timer >= kAutoDelayMs)
            AutomaticAnswer();
    } else if (Player(b).controllerKind == kControllerLocalHuman) {
        const int hovered = AnswerUnderPointer();
        x.answer = hovered;
        if (hovered >= 0 && g_MatchInput.leftButton == INPUT_PRESSED && !g_ClickGuard) {
            g_MatchInput.leftButton = INPUT_HELD;
            Snd_PlayEffect(hovered == 1 ? 2 : 1);
            Send(b, kCandyAnswerKind, hovered);
            Answered(hovered);
        }
    } else if (DecidesRemotely(b)) {
        int32_t answer = -1;
        if (Receive(b, kCandyAnswerKind, answer)) {
            if (answer != 0 && answer != 1)
                Refuse("answer", answer);
            else
                Answered(answer);
        }
    }
}

void UpdateOutcome()
{
    SCandyExchange& x = g_CandyExchange;
    // announce makes this block run once, on the first update of state 4; the later updates only
    // wait out the 3000 ms. A second run would pass a candy or apply a trick again.
    if (x.announce) {
        // No pick (a player without candies): no candy, no trick.
        x.pickedCandy = x.pickedSlot >= 0 && size_t(x.pickedSlot) < g_CandySlots.size()
                            ? g_CandySlots[size_t(x.pickedSlot)].candy
                            : -1;
        const bool countdowns = Match_HasOnlineHumans();
        CInGamePlayer& a = Player(x.playerA);
        CInGamePlayer& b = Player(x.playerB);
        a.autoPlay = 0;
        b.autoPlay = 0;
        // With humans online the turn clock returns to A with 20 seconds added, while B's, started
        // for its answer, stops.
        if (countdowns && IsHuman(x.playerA)) {
            a.idleTimer.AddTime(20.0f);
            a.idleTimer.SetRunning(true);
        }
        if (countdowns && IsHuman(x.playerB))
            b.idleTimer.Stop();
        // 0 gives the candy to A, and 1 marks A's exchange and plays the trick. Any other value,
        // such as the -1 of an exchange without an answer, changes nothing.
        if (x.answer == 0) {
            if (x.pickedCandy >= 0)
                Match_PassCandy(x.playerB, x.playerA, x.pickedCandy);
            x.pickedSlot = -1;
            x.answer = -1;
            Snd_PlayEffect(10);
        } else if (x.answer == 1) {
            a.candyExchanged = 1;
            Evt_ApplyCandyTrick();
        }
        x.announce = 0;
    }
    if (x.timer >= 3000.0f)
        x.state = 5;
}

} // namespace

void Evt_StartCandyHandout()
{
    g_CandyHandout.active = g_GameMode == GameModeCandy ? 1 : 0;
    g_CandyHandout.timer = 0.0f;
    g_CandyHandout.handedOut = 0;
}

void Evt_UpdateCandyHandout()
{
    SCandyHandout& h = g_CandyHandout;
    if (!h.active)
        return;
    // The candies go out on the first update only; the hand-out then stays active until its timer
    // has reached 1000 ms.
    if (!h.handedOut) {
        h.handedOut = 1;
        SRandomGenerator rng;
        Eng_InitRandomGenerator(rng);
        // Seeding from the match seed gives each machine the same draws without a message,
        // provided the draws below keep their number and order.
        Eng_SeedRandomGenerator(rng, g_MatchSeed);
        const size_t n = g_Players.size();
        if (g_ChapterCounter == 1) {
            std::vector<int32_t> kinds;
            for (size_t i = 0; i < n; ++i)
                kinds.push_back(Match_GetFavouriteCandy(int(i)));
            // In chapter 1 the players' favourites are dealt out among them, either rotated or
            // reversed. Kinds {0, 1, 2, 3} rotated by 1 become {1, 2, 3, 0}, so player 0 gets
            // player 1's favourite; reversed they become {3, 2, 1, 0}. The modulo keeps the shift
            // inside the list for fewer than four players.
            if (Eng_RandomGeneratorInt(rng, 0, 1) == 1) {
                if (!kinds.empty()) {
                    const size_t by = size_t(Eng_RandomGeneratorInt(rng, 1, 3)) % kinds.size();
                    std::rotate(kinds.begin(), kinds.begin() + std::ptrdiff_t(by), kinds.end());
                }
            } else {
                std::reverse(kinds.begin(), kinds.end());
            }
            for (size_t i = 0; i < n; ++i)
                if (kinds[i] >= 0 && kinds[i] < kCandyKinds) // a player without a favourite gets none
                    Match_GiveCandy(int(i), kinds[i]);
        } else {
            for (size_t i = 0; i < n; ++i)
                Match_GiveCandy(int(i), Eng_RandomGeneratorInt(rng, 0, kCandyKinds - 1));
        }
        Snd_PlayEffect(10);
    }
    if (h.timer >= 1000.0f)
        h.active = 0;
    h.timer += g_FrameDeltaMs;
}

void Evt_StartCandyExchange(int playerA, int playerB)
{
    SCandyExchange& x = g_CandyExchange;
    // A refused pair returns before the record is touched, so an exchange already running goes on.
    if (!Match_IsValidPlayerIndex(playerA) || !Match_IsValidPlayerIndex(playerB) || playerA == playerB) {
        Eng_DebugLog("  Candy exchange between %d and %d refused\n", playerA, playerB);
        return;
    }
    x = SCandyExchange();
    x.playerA = playerA;
    x.playerB = playerB;
    x.chooser = playerA;
    x.active = g_GameMode == GameModeCandy ? 1 : 0;
    // Cleared for A at the start and set again only if B answers with a trick.
    Player(playerA).candyExchanged = 0;
    x.announce = 1;
    if (Player(playerA).controllerKind == kControllerLocalHuman || Player(playerB).controllerKind == kControllerLocalHuman)
        Game_FlashWindowIfInactive();
    RebuildSlots();
    // B has nothing to offer, so the exchange ends before its first update and the camera stays
    // where it is.
    if (g_CandySlots.empty()) {
        x.active = 0;
        return;
    }
    View_MoveCameraTo(Match_GetPlayerUnitPos(playerA, true), 1.0f, 1.0f);
}

// The one place that changes state and restarts the timer together; the delays in the update count
// from here. On entering state 2 with humans online, A's idle clock stops and B's starts at 20.
void Evt_SetCandyExchangeState(int32_t chooser, int32_t state)
{
    SCandyExchange& x = g_CandyExchange;
    x.chooser = chooser;
    x.state = state;
    x.timer = 0.0f;
    if (state == 2 && Match_HasOnlineHumans()) {
        if (IsHuman(x.playerA))
            Player(x.playerA).idleTimer.Stop();
        if (IsHuman(x.playerB))
            Player(x.playerB).idleTimer.Start(20);
    }
    // Only a trick turns B's portrait; for a given candy the target keeps its initial value.
    if (state == 3 && x.answer == 1)
        x.flipTarget = 60;
}

void Evt_UpdateCandyExchange()
{
    SCandyExchange& x = g_CandyExchange;
    if (!x.active)
        return;
    // Cleared on each update and set again by the slide or the flip, which run by update count and
    // stop the clock while they last.
    x.holdTimer = 0;
    switch (x.state) {
    case 0:
        if (x.announce) {
            Motion(x.playerA, 14);
            Motion(x.playerB, 5);
            View_AddMessagePopup(26, -1, x.playerB, Match_GetPlayerUnitPos(x.playerA, false), 1, 200, false);
            Snd_PlayEffect(29);
            x.announce = 0;
        }
        if (x.timer >= 2500.0f) {
            // A single candy leaves nothing to choose, so the pick is skipped and no message is
            // sent; each machine gets there from its own slots.
            if (g_CandySlots.size() == 1) {
                x.pickedSlot = 0;
                Evt_SetCandyExchangeState(x.playerB, 2);
            } else if (g_CandySlots.empty()) {
                x.announce = 1;
                Evt_SetCandyExchangeState(-1, 4);
            } else {
                Evt_SetCandyExchangeState(x.playerA, 1);
            }
        }
        break;
    case 1:
        ShowPrompt(350);
        UpdatePick();
        break;
    case 2:
        ShowPrompt(351);
        UpdateAnswer();
        break;
    case 3:
        if (x.flipWidth != x.flipTarget) {
            // Moves two units per update and never past the target: with 3 left it moves 2, then
            // 1. The 2000 ms pause starts only once the widths are equal.
            x.flipWidth += x.flipWidth < x.flipTarget ? std::min(2, x.flipTarget - x.flipWidth)
                                                      : -std::min(2, x.flipWidth - x.flipTarget);
            x.holdTimer = 1;
        } else if (x.timer >= 2000.0f) {
            Evt_AdaptTrickChance(x.answer);
            Evt_SetCandyExchangeState(-1, 4);
            // Arms the one-time block of UpdateOutcome, which runs on the next update.
            x.announce = 1;
        }
        break;
    case 4: UpdateOutcome(); break;
    default: x.active = 0; break;
    }
    if (!x.holdTimer) {
        x.timer += g_FrameDeltaMs;
        // Keeps the timer bounded, since states 1 and 2 have no time limit of their own while a
        // human or another machine decides.
        if (x.timer >= 50000.0f)
            x.timer -= 50000.0f;
    }
}

// Draws one of four tricks against B: 0 discards a random card, 1 deals 2 damage, 2 and 3 apply a
// status effect. The trick is drawn first and the card second, from one generator; an added or
// reordered draw changes the result and must be the same on each machine.
void Evt_ApplyCandyTrick()
{
    SCandyExchange& x = g_CandyExchange;
    const int a = x.playerA, b = x.playerB;
    CInGamePlayer& target = Player(b);
    SRandomGenerator rng = ExchangeGenerator();
    int r = Eng_RandomGeneratorInt(rng, 0, 3);
    // An empty hand has no card to lose and would make the card range below 0 to -1, so the first
    // status effect takes its place.
    if (r == 0 && target.hand.empty())
        r = 2;
    int32_t popup = 0, value = -1;
    if (r == 1) {
        Rule_DamagePlayer(a, b, 2, false, true, true, true, false);
        Snd_PlayEffect(32);
        // If the damage brings B below 1 hp, the battle prompt closes and the picked candy goes to
        // A after all, unless B is unit 20020 with status 3001.
        if (target.hp < 1) {
            g_BattleChallengePrompt.active = 0;
            if (!(target.unitId == 20020 && Rule_RecordHasStatus(target, 3001)) && x.pickedCandy >= 0)
                Match_PassCandy(b, a, x.pickedCandy);
            x.pickedSlot = -1;
            x.answer = -1;
            x.pickedCandy = -1; // given already: a battle after it takes nothing more
        }
        popup = 1;
    } else if (r == 2) {
        Rule_ApplyStatusEffect(Rule_MakeStatusEffect(1102, 99, a, -1, 1), b, false, 999);
        Snd_PlayEffect(19);
        popup = 14;
    } else if (r == 3) {
        Rule_ApplyStatusEffect(Rule_MakeStatusEffect(1105, 2, a, -1, 1), b, false, 999);
        Snd_PlayEffect(8);
        popup = 21;
    } else {
        // The card comes from the exchange's own generator, not the engine's: every machine
        // throws away the same card.
        const size_t at = size_t(Eng_RandomGeneratorInt(rng, 0, int(target.hand.size()) - 1));
        // A copy, because the entry is erased from the hand while the discard needs its id and
        // flag.
        const SHandCard card = target.hand[at];
        Match_DiscardCard(card.cardId, b, 3, card.toDiscard != 0);
        target.hand.erase(target.hand.begin() + std::ptrdiff_t(at));
        if (target.unitId == 10021) {
            Rule_DamagePlayer(a, b, 1, false, true, true, true, false);
            Snd_PlayEffect(24);
        }
        Snd_PlayEffect(25);
        popup = 4;
        value = 1;
    }
    Match_AddPopupAtUnit(b, popup, value);
    Motion(b, 5);
}

void View_DrawCandyExchange()
{
    const SCandyExchange& x = g_CandyExchange;
    if (!x.active || x.state < 1 || x.state > 3)
        return;
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    // The answer counts for the portraits only in state 3; in state 2 it is just the hovered
    // button and must not change their pose.
    const int after = x.state == 3 ? x.answer : -1;
    if (x.slide > 0)
        View_DrawUnitPortrait(x.playerA, w / 2 - x.slide, h / 2, after == 1 ? 2 : after == 0 ? 5 : 0, 60, 60,
                              0xFFFFFFFFu, 0xFFFFFFFFu);
    View_DrawUnitPortrait(x.playerB, w / 2 + x.slide, h / 2, after == 1 ? 3 : after == 0 ? 5 : 0, x.flipWidth, 60,
                          0xFFFFFFFFu, 0xFFFFFFFFu);
    // The candies lie face down before the pick for everyone but their owner; the picked one is
    // turned over once it is picked.
    const bool ownerLooks = g_LocalPlayer == x.playerB;
    for (size_t i = 0; i < g_CandySlots.size(); ++i) {
        // Works on a copy, so the card back, its size and the pulse never reach the stored slot,
        // whose front is needed again after the pick.
        SCandySlot slot = g_CandySlots[i];
        const bool picked = int(i) == x.pickedSlot;
        if (!picked && x.state > 1)
            continue;
        if (!ownerLooks && !(picked && x.state >= 2) && g_CandyBackTexture) {
            const float sw = slot.sprite.GetWidth(), sh = slot.sprite.GetHeight();
            slot.sprite.SetTexture(g_CandyBackTexture);
            // Gives the back the size of the front, whatever the size of its own picture.
            slot.sprite.SetSize(sw, sh, 0.0f);
        }
        // The hovered or picked candy pulses by 5 percent over 3 seconds: 1.05 at 750 ms, 0.95 at
        // 2250 ms.
        const float scale =
            picked ? 1.0f + 0.05f * std::sin(std::fmod(x.timer, 3000.0f) / 3000.0f * 2.0f * kPi) : 1.0f;
        slot.sprite.SetScale(scale, scale, 1.0f);
        if (slot.sprite.GetTexture())
            slot.sprite.Draw();
    }
    if (x.state == 2)
        View_DrawPromptButtons(&x.playerB, &x.answer, 140, 100);
}

void View_ResetCandyExchange()
{
    Match_ResetCandyEvents();
    g_CandySlots.clear();
}
