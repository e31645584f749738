// A clickable button showing a player's unit portrait: the rows of the target-player choice and
// of the heart party item are built of them.
#pragma once

#include <cstdint>

#include "frontend/ui/button.h"

class CPlayerPortraitButton : public CButton {
public:
    // The button's defaults, then player 0, enabled, portrait mode 0, a 60 x 60 portrait at depth
    // 0, the button 144 x 144 (2.4 x the portrait) with its pivot at its centre.
    CPlayerPortraitButton();

    // White, or 0xB4B4B4B4 when the hover highlight is on and the pointer is elsewhere, or when
    // it is off and the button is disabled; then the player's unit portrait at the button's
    // position with the portrait mode and size.
    void Draw() override;

    int32_t GetPlayerIndex() const { return m_PlayerIndex; }
    // Kept only for a valid player index.
    void SetPlayerIndex(int32_t n);
    void SetEnabled(bool on) { m_Enabled = on ? 1 : 0; }
    bool IsEnabled() const { return m_Enabled != 0; }
    void SetPortraitMode(int32_t mode) { m_PortraitMode = mode; }
    int32_t GetPortraitMode() const { return m_PortraitMode; }
    void GetPortraitSize(float& width, float& height, float& depth) const;
    // The button becomes 2.4 x each side, its pivot half of that.
    void SetPortraitSize(float width, float height, float depth);
    // CButton::Update with the match scene's input record.
    void UpdateWithMatchInput();

private:
    int32_t m_PlayerIndex = 0;
    uint8_t m_Enabled = 1;
    int32_t m_PortraitMode = 0;
    float m_PortraitWidth = 60.0f, m_PortraitHeight = 60.0f, m_PortraitDepth = 0.0f;
};
