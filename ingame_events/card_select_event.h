// The card selection: a player's hand cards large in a row across the middle of the screen, one of
// them to pick; a card that acts on an area of the board first shows that area and asks YES or NO.
// The action choice starts it over the player's hand and reads the chosen hand index once it has
// ended (match/card_select_calls.h): a hand index uses that card, -1 goes back to the choice.
// Its look is drawn through the calls of ingame_events/card_select_event_looks.h.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "match/state/game_event.h"

// The hovered entry of the row for the cancel button.
constexpr int32_t kCardSelectCancel = 99;

// The row of n cards on the screen (update and draw alike): the cards' scale s and spacing d, the
// centre x_i of each position and the row's y, cut to whole pixels.
struct SCardSelectRow {
    float scale = 0.0f;
    float spacing = 0.0f;
    std::vector<int32_t> x;
    int32_t y = 0;
};
SCardSelectRow Evt_LayOutCardSelectRow(int n);

class CQZAGameEvent_CardSelect : public CQZAGameEvent {
public:
    // Stage 0 chooses a card from the row, stage 1 confirms an area card.
    void Update() override;
    void Draw() override;

    // The player's hand cards in hand order (only the usable ones while a battle runs), nothing
    // selected, stage 0 without resetting the timers, active.
    void Start(int32_t player);
    int32_t GetSelectedIndex() const { return m_Selected; }

    int32_t m_Player = -1;
    int32_t m_Selected = -1;
    // Stage 0: a row position, kCardSelectCancel or -1; stage 1: 0 YES, 1 NO, -1 none.
    int32_t m_Hovered = -1;
    // Hand indices, one per row position.
    std::vector<int32_t> m_Candidates;

private:
    void UpdateChoice();
    void UpdateConfirm();
    void DrawRow();
    // Whether the player may use the hand card now; false for an index off the hand.
    bool CanUse(int32_t handIndex) const;
    int32_t CardAt(int32_t handIndex) const;

    // The cancel button's pulse clock, set for each draw.
    int m_PulseClock = 0;
};

std::unique_ptr<CQZAGameEvent_CardSelect> Evt_MakeCardSelect();

// Board highlight group 0 shows the card's area around the player's panel (the square of its range
// less the square of its inner range), the others dimmed, pulsing.
void Evt_InitCardRangeHighlight(int player, int32_t cardId);

// The match's card selection (its slot's object), started over the player's hand and pushed on the
// event stack; nothing before the first match set-up. The action choice reaches these through
// match/card_select_calls.h.
void Evt_StartCardSelect(int player);
bool Evt_IsCardSelectActive();
// The chosen hand index, -1 for none (or no event).
int32_t Evt_GetCardSelectIndex();
