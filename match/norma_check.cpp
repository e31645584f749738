/*
 * Runs the norma check as a timed sequence held in g_NormaCheckSequence. Opening it resets the
 * state and prepares the texts; each update then moves it on from candy delivery (90, 91) to the
 * check (100), the result (150), the choice of the next goal (200) and the close (300). A failed,
 * blocked or capped check goes straight from 100 to 300. The level rises before the choice, so the
 * same lookup by level gives first the goals being tested and later the goals on offer.
 */
#include "match/norma_check.h"

#include <algorithm>
#include <vector>

#include "engine/debug_log.h"
#include "match/event_dispatch.h"
#include "match/state/coop_profile_calls.h"
#include "match/presentation/match_message_view.h"
#include "match/state/candy_icon.h"
#include "match/state/game_messages.h"
#include "match/state/match_music.h"
#include "match/state/match_achievements.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/norma_goals.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/unit_motions.h"
#include "match/turn_hooks.h"
#include "online/steam/steam_services.h"
#include "rules/cpu_turn_choices.h"
#include "rules/status_effects.h"
#include "shell/base/display_state.h"
#include "shell/game_utils.h"
#include "sound/character_voices.h"
#include "sound/effect_table.h"
#include "text/font_slots.h"

SNormaCheckSequence g_NormaCheckSequence;
uint8_t g_NormaUnit20020Flag = 0;
std::vector<STextObject> g_NormaResultTexts;
std::vector<STextObject> g_NormaChoiceTexts;

namespace {

constexpr int kMessageNotAchieved = 324;
constexpr int kMessageChooseNorma = 323;
constexpr int kTextNormaClear = 363;
constexpr int kTextNormaAchieved = 364;
constexpr int kPlateWidth = 512, kPlateHeight = 50;

void Motion(int player, int32_t kind)
{
    Match_SetPlayerMotion(player, kind, -1, 1.0f, 1.0f, 1.0f, 1.0f);
}

bool Voice(int player, int32_t category)
{
    const CInGamePlayer* p = Match_GetPlayer(player);
    return p && Snd_PlayCharacterVoice(p->unitId, category, p->controllerKind, player, -1, nullptr, -1.0f, false);
}

bool IsLocalHuman(const CInGamePlayer& p)
{
    return p.controllerKind == kControllerLocalHuman;
}

// Levels outside 0 to 4 give an empty list, so callers test the size before they index.
const std::vector<int32_t>& ChoicesAt(int32_t level)
{
    static const std::vector<int32_t> none;
    return level >= 0 && level < 5 ? g_NormaChoices[level] : none;
}

// The computer's choice of the next goal.
int32_t CpuChoice(int player)
{
    return Rule_ChooseCpuNormaGoal(player);
}

// True for a unit whose held cards take effect and who holds at least one of these four. Check
// then closes the sequence without testing the goal.
bool HasBlockingCard(const CInGamePlayer& p)
{
    if (Match_AllowsHeldCardEffects(p.unitId) == false)
        return false;
    for (int32_t card : {1031, 1043, 1050, 1051})
        if (Match_CountCardInHand(p, card) > 0)
            return true;
    return false;
}

// Hands over the candies of the player's favourite kind before Check runs, so the stars and wins
// they bring are already in when the goal is tested. Two such candies ask for 10 stars and 1 win
// twice and add 2 to candyScore.
void DeliverCandies(SNormaCheckSequence& s, CInGamePlayer& p)
{
    int delivered = 0;
    std::vector<std::unique_ptr<SCandyIcon>>* candies = Match_GetCandyList(s.player);
    if (candies) {
        const int32_t favourite = Match_GetFavouriteCandy(s.player);
        for (size_t i = 0; i < candies->size();) {
            SCandyIcon* icon = (*candies)[i].get();
            // Icons already leaving stay in the list for a while; skipping them keeps a candy from
            // being paid for twice.
            if (!icon || View_IsCandyIconLeaving(*icon) || icon->kind != favourite) {
                ++i;
                continue;
            }
            const size_t before = candies->size();
            Match_ReleaseCandy(s.player, false, int(i));
            Match_AddStars(s.player, 10, 1, -1, true, true);
            Match_AddPlayerWins(p, 1, true);
            ++delivered;
            // If the release took the entry out, the next candy has moved to index i and i must
            // stay. If the entry is still there, i has to advance.
            if (candies->size() == before)
                ++i;
        }
    }
    if (delivered > 0) {
        p.candyScore += delivered;
        Snd_PlayEffect(25);
        Motion(s.player, 4);
        s.state = 91;
    } else {
        s.state = 100;
    }
}

void RaiseLevel(SNormaCheckSequence& s, CInGamePlayer& p)
{
    // Uses the level before it rises: 0 gives 96, 4 gives 100.
    Snd_PlayEffectWithAnnouncerFallback(96 + std::clamp(p.level, 0, 4));
    Snd_PlayEffect(18);
    Match_PlayPairTurnLine();
    const bool coop = g_GameMode == GameModeCoopBoss;
    const std::vector<int32_t>& choices = ChoicesAt(p.level);
    // Both goals are looked up before the level rises; afterwards the list would be that of the
    // next level. Entry 0 is the star goal and entry 1 the win goal.
    const bool starMet = !choices.empty() && Match_IsNormaReached(choices[0], s.player, false);
    const bool winMet = choices.size() > 1 && Match_IsNormaReached(choices[1], s.player, false);
    // In co-op each met goal counts for every local person in the first four seats, whoever made
    // the check, and both goals can count at once.
    if (coop) {
        for (size_t i = 0; i < g_Players.size() && i < 4; ++i)
            if (IsLocalHuman(g_Players[i])) {
                if (starMet)
                    ++g_Players[i].challengeCounters[4];
                if (winMet)
                    ++g_Players[i].challengeCounters[5];
            }
    } else if (IsLocalHuman(p)) {
        // Star goals and win goals are counted; a special goal (type 10) is neither.
        const int kind = Match_GetNormaKind(p.normaType);
        if (kind == 1 || kind == 2)
            ++p.challengeCounters[kind == 1 ? 4 : 5];
    }
    ++p.level;
    // Teammates rise together with the checking player. Abilities and maximum hp are worked out in
    // a second loop, when all the new levels are set.
    if (coop && Match_CountTeammates(p) > 0) {
        for (size_t i = 0; i < g_Players.size(); ++i)
            if (int(i) != s.player && Match_IsSameTeam(p, int(i)))
                ++g_Players[i].level;
        for (size_t i = 0; i < g_Players.size(); ++i) {
            Match_ApplyCoopAbilities(g_Players[i]);
            Match_RecalcMaxHp(int(i));
        }
    }
    Motion(s.player, 1);
    bool specialStage = false;
    // Status 764 on any player, not just this one, keeps the music from changing; so does reaching
    // g_GoalLevel.
    for (size_t i = 0; i < g_Players.size(); ++i)
        specialStage = specialStage || Rule_HasStatusEffect(int(i), 764);
    if (p.level < g_GoalLevel && !specialStage)
        Match_PlayMatchMusic(true, s.player, p.unitId == 20024 && Rule_HasStatusEffect(s.player, 3005) ? 30001 : 0);
    s.state = 150;
    if (g_MatchAchievements.normaCandidate == s.player)
        Net_UnlockAchievement(106);
}

void Check(SNormaCheckSequence& s, CInGamePlayer& p)
{
    g_NormaUnit20020Flag = 0;
    // Unit 20020 loses status 3001 at any check, even one that a held card then blocks, and its
    // maximum hp is worked out again without it.
    if (p.unitId == 20020 && Rule_HasStatusEffect(s.player, 3001)) {
        Rule_RemoveStatusEffect(s.player, 3001);
        Match_RecalcMaxHp(s.player);
        if (IsLocalHuman(p))
            g_NormaUnit20020Flag = 1;
    }
    if (HasBlockingCard(p)) {
        s.state = 300;
        return;
    }
    bool met = Match_IsNormaReached(p.normaType, s.player, true);
    // In these two modes level 4 is the last: the sequence closes with neither a rise nor the
    // message for a missed goal.
    const bool capped = (g_GameMode == GameModeCoopBoss || g_GameMode == GameModeSnowCastle) && p.level >= 4;
    if (capped) {
        s.state = 300;
    } else if (!met) {
        Snd_PlayEffectWithAnnouncerFallback(81);
        Motion(s.player, 2);
        Snd_PlayEffect(19);
        Match_MessageView().ShowGameMessage(kMessageNotAchieved, g_ResolutionWidth / 2, g_ResolutionHeight / 2 - 150,
                                            250, false, s.player, 0.0f, {});
        s.state = 300;
    } else {
        RaiseLevel(s, p);
    }
    // Cleared only after RaiseLevel, which compares it with this player for the achievement.
    if (g_MatchAchievements.normaCandidate == s.player)
        g_MatchAchievements.normaCandidate = -1;
}

// A person's chosen goal counts toward the goals tally: a star goal 1, any other 2. Every copy
// counts it alike, on the chooser's own machine and where the choice arrives as a message, so the
// tally stays part of the shared state; a computer's choice does not count.
void CountChosenGoal(CInGamePlayer& p, int32_t goal)
{
    p.normaTally += goal >= 2 && goal <= 5 ? 1 : 2;
}

// Resets the counter because Choose, unlike the timed states, is entered without a reset, and
// state 300 needs its full wait.
void SetNextGoal(SNormaCheckSequence& s, CInGamePlayer& p, int32_t goal)
{
    p.normaType = goal;
    s.state = 300;
    s.counter = 0;
}

void AfterResult(SNormaCheckSequence& s, CInGamePlayer& p)
{
    // At g_GoalLevel there is no next goal to choose. In chocolate mode chips are banked for every
    // player, and a waiting event 34, which Match_QueueLandingEvents queues for carried chips, is
    // removed.
    if (p.level >= g_GoalLevel) {
        s.state = 300;
        if (g_GameMode == GameModeChocolate)
            for (size_t i = 0; i < g_Players.size(); ++i)
                Match_BankChips(int(i));
        Match_RemoveQueuedEventsOfKind(34);
        return;
    }
    const std::vector<int32_t>& choices = ChoicesAt(p.level);
    // These cases take the next goal without asking: unit 20013 takes the win goal, entry 1,
    // except in co-op, and the others take entry 0. If the list has no such entry the old goal
    // stays.
    const bool fixed = g_GameMode == GameModeCoopBoss || p.unitId == 20013 || p.unitId == 20034;
    if (fixed) {
        const bool win = p.unitId == 20013 && g_GameMode != GameModeCoopBoss;
        if (choices.size() > size_t(win ? 1 : 0))
            p.normaType = choices[win ? 1 : 0];
        p.normaTally += 2;
        s.state = 300;
        Match_PlayNormaVoice(s.player);
        return;
    }
    s.state = 200;
    if (IsLocalHuman(p)) {
        Match_MessageView().ShowGameMessage(kMessageChooseNorma, g_ResolutionWidth / 2, g_ResolutionHeight / 2 - 150,
                                            -1, false, s.player, 0.0f, {});
        // Where the plates are, for whoever drives the pointer.
        for (int i = 0; i < int(choices.size()) && i < 2; ++i) {
            const SNormaPlate plate = Match_GetNormaPlate(i, 0.0f, g_ResolutionWidth, g_ResolutionHeight);
            Eng_DebugLog("Norma choice: plate %d at %d,%d %d,%d goal %d\n", i, plate.x, plate.y, plate.w, plate.h,
                         choices[size_t(i)]);
        }
    }
}

// Called every update in state 200 until a goal is set. A local person clicks or is on auto-play,
// a local computer waits out the counter, and for any other seat the goal has to come as a
// message.
void Choose(SNormaCheckSequence& s, CInGamePlayer& p)
{
    s.hovered = -1;
    const std::vector<int32_t>& choices = ChoicesAt(p.level);
    bool announce = false;
    if (p.controllerKind == kControllerLocalHuman) {
        const int x = g_MatchInput.mouseX, y = g_MatchInput.mouseY;
        // The plates as they are drawn, grown with their highlight.
        if (Match_IsNetworkSyncIdle())
            for (int i = 0; i < int(choices.size()) && i < 2; ++i)
                if (Match_GetNormaPlate(i, s.highlight[i], g_ResolutionWidth, g_ResolutionHeight).Contains(x, y))
                    s.hovered = i;
        const float step = Text_GetFrameStepFactor();
        for (int i = 0; i < 2; ++i) {
            // Lights up twice as fast as it fades: at a step factor of 1 it takes 20 updates to
            // fill and 40 to empty.
            s.highlight[i] += s.hovered == i ? 0.05f * step : -0.025f * step;
            s.highlight[i] = std::clamp(s.highlight[i], 0.0f, 1.0f);
        }
        const bool clicked = s.hovered >= 0 && g_MatchInput.leftButton == 3 && !g_MatchState.hudInput.clickGuard;
        const bool automatic = s.counter > 50 && p.autoPlay;
        if (clicked || automatic) {
            // On auto-play the computer chooses, over a click as well.
            const int32_t goal = p.autoPlay ? CpuChoice(s.player) : choices[size_t(s.hovered)];
            CountChosenGoal(p, goal);
            Eng_DebugLog("Norma choice of player %d: goal %d\n", s.player, goal);
            Match_MessageView().SetMessageDuration(10);
            SetNextGoal(s, p, goal);
            announce = true;
        }
    } else if (p.controllerKind == kControllerLocalCpu) {
        if (s.counter > 50) {
            SetNextGoal(s, p, CpuChoice(s.player));
            announce = true;
        }
    } else {
        SGamePacket message{};
        if (Match_ReceiveGameMessage(s.player, message, kNormaChannel) &&
            Match_GetMessageKind(message) == kNormaMessageKind) {
            const int32_t goal = Match_GetMessageByte(message, 8);
            // The received goal must be on this level's list. A refused one changes nothing, so
            // the state stays 200 and a later message can still settle it.
            if (Match_IsValidNextNorma(s.player, goal)) {
                if (p.controllerKind == kControllerRemoteHuman)
                    CountChosenGoal(p, goal);
                SetNextGoal(s, p, goal);
                Snd_PlayEffect(1);
            } else {
                Eng_DebugLog("Refused norma goal %d for player %d.\n", goal, s.player);
            }
        }
    }
    if (announce) {
        Snd_PlayEffect(1);
        SGamePacket message = Match_MakeGameMessage(kNormaMessageKind);
        // SetNextGoal has already stored the goal, so normaType is the new choice here. The
        // receiving side reads it from the same byte, 8.
        Match_PutMessageByte(message, 8, uint8_t(p.normaType));
        Match_SendGameMessage(s.player, message, kNormaChannel);
    }
    // Reached by local and received choices alike, so the voice plays on each copy once the goal
    // is set.
    if (s.state == 300)
        Match_PlayNormaVoice(s.player);
}

} // namespace

void Match_OpenNormaCheckSequence(int player, int panel)
{
    SNormaCheckSequence& s = g_NormaCheckSequence;
    s = SNormaCheckSequence();
    s.active = 1;
    s.player = player;
    s.panel = panel;
    // Without candies the delivery states are skipped and the check comes first.
    s.state = Match_CountCandies(player) > 0 ? 90 : 100;
    g_NormaResultTexts.clear();
    g_NormaChoiceTexts.clear();
    const CInGamePlayer* p = Match_GetPlayer(player);
    if (!p)
        return;
    // Each fitted into its box.
    const auto fitted = [](int font, const std::string& text, int w, int h) {
        return Text_SetTextObject(font, text, w, h);
    };
    g_NormaResultTexts.push_back(fitted(g_FontGameSystemLarge, Match_GetNormaString(kTextNormaClear, -1, 0), 600, 200));
    g_NormaResultTexts.push_back(fitted(g_FontGameSystemMedium, Match_GetNormaString(kTextNormaAchieved, -1, 0), 330, 34));
    // In co-op a met win goal of the level is the one named.
    int32_t goal = p->normaType;
    const bool coop = g_GameMode == GameModeCoopBoss;
    const std::vector<int32_t>& here = ChoicesAt(p->level);
    if (coop && here.size() > 1 && Match_IsNormaReached(here[1], player, false))
        goal = here[1];
    g_NormaResultTexts.push_back(
        fitted(g_FontGameSystemSmall, Match_GetNormaString(Match_GetNormaTextId(goal), player, goal), 402, 24));
    if (!IsLocalHuman(*p) || coop)
        return;
    // Offers the goals of the level the player will have after a success, in list order, so text i
    // belongs to plate i. Level 4 has no list above it and gets two texts from Menu_InitTextObject
    // instead.
    if (p->level < 4) {
        for (int32_t next : ChoicesAt(p->level + 1))
            g_NormaChoiceTexts.push_back(Match_MakeNormaText(Match_GetNormaTextId(next), player, next));
    } else {
        g_NormaChoiceTexts.assign(2, Menu_InitTextObject());
    }
}

// Grows the plate around its centre. On a 1920 by 1080 screen plate 0 at highlight 0 is 512 wide
// at x 704, y 435, and at highlight 1 it is 593 wide at x 664. The centres lie 80 apart and a full
// plate is about 58 high, so the two do not overlap and the pointer is on one at most.
SNormaPlate Match_GetNormaPlate(int choice, float highlight, int screenWidth, int screenHeight)
{
    const float grow = 1.0f + 0.16f * std::clamp(highlight, 0.0f, 1.0f);
    SNormaPlate plate;
    plate.w = int(float(kPlateWidth) * grow);
    plate.h = int(float(kPlateHeight) * grow);
    plate.x = screenWidth / 2 - plate.w / 2;
    plate.y = screenHeight / 2 + 80 * (choice - 1) - plate.h / 2;
    return plate;
}

void Match_UpdateNormaCheckSequence()
{
    SNormaCheckSequence& s = g_NormaCheckSequence;
    if (!s.active)
        return;
    // If the player can't be found the sequence closes, which also ends one that was opened
    // without a valid player.
    CInGamePlayer* p = Match_GetPlayer(s.player);
    if (!p) {
        s.active = 0;
        return;
    }
    if (s.panel == p->homePanel)
        p->neverAtOwnHome = 0;
    // The counter goes up after the switch, so a state entered with a reset sees 1 on its first
    // update: state 150 then hands over on its 301st. Waits are counted in updates, not in time.
    switch (s.state) {
    case 90:
        s.counter = 0;
        DeliverCandies(s, *p);
        break;
    case 91:
        if (s.counter > 80) {
            s.counter = 0;
            s.state = 100;
        }
        break;
    case 100:
        if (s.counter > 50) {
            s.counter = 0;
            Check(s, *p);
        }
        break;
    case 150:
        if (s.counter > 300) {
            s.counter = 0;
            AfterResult(s, *p);
        }
        break;
    case 200:
        Choose(s, *p);
        break;
    case 300:
        if (s.counter > 250)
            s.active = 0;
        break;
    default:
        s.active = 0;
        break;
    }
    ++s.counter;
}

void Match_PlayNormaVoice(int player)
{
    CInGamePlayer* p = Match_GetPlayer(player);
    if (!p)
        return;
    // Besides speaking, this gives the team the same goal in co-op, so it has to run after
    // normaType is set.
    if (g_GameMode == GameModeCoopBoss && Match_CountTeammates(*p) > 0)
        for (size_t i = 0; i < g_Players.size(); ++i)
            if (int(i) != player && Match_IsSameTeam(*p, int(i)))
                g_Players[i].normaType = p->normaType;
    if (p->unitId == 111) {
        // Level outweighs the rest: level 2 with 5 wins and 30 stars scores 6080. Only a strictly
        // higher score beats unit 111, so a tie still counts as highest.
        const auto score = [](const CInGamePlayer& r) { return r.level * 3000 + r.wins * 10 + r.stars; };
        bool highest = true;
        for (size_t i = 0; i < g_Players.size(); ++i)
            if (int(i) != player && score(g_Players[i]) > score(*p))
                highest = false;
        // If this line does not play, the code falls through to the ordinary line for the goal.
        if (highest && Voice(player, 498))
            return;
    }
    // Needs level 3 with every other player below it, so here a tie is not enough, and then a draw
    // of 51 or more.
    if (p->unitId == 20003 && p->level == 3 && Snd_RandomInRange(1, 100) >= 51) {
        bool ahead = true;
        for (size_t i = 0; i < g_Players.size(); ++i)
            if (int(i) != player && g_Players[i].level >= p->level)
                ahead = false;
        if (ahead && Voice(player, 679))
            return;
    }
    const int kind = Match_GetNormaKind(p->normaType);
    if (kind == 1)
        Voice(player, 24);
    else if (kind == 2)
        Voice(player, 25);
}

// Checks against the player's current level, which after a rise is the level whose goals are on
// offer. An unknown player or a level without a list gives false.
bool Match_IsValidNextNorma(int player, int32_t goal)
{
    const CInGamePlayer* p = Match_GetPlayer(player);
    if (!p)
        return false;
    const std::vector<int32_t>& choices = ChoicesAt(p->level);
    return std::find(choices.begin(), choices.end(), goal) != choices.end();
}
