// The menu snowfall record, reduced to the texture that the system shutdown releases, until the
// menus are built (docs/stubs.md).
#pragma once

class CTexture;

struct SSnowfall {
    CTexture* texture = nullptr; // system/snow
};

extern SSnowfall g_Snowfall;
