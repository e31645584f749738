// Stand-in for the daily challenge window and its icon on the main menu, until the shop is built
// (docs/stubs.md): the window over the challenges shows nothing and reports itself closed at its
// first update; the icon draws nothing.
#pragma once

#include "shell/base/input_records.h"
#include "shell/owned_items_stub.h"

class DailyChallengeWindow {
public:
    DailyChallengeWindow(SDailyChallenge (&challenges)[3], SInputState& input);
    bool IsVisible() const { return m_Visible; }
    void Show() { m_Visible = true; }
    void SetCloseButtonVisible(bool on) { m_CloseButtonVisible = on; }
    // True once the window is closed.
    bool Update();
    void Draw();

private:
    SDailyChallenge (&m_Challenges)[3];
    SInputState& m_Input;
    bool m_Visible = false;
    bool m_CloseButtonVisible = false;
};

void Shop_DrawChallengeButtonIcon(int x, int y, bool scaled);
