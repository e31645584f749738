/*
 * Binds references to the caller's slots and input, which must outlive the window; Update hides it
 * and returns true.
 */
#include "shop/daily_challenge_window_stub.h"

DailyChallengeWindow::DailyChallengeWindow(SDailyChallenge (&challenges)[3], SInputState& input)
    : m_Challenges(challenges), m_Input(input)
{
}

bool DailyChallengeWindow::Update()
{
    m_Visible = false;
    return true;
}

void DailyChallengeWindow::Draw() {}

void Shop_DrawChallengeButtonIcon(int, int, bool) {}
