// The main menu's event widgets on its back button: the event progress button (a breathing
// picture with a count under it), the pumpkin counter of the candy event and the co-operative
// boss's hit-point bar, whose value is a community total read from a global statistic. The menu
// sets them up on entry, updates them every update and draws them with its items; their labels
// show only while the menu is fully faded in, no pop-up notice is open and the banner strip is
// closed. A small outlined-digits string helper draws their numbers.
#pragma once

#include <cstdint>
#include <string>

#include "frontend/ui/button.h"
#include "text/text_object.h"

struct SInputState;
class CTexture;

// The boss's full hit points, its milestones in descending order and the pumpkin goal.
constexpr int32_t kEventBossFullHp = 3002766;
constexpr int32_t kEventBossMilestones[7] = {3002766, 2500000, 2000000, 1500000, 1000000, 500000, 0};
constexpr int32_t kPumpkinGoal = 1500;

struct SEventProgressButton {
    uint8_t shown = 0;
    CButton picture;
    STextObject caption;
    int32_t count = 0;
};

// The picture shared by the pumpkin counter and the boss bar (each sets it up on its draw), the
// hover label and the boss's hit points as text.
struct SEventCounter {
    CButton picture;
    std::string labelString;
    STextObject label;
    std::string hpString;
    CTexture* pumpkinPicture = nullptr; // loaded on the counter's first draw, kept for the run
};

struct SBossHpBar {
    uint8_t shown = 0;
    CTexture* bossPicture = nullptr; // loaded once, kept for the run
    uint8_t bossPictureTried = 0;
    int32_t remaining = kEventBossFullHp;
    int32_t refreshTimerMs = 0;
};

extern SEventProgressButton g_EventProgressButton;
extern SEventCounter g_EventCounter;
extern SBossHpBar g_BossHpBar;

void Menu_InitEventProgressButton();
// The progress button's picture and caption as a shown button has them.
void Menu_SetUpEventProgressPicture();
void Menu_UpdateEventProgressButton(SInputState& input);
void Menu_DrawEventProgressButton(int x, int y);
// The digits of the string, each with a dark outline, 23 pixels apart from (x + 5, y) or centred
// on x; characters other than digits keep their place and draw nothing.
void Menu_DrawDigitString(const std::string& text, float x, float y, bool centred, uint32_t colour);
void Menu_DrawPumpkinCounter(float x, float y);
bool Menu_IsEventCounterHovered();
void Menu_InitBossHpBar();
void Menu_RefreshBossHp();
void Menu_UpdateBossHpBar();
void Menu_DrawBossHpBar(float x, float y);

// The largest milestone strictly below the hit points (0 when none is).
int32_t Menu_GetBossMilestone(int32_t remaining);
// The pumpkin sheet's frame for a count: one more every 500 pumpkins, 0..3.
int32_t Menu_GetPumpkinFrame(int32_t count);
