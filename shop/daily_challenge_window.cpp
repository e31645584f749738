/*
 * Runs the window of the three daily challenges, where one can be swapped for stars after a
 * confirmation. Update works out which button is under the pointer, handles the clicks and decides
 * which popups show; Draw then paints from that state, so Update should come first in a frame.
 * Rows are drawn from slotCopies, which are taken from g_DailyChallenges on a refresh, while the
 * descriptions are looked up by slot. Refresh sets a pending flag that Update keeps retrying until
 * the challenges are ready.
 */
#include "shop/daily_challenge_window.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/debug_log.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "online/steam/steam_services.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/game_globals.h"
#include "shell/interface_sheets.h"
#include "shell/menu_event_textures.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "shop/challenge_texts.h"
#include "shop/currency_window.h"
#include "shop/daily_challenges.h"
#include "sound/effect_table.h"
#include "text/font_slots.h"
#include "text/text_object.h"

namespace {

constexpr uint32_t kTextColour = 0xFF5A5A5Au;

// Challenges of these kinds cannot be rerolled: Draw gives them no reroll button and Update
// ignores clicks on them.
bool IsValentine(int32_t kind)
{
    return kind == 300 || kind == 301;
}

bool Inside(int x, int y, int l, int t, int r, int b)
{
    return x >= l && x <= r && y >= t && y <= b;
}

void DrawCell(CTexture* sheet, float l, float t, float r, float b, float sl, float st, float sr, float sb,
              uint32_t colour = 0xFFFFFFFFu)
{
    if (sheet)
        sheet->Draw(CRect(l, t, r, b), 0.0f, CRect(sl, st, sr, sb), colour, BLEND_ALPHA);
}

CTexture* LoadPicture(const char* name)
{
    STextureLoadOptions options(name);
    options.extension = ".dat";
    options.descrambleMode = 1;
    options.powerOfTwoCheck = false;
    options.mipLevels = 1;
    CTexture* texture = CTexture::LoadFromArchive(options);
    // A texture object whose picture did not load is given back here, so callers need only test
    // for null, as DrawCell does.
    if (texture && !texture->IsLoaded()) {
        texture->Release();
        return nullptr;
    }
    return texture;
}

// Repeats every 50 updates. The sine is cut to whole pixels, so the result starts at 4 and stays
// between 1 and 7.
int Bob()
{
    const float t = float(g_UpdateCounter % 50) / 50.0f;
    return 4 + int(4.0f * std::sin(2.0f * 3.14159265f * t));
}

} // namespace

// The array argument is not used; the challenges come from g_DailyChallenges. Refresh has to run
// before Layout because it measures the texts and sets the row height, and the padding has to be
// set before Layout as well. The window starts hidden.
DailyChallengeWindow::DailyChallengeWindow(SDailyChallenge (&)[3], SInputState& in) : CQZAUIWindow(1)
{
    Refresh(in, true);
    SetPadding(22, 22, 22, 22);
    Layout();
    // The event challenges' picture is loaded for the window: the match's copy is gone outside it.
    m_EventPicture = LoadPicture("qzaadd/rebit");
}

DailyChallengeWindow::~DailyChallengeWindow()
{
    confirmPopup.reset();
    // A window still held when the program ends outlives the device, whose end freed every texture.
    if (m_EventPicture && g_Device)
        m_EventPicture->Release();
}

void DailyChallengeWindow::Refresh(SInputState& in, bool hide)
{
    // Makes the next visible Update ask for the challenges again and lay the window out anew.
    refreshPending = true;
    if (hide)
        Hide();
    textMargin = 10, rowGap = 2, buttonWidth = 22, buttonGap = 4;
    closeVisible = true;
    hoveredId = -1;
    input = &in;
    std::copy(std::begin(g_DailyChallenges), std::end(g_DailyChallenges), slotCopies);
    maxTextWidth = MeasureTexts();
    rowHeight = 48;
    // The popup is made anew unless the confirmation is open, in which case the existing one is
    // cleared and used again.
    if (!confirmOpen || !confirmPopup)
        confirmPopup = std::make_unique<CQZATooltip>();
    confirmPopup->Clear();
    confirmPopup->Hide();
    confirmOpen = false;
}

int DailyChallengeWindow::MeasureTexts()
{
    int widest = 0;
    for (int i = 0; i < 3; ++i) {
        // The huge limits keep the text from wrapping, so its full width is measured.
        const STextObject t = Text_SetTextObject(g_FontSystemMedium, Shop_GetChallengeDescription(i), 9999, 9999);
        widest = std::max(widest, Text_GetAdvanceWidth(t));
    }
    return widest;
}

// Centres the window on the screen. With padding 22 the width is 80 plus the widest text, so the
// minimum of 320 holds until a text passes 240 px. The height is 44 + 3 * 48 + 2 * 2 = 192.
void DailyChallengeWindow::Layout()
{
    const SIntRect p = GetPadding();
    const int halfW = std::max(buttonGap + buttonWidth + textMargin + maxTextWidth + p.left + p.right, 320) / 2;
    const int halfH = std::max(p.top + p.bottom + 3 * rowHeight + 2 * rowGap, 128) / 2;
    const int cx = g_ResolutionWidth / 2, cy = g_ResolutionHeight / 2;
    SetRect(cx - halfW, cy - halfH, cx + halfW, cy + halfH);
}

// The rows as shown, where the window and its buttons take clicks, for the tests that click them.
void DailyChallengeWindow::LogRows() const
{
    const SIntRect r = GetRect();
    Eng_DebugLog("Challenges: window (%d,%d,%d,%d), reroll buttons at x %d, y %d %d %d, close (%d,%d).", r.left, r.top,
                 r.right, r.bottom, RowX() + 10, RowY(0) + 10, RowY(1) + 10, RowY(2) + 10, (r.left + r.right) / 2,
                 r.bottom + 30);
    for (int i = 0; i < 3; ++i) {
        const std::string text = Shop_GetChallengeDescription(i);
        // Logs only the first line of the description; without a line break the whole text is
        // kept.
        Eng_DebugLog("Challenges: row %d, kind %d: %s", i, int(slotCopies[i].kind), text.substr(0, text.find('\n')).c_str());
    }
}

int DailyChallengeWindow::RowY(int row) const
{
    // The 20 px leave room for the title. With padding 22 and rows of 48 the rows start 42, 92 and
    // 142 px below the window's top.
    return GetRect().top + GetPadding().top + 20 + row * (rowHeight + rowGap);
}

int DailyChallengeWindow::RowX() const
{
    return GetRect().left + GetPadding().left;
}

// Returns 1 once the window is hidden or closed and 0 while it stays open.
int DailyChallengeWindow::Update()
{
    if (!IsVisible())
        return 1;
    // The slot -1 asks for a general update, not the reroll of one slot. Until it succeeds the
    // flag stays set and every Update asks again.
    if (refreshPending && Shop_UpdateDailyChallenges(-1)) {
        std::copy(std::begin(g_DailyChallenges), std::end(g_DailyChallenges), slotCopies);
        maxTextWidth = MeasureTexts();
        rowHeight = 48;
        Layout();
        refreshPending = false;
        LogRows();
    }
    // Kept so that moving straight from one reroll button to another restarts the tooltip's delay.
    const int previous = hoveredId;
    hoveredId = -1;
    if (g_SharedTooltip)
        g_SharedTooltip->Hide();
    // Both popups are hidden on every update and shown again below only if they still apply.
    confirmPopup->Hide();
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    const int mx = input ? input->pointerX : 0, my = input ? input->pointerY : 0;
    const SIntRect r = GetRect();
    // While the confirmation is open only Yes and No can be hovered, so a click cannot reach the
    // rows behind it.
    if (!confirmOpen) {
        const int x0 = RowX();
        for (int i = 0; i < 3; ++i)
            if (Inside(mx, my, x0 - 3, RowY(i), x0 + 23, RowY(i) + 20))
                hoveredId = kChallengeRerollButtonId + i;
        if (Inside(mx, my, (r.left + r.right) / 2 - 64, r.bottom + 1, (r.left + r.right) / 2 + 64, r.bottom + 59))
            hoveredId = kChallengeCloseId;
    } else {
        // These boxes match the buttons Draw places 75 px to either side of the centre with a half
        // width of 70: 5 to 145 px from the middle.
        if (Inside(mx, my, W / 2 - 145, H / 2, W / 2 - 5, H / 2 + 50))
            hoveredId = kChallengeYesId;
        if (Inside(mx, my, W / 2 + 5, H / 2, W / 2 + 145, H / 2 + 50))
            hoveredId = kChallengeNoId;
    }
    const int hoveredSlot = hoveredId >= kChallengeRerollButtonId && hoveredId < kChallengeRerollButtonId + 3
                                ? hoveredId - kChallengeRerollButtonId
                                : -1;
    bool tooltip = false;
    if (hoveredSlot != -1 && Shop_CanRerollChallenge(hoveredSlot) && !confirmOpen && g_SharedTooltip) {
        const std::string text = Shop_GetRerollTooltipText();
        if (!text.empty()) {
            g_SharedTooltip->SetText(text, 4, W - 120, H - 120);
            g_SharedTooltip->SetPosition(mx + 10, my + 20);
            g_SharedTooltip->Show();
            if (hoveredId != previous)
                g_SharedTooltip->RestartShowDelay();
            tooltip = true;
        }
    }
    // With no tooltip wanted the delay is kept at its start, so the next one waits its full time.
    if (!tooltip && g_SharedTooltip)
        g_SharedTooltip->RestartShowDelay();
    if (confirmOpen) {
        confirmPopup->SetText(Shop_GetChallengeText(kChallengeTextRerollConfirm), 3, W - 120, H - 120);
        confirmPopup->SetPosition(W / 2, H / 2);
        confirmPopup->SetOffset(0, 0);
        confirmPopup->Show();
    }
    // Without input the hover and popup state is still brought up to date, but no click is
    // handled.
    if (!input)
        return 0;
    const bool left = input->leftButton == INPUT_PRESSED, right = input->rightButton == INPUT_PRESSED;
    if (left && hoveredSlot != -1) {
        const SDailyChallenge& c = g_DailyChallenges[hoveredSlot];
        if (Shop_CanRerollChallenge(hoveredSlot) && !IsValentine(c.kind)) {
            // The price is only checked here; the stars are taken after Yes.
            if (g_SaveData.Stars >= kChallengeRerollPrice) {
                confirmOpen = true;
                rerollSlot = hoveredSlot;
                Eng_DebugLog("Challenges: the reroll of slot %d asks for confirmation.", rerollSlot);
            } else {
                Eng_DebugLog("Challenges: a reroll needs %d stars; %d held.", kChallengeRerollPrice, g_SaveData.Stars);
                Snd_PlayEffect(2);
            }
        }
    } else if (left && hoveredId == kChallengeYesId) {
        // The stars go only once the new challenge is made.
        if (Shop_UpdateDailyChallenges(rerollSlot)) {
            // The count is held at 0 because the price was checked when the confirmation opened,
            // not at this click.
            g_SaveData.Stars = std::max(0, g_SaveData.Stars - kChallengeRerollPrice);
            Snd_PlayEffect(17);
            // Saved at once, so that the spent stars are on disk together with the reroll.
            Game_WriteSaveFile(g_SaveData.SlotIndex, false);
            Eng_DebugLog("Challenges: slot %d rerolled; %d stars left.", rerollSlot, g_SaveData.Stars);
        } else {
            Eng_DebugLog("Challenges: the reroll of slot %d was refused; no stars taken.", rerollSlot);
            Snd_PlayEffect(2);
        }
        // Runs after a refusal too: it closes the confirmation, leaves the window visible and has
        // the rows copied again on the next Update.
        Refresh(*input, false);
    } else if ((left && hoveredId == kChallengeNoId) || (right && confirmOpen)) {
        // This branch comes before the closing one, so a right click with the confirmation open
        // closes only that, and a second one closes the window.
        confirmOpen = false;
        confirmPopup->Hide();
        Eng_DebugLog("Challenges: the confirmation closed.");
    } else if ((left && hoveredId == kChallengeCloseId) || right) {
        Snd_PlayEffect(2);
        Hide();
        Eng_DebugLog("Challenges: the window closed.");
        return 1;
    }
    return 0;
}

void DailyChallengeWindow::Draw()
{
    if (!IsVisible())
        return;
    const int bob = Bob();
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    DrawFrame();
    const SIntRect r = GetRect(), p = GetPadding();
    const int innerLeft = r.left + p.left, innerWidth = r.right - r.left - p.left - p.right;
    STextObject title = Text_SetTextObject(g_FontSystemMedium, Shop_GetChallengeText(kChallengeTextCurrent), innerWidth, 22);
    Text_Draw(title, innerLeft, r.top + 5, 0.0f, kTextColour, false, false);
    const int x0 = RowX(), textX = x0 + buttonGap + buttonWidth;
    const int textWidth = r.right - buttonGap - buttonWidth - p.right - p.left - r.left;
    // Until the Steam stats arrive a single line of text stands in for the three rows.
    if (!g_SteamStatsReceived) {
        STextObject t = Text_SetTextObject(g_FontSystemMedium, Shop_GetChallengeText(kChallengeTextNotLoaded), textWidth, 28);
        Text_DrawMidline(t, x0, RowY(0) + 12, 0, kTextColour, 0, false, false);
    } else {
        for (int i = 0; i < 3; ++i) {
            const SDailyChallenge& c = slotCopies[i];
            const int y = RowY(i);
            // A row that cannot be rerolled gets a plain cell instead of the button, and a second
            // picture over it once progress reaches the goal.
            if (!Shop_CanRerollChallenge(i) || IsValentine(c.kind)) {
                DrawCell(g_OptionsSheet, float(x0 - 3), float(y), float(x0 + 17), float(y + 24), 794, 772, 815, 797);
                if (c.progress >= c.goal)
                    DrawCell(g_OptionsSheet, float(x0 + 1), float(y - 4), float(x0 + 17), float(y + 20), 720, 500, 749, 529);
            } else {
                // The hovered button grows by 2 px on each side.
                const float grow = hoveredId == kChallengeRerollButtonId + i ? 2.0f : 0.0f;
                DrawCell(g_PrepareSheets[5], float(x0 - 3) - grow, float(y) - grow, float(x0 + 17) + grow, float(y + 24) + grow,
                         970, 802, 1001, 839);
            }
            STextObject t = Text_SetTextObject(g_FontSystemMedium, Shop_GetChallengeDescription(i), textWidth, 28);
            if (c.kind >= 302 && c.kind <= 305 && m_EventPicture)
                DrawCell(m_EventPicture, float(textX + textWidth - 16), float(y - 46), float(textX + textWidth + 48),
                         float(y + 18), 64, 0, 0, 64);
            Text_DrawMidline(t, textX, y + 12, 0, kTextColour, 0, false, false);
        }
    }
    // Only the top edge moves with the bob, so the picture stretches upwards while its base stays
    // still.
    DrawCell(g_VornPicture, float(r.right - 64), float(r.top - bob - 64), float(r.right + 64), float(r.top + 64), 0, 0, 127, 127);
    // The vorns, from the units up.
    const int vorns = std::max(0, g_SaveData.Vorns);
    const std::string digits = std::to_string(vorns);
    const int n = int(digits.size());
    // Moves the number left just far enough to keep its last digit on the screen. With W 1280, the
    // window's right edge at 1200 and five digits, the number would end at 1292, so the shift is
    // -12.
    const int shift = std::min(0, W - 13 * n - r.right - 27);
    for (int k = 1; k <= n; ++k) {
        const int d = digits[size_t(n - k)] - '0';
        // k = 1 is the units digit, and each further digit sits 26 px to its left.
        const int x = r.right - 5 + shift + 13 * n - 26 * (k - 1);
        DrawCell(g_BattleSheet, float(x), float(r.top), float(x + 32), float(r.top + 32), float(50 * d), 0,
                 float(50 * d + 49), 49);
    }
    // The parameter wide is half the button's width, and 60 also selects the slightly lower Close
    // button. Half the bob is added on every side, so the buttons pulse by up to 3 px.
    auto button = [&](int cx, int cy, float sl, float st, float sr, float sb, bool hovered, int wide) {
        // The shadow is the button's own picture in black, so it has the button's shape.
        DrawCell(g_PrepareSheets[2], float(cx - bob / 2 - wide + 5), float(cy - bob / 2 - 15), float(cx + bob / 2 + wide + 5),
                 float(cy + bob / 2 + 35), sl, st, sr, sb, 0x80000000u);
        // A button that is not hovered is drawn at about half brightness.
        DrawCell(g_PrepareSheets[2], float(cx - bob / 2 - wide), float(cy - bob / 2 - (wide == 60 ? 24 : 25)),
                 float(cx + bob / 2 + wide), float(cy + bob / 2 + (wide == 60 ? 24 : 25)), sl, st, sr, sb,
                 hovered ? 0xFFFFFFFFu : 0xFF7F7F7Fu);
    };
    if (closeVisible)
        button((r.left + r.right) / 2, r.bottom + 30, 280, 450, 419, 499, hoveredId == kChallengeCloseId, 60);
    // The tooltip gives way to the confirmation, so the two are not drawn together.
    if (g_SharedTooltip && g_SharedTooltip->IsVisible() && !confirmPopup->IsVisible())
        g_SharedTooltip->Draw();
    if (confirmPopup->IsVisible()) {
        Eng_Begin2DDraw(BLEND_ALPHA);
        // Darkens all that was drawn before it. The popup and its two buttons must come after
        // this, or they would be dimmed too.
        Eng_FillRect(0, 0, W, H, 0x80000000u);
        Eng_End2DDraw();
        confirmPopup->Draw();
        button(W / 2 - 75, H / 2 + 25, 140, 130, 279, 180, hoveredId == kChallengeYesId, 70);
        button(W / 2 + 75, H / 2 + 25, 0, 130, 139, 180, hoveredId == kChallengeNoId, 70);
    }
}
