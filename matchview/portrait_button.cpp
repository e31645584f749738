/*
 * Draws a player's unit portrait as a button and keeps the button's size tied to the portrait's,
 * which is why the constructor too sets its size through SetPortraitSize.
 */
#include "matchview/portrait_button.h"

#include "match/state/player_queries.h"
#include "match/battle_challenge_prompt.h"
#include "match/state/match_state.h"
#include "matchview/battle_challenge_prompt_draw.h"

CPlayerPortraitButton::CPlayerPortraitButton()
{
    SetPortraitSize(60.0f, 60.0f, 0.0f);
}

void CPlayerPortraitButton::Draw()
{
    // With the hover highlight on, m_Enabled plays no part in the colour: a disabled button under
    // the pointer is still drawn white.
    const bool dim = m_HoverHighlight ? !HitTest(true) : !m_Enabled;
    const uint32_t colour = dim ? 0xB4B4B4B4u : 0xFFFFFFFFu;
    SetColor(colour);
    View_DrawUnitPortrait(m_PlayerIndex, int(m_X), int(m_Y), m_PortraitMode, int(m_PortraitWidth),
                          int(m_PortraitHeight), colour, colour);
}

void CPlayerPortraitButton::SetPlayerIndex(int32_t n)
{
    // An invalid index is dropped without a message, and the button goes on showing the previous
    // player.
    if (Match_IsValidPlayerIndex(n))
        m_PlayerIndex = n;
}

void CPlayerPortraitButton::GetPortraitSize(float& width, float& height, float& depth) const
{
    width = m_PortraitWidth;
    height = m_PortraitHeight;
    depth = m_PortraitDepth;
}

void CPlayerPortraitButton::SetPortraitSize(float width, float height, float depth)
{
    m_PortraitWidth = width;
    m_PortraitHeight = height;
    m_PortraitDepth = depth;
    SetSize(2.4f * width, 2.4f * height, 2.4f * depth);
    SetPivot(1.2f * width, 1.2f * height, 1.2f * depth);
}

void CPlayerPortraitButton::UpdateWithMatchInput()
{
    CButton::Update(g_MatchInput);
}
