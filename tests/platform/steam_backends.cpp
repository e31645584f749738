#include "tests/platform/steam_backends.h"

namespace {

class CEmbeddedBackend final : public CSteamTestBackend {
public:
    explicit CEmbeddedBackend(const std::string& scratch) : m_Path(scratch + "/services.db") { Start(); }

    ISteamServices& AddUser(uint32_t account, const std::string& persona) override
    {
        return *m_Core->SignIn(Steam_MakeUserId(account), persona);
    }
    void Advance(uint64_t ms) override { m_Clock += ms; }
    void Crash(SteamId user) override { m_Core->Drop(user); }
    void SetLink(SteamId from, SteamId to, const SLinkConditions& conditions) override
    {
        m_Core->SetLinkConditions(from, to, conditions);
    }
    void SetCommunityStat(const std::string& name, int64_t value) override
    {
        m_Core->SetCommunityStat(name, value);
    }
    void MakeFriends(SteamId a, SteamId b) override { m_Core->AddFriends(a, b); }
    void SetAuthBan(SteamId user, int32_t response) override { m_Core->SetAuthBan(user, response); }
    std::vector<SOverlayRecord> Overlay() const override { return m_Core->OverlayRecords(); }
    void Grant(SteamId user, int32_t definition, uint16_t quantity) override
    {
        m_Core->Grant(user, definition, quantity);
    }
    void Restart() override { Start(); }

private:
    void Start()
    {
        m_Core = std::make_unique<CSteamServiceCore>();
        SSteamCoreConfig config;
        config.databasePath = m_Path;
        config.clockMs = [this] { return m_Clock; };
        config.realTime = [this] { return uint32_t(1700000000 + m_Clock / 1000); };
        config.seed = 7;
        m_Core->Start(config);
    }

    std::string m_Path;
    uint64_t m_Clock = 1000;
    std::unique_ptr<CSteamServiceCore> m_Core;
};

} // namespace

std::unique_ptr<CSteamTestBackend> MakeEmbeddedTestBackend(const std::string& scratch)
{
    return std::make_unique<CEmbeddedBackend>(scratch);
}
