/*
 * Turns boss action codes into slots of card, event and shown card, and answers from those slots:
 * the action's name, whether the boss may act, and what happens when it does. The slots come from
 * one table that is built on first use and only read afterwards. Functions that take a boss index
 * resolve it to a player through BossPlayer, where -1 means there is no usable player record.
 * Marking and clearing a danger area both go through AreaRadius, so the two calls must be given
 * the same action code. Execution changes player state directly or appends to the global player
 * event queue.
 */
#include "seasonal/coop_boss_actions_stub.h"

#include <map>
#include <vector>

#include "board/field_names.h"
#include "board/highlight_groups.h"
#include "board/panel.h"
#include "database/card_def.h"
#include "database/unit_def.h"
#include "engine/debug_log.h"
#include "match/state/match_globals.h"
#include "match/state/player_accessors.h"
#include "match/state/player_event.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/recent_cards.h"
#include "match/state/unit_motions.h"
#include "match/state/match_camera.h"
#include "rules/card_effects.h"
#include "rules/damage_rules.h"
#include "rules/status_effects.h"
#include "seasonal/coop_boss_controller_stub.h"
#include "sound/effect_table.h"

namespace {

// Entries are assigned by key, so the order of the blocks is free as long as no code appears
// twice; a repeated code would silently keep its last slot.
std::map<int32_t, SCoopActionSlot> BuildActionTable()
{
    std::map<int32_t, SCoopActionSlot> t;
    const auto card = [&t](int32_t code, int32_t id) { t[code] = {id, 0, id}; };
    // Both ends are inclusive and cards rise in step with codes: run(16, 21, 2503) gives 16 card
    // 2503 and 21 card 2508.
    const auto run = [&card](int32_t first, int32_t last, int32_t firstCard) {
        for (int32_t code = first; code <= last; ++code)
            card(code, firstCard + (code - first));
    };
    t[-1] = {0, 0, 0};
    for (const auto& [code, id] : std::vector<std::pair<int32_t, int32_t>>{
             {0, 251}, {4, 253}, {5, 140}, {7, 132}, {8, 107}, {9, 101}, {10, 127}, {11, 261}, {13, 125}})
        card(code, id);
    // Slots with an event but no shown card are not logged as used cards, and the blocking
    // statuses in Season_CanCoopBossAct do not stop them.
    t[1] = {0, 21, 0};
    t[2] = {0, 16, 0};
    t[3] = {0, 19, 0};
    t[6] = {0, 17, 0};
    t[22] = {0, 21, 2509};
    // The one code whose played card differs from the shown one: 135 is resolved, 2529 is logged
    // and named.
    t[39] = {135, 0, 2529};
    t[92] = {0, 0, 0};
    t[94] = {0, 0, 111};
    card(12, 2538);
    card(14, 2502);
    card(15, 2515);
    run(16, 21, 2503);
    card(23, 2520);
    for (const auto& [code, id] : std::vector<std::pair<int32_t, int32_t>>{
             {24, 2510}, {25, 2512}, {26, 2513}, {27, 2514}, {28, 2516}, {29, 2517}, {30, 2518}, {31, 2520}})
        card(code, id);
    for (const auto& [code, id] : std::vector<std::pair<int32_t, int32_t>>{
             {32, 2521}, {33, 2523}, {34, 2524}, {35, 2525}, {36, 2526}, {37, 2527}, {38, 2528}})
        card(code, id);
    card(40, 2530);
    card(41, 2531);
    card(42, 2543);
    run(43, 45, 2532);
    card(46, 2536);
    card(47, 2535);
    card(48, 2537);
    run(49, 51, 2539);
    run(52, 56, 2549);
    run(57, 58, 2554);
    card(59, 2556);
    run(60, 62, 2558);
    run(63, 65, 2561);
    run(66, 68, 2564);
    card(69, 2568);
    card(70, 2569);
    run(71, 74, 2572);
    run(75, 76, 2577);
    card(77, 2579);
    run(78, 82, 2581);
    run(83, 84, 2589);
    card(85, 2587);
    run(86, 90, 2591);
    card(91, 2597);
    card(93, 2601);
    return t;
}

const std::map<int32_t, SCoopActionSlot>& Table()
{
    // Built by the first caller and kept until the program ends, so references into it stay valid.
    static const std::map<int32_t, SCoopActionSlot> table = BuildActionTable();
    return table;
}

int BossPlayer(int32_t bossIndex)
{
    // The index has to be checked first because it is used directly on bossPlayers, which must
    // hold an entry for each listed boss.
    if (!Season_IsCoopBossIndex(bossIndex))
        return -1;
    const int32_t player = g_CoopBossController.bossPlayers[size_t(bossIndex)];
    return Match_IsValidPlayerIndex(player) ? player : -1;
}

std::string CardName(int32_t cardId)
{
    const SCardDef* def = cardId != 0 ? Db_FindCard(cardId) : nullptr;
    return def && def->texts.size() > 1 ? def->texts[1].name.text : std::string();
}

void Shrug(int boss)
{
    Match_SetPlayerMotion(boss, 2, -1, 1.0f, 1.0f, 1.0f, 1.0f);
    Snd_PlayEffect(19);
}

void QueueEvent(int32_t kind, int player, int32_t extra)
{
    SPlayerEvent e;
    e.kind = kind;
    e.player = player;
    e.extra = extra;
    g_PlayerEventQueue.push_back(e);
}

// The living foes of the boss within the range of its panel.
std::vector<int32_t> FoesAround(int boss, int range)
{
    std::vector<int32_t> foes;
    const CInGamePlayer& b = g_Players[size_t(boss)];
    for (int32_t d : Match_ListPlayersInRange(b, range, true, true))
        if (!Match_IsSameTeam(b, d))
            foes.push_back(d);
    return foes;
}

int AreaRadius(int32_t action)
{
    // Radius 0 doubles as "not an area action"; marking and clearing both return early on it.
    switch (action) {
    case 24: case 26: case 30: return 1;
    case 55: case 56: case 65: case 66: return 2;
    case 46: return 3;
    default: return 0;
    }
}

} // namespace

SCoopActionSlot Season_GetCoopBossActionSlot(int32_t action)
{
    const auto it = Table().find(action);
    return it == Table().end() ? SCoopActionSlot() : it->second;
}

int32_t Season_GetCoopBossActionCard(int32_t action)
{
    return Season_GetCoopBossActionSlot(action).cardId;
}

std::string Season_GetCoopBossActionName(int32_t action)
{
    static const std::map<int32_t, int> kFieldEvents = {{1, 5}, {2, 2}, {3, 4}, {6, 7}};
    const auto event = kFieldEvents.find(action);
    // These codes have no shown card, so without this lookup their names would come out empty.
    if (event != kFieldEvents.end())
        return Board_GetFieldEventTexts(event->second).name.text;
    if (Table().find(action) == Table().end())
        return std::string();
    return CardName(Season_GetCoopBossActionSlot(action).shownCard);
}

int32_t Season_GetCoopBossUnitId(int32_t bossType)
{
    return bossType >= 1 && bossType <= 3 ? 10026 + bossType : 10026;
}

std::string Season_GetCoopBossTypeName(int32_t bossType)
{
    if (bossType < 0 || bossType > 3)
        return std::string();
    return Db_GetUnitName(Season_GetCoopBossUnitId(bossType), false);
}

bool Season_CanCoopBossAct(int32_t bossIndex, int32_t action, bool consume)
{
    const int boss = BossPlayer(bossIndex);
    // BossPlayer returns -1 both for an index that is no boss and for a boss without a valid
    // player. The separate index test tells them apart: the first may not act, the second may.
    if (!Season_IsCoopBossIndex(bossIndex) || (boss >= 0 && Match_IsKnockedOut(g_Players[size_t(boss)])))
        return false;
    if (action == 92 || Season_GetCoopBossActionSlot(action).shownCard == 0 || boss < 0)
        return true;
    // The loop stops at the first status found, so a boss holding both is refused on two consuming
    // calls: the first removes 2618, the second 2634.
    for (int32_t status : {2618, 2634})
        if (Rule_HasStatusEffect(boss, status)) {
            if (consume)
                Rule_RemoveStatusEffect(boss, status);
            return false;
        }
    return true;
}

void Season_FocusCoopBoss(int32_t bossIndex)
{
    const int boss = BossPlayer(bossIndex);
    if (boss < 0) {
        View_MoveCameraTo(Board_Vector(0.0f, 0.0f, 0.0f), 2.0f, 0.02f);
        return;
    }
    View_MoveCameraTo(Match_GetPlayerUnitPos(boss, true), 0.6f, 0.01f);
    Match_SetPlayerMotion(boss, 8, 400, 1.0f, 1.0f, 1.0f, 1.0f);
}

void Season_MarkCoopBossActionArea(int32_t bossIndex, int32_t action)
{
    const int boss = BossPlayer(bossIndex);
    const int radius = AreaRadius(action);
    if (boss < 0 || radius == 0)
        return;
    Board_SetHighlightGroup(6, Board_CollectPanelsInArea(AreaSquare, g_Players[size_t(boss)].panel, radius, -1), true,
                            false, Board_MakeHighlightColour(1.0f, 1.0f, 0.25f, 0.2f, true));
}

void Season_ClearCoopBossActionArea(int32_t bossIndex, int32_t action)
{
    const int boss = BossPlayer(bossIndex);
    if (AreaRadius(action) == 0)
        return;
    // These groups do not depend on the boss's player, so they are cleared even when it can no
    // longer be resolved.
    for (int group : {6, 7, 8})
        Board_ClearHighlight(group);
    if (boss < 0)
        return;
    for (size_t i = 0; i < g_Players.size(); ++i)
        if (int(i) != boss && Match_IsSameTeam(g_Players[size_t(boss)], int(i)) && i + 2 < size_t(kHighlightGroupCount))
            Board_ClearHighlight(int(i) + 2);
}

void Season_ExecuteCoopBossAction(int32_t bossIndex, int32_t action, int32_t target,
                                  const uint8_t (&params)[kPackedCardEffectRollBytes])
{
    const int boss = BossPlayer(bossIndex);
    if (boss < 0)
        return;
    const SCoopActionSlot slot = Season_GetCoopBossActionSlot(action);
    // Logged before the switch, so actions that end early, do nothing or shrug still count as used
    // cards.
    if (slot.shownCard != 0)
        Match_LogUsedCard(slot.shownCard, boss);
    const int32_t level = g_CoopBossController.bossLevel;
    switch (action) {
    case 14:
        return;
    case 17:
    case 26: {
        const std::vector<int32_t> foes = FoesAround(boss, action == 17 ? 0 : 1);
        if (foes.empty()) {
            Shrug(boss);
            return;
        }
        // Action 17 deals a flat 2. Action 26 grows with the number of foes and deals the full
        // amount to each: at level 2 with 3 foes, (2 + 1) * 3 = 9 apiece, 27 in all. The list is
        // taken before any damage, so the amount is the same for all of them.
        const int32_t amount = action == 17 ? 2 : (level + 1) * int32_t(foes.size());
        for (int32_t d : foes)
            Rule_DamagePlayer(boss, d, amount, false, true, true, true, false);
        Snd_PlayEffect(24);
        return;
    }
    case 35:
        Match_HealPlayer(boss, 1, false, true, false);
        Match_SetPlayerMotion(boss, 1, -1, 1.0f, 1.0f, 1.0f, 1.0f);
        Snd_PlayEffect(14);
        return;
    case 41:
        QueueEvent(73, boss, 207);
        return;
    case 62:
        QueueEvent(71, boss, 0);
        return;
    default:
        break;
    }
    // The rest: a plain card used on the target, or the player event of the code's slot.
    const bool plainCard = slot.cardId != 0 && (action < 12 || action == 13 || action == 16 || action == 39 || action > 94);
    const CInGamePlayer* t = Match_GetPlayer(target);
    // The only path that reads params. Target -1 or an untargetable player falls through to the
    // checks below.
    if (plainCard && t && Match_IsPlayerTargetable(*t)) {
        Rule_ResolveCardEffect(boss, slot.cardId, Rule_UnpackCardEffectRoll(params));
        return;
    }
    if (slot.eventKind != 0) {
        QueueEvent(action == 22 ? 21 : slot.eventKind, boss, 0);
        return;
    }
    // A plain card that found no targetable target ends quietly here, without the shrug.
    if (plainCard)
        return;
    // Reached by codes with neither an event nor a plain card. Action 24 has card 2510 but is not
    // in the plain card list, so it ends here.
    Eng_DebugLog("Co-op: the scripted boss does not carry out action %d.", action);
    Shrug(boss);
}
