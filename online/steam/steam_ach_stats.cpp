/*
 * Mirrors the player's achievements and stats in local tables and writes them back to the service.
 * The constructor subscribes and asks for the values; OnEvent fills the tables when they arrive
 * and sets statsReceived. Until then Store and SetAchievement do nothing, so the tables' initial
 * values cannot overwrite what the service holds. Global stats follow a separate request and have
 * their own flag.
 */
#include <cstdio>

#include "online/steam/steam_services.h"

namespace {

constexpr int32_t kResultReverted = 8; // a value broke a constraint and the service reverted it

} // namespace

CSteamAchStats::CSteamAchStats()
    : achievements(Net_MakeAchievementTable()), stats(Net_MakeStatTable()),
      globalStats(Net_MakeGlobalStatTable())
{
    ISteamServices* services = Net_GetSteamServices();
    if (!services)
        return;
    // Subscribed before the first request, so that its answer finds a listener.
    m_Listener = services->Subscribe([this](const SSteamEvent& event) { OnEvent(event); });
    gameId = services->GetAppId();
    if (services->IsLoggedOn())
        services->RequestCurrentStats();
    RequestGlobalStats();
}

CSteamAchStats::~CSteamAchStats()
{
    if (ISteamServices* services = Net_GetSteamServices())
        services->Unsubscribe(m_Listener);
}

bool CSteamAchStats::RequestGlobalStats()
{
    // Dropped first, so values from an earlier answer do not pass for those of the new request,
    // even if it cannot be made.
    globalStatsReceived = false;
    ISteamServices* services = Net_GetSteamServices();
    if (!services || !services->IsLoggedOn())
        return false;
    m_GlobalStatsCall = services->RequestGlobalStats(0);
    return m_GlobalStatsCall != 0;
}

void CSteamAchStats::ReadAll()
{
    ISteamServices* services = Net_GetSteamServices();
    if (!services)
        return;
    for (SAchievement& a : achievements) {
        bool achieved = false;
        // A failed query counts as not achieved.
        a.achieved = services->GetAchievement(a.apiName, &achieved) && achieved;
        std::snprintf(a.displayName, sizeof a.displayName, "%s",
                      services->GetAchievementDisplayAttribute(a.apiName, "name").c_str());
        std::snprintf(a.description, sizeof a.description, "%s",
                      services->GetAchievementDisplayAttribute(a.apiName, "desc").c_str());
    }
    for (SStat& s : stats) {
        // Type 0 is an integer; the other types, average rates included, are read as floats.
        if (s.type == 0)
            services->GetStat(s.apiName, &s.intValue);
        else
            services->GetStat(s.apiName, &s.floatValue);
    }
}

void CSteamAchStats::OnEvent(const SSteamEvent& event)
{
    ISteamServices* services = Net_GetSteamServices();
    if (const auto* received = std::get_if<SSteamUserStatsReceived>(&event)) {
        // The event can also carry another game's or another user's stats, which must not fill
        // this player's tables.
        if (received->gameId != gameId || received->result != SteamResultOk || !services ||
            received->user != services->GetUserId())
            return;
        statsReceived = true;
        g_SteamStatsReceived = 1;
        // The tables are filled before the start-up requests run, so those find the service's
        // values; statsReceived is already set by then because Store needs it.
        ReadAll();
        Net_RunStartupStatRequests();
    } else if (const auto* stored = std::get_if<SSteamUserStatsStored>(&event)) {
        // After a revert the local values no longer match the service's, so they are read again.
        if (stored->gameId == gameId && stored->result == kResultReverted)
            ReadAll();
    } else if (const auto* globals = std::get_if<SSteamGlobalStatsReceived>(&event)) {
        if (globals->call != m_GlobalStatsCall || globals->gameId != gameId ||
            globals->result != SteamResultOk || !services)
            return;
        globalStatsReceived = true;
        for (SGlobalStat& g : globalStats)
            services->GetGlobalStat(g.apiName, &g.value);
        g_GlobalStatsReady = 1;
    }
}

// The whole set, in index order, every time.
bool CSteamAchStats::Store()
{
    ISteamServices* services = Net_GetSteamServices();
    if (!Net_IsSteamRunning() || !statsReceived)
        return false;
    for (SStat& s : stats) {
        if (s.type == 0) {
            services->SetStat(s.apiName, s.intValue);
        } else if (s.type == 1) {
            services->SetStat(s.apiName, s.floatValue);
        } else {
            // For an average rate the service works out the value from a count and a time span, so
            // the result is read back into the table.
            services->UpdateAvgRateStat(s.apiName, s.rateCount, double(s.rateSeconds));
            services->GetStat(s.apiName, &s.floatValue);
        }
    }
    return services->StoreStats();
}

void CSteamAchStats::SetAchievement(int32_t id)
{
    if (id < 1 || id > achievementCount || !Net_IsSteamRunning() || !statsReceived)
        return;
    // Ids start at 1 while the table starts at 0: id 1 is achievements[0].
    SAchievement& a = achievements[size_t(id - 1)];
    if (a.achieved)
        return;
    Net_GetSteamServices()->SetAchievement(a.apiName);
    // Marked as achieved only if the store request was accepted; otherwise a later call tries
    // again.
    a.achieved = Store();
}
