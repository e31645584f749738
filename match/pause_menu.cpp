/*
 * Runs the pause menu as a state machine over g_PauseMenu, one state per Match_UpdatePauseMenu
 * call: 110 just opened, 100 choosing an entry, 200 the give-up question, 900 fading out. The
 * pointer is measured from the middle of the screen, so the header's layout holds at any
 * resolution. Opening the settings leaves the state at 100, and the entries stay dead until the
 * settings close.
 */
#include "match/pause_menu.h"

#include "match/help_line_calls.h"
#include "match/settings_menu_calls.h"
#include "engine/debug_log.h"
#include "match/state/match_state.h"
#include "platform/win32/timers.h"
#include "shell/base/display_state.h"
#include "shell/game_utils.h"
#include "shell/screen_fade.h"
#include "sound/effect_table.h"
#include "sound/music_player.h"

uint8_t g_MatchAbandoned = 0;
uint8_t g_MatchAbandonFlags[2] = {0, 0};

namespace {

int CentreX()
{
    return g_ResolutionWidth / 2;
}

int CentreY()
{
    return g_ResolutionHeight / 2;
}

void GuardClick()
{
    SHudInputWords& h = g_MatchState.hudInput;
    h.clickGuard = 1;
    h.clickGuardTime = GetTickCount();
}

// The same press must not act again.
void ConsumeInput()
{
    // The handlers act on the value 3, so writing 2 makes a later test of the same press fail.
    GuardClick();
    g_MatchInput.leftButton = 2;
    g_MatchInput.keyPause = 2;
    g_MatchInput.keyEscape = 2;
    g_MatchInput.rightButton = 2;
}

// Both bounds are excluded: the first entry, at -125 with half height 50, is hit from -174 to -76.
// On a screen 720 high that is pixel rows 186 to 284.
bool Inside(int v, int low, int high)
{
    return v > low && v < high;
}

int HoveredEntry()
{
    const int x = g_MatchInput.mouseX - CentreX(), y = g_MatchInput.mouseY - CentreY();
    if (!Inside(x, -kPauseEntryHalfWidth, kPauseEntryHalfWidth))
        return -1;
    for (int i = 0; i < 3; ++i)
        if (Inside(y, kPauseEntryY[i] - kPauseEntryHalfHeight, kPauseEntryY[i] + kPauseEntryHalfHeight))
            return i;
    return -1;
}

int HoveredAnswer()
{
    const int x = g_MatchInput.mouseX - CentreX(), y = g_MatchInput.mouseY - CentreY();
    if (!Inside(y, kPauseAnswerY - kPauseAnswerHalfHeight, kPauseAnswerY + kPauseAnswerHalfHeight))
        return -1;
    // Yes is 0 and no is 1; with the middle at -150 and half width 80, yes is hit from -229 to
    // -71.
    for (int i = 0; i < 2; ++i) {
        const int middle = i == 0 ? -kPauseAnswerX : kPauseAnswerX;
        if (Inside(x, middle - kPauseAnswerHalfWidth, middle + kPauseAnswerHalfWidth))
            return i;
    }
    return -1;
}

void UpdateChoosing(SPauseMenu& m)
{
    // With the settings open nothing is hovered, so a left click cannot reach an entry underneath.
    m.hovered = Match_IsSettingsMenuOpen() ? -1 : HoveredEntry();
    const bool left = g_MatchInput.leftButton == 3;
    const bool resume = (left && m.hovered == 0) || g_MatchInput.keyPause == 3 || g_MatchInput.keyEscape == 3 ||
                        g_MatchInput.rightButton == 3;
    if (resume) {
        // A resume press made while the settings are open changes nothing here.
        if (!Match_IsSettingsMenuOpen()) {
            Eng_DebugLog("Pause menu: closed\n");
            m.open = 0;
            Snd_PlayEffect(2);
            ConsumeInput();
            m.inputHold = 0;
        }
        return;
    }
    if (left && m.hovered == 1) {
        Eng_DebugLog("Pause menu: opens the settings\n");
        Match_OpenSettingsMenu();
        Snd_PlayEffect(1);
        ConsumeInput();
        Match_HoldSettingsMenuClick();
    } else if (left && m.hovered == 2) {
        Eng_DebugLog("Pause menu: asks whether to give up the match\n");
        // Only one state runs per update, so the question first reads input in the next one.
        m.state = 200;
        ConsumeInput();
        Snd_PlayEffect(1);
        Match_ShowHelpLine(kPauseHelpQuitConfirm);
    }
}

void UpdateGiveUp(SPauseMenu& m)
{
    m.hovered = HoveredAnswer();
    if (g_MatchInput.leftButton == 3 && m.hovered == 0) {
        GuardClick();
        Eng_DebugLog("Pause menu: gives up the match\n");
        g_MatchAbandoned = 1;
        g_MatchAbandonFlags[0] = g_MatchAbandonFlags[1] = 0;
        m.state = 900;
        Game_StartScreenFade(0);
        Snd_PlayEffect(1);
        Snd_PlayMusic(0);
    } else if ((g_MatchInput.leftButton == 3 && m.hovered == 1) || g_MatchInput.rightButton == 3) {
        Eng_DebugLog("Pause menu: does not give up\n");
        m.state = 100;
        m.hovered = -1;
        GuardClick();
        Snd_PlayEffect(2);
        Match_ShowHelpLine(kPauseHelpPaused);
    }
}

} // namespace

void Match_OpenPauseMenu()
{
    SPauseMenu& m = g_PauseMenu;
    m.open = 1;
    m.clock = 0.0f;
    m.state = 110;
    m.hovered = -1;
    m.secondIndex = -1;
    Eng_DebugLog("Pause menu: open\n");
    Match_ShowHelpLine(kPauseHelpPaused);
    Snd_PlayEffect(10);
    m.inputHold = 1;
}

void Match_ReturnToPauseMenu()
{
    Eng_DebugLog("Pause menu: back from the settings\n");
    Match_ShowHelpLine(kPauseHelpPaused);
}

bool Match_UpdatePauseMenu()
{
    SPauseMenu& m = g_PauseMenu;
    if (!m.open)
        return false;
    GuardClick();
    // This update reads no input, so a press still at 3 from the opening cannot also close the
    // menu.
    if (m.state == 110) {
        m.state = 100;
    } else if (m.state == 100) {
        UpdateChoosing(m);
    } else if (m.state == 200) {
        UpdateGiveUp(m);
    } else if (m.state == 900) {
        // The menu stays open in state 900, so later calls return true as well while no fade is
        // active.
        if (!g_ScreenFade.active)
            return true;
    }
    m.clock += Text_GetFrameStepFactor();
    // Subtracting instead of zeroing keeps the remainder: 10000.5 becomes 0.5.
    if (m.clock >= 10000.0f)
        m.clock -= 10000.0f;
    return false;
}
