/*
 * Holds online session values shared between files and counts statistics reports.
 */
#include "online/match_session_stub.h"

int32_t g_OnlineMatchCount = 0;
uint16_t g_PendingSessionId = 0;
int32_t g_OnlineStatsReports = 0;

void Match_ReportOnlineMatchStats()
{
    ++g_OnlineStatsReports;
}
