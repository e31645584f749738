// The co-op graphics and the small co-op views: the twelve co-op textures, the deck page's role
// button, the role icons, the level digits, the party strip of an online room, the boss panel at
// the top of the match display and the results' unlock strip.
#pragma once

#include <cstdint>
#include <vector>

class CTexture;
class CQZALabelButton;
struct SCoopUnlockPanel;

// 0..4 the role icons, 5..7 the boss counters (chicken, heart, custard), 8 the deck-point symbol,
// 9 the unlocked ability, 10 the locked icon, 11 the unlocked deck point.
constexpr int kCoopTextureCount = 12;
constexpr int kCoopDeckPointIcon = 8;
constexpr int kCoopUnlockBlank = 9;
constexpr int kCoopUnlockNone = 10;
constexpr int kCoopUnlockDeckPoint = 11;
extern std::vector<CTexture*> g_CoopTextures;
extern CQZALabelButton* g_CoopRoleButton;
extern SCoopUnlockPanel g_ResultsCoopUnlockPanel;

void Profile_LoadCoopGraphics();
void Profile_ReleaseCoopGraphics();
// None for -1 or past the list.
CTexture* Profile_GetCoopRoleIcon(int role);
// None past the list.
CTexture* Profile_GetCoopTexture(int index);

void Profile_DrawCoopRoleIcon(int role, float x, float y, float z, float sx, float sy, float sz);
void Profile_DrawPlayerCoopRoleIcon(int player, float x, float y, float z, float sx, float sy, float sz);
void Profile_DrawCoopRoleIconCentred(int role, float x, float y, float z, float sx, float sy, float sz);
void Profile_DrawCoopDeckPointIcon(float x, float y, float z, float sx, float sy, float sz, uint32_t colour);
// The role icon 36 x 36 centred on (x, y), the level below it; the alpha tints both.
void Profile_DrawCoopRoleAndLevel(int x, int y, float z, int role, int level, uint32_t alpha = 255);

// One digit square of the level digits: its centre and half-size.
struct SCoopDigitPlace {
    int digit, x, y, half;
};
// The places of the number's decimal digits: w = trunc(20 scale) apart from (x, y), half-size
// trunc(13 scale); none for a number without digits.
std::vector<SCoopDigitPlace> Profile_LayOutCoopLevelDigits(int number, int x, int y, float scale);
void Profile_DrawCoopLevelDigits(int number, int x, int y, uint32_t colour, float scale);

// The party strip's slots, left to right: a head for an occupied seat with a unit, an empty-seat
// picture for another valid seat; invalid seats have none.
struct SCoopPartySlot {
    int player;
    bool head;
    int x, y;
};
std::vector<SCoopPartySlot> Profile_ListCoopPartySlots(int x, int y);
// The party heads, role icons and levels of an online room; empty seats for empty valid slots.
void Profile_UpdateCoopPartyFigures();
void Profile_DrawCoopPartyStrip(int x, int y);

void Profile_DrawCoopBossPanel();
bool Profile_IsPointerOnCoopBossPortrait();

void Profile_BuildResultsCoopUnlockPanel(int32_t role);
// With the results screen's role.
void Profile_DrawResultsCoopUnlockStrip(int x, int y, int32_t role);
