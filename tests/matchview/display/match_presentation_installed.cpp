// Every test of the match's presentation runs with matchview's presentation and the view's upkeep
// installed, as a game shown in a window has them, and with the match's services of its layer and
// below wired as the start-up wires them (the in-match events, the co-op bosses, the online match,
// the effect sequences' table): what the match asks to show reaches the view (the core's own tests
// keep the null presentation, which only records the calls). What the view and the match ask of
// the screens above keeps its null answers here (tests/profile/ installs them).
#include <gtest/gtest.h>

#include "matchview/match_presentation.h"
#include "matchview/match_view_lifecycle.h"
#include "tests/support/match_fixture.h"
#include "tests/support/match_services.h"

namespace {

void InstallServices()
{
    testsupport::InstallEventMatchServices();
    testsupport::InstallSeasonalMatchServices();
    testsupport::InstallOnlineMatchServices();
    testsupport::InstallViewMatchServices();
}

class CMatchPresentationInstalled final : public ::testing::Environment {
public:
    void SetUp() override
    {
        View_InstallMatchPresentation();
        View_InstallMatchViewLifecycle();
        InstallServices();
        testsupport::SetMatchServicesInstaller(&InstallServices);
    }
    void TearDown() override
    {
        View_UninstallMatchViewLifecycle();
        View_UninstallMatchPresentation();
    }
};

const ::testing::Environment* const g_Installed =
    ::testing::AddGlobalTestEnvironment(new CMatchPresentationInstalled);

} // namespace
