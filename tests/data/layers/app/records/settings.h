// The settings every layer reads.
#pragma once

#include "base/strings.h"

struct SSettings {
    int volume = 0;
};
extern SSettings g_Settings;
