/*
 * Carries one battle or rescue question from opening to outcome in the shared record
 * g_BattleChallengePrompt. View_StartBattleChallenge fills the record, and
 * View_UpdateBattleChallenge then runs once per update while it is active. An update first settles
 * the cases that leave no choice, otherwise takes an answer from the mouse, the computer's rule or
 * a message, and applies it before returning. Answers made here by a person or the computer are
 * sent out; the forced ones are not, because they follow from the player records alone.
 */
#include "match/battle_challenge_prompt.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "board/field_info.h"
#include "engine/debug_log.h"
#include "match/presentation/match_message_view.h"
#include "match/state/coop_profile_calls.h"
#include "match/state/game_message_texts.h"
#include "match/state/game_messages.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/norma_goals.h"
#include "match/state/player_accessors.h"
#include "match/state/player_event.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/unit_motions.h"
#include "match/state/click_guard.h"
#include "match/winner_check.h"
#include "rules/cpu_battle_challenge.h"
#include "rules/status_effects.h"
#include "shell/base/display_state.h"
#include "sound/character_voices.h"
#include "sound/effect_table.h"
#include "text/text_format.h"

namespace {

constexpr int kRevivalCostMessage = 317; // "GAME_MESSAGE_REVIVETEAMMATE", with the cost

// Used twice: a challenger for whom this is false is given a yes without being asked, and ApplyYes
// lets it keep its remaining steps. A missing player counts as unable to decline.
bool CanDecline(int c)
{
    const CInGamePlayer* p = Match_GetPlayer(c);
    if (!p)
        return false;
    return p->unitId != 10027 && !Rule_RecordHasStatus(*p, 2558) && !Rule_RecordHasStatus(*p, 2590) &&
           !Rule_RecordHasStatus(*p, 2595);
}

bool OnTeam(int c, int t)
{
    const CInGamePlayer* p = Match_GetPlayer(c);
    return p && Match_IsSameTeam(*p, t);
}

// Byte 8 carries the answer, 0 for yes and 1 for no; the receiving branch of
// View_UpdateBattleChallenge reads the same byte.
void SendChoice(int challenger, int choice)
{
    SGamePacket message = Match_MakeGameMessage(kBattleChallengeMessageKind);
    message[8] = uint8_t(choice);
    Match_SendGameMessage(challenger, message, kBattleChallengeChannel);
}

int LivingOthers(int c)
{
    int n = 0;
    for (size_t i = 0; i < g_Players.size(); ++i)
        if (int(i) != c && g_Players[i].hp > 0)
            ++n;
    return n;
}

// The computer's answer (0 YES, 1 NO).
int ComputerChoice(const SBattleChallengePrompt& b)
{
    const CInGamePlayer& c = g_Players[size_t(b.challenger)];
    const CInGamePlayer& t = g_Players[size_t(b.target)];
    // A wounded teammate is healed and an unhurt one declined. A revival costing up to 20 is
    // accepted; a dearer one only when at most one player besides the challenger still stands. At
    // 5 stars a level, a level 5 target costs 20 and passes, while level 6 costs 25 and depends on
    // that count. Stars in hand are not looked at here; ApplyYes compares them with the cost.
    if (b.rescue && !Match_IsCoopBoss(c)) {
        if (t.hp > 0)
            return t.hp < t.maxHp ? 0 : 1;
        if (b.cost <= 20)
            return 0;
        return LivingOthers(b.challenger) <= 1 ? 0 : 1;
    }
    if (OnTeam(b.challenger, b.target))
        return 1;
    // The rating works as a percentage: 30 accepts on rolls 0 to 29, 0 or less fails on every roll
    // and 100 or more always succeeds.
    const int p = Rule_CpuRateBattleChallenge(b.challenger, b.target);
    if (p > std::rand() % 100)
        return 0;
    // A boss that fails the roll still attacks, unless it has status 2505, the target has more
    // than 2 health and more than one step is left. All three must hold for a no.
    if (Match_IsCoopBoss(c)) {
        const bool hold = Rule_RecordHasStatus(c, 2505) && t.hp > 2 && c.stepsLeft > 1;
        return hold ? 1 : 0;
    }
    return 1;
}

void ApplyYes(SBattleChallengePrompt& b)
{
    CInGamePlayer& c = g_Players[size_t(b.challenger)];
    CInGamePlayer& t = g_Players[size_t(b.target)];
    // The battle is not fought here: the challenge is queued as a player event with the target and
    // the challenger's panel.
    if (!b.rescue) {
        SPlayerEvent e;
        e.player = b.challenger;
        e.kind = 2;
        e.param[0] = b.target;
        e.param[1] = 0;
        e.param[2] = c.panel;
        e.param[3] = 1;
        g_PlayerEventQueue.push_back(e);
        if (t.controllerKind == kControllerLocalHuman)
            g_LocalHumanChallenged = 1;
        if (CanDecline(b.challenger))
            c.stepsLeft = 0;
    } else if (t.hp > 0) {
        // The 5 star bonus of unit 20029 depends on health really gained, so a heal that restores
        // nothing pays nothing.
        const int healed = Match_HealPlayer(b.target, 1, false, true, false);
        if (healed > 0 && c.unitId == 20029)
            Match_AddStars(b.challenger, 5, 2, -1, false, false);
    } else if (Match_GetStars(c) >= b.cost) {
        // The cost is compared only now, after the yes. With 19 stars against a cost of 20 the
        // last branch runs instead: no stars are taken and the target stays down.
        Match_RemoveStars(b.challenger, b.cost, false);
        if (c.stepsLeft < 1)
            Match_SetPlayerMotion(b.challenger, 1, -1, 1.0f, 1.0f, 1.0f, 1.0f);
        Rule_ResetEffectsOnRevive(b.target);
        // maxHp is read after the effects are reset, so the restored health follows the maximum as
        // it stands by then.
        t.hp = t.maxHp;
        Match_SetPlayerMotion(b.target, 1, -1, 1.0f, 1.0f, 1.0f, 1.0f);
        t.koInBattle = 0;
        t.koMark = 0;
        Match_OnPlayerRevived(b.target);
        Snd_PlayEffect(14);
        Snd_PlayCharacterVoice(c.unitId, 38, c.controllerKind, b.challenger, -1, nullptr, -1.0f, false);
        Snd_PlayCharacterVoice(t.unitId, 5, t.controllerKind, b.target, -1, nullptr, -1.0f, false);
    } else {
        if (c.stepsLeft < 1)
            Match_SetPlayerMotion(b.challenger, 2, -1, 1.0f, 1.0f, 1.0f, 1.0f);
        Snd_PlayEffect(19);
        Snd_PlayCharacterVoice(c.unitId, 45, c.controllerKind, b.challenger, -1, nullptr, -1.0f, false);
        Snd_PlayCharacterVoice(t.unitId, 6, t.controllerKind, b.target, -1, nullptr, -1.0f, false);
    }
    Match_MessageView().SetMessageDuration(10);
    b.active = 0;
    View_ResetCameraPan();
}

} // namespace

void View_StartBattleChallenge(int challenger, int target)
{
    SBattleChallengePrompt& b = g_BattleChallengePrompt;
    // The pair is stored before it is checked. If an earlier prompt were still active, the next
    // update would meet the invalid index and close it.
    b.timer = 0;
    b.choice = -1;
    b.challenger = challenger;
    b.target = target;
    b.decided = 0;
    b.rescue = 0;
    b.cost = 0;
    b.costText.clear();
    if (!Match_IsValidPlayerIndex(challenger) || !Match_IsValidPlayerIndex(target)) {
        // Nothing to ask: the prompt stays closed.
        Eng_DebugLog("  Battle challenge between %d and %d refused\n", challenger, target);
        return;
    }
    if (OnTeam(challenger, target)) {
        b.rescue = 1;
        // The price counts the target's levels above the first, at a rate set by the challenger's
        // unlocks. A level 4 target costs 15, or 12 with unlock 18, or 9 with unlock 19; level 1
        // is free. Unlock 19 is tested first, so it wins when both are held.
        const int perLevel = Match_HasCoopUnlock(challenger, 19) ? 3 : Match_HasCoopUnlock(challenger, 18) ? 4 : 5;
        b.cost = std::max(0, perLevel * (g_Players[size_t(target)].level - 1));
        b.costText = Text_FormatNumbers(View_GetGameMessageText(kRevivalCostMessage).text, b.cost, 0);
    }
    b.active = 1;
    View_MoveCameraTo(Match_GetPlayerUnitPos(challenger, true), 1.0f, 0.05f);
}

void View_UpdateBattleChallenge()
{
    SBattleChallengePrompt& b = g_BattleChallengePrompt;
    if (!b.active)
        return;
    // Checked on each update because the indices go straight into g_Players below.
    if (!Match_IsValidPlayerIndex(b.challenger) || !Match_IsValidPlayerIndex(b.target)) {
        b.active = 0;
        return;
    }
    const int c = b.challenger, t = b.target;
    const CInGamePlayer& cp = g_Players[size_t(c)];
    const CInGamePlayer& tp = g_Players[size_t(t)];
    // Clears the hover of the previous update. A decided answer is not lost by this, as it is
    // applied in the same update that makes it.
    b.choice = -1;
    if (!b.decided) {
        if (b.rescue) {
            // A rescue needs unlock 16 and a target below full health; otherwise it is declined
            // without showing the question.
            if (!Match_HasCoopUnlock(c, 16) || tp.hp >= tp.maxHp) {
                b.choice = 1;
                b.decided = 1;
            }
        } else if (!OnTeam(c, t)) {
            if (Rule_RecordHasStatus(tp, 135)) {
                Snd_PlayEffectWithAnnouncerFallback(89);
                b.choice = 0;
                b.decided = 1;
            } else if (!CanDecline(c) || (Match_IsCoopBoss(cp) && !Rule_RecordHasStatus(cp, 2505)) ||
                       (c >= 4 && cp.unitId == 10002)) {
                // Forced yes: the challenger cannot decline, is a boss without status 2505, or is
                // unit 10002 at index 4 or above.
                b.choice = 0;
                b.decided = 1;
            }
        }
    }
    if (!b.decided) {
        const int w = g_ResolutionWidth, h = g_ResolutionHeight;
        if (!b.rescue)
            Match_MessageView().ShowGameMessage(315, w / 2, h / 2 - 150, -1, true, -1, 0.0f, std::string());
        else if (tp.hp > 0)
            Match_MessageView().ShowGameMessage(316, w / 2, h / 2 - 150, -1, true, -1, 0.0f, std::string());
        else
            Match_MessageView().ShowGameMessage(312, w / 2, h / 2 - 150, -1, true, -1, 0.0f, b.costText);
        const int32_t kind = cp.controllerKind;
        if (kind == kControllerLocalHuman) {
            // One line when the question first waits for a person here: its buttons' places.
            static bool s_Announced = false;
            if (!s_Announced) {
                s_Announced = true;
                const int y = View_PromptButtonRowY(50);
                Eng_DebugLog("Battle challenge of player %d, a person here: player %d, yes at %d,%d, no at %d,%d\n", c,
                             t, w / 2 - 140, y, w / 2 + 140, y);
            }
            int hovered = -1;
            View_HitTestPromptButtons(g_MatchInput, hovered, 140);
            // The hovered button is stored before any click, so choice alone is no answer; it
            // counts only once decided is set.
            b.choice = hovered;
            if (hovered >= 0 && g_MatchInput.leftButton == INPUT_PRESSED && !g_ClickGuard) {
                // Marks the click as used, so that later code testing for a fresh press does not
                // react to it as well.
                g_MatchInput.leftButton = INPUT_HELD;
                b.decided = 1;
            } else if (b.timer > 100 && cp.autoPlay) {
                // Auto-play accepts rescues and declines battles. The timer starts at 0 and rises
                // after each update, so this first happens on the 102nd.
                b.choice = b.rescue ? 0 : 1;
                b.decided = 1;
            }
            if (b.decided) {
                s_Announced = false;
                Eng_DebugLog("Battle challenge of player %d: %s\n", c, b.choice == 0 ? "yes" : "no");
                SendChoice(c, b.choice);
                Snd_PlayEffect(b.choice == 0 ? 1 : 2);
            }
        } else if (kind == kControllerLocalCpu) {
            if (b.timer > 100) {
                b.choice = ComputerChoice(b);
                b.decided = 1;
                SendChoice(c, b.choice);
            }
        } else {
            SGamePacket message{};
            if (Match_ReceiveGameMessage(c, message, kBattleChallengeChannel) &&
                Match_GetMessageWord(message, 0) == kBattleChallengeMessageKind) {
                // Values other than 0 and 1 leave the prompt undecided, and it goes on waiting for
                // a message.
                const int choice = message[8];
                if (choice == 0 || choice == 1) {
                    b.choice = choice;
                    b.decided = 1;
                } else {
                    Eng_DebugLog("  Battle challenge answer of player %d refused: %d\n", c, choice);
                }
            }
        }
    }
    if (b.decided && b.choice == 0) {
        ApplyYes(b);
    } else if (b.decided && b.choice == 1) {
        Match_MessageView().SetMessageDuration(10);
        if (g_GameMode == GameModeCandy)
            g_Players[size_t(c)].candyExchanged = 0;
        b.active = 0;
    }
    ++b.timer;
}

int View_PromptButtonRowY(int dy)
{
    const int h = g_ResolutionHeight;
    const float scale = View_GetCameraScale();
    // With height 1080, dy 50 and scale 1: 540 + 29 + 50 + 46 = 665, below the limit of 860. The
    // product 29.9988 is truncated to 29. A scale of zero or less is replaced by 1 to keep the
    // division valid.
    const int y = h / 2 - int(float(h - 720) * -0.08333f) + dy + int(46.0f / (scale > 0.0f ? scale : 1.0f));
    return std::min(y, h - 220);
}

void View_HitTestPromptButtons(const SInputState& input, int& out, int dx)
{
    out = -1;
    View_DragCamera();
    const int y = View_PromptButtonRowY(50);
    for (int i = 0; i < 2; ++i) {
        // The second centre lies 280 right of the first, so the pair is centred only for dx 140.
        // At width 1280 the centres are then 500 and 780, hit from 425 to 575 and from 705 to 855.
        // While the network sync is not idle neither button is hit, which also holds back clicks.
        const int x = g_ResolutionWidth / 2 - dx + 280 * i;
        if (x - 76 < input.mouseX && input.mouseX < x + 76 && y - 60 < input.mouseY && input.mouseY < y + 64 &&
            Match_IsNetworkSyncIdle())
            out = i;
    }
}
