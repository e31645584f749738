/*
 * Keeps a services handle for each leaderboard and uploads scores through it. Construction
 * subscribes to the services' events and asks for the first board; each matching answer fills in a
 * handle and starts the next lookup, so the lookups form a chain driven by events. A score for a
 * board whose handle has not arrived is refused, not queued.
 */
#include <cstring>

#include "online/steam/steam_services.h"

CSteamLeaderboards::CSteamLeaderboards() : boards(Net_MakeLeaderboardTable())
{
    if (ISteamServices* services = Net_GetSteamServices())
        m_Listener = services->Subscribe([this](const SSteamEvent& event) { OnEvent(event); });
    // The listener is in place before the first lookup, so its answer has somewhere to go.
    LookUpNext();
}

CSteamLeaderboards::~CSteamLeaderboards()
{
    if (ISteamServices* services = Net_GetSteamServices())
        services->Unsubscribe(m_Listener);
}

// One lookup at a time, the first board without a handle; a board the services do not find
// is asked for again after each answer.
void CSteamLeaderboards::LookUpNext()
{
    if (!Net_IsSteamRunning() || findInProgress)
        return;
    for (const SLeaderboard& board : boards) {
        if (board.handle != 0)
            continue;
        m_FindCall = Net_GetSteamServices()->FindLeaderboard(board.name);
        findInProgress = m_FindCall != 0;
        return;
    }
}

void CSteamLeaderboards::OnEvent(const SSteamEvent& event)
{
    const auto* found = std::get_if<SSteamLeaderboardFound>(&event);
    if (!found || found->call != m_FindCall)
        return;
    findInProgress = false;
    m_FindCall = 0;
    if (found->found) {
        const std::string name = Net_GetSteamServices()->GetLeaderboardName(found->board);
        // The answer carries a handle, so the row is found through the name the services give for
        // it.
        for (SLeaderboard& board : boards)
            if (name == board.name) {
                board.handle = found->board;
                break;
            }
    }
    LookUpNext();
}

bool CSteamLeaderboards::Upload(int32_t board, int32_t score)
{
    // The range test must stay ahead of the indexing.
    if (board < 0 || board >= count || !Net_IsSteamRunning() || boards[size_t(board)].handle == 0)
        return false;
    m_UploadCall = Net_GetSteamServices()->UploadLeaderboardScore(boards[size_t(board)].handle,
                                                                  SteamUploadKeepBest, score);
    return true;
}
