/*
 * Picks and plays one voice line for a unit that shares its panel with a unit it has words for.
 * The table is keyed by the speaker's unit id; the list function walks the other seats, collects
 * the categories of the matching rows, and the play function shuffles that list and plays its
 * front entry. Nothing is stored between calls.
 */
#include "match/meeting_voice_lines.h"

#include <algorithm>
#include <map>

#include "engine/random.h"
#include "match/state/match_globals.h"
#include "match/state/player_queries.h"
#include "rules/status_effects.h"
#include "sound/character_voices.h"

namespace {

struct SMeetingLine {
    std::vector<int32_t> partners;
    std::vector<int32_t> categories;
    int32_t partnerStatus = 0; // 0 none; else the partner must hold this status
};

using MeetingLineTable = std::map<int32_t, std::vector<SMeetingLine>>;

const MeetingLineTable& MeetingLines()
{
    // Rows work in one direction: 20003 has a line for 20010, but 20010 has none for 20003. A
    // third value in a row is partnerStatus, as in 20001's row for 20020, which needs status 3001
    // on the partner.
    static const MeetingLineTable table = {
        {20000,
         {{{110, 20012}, {594, 595}},
          {{105}, {604}},
          {{101, 20025}, {605}},
          {{102}, {606}},
          {{109, 20015}, {607}},
          {{112, 150, 30001}, {608}},
          {{20029}, {599}}}},
        {20001,
         {{{20004}, {629}},
          {{20020}, {634}, 3001},
          {{100, 20002}, {635}},
          {{20017}, {642}},
          {{107, 108, 20009}, {643}}}},
        {20003, {{{20010, 110, 20012}, {675}}}},
        {20004, {{{100, 20002}, {699}}, {{111}, {712}}}},
        {20029, {{{106}, {778}}}},
        {20030, {{{20031}, {800}}, {{105}, {809, 810, 811}}, {{20004}, {812, 813, 814, 815}, 116}}},
        {20031, {{{20017}, {845}}, {{20030}, {846}}}},
        {20008, {{{20020}, {983}}, {{20032}, {989}}, {{20001}, {990}}, {{20003}, {991}}, {{20006}, {992}}}},
        {20010, {{{20034}, {1089}}, {{20030}, {1094}}}},
    };
    return table;
}

} // namespace

std::vector<int32_t> Match_ListMeetingVoiceCategories(int player)
{
    std::vector<int32_t> candidates;
    const CInGamePlayer* p = Match_GetPlayer(player);
    if (!p)
        return candidates;
    const auto rows = MeetingLines().find(p->unitId);
    if (rows == MeetingLines().end())
        return candidates;
    // Holds seat indexes, not unit ids: a seat fought this turn gets no line.
    const std::vector<int32_t>& fought = p->voiceState.foughtThisTurn;
    for (size_t i = 0; i < g_Players.size(); ++i) {
        const CInGamePlayer& other = g_Players[i];
        if (int(i) == player || other.panel != p->panel || other.hp <= 0 ||
            std::find(fought.begin(), fought.end(), int32_t(i)) != fought.end())
            continue;
        for (const SMeetingLine& row : rows->second) {
            if (std::find(row.partners.begin(), row.partners.end(), other.unitId) == row.partners.end())
                continue;
            if (row.partnerStatus != 0 && !Rule_RecordHasStatus(other, row.partnerStatus))
                continue;
            // Every category is its own entry, so for unit 20030 beside 20031 and 105 the list is
            // 800, 809, 810, 811, and three of the four entries belong to 105.
            candidates.insert(candidates.end(), row.categories.begin(), row.categories.end());
        }
    }
    return candidates;
}

void Match_PlayMeetingVoiceLine(int player)
{
    std::vector<int32_t> candidates = Match_ListMeetingVoiceCategories(player);
    if (candidates.empty())
        return;
    Evt_ShuffleIntVector(candidates);
    const CInGamePlayer& p = g_Players[size_t(player)];
    Snd_PlayCharacterVoice(p.unitId, candidates.front(), p.controllerKind, player, -1, nullptr, -1.0f, false);
}
