// Every test of the match's presentation runs with matchview's presentation installed, as a game
// shown in a window has it: what the match asks to show reaches the view (the core's own tests keep
// the null presentation, which only records the calls).
#include <gtest/gtest.h>

#include "matchview/match_presentation.h"

namespace {

class CMatchPresentationInstalled final : public ::testing::Environment {
public:
    void SetUp() override { View_InstallMatchPresentation(); }
    void TearDown() override { View_UninstallMatchPresentation(); }
};

const ::testing::Environment* const g_Installed =
    ::testing::AddGlobalTestEnvironment(new CMatchPresentationInstalled);

} // namespace
