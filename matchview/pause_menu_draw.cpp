/*
 * Draws the pause menu from g_PauseMenu without changing it, working from the screen centre so the
 * layout follows the resolution. The dimming and title strip go down first, the buttons and
 * question over them, and the help line last. Filled rectangles go between Eng_Begin2DDraw and
 * Eng_End2DDraw; buttons and text are drawn after that pair is closed.
 */
#include "matchview/pause_menu_draw.h"

#include <cmath>
#include <string>

#include "engine/graphics/render_states.h"
#include "frontend/ui/label_button.h"
#include "frontend/ui/shared_label_buttons.h"
#include "match/help_line_calls.h"
#include "match/pause_menu.h"
#include "match/settings_menu_calls.h"
#include "match/state/pause_menu_record.h"
#include "shell/base/display_state.h"
#include "text/font_slots.h"
#include "text/text_object.h"

namespace {

constexpr uint32_t kBand = 0xFFFFBE64u;
constexpr uint32_t kBandLine = 0xFF646464u;
constexpr uint32_t kQuestionColour = 0xFF404040u;

// The buttons are shared, so position, scale and colour are all set again before each draw. A
// button that does not exist is skipped.
void DrawButton(int n, int x, int y, float scale, bool bright)
{
    CQZALabelButton* b = Menu_GetSharedLabelButton(n);
    if (!b)
        return;
    b->SetPosition(float(x), float(y));
    b->SetScale(scale);
    b->SetColor(bright ? 0xFFFFFFFFu : 0xFF7F7F7Fu);
    b->Draw();
}

// A band across the screen from top to bottom with 4-pixel grey lines along its edges.
void DrawBand(int top, int bottom)
{
    // The fill comes first because each line straddles its edge: an edge at y 100 gets a line from
    // 98 to 102, half of it over the band.
    const int w = g_ResolutionWidth;
    Eng_FillRect(0, top, w, bottom, kBand);
    Eng_FillRect(0, top - 2, w, top + 2, kBandLine);
    Eng_FillRect(0, bottom - 2, w, bottom + 2, kBandLine);
}

// The give-up question's text, laid out again only when the text or the font changes.
void DrawQuestion(int cx, int y)
{
    // The layout is kept between frames. An empty question returns before the cache is touched.
    static STextObject text;
    static std::string shown;
    static int font = -1;
    const std::string question = Match_GetHelpText(kPauseHelpQuitConfirm);
    if (question.empty())
        return;
    if (question != shown || font != g_FontSystemLabels) {
        shown = question;
        font = g_FontSystemLabels;
        text = Text_SetTextObject(font, question, g_ResolutionWidth, kPauseQuestionBottom - kPauseQuestionTop);
    }
    Text_DrawMidline(text, cx, y, 1, kQuestionColour, 0, true, false);
}

} // namespace

void Match_DrawPauseMenu()
{
    const SPauseMenu& m = g_PauseMenu;
    if (!m.open)
        return;
    const int cx = g_ResolutionWidth / 2, cy = g_ResolutionHeight / 2;
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_FillRect(0, 0, g_ResolutionWidth, g_ResolutionHeight, 0x80000000u);
    DrawBand(cy - 275, cy - 215);
    Eng_End2DDraw();
    if (!Match_IsSettingsMenuOpen()) {
        // States other than 100 and 200 still show the three entries, dark and without the pulse.
        // The pulse runs from 0.95 to 1.05, so a choosable entry's scale moves between 1.14 and
        // 1.26.
        const bool choosing = m.state == 100, asking = m.state == 200;
        const float pulse = 1.0f + 0.05f * std::sin(0.15f * m.clock);
        const int entries[3] = {29, 30, 31};
        // The entries' buttons are made at 1.2 times their skin, the size of their hit areas.
        // Asking, the question takes the give-up entry's place.
        for (int i = 0; i < (asking ? 2 : 3); ++i)
            DrawButton(entries[i], cx, cy + kPauseEntryY[i], 1.2f * (choosing ? pulse : 1.0f),
                       choosing && m.hovered == i);
        // While asking, m.hovered counts the answers, 0 for the left and 1 for the right. The
        // entries test choosing first, so the same number does not light one of them.
        if (asking) {
            Eng_Begin2DDraw(BLEND_ALPHA);
            DrawBand(cy + kPauseQuestionTop, cy + kPauseQuestionBottom);
            Eng_End2DDraw();
            DrawQuestion(cx, cy + (kPauseQuestionTop + kPauseQuestionBottom) / 2);
            DrawButton(27, cx - kPauseAnswerX, cy + kPauseAnswerY, 1.18f * pulse, m.hovered == 0);
            DrawButton(28, cx + kPauseAnswerX, cy + kPauseAnswerY, 1.18f * pulse, m.hovered == 1);
        }
    }
    Match_DrawHelpLine();
}
