// The voices of the profile's unit, loaded again when a screen changed the unit (or when forced).
#pragma once

// The profile's voice reload flag, set by the screens that change the profile's unit.
extern bool g_ProfileVoicesReload;
// 1 when the voices were loaded again (the flag is then clear), 0 when nothing was to do.
int Game_ReloadProfileUnitVoices(bool withoutUnit, bool force);
