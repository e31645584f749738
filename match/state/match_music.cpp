/*
 * Chooses a music track and starts it through Snd_PlayMusic. A theme request plays a unit's own
 * theme, which some campaign matches replace; a match request takes the theme of the player with
 * id 0, or in a campaign whatever StageUnit derives from the stage. StageUnit answers with a unit
 * or, through its second parameter, a track, and both at zero leave the music alone.
 */
#include "match/state/match_music.h"

#include <map>

#include "database/unit_def.h"
#include "match/state/campaign_match_setup.h"
#include "match/state/match_globals.h"
#include "match/state/player_queries.h"
#include "match/state/player_records.h"
#include "match/state/status_effect_list.h"
#include "shell/game_globals.h"
#include "sound/music_player.h"

namespace {

constexpr int kCampaignTrack = 20;
constexpr int kFinalStageTrack = 60;

bool AnyLevelAbove3()
{
    for (const CInGamePlayer& p : g_Players)
        if (p.level > 3)
            return true;
    return false;
}

// The unit whose theme a campaign stage plays; 0 when the stage plays a track of its own (put in
// track) or changes nothing.
int32_t StageUnit(int32_t stage, int& track)
{
    static const std::map<int32_t, int32_t> kStages = {
        {1001, 112},   {1105, 112},   {1002, 20009}, {1003, 20006}, {1004, 20002}, {1005, 20010},
        {1006, 20014}, {1101, 100},   {1102, 20004}, {1103, 111},   {1104, 110},   {1106, 20013},
        {1201, 20006}, {1202, 107},   {1203, 20002}, {1204, 105},   {1205, 102},   {1206, 20014},
        {1207, 20007}, {1208, 20008}, {1209, 20019}, {1210, 20012}, {1801, 20030}, {1802, 20031},
        {1803, 110},   {1804, 20005}, {1805, 106},
    };
    track = 0;
    auto it = kStages.find(stage);
    if (it != kStages.end())
        return it->second;
    // Tested before the ranges, because 1806 also lies in 1800 to 1899 and would get track 20
    // there.
    if (stage == 1806) {
        track = kFinalStageTrack;
        return 0;
    }
    if ((stage >= 1000 && stage <= 1299) || (stage >= 1800 && stage <= 1899)) {
        track = kCampaignTrack;
        return 0;
    }
    // Other stages go by the character, counted from 1: stage 500 with character 3 gives unit 109.
    // A character outside 1 to 10 leaves both results at 0.
    static const int32_t kCharacters[10] = {0, 107, 100, 109, 101, 102, 110, 104, 105, 111};
    if (g_CampaignCharacter >= 1 && g_CampaignCharacter <= 9)
        return kCharacters[g_CampaignCharacter];
    if (g_CampaignCharacter == 10)
        track = kCampaignTrack;
    return 0;
}

} // namespace

int Match_GetUnitThemeTrack(int32_t unitId)
{
    const SUnitDef* def = Db_FindUnit(unitId);
    return def ? def->musicTrack : 0;
}

void Match_PlayMatchMusic(bool theme, int player, int32_t unitId)
{
    const bool campaign = g_IsCampaignStage != 0;
    if (theme) {
        int32_t unit = unitId;
        if (unit == 0 && Match_IsValidPlayerIndex(player))
            unit = g_Players[size_t(player)].unitId;
        int track = Match_GetUnitThemeTrack(unit);
        // One record above level 3 is enough; in the two cases below the campaign track then
        // replaces even an explicitly requested unit's theme.
        if (campaign && AnyLevelAbove3()) {
            if (g_CampaignCharacter == 10 && g_CampaignStageId < 1000)
                track = kCampaignTrack;
            else if (g_CampaignStageId == 1806)
                track = kFinalStageTrack;
        }
        Snd_PlayMusic(track, false);
        return;
    }
    if (!campaign) {
        const int first = Game_FindPlayerIndexById(0);
        if (!Match_IsValidPlayerIndex(first))
            return;
        const CInGamePlayer& p = g_Players[size_t(first)];
        // Unit 20024 gets the theme of unit 30001 if it holds status 3005 at this moment.
        const int32_t unit = p.unitId == 20024 && Rule_RecordHasStatus(p, 3005) ? 30001 : p.unitId;
        Snd_PlayMusic(Match_GetUnitThemeTrack(unit), true);
        return;
    }
    int track = 0;
    const int32_t unit = StageUnit(g_CampaignStageId, track);
    if (unit != 0)
        Snd_PlayMusic(Match_GetUnitThemeTrack(unit), true);
    else if (track != 0)
        Snd_PlayMusic(track, true);
}
