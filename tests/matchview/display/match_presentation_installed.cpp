// Every test of the match's presentation runs with matchview's presentation and the view's upkeep
// installed, as a game shown in a window has them, and with the match's services wired as the
// start-up wires them (the stand-ins' answers, such as the co-op boss's names): what the match asks
// to show reaches the view (the core's own tests keep the null presentation, which only records
// the calls).
#include <gtest/gtest.h>

#include "matchview/match_presentation.h"
#include "matchview/match_view_lifecycle.h"
#include "shell/startup/match_services.h"

namespace {

class CMatchPresentationInstalled final : public ::testing::Environment {
public:
    void SetUp() override
    {
        View_InstallMatchPresentation();
        View_InstallMatchViewLifecycle();
        Game_InstallMatchServices();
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
