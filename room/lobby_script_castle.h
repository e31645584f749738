// The lobby script's castle builder (--lobby-script ...:castle=N): in every snow castle round the
// copy's own seat builds by the screen's own clicks, as a person would: a tray slot, the plot, N
// pieces in all (fewer when its snow runs out), then the end button.
#pragma once

#include <cstdint>

// One step of the build (nothing outside a castle round's build); `nowMs` paces the clicks.
void LobbyScript_BuildCastle(int pieces, uint64_t nowMs);
