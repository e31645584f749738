// A copy's own community value over the platform service (the test option --community-stat): it
// reads in place of the service's answer for that statistic, in that client alone, and only once
// the service has answered.
#include <gtest/gtest.h>

#include "platform/steam/service_client.h"
#include "tests/platform/steam_backends.h"
#include "tests/support/test_paths.h"

namespace {

TEST(ServiceCommunityValues, ACopysOwnValueReadsOverTheServicesAnswerInThatCopyAlone)
{
    const auto backend = MakeServiceTestBackend(testsupport::ScratchDir(testsupport::CurrentTestName()));
    ISteamServices& a = backend->AddUser(1, "A");
    ISteamServices& b = backend->AddUser(2, "B");
    CSteamServiceClient* own = ServiceBackend_Client(*backend, a.GetUserId());
    ASSERT_NE(own, nullptr);
    backend->SetCommunityStat("STAT_EVT_PIG", 5);
    backend->SetCommunityStat("STAT_EVT_7", 3);
    own->SetCommunityValue("STAT_EVT_7", 1);
    int64_t value = 0;
    EXPECT_FALSE(a.GetGlobalStat("STAT_EVT_7", &value)); // nothing answered yet
    for (ISteamServices* u : {&a, &b})
        ASSERT_NE(u->RequestGlobalStats(0), 0u);
    backend->Advance(0);
    for (ISteamServices* u : {&a, &b})
        u->RunCallbacks();
    ASSERT_TRUE(a.GetGlobalStat("STAT_EVT_7", &value));
    EXPECT_EQ(value, 1);
    ASSERT_TRUE(b.GetGlobalStat("STAT_EVT_7", &value));
    EXPECT_EQ(value, 3);
    ASSERT_TRUE(a.GetGlobalStat("STAT_EVT_PIG", &value));
    EXPECT_EQ(value, 5); // the other statistics are the community's
}

} // namespace
