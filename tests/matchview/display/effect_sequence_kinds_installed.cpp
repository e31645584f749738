// Every test here runs with the effect sequences' table installed, as every run of the game has it
// from the start-up, shown or headless (matchview/effect_sequence_kinds.h).
#include <gtest/gtest.h>

#include "matchview/effect_sequence_kinds.h"

namespace {

class CEffectSequenceKindsInstalled final : public ::testing::Environment {
public:
    void SetUp() override { View_InstallEffectSequenceKinds(); }
};

const ::testing::Environment* const g_Installed =
    ::testing::AddGlobalTestEnvironment(new CEffectSequenceKindsInstalled);

} // namespace
