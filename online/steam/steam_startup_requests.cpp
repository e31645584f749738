// The statistic changes and unlocks that the program's options ask for (process tests): run once
// the player's statistics arrived, each logged with its outcome.
#include <cstdlib>
#include <string>

#include "engine/debug_log.h"
#include "online/steam/steam_services.h"
#include "platform/steam/steam_platform.h"

namespace {

// Reads a decimal number at pos and moves pos just past it. strtol also takes a sign, so negative
// amounts work. Without a number, pos and value stay untouched.
bool ReadInt(const std::string& text, size_t& pos, int32_t* value)
{
    const char* start = text.c_str() + pos;
    char* end = nullptr;
    long v = std::strtol(start, &end, 10);
    if (end == start)
        return false;
    pos += size_t(end - start);
    *value = int32_t(v);
    return true;
}

} // namespace

void Net_RunStartupStatRequests()
{
    for (const std::string& request : Steam_TakeStartupRequests()) {
        const size_t colon = request.find(':');
        const std::string kind = request.substr(0, colon);
        // Without a colon the kind is the whole request and pos its end, so ReadInt fails and the
        // request is logged as not understood.
        size_t pos = colon == std::string::npos ? request.size() : colon + 1;
        int32_t n = 0, amount = 0;
        // "add-stat:3:5" has its colon at 8: 3 is read at 9, the separator checked at 10, 5 read
        // at 11. The size test guards the indexing.
        if (kind == "add-stat" && ReadInt(request, pos, &n) && pos < request.size() &&
            request[pos++] == ':' && ReadInt(request, pos, &amount)) {
            const int32_t before = Net_GetStat(n);
            Net_AddToStat(n, amount, true);
            Eng_DebugLog("  Statistic %d: %d -> %d\n", n, before, Net_GetStat(n));
        } else if (kind == "unlock-achievement" && ReadInt(request, pos, &n)) {
            // Read on both sides because an unlock can be held back, which logs "locked ->
            // locked".
            const bool before = Net_IsAchievementUnlocked(n);
            Net_UnlockAchievement(n);
            Eng_DebugLog("  Achievement %d: %s -> %s\n", n, before ? "unlocked" : "locked",
                         Net_IsAchievementUnlocked(n) ? "unlocked" : "locked");
        } else {
            Eng_DebugLog("  Statistic request not understood: %s\n", request.c_str());
        }
    }
}
