// The results scene's setup: the record reset, then everything the finished match earns besides
// its score (hidden and drawn unlocks, the bonus roll, seasonal rewards, stage rewards, the
// finished-match count, the daily challenges and the vorns), and the fade from black.
#pragma once

void Results_Init();
