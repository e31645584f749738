/*
 * Draws the main menu's small event widgets and fades them with the menu's intro opacity. The
 * pumpkin counter and the boss bar share one picture and one hover label in g_EventCounter, so
 * each sets the picture up again on its own draw. Menu_RefreshBossHp turns the global statistic
 * into the remaining hit points and their texts, on entry and then about every 20 seconds, and the
 * drawing reads those cached results. The progress button and the boss bar draw only when their
 * init function found their flag set.
 */
#include "frontend/main_menu_event_widgets.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/debug_log.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "frontend/main_menu_scene.h"
#include "frontend/ui/menu_texts.h"
#include "match/state/match_globals.h"
#include "matchview/message_bubble.h"
#include "online/steam/steam_services.h"
#include "seasonal/coop_boss_controller.h"
#include "seasonal/event_banner_strip.h"
#include "shell/seasonal_events.h"
#include "shell/community_flags.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/game_utils.h"
#include "shell/base/input_records.h"
#include "shell/interface_sheets.h"
#include "frontend/screen_records.h"
#include "text/font_slots.h"

SEventProgressButton g_EventProgressButton;
SEventCounter g_EventCounter;
SBossHpBar g_BossHpBar;

namespace {

// The smaller of the two axis scales, so that pictures keep their proportions in a window of
// another shape.
float S()
{
    return std::min(g_ScaleX, g_ScaleY);
}
int T(float k)
{
    return int(k * S());
}
// Here 0 means fully faded in and 255 invisible, so the colour helpers below subtract it from 255
// to get an alpha.
int Opacity()
{
    return std::clamp(g_MainMenu.introOpacity, 0, 255);
}
uint32_t White()
{
    return (uint32_t(255 - Opacity()) << 24) | 0x00FFFFFFu;
}
uint32_t WithAlpha(uint32_t rgb)
{
    return (uint32_t(255 - Opacity()) << 24) | (rgb & 0x00FFFFFFu);
}
// Labels show only over a menu that is fully there and not covered.
bool LabelsAllowed()
{
    return !g_UnlockPopupActive && !Season_GetFirstByte(g_MainMenuBanner) && Opacity() == 0;
}

// The label is measured here because the drawing code sizes and centres its message box by
// label.width.
void SetLabel(const std::string& text)
{
    g_EventCounter.labelString = text;
    g_EventCounter.label = Text_SetTextObject(g_FontSystemMedium, text, 999, 30);
    Text_MeasureWidth(g_EventCounter.label);
}

} // namespace

int32_t Menu_GetBossMilestone(int32_t remaining)
{
    // The table descends, so the first entry below the value is also the largest one below it. The
    // comparison is strict: 2600000 gives 2500000, but exactly 2500000 gives 2000000. At 0 no
    // entry is smaller and the fallback returns 0.
    for (int32_t m : kEventBossMilestones)
        if (m < remaining)
            return m;
    return 0;
}

int32_t Menu_GetPumpkinFrame(int32_t count)
{
    // The sheet holds four frames: counts past the goal stay on the last, negative ones on the first.
    return std::clamp(int32_t(3.0 * double(count) / double(kPumpkinGoal)), 0, 3);
}

void Menu_DrawDigitString(const std::string& text, float x, float y, bool centred, uint32_t colour)
{
    CTexture* sheet = g_BattleSheet;
    if (!sheet)
        return;
    CBasicSprite digit;
    digit.SetTexture(sheet);
    digit.SetSize(20.0f, 20.0f, 0.0f);
    digit.SetPivot(10.0f, 10.0f, 0.0f);
    digit.SetBlendMode(BLEND_ALPHA);
    const float n = float(text.size());
    // Half the string's width, taken off every position when centring. Three digits give f = 31,
    // which puts their centres at x - 26, x - 3 and x + 20.
    const float f = centred ? (23.0f * n - 7.0f) / 2.0f : 0.0f;
    // Black at about a quarter of the text's alpha: 0xFF becomes 0x3F, and the mask drops the
    // colour bits. The outline therefore fades together with the digits.
    const uint32_t outline = (colour >> 2) & 0x3F000000u;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            continue;
        const float xi = x + 5.0f + 23.0f * float(i) - f;
        // The digits lie side by side in cells 50 texels wide, so '7' starts at 350.
        digit.SetSourceRect(float(50 * (c - '0')), 0.0f, 49.0f, 49.0f);
        digit.SetColor(outline);
        // Nine faint copies, shifted by up to 1.5 pixels each way, overlap into a dark rim. They
        // must come before the coloured digit, which covers their middle.
        for (int a = -1; a <= 1; ++a)
            for (int b = -1; b <= 1; ++b) {
                digit.SetPosition(xi + 1.5f * float(a), y + 1.5f * float(b));
                digit.Draw();
            }
        digit.SetColor(colour);
        digit.SetPosition(xi, y);
        digit.Draw();
    }
}

void Menu_InitEventProgressButton()
{
    SEventProgressButton& b = g_EventProgressButton;
    b.shown = Game_HasStatFlag(21, false) ? 1 : 0;
    if (b.shown)
        Menu_SetUpEventProgressPicture();
}

void Menu_SetUpEventProgressPicture()
{
    SEventProgressButton& b = g_EventProgressButton;
    // Loaded only while the button has no texture, so a later entry to the menu reuses it.
    if (!b.picture.GetTexture())
        b.picture.LoadTexture("events/xmas2018/progress");
    b.picture.SetSize(256.0f, 256.0f, 0.0f);
    b.picture.SetSourceRect(0.0f, 256.0f, 256.0f, 256.0f);
    b.picture.SetPivot(128.0f, 128.0f, 0.0f);
    b.picture.SetScale(0.5f * S(), 0.5f * S(), 1.0f);
    b.picture.SetHoverHighlight(false);
    b.caption = Text_SetTextObject(g_FontSystemMedium, "...", 999, 30);
    Text_MeasureWidth(b.caption);
}

void Menu_UpdateEventProgressButton(SInputState& input)
{
    SEventProgressButton& b = g_EventProgressButton;
    if (!b.shown)
        return;
    b.picture.SetColor(White());
    b.picture.Update(input);
}

void Menu_DrawEventProgressButton(int x, int y)
{
    SEventProgressButton& b = g_EventProgressButton;
    if (!b.shown)
        return;
    // The breathing takes 50 timer steps. At scale 1, step 12 gives h = -1 + 1 = 0 and step 37
    // gives h = -1 - 1 = -2. The picture is then slightly flatter and its centre one pixel lower,
    // which keeps its foot nearly in place.
    const float k = std::sin(2.0f * std::numbers::pi_v<float> * float(g_MainMenu.timer % 50) / 50.0f);
    const int h = T(-1.33f) - int(-2.0f * S() * k);
    b.picture.SetColor(White());
    b.picture.SetPosition(float(x + T(2.0f)), float(y - T(36.0f)) - float(h) / 2.0f);
    b.picture.SetScale(0.5f * S(), 0.5f * S() + 0.005f * S() * float(h), 1.0f);
    if (b.picture.GetTexture())
        b.picture.Draw();

    const int y2 = y + T(10.0f), t = T(10.0f), u = T(20.0f);
    // At least one digit is drawn, whatever the digit count says.
    const int n = std::max(1, Game_CountDigits(b.count));
    if (CTexture* sheet = g_PrepareSheets[6])
        for (int i = 0; i < n; ++i) {
            const int d = std::clamp(Game_GetDigit(b.count, i + 1), 0, 9);
            // i = 0 is the rightmost place and the row is centred on x: three digits at scale 1
            // stand at x + 20, x and x - 20.
            const int cx = x - u * i + t * (n - 1);
            sheet->DrawRectInclusive(cx - t, y2 - t, cx + t, y2 + t, 0.0f, 36 * d, 50, 36 * d + 35, 86, White(),
                                     BLEND_ALPHA);
        }

    if (b.picture.HitTest(true) && Opacity() == 0) {
        const float bx = float(x - T(30.0f)), by = float(y - T(116.0f));
        View_DrawMessageBox(bx, by, float(b.caption.width), false);
        Text_DrawMidlineF(b.caption, bx, by + float(b.caption.height), 0.0f, 0xFF606060u, 0, false, false);
    }
}

void Menu_DrawPumpkinCounter(float x, float y)
{
    // Needs both the event's record and game mode 4; otherwise the shared picture is left
    // untouched.
    CQZAEvent* event = Season_GetEventById(4);
    if (!event || g_GameMode != 4)
        return;
    CButton& picture = g_EventCounter.picture;
    // The pail's sheet is the widget's own (the boss bar binds the shared picture to its plate);
    // a failed load is tried again on the next draw.
    if (!g_EventCounter.pumpkinPicture || !g_EventCounter.pumpkinPicture->IsLoaded()) {
        CBasicSprite loader;
        loader.LoadTexture("qzaadd/halloween2018_pumpkin");
        g_EventCounter.pumpkinPicture = loader.GetTexture();
    }
    if (g_EventCounter.pumpkinPicture)
        picture.SetTexture(g_EventCounter.pumpkinPicture);
    const int32_t d = event->GetCounter();
    picture.SetSize(179.2f, 179.2f, 0.0f);
    picture.SetPivot(89.6f, 89.6f, 0.0f);
    picture.SetScale(1.0f, 1.0f, 1.0f);
    picture.SetSourceRect(256.0f * float(Menu_GetPumpkinFrame(d)), 0.0f, 256.0f, 256.0f);
    picture.SetPosition(x, y + 37.0f);
    // The picture is updated after it is placed and before the hit test below, so that hovering is
    // judged at this draw's position.
    picture.Update(g_MainMenu.input);
    picture.SetColor(White());
    if (picture.GetTexture())
        picture.Draw();

    if (picture.HitTest(true) && LabelsAllowed()) {
        SetLabel(std::to_string(d) + "/" + std::to_string(kPumpkinGoal));
        const STextObject& label = g_EventCounter.label;
        // The box is at least 150 wide and grows with longer text; the text is centred in it.
        const float w = float(std::max(150, label.width));
        View_DrawMessageBox(x - w / 2.0f + 30.0f, y - 70.0f, w, false);
        Text_Draw(g_EventCounter.label, int(x - w / 2.0f + 30.0f + w / 2.0f - float(label.width) / 2.0f),
                  int(y - 70.0f + 15.0f), 0.0f, 0xFF646464u, false, false);
    }
    Menu_DrawDigitString(std::to_string(d), x, y + 37.0f + 0.1f * 179.2f, true, White());
}

bool Menu_IsEventCounterHovered()
{
    // Answers for whichever widget set up the shared picture last.
    return g_EventCounter.picture.HitTest(true);
}

void Menu_InitBossHpBar()
{
    SBossHpBar& bar = g_BossHpBar;
    if (!bar.bossPictureTried) {
        // Marked before the load, so a failure is logged once and not tried again on later
        // entries, unlike the pumpkin picture.
        bar.bossPictureTried = 1;
        STextureLoadOptions options("qzaadd/summer2018_bosshp");
        bar.bossPicture = CTexture::LoadFromArchive(options);
        if (bar.bossPicture && !bar.bossPicture->IsLoaded())
            Eng_DebugLog("The boss bar's picture qzaadd/summer2018_bosshp did not load.");
    }
    bar.refreshTimerMs = 0;
    // Must be set before the refresh, which returns at once for a hidden bar.
    bar.shown = Game_HasStatFlag(19, false) ? 1 : 0;
    Menu_RefreshBossHp();
}

void Menu_RefreshBossHp()
{
    SBossHpBar& bar = g_BossHpBar;
    if (!bar.shown)
        return;
    // A statistic that could not be read (-1) or one past the goal never makes the bar overflow;
    // the difference is taken in 64 bits, so that no value of the statistic wraps it around.
    bar.remaining = int32_t(std::clamp(int64_t(kEventBossFullHp) - int64_t(Net_GetGlobalStat(21)), int64_t(0),
                                       int64_t(kEventBossFullHp)));
    g_EventCounter.hpString = std::to_string(bar.remaining);
    std::string label = Menu_GetMenuString(664);
    label += " " + std::to_string(Menu_GetBossMilestone(bar.remaining));
    SetLabel(label);
}

void Menu_UpdateBossHpBar()
{
    SBossHpBar& bar = g_BossHpBar;
    bar.refreshTimerMs += int32_t(g_FrameDeltaMs);
    // Adds up frame times and refreshes once 20000 ms are reached. The excess is dropped, so the
    // interval is never shorter than that.
    if (bar.refreshTimerMs > 19999) {
        bar.refreshTimerMs = 0;
        Menu_RefreshBossHp();
    }
}

void Menu_DrawBossHpBar(float x, float y)
{
    SBossHpBar& bar = g_BossHpBar;
    if (!bar.shown)
        return;
    CButton& picture = g_EventCounter.picture;
    const float ratio = std::clamp(float(bar.remaining) / float(kEventBossFullHp), 0.0f, 1.0f);
    // The body runs once per entry of bossPlayers, at the same place each time; with an empty list
    // no bar is drawn and the picture is not updated.
    for (size_t boss = 0; boss < g_CoopBossController.bossPlayers.size(); ++boss) {
        if (picture.HitTest(true) && LabelsAllowed()) {
            STextObject& label = g_EventCounter.label;
            const float w = float(std::max(200, label.width));
            View_DrawMessageBox(x - w / 2.0f, y - 130.0f, w, false);
            Text_Draw(label, int(x - w / 2.0f), int(y - 130.0f + 15.0f), 0.0f, 0xFF646464u, false, false);
        }
        const bool hasPicture = bar.bossPicture && bar.bossPicture->IsLoaded();
        const float textureHeight = hasPicture ? float(bar.bossPicture->GetImageHeight()) : 0.0f;
        // The bar in the plate's window: its ground, the part left and a white shine. Its place
        // comes from the plate as it is drawn here (the shared picture's last set-up may be the
        // pumpkin's, or none on the first frame).
        const float x0 = x - 82.0f + 39.0f;
        const float y0 = y - textureHeight / 2.0f + 85.0f;
        Eng_Begin2DDraw(BLEND_ALPHA);
        // The window is 115 pixels wide: half of the hit points gives 57.5, cut to 57. The fills
        // are drawn first so that the plate's picture lies over them.
        const int l = int(x0), t = int(y0), fill = int(ratio * 115.0f);
        Eng_FillRect(l, t, l + 115, t + 28, WithAlpha(0x5E6566u));
        Eng_FillRect(l, t, l + fill, t + 28, WithAlpha(0x95E782u));
        Eng_FillRect(l, t + 12, l + fill, t + 17, WithAlpha(0xFFFFFFu));
        Eng_End2DDraw();

        if (hasPicture) {
            picture.SetTexture(bar.bossPicture);
            picture.SetSourceRect(45.0f, 0.0f, 164.0f, textureHeight);
        }
        // Without a picture the height is 0, yet the bar and the number are still drawn, placed
        // around y itself.
        picture.SetSize(164.0f, textureHeight, 0.0f);
        picture.SetScale(1.0f, 1.0f, 1.0f);
        picture.SetPivot(82.0f, textureHeight / 2.0f, 0.0f);
        picture.SetPosition(x, y);
        picture.Update(g_MainMenu.input);
        picture.SetColor(White());
        if (hasPicture)
            picture.Draw();
        Menu_DrawDigitString(g_EventCounter.hpString, x, y + 0.6f * textureHeight, true, White());
    }
}
