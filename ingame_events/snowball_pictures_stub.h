// The snowball fight's pictures and cost text that the action choice's THROW button shows, until
// the snowball fight is built (docs/stubs.md): no pictures, the cost "10".
#pragma once

class CTexture;

extern CTexture* g_SnowballLogoTexture; // "events/xmas2018/snowfight/snowball_logo_ball"
extern CTexture* g_SnowballTexture;     // "events/xmas2018/snowfight/snowball"
extern const char* g_SnowCostText;     // the snow threshold in decimal
