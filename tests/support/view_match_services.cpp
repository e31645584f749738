#include "tests/support/match_services.h"

#include "matchview/effect_sequence_kinds.h"

namespace testsupport {

void InstallViewMatchServices()
{
    // The effect sequences the match runs, whether or not it is drawn.
    View_InstallEffectSequenceKinds();
}

} // namespace testsupport
