// Every test here runs with the match's services of the online layer and below wired as the
// start-up wires them (the in-match events, the co-op bosses, the online match and its chat); the
// match's presentation stays the null one.
#include <gtest/gtest.h>

#include "tests/support/match_fixture.h"
#include "tests/support/match_services.h"

namespace {

void InstallServices()
{
    testsupport::InstallEventMatchServices();
    testsupport::InstallSeasonalMatchServices();
    testsupport::InstallOnlineMatchServices();
}

class CMatchServicesInstalled final : public ::testing::Environment {
public:
    void SetUp() override
    {
        InstallServices();
        testsupport::SetMatchServicesInstaller(&InstallServices);
    }
};

const ::testing::Environment* const g_Installed =
    ::testing::AddGlobalTestEnvironment(new CMatchServicesInstalled);

} // namespace
