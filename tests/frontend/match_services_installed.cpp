// Every test here runs with every service the match asks of the layers above it wired as the
// start-up wires them; the match's presentation stays the null one.
#include <gtest/gtest.h>

#include "tests/support/match_fixture.h"
#include "tests/support/match_services.h"

namespace {

class CMatchServicesInstalled final : public ::testing::Environment {
public:
    void SetUp() override
    {
        testsupport::InstallAllMatchServices();
        testsupport::SetMatchServicesInstaller(&testsupport::InstallAllMatchServices);
    }
};

const ::testing::Environment* const g_Installed =
    ::testing::AddGlobalTestEnvironment(new CMatchServicesInstalled);

} // namespace
