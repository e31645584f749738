/*
 * Works out the hop from a counter and the screen height alone, then draws the card with its face
 * or back chosen by the sign of the horizontal scale.
 */
#include "matchview/sequence_card_motion.h"

#include <cmath>

#include "matchview/card_drawing.h"
#include "shell/base/display_state.h"

namespace {

constexpr float kPi = 3.14159265f;

} // namespace

SCardHop View_CardHopAt(int counter, int screenHeight)
{
    const int c = counter < 0 ? 0 : counter;
    SCardHop hop;
    // The height repeats after 100 updates: on a 1080-high screen y starts at 390 and peaks near
    // 190 at update 50.
    hop.y = screenHeight / 2 - 150 - int(200.0f * std::sin(kPi * float(c % 100) / 100.0f));
    // One turn takes 20 updates: 0.5 at 0, -0.5 at 10.
    hop.scaleX = 0.5f * std::cos(2.0f * kPi * float(c % 20) / 20.0f);
    return hop;
}

float View_GrownCardBase(int screenHeight)
{
    return screenHeight <= 600 ? 0.75f : 1.0f;
}

void View_DrawHoppingCard(int32_t cardId, bool faceShown, int x, int counter)
{
    const SCardHop hop = View_CardHopAt(counter, g_ResolutionHeight);
    const int32_t shown = faceShown && hop.scaleX >= 0.0f ? cardId : kSequenceCardBack;
    View_DrawCard(shown, 1, x, hop.y, hop.scaleX, 0.5f, 0.0f, 0xFFFFFFFFu, true, true);
}
