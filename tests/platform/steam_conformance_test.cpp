// The platform services' conformance suite: what the game relies on of ISteamServices, run on
// every backend of steam_backends.h.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>

#include "platform/steam/app_schema.h"
#include "tests/platform/steam_backends.h"
#include "tests/support/test_paths.h"

namespace {

// One signed-in user with the notifications it got.
struct SUser {
    ISteamServices* s = nullptr;
    std::vector<SSteamEvent> events;

    template <class T> std::vector<T> Got() const
    {
        std::vector<T> found;
        for (const SSteamEvent& e : events)
            if (const T* t = std::get_if<T>(&e))
                found.push_back(*t);
        return found;
    }
    template <class T> T Last() const
    {
        std::vector<T> all = Got<T>();
        EXPECT_FALSE(all.empty());
        return all.empty() ? T() : all.back();
    }
    SteamId Id() const { return s->GetUserId(); }
};

class SteamConformance : public ::testing::TestWithParam<SSteamBackendFactory> {
protected:
    void SetUp() override
    {
        m_Backend = GetParam().make(testsupport::ScratchDir(testsupport::CurrentTestName()), {});
    }

    SUser& User(uint32_t account, const std::string& name, bool acceptSessions = true)
    {
        auto user = std::make_unique<SUser>();
        user->s = &m_Backend->AddUser(account, name);
        SUser* u = user.get();
        u->s->Subscribe([u, acceptSessions](const SSteamEvent& e) {
            if (const auto* r = std::get_if<SSteamSessionRequest>(&e); r && acceptSessions)
                u->s->AcceptSession(r->remote);
            u->events.push_back(e);
        });
        m_Users.push_back(std::move(user));
        return *u;
    }
    // Moves time on and delivers what is due to every user.
    void Step(uint64_t ms = 0)
    {
        m_Backend->Advance(ms);
        for (auto& u : m_Users)
            u->s->RunCallbacks();
    }
    SteamId MakeLobby(SUser& owner, int32_t members = 8, int32_t type = SteamLobbyPublic)
    {
        SteamCall call = owner.s->CreateLobby(type, members);
        Step();
        for (const auto& c : owner.Got<SSteamLobbyCreated>())
            if (c.call == call && c.result == SteamResultOk)
                return c.lobby;
        ADD_FAILURE() << "no lobby";
        return 0;
    }
    // The answer of the user's inventory request: its result code (-1: none came) and items.
    std::pair<int32_t, std::vector<SSteamItem>> Answer(SUser& user, SteamItemResult handle)
    {
        Step();
        int32_t result = -1;
        for (const auto& r : user.Got<SSteamInventoryResultReady>())
            if (r.handle == handle)
                result = r.result;
        std::vector<SSteamItem> items;
        user.s->GetResultItems(handle, &items);
        user.s->DestroyResult(handle);
        return {result, items};
    }
    std::vector<SSteamItem> Stacks(SUser& user, int32_t definition)
    {
        std::vector<SSteamItem> found;
        for (const SSteamItem& i : Answer(user, user.s->GetAllItems()).second)
            if (i.definition == definition)
                found.push_back(i);
        return found;
    }
    static bool Send(SUser& from, const SUser& to, const std::string& text, int32_t channel,
                     int32_t type = SteamSendReliable)
    {
        return from.s->SendPacket(to.Id(), text.data(), uint32_t(text.size()), type, channel);
    }
    static std::vector<std::string> Drain(SUser& user, int32_t channel, std::vector<SteamId>* senders = nullptr)
    {
        std::vector<std::string> got;
        uint32_t size = 0;
        while (user.s->IsPacketAvailable(&size, channel)) {
            std::string bytes(size, '\0');
            SteamId sender = 0;
            EXPECT_TRUE(user.s->ReadPacket(bytes.data(), size, &size, &sender, channel));
            got.push_back(bytes.substr(0, size));
            if (senders)
                senders->push_back(sender);
        }
        return got;
    }

    std::unique_ptr<CSteamTestBackend> m_Backend;
    std::vector<std::unique_ptr<SUser>> m_Users;
};

TEST_P(SteamConformance, UsersHaveValidIdsNamesAndTime)
{
    SUser& a = User(11, "Ada");
    SUser& b = User(12, "Bo");
    EXPECT_TRUE(a.s->IsRunning());
    EXPECT_TRUE(a.s->IsLoggedOn());
    EXPECT_TRUE(Steam_IsUserId(a.Id()));
    EXPECT_NE(a.Id(), b.Id());
    EXPECT_EQ(a.s->GetPersonaName(), "Ada");
    EXPECT_EQ(a.s->GetPersonaNameOf(b.Id()), "Bo");
    EXPECT_EQ(a.s->GetPersonaNameOf(Steam_MakeUserId(999)), "");
    EXPECT_EQ(a.s->GetAppId(), kVeskAppId);
    const uint32_t t = a.s->GetServerRealTime();
    Step(5000);
    EXPECT_EQ(a.s->GetServerRealTime(), t + 5);
}

TEST_P(SteamConformance, LobbyCreateJoinAndListWithFilters)
{
    SUser& host = User(1, "Host");
    SUser& guest = User(2, "Guest");
    const SteamId lobby = MakeLobby(host, 2);
    ASSERT_TRUE(Steam_IsLobbyId(lobby));
    EXPECT_EQ(host.s->GetLobbyOwner(lobby), host.Id());
    EXPECT_EQ(host.s->GetLobbyMemberCount(lobby), 1);
    EXPECT_TRUE(host.s->SetLobbyData(lobby, "searchname", "abc"));
    EXPECT_FALSE(guest.s->SetLobbyData(lobby, "searchname", "x")); // not its lobby
    const SteamId other = MakeLobby(guest);
    ASSERT_TRUE(guest.s->SetLobbyData(other, "searchname", "abcd"));

    // An exact match only; the filters hold for one request.
    struct SCase {
        const char* value;
        int32_t comparison;
        std::vector<SteamId> expected;
    };
    for (const SCase& c : {SCase{"abc", SteamCompareEqual, {lobby}},
                           SCase{"ab", SteamCompareEqual, {}},
                           SCase{"abc", SteamCompareNotEqual, {other}}}) {
        guest.s->AddLobbyListStringFilter("searchname", c.value, c.comparison);
        SteamCall call = guest.s->RequestLobbyList();
        Step();
        const auto result = guest.Last<SSteamLobbyList>();
        EXPECT_EQ(result.call, call);
        ASSERT_EQ(result.count, int32_t(c.expected.size())) << c.value;
        for (int32_t i = 0; i < result.count; ++i)
            EXPECT_EQ(guest.s->GetLobbyByIndex(i), c.expected[size_t(i)]);
        EXPECT_EQ(guest.s->GetLobbyByIndex(result.count), 0u);
    }
    guest.s->RequestLobbyList();
    Step();
    EXPECT_EQ(guest.Last<SSteamLobbyList>().count, 2);
    guest.s->AddLobbyListResultCountFilter(1);
    guest.s->RequestLobbyList();
    Step();
    EXPECT_EQ(guest.Last<SSteamLobbyList>().count, 1);
    // A listed lobby's data is readable without joining.
    EXPECT_EQ(guest.s->GetLobbyData(lobby, "searchname"), "abc");
    EXPECT_EQ(guest.s->GetLobbyData(lobby, "unset"), "");

    SteamCall join = guest.s->JoinLobby(lobby);
    Step();
    EXPECT_EQ(guest.Last<SSteamLobbyEntered>().call, join);
    EXPECT_EQ(guest.Last<SSteamLobbyEntered>().response, SteamEnterSuccess);
    const auto joined = host.Last<SSteamLobbyMembersChanged>();
    EXPECT_EQ(joined.changed, guest.Id());
    EXPECT_EQ(joined.change, uint32_t(SteamMemberEntered));
    EXPECT_EQ(host.s->GetLobbyMemberByIndex(lobby, 1), guest.Id());
    // A full lobby is not listed and refuses a third member; an unknown one does not exist.
    SUser& late = User(3, "Late");
    late.s->RequestLobbyList();
    late.s->JoinLobby(lobby);
    late.s->JoinLobby(Steam_MakeLobbyId(999));
    Step();
    EXPECT_EQ(late.Last<SSteamLobbyList>().count, 1);
    const auto entered = late.Got<SSteamLobbyEntered>();
    ASSERT_EQ(entered.size(), 2u);
    EXPECT_EQ(entered[0].response, SteamEnterFull);
    EXPECT_EQ(entered[1].response, SteamEnterDoesntExist);
    // Private lobbies are never listed.
    MakeLobby(late, 8, SteamLobbyPrivate);
    late.s->RequestLobbyList();
    Step();
    EXPECT_EQ(late.Last<SSteamLobbyList>().count, 1);
}

TEST_P(SteamConformance, LobbyDataMemberDataAndDataRequests)
{
    SUser& host = User(1, "Host");
    SUser& guest = User(2, "Guest");
    SUser& outside = User(3, "Outside");
    const SteamId lobby = MakeLobby(host);
    guest.s->JoinLobby(lobby);
    Step();
    guest.events.clear();
    ASSERT_TRUE(host.s->SetLobbyData(lobby, "players", "2"));
    Step();
    EXPECT_EQ(guest.Last<SSteamLobbyDataUpdate>().member, lobby);
    EXPECT_EQ(guest.s->GetLobbyData(lobby, "players"), "2");
    EXPECT_FALSE(host.s->SetLobbyData(lobby, std::string(300, 'k'), "long key"));
    guest.s->SetLobbyMemberData(lobby, "ready", "1");
    Step();
    EXPECT_EQ(host.Last<SSteamLobbyDataUpdate>().member, guest.Id());
    EXPECT_EQ(host.s->GetLobbyMemberData(lobby, guest.Id(), "ready"), "1");
    // Outside the lobby: nothing until the data is asked for.
    EXPECT_EQ(outside.s->GetLobbyData(lobby, "players"), "");
    EXPECT_TRUE(outside.s->RequestLobbyData(lobby));
    EXPECT_TRUE(outside.s->RequestLobbyData(Steam_MakeLobbyId(4242)));
    Step();
    const auto updates = outside.Got<SSteamLobbyDataUpdate>();
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_TRUE(updates[0].success);
    EXPECT_FALSE(updates[1].success);
    EXPECT_EQ(outside.s->GetLobbyData(lobby, "players"), "2");
    EXPECT_EQ(outside.s->GetLobbyMemberCount(lobby), 0);
}

// The owner's leaving or dropping hands the lobby to the member who joined earliest of those
// left; the others are told who went and how.
TEST_P(SteamConformance, OwnershipMovesWhenTheOwnerLeavesOrDrops)
{
    struct SCase {
        bool crash;
        uint32_t change;
    };
    for (const SCase c : {SCase{false, SteamMemberLeft}, SCase{true, SteamMemberDisconnected}}) {
        SUser& a = User(c.crash ? 21 : 11, "A");
        SUser& b = User(c.crash ? 22 : 12, "B");
        SUser& d = User(c.crash ? 23 : 13, "C");
        const SteamId lobby = MakeLobby(a);
        b.s->JoinLobby(lobby);
        d.s->JoinLobby(lobby);
        Step();
        b.events.clear();
        if (c.crash)
            m_Backend->Crash(a.Id());
        else
            a.s->LeaveLobby(lobby);
        Step();
        const auto went = b.Last<SSteamLobbyMembersChanged>();
        EXPECT_EQ(went.changed, a.Id());
        EXPECT_EQ(went.change, c.change);
        EXPECT_EQ(d.Last<SSteamLobbyMembersChanged>().change, c.change);
        EXPECT_EQ(b.s->GetLobbyOwner(lobby), b.Id()) << c.crash;
        EXPECT_EQ(d.s->GetLobbyOwner(lobby), b.Id());
        EXPECT_EQ(b.s->GetLobbyMemberCount(lobby), 2);
        // The new owner may write; ownership can be handed on only to a member.
        EXPECT_TRUE(b.s->SetLobbyData(lobby, "hostid", "x"));
        EXPECT_FALSE(b.s->SetLobbyOwner(lobby, a.Id()));
        EXPECT_TRUE(b.s->SetLobbyOwner(lobby, d.Id()));
        EXPECT_FALSE(b.s->SetLobbyOwner(lobby, b.Id()));
        EXPECT_EQ(b.s->GetLobbyOwner(lobby), d.Id());
        // The last one out closes the lobby.
        b.s->LeaveLobby(lobby);
        d.s->LeaveLobby(lobby);
        SteamCall join = b.s->JoinLobby(lobby);
        Step();
        EXPECT_EQ(b.Last<SSteamLobbyEntered>().call, join);
        EXPECT_EQ(b.Last<SSteamLobbyEntered>().response, SteamEnterDoesntExist);
    }
}

TEST_P(SteamConformance, LobbyChatReachesEveryMemberWithItsSender)
{
    SUser& a = User(1, "A");
    SUser& b = User(2, "B");
    const SteamId lobby = MakeLobby(a);
    EXPECT_FALSE(b.s->SendLobbyChatMessage(lobby, "no", 2)); // not a member
    b.s->JoinLobby(lobby);
    Step();
    ASSERT_TRUE(b.s->SendLobbyChatMessage(lobby, "hello", 5));
    Step();
    const auto msg = a.Last<SSteamLobbyChatMessage>();
    EXPECT_EQ(msg.sender, b.Id());
    char text[16] = {};
    SteamId sender = 0;
    EXPECT_EQ(a.s->GetLobbyChatEntry(lobby, msg.entry, &sender, text, sizeof text), 5u);
    EXPECT_STREQ(text, "hello");
    EXPECT_EQ(sender, b.Id());
    EXPECT_EQ(b.Got<SSteamLobbyChatMessage>().size(), 1u);
}

// Packets come with the sender the service knows, on their own channel, in the order each
// sender sent them; a packet from a user whose session is not accepted waits for it.
TEST_P(SteamConformance, PacketsCarryTheVerifiedSenderInOrderPerChannel)
{
    SUser& host = User(1, "Host", false);
    SUser& a = User(2, "A");
    SUser& b = User(3, "B");
    ASSERT_TRUE(Send(a, host, "a1", 20));
    ASSERT_TRUE(Send(b, host, "b1", 20));
    ASSERT_TRUE(Send(a, host, "a2", 23));
    ASSERT_TRUE(Send(a, host, "a3", 20));
    EXPECT_FALSE(host.s->IsPacketAvailable(nullptr, 20)); // no session accepted yet
    Step();
    const auto requests = host.Got<SSteamSessionRequest>();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].remote, a.Id());
    EXPECT_TRUE(host.s->AcceptSession(a.Id()));
    std::vector<SteamId> senders;
    EXPECT_EQ(Drain(host, 20, &senders), (std::vector<std::string>{"a1", "a3"}));
    EXPECT_EQ(senders, (std::vector<SteamId>{a.Id(), a.Id()}));
    EXPECT_TRUE(host.s->AcceptSession(b.Id()));
    EXPECT_EQ(Drain(host, 20, &senders), (std::vector<std::string>{"b1"}));
    EXPECT_EQ(senders.back(), b.Id());
    EXPECT_EQ(Drain(host, 23), (std::vector<std::string>{"a2"}));
    // The host sent nothing yet: its answer opens the session both ways.
    ASSERT_TRUE(Send(host, a, "welcome", 24));
    EXPECT_EQ(Drain(a, 24), (std::vector<std::string>{"welcome"}));
    // A short buffer takes the start of a packet; the packet is gone either way.
    ASSERT_TRUE(Send(a, host, "abcdef", 20));
    char part[3] = {};
    uint32_t size = 0;
    SteamId sender = 0;
    EXPECT_TRUE(host.s->ReadPacket(part, 3, &size, &sender, 20));
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(std::string(part, 3), "abc");
    EXPECT_FALSE(host.s->IsPacketAvailable(&size, 20));
    // A large packet arrives whole; one above the limit and a send to nobody are refused.
    std::string big(64 * 1024, 'x');
    EXPECT_TRUE(Send(a, host, big, 27));
    EXPECT_EQ(Drain(host, 27), (std::vector<std::string>{big}));
    EXPECT_FALSE(Send(a, host, std::string(kSteamMaxPacketBytes + 1, 'x'), 27));
    EXPECT_FALSE(a.s->SendPacket(Steam_MakeUserId(777), "x", 1, SteamSendReliable, 20));
    // A closed session forgets what waits; a later packet asks again.
    ASSERT_TRUE(Send(b, host, "old", 20));
    EXPECT_TRUE(host.s->CloseSession(b.Id()));
    EXPECT_FALSE(host.s->IsPacketAvailable(&size, 20));
    host.events.clear();
    ASSERT_TRUE(Send(b, host, "new", 20));
    Step();
    EXPECT_EQ(host.Last<SSteamSessionRequest>().remote, b.Id());
}

// Injected delay, jitter and loss, seeded, on the test clock: the same run gives the same
// arrivals every time; reliable packets are late, never lost or reordered.
TEST_P(SteamConformance, LinkConditionsDelayLoseAndCutDeterministically)
{
    SUser& a = User(1, "A");
    SUser& b = User(2, "B");
    ASSERT_TRUE(Send(b, a, "open", 1));
    Drain(a, 1);
    SLinkConditions slow;
    slow.delayMs = 100;
    m_Backend->SetLink(a.Id(), b.Id(), slow);
    ASSERT_TRUE(Send(a, b, "late", 5));
    Step(99);
    EXPECT_TRUE(Drain(b, 5).empty());
    Step(1);
    EXPECT_EQ(Drain(b, 5), (std::vector<std::string>{"late"}));

    SLinkConditions lossy;
    lossy.lossPercent = 50;
    lossy.jitterMs = 30;
    lossy.resendMs = 40;
    m_Backend->SetLink(a.Id(), b.Id(), lossy);
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(Send(a, b, "r" + std::to_string(i), 6, SteamSendReliable));
        ASSERT_TRUE(Send(a, b, "u" + std::to_string(i), 7, SteamSendUnreliable));
    }
    std::vector<std::string> reliable, unreliable;
    std::vector<int> arrivalsByStep;
    for (int t = 0; t < 200; ++t) {
        Step(10);
        auto r = Drain(b, 6);
        arrivalsByStep.push_back(int(r.size()));
        reliable.insert(reliable.end(), r.begin(), r.end());
        auto u = Drain(b, 7);
        unreliable.insert(unreliable.end(), u.begin(), u.end());
    }
    ASSERT_EQ(reliable.size(), 40u);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(reliable[size_t(i)], "r" + std::to_string(i));
    EXPECT_GT(unreliable.size(), 5u);
    EXPECT_LT(unreliable.size(), 35u);
    EXPECT_TRUE(std::is_sorted(unreliable.begin(), unreliable.end(), [](const auto& x, const auto& y) {
        return std::stoi(x.substr(1)) < std::stoi(y.substr(1));
    }));
    EXPECT_GT(std::count(arrivalsByStep.begin(), arrivalsByStep.end(), 0), 1); // some came late

    // A cut link delivers nothing and tells the sender.
    SLinkConditions cut;
    cut.cut = true;
    m_Backend->SetLink(a.Id(), b.Id(), cut);
    a.events.clear();
    ASSERT_TRUE(Send(a, b, "gone", 5));
    Step(1000);
    EXPECT_TRUE(Drain(b, 5).empty());
    EXPECT_EQ(a.Last<SSteamSessionConnectFail>().remote, b.Id());
}

TEST_P(SteamConformance, AuthTicketsAnswerByOwnerCancelAndBan)
{
    SUser& host = User(1, "Host");
    SUser& joiner = User(2, "Joiner");
    SUser& other = User(3, "Other");
    uint8_t ticket[kSteamAuthTicketBytes];
    uint32_t length = 0;
    const uint32_t handle = joiner.s->GetAuthTicket(ticket, sizeof ticket, &length);
    ASSERT_NE(handle, 0u);
    ASSERT_GT(length, 0u);
    // The ticket's owner passes; anyone else presenting it, or a forged one, does not.
    EXPECT_EQ(host.s->BeginAuthSession(ticket, length, joiner.Id()), 0);
    EXPECT_EQ(host.s->BeginAuthSession(ticket, length, joiner.Id()), 2); // already checking
    EXPECT_EQ(host.s->BeginAuthSession(ticket, length, other.Id()), 0);
    uint8_t forged[kSteamAuthTicketBytes];
    std::memcpy(forged, ticket, length);
    forged[length - 1] ^= 0x5a;
    SUser& third = User(4, "Third");
    EXPECT_EQ(host.s->BeginAuthSession(forged, length, third.Id()), 0);
    EXPECT_EQ(host.s->BeginAuthSession(ticket, 3, third.Id()), 1);
    Step();
    std::map<SteamId, int32_t> answers;
    for (const auto& r : host.Got<SSteamAuthResponse>())
        answers[r.peer] = r.response;
    EXPECT_EQ(answers[joiner.Id()], SteamAuthOk);
    EXPECT_EQ(answers[other.Id()], SteamAuthTicketInvalid);
    EXPECT_EQ(answers[third.Id()], SteamAuthTicketInvalid);
    // Cancelled: the running check hears it, a later check is refused.
    host.events.clear();
    joiner.s->CancelAuthTicket(handle);
    Step();
    EXPECT_EQ(host.Last<SSteamAuthResponse>().response, SteamAuthTicketCanceled);
    host.s->EndAuthSession(joiner.Id());
    EXPECT_EQ(host.s->BeginAuthSession(ticket, length, joiner.Id()), 0);
    Step();
    EXPECT_EQ(host.Last<SSteamAuthResponse>().response, SteamAuthTicketCanceled);
    // A banned user's own fresh ticket.
    m_Backend->SetAuthBan(other.Id(), SteamAuthVacBanned);
    const uint32_t otherHandle = other.s->GetAuthTicket(ticket, sizeof ticket, &length);
    ASSERT_NE(otherHandle, 0u);
    host.s->EndAuthSession(other.Id());
    EXPECT_EQ(host.s->BeginAuthSession(ticket, length, other.Id()), 0);
    Step();
    EXPECT_EQ(host.Last<SSteamAuthResponse>().response, SteamAuthVacBanned);
}

// Statistics and achievements answer once asked for, store in one go and are there after the
// service restarts.
TEST_P(SteamConformance, StatisticsAndAchievementsPersist)
{
    SUser* a = &User(1, "A");
    int32_t value = 0;
    EXPECT_FALSE(a->s->GetStat("STAT_GAMES_PLAYED", &value)); // not asked for yet
    EXPECT_FALSE(a->s->SetStat("STAT_GAMES_PLAYED", 3));
    EXPECT_FALSE(a->s->StoreStats());
    ASSERT_TRUE(a->s->RequestCurrentStats());
    Step();
    const auto received = a->Last<SSteamUserStatsReceived>();
    EXPECT_EQ(received.result, SteamResultOk);
    EXPECT_EQ(received.gameId, uint64_t(kVeskAppId));
    ASSERT_TRUE(a->s->GetStat("STAT_GAMES_PLAYED", &value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(a->s->SetStat("STAT_NOT_THERE", 1));
    float f = 0;
    EXPECT_FALSE(a->s->SetStat("STAT_GAMES_PLAYED", 1.5f)); // an integer statistic
    EXPECT_FALSE(a->s->GetStat("STAT_GAMES_PLAYED", &f));
    EXPECT_TRUE(a->s->SetStat("STAT_GAMES_PLAYED", 3));
    EXPECT_TRUE(a->s->SetStat("STAT_PELV2_GAMES", -4));
    EXPECT_TRUE(a->s->SetAchievement("ACH_GAMES_PLAYED"));
    EXPECT_FALSE(a->s->SetAchievement("ACH_NOT_THERE"));
    bool achieved = false;
    EXPECT_TRUE(a->s->GetAchievement("ACH_GAMES_PLAYED", &achieved));
    EXPECT_TRUE(achieved);
    EXPECT_FALSE(a->s->GetAchievementDisplayAttribute("ACH_GAMES_PLAYED", "name").empty());
    ASSERT_TRUE(a->s->StoreStats());
    Step();
    EXPECT_EQ(a->Last<SSteamUserStatsStored>().result, SteamResultOk);
    EXPECT_EQ(a->Last<SSteamAchievementStored>().name, "ACH_GAMES_PLAYED");
    // Set but not stored: gone after the restart.
    a->s->SetStat("STAT_GAMES_WON", 9);

    m_Users.clear();
    m_Backend->Restart();
    a = &User(1, "");
    EXPECT_EQ(a->s->GetPersonaName(), "A");
    ASSERT_TRUE(a->s->RequestCurrentStats());
    Step();
    ASSERT_TRUE(a->s->GetStat("STAT_GAMES_PLAYED", &value));
    EXPECT_EQ(value, 3);
    ASSERT_TRUE(a->s->GetStat("STAT_PELV2_GAMES", &value));
    EXPECT_EQ(value, -4);
    ASSERT_TRUE(a->s->GetStat("STAT_GAMES_WON", &value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(a->s->GetAchievement("ACH_GAMES_PLAYED", &achieved));
    EXPECT_TRUE(achieved);
    EXPECT_TRUE(a->s->GetAchievement("ACH_GAMES_WON", &achieved));
    EXPECT_FALSE(achieved);
    // Another user's statistics are its own.
    SUser& b = User(2, "B");
    b.s->RequestCurrentStats();
    Step();
    ASSERT_TRUE(b.s->GetStat("STAT_GAMES_PLAYED", &value));
    EXPECT_EQ(value, 0);
}

TEST_P(SteamConformance, GlobalStatisticsAreTheCommunitysValues)
{
    SUser& a = User(1, "A");
    SUser& b = User(2, "B");
    int64_t value = 0;
    EXPECT_FALSE(a.s->GetGlobalStat("STAT_STATUS_INFO", &value)); // not asked for yet
    for (SUser* u : {&a, &b}) {
        u->s->RequestCurrentStats();
        Step();
        u->s->SetStat("STAT_STATUS_INFO", 2);
        u->s->StoreStats();
    }
    m_Backend->SetCommunityStat("STAT_EVT_PIG", 5);
    SteamCall call = a.s->RequestGlobalStats(0);
    ASSERT_NE(call, 0u);
    Step();
    EXPECT_EQ(a.Last<SSteamGlobalStatsReceived>().call, call);
    EXPECT_EQ(a.Last<SSteamGlobalStatsReceived>().result, SteamResultOk);
    ASSERT_TRUE(a.s->GetGlobalStat("STAT_STATUS_INFO", &value));
    EXPECT_EQ(value, 4); // the sum over the users
    ASSERT_TRUE(a.s->GetGlobalStat("STAT_EVT_PIG", &value));
    EXPECT_EQ(value, 5); // the community's configured value
    EXPECT_FALSE(a.s->GetGlobalStat("STAT_GAMES_PLAYED", &value)); // not a global statistic

    // The values are the request's: a change shows with the next one.
    m_Backend->SetCommunityStat("STAT_EVT_PIG", 9);
    b.s->SetStat("STAT_STATUS_INFO", 5);
    b.s->StoreStats();
    Step();
    ASSERT_TRUE(a.s->GetGlobalStat("STAT_EVT_PIG", &value));
    EXPECT_EQ(value, 5);
    a.s->RequestGlobalStats(0);
    Step();
    ASSERT_TRUE(a.s->GetGlobalStat("STAT_EVT_PIG", &value));
    EXPECT_EQ(value, 9);
    ASSERT_TRUE(a.s->GetGlobalStat("STAT_STATUS_INFO", &value));
    EXPECT_EQ(value, 7);
}

TEST_P(SteamConformance, LeaderboardsFindByNameAndKeepTheBestScore)
{
    SUser& a = User(1, "A");
    SteamCall known = a.s->FindLeaderboard("LEADERBOARD_GAMES_WON");
    SteamCall unknown = a.s->FindLeaderboard("LEADERBOARD_NONE");
    Step();
    const auto found = a.Got<SSteamLeaderboardFound>();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].call, known);
    EXPECT_TRUE(found[0].found);
    EXPECT_EQ(a.s->GetLeaderboardName(found[0].board), "LEADERBOARD_GAMES_WON");
    EXPECT_EQ(found[1].call, unknown);
    EXPECT_FALSE(found[1].found);
    const SteamLeaderboard board = found[0].board;
    int32_t score = 0;
    EXPECT_FALSE(a.s->GetLeaderboardScore(board, &score));
    for (int32_t s : {10, 7, 12})
        a.s->UploadLeaderboardScore(board, SteamUploadKeepBest, s);
    Step();
    const auto uploads = a.Got<SSteamScoreUploaded>();
    ASSERT_EQ(uploads.size(), 3u);
    EXPECT_TRUE(uploads[0].changed);
    EXPECT_FALSE(uploads[1].changed);
    EXPECT_TRUE(uploads[2].changed);
    ASSERT_TRUE(a.s->GetLeaderboardScore(board, &score));
    EXPECT_EQ(score, 12);
    EXPECT_EQ(a.s->UploadLeaderboardScore(0, SteamUploadKeepBest, 1), 0u);
}

// Another program holds an exclusive lock on the store: the user's scores are answered from what
// the session keeps (the service's mirror carries them with every answer), without waiting on
// the store.
TEST_P(SteamConformance, ScoresAreAnsweredWhileAnotherProgramLocksTheStore)
{
    const std::string store = m_Backend->StorePath();
    ASSERT_FALSE(store.empty());
    SUser& a = User(1, "A");
    a.s->FindLeaderboard("LEADERBOARD_GAMES_WON");
    Step();
    const auto found = a.Got<SSteamLeaderboardFound>();
    ASSERT_EQ(found.size(), 1u);
    a.s->UploadLeaderboardScore(found[0].board, SteamUploadKeepBest, 12);
    Step();
    ASSERT_EQ(a.Got<SSteamScoreUploaded>().size(), 1u);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(store.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    a.s->FindLeaderboard("LEADERBOARD_GAMES_WON"); // an answer, and with it the mirror
    Step();
    int32_t score = 0;
    const bool read = a.s->GetLeaderboardScore(found[0].board, &score);
    const size_t answers = a.Got<SSteamLeaderboardFound>().size();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(answers, 2u) << "the answer came while the lock was held";
    ASSERT_TRUE(read);
    EXPECT_EQ(score, 12);
}

TEST_P(SteamConformance, FriendsAndOverlayRequests)
{
    SUser& a = User(1, "A");
    SUser& b = User(2, "B");
    EXPECT_EQ(a.s->GetFriendCount(), 0);
    m_Backend->MakeFriends(a.Id(), b.Id());
    ASSERT_EQ(a.s->GetFriendCount(), 1);
    EXPECT_EQ(a.s->GetFriendByIndex(0), b.Id());
    EXPECT_EQ(a.s->GetFriendByIndex(1), 0u);
    const SteamId lobby = MakeLobby(b);
    SSteamFriendGame game;
    ASSERT_TRUE(a.s->GetFriendGamePlayed(b.Id(), &game));
    EXPECT_EQ(game.appId, kVeskAppId);
    EXPECT_EQ(game.lobby, lobby);
    EXPECT_TRUE(a.s->IsOverlayEnabled());
    a.s->OpenOverlayToUser("friendadd", b.Id());
    a.s->OpenOverlayToWebPage("https://example.invalid/chat");
    const auto overlay = m_Backend->Overlay();
    ASSERT_EQ(overlay.size(), 2u);
    EXPECT_EQ(overlay[0].dialog, "friendadd");
    EXPECT_EQ(overlay[0].target, b.Id());
    EXPECT_EQ(overlay[1].url, "https://example.invalid/chat");
}

// Inventory: items come only by the schema's rules, and every request answers.
TEST_P(SteamConformance, InventoryGrantsOnlyByTheItemSchema)
{
    SUser* a = &User(1, "A");
    auto items = [&](SteamItemResult handle) {
        Step();
        std::vector<SSteamItem> list;
        bool ready = false;
        for (const auto& r : a->Got<SSteamInventoryResultReady>())
            if (r.handle == handle) {
                ready = true;
                EXPECT_EQ(r.result, SteamResultOk) << handle;
            }
        EXPECT_TRUE(ready) << "no answer for " << handle;
        EXPECT_TRUE(a->s->GetResultItems(handle, &list));
        a->s->DestroyResult(handle);
        return list;
    };
    auto failed = [&](SteamItemResult handle) {
        Step();
        for (const auto& r : a->Got<SSteamInventoryResultReady>())
            if (r.handle == handle)
                return r.result != SteamResultOk;
        return false;
    };
    auto count = [&](int32_t definition) {
        int total = 0;
        for (const SSteamItem& i : items(a->s->GetAllItems()))
            total += i.definition == definition ? i.quantity : 0;
        return total;
    };
    EXPECT_TRUE(items(a->s->GetAllItems()).empty());
    // A one-time promotion, once, and only beside the first pet of its set; a daily one again a
    // day later; none for a plain item.
    EXPECT_TRUE(items(a->s->AddPromoItem(8001)).empty()) << "without 8000";
    m_Backend->Grant(a->Id(), 8000, 1);
    EXPECT_EQ(items(a->s->AddPromoItem(8001)).size(), 1u);
    EXPECT_TRUE(items(a->s->AddPromoItem(8001)).empty());
    EXPECT_TRUE(failed(a->s->AddPromoItem(10000)));
    const auto daily = items(a->s->AddPromoItem(930006));
    ASSERT_EQ(daily.size(), 1u);
    EXPECT_EQ(daily[0].definition, 15000); // the daily generator turns into its prize
    EXPECT_TRUE(items(a->s->AddPromoItem(930006)).empty());
    Step(24ull * 3600 * 1000);
    EXPECT_EQ(items(a->s->AddPromoItem(930006)).size(), 1u);
    EXPECT_EQ(count(15000), 2);
    // An exchange by its recipe: one daily token for one reward, three arcade tokens; the made
    // item comes last.
    const uint64_t token = daily[0].instanceId;
    const auto exchanged = items(a->s->ExchangeItems({12000}, {1}, {token}, {1}));
    ASSERT_EQ(exchanged.size(), 2u);
    EXPECT_EQ(exchanged[0].instanceId, token);
    EXPECT_EQ(exchanged[0].quantity, 0);
    EXPECT_EQ(exchanged.back().definition, 10000);
    EXPECT_EQ(exchanged.back().quantity, 3);
    // Refused: a recipe not met, an item without a recipe, a stack not owned, more than one
    // made. Nothing changes.
    std::vector<SSteamItem> all = items(a->s->GetAllItems());
    const uint64_t pet = std::find_if(all.begin(), all.end(), [](const SSteamItem& i) {
                             return i.definition == 8001;
                         })->instanceId;
    EXPECT_TRUE(failed(a->s->ExchangeItems({13011}, {1}, {pet}, {1})));
    EXPECT_TRUE(failed(a->s->ExchangeItems({10000}, {1}, {pet}, {1})));
    EXPECT_TRUE(failed(a->s->ExchangeItems({12000}, {1}, {987654321}, {1})));
    EXPECT_TRUE(failed(a->s->ExchangeItems({12000}, {5}, {pet}, {1})));
    EXPECT_EQ(items(a->s->GetAllItems()).size(), all.size());
    // The campaign's drop: the first pet, only to a user who lacks it.
    EXPECT_TRUE(items(a->s->TriggerItemDrop(913017)).empty());
    EXPECT_TRUE(failed(a->s->TriggerItemDrop(8000)));
    // The winter event's placement rewards: currency, at most four of them a day.
    for (int32_t reward : {12001, 12001, 12001, 12003})
        EXPECT_EQ(items(a->s->AddPromoItem(reward)).size(), 1u);
    EXPECT_TRUE(items(a->s->AddPromoItem(12004)).empty()) << "the fifth in a day";
    EXPECT_EQ(count(10001), 156);
    // Consume from a stack; merge two stacks; not more than a stack holds.
    all = items(a->s->GetAllItems());
    std::vector<SSteamItem> currency;
    for (const SSteamItem& i : all)
        if (i.definition == 10001)
            currency.push_back(i);
    ASSERT_EQ(currency.size(), 4u);
    EXPECT_TRUE(failed(a->s->ConsumeItem(currency[0].instanceId, 41)));
    EXPECT_EQ(items(a->s->ConsumeItem(currency[0].instanceId, 15))[0].quantity, 25);
    const auto moved = items(a->s->TransferItemQuantity(currency[1].instanceId, 40, currency[2].instanceId));
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(moved[0].quantity, 0);
    EXPECT_EQ(moved[1].quantity, 80);
    EXPECT_TRUE(failed(a->s->TransferItemQuantity(currency[2].instanceId, 1, pet)));
    EXPECT_EQ(count(10001), 141);
    // All of it is kept.
    m_Users.clear();
    m_Backend->Restart();
    a = &User(1, "A");
    EXPECT_EQ(count(10001), 141);
    EXPECT_EQ(count(10000), 3);
    EXPECT_TRUE(items(a->s->AddPromoItem(12002)).empty()) << "the day's four are kept too";
    EXPECT_TRUE(items(a->s->AddPromoItem(8001)).empty());
}

// Generators made by an exchange turn into one of their prizes at once, by their odds.
TEST_P(SteamConformance, GeneratorsTurnIntoTheirPrizes)
{
    SUser& a = User(1, "A");
    auto result = [&](SteamItemResult handle) {
        Step();
        std::vector<SSteamItem> list;
        EXPECT_TRUE(a.s->GetResultItems(handle, &list));
        return list;
    };
    auto stacks = [&](int32_t definition) {
        std::vector<SSteamItem> found;
        for (const SSteamItem& i : result(a.s->GetAllItems()))
            if (i.definition == definition)
                found.push_back(i);
        return found;
    };
    m_Backend->Grant(a.Id(), 10000, 9);
    const uint64_t tokens = stacks(10000).at(0).instanceId;
    // Every item made is a stack of its own, with an id never given before.
    std::set<uint64_t> ids = {tokens};
    auto isNew = [&ids](const SSteamItem& item) { return ids.insert(item.instanceId).second; };
    for (int play = 0; play < 3; ++play) {
        const auto made = result(a.s->ExchangeItems({13011}, {1}, {tokens}, {3}));
        ASSERT_EQ(made.size(), 3u);
        EXPECT_EQ(made[0].instanceId, tokens);
        EXPECT_EQ(made[0].quantity, 6 - 3 * play);
        EXPECT_EQ(made[1].definition, 10002) << "a bonus point before the prize";
        const int32_t prize = made[2].definition;
        EXPECT_TRUE((prize >= 1 && prize <= 232) || (prize >= 11001 && prize <= 11040)) << prize;
        EXPECT_TRUE(isNew(made[1])) << "play " << play;
        EXPECT_TRUE(isNew(made[2])) << "play " << play;
    }
    EXPECT_TRUE(stacks(10000).empty());
    EXPECT_TRUE(stacks(13011).empty()); // a generator is never kept
    // Two of one pet make another colour of it, one the user lacks.
    m_Backend->Grant(a.Id(), 1, 1);
    m_Backend->Grant(a.Id(), 1, 1);
    const auto pets = stacks(1);
    ASSERT_EQ(pets.size(), 2u);
    EXPECT_TRUE(isNew(pets[0]) && isNew(pets[1]));
    EXPECT_TRUE(result(a.s->ExchangeItems({14001}, {1}, {pets[0].instanceId, pets[1].instanceId}, {1, 1})).empty());
    const auto colour = result(a.s->ExchangeItems({14000}, {1}, {pets[0].instanceId, pets[1].instanceId}, {1, 1}));
    ASSERT_EQ(colour.size(), 3u);
    EXPECT_GE(colour[2].definition, 2);
    EXPECT_LE(colour[2].definition, 6);
    EXPECT_TRUE(isNew(colour[2]));
}

// Offers that meet no recipe exactly fail with 2 on every backend and change nothing.
TEST_P(SteamConformance, AnExchangeOffByOneStackOrGroupFails)
{
    SUser& a = User(1, "A");
    m_Backend->Grant(a.Id(), 10000, 2);
    m_Backend->Grant(a.Id(), 10000, 5);
    m_Backend->Grant(a.Id(), 1, 1); // colour group 0
    m_Backend->Grant(a.Id(), 7, 1); // colour group 1
    const std::vector<SSteamItem> tokens = Stacks(a, 10000);
    ASSERT_EQ(tokens.size(), 2u);
    ASSERT_EQ(tokens[0].quantity, 2);
    const uint64_t few = tokens[0].instanceId, many = tokens[1].instanceId;
    const uint64_t petA = Stacks(a, 1).at(0).instanceId, petB = Stacks(a, 7).at(0).instanceId;
    const std::vector<SSteamItem> before = Answer(a, a.s->GetAllItems()).second;
    struct Case {
        const char* what;
        std::vector<int32_t> make;
        std::vector<uint64_t> instances;
        std::vector<uint32_t> quantities;
    };
    const Case cases[] = {
        {"two tokens for a play", {13011}, {many}, {2}},
        {"a stack named twice", {13011}, {many, many}, {2, 1}},
        {"two colour groups", {14000}, {petA, petB}, {1, 1}},
        {"more than a stack holds", {13011}, {few}, {3}},
        {"two items made", {13011, 13011}, {many}, {3}},
    };
    for (const Case& c : cases) {
        const auto [result, items] = Answer(
            a, a.s->ExchangeItems(c.make, std::vector<uint32_t>(c.make.size(), 1), c.instances, c.quantities));
        EXPECT_EQ(result, SteamResultFail) << c.what;
        EXPECT_TRUE(items.empty()) << c.what;
    }
    const std::vector<SSteamItem> after = Answer(a, a.s->GetAllItems()).second;
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].instanceId, before[i].instanceId);
        EXPECT_EQ(after[i].quantity, before[i].quantity) << after[i].definition;
    }
}

// The daily grants come back 24 hours after the last one, not a second sooner; the campaign's
// drop comes once.
TEST_P(SteamConformance, DailyGrantsComeBackAfterADayAndTheDropOnce)
{
    SUser& a = User(1, "A");
    struct Case {
        int32_t promo, definition, quantity;
    };
    for (const Case& c : {Case{930006, 15000, 1}, Case{12010, 10000, 3}}) {
        SCOPED_TRACE(c.promo);
        const auto [result, first] = Answer(a, a.s->AddPromoItem(c.promo));
        EXPECT_EQ(result, SteamResultOk);
        ASSERT_EQ(first.size(), 1u);
        EXPECT_EQ(first[0].definition, c.definition);
        EXPECT_EQ(first[0].quantity, c.quantity);
        Step(86399 * 1000);
        const auto early = Answer(a, a.s->AddPromoItem(c.promo));
        EXPECT_EQ(early.first, SteamResultOk) << "a promotion not due answers OK";
        EXPECT_TRUE(early.second.empty()) << "23:59:59 after the grant";
        Step(1000);
        EXPECT_EQ(Answer(a, a.s->AddPromoItem(c.promo)).second.size(), 1u) << "24:00:00 after it";
    }
    const auto drop = Answer(a, a.s->TriggerItemDrop(913017));
    EXPECT_EQ(drop.first, SteamResultOk);
    ASSERT_EQ(drop.second.size(), 1u);
    EXPECT_EQ(drop.second[0].definition, 8000);
    EXPECT_TRUE(Answer(a, a.s->TriggerItemDrop(913017)).second.empty());
}

// The store's seal catches a row edited by hand (the inventory starts empty, the statistics
// stay); a write that fails answers 2 and changes nothing; no stack grows past 65535.
TEST_P(SteamConformance, AnEditedRowIsSetAsideAndAFailedWriteChangesNothing)
{
    const std::string store = m_Backend->StorePath();
    ASSERT_FALSE(store.empty());
    SUser* a = &User(1, "A");
    m_Backend->Grant(a->Id(), 10000, 3);
    ASSERT_TRUE(a->s->RequestCurrentStats());
    Step();
    ASSERT_TRUE(a->s->SetStat("STAT_GAMES_PLAYED", 4));
    ASSERT_TRUE(a->s->StoreStats());
    Step();
    EXPECT_EQ(std::filesystem::status(store + ".key").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // Another connection is writing the store: the exchange's write fails, nothing changes.
    const uint64_t tokens = Stacks(*a, 10000).at(0).instanceId;
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(store.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const SteamItemResult exchange = a->s->ExchangeItems({13011}, {1}, {tokens}, {3});
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    const auto refused = Answer(*a, exchange);
    EXPECT_EQ(refused.first, SteamResultFail);
    EXPECT_TRUE(refused.second.empty());
    EXPECT_EQ(Stacks(*a, 10000).at(0).quantity, 3);

    m_Backend->Grant(a->Id(), 10001, 65535);
    m_Backend->Grant(a->Id(), 10001, 1);
    const auto currency = Stacks(*a, 10001);
    ASSERT_EQ(currency.size(), 2u);
    EXPECT_EQ(Answer(*a, a->s->TransferItemQuantity(currency[1].instanceId, 1, currency[0].instanceId)).first,
              SteamResultFail);

    // Kept across a restart, its seal holding; then a quantity is edited by hand while the
    // service is down.
    m_Users.clear();
    m_Backend->Restart();
    a = &User(1, "A");
    EXPECT_EQ(Stacks(*a, 10000).at(0).quantity, 3);
    EXPECT_EQ(m_Backend->Log().find("does not match its seal"), std::string::npos);
    m_Users.clear();
    m_Backend->Restart([&store] {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, "UPDATE items SET quantity = 999 WHERE definition = 10000", nullptr, nullptr,
                               nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    });
    a = &User(1, "A");
    EXPECT_TRUE(Answer(*a, a->s->GetAllItems()).second.empty());
    EXPECT_NE(m_Backend->Log().find("does not match its seal"), std::string::npos) << m_Backend->Log();
    ASSERT_TRUE(a->s->RequestCurrentStats());
    Step();
    int32_t played = 0;
    ASSERT_TRUE(a->s->GetStat("STAT_GAMES_PLAYED", &played));
    EXPECT_EQ(played, 4) << "statistics are untouched";

    // The fresh inventory is sealed again.
    m_Backend->Grant(a->Id(), 10000, 2);
    m_Users.clear();
    m_Backend->Restart();
    a = &User(1, "A");
    EXPECT_EQ(Stacks(*a, 10000).size(), 1u);
    EXPECT_EQ(m_Backend->Log().find("does not match its seal"), std::string::npos);
}

// 10,000 plays on one seed give the same prizes again (the embedded core's, on every backend), and
// the pets' share is the schema's 50 %. Ten players play a thousand each (a seal covers all of one
// player's stacks).
TEST_P(SteamConformance, SeededPlaysRepeatWithTheSchemasOdds)
{
    auto play = [](const SSteamBackendFactory& factory, const std::string& scratch) {
        SSteamBackendOptions options;
        options.storeInMemory = true;
        std::unique_ptr<CSteamTestBackend> backend = factory.make(scratch, options);
        std::vector<int32_t> prizes;
        for (uint32_t player = 1; player <= 10; ++player) {
            ISteamServices& s = backend->AddUser(player, "Player");
            std::map<SteamItemResult, int32_t> answers;
            const int listener = s.Subscribe([&answers](const SSteamEvent& e) {
                if (const auto* r = std::get_if<SSteamInventoryResultReady>(&e))
                    answers[r->handle] = r->result;
            });
            backend->Grant(s.GetUserId(), 10000, 3000);
            const SteamItemResult all = s.GetAllItems();
            backend->Advance(0);
            s.RunCallbacks();
            std::vector<SSteamItem> items;
            EXPECT_TRUE(s.GetResultItems(all, &items));
            s.DestroyResult(all);
            if (items.size() != 1u)
                return prizes;
            // A hundred results at a time: the service's mirror carries every result not destroyed.
            for (int batch = 0; batch < 10; ++batch) {
                std::vector<SteamItemResult> plays;
                for (int i = 0; i < 100; ++i)
                    plays.push_back(s.ExchangeItems({13011}, {1}, {items[0].instanceId}, {3}));
                backend->Advance(0);
                s.RunCallbacks();
                for (SteamItemResult h : plays) {
                    std::vector<SSteamItem> made;
                    s.GetResultItems(h, &made);
                    s.DestroyResult(h);
                    prizes.push_back(answers[h] == SteamResultOk && !made.empty() ? made.back().definition : 0);
                }
            }
            s.Unsubscribe(listener);
        }
        return prizes;
    };
    const std::string scratch = testsupport::ScratchDir(testsupport::CurrentTestName() + "_plays");
    std::filesystem::create_directories(scratch + "/first");
    std::filesystem::create_directories(scratch + "/again");
    const std::vector<int32_t> first = play(GetParam(), scratch + "/first");
    ASSERT_EQ(first.size(), 10000u);
    EXPECT_EQ(std::count(first.begin(), first.end(), 0), 0) << "every play answered with a prize";
    // The service runs the embedded core: on one seed it draws what the core draws in process.
    EXPECT_EQ(first, play(SSteamBackendFactory{"Embedded", MakeEmbeddedTestBackend}, scratch + "/again"));
    const auto pets = std::count_if(first.begin(), first.end(), [](int32_t p) { return p >= 1 && p <= 232; });
    EXPECT_NEAR(double(pets) / 10000.0, 0.5, 0.02);
}

// A member that does not own the lobby cannot write it; a list holds at most 100 lobbies
// however many it asks for.
TEST_P(SteamConformance, OnlyTheOwnerWritesAndListsStopAtOneHundred)
{
    SUser& host = User(1, "Host");
    SUser& member = User(2, "Member");
    const SteamId lobby = MakeLobby(host);
    ASSERT_TRUE(host.s->SetLobbyData(lobby, "searchname", "mine"));
    member.s->JoinLobby(lobby);
    Step();
    EXPECT_FALSE(member.s->SetLobbyData(lobby, "searchname", "theirs"));
    Step();
    EXPECT_EQ(member.s->GetLobbyData(lobby, "searchname"), "mine");
    EXPECT_EQ(host.s->GetLobbyData(lobby, "searchname"), "mine");

    // Eight lobbies per user: thirteen owners make 104 lobbies, one of them the host's.
    for (uint32_t account = 100; account < 113; ++account) {
        SUser& owner = User(account, "Owner");
        for (int i = 0; i < 8; ++i)
            owner.s->CreateLobby(SteamLobbyPublic, 4);
    }
    Step();
    SUser& looker = User(200, "Looker");
    looker.s->AddLobbyListResultCountFilter(500);
    looker.s->RequestLobbyList();
    Step();
    EXPECT_EQ(looker.Last<SSteamLobbyList>().count, 100);
    EXPECT_NE(looker.s->GetLobbyByIndex(99), 0u);
    EXPECT_EQ(looker.s->GetLobbyByIndex(100), 0u);
}

// Packets of one sender keep their order across channels, also when the link delays them by
// different amounts.
TEST_P(SteamConformance, OrderAcrossChannelsHoldsUnderJitter)
{
    SUser& a = User(1, "A");
    SUser& b = User(2, "B");
    ASSERT_TRUE(Send(b, a, "open", 1));
    Step();
    Drain(a, 1);
    SLinkConditions jittery;
    jittery.delayMs = 20;
    jittery.jitterMs = 40;
    m_Backend->SetLink(a.Id(), b.Id(), jittery);
    const int channels[] = {3, 9, 4};
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(Send(a, b, std::to_string(i), channels[i % 3]));
    std::vector<int> arrived;
    int emptySteps = 0;
    for (int t = 0; t < 40; ++t) {
        Step(3);
        std::vector<int> now;
        for (int channel : channels)
            for (const std::string& text : Drain(b, channel))
                now.push_back(std::stoi(text));
        std::sort(now.begin(), now.end());
        emptySteps += now.empty();
        arrived.insert(arrived.end(), now.begin(), now.end());
        // Whatever has come is the start of what was sent.
        for (size_t i = 0; i < arrived.size(); ++i)
            ASSERT_EQ(arrived[i], int(i)) << "step " << t;
    }
    EXPECT_EQ(arrived.size(), 30u);
    EXPECT_GT(emptySteps, 0); // the link did hold them back
}

// A ban the service has configured answers the check of the banned user's ticket.
TEST_P(SteamConformance, ConfiguredBansAnswerTheirOwnCodes)
{
    SUser& host = User(1, "Host");
    for (const int32_t ban : {SteamAuthVacBanned, SteamAuthPublisherBanned}) {
        SUser& joiner = User(uint32_t(10 + ban), "Joiner");
        m_Backend->SetAuthBan(joiner.Id(), ban);
        uint8_t ticket[kSteamAuthTicketBytes];
        uint32_t length = 0;
        ASSERT_NE(joiner.s->GetAuthTicket(ticket, sizeof ticket, &length), 0u);
        EXPECT_EQ(host.s->BeginAuthSession(ticket, length, joiner.Id()), 0);
        Step();
        EXPECT_EQ(host.Last<SSteamAuthResponse>().peer, joiner.Id());
        EXPECT_EQ(host.Last<SSteamAuthResponse>().response, ban);
    }
}

TEST_P(SteamConformance, AnUnreachableServiceRefusesEverything)
{
    SUser& a = User(1, "A");
    SUser& b = User(2, "B");
    m_Backend->Crash(b.Id());
    EXPECT_FALSE(b.s->IsRunning());
    EXPECT_FALSE(Send(a, b, "x", 20));
    EXPECT_FALSE(Send(b, a, "x", 20));
    EXPECT_FALSE(b.s->RequestCurrentStats());
    EXPECT_EQ(b.s->GetAllItems(), kSteamNoItemResult);
    b.s->CreateLobby(SteamLobbyPublic, 8);
    Step();
    EXPECT_TRUE(b.Got<SSteamLobbyCreated>().empty()); // nothing is delivered while down
}

INSTANTIATE_TEST_SUITE_P(Backends, SteamConformance,
                         ::testing::Values(SSteamBackendFactory{"Embedded", MakeEmbeddedTestBackend},
                                           SSteamBackendFactory{"Service", MakeServiceTestBackend},
                                           SSteamBackendFactory{"ServiceOverEnet", MakeServiceEnetTestBackend}),
                         [](const auto& info) { return info.param.name; });

} // namespace
