// The services' store: users, statistics, achievements, leaderboard scores, inventory stacks and
// promotion grants in one SQLite database. Every change is one transaction, so a crash leaves
// either the old or the new state. Values reach SQL only as bound parameters.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/steam/steam_types.h"

struct sqlite3;

struct SStoredStat {
    int32_t intValue = 0;
    float floatValue = 0;
};

class CSteamStore {
public:
    using Log = std::function<void(const std::string&)>;

    CSteamStore() = default;
    ~CSteamStore();
    CSteamStore(const CSteamStore&) = delete;
    CSteamStore& operator=(const CSteamStore&) = delete;

    // Opens the database at `path`, making it when missing. A file that is not a database of
    // ours, or fails its check, is moved aside (to `path`.damaged, numbered when taken), logged,
    // and a fresh database is made. A file that cannot be read or written now (a full disk) is
    // left as it is. False only when no database can be opened at all. A store of our version is
    // not written by the open, so a full disk still opens it; its writes then fail, are logged,
    // and leave it as it was.
    bool Open(const std::string& path, Log log);
    void Close();
    bool IsOpen() const { return m_Db != nullptr; }
    // Where a damaged database was moved at the last Open; empty when none was.
    const std::string& SetAsidePath() const { return m_SetAside; }

    bool GetMeta(const std::string& key, std::string* value);
    bool SetMeta(const std::string& key, const std::string& value);

    bool LoadPersona(SteamId user, std::string* persona);
    bool SavePersona(SteamId user, const std::string& persona);

    bool LoadStats(SteamId user, std::map<std::string, SStoredStat>& stats,
                   std::map<std::string, uint32_t>& achievements);
    // Writes the whole set of the user's statistics and achievements in one transaction.
    bool SaveStats(SteamId user, const std::map<std::string, SStoredStat>& stats,
                   const std::map<std::string, uint32_t>& achievements);
    // Sum of one statistic over every user.
    int64_t SumStat(const std::string& name);
    bool GetCommunityValue(const std::string& name, int64_t* value);
    bool SetCommunityValue(const std::string& name, int64_t value);

    // Every board's score of the user (boards without one are absent); false when the store could
    // not be read now (a lock held elsewhere), `scores` then unchanged.
    bool LoadScores(SteamId user, std::map<std::string, int32_t>& scores);
    bool SaveScore(const std::string& board, SteamId user, int32_t score);

    bool LoadItems(SteamId user, std::vector<SSteamItem>& items);
    // The user's stacks and promotion grants, checked against their seal (an HMAC-SHA256 under
    // the store's key over the stacks, the grants and the user's last instance id, written with
    // every change). Rows that do not match are moved to the set-aside tables, logged, and the
    // inventory reads as empty; statistics are not touched. The seal catches a hand edit of the
    // file; it protects nothing from whoever can read the key beside it.
    bool LoadSealedInventory(SteamId user, std::vector<SSteamItem>& items, std::map<int32_t, uint32_t>& grants);
    // The file of the store's key beside a store at `path` (made at the first open, mode 0600).
    static std::string KeyPath(const std::string& path);
    // Writes the quantities of the given stacks (0 removes one) in one transaction, with the
    // promotion grants of the same change.
    bool SaveItems(SteamId user, const std::vector<SSteamItem>& stacks,
                   const std::map<int32_t, uint32_t>& promoGrants);
    uint64_t LargestInstanceId();
    bool LoadPromoGrants(SteamId user, std::map<int32_t, uint32_t>& grants);

private:
    enum class EOpen { Ok, Damaged, Failed };
    EOpen OpenFile(const std::string& path);
    bool Exec(const char* sql);
    bool Begin();
    bool Commit();
    void Rollback();
    void Fail(const char* what);
    bool LoadKey();
    void SealOlderStore();
    std::string Seal(SteamId user);

    std::string m_Key; // the seal's key

    sqlite3* m_Db = nullptr;
    std::string m_Path;
    std::string m_SetAside;
    std::string m_OpenError; // SQLite's reason when the last OpenFile did not open
    Log m_Log;
};
