// Every test here runs with the start-up's own wiring of the match: matchview's presentation and
// the view's upkeep, what the view asks of the screens (Game_InstallMatchViewHooks) and the
// match's services (Game_InstallMatchServices, installed again with every match the fixture sets
// up), as a game shown in a window has them.
#include <gtest/gtest.h>

#include "matchview/match_presentation.h"
#include "matchview/match_view_lifecycle.h"
#include "shell/startup/match_services.h"
#include "shell/startup/match_view_hooks.h"
#include "tests/support/match_fixture.h"

namespace {

class CMatchWiringInstalled final : public ::testing::Environment {
public:
    void SetUp() override
    {
        View_InstallMatchPresentation();
        Game_InstallMatchViewHooks();
        View_InstallMatchViewLifecycle();
        Game_InstallMatchServices();
        testsupport::SetMatchServicesInstaller(&Game_InstallMatchServices);
    }
    void TearDown() override
    {
        View_UninstallMatchViewLifecycle();
        View_UninstallMatchPresentation();
    }
};

const ::testing::Environment* const g_Installed =
    ::testing::AddGlobalTestEnvironment(new CMatchWiringInstalled);

} // namespace
