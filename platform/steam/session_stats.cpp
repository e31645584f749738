#include <algorithm>

#include "platform/steam/app_schema.h"
#include "platform/steam/internal/steam_session.h"

namespace {

const SSteamStatDef* FindStat(const std::string& name)
{
    static const std::map<std::string, const SSteamStatDef*> byName = [] {
        std::map<std::string, const SSteamStatDef*> m;
        for (const SSteamStatDef& s : Steam_GetAppSchema().stats)
            m[s.name] = &s;
        return m;
    }();
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

const SSteamAchievementDef* FindAchievement(const std::string& name)
{
    static const std::map<std::string, const SSteamAchievementDef*> byName = [] {
        std::map<std::string, const SSteamAchievementDef*> m;
        for (const SSteamAchievementDef& a : Steam_GetAppSchema().achievements)
            m[a.name] = &a;
        return m;
    }();
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

} // namespace

// Reads the user's statistics and achievements from the store; every statistic of the schema
// the store lacks starts at 0.
bool CSteamSession::RequestCurrentStats()
{
    if (!IsLoggedOn())
        return false;
    std::map<std::string, SStoredStat> stats;
    std::map<std::string, uint32_t> achievements;
    const bool loaded = m_Core.m_Store->LoadStats(m_User, stats, achievements);
    if (loaded) {
        m_Stats.clear();
        m_Achievements.clear();
        for (const SSteamStatDef& def : Steam_GetAppSchema().stats) {
            auto it = stats.find(def.name);
            m_Stats[def.name] = it == stats.end() ? SStoredStat() : it->second;
        }
        for (const auto& [name, time] : achievements)
            if (FindAchievement(name))
                m_Achievements[name] = time;
        m_StatsReceived = true;
    }
    QueueAnswer(SSteamUserStatsReceived{GetAppId(), loaded ? SteamResultOk : SteamResultFail, m_User});
    return true;
}

bool CSteamSession::GetStat(const std::string& name, int32_t* value) const
{
    auto it = m_Stats.find(name);
    if (!m_StatsReceived || it == m_Stats.end() || !value)
        return false;
    *value = it->second.intValue;
    return true;
}

bool CSteamSession::GetStat(const std::string& name, float* value) const
{
    auto it = m_Stats.find(name);
    const SSteamStatDef* def = FindStat(name);
    if (!m_StatsReceived || it == m_Stats.end() || !value || !def || def->type == SteamStatInt)
        return false;
    *value = it->second.floatValue;
    return true;
}

bool CSteamSession::SetStat(const std::string& name, int32_t value)
{
    const SSteamStatDef* def = FindStat(name);
    if (!IsRunning() || !m_StatsReceived || !def || def->type != SteamStatInt)
        return false;
    m_Stats[name].intValue = value;
    return true;
}

bool CSteamSession::SetStat(const std::string& name, float value)
{
    const SSteamStatDef* def = FindStat(name);
    if (!IsRunning() || !m_StatsReceived || !def || def->type != SteamStatFloat)
        return false;
    m_Stats[name].floatValue = value;
    return true;
}

bool CSteamSession::UpdateAvgRateStat(const std::string& name, float count, double seconds)
{
    const SSteamStatDef* def = FindStat(name);
    if (!IsRunning() || !m_StatsReceived || !def || def->type != SteamStatAvgRate || seconds <= 0)
        return false;
    m_Stats[name].floatValue = float(count / seconds);
    return true;
}

bool CSteamSession::GetAchievement(const std::string& name, bool* achieved) const
{
    if (!m_StatsReceived || !FindAchievement(name) || !achieved)
        return false;
    *achieved = m_Achievements.count(name) != 0;
    return true;
}

bool CSteamSession::SetAchievement(const std::string& name)
{
    if (!IsRunning() || !m_StatsReceived || !FindAchievement(name))
        return false;
    m_Achievements.try_emplace(name, GetServerRealTime());
    return true;
}

bool CSteamSession::ClearAchievement(const std::string& name)
{
    if (!IsRunning() || !m_StatsReceived || !FindAchievement(name))
        return false;
    m_Achievements.erase(name);
    return true;
}

std::string CSteamSession::GetAchievementDisplayAttribute(const std::string& name,
                                                          const std::string& key) const
{
    const SSteamAchievementDef* def = FindAchievement(name);
    if (!def)
        return std::string();
    if (key == "name")
        return def->displayName;
    if (key == "desc")
        return def->description;
    return std::string();
}

// Writes the whole set in one transaction; false (and the store unchanged) when it fails.
bool CSteamSession::StoreStats()
{
    if (!IsRunning() || !m_StatsReceived)
        return false;
    std::map<std::string, uint32_t> before;
    std::map<std::string, SStoredStat> unused;
    m_Core.m_Store->LoadStats(m_User, unused, before);
    const bool stored = m_Core.m_Store->SaveStats(m_User, m_Stats, m_Achievements);
    QueueAnswer(SSteamUserStatsStored{GetAppId(), stored ? SteamResultOk : SteamResultFail});
    if (stored)
        for (const auto& [name, time] : m_Achievements)
            if (!before.count(name))
                QueueAnswer(SSteamAchievementStored{GetAppId(), name});
    return stored;
}

SteamCall CSteamSession::RequestGlobalStats(int32_t)
{
    if (!IsLoggedOn())
        return 0;
    SteamCall call = m_Core.m_NextCall++;
    // The community's values: the service's configured value when it has one, else the sum over
    // every user's statistic of the same name. They are read now, once, and kept until the next
    // request: the mirror reads them with every answer.
    m_GlobalValues.clear();
    for (const std::string& name : Steam_GetAppSchema().globalStats) {
        int64_t value = 0;
        if (!m_Core.m_Store->GetCommunityValue(name, &value))
            value = m_Core.m_Store->SumStat(name);
        m_GlobalValues[name] = value;
    }
    m_GlobalsReceived = true;
    QueueAnswer(SSteamGlobalStatsReceived{call, GetAppId(), SteamResultOk});
    return call;
}

// The community's value as the last request found it.
bool CSteamSession::GetGlobalStat(const std::string& name, int64_t* value) const
{
    auto it = m_GlobalValues.find(name);
    if (!m_GlobalsReceived || !value || it == m_GlobalValues.end())
        return false;
    *value = it->second;
    return true;
}

SteamCall CSteamSession::FindLeaderboard(const std::string& name)
{
    if (!IsRunning())
        return 0;
    SteamCall call = m_Core.m_NextCall++;
    const auto& boards = Steam_GetAppSchema().leaderboards;
    auto it = std::find(boards.begin(), boards.end(), name);
    const SteamLeaderboard board = it == boards.end() ? 0 : SteamLeaderboard(it - boards.begin() + 1);
    QueueAnswer(SSteamLeaderboardFound{call, board, board != 0});
    return call;
}

std::string CSteamSession::GetLeaderboardName(SteamLeaderboard board) const
{
    const auto& boards = Steam_GetAppSchema().leaderboards;
    return board >= 1 && board <= boards.size() ? boards[size_t(board - 1)] : std::string();
}

SteamCall CSteamSession::UploadLeaderboardScore(SteamLeaderboard board, int32_t method,
                                                int32_t score)
{
    const std::string name = GetLeaderboardName(board);
    if (!IsRunning() || name.empty())
        return 0;
    SteamCall call = m_Core.m_NextCall++;
    if (!LoadScores()) {
        QueueAnswer(SSteamScoreUploaded{call, false, board, score, false});
        return call;
    }
    const auto it = m_Scores.find(name);
    const bool change = it == m_Scores.end() || method == SteamUploadForceUpdate || score > it->second;
    const bool ok = !change || m_Core.m_Store->SaveScore(name, m_User, score);
    if (change && ok)
        m_Scores[name] = score;
    QueueAnswer(SSteamScoreUploaded{call, ok, board, score, change && ok});
    return call;
}

bool CSteamSession::LoadScores() const
{
    if (!m_ScoresLoaded)
        m_ScoresLoaded = m_Core.m_Store->LoadScores(m_User, m_Scores);
    return m_ScoresLoaded;
}

bool CSteamSession::GetLeaderboardScore(SteamLeaderboard board, int32_t* score) const
{
    const std::string name = GetLeaderboardName(board);
    if (name.empty() || !score || !LoadScores())
        return false;
    const auto it = m_Scores.find(name);
    if (it == m_Scores.end())
        return false;
    *score = it->second;
    return true;
}
