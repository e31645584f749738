// A party item used in a match played by two copies of the program over one platform service on
// loopback, each with its own program folder, runtime folder and user, driven by their pages' own
// clicks (--lobby-script). The host's user owns a red fireworks in the service's store; at its
// first action choice the host's script uses it as the picker's entry would: the service consumes
// it, the fireworks rise over the host's player on both copies, and the chapters after begin alike.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/steam/service_client.h"
#include "platform/steam/service_control.h"
#include "platform/steam/service_user_files.h"
#include "platform/steam/steam_platform.h"
#include "tests/room/online_room_copies.h"

namespace {

constexpr int32_t kRedFireworks = 11001;

class PartyItemCopiesRun : public OnlineRoomCopies {
protected:
    std::vector<std::string> ServiceOptions() const override { return {"--test"}; }
    uint16_t Port() const { return uint16_t(std::stoi(m_Address.substr(m_Address.find(':') + 1))); }
    // The copy `name`'s user, signed in once before the copy starts (its identity kept in the
    // copy's folder, where the copy finds it) and granted `quantity` of `definition` by the
    // service's operator.
    void GrantBeforeTheStart(const std::string& name, int32_t definition, uint16_t quantity)
    {
        CSteamServiceClient client;
        SServiceIdentity identity;
        std::string error;
        ASSERT_TRUE(client.Connect("127.0.0.1", Port(), &identity, "Anna", 10000, &error)) << error;
        CSteamServiceControl control;
        ASSERT_TRUE(control.Connect("127.0.0.1", Port(), 10000, &error)) << error;
        ASSERT_TRUE(control.Grant(identity.user, definition, quantity));
        client.Disconnect();
        std::filesystem::create_directories(m_Dir + "/" + name);
        ASSERT_TRUE(Service_SaveIdentity(m_Dir + "/" + name + "/" + kSteamIdentityFileName, identity));
    }
};

const std::vector<std::string> kMatchOptions = {"--end-match=4:cpu", "--goal-level=5"};

std::vector<std::string> With(std::vector<std::string> more)
{
    more.insert(more.end(), kMatchOptions.begin(), kMatchOptions.end());
    return more;
}

TEST_F(PartyItemCopiesRun, FireworksUsedOnTheHostRiseOnBothCopies)
{
    GrantBeforeTheStart("a", kRedFireworks, 1);
    SGameRun& a = Start("a", "host:Party Room:tide:begin=2:party=" + std::to_string(kRedFireworks),
                        With({"--room-seed=28", "--room-field=0"}));
    ASSERT_TRUE(WaitFor(a, "Lobby script: hosting, state 500\n")) << Log(a);
    SGameRun& b = Start("b", "join:Party Room:tide:play", kMatchOptions);
    const std::string used = "Lobby script: party item " + std::to_string(kRedFireworks) + " at my action choice";
    ASSERT_TRUE(WaitFor(a, used, 600000)) << Log(a);
    const std::string consumed = "Party items: item " + std::to_string(kRedFireworks) + " consumed for player ";
    ASSERT_TRUE(WaitFor(a, consumed, 60000)) << Log(a);
    const std::string player = After(a, consumed);
    const std::string choice = After(a, used);
    EXPECT_EQ(choice.substr(choice.rfind(", player ") + 9), player) << choice;
    // Red is variant 0; the member hears the kind-53 record at its next poll.
    const std::string rise = "Party items: fireworks (variant 0) rise over player " + player + "\n";
    for (SGameRun* run : {&a, &b})
        ASSERT_TRUE(WaitFor(*run, rise, 120000)) << Log(*run);
    EXPECT_EQ(Log(b).find("Party items: item "), std::string::npos) << Log(b); // nothing used there
    EXPECT_EQ(Log(b).find("Party items: a record of item"), std::string::npos) << Log(b);
    // The fireworks change no shared state: the chapters after begin alike, in every section but
    // the players' records (a person's knock-outs against each player are counted on its own
    // machine alone, an achievement's tally the shared hash holds all the same).
    for (SGameRun* run : {&a, &b})
        ASSERT_TRUE(WaitFor(*run, "Lobby script: chapter 3, shared state hash ", 600000)) << Log(*run);
    for (int chapter = 2; chapter <= 3; ++chapter) {
        SCOPED_TRACE(chapter);
        EXPECT_EQ(SectionsButThePlayers(a, chapter), SectionsButThePlayers(b, chapter));
    }
}

} // namespace
