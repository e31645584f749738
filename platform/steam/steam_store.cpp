#include "platform/steam/internal/steam_store.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include <nettle/hmac.h>

namespace {

constexpr int kSchemaVersion = 1;

const char* const kTables =
    "CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS users(id INTEGER PRIMARY KEY, persona TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS stats(user INTEGER NOT NULL, name TEXT NOT NULL,"
    " ivalue INTEGER NOT NULL, fvalue REAL NOT NULL, PRIMARY KEY(user, name));"
    "CREATE TABLE IF NOT EXISTS achievements(user INTEGER NOT NULL, name TEXT NOT NULL,"
    " unlocked INTEGER NOT NULL, PRIMARY KEY(user, name));"
    "CREATE TABLE IF NOT EXISTS community(name TEXT PRIMARY KEY, value INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS scores(board TEXT NOT NULL, user INTEGER NOT NULL,"
    " score INTEGER NOT NULL, PRIMARY KEY(board, user));"
    "CREATE TABLE IF NOT EXISTS items(instance INTEGER PRIMARY KEY, user INTEGER NOT NULL,"
    " definition INTEGER NOT NULL, quantity INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS items_by_user ON items(user, instance);"
    "CREATE TABLE IF NOT EXISTS promos(user INTEGER NOT NULL, definition INTEGER NOT NULL,"
    " granted INTEGER NOT NULL, PRIMARY KEY(user, definition));";

// One prepared statement; every value is bound, never spliced into the text.
class CStatement {
public:
    CStatement(sqlite3* db, const char* sql)
    {
        if (db && sqlite3_prepare_v2(db, sql, -1, &m_Stmt, nullptr) != SQLITE_OK)
            m_Stmt = nullptr;
    }
    ~CStatement() { sqlite3_finalize(m_Stmt); }
    CStatement(const CStatement&) = delete;
    CStatement& operator=(const CStatement&) = delete;

    bool Ok() const { return m_Stmt != nullptr; }
    CStatement& Bind(int64_t v)
    {
        if (m_Stmt)
            sqlite3_bind_int64(m_Stmt, ++m_Index, v);
        return *this;
    }
    CStatement& Bind(double v)
    {
        if (m_Stmt)
            sqlite3_bind_double(m_Stmt, ++m_Index, v);
        return *this;
    }
    CStatement& Bind(const std::string& v)
    {
        if (m_Stmt)
            sqlite3_bind_text(m_Stmt, ++m_Index, v.data(), int(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error.
    int Step() { return m_Stmt ? sqlite3_step(m_Stmt) : SQLITE_ERROR; }
    bool Run() { return Step() == SQLITE_DONE && sqlite3_reset(m_Stmt) == SQLITE_OK && Rebind(); }
    int64_t Int(int col) const { return sqlite3_column_int64(m_Stmt, col); }
    double Real(int col) const { return sqlite3_column_double(m_Stmt, col); }
    std::string Text(int col) const
    {
        const unsigned char* t = sqlite3_column_text(m_Stmt, col);
        return t ? std::string(reinterpret_cast<const char*>(t),
                               size_t(sqlite3_column_bytes(m_Stmt, col)))
                 : std::string();
    }

private:
    bool Rebind()
    {
        m_Index = 0;
        return sqlite3_clear_bindings(m_Stmt) == SQLITE_OK;
    }
    sqlite3_stmt* m_Stmt = nullptr;
    int m_Index = 0;
};

int64_t Key(SteamId id)
{
    return static_cast<int64_t>(id);
}

std::string FreeSetAsidePath(const std::string& path)
{
    std::string candidate = path + ".damaged";
    for (int n = 1; std::filesystem::exists(candidate); ++n)
        candidate = path + ".damaged." + std::to_string(n);
    return candidate;
}

} // namespace

CSteamStore::~CSteamStore()
{
    Close();
}

void CSteamStore::Close()
{
    if (m_Db)
        sqlite3_close(m_Db);
    m_Db = nullptr;
}

void CSteamStore::Fail(const char* what)
{
    if (m_Log)
        m_Log(std::string("Platform store: ") + what + ": " + (m_Db ? sqlite3_errmsg(m_Db) : "closed"));
}

bool CSteamStore::Exec(const char* sql)
{
    return m_Db && sqlite3_exec(m_Db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool CSteamStore::Begin()
{
    return Exec("BEGIN IMMEDIATE");
}

bool CSteamStore::Commit()
{
    if (Exec("COMMIT"))
        return true;
    Rollback();
    return false;
}

void CSteamStore::Rollback()
{
    Exec("ROLLBACK");
}

// Opens and checks one file; closed again unless Ok. Damaged: not a sound database of ours.
// Failed: it could not be read or written as it is (a full disk, a folder that cannot be
// written), which says nothing of the file itself.
CSteamStore::EOpen CSteamStore::OpenFile(const std::string& path)
{
    Close();
    if (sqlite3_open_v2(path.c_str(), &m_Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        m_OpenError = m_Db ? sqlite3_errmsg(m_Db) : "out of memory";
        Close();
        return EOpen::Failed;
    }
    sqlite3_busy_timeout(m_Db, 2000);
    bool sound = Exec("PRAGMA journal_mode=DELETE") && Exec("PRAGMA synchronous=FULL");
    if (sound) {
        CStatement check(m_Db, "PRAGMA quick_check");
        sound = check.Step() == SQLITE_ROW && check.Text(0) == "ok";
    }
    int version = 0;
    if (sound) {
        CStatement v(m_Db, "PRAGMA user_version");
        sound = v.Step() == SQLITE_ROW;
        version = int(v.Int(0));
    }
    // A version of ours, or 0 for a new file; a file another program made has tables of its own.
    bool ours = sound && version <= kSchemaVersion;
    if (ours && version == 0) {
        CStatement other(m_Db, "SELECT count(*) FROM sqlite_master WHERE name NOT IN "
                               "('meta','users','stats','achievements','community','scores',"
                               "'items','items_by_user','promos')");
        ours = other.Step() == SQLITE_ROW && other.Int(0) == 0;
    }
    // A store of our version is written only when it is used: opening it needs no free space.
    const bool made = ours && (version == kSchemaVersion ||
                               (Exec(kTables) &&
                                Exec(("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str())));
    if (made)
        return EOpen::Ok;
    // What went wrong: the file's contents, or reading and writing it.
    const int error = sqlite3_errcode(m_Db);
    const bool damaged = (sound && !ours) || (!sound && error == SQLITE_OK) ||
                         error == SQLITE_CORRUPT || error == SQLITE_NOTADB;
    m_OpenError = sqlite3_errmsg(m_Db);
    Close();
    return damaged ? EOpen::Damaged : EOpen::Failed;
}

bool CSteamStore::Open(const std::string& path, Log log)
{
    m_Log = std::move(log);
    m_Path = path;
    m_SetAside.clear();
    EOpen opened = OpenFile(path);
    if (opened == EOpen::Ok)
        return LoadKey();
    std::error_code error;
    if (opened == EOpen::Damaged && std::filesystem::exists(path, error)) {
        m_SetAside = FreeSetAsidePath(path);
        std::filesystem::rename(path, m_SetAside, error);
        std::filesystem::rename(path + "-journal", m_SetAside + "-journal", error);
        if (m_Log)
            m_Log("Platform store: " + path + " is damaged; moved to " + m_SetAside +
                  " and started afresh");
        if (OpenFile(path) == EOpen::Ok)
            return LoadKey();
    }
    // A file that cannot be read or written now is left as it is for a later start.
    if (m_Log)
        m_Log("Platform store: cannot open " + path + " (" + m_OpenError + ")");
    return false;
}

bool CSteamStore::GetMeta(const std::string& key, std::string* value)
{
    CStatement s(m_Db, "SELECT value FROM meta WHERE key = ?");
    s.Bind(key);
    if (s.Step() != SQLITE_ROW)
        return false;
    *value = s.Text(0);
    return true;
}

bool CSteamStore::SetMeta(const std::string& key, const std::string& value)
{
    CStatement s(m_Db, "INSERT OR REPLACE INTO meta(key, value) VALUES(?, ?)");
    s.Bind(key).Bind(value);
    if (s.Run())
        return true;
    Fail("meta");
    return false;
}

bool CSteamStore::LoadPersona(SteamId user, std::string* persona)
{
    CStatement s(m_Db, "SELECT persona FROM users WHERE id = ?");
    s.Bind(Key(user));
    if (s.Step() != SQLITE_ROW)
        return false;
    *persona = s.Text(0);
    return true;
}

bool CSteamStore::SavePersona(SteamId user, const std::string& persona)
{
    CStatement s(m_Db, "INSERT OR REPLACE INTO users(id, persona) VALUES(?, ?)");
    s.Bind(Key(user)).Bind(persona);
    if (s.Run())
        return true;
    Fail("user");
    return false;
}

bool CSteamStore::LoadStats(SteamId user, std::map<std::string, SStoredStat>& stats,
                            std::map<std::string, uint32_t>& achievements)
{
    CStatement s(m_Db, "SELECT name, ivalue, fvalue FROM stats WHERE user = ?");
    CStatement a(m_Db, "SELECT name, unlocked FROM achievements WHERE user = ?");
    if (!s.Ok() || !a.Ok())
        return false;
    s.Bind(Key(user));
    int rc;
    while ((rc = s.Step()) == SQLITE_ROW)
        stats[s.Text(0)] = {int32_t(s.Int(1)), float(s.Real(2))};
    if (rc != SQLITE_DONE)
        return false;
    a.Bind(Key(user));
    while ((rc = a.Step()) == SQLITE_ROW)
        achievements[a.Text(0)] = uint32_t(a.Int(1));
    return rc == SQLITE_DONE;
}

bool CSteamStore::SaveStats(SteamId user, const std::map<std::string, SStoredStat>& stats,
                            const std::map<std::string, uint32_t>& achievements)
{
    if (!Begin()) {
        Fail("store statistics");
        return false;
    }
    CStatement clear(m_Db, "DELETE FROM achievements WHERE user = ?");
    CStatement stat(m_Db, "INSERT OR REPLACE INTO stats(user, name, ivalue, fvalue) VALUES(?, ?, ?, ?)");
    CStatement ach(m_Db, "INSERT INTO achievements(user, name, unlocked) VALUES(?, ?, ?)");
    bool ok = clear.Bind(Key(user)).Run();
    for (const auto& [name, value] : stats)
        ok = ok && stat.Bind(Key(user)).Bind(name).Bind(int64_t(value.intValue))
                       .Bind(double(value.floatValue)).Run();
    for (const auto& [name, time] : achievements)
        ok = ok && ach.Bind(Key(user)).Bind(name).Bind(int64_t(time)).Run();
    if (ok && Commit())
        return true;
    Rollback();
    Fail("store statistics");
    return false;
}

int64_t CSteamStore::SumStat(const std::string& name)
{
    CStatement s(m_Db, "SELECT total(ivalue) FROM stats WHERE name = ?");
    s.Bind(name);
    return s.Step() == SQLITE_ROW ? int64_t(s.Real(0)) : 0;
}

bool CSteamStore::GetCommunityValue(const std::string& name, int64_t* value)
{
    CStatement s(m_Db, "SELECT value FROM community WHERE name = ?");
    s.Bind(name);
    if (s.Step() != SQLITE_ROW)
        return false;
    *value = s.Int(0);
    return true;
}

bool CSteamStore::SetCommunityValue(const std::string& name, int64_t value)
{
    CStatement s(m_Db, "INSERT OR REPLACE INTO community(name, value) VALUES(?, ?)");
    s.Bind(name).Bind(value);
    return s.Run();
}

bool CSteamStore::LoadScores(SteamId user, std::map<std::string, int32_t>& scores)
{
    CStatement s(m_Db, "SELECT board, score FROM scores WHERE user = ?");
    if (!s.Ok())
        return false;
    s.Bind(Key(user));
    std::map<std::string, int32_t> read;
    int rc;
    while ((rc = s.Step()) == SQLITE_ROW)
        read[s.Text(0)] = int32_t(s.Int(1));
    if (rc != SQLITE_DONE)
        return false;
    scores = std::move(read);
    return true;
}

bool CSteamStore::SaveScore(const std::string& board, SteamId user, int32_t score)
{
    CStatement s(m_Db, "INSERT OR REPLACE INTO scores(board, user, score) VALUES(?, ?, ?)");
    s.Bind(board).Bind(Key(user)).Bind(int64_t(score));
    if (s.Run())
        return true;
    Fail("score");
    return false;
}

bool CSteamStore::LoadItems(SteamId user, std::vector<SSteamItem>& items)
{
    CStatement s(m_Db, "SELECT instance, definition, quantity FROM items WHERE user = ? ORDER BY instance");
    s.Bind(Key(user));
    int rc;
    while ((rc = s.Step()) == SQLITE_ROW)
        items.push_back({uint64_t(s.Int(0)), int32_t(s.Int(1)), uint16_t(s.Int(2))});
    return rc == SQLITE_DONE;
}

bool CSteamStore::SaveItems(SteamId user, const std::vector<SSteamItem>& stacks,
                            const std::map<int32_t, uint32_t>& promoGrants)
{
    if (!Begin()) {
        Fail("store items");
        return false;
    }
    CStatement put(m_Db, "INSERT OR REPLACE INTO items(instance, user, definition, quantity) VALUES(?, ?, ?, ?)");
    CStatement drop(m_Db, "DELETE FROM items WHERE instance = ? AND user = ?");
    CStatement promo(m_Db, "INSERT OR REPLACE INTO promos(user, definition, granted) VALUES(?, ?, ?)");
    bool ok = true;
    for (const SSteamItem& item : stacks) {
        if (item.quantity == 0)
            ok = ok && drop.Bind(int64_t(item.instanceId)).Bind(Key(user)).Run();
        else
            ok = ok && put.Bind(int64_t(item.instanceId)).Bind(Key(user))
                           .Bind(int64_t(item.definition)).Bind(int64_t(item.quantity)).Run();
    }
    for (const auto& [definition, time] : promoGrants)
        ok = ok && promo.Bind(Key(user)).Bind(int64_t(definition)).Bind(int64_t(time)).Run();
    // The seal of what the rows are now, in the same transaction.
    if (ok) {
        CStatement seal(m_Db, "INSERT OR REPLACE INTO meta(key, value) VALUES(?, ?)");
        const std::string mac = Seal(user);
        ok = !mac.empty() && seal.Bind("seal:" + std::to_string(Key(user))).Bind(mac).Run();
    }
    if (ok && Commit())
        return true;
    Rollback();
    Fail("store items");
    return false;
}

uint64_t CSteamStore::LargestInstanceId()
{
    CStatement s(m_Db, "SELECT max(instance) FROM items");
    return s.Step() == SQLITE_ROW ? uint64_t(s.Int(0)) : 0;
}

bool CSteamStore::LoadPromoGrants(SteamId user, std::map<int32_t, uint32_t>& grants)
{
    CStatement s(m_Db, "SELECT definition, granted FROM promos WHERE user = ?");
    s.Bind(Key(user));
    int rc;
    while ((rc = s.Step()) == SQLITE_ROW)
        grants[int32_t(s.Int(0))] = uint32_t(s.Int(1));
    return rc == SQLITE_DONE;
}

std::string CSteamStore::KeyPath(const std::string& path)
{
    return path + ".key";
}

// The key is made once, beside the store, readable by its owner only. A store in memory gets a
// key of its own run.
bool CSteamStore::LoadKey()
{
    m_Key.clear();
    const bool inMemory = m_Path.empty() || m_Path[0] == ':';
    if (!inMemory) {
        std::ifstream in(KeyPath(m_Path), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (bytes.size() == 32) {
            m_Key = bytes;
            SealOlderStore();
            return true;
        }
    }
    std::random_device device;
    std::string key(32, '\0');
    for (char& c : key)
        c = char(device() & 0xFF);
    if (!inMemory) {
        const std::string keyPath = KeyPath(m_Path);
        const int fd = ::open(keyPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const bool written = fd >= 0 && ::write(fd, key.data(), key.size()) == ssize_t(key.size()) &&
                             ::fsync(fd) == 0;
        if (fd >= 0)
            ::close(fd);
        ::chmod(keyPath.c_str(), 0600);
        if (!written) {
            if (m_Log)
                m_Log("Platform store: cannot write the key " + keyPath);
            Close();
            return false;
        }
    }
    m_Key = key;
    SealOlderStore();
    return true;
}

// A store written before the seals: every user's rows are sealed as they are, once. When that
// cannot be written now (a full disk), the next open tries again.
void CSteamStore::SealOlderStore()
{
    std::string sealed;
    if (GetMeta("sealed", &sealed) && sealed == "1")
        return;
    std::vector<int64_t> users;
    {
        CStatement s(m_Db, "SELECT user FROM items UNION SELECT user FROM promos");
        while (s.Step() == SQLITE_ROW)
            users.push_back(s.Int(0));
    }
    bool ok = Begin();
    CStatement seal(m_Db, "INSERT OR REPLACE INTO meta(key, value) VALUES(?, ?)");
    for (int64_t user : users) {
        const std::string mac = Seal(SteamId(user));
        ok = ok && !mac.empty() && seal.Bind("seal:" + std::to_string(user)).Bind(mac).Run();
    }
    ok = ok && seal.Bind(std::string("sealed")).Bind(std::string("1")).Run();
    if (!ok || !Commit())
        Rollback();
}

std::string CSteamStore::Seal(SteamId user)
{
    if (m_Key.size() != 32)
        return {};
    std::string text = "user " + std::to_string(Key(user)) + "\n";
    int64_t last = 0;
    {
        CStatement s(m_Db, "SELECT instance, definition, quantity FROM items WHERE user = ? ORDER BY instance");
        s.Bind(Key(user));
        int rc;
        while ((rc = s.Step()) == SQLITE_ROW) {
            text += "item " + std::to_string(s.Int(0)) + " " + std::to_string(s.Int(1)) + " " +
                    std::to_string(s.Int(2)) + "\n";
            last = std::max<int64_t>(last, s.Int(0));
        }
        if (rc != SQLITE_DONE)
            return {};
    }
    {
        CStatement s(m_Db, "SELECT definition, granted FROM promos WHERE user = ? ORDER BY definition");
        s.Bind(Key(user));
        int rc;
        while ((rc = s.Step()) == SQLITE_ROW)
            text += "grant " + std::to_string(s.Int(0)) + " " + std::to_string(s.Int(1)) + "\n";
        if (rc != SQLITE_DONE)
            return {};
    }
    text += "last " + std::to_string(last) + "\n";
    hmac_sha256_ctx ctx;
    hmac_sha256_set_key(&ctx, m_Key.size(), reinterpret_cast<const uint8_t*>(m_Key.data()));
    hmac_sha256_update(&ctx, text.size(), reinterpret_cast<const uint8_t*>(text.data()));
    uint8_t digest[SHA256_DIGEST_SIZE];
    hmac_sha256_digest(&ctx, SHA256_DIGEST_SIZE, digest);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (uint8_t b : digest) {
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}

bool CSteamStore::LoadSealedInventory(SteamId user, std::vector<SSteamItem>& items,
                                      std::map<int32_t, uint32_t>& grants)
{
    items.clear();
    grants.clear();
    if (!LoadItems(user, items) || !LoadPromoGrants(user, grants))
        return false;
    std::string stored;
    const bool hasSeal = GetMeta("seal:" + std::to_string(Key(user)), &stored);
    const std::string now = Seal(user);
    if (now.empty())
        return false;
    if (hasSeal ? stored == now : (items.empty() && grants.empty()))
        return true;
    // Set aside: the rows move to tables of their own, the inventory starts empty.
    bool ok = Begin() &&
              Exec("CREATE TABLE IF NOT EXISTS set_aside_items(user INTEGER NOT NULL, instance INTEGER NOT NULL,"
                   " definition INTEGER NOT NULL, quantity INTEGER NOT NULL)") &&
              Exec("CREATE TABLE IF NOT EXISTS set_aside_promos(user INTEGER NOT NULL, definition INTEGER NOT NULL,"
                   " granted INTEGER NOT NULL)");
    if (ok) {
        CStatement a(m_Db, "INSERT INTO set_aside_items SELECT user, instance, definition, quantity FROM items WHERE user = ?");
        CStatement b(m_Db, "INSERT INTO set_aside_promos SELECT user, definition, granted FROM promos WHERE user = ?");
        CStatement c(m_Db, "DELETE FROM items WHERE user = ?");
        CStatement d(m_Db, "DELETE FROM promos WHERE user = ?");
        ok = a.Bind(Key(user)).Run() && b.Bind(Key(user)).Run() && c.Bind(Key(user)).Run() &&
             d.Bind(Key(user)).Run();
    }
    if (ok) {
        CStatement seal(m_Db, "INSERT OR REPLACE INTO meta(key, value) VALUES(?, ?)");
        const std::string empty = Seal(user);
        ok = !empty.empty() && seal.Bind("seal:" + std::to_string(Key(user))).Bind(empty).Run();
    }
    if (!ok || !Commit()) {
        Rollback();
        Fail("set aside items");
        return false;
    }
    if (m_Log)
        m_Log("Platform store: the inventory of user " + std::to_string(Key(user)) + " does not match its seal (" +
              std::to_string(items.size()) + " stacks, " + std::to_string(grants.size()) +
              " grants); set aside, started empty");
    items.clear();
    grants.clear();
    return true;
}
