// The bonus rewards' reveal over the results: a gift bag (or, in the autumn style, a pumpkin
// basket) drops open over a pulsing glow, and the rewards stand in a row in front of it: figures
// in their new look, dice skins, home marks, candies and vorns with their counts.
#pragma once

#include <cstdint>
#include <vector>

#include "profile/results/results_state.h"

class CMenuCharacter;

using SRewardEntry = SResultReward;

constexpr int32_t kRewardRevealOpening = 100;
constexpr int32_t kRewardRevealOpen = 200;

struct SRewardReveal {
    uint8_t visible = 0;
    int32_t state = 0;
    int32_t timer = 0;
    int32_t style = 0;
    std::vector<CMenuCharacter*> figures; // one per reward, owned; only looks have graphics
    std::vector<SRewardEntry> rewards;
};
extern SRewardReveal g_RewardReveal;

// Opens a new reveal of the rewards (a copy is kept), replacing any earlier one; sound 22.
void Profile_OpenRewardReveal(std::vector<SRewardEntry> rewards, int32_t style);
// One frame of the reveal: draws it and advances its timer (nothing while none was opened).
void Profile_DrawRewardReveal();
// The timer's step of a frame that could not be drawn, so that the reveal still opens.
void Profile_AdvanceRewardReveal();
// Releases the figures' graphics and hides the reveal (the results are left).
void Profile_ReleaseRewardReveal();

// Where everything of one frame goes (screen w x h, timer t). Rectangles are left, top, right,
// bottom.
struct SRevealRect {
    int l = 0, t = 0, r = 0, b = 0;
    bool operator==(const SRevealRect&) const = default;
};
struct SRevealItem {
    int32_t kind = 0;
    int centreX = 0;
    int y = 0;            // the running height the item is drawn at
    bool backplate = false;
    SRevealRect plate;    // the first reward's backplate
    SRevealRect picture;  // empty for kinds that show nothing
    bool large = false;   // candies: the large icon
    bool hasIcon = false; // candies of a style without icons show none
    int digitCount = 0;   // kinds 5 and 6: 1 or 2
    int digits[2] = {0, 0};
    SRevealRect digitRects[2];
};
struct SRevealLayout {
    int glowFrame = 0;
    bool glow = false;
    SRevealRect glowRect;
    int bagFrame = 0;
    SRevealRect bagRect;
    std::vector<SRevealRect> boxes; // behind rewards 1..n-1
    std::vector<SRevealItem> items; // only once the bag is open (frame 6)
};
struct SRevealInput {
    int w = 0, h = 0, t = 0, style = 0;
    int32_t pendingExperience = 0;
    int32_t bobCounter = 0;  // the figures' and vorns' bob
    int32_t swayCounter = 0; // the figures' sway
};
int Profile_RevealBagFrame(int t);
// The glow's half-size e (0 before t 34, 256 from t 40 on).
int Profile_RevealGlowHalf(int t);
// Amounts shown with one or two digits: 0..99.
int32_t Profile_ClampRevealAmount(int32_t amount);
SRevealLayout Profile_LayoutRewardReveal(const std::vector<SRewardEntry>& rewards, const SRevealInput& in);
