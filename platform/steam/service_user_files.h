// What a user folder keeps for the platform service: the id and secret the service issued on
// the first sign-in, and the setting that names the service. Both are outside input, read with
// their lengths bounded.
#pragma once

#include <string>

#include "platform/steam/service_client.h"

// "user=<decimal id>" and "secret=<hex>" lines; false when missing or malformed.
bool Service_LoadIdentity(const std::string& path, SServiceIdentity* identity);
bool Service_SaveIdentity(const std::string& path, const SServiceIdentity& identity);
// The first line of the setting file, trimmed; false when there is none or it is too long.
bool Service_ReadSettingLine(const std::string& path, std::string* line);
// The folder part of a path with its slash ("" for a bare name).
std::string Service_FolderOf(const std::string& path);
