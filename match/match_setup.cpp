/*
 * Takes the global match state from whatever the last match left to the start of a new or resumed
 * one. Match_SetupNewMatch drives the rest in a fixed order: shared state is cleared, the board is
 * built from g_MatchFieldNumber, the draw pile is made, the player records are reset and dealt
 * from it, and the players are put on their panels. Online bookkeeping follows, and a resume
 * snapshot goes on last, over the fresh state. The helpers work directly on g_Players, g_Board and
 * g_MatchState, so their order matters.
 */
#include "match/match_setup.h"

#include "match/pause_menu.h"

#include <algorithm>
#include <set>

#include "board/field_info.h"
#include "board/field_names.h"
#include "board/highlight_groups.h"
#include "database/card_def.h"
#include "match/campaign_stage_rules.h"
#include "match/coop_boss_turn_calls.h"
#include "match/match_chat_calls.h"
#include "match/match_event_calls.h"
#include "match/online_match_calls.h"
#include "match/pet_inventory_calls.h"
#include "match/state/coop_profile_calls.h"
#include "match/state/game_event_stack.h"
#include "match/state/card_id_mappings.h"
#include "match/effect_particles.h"
#include "match/presentation/match_message_view.h"
#include "match/presentation/match_stage_lights_view.h"
#include "match/presentation/match_view_lifecycle.h"
#include "match/stage_music.h"
#include "match/state/candy_exchange_records.h"
#include "match/state/match_object_pool.h"
#include "database/unit_def.h"
#include "engine/debug_log.h"
#include "engine/random.h"
#include "match/core_hooks.h"
#include "match/state/match_music.h"
#include "match/state/board_setup_utils.h"
#include "match/state/campaign_match_setup.h"
#include "match/state/match_achievements.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/norma_goals.h"
#include "match/state/online_session.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_records.h"
#include "match/state/player_resources.h"
#include "match/state/player_voice_lists.h"
#include "match/state/recent_cards.h"
#include "match/state/room_match_setup_stub.h"
#include "match/turn_bookkeeping.h"
#include "online/steam/steam_services.h"
#include "platform/win32/program_options.h"
#include "rules/field_effects.h"
#include "rules/orbit_icons.h"
#include "rules/rule_counters.h"
#include "rules/status_effects.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/window_services.h"
#include "shell/community_flags.h"
#include "shell/game_globals.h"
#include "shell/save_data.h"
#include "shell/screen_fade.h"
#include "sound/character_voices.h"
#include "sound/music_player.h"
#include "sound/voice_tables.h"
#include "text/font_slots.h"

namespace {

constexpr int32_t kHyperPlaceholder = 1;
constexpr int32_t kChocolateCard = 1100;
// Stands in for deck cards the card table does not hold, so the pool keeps its size and the card
// order still fits it.
constexpr int32_t kFillerCard = 150;

// A unit the table does not hold gives 0, without a null read; ResetRecordForMatch logs that case
// itself.
int32_t UnitHp(int32_t unit)
{
    const SUnitDef* def = Db_FindUnit(unit);
    return def ? def->maxHp : 0;
}

// The deck card as the pool takes it: a card the card table does not hold (a room or a peer sent
// it) becomes the filler card.
int32_t CheckedDeckCard(int32_t card, size_t player)
{
    if (Db_FindCard(card))
        return card;
    Eng_DebugLog("Refused deck card %d of player %d; card %d takes its place.\n", card, int(player), kFillerCard);
    return kFillerCard;
}

// True when order[0..n-1] holds every index below n once.
bool IsPermutation(const uint8_t* order, size_t n)
{
    // With n entries all below n and none repeated, each index must occur: 2, 0, 1 passes for n =
    // 3, and 0, 0, 1 stops at the second 0. The caller's array must hold at least n bytes.
    std::vector<bool> seen(n, false);
    for (size_t i = 0; i < n; ++i) {
        // The range test comes first because seen has only n entries.
        if (order[i] >= n || seen[order[i]])
            return false;
        seen[order[i]] = true;
    }
    return true;
}

// 1 or 2 on the final stage of the campaign with enough stages cleared; 0 otherwise.
int FinalStageLook()
{
    if (g_MatchFieldNumber != 19 || !g_IsCampaignStage || g_CampaignStageId != 1150)
        return 0;
    int cleared = 0;
    bool finalCleared = false;
    for (const SStageProgress& s : g_SaveData.StageProgress)
        if (s.stageId >= 1000 && s.stageId <= 1199 && s.mark >= 7) {
            ++cleared;
            if (s.stageId == 1150)
                finalCleared = true;
        }
    // Thirteen cleared stages are enough at any difficulty. Twelve are enough only at difficulty 3
    // while stage 1150 itself is not among them, so the final stage can have this look before it
    // is first cleared.
    if (cleared >= 13 || (cleared >= 12 && !finalCleared && g_SaveData.CampaignDifficulty == 3)) {
        const bool local101 = Match_IsValidPlayerIndex(g_LocalPlayer) && g_Players[size_t(g_LocalPlayer)].unitId == 101;
        return local101 ? 2 : 1;
    }
    return 0;
}

void ClearPanelsForMatch()
{
    // The route records run parallel to the panels: the list is emptied here and gets one record
    // per panel in the loop, so a panel's index also finds its record.
    g_PanelRouteRecords.clear();
    for (CPanel& panel : g_Board.panels) {
        panel.card = SPanelCard();
        panel.card.owner = -1;
        panel.cardObjects.clear();
        panel.bomb = SPanelBomb();
        panel.placement = SPanelPlacement();
        g_PanelRouteRecords.emplace_back();
        // Minigame panels are turned into plain ones for the match. This has to follow
        // Board_InitBoard, which sets up the board being changed.
        if (panel.GetBaseKind() == PanelMinigame)
            panel.SetBaseKind(PanelPlain);
    }
}

void SetDieBias(CInGamePlayer& p, size_t index)
{
    // The value 3 is the default for everyone; only computer players on a campaign stage go on to
    // get another one.
    for (int32_t& bias : p.dieBias)
        bias = 3;
    if (!g_IsCampaignStage || !Match_IsComputerControlled(p, false))
        return;
    const int32_t difficulty = g_SaveData.CampaignDifficulty;
    if (difficulty == 0 || difficulty == 1 || difficulty == 3) {
        // Difficulty 0 gives 1, 1 gives 3 and 3 gives 5, the same for all the biases. Any other
        // difficulty falls through to the unit's own table below.
        const int32_t level = difficulty == 0 ? 1 : difficulty == 1 ? 3 : 5;
        for (int32_t& bias : p.dieBias)
            bias = level;
        return;
    }
    const SUnitDef* def = Db_FindUnit(p.unitId);
    if (!def)
        return;
    // Seats past the fourth have no entry in g_CampaignSkillTiers and use tier 0; the clamp keeps
    // a stored tier inside the columns of the unit's table.
    const int tier = std::clamp(index < 4 ? g_CampaignSkillTiers[index] : 0, 0, kDieBiasTiers - 1);
    // The record's rows: move, star gain, star loss, revival, attack, defence, evasion; the
    // player's levels: move, star gain, star loss, attack, defence, evasion, revival.
    static const int kRowOfLevel[7] = {DIE_BIAS_MOVE,    DIE_BIAS_STAR_GAIN, DIE_BIAS_STAR_LOSS, DIE_BIAS_ATTACK,
                                       DIE_BIAS_DEFENCE, DIE_BIAS_EVASION,   DIE_BIAS_REVIVAL};
    // The two orders differ from index 3 on: level 3 reads the attack row and level 6 the revival
    // row. Copying the rows straight across would mix up the biases.
    for (int level = 0; level < 7; ++level)
        p.dieBias[level] = def->dieBias[kRowOfLevel[level]][tier];
}

// The test set-up of --snowball-start: in the snow-castle mode the first local seat gets the snow
// of a fight and plays first, and the first computer stands on a free panel four panels away from
// it with 7 snow; with --snowball-cards the seat also holds the two snowball cards. Online every copy given the
// option changes the same seats: the first person's of any machine and the first computer's (the
// next person's when people sit in every seat). --snowball-start=K takes the K-th person's seat
// (from 0) in place of the first, so that a member's person can throw.
void PlaceForSnowballStart()
{
    if (g_GameMode != GameModeSnowCastle)
        return;
    const bool online = g_OnlineSession;
    // Counts down over the persons' seats only: with 1, the first person is passed over and leaves
    // 0, and the second one matches.
    int skip = Win32_GetProgramOptions().snowballStartPerson;
    const auto local = std::find_if(g_Players.begin(), g_Players.end(), [online, &skip](const CInGamePlayer& p) {
        const bool person =
            p.controllerKind == kControllerLocalHuman || (online && p.controllerKind == kControllerRemoteHuman);
        return person && skip-- == 0;
    });
    auto cpu = std::find_if(g_Players.begin(), g_Players.end(), [online](const CInGamePlayer& p) {
        return p.controllerKind == kControllerLocalCpu || (online && p.controllerKind == kControllerRemoteCpu);
    });
    if (local == g_Players.end()) {
        Eng_DebugLog("Snowball start: no person's seat %d\n", Win32_GetProgramOptions().snowballStartPerson);
        return;
    }
    if (online && cpu == g_Players.end()) {
        // People in every seat: the next person's seat stands four panels away.
        const auto seats = g_Players.begin() + std::ptrdiff_t(std::min<size_t>(4, g_Players.size()));
        // The search begins after the chosen seat, stays within the first four and does not wrap
        // round.
        const auto next = local < seats ? std::find_if(local + 1, seats, [](const CInGamePlayer& p) {
            return p.controllerKind == kControllerLocalHuman || p.controllerKind == kControllerRemoteHuman;
        }) : seats;
        if (next != seats)
            cpu = next;
    }
    // Nothing has been changed up to here, so without a second seat the match stays as it was set
    // up.
    if (cpu == g_Players.end())
        return;
    local->snow = local->shownSnow = 10;
    // The seat plays first, so that no computer has moved away before its first action choice.
    for (size_t i = 0; i < g_Players.size() && i < 4; ++i)
        if (g_Players[i].turnSlot == 0 && &g_Players[i] != &*local) {
            // Swapping keeps the turn slots distinct: if the chosen seat had slot 2, the player
            // who had slot 0 now has 2. When the seat already has slot 0, the condition matches
            // nobody.
            std::swap(g_Players[i].turnSlot, local->turnSlot);
            break;
        }
    if (Win32_GetProgramOptions().snowballCards) {
        // The snowball fight's attack and reflect cards (1110, 1111), face down like dealt ones,
        // and the level (2) and stars (10 each) that playing them asks.
        local->level = std::max<int32_t>(local->level, 2);
        local->stars = local->shownStars = std::max<int32_t>(local->stars, 20);
        for (int32_t card : {1110, 1111})
            Db_GiveCardToPlayer(int(local - g_Players.begin()), SHandCard{card, 0, 1}, -1);
        Eng_DebugLog("Snowball start: player %d holds cards 1110 and 1111\n", int(local - g_Players.begin()));
    }
    for (int32_t panel : Board_CollectPanelsInArea(1, local->panel, 4, 4)) {
        // The index is checked before it is used on the panel list, and entries that are not real
        // panels are passed over.
        if (panel < 0 || size_t(panel) >= g_Board.panels.size() || !g_Board.panels[size_t(panel)].IsPanel())
            continue;
        // Occupied panels are skipped, so the first free one is taken. The players must already be
        // on their panels for this test and for the search around local->panel.
        if (std::any_of(g_Players.begin(), g_Players.end(), [panel](const CInGamePlayer& p) { return p.panel == panel; }))
            continue;
        // Both fields are set together, so no move from the old panel is left pending.
        cpu->panel = cpu->nextPanel = panel;
        // An odd count, so that a hit on it hands snow out and loses one.
        cpu->snow = cpu->shownSnow = 7;
        Eng_DebugLog("Snowball start: player %d has 10 snow, player %d stands on panel %d with 7\n",
                     int(local - g_Players.begin()), int(cpu - g_Players.begin()), panel);
        return;
    }
}

// Clears what a match adds to a record. The unit, deck, controller, home slot and turn slot are
// chosen before the match and are not assigned here; several lines below depend on them.
void ResetRecordForMatch(size_t index, bool resume)
{
    CInGamePlayer& p = g_Players[index];
    const int player = int(index);
    p.playerIndex = int32_t(index);
    if (p.unitId != 0 && !Db_FindUnit(p.unitId))
        Eng_DebugLog("Player %d has unit %d, which the unit table does not hold.\n", player, p.unitId);
    p.hp = p.maxHp = UnitHp(p.unitId);
    p.reviveNeed = 1;
    p.level = index < 4 ? Win32_GetProgramOptions().startLevel : 0; // 0 but for a test setting
    // Unit 20013 gets type 11 except in the co-op mode, where it has type 1 like the others.
    p.normaType = p.unitId == 20013 && g_GameMode != GameModeCoopBoss ? 11 : 1;
    p.stars = p.shownStars = p.wins = p.bossDefeats = 0;
    p.motionActive = 0;
    p.markedPanel = -1;
    p.hand.clear();
    // The hand was emptied just above, so each of the first four seats starts with one fresh card.
    // On a new match this needs g_DrawPile to be built already.
    if (index < 4)
        Db_GiveCardToPlayer(player, Match_DrawFromPile(player, false), -1);
    // Only the current value drops; maxHp keeps the unit's full amount from above.
    if (p.unitId == 10022)
        p.hp = 1;
    p.statusEffects.clear();
    p.cardsUsed = p.trapHits = p.timesKnockedOut = p.trapsSteppedOn = 0;
    p.chainCount = p.slideCount = p.koInBattle = p.koMark = 0;
    p.movePlan.clear();
    p.pendingNorma = p.normaTally = p.koStreak = p.koWithMark = 0;
    p.neverAtOwnHome = 1;
    p.autoPlay = 0;
    p.autoTurns = 0;
    p.takeoverMember = -1;
    for (int32_t& c : p.challengeCounters)
        c = 0;
    p.icySlides = p.presentsReceived = 0;
    p.gavePresent = 0;
    p.resultsBonus = 0;
    p.knockedOutBy.clear();
    p.chipsBanked = p.chipsCarried = p.chipsShown = 0;
    p.candies.clear();
    if (g_GameMode == GameModeCandy)
        Match_ResetCandyEvents();
    Match_ClearSnow(player);
    p.eventVariables.Reset();
    p.drawOnBoard = 1;
    p.carriedObjects.clear();
    p.floatingTexts.clear();
    p.voiceState.Reset();
    Match_GetIdleClock(p).Clear();
    // Zeroed first, so offline players and seats with no lobby entry do not keep an id from an
    // earlier match. Lobby members are matched to players by the same index.
    p.steamId = 0;
    if (g_OnlineSession && index < g_LobbyMembers.size())
        p.steamId = g_LobbyMembers[index].steamId;
    // One counter for each player in the list at this point, indexed by player; both lists are
    // sized anew, so counts from a match with other players cannot remain.
    p.koAgainst.assign(g_Players.size(), 0);
    p.koAgainstTrait.assign(g_Players.size(), 0);
    p.animPhases[1] = Eng_RandomFloat(0.0f, 360.0f);
    p.animPhases[0] = Eng_RandomFloat(0.0f, 360.0f);
    for (float& t : p.auxTint)
        t = 1.0f;
    p.usedKind5Cards.clear();
    if (g_GameMode == GameModeCoopBoss) {
        Match_ApplyCoopAbilities(p);
        // A resumed match skips the starting cooldowns.
        if (!resume)
            Match_InitCoopCooldowns(p);
    }
    SetDieBias(p, index);
    p.orbitIcons.clear();
    p.overlayQueue.clear();
    Game_MakeSmallPlayerNameText(p.nameTextSmall, p.encodedName, 1.0f);
}

void LoadMatchVoices()
{
    std::set<int32_t> units;
    for (const CInGamePlayer& p : g_Players) {
        // Going to the voice index and back replaces a unit by the one whose voices it uses, so
        // units that share voices are loaded once through the set.
        const int32_t unit = Snd_GetUnitForVoiceIndex(Snd_GetVoiceIndexForUnit(p.unitId));
        units.insert(unit);
        if (unit == 20027)
            units.insert(30002);
    }
    // Queued voices are cancelled before the loading starts, so none chosen for the last match
    // waits on.
    Snd_CancelQueuedVoices(-1);
    for (int32_t unit : units)
        Snd_LoadVoicesWithForms(unit, false);
}

void SetUpOnlineBookkeeping()
{
    SMatchTallies& t = g_MatchState.tallies;
    // Player index and lobby index are the same seat. The lobby list may be shorter, so member can
    // be null while the player's kind is still counted.
    for (size_t i = 0; i < g_Players.size() && i < 4; ++i) {
        SLobbyMember* member = i < g_LobbyMembers.size() ? &g_LobbyMembers[i] : nullptr;
        const int32_t kind = g_Players[i].controllerKind;
        if (kind == kControllerLocalHuman) {
            // With several local people, the last local seat is the one that stays here.
            // ApplyResumeSnapshot uses this slot, so this function must run before it.
            t.localSlot = int32_t(i);
            if (member)
                member->state = 1;
        } else if (kind == kControllerRemoteHuman) {
            // Both counters start from the tallies reset early in Match_SetupNewMatch and go up by
            // one for each remote person.
            ++t.remotePlayerCounters[0];
            ++t.remotePlayerCounters[1];
            if (member)
                member->state = 1;
        } else if (member) {
            member->state = 0;
        }
    }
    Match_WatchLobbyMembers();
    g_PrevSessionId = 0;
}

void ApplyResumeSnapshot()
{
    g_MatchState.tallies.matchStartLinesPlayed = 1;
    // The snapshot and the panel state the room received from the host.
    Match_ApplyResumeSnapshot();
    if (Match_IsValidPlayerIndex(g_MatchState.tallies.localSlot) &&
        size_t(g_MatchState.tallies.localSlot) < g_LobbyMembers.size()) {
        // Sets both load flags of the local member, as the setup does for members in state 2.
        SLobbyMember& local = g_LobbyMembers[size_t(g_MatchState.tallies.localSlot)];
        local.loadFlags[0] = local.loadFlags[1] = 1;
    }
}

} // namespace

// Picks two different deck slots from the unit alone, so the same unit gets the same slots on each
// call. The seed is maxHp times attack: 4 and 3 give 12, as do 6 and 2, so such units share their
// slots. An unknown unit seeds with 0.
void Match_PickSnowCastleSlots(int32_t unitId, int& first, int& second)
{
    const SUnitDef* def = Db_FindUnit(unitId);
    // A generator of its own leaves the draws of the match's shared random source untouched.
    SRandomGenerator rng;
    Eng_SeedRandomGenerator(rng, def ? def->maxHp * def->attack : 0);
    first = Eng_RandomGeneratorInt(rng, 0, 9);
    do {
        second = Eng_RandomGeneratorInt(rng, 0, 9);
    } while (second == first);
}

std::vector<int32_t> Match_BuildDrawPile()
{
    std::vector<int32_t> pool;
    // Always four decks of ten, even with fewer players: a missing seat goes in as ten zero ids
    // through the same check. With the eight placeholders the pool has 48 entries, or 54 in the
    // chocolate mode, and g_MatchCardOrder must cover that size.
    for (size_t i = 0; i < 4; ++i) {
        int32_t deck[10] = {};
        if (i < g_Players.size())
            std::copy(std::begin(g_Players[i].deck), std::end(g_Players[i].deck), deck);
        // The two snowball cards overwrite slots of the local copy; the player's own deck stays as
        // chosen.
        if (g_GameMode == GameModeSnowCastle && i < g_Players.size()) {
            int a = 0, b = 0;
            Match_PickSnowCastleSlots(g_Players[i].unitId, a, b);
            deck[a] = 1111;
            deck[b] = 1110;
        }
        for (int32_t card : deck)
            pool.push_back(CheckedDeckCard(card, i));
    }
    pool.insert(pool.end(), 8, kHyperPlaceholder);
    if (g_GameMode == GameModeChocolate)
        pool.insert(pool.end(), 6, kChocolateCard);
    // The order is checked before any entry is used as an index. On refusal the pile is the pool
    // as built: deck by deck, then the extra cards.
    if (!IsPermutation(g_MatchCardOrder, pool.size())) {
        Eng_DebugLog("Refused the match's card order: not a permutation of %d cards; the pool order is kept.\n",
                     int(pool.size()));
        return pool;
    }
    std::vector<int32_t> pile(pool.size());
    // Entry i names the pool card for pile position i: an order starting with 12 puts the third
    // card of the second deck (10 + 2) at position 0.
    for (size_t i = 0; i < pool.size(); ++i)
        pile[i] = pool[g_MatchCardOrder[i]];
    return pile;
}

// Home panels are numbered in board order and matched to homeSlot: with homes at panels 4 and 11,
// slot 0 stands on 4 and slot 1 on 11. Needs a built board and the final player list.
void Match_PlacePlayersOnHomes()
{
    int home = 0;
    for (size_t n = 0; n < g_Board.panels.size(); ++n) {
        if (g_Board.panels[n].GetBaseKind() != PanelHome)
            continue;
        for (CInGamePlayer& p : g_Players)
            if (!Match_IsCoopBoss(p) && p.homeSlot == home)
                p.panel = p.nextPanel = p.homePanel = int32_t(n);
        ++home;
    }
    // A fifth player goes to the first boss battle panel and has no home, hence homePanel -1.
    if (g_Players.size() >= 5) {
        for (size_t n = 0; n < g_Board.panels.size(); ++n)
            if (g_Board.panels[n].GetBaseKind() == PanelBossBattle) {
                g_Players[4].panel = g_Players[4].nextPanel = int32_t(n);
                g_Players[4].homePanel = -1;
                break;
            }
    }
    // Fallback for a player whose slot found no home: the last real panel of the board.
    int lastReal = -1;
    for (size_t n = 0; n < g_Board.panels.size(); ++n)
        if (g_Board.panels[n].IsPanel())
            lastReal = int(n);
    for (CInGamePlayer& p : g_Players) {
        // The range is tested first, because the kind of an outside panel cannot be read. With no
        // real panel on the board, lastReal stays -1 and the player is not moved.
        const bool outside = p.panel < 0 || size_t(p.panel) >= g_Board.panels.size();
        if ((outside || g_Board.panels[size_t(p.panel)].GetBaseKind() == PanelNone) && lastReal >= 0)
            p.panel = p.nextPanel = lastReal;
    }
}

// Safe order for changes: board before panels and homes, pile before records, records before
// snapshot. Each later step reads or overwrites what the earlier ones set.
void Match_SetupNewMatch()
{
    Match_InstallCoreHooks();
    SMatchState& m = g_MatchState;
    SMatchTallies& t = m.tallies;
    const bool resume = g_ResumeMatch != 0;
    const int width = g_ResolutionWidth, height = g_ResolutionHeight;
    // One reading of the clock serves all the timers below, so they start from the same moment.
    const uint64_t now = g_FrameTickCount;
    g_Game.sceneInit = 0;

    // 1..3
    g_MatchInput = SInputState();
    // Speech bubbles show again: a match left during a snow castle round kept them hidden.
    g_VoiceSubtitlesSuppressed = 0;
    Match_ViewLifecycle().LoadMatchGraphics();
    Match_CreateMatchEvents();
    Match_CreatePlayerVoiceLists(width, height);
    // Assigns through the reference, so g_MatchState.tallies itself goes back to its defaults.
    // Values such as finalStageLook and localSlot must be filled in after this line.
    t = SMatchTallies();
    g_MatchSeed = 0;
    g_MatchSeedKnown = 0;
    g_MatchFrameCount = g_MatchPlayFrameCount = 0;
    View_ClearMatchObjects();
    g_BoardEventLog.clear();
    // 4, 5: the profile character for the results.
    g_Game.resultsUnit = g_ProfileUnitId == 20017 ? 20018 : g_ProfileUnitId;
    g_Game.resultsLookWord = g_ProfileUnitLooks[0].colourVariant;
    Match_RefreshCoopUnlockPanel();
    // The campaign flow reads how the match ended and which unit the local player played.
    g_LocalSideWon = 0;
    g_MatchAbandoned = 0;
    g_LocalMatchUnitId = Match_IsValidPlayerIndex(g_LocalPlayer) ? g_Players[size_t(g_LocalPlayer)].unitId : 0;
    // 6, 7
    g_ChapterCounter = 1;
    g_GoalLevel = Win32_GetProgramOptions().goalLevel; // 5 but for a test setting
    g_MatchInput = SInputState();
    Match_ResetTurnState();
    // 8, 9
    t.lastMemberPoll = t.lastHeartbeat = now;
    g_PlayerEventQueue.clear();
    g_FieldEffects.clear();
    g_ActiveBoardEvents.clear();
    g_GameMessageSeq = 0;
    g_PanelRouteRecords.clear();
    g_RouteList.clear();
    View_ResetCameraPan();
    m.chosenRoute = -1;
    m.panelsPassed.clear();
    g_IcedThisMove.clear();
    g_ChapterBoardEvent = -1;
    g_RansomNoteCount = 0;
    Match_ResetRecentCards(width);
    // 10..13: the board.
    t.finalStageLook = FinalStageLook();
    Board_ResetFieldAnimation(g_MatchFieldNumber, t.finalStageLook);
    // A refused field is only logged, and the setup goes on with the board that is already there.
    if (!Board_AssignMatchField(g_MatchFieldNumber))
        Eng_DebugLog("The match's field %d is not playable; the board stays as it was.\n", g_MatchFieldNumber);
    Board_InitBoard();
    Match_ReleasePetGraphics(0);
    // Guards the index into g_FieldList; a field outside the list gets the unknown-field name.
    const bool listed = g_MatchFieldNumber >= 0 && size_t(g_MatchFieldNumber) < g_FieldList.size();
    const std::string name = listed ? g_FieldList[size_t(g_MatchFieldNumber)].nameText.text : g_UnknownFieldNameText.text;
    m.fieldNameText = Text_SetTextObject(g_FontScenarioNames, name, 300, 30);
    // The look is 1 or 2 here and picks row 0 or 1 of the colours; the size test protects the
    // access to the second layer.
    if (g_Board.layers.size() > 1 && t.finalStageLook != 0) {
        static const float kLookColours[2][4] = {{0.7f, 0.0f, 1.0f, 1.0f}, {0.8f, 0.69f, 0.317f, 0.88f}};
        std::copy(std::begin(kLookColours[t.finalStageLook - 1]), std::end(kLookColours[t.finalStageLook - 1]),
                  g_Board.layers[1].colour);
    }
    // 14..16
    if (g_IsCampaignStage) {
        Match_ApplyCampaignStageRules();
        Eng_DebugLog("Match: stage %d, board events 0x%x, events %d, %d, %d\n", int(g_CampaignStageId),
                     unsigned(g_Board.boardEventFlags), int(g_MatchState.boardEventSettingA),
                     int(g_MatchState.boardEventSettingB), int(g_MatchState.boardEventSettingC));
    } else if (!g_RoomBoardEvents.on) {
        // Outside the campaign, board events stay set only when the room has them on; otherwise
        // the flags and the three room values are all zeroed.
        g_Board.boardEventFlags = 0;
        g_RoomBoardEvents.first = g_RoomBoardEvents.second = g_RoomBoardEvents.third = 0;
    }
    ClearPanelsForMatch();
    Match_BuildNormaChoices();
    // 17
    View_InitMatchCamera();
    Match_ViewLifecycle().ResetMatchView();
    View_ClearEffectParticles();
    g_PauseMenu.open = 0;
    Match_MessageView().HideMessage();
    // 18, 19: the piles and the records.
    g_DrawPile.clear();
    // A resumed match starts with an empty draw pile here, since the cards of a running match are
    // not those of a fresh deal.
    if (!resume)
        g_DrawPile = Match_BuildDrawPile();
    g_DiscardPile.clear();
    for (size_t i = 0; i < g_Players.size(); ++i)
        ResetRecordForMatch(i, resume);
    // A test setting deals more than the one card each: the players take them in turn, the first
    // card each holds being the one it would hold without it.
    for (int k = 1; k < Win32_GetProgramOptions().startCards; ++k)
        for (size_t i = 0; i < g_Players.size() && i < 4; ++i)
            Db_GiveCardToPlayer(int(i), Match_DrawFromPile(int(i), false), -1);
    if (g_GameMode == GameModeCandy)
        Match_ViewLifecycle().SetUpCandySlots();
    // 20..23
    if (g_GameMode == GameModeCoopBoss) {
        // The turn plan is reset before the bosses are created.
        Match_ResetCoopTurnPlan();
        Match_CreateCoopBosses(resume);
    }
    LoadMatchVoices();
    // Placement overwrites panel and nextPanel, so the test placement below, which measures from
    // the seat's panel, has to come after it.
    Match_PlacePlayersOnHomes();
    if (Win32_GetProgramOptions().snowballStart && !resume)
        PlaceForSnowballStart();
    Game_BuildFieldNpcs(g_FieldNpcs, g_Board.bossKind, g_RoomNpcVariant, g_GameMode);
    // 24..27
    Game_StartScreenFade(2);
    // Runs before the snapshot at the end, which looks up the local member through the slot found
    // here.
    if (g_OnlineSession)
        SetUpOnlineBookkeeping();
    Net_ClearOnlineMatchNotice(g_OnlineMatchNotice);
    m.hudInput.clickGuard = 0;
    m.hudInput.clickGuardTime = now;
    t.lastLobbyOwnerCheck = now;
    m.hudInput.hoverIndex = -1;
    for (uint8_t& present : m.hudInput.playerPresent)
        present = 1;
    // The statistics are requested only when Steam is available, and the flag is set only if the
    // request was accepted.
    if (Net_IsSteamAvailable() && Net_RequestGlobalStats())
        t.globalStatsRequested = 1;
    Game_HasStatusInfo4Flag(true);
    if (g_OnlineSession) {
        t.onlineSessionRunning = 1;
        for (SLobbyMember& member : g_LobbyMembers) {
            member.lastHeardTime = now;
            // Backdated by 120000 ticks, so the last request to this member reads as long past and
            // not as just made.
            member.lastRequestTime = now - 120000;
            if (member.state == 2)
                member.loadFlags[0] = member.loadFlags[1] = 1;
        }
    }
    // 28: counters of the match.
    Match_ResetAchievementCounters(resume);
    g_HyperCardPlayCount = 0;
    Match_ClearUnit10024Defeated();
    g_SolenneHyperUsed = 0;
    // The sparkles draw from g_Random: a timer left by the last match would move those draws.
    g_StatusSparkleTimer = 0.0f;
    Match_RefreshPetInventory();
    Match_InitPartyItems();
    Match_StageLightsView().StopStageLights();
    m.battle = SBattleState();
    g_BattleLog.clear();
    // 29, 30: a resumed match and the music (the stage music of a holder of status 764).
    if (resume)
        ApplyResumeSnapshot();
    // A new match always starts its music here. A resumed one does so only when no stage lights
    // were restarted for a holder; this must follow the snapshot, because the record reset cleared
    // all status effects.
    if (!resume || !View_RestartStageLightsForHolders())
        Match_PlayMatchMusic(false, -1, 0);
    // 31
    Match_RelayoutChat(1);
    // The chat is opened only when it holds no lines yet.
    if (Match_CountChatLines() == 0)
        Match_OpenChat(2);
    Game_FlashWindowIfInactive();
}
