// The single-instance guard: an exclusive lock on a lock file named from the application name, in
// $XDG_RUNTIME_DIR, or in /tmp (with the user id in the name) when that is not set.
#pragma once

#include <string>

// The lock file that `name` guards with.
std::string Win32_SingleInstanceLockPath(const std::string& name);
// Takes the lock without waiting. Returns a handle (0 or more) while this process holds it, -1
// when another process holds it or the file cannot be opened.
int Win32_AcquireSingleInstanceLock(const std::string& name);
// Gives the lock back (does nothing for -1).
void Win32_ReleaseSingleInstanceLock(int handle);
