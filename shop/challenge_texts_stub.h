// Stand-in for the daily challenges' texts that the system start-up loads, until the challenges
// are built (docs/stubs.md): nothing is registered or loaded.
#pragma once

void Shop_LoadChallengeTexts();
