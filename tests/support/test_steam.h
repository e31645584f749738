// The game's Steam services on the embedded platform backend, for tests: a store in memory, a
// clock that moves only when the test says, the statistics already arrived.
#pragma once

#include <cstdint>
#include <set>

namespace testsupport {

// Starts the backend and the game's services object (Net_InitSteam) and delivers the first
// answers, so the player's statistics are there.
void StartTestSteam();
// The same with the player signed in as user `playerAccount` (a second machine of a test).
void StartTestSteam(uint32_t playerAccount);
// Stops them: the services are not available afterwards.
void StopTestSteam();
// Sets user statistic n (0..337) as if it had arrived with that value.
void SetTestStat(int32_t n, int32_t value);
// Sets global statistic n (0..30) in the community's values and fetches them again.
void SetTestGlobalStat(int32_t n, int64_t value);
// This machine's transport object (g_SteamNetwork) made and put into the lobby, as the room would
// have done; LeaveTestLobby takes it out again and removes the object.
void JoinTestLobby(uint64_t lobby);
void LeaveTestLobby();
// The achievements unlocked now, and clearing them.
std::set<int32_t> TestAchievements();
void ClearTestAchievements();

} // namespace testsupport
