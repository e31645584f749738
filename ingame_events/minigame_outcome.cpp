/*
 * Turns a minigame's result into its effect on the player who played it. The outcome type selects
 * one branch, which changes the player, the board or the event queue and may replace the default
 * popup, value, voice and class. The common tail then shows the popup over the portrait, speaks
 * the voice and logs the result. A branch that cannot take effect still reaches the tail, usually
 * with the "not possible" popup, so the player gets a response either way.
 */
#include "ingame_events/minigame_outcome.h"

#include <algorithm>

#include "board/field_info.h"
#include "engine/debug_log.h"
#include "engine/random.h"
#include "ingame_events/board_event_services.h"
#include "match/presentation/match_popup_view.h"
#include "match/state/card_id_mappings.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/minigame_base.h"
#include "match/state/player_event.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/status_effect.h"
#include "match/turn_hooks.h"
#include "rules/damage_rules.h"
#include "rules/status_effects.h"
#include "shell/base/display_state.h"
#include "shell/seasonal_events.h"
#include "sound/character_voices.h"
#include "sound/effect_table.h"

namespace {

// Both markers are negative to stay apart from the real voice numbers used here: this one
// suppresses the voice, the next leaves the choice to the final outcome class.
constexpr int32_t kNoVoice = -2;
constexpr int32_t kByClass = -1;
constexpr int32_t kNotPossiblePopup = 7;
constexpr int32_t kSpringEventId = 2;
constexpr int32_t kBlackCatUnit = 10021;

// Classes 0 to 2 use up one random draw each; any other class gets voice 85 without drawing.
int32_t VoiceOfClass(int32_t outcomeClass)
{
    switch (outcomeClass) {
    case 0: {
        static const int32_t kGood[3] = {44, 32, 43};
        return kGood[Eng_RandomInt(0, 2)];
    }
    case 1: return Eng_RandomInt(0, 1) == 0 ? 45 : 35;
    case 2: return Eng_RandomInt(0, 1) == 0 ? 37 : 42;
    default: return 85;
    }
}

bool IsBoardPanel(int32_t index)
{
    // The negative test has to come before the cast, which would turn -1 into a huge index.
    return index >= 0 && size_t(index) < g_Board.panels.size() && g_Board.panels[size_t(index)].IsPanel();
}

void ApplyStatus(int32_t player, int32_t cardId)
{
    Rule_ApplyStatusEffect(Rule_MakeStatusEffect(cardId, 99, player, -1, 1), player, true, 999);
}

// The spring event's encounter: the part is found and the part chance lowered by the parts found.
void FindSpringPart(int32_t opponent)
{
    // The cast yields null when the event is absent or of another type, and then nothing is
    // recorded.
    auto* spring = dynamic_cast<CQZAEvent_Spring2018*>(Season_GetEventById(kSpringEventId));
    if (!spring)
        return;
    // Counted before the new bit is set, so a part found for the first time is not yet included.
    int32_t found = 0;
    for (int32_t part = 0; part < 4; ++part)
        found += spring->IsSlotSet(part) ? 1 : 0;
    // The stand-in keeps the parts as bits 0..3 of its third word and the chance as its first.
    spring->words[2] |= int64_t(1) << opponent;
    // The division drops the last digit before the reduction: a counter of 537 with one part
    // already found becomes 530 - 80 - 95 = 355.
    const int32_t c = spring->GetCounter();
    spring->words[0] = (c / 10) * 10 - 80 * found - 95;
}

} // namespace

// Returns the class that really applied, which can differ from the one passed in: a heal that
// restores nothing, a discard without a card and a missing hyper card all become class 2. Callers
// that go on using the class should take the returned one.
int32_t Evt_ApplyMinigameOutcome(CMinigame_Base& game, int32_t type, int32_t outcomeClass)
{
    CInGamePlayer* p = Match_GetPlayer(game.m_Player);
    // The type indexes the 14-entry popup table below, so this bound and the table must grow
    // together. A rejected call has no effect, popup or voice.
    if (!p || type < 0 || type > 13)
        return outcomeClass;
    const int32_t player = game.m_Player;
    static const int32_t kPopups[14] = {22, 12, 0, 14, 15, 13, 4, 16, 17, 18, 1, 19, 20, 21};
    int32_t popup = kPopups[type];
    int32_t value = -1;
    int32_t voice = kByClass;
    switch (type) {
    case 0:
        Snd_PlayEffect(20);
        // Each opponent has its own popup, counted up from 22, so opponent 3 shows 25.
        popup = 22 + game.m_Opponent;
        // The opponent number becomes a bit position in the event's parts, hence the 0..3 limit.
        // Players not controlled by the local human leave the event untouched.
        if (p->controllerKind == kControllerLocalHuman && game.m_Opponent >= 0 && game.m_Opponent <= 3)
            FindSpringPart(game.m_Opponent);
        break;
    case 1: {
        // Levels 0 and 1 give 6 and 12 stars; from level 2 on it stays at 18.
        const int32_t n = 6 * std::min(p->level + 1, 3);
        Match_AddStars(player, n, 1, -1, true, true);
        Snd_PlayEffect(20);
        value = n;
        voice = 20;
        break;
    }
    case 2:
        value = Match_HealPlayer(player, 2, false, false, true);
        // With nothing healed the class drops to 2 and the voice is left to be chosen from it
        // after the switch.
        if (value > 0)
            voice = kNoVoice;
        else
            outcomeClass = 2;
        break;
    case 3:
    case 4:
        ApplyStatus(player, type == 3 ? 1102 : 1103);
        Snd_PlayEffect(19);
        break;
    case 12:
    case 13:
        ApplyStatus(player, type == 12 ? 1104 : 1105);
        Snd_PlayEffect(type == 12 ? 20 : 8);
        break;
    case 5: {
        // Nothing happens to the player here: the event is queued with the current panel and takes
        // effect when the queue is processed.
        SPlayerEvent e;
        e.player = player;
        e.kind = 8;
        e.param[0] = p->panel;
        e.param[2] = 1;
        g_PlayerEventQueue.push_back(e);
        voice = Eng_RandomInt(0, 1) == 0 ? 38 : 39;
        break;
    }
    case 6:
        if (game.m_HandCardIndex >= 0 && size_t(game.m_HandCardIndex) < p->hand.size()) {
            // Copied because the entry is erased from the hand two steps later.
            const SHandCard card = p->hand[size_t(game.m_HandCardIndex)];
            Match_DiscardCard(card.cardId, player, 3, card.toDiscard != 0);
            p->hand.erase(p->hand.begin() + game.m_HandCardIndex);
            Snd_PlayEffect(25);
            value = 1;
            // This unit also takes 1 damage for the discard, and the usual voice is dropped.
            if (p->unitId == kBlackCatUnit) {
                Rule_DamagePlayer(player, player, 1, false, false, true, true, false);
                Snd_PlayEffect(24);
                voice = kNoVoice;
            }
        } else {
            popup = kNotPossiblePopup;
            outcomeClass = 2;
        }
        break;
    case 7:
        Match_AddPlayerWins(*p, 1, true);
        Snd_PlayEffect(20);
        value = 1;
        break;
    case 8:
        // The index is checked before the panel is read. A panel that already holds a bomb keeps
        // it with its countdown unchanged.
        if (IsBoardPanel(game.m_Panel) && !g_Board.panels[size_t(game.m_Panel)].bomb.present) {
            SPanelBomb& bomb = g_Board.panels[size_t(game.m_Panel)].bomb;
            bomb.present = 1;
            bomb.countdown = int16_t(game.m_BombCount);
            Evt_InitPanelBombMotion(bomb.motion);
            Snd_PlayEffect(9);
        } else {
            popup = kNotPossiblePopup;
        }
        break;
    case 9:
        if (IsBoardPanel(game.m_Destination)) {
            // Both fields are set first, so the step call and the camera's position lookup below
            // run with the player already at the destination.
            p->panel = p->nextPanel = game.m_Destination;
            Match_OnPlayerStepOnPanel(player);
            View_MoveCameraTo(Match_GetPlayerUnitPos(player, true), 1.0f, 0.05f);
            Snd_PlayEffect(17);
            Snd_PlayEffectWithAnnouncerFallback(87);
            voice = 10;
        } else {
            popup = kNotPossiblePopup;
        }
        break;
    case 10:
        // The popup shows what the damage call returns, not the 2 that was asked for.
        value = Rule_DamagePlayer(player, player, 2, false, false, true, true, false);
        Snd_PlayEffect(32);
        Snd_PlayEffect(24);
        voice = kNoVoice;
        break;
    case 11:
        // Card id 0 means there is no card to give.
        if (game.m_HyperCard != 0) {
            SHandCard card;
            card.cardId = game.m_HyperCard;
            card.flipped = 0;
            card.toDiscard = 0;
            Db_GiveCardToPlayer(player, card, -1);
            Snd_PlayEffect(20);
        } else {
            popup = kNotPossiblePopup;
            outcomeClass = 2;
        }
        break;
    default: break;
    }
    const float s = std::min(g_ScaleX, g_ScaleY);
    SVector3 at;
    at.x = float(game.m_PortraitX);
    // The popup sits 40 layout units above the portrait's centre; at scale 1.5 that is 60 pixels.
    at.y = float(game.m_PortraitY) - 40.0f * s;
    at.z = 0.0f;
    Match_PopupView().AddPopup(popup, value, player, at, 2, 1980, true);
    // Resolved only now because a branch above may have changed the class.
    if (voice == kByClass)
        voice = VoiceOfClass(outcomeClass);
    if (voice != kNoVoice)
        Snd_PlayCharacterVoice(p->unitId, voice, p->controllerKind, player, -1, nullptr, -1.0f, false);
    Eng_DebugLog("Minigame outcome: type %d class %d for player %d (popup %d, value %d)\n", type, outcomeClass,
                 player, popup, value);
    return outcomeClass;
}
