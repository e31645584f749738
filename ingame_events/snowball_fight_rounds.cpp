// The fight's stages after the choice: the defenders' cards and moves, the attackers' cards, the
// throws, the landings with their hits and the hand-out of the dropped snow, the round's end and
// the result.
#include <algorithm>
#include <memory>

#include "board/field_info.h"
#include "board/highlight_groups.h"
#include "engine/debug_log.h"
#include "engine/random.h"
#include "ingame_events/snowball_fight_event.h"
#include "ingame_events/snowball_objects.h"
#include "match/effect_particles.h"
#include "match/match_voice_lines.h"
#include "match/presentation/match_message_view.h"
#include "match/snow_collection.h"
#include "match/state/match_camera.h"
#include "match/state/match_object_pool.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/player_voices.h"
#include "match/state/prompt_records.h"
#include "match/state/recent_cards.h"
#include "match/state/unit_motions.h"
#include "match/turn_prompts.h"
#include "rules/battle_voices.h"
#include "rules/card_play_rules.h"
#include "rules/status_effects.h"
#include "sound/character_voices.h"
#include "sound/effect_table.h"

namespace {

// Plays one category drawn at random. The list is taken by value, so the shuffle works on a
// private copy; a missing player or an empty list stays silent.
void Voice(int32_t player, std::vector<int> categories)
{
    CInGamePlayer* p = Match_GetPlayer(player);
    if (!p || categories.empty())
        return;
    Evt_ShuffleIntVector(categories);
    Snd_PlayPlayerVoice(*p, categories[0], -1, nullptr, -1.0f, false);
}

// Reads the first slot after the shuffle without a size test, so callers must pass at least one
// slot.
void OneOfSounds(std::vector<int> slots)
{
    Evt_ShuffleIntVector(slots);
    Snd_PlayEffect(slots[0]);
}

// A panel index outside the board gives the origin instead of an out-of-range read.
SVector3 PanelPosition(int32_t panel)
{
    if (panel < 0 || size_t(panel) >= g_Board.panels.size())
        return Board_Vector(0.0f, 0.0f, 0.0f);
    return g_Board.panels[size_t(panel)].GetPosition();
}

// Gives -1 for a player without a record, which callers compare like any other panel number.
int32_t PanelOf(int32_t player)
{
    const CInGamePlayer* p = Match_GetPlayer(player);
    return p ? p->panel : -1;
}

SVector3 Lifted(SVector3 v, float dz)
{
    v.z += dz;
    return v;
}

bool CameraAtRest()
{
    return View_IsCameraAtTarget();
}

} // namespace

// Runs the fight as a stage machine: 0 intro, 1 choice, 2 to 5 one defender after another (focus,
// card, marked step, walk), 6 and 7 one attacker's card after another, 8 to 10 wind-up, throw and
// flight, 11 a pause, 12 the result. The stage time is read once before the switch, so a stage
// change inside a case does not alter the times tested in that update. UpdateEveryTick follows
// whichever stage ran.
void CQZAGameEvent_SnowballFight::Update()
{
    const float t = m_StageTime;
    switch (m_Stage) {
    case 0:
        m_StageBand.Update();
        UpdateIntro();
        // m_VoiceStep lets each line start once although its time test stays true: the challenge
        // after 0.5, the answer after 3.0.
        if (m_VoiceStep == 0 && t > 0.5f) {
            m_VoiceStep = 1;
            PlayIntroLine(0);
        }
        if (m_VoiceStep == 1 && t > 3.0f) {
            m_VoiceStep = 2;
            PlayIntroLine(1);
        }
        if (t > 9.0f)
            StartRound();
        break;
    case 1: {
        UpdateLocalChoice();
        // Computer players hold back until 4.0, while local input and received decisions are
        // handled from the first update of the stage.
        if (t > 4.0f)
            UpdateComputerChoices();
        UpdateRemoteDecisions();
        // The test includes participants who are out, so the stage ends only when their decided
        // flag is set as well.
        const bool all = std::all_of(m_Participants.begin(), m_Participants.end(),
                                     [](const SSnowballParticipant& p) { return p.decided != 0; });
        if (all) {
            Match_MessageView().HideMessage();
            // From here decided changes its meaning for defenders still in: it is cleared and set
            // again once their step is finished. Attackers and those who are out keep it at 1,
            // which lets FinishDefender look for any undecided participant without checking sides.
            for (SSnowballParticipant& p : m_Participants) {
                p.highlighted = 0;
                if (!IsAttacker(p) && !p.out)
                    p.decided = 0;
            }
            SelectNextDefender();
            SetStage(2, false);
        }
        break;
    }
    case 2:
        if (t > 1.5f && CameraAtRest()) {
            // No defender is waiting, so FinishDefender finds nobody undecided and passes on to
            // the attackers.
            if (m_Current < 0) {
                FinishDefender();
                break;
            }
            SSnowballParticipant& d = m_Participants[size_t(m_Current)];
            // The card comes before the step. PlayCurrentCard resets the hand index, and stage 3
            // then marks the destination just as the branch without a card does.
            if (d.cardHandIndex >= 0) {
                PlayCurrentCard(true);
                SetStage(3, false);
            } else {
                // A defender without a target stays put: the destination falls back to the panel
                // it stands on.
                const int32_t target = d.targets.empty() ? PanelOf(d.player) : d.targets[0];
                Board_SetHighlightGroup(4, {target}, true, false, m_Destination);
                if (PanelOf(d.player) == target)
                    Voice(d.player, {31, 33});
                SetStage(4, false);
            }
        }
        break;
    case 3:
        View_UpdateCardUseDisplay();
        // Both conditions must hold: the minimum time has passed and the card display has closed
        // by itself.
        if (t > 6.5f && !g_CardUseDisplay.active) {
            SSnowballParticipant& d = m_Participants[size_t(m_Current)];
            const int32_t target = d.targets.empty() ? PanelOf(d.player) : d.targets[0];
            Board_SetHighlightGroup(4, {target}, true, false, m_Destination);
            Snd_PlayEffect(1);
            if (PanelOf(d.player) == target)
                Voice(d.player, {31, 33});
            SetStage(4, false);
        }
        break;
    case 4:
        if (t > 4.5f) {
            Board_ClearHighlight(4);
            SSnowballParticipant& d = m_Participants[size_t(m_Current)];
            const int32_t target = d.targets.empty() ? PanelOf(d.player) : d.targets[0];
            // Staying on the same panel needs no walk, so the defender is finished here and stage
            // 5 is skipped.
            if (PanelOf(d.player) == target) {
                d.decided = 1;
                FinishDefender();
            } else {
                Voice(d.player, {38, 31, 33, 40});
                // Stage 5 walks towards nextPanel, so it must be set before the stage changes.
                if (CInGamePlayer* r = Match_GetPlayer(d.player))
                    r->nextPanel = target;
                SetStage(5, false);
            }
        }
        break;
    case 5: {
        SSnowballParticipant& d = m_Participants[size_t(m_Current)];
        CInGamePlayer* r = Match_GetPlayer(d.player);
        if (!d.decided && r) {
            Match_AdvanceStep(*r, 0.5f);
            View_FocusCameraOnPlayers({d.player}, 1.0f, 0.05f, true);
            // The panel changes only on arrival, and before RefreshHighlights, because the
            // highlighted options depend on where the players stand. Hits are tested against this
            // field too, so a defender counts as standing on the new panel from here on.
            if (Match_HasArrived(*r)) {
                r->panel = r->nextPanel;
                Match_ResetMoveProgress(*r);
                RefreshHighlights();
                d.decided = 1;
            }
        } else if (!r) {
            d.decided = 1;
        }
        // An early arrival still waits until 6.0 before the next defender's turn.
        if (d.decided && t > 6.0f)
            FinishDefender();
        break;
    }
    case 6:
        if (t > 1.5f && CameraAtRest()) {
            // Stage 6 is entered only with m_Current at 0 or more, which PlayCurrentCard needs for
            // its index.
            PlayCurrentCard(false);
            SetStage(7, false);
        }
        break;
    case 7:
        View_UpdateCardUseDisplay();
        if (t > 3.0f && !g_CardUseDisplay.active) {
            // The search restarts from the front each time. It moves on because PlayCurrentCard
            // has set the last player's hand index to -1; with attackers A and B both holding a
            // card, A's is shown, then B's, then stage 8 follows.
            m_Current = -1;
            for (size_t i = 0; i < m_Participants.size(); ++i)
                if (IsAttacker(m_Participants[i]) && !m_Participants[i].out && m_Participants[i].cardHandIndex != -1) {
                    m_Current = int32_t(i);
                    break;
                }
            if (m_Current >= 0)
                View_FocusCameraOnPlayers({m_Participants[size_t(m_Current)].player}, 1.0f, 0.05f, true);
            SetStage(m_Current >= 0 ? 6 : 8, false);
        }
        break;
    // The throwing motion starts here, and the balls themselves leave in stage 9 after a further
    // 1.5.
    case 8:
        if (t > 3.0f && CameraAtRest()) {
            for (const SSnowballParticipant& a : m_Participants)
                if (IsAttacker(a) && !a.out) {
                    Match_SetPlayerMotion(a.player, 22, 160, 1.0f, 1.0f, 1.0f, 1.0f);
                    Voice(a.player, {14});
                }
            SetStage(9, false);
        }
        break;
    case 9:
        if (t > 1.5f) {
            ThrowSnowballs();
            SetStage(10, false);
        }
        break;
    case 10:
        UpdateFlight();
        break;
    case 11:
        if (t > 6.0f)
            EndRound();
        break;
    case 12:
        // A draw closes after 4.5, while a win stays until 9.0 to leave time for poses and voice
        // lines.
        if ((m_WinningSide < 0 && t > 4.5f) || t > 9.0f)
            Finish();
        break;
    default:
        break;
    }
    UpdateEveryTick();
}

// Picks the first undecided defender in participant order, so that order is also the order of
// moves. m_Current is left at -1 when nobody is waiting.
void CQZAGameEvent_SnowballFight::SelectNextDefender()
{
    m_Current = -1;
    for (size_t i = 0; i < m_Participants.size(); ++i) {
        SSnowballParticipant& p = m_Participants[i];
        if (!IsAttacker(p) && !p.out && !p.decided) {
            m_Current = int32_t(i);
            p.highlighted = 1;
            View_FocusCameraOnPlayers({p.player}, 1.0f, 0.05f, true);
            return;
        }
    }
}

// Called after each defender's step. While someone is undecided it loops back to stage 2;
// otherwise it lights up the attackers and goes to their cards, or straight to stage 8 if none was
// chosen.
void CQZAGameEvent_SnowballFight::FinishDefender()
{
    const bool open = std::any_of(m_Participants.begin(), m_Participants.end(),
                                  [](const SSnowballParticipant& p) { return !p.decided; });
    if (open) {
        // The finished defender's highlight goes off before SelectNextDefender overwrites
        // m_Current.
        if (m_Current >= 0)
            m_Participants[size_t(m_Current)].highlighted = 0;
        SelectNextDefender();
        SetStage(2, false);
        return;
    }
    for (SSnowballParticipant& p : m_Participants)
        p.highlighted = IsAttacker(p) && !p.out ? 1 : 0;
    FocusOnParticipants(true);
    m_Current = -1;
    for (size_t i = 0; i < m_Participants.size(); ++i)
        if (IsAttacker(m_Participants[i]) && !m_Participants[i].out && m_Participants[i].cardHandIndex != -1) {
            m_Current = int32_t(i);
            break;
        }
    if (m_Current >= 0)
        View_FocusCameraOnPlayers({m_Participants[size_t(m_Current)].player}, 1.0f, 0.05f, true);
    SetStage(m_Current >= 0 ? 6 : 8, false);
}

void CQZAGameEvent_SnowballFight::PlayCurrentCard(bool defender)
{
    SSnowballParticipant& p = m_Participants[size_t(m_Current)];
    CInGamePlayer* r = Match_GetPlayer(p.player);
    const int32_t index = p.cardHandIndex;
    // Cleared before the checks below, so a missing player or an index beyond the hand drops the
    // card. If it stayed set, stage 7's search would find the same attacker again and again.
    p.cardHandIndex = -1;
    if (!r || index < 0 || size_t(index) >= r->hand.size())
        return;
    // A copy, not a reference: the hand entry is erased below while its card id is still needed
    // for the display and the log.
    const SHandCard entry = r->hand[size_t(index)];
    Match_LogUsedCard(entry.cardId, p.player);
    Match_DiscardCard(entry.cardId, p.player, 1, entry.toDiscard != 0);
    Rule_OnCardPlayed(entry.cardId, p.player);
    r->hand.erase(r->hand.begin() + index);
    View_StartCardUseDisplay(p.player, entry.cardId, 1);
    // Only a defender's card sets an effect here, the one UpdateFlight looks for when a ball
    // lands. ThrowSnowballs reads just the attacker's targets.
    if (defender)
        p.cardEffect = kSnowballReflectCard;
    p.cardUsed = 1;
    Eng_DebugLog("Snowball fight: player %d plays card %d\n", p.player, entry.cardId);
}

// Makes one ball for each aimed panel of each attacker still in. The defenders have already moved,
// so occupancy is that of the landing.
void CQZAGameEvent_SnowballFight::ThrowSnowballs()
{
    for (const SSnowballParticipant& a : m_Participants) {
        if (!IsAttacker(a) || a.out)
            continue;
        for (int32_t q : a.targets) {
            // k counts the participants still in on the aimed panel. With at least one, the end
            // height lies between -4 and 16 (-20 to 0, plus 16); over an empty panel it spreads
            // from -10 to 30.
            int k = 0;
            for (const SSnowballParticipant& o : m_Participants)
                if (!o.out && PanelOf(o.player) == q)
                    ++k;
            // The ball ends about a unit's middle over an occupied panel.
            const float height = k >= 1 ? Eng_RandomFloat(-20.0f, 0.0f) + 16.0f : Eng_RandomFloat(-10.0f, 30.0f);
            const float arc = Eng_RandomFloat(40.0f, 100.0f);
            const float speed = Eng_RandomFloat(1.0f, 1.7f);
            const SVector3 start = Lifted(Match_GetPlayerBoardPos(a.player), -30.0f);
            const SVector3 end = Lifted(PanelPosition(q), height);
            View_AddMovableObject(std::make_unique<CQZAGameObject_Snowball>(std::vector<int32_t>{a.player}, q, start,
                                                                            end, speed, 0.0f, arc));
            OneOfSounds({64, 65, 66, 31});
            Eng_DebugLog("Snowball fight: player %d throws at panel %d\n", a.player, q);
        }
    }
}

// Settles every landed ball as a reflection, a hit or a miss, in that order, and keeps the camera
// on the balls. The stage ends only in an update that finds no unfinished ball, so reflected ones
// are waited for.
void CQZAGameEvent_SnowballFight::UpdateFlight()
{
    std::vector<SVector3> points;
    bool found = false;
    for (const auto& object : View_GetMovableObjects()) {
        auto* ball = dynamic_cast<CQZAGameObject_Snowball*>(object.get());
        if (!ball || ball->IsDone())
            continue;
        found = true;
        SVector3 at = ball->GetTransform().position;
        points.push_back(at);
        if (!ball->HasLanded())
            continue;
        // Everyone on the panel with the reflect effect joins in, but the sound plays once per
        // ball.
        std::vector<int32_t> reflectors;
        for (SSnowballParticipant& p : m_Participants)
            if (PanelOf(p.player) == ball->GetTargetIndex() && p.cardEffect == kSnowballReflectCard) {
                if (reflectors.empty())
                    Snd_PlayEffect(38);
                Match_SetPlayerMotion(p.player, 22, -1, 1.0f, 1.0f, 1.0f, 1.0f);
                Voice(p.player, {17});
                View_SpawnEffectParticle(8, 0, -1, at, 0.0f, 0.0f, 0.8f, 0.6f, 0);
                reflectors.push_back(p.player);
            }
        if (!reflectors.empty()) {
            // A reflected ball flies to the panel of its first thrower, with the reflectors handed
            // over in the throwers' place. If player 3's ball lands on player 5's raised card, it
            // heads for player 3's panel with {5}. It is not marked done, so a later update
            // settles its new landing.
            const std::vector<int32_t> throwers = ball->GetThrowers();
            const int32_t first = throwers.empty() ? -1 : throwers[0];
            const float arc = Eng_RandomFloat(20.0f, 40.0f);
            const float speed = Eng_RandomFloat(2.0f, 3.0f);
            Eng_DebugLog("Snowball fight: the ball on panel %d is reflected to panel %d\n", ball->GetTargetIndex(),
                         PanelOf(first));
            ball->Redirect(reflectors, PanelOf(first), Lifted(Match_GetPlayerBoardPos(first), -30.0f), speed, 0.0f,
                           arc);
            continue;
        }
        bool hit = false;
        // Occupancy is looked up at the landing, and one ball hits everybody standing on its
        // panel.
        for (SSnowballParticipant& p : m_Participants)
            if (PanelOf(p.player) == ball->GetTargetIndex()) {
                Eng_DebugLog("Snowball fight: player %d is hit (snow %d)\n", p.player, Match_GetSnowCount(p.player));
                p.TakeHit(ball->GetThrowers());
                hit = true;
            }
        if (hit) {
            View_AddAnimatableObject(std::make_unique<CQZAGameObject_SnowballHit>(at));
            OneOfSounds({24, 30});
        } else {
            View_AddAnimatableObject(std::make_unique<CQZAGameObject_SnowballGroundHit>(ball->GetTarget(),
                                                                                        ball->GetAngle()));
            OneOfSounds({67, 68, 69});
        }
        ball->SetDone();
    }
    if (!points.empty())
        View_FocusCameraOnPoints(points, 1.0f, 0.05f, true);
    // This can run in several updates between 2.7 and 3.0; later calls do nothing because the
    // first empties the dropped lists.
    if (m_StageTime > 2.7f && !found)
        HandOutPickups();
    if (m_StageTime > 3.0f && !found)
        SetStage(11, false);
}

// Shares out each beaten player's dropped snow among the hitters and then empties the list.
// Pickups that were not passed on are destroyed with it, as are all of them when there is no
// hitter.
void CQZAGameEvent_SnowballFight::HandOutPickups()
{
    for (SSnowballParticipant& p : m_Participants) {
        if (!p.out || p.droppedPickups.empty())
            continue;
        const size_t count = p.droppedPickups.size(), h = p.hitters.size();
        std::vector<int32_t> owners;
        if (h > 0) {
            // Rounded down: 7 pickups for 3 hitters give 2 each, and the seventh is left over. A
            // player listed twice among the hitters gets a share for each entry.
            const size_t share = count / h;
            if (share >= 1) {
                for (size_t i = 0; i < h; ++i)
                    owners.insert(owners.end(), share, p.hitters[i]);
            } else {
                // Fewer pickups than hits: one each, in the order of the hits, while they last.
                owners.assign(p.hitters.begin(), p.hitters.begin() + std::ptrdiff_t(count));
            }
        }
        for (size_t i = 0; i < owners.size() && i < count; ++i) {
            std::unique_ptr<CQZAGameObject_SnowCurrency>& pickup = p.droppedPickups[i];
            const int32_t to = owners[i];
            // An invalid owner's pickup stays in the list and is not offered to anyone else.
            if (!Match_IsValidPlayerIndex(to))
                continue;
            // Owner, target and motion must be set before the move, which gives the pickup away.
            pickup->SetOwner(to);
            pickup->SetTarget(Match_GetPlayerBoardPos(to));
            pickup->SetSpeed(0.12f);
            pickup->SetAcceleration(0.01f);
            Match_CollectSnowCurrency(to, std::move(pickup));
        }
        if (!owners.empty())
            Eng_DebugLog("Snowball fight: %zu snow of player %d handed to the hitters\n", std::min(owners.size(), count),
                         p.player);
        p.droppedPickups.clear();
    }
}

// Draws from the whole side, including participants who are out; -1 for an empty side.
int32_t CQZAGameEvent_SnowballFight::RandomParticipantOf(int32_t side) const
{
    std::vector<int32_t> players;
    for (const SSnowballParticipant& p : m_Participants)
        if (p.side == side)
            players.push_back(p.player);
    return players.empty() ? -1 : players[size_t(Eng_RandomInt(0, int(players.size()) - 1))];
}

void CQZAGameEvent_SnowballFight::PlayIntroLine(int32_t side)
{
    // Side 0's speaker challenges first, side 1's answers; one speaking to a side without a
    // speaker turns to any of its participants.
    const int32_t speaker = m_Speaker[side];
    if (speaker < 0)
        return;
    const int32_t other = m_Speaker[1 - side] >= 0 ? m_Speaker[1 - side] : RandomParticipantOf(1 - side);
    Rule_PlayBattlePairLine(speaker, other, side == 0 ? 1 : 0);
}

// Needs a decided fight. Losers count whether or not they are out, winners only if still in. Each
// side's speaker is drawn from those with a voice.
void CQZAGameEvent_SnowballFight::PlayResultLines()
{
    std::vector<int32_t> winners, losers, winnerSpeakers, loserSpeakers;
    for (const SSnowballParticipant& p : m_Participants) {
        const CInGamePlayer* r = Match_GetPlayer(p.player);
        if (!r)
            continue;
        const bool voiced = Snd_HasCharacterVoices(r->unitId, 1, false);
        if (p.side != m_WinningSide) {
            losers.push_back(p.player);
            if (voiced)
                loserSpeakers.push_back(p.player);
        } else if (!p.out) {
            winners.push_back(p.player);
            if (voiced)
                winnerSpeakers.push_back(p.player);
        }
    }
    const auto draw = [](const std::vector<int32_t>& from) {
        return from.empty() ? -1 : from[size_t(Eng_RandomInt(0, int(from.size()) - 1))];
    };
    const int32_t w = draw(winnerSpeakers), l = draw(loserSpeakers);
    if (w >= 0) {
        // The line is addressed to the other side's speaker, or to any of its members if none has
        // a voice; the same holds the other way round below.
        const int32_t beaten = l >= 0 ? l : draw(losers);
        if (beaten >= 0)
            Rule_PlayKnockOutWinLine(w, beaten);
    }
    if (l >= 0) {
        const int32_t by = w >= 0 ? w : draw(winners);
        if (by >= 0)
            Match_PlayKnockOutLine(l, by, 1, -1);
    }
}

void CQZAGameEvent_SnowballFight::EndRound()
{
    int in[2] = {0, 0};
    for (const SSnowballParticipant& p : m_Participants)
        if (!p.out)
            ++in[p.side & 1];
    // Rounds count from 0, so 5 is the sixth and last. Another round also needs at least one
    // participant in on both sides.
    if (m_Round < 5 && in[0] > 0 && in[1] > 0) {
        StartRound();
        return;
    }
    // Side 0 is tested first: counts of {0, 2} and also {0, 0} give side 1 the win, {3, 0} gives
    // it to side 0, and {2, 1} after the last round is a draw (-1).
    m_WinningSide = in[0] == 0 ? 1 : in[1] == 0 ? 0 : -1;
    if (m_WinningSide < 0) {
        FocusOnParticipants(false);
        Eng_DebugLog("Snowball fight: a draw after round %d\n", m_Round);
    } else {
        std::vector<int32_t> winners;
        for (SSnowballParticipant& p : m_Participants) {
            CInGamePlayer* r = Match_GetPlayer(p.player);
            if (!r)
                continue;
            // Every loser takes pose 4, but pose 3 and the camera go only to winners still in; a
            // winner who was hit keeps the pose it had.
            if (p.side != m_WinningSide) {
                Match_SetPlayerPoseOverride(*r, 4);
            } else if (!p.out) {
                Match_SetPlayerPoseOverride(*r, 3);
                winners.push_back(p.player);
            }
        }
        Eng_DebugLog("Snowball fight: side %d wins after round %d\n", m_WinningSide, m_Round);
        PlayResultLines();
        if (!winners.empty())
            View_FocusCameraOnPlayers(winners, 1.0f, 0.05f, true);
    }
    SetStage(12, false);
}

// Undoes what the fight left on the players and the board, puts the ban status on the initiator,
// who is also its source, and ends the event.
void CQZAGameEvent_SnowballFight::Finish()
{
    for (SSnowballParticipant& p : m_Participants) {
        CInGamePlayer* r = Match_GetPlayer(p.player);
        if (!r)
            continue;
        Match_ClearPlayerPoseOverride(*r);
        // The initiator's idle timer is the one left running.
        if (p.player != m_Initiator)
            r->idleTimer.Stop();
    }
    Board_ClearHighlight(-1);
    SStatusEffect ban;
    ban.cardId = kSnowballBanStatus;
    ban.turns = 99;
    ban.source = m_Initiator;
    ban.stacks = 1;
    Rule_ApplyStatusEffect(ban, m_Initiator, false, 999);
    Eng_DebugLog("Snowball fight: over; player %d gets status %d\n", m_Initiator, kSnowballBanStatus);
    Deactivate();
}
