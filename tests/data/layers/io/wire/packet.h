// One packet on the wire.
#pragma once

#include "base/strings.h"

struct SPacket {
    int kind = 0;
    std::string body;
};
