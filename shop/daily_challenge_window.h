// The daily challenge window of the main menu and the room: the three challenges with their time
// left and progress, a reroll button each (2000 stars, after a confirmation), the player's vorns
// over the top right corner and a close button below. Hidden until its owner shows it; it hides
// itself through its close button or a right click.
#pragma once

#include <memory>

#include "frontend/ui/tooltip.h"
#include "frontend/ui/window.h"
#include "shell/base/input_records.h"
#include "shell/daily_challenge_slots.h"

class CTexture;

constexpr int kChallengeRerollButtonId = 5000; // + slot
constexpr int kChallengeYesId = 6000;
constexpr int kChallengeNoId = 6001;
constexpr int kChallengeCloseId = 9000;

class DailyChallengeWindow : public CQZAUIWindow {
public:
    // The slots are always read from g_DailyChallenges; the input record is the owner's.
    DailyChallengeWindow(SDailyChallenge (&challenges)[3], SInputState& input);
    ~DailyChallengeWindow() override;

    void SetCloseButtonVisible(bool on) { closeVisible = on; }
    void Refresh(SInputState& input, bool hide);
    int MeasureTexts();
    void Layout();
    // Nonzero once the window is hidden.
    int Update() override;
    void Draw() override;

    int maxTextWidth = 0;
    int rowHeight = 48;
    int textMargin = 10;
    int rowGap = 2;
    int buttonWidth = 22;
    int hoveredId = -1;
    int buttonGap = 4;
    SDailyChallenge slotCopies[3];
    bool closeVisible = false;
    SInputState* input = nullptr;
    bool refreshPending = false;
    std::unique_ptr<CQZATooltip> confirmPopup;
    bool confirmOpen = false;
    int rerollSlot = -1;

private:
    // The row's reference line and left edge.
    int RowY(int row) const;
    int RowX() const;
    void LogRows() const;
    CTexture* m_EventPicture = nullptr; // qzaadd/rebit, the window's own
};
