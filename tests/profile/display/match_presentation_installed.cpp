// Every test here runs with matchview's presentation and the view's upkeep installed, as a game
// shown in a window has them, with what the view asks of the screens (the co-op role pictures, the
// pets) and every service the match asks of the layers above it wired as the start-up wires them.
#include <gtest/gtest.h>

#include "matchview/match_presentation.h"
#include "matchview/match_view_lifecycle.h"
#include "tests/support/match_fixture.h"
#include "tests/support/match_services.h"

namespace {

class CMatchPresentationInstalled final : public ::testing::Environment {
public:
    void SetUp() override
    {
        View_InstallMatchPresentation();
        testsupport::InstallScreenViewHooks();
        View_InstallMatchViewLifecycle();
        testsupport::InstallAllMatchServices();
        testsupport::SetMatchServicesInstaller(&testsupport::InstallAllMatchServices);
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
