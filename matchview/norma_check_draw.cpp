// The norma check's pictures: the two result banners while the level rises, then the plates of
// the next goals that a local human clicks (the plates' rectangles are the ones the check's hit
// test uses, Match_GetNormaPlate).
#include <vector>

#include "engine/graphics/texture.h"
#include "match/norma_check.h"
#include "match/state/match_state.h"
#include "match/state/player_queries.h"
#include "shell/base/display_state.h"
#include "shell/interface_sheets.h"
#include "text/text_object.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kGoalGrey = 0xFF646464u;
constexpr uint32_t kChoiceGrey = 0xFF606060u;

// Draws nothing while the sheet is not loaded. Both rectangles include their last pixel, so a
// source of 0 to 359 is 360 wide.
void SheetPiece(int l, int t, int r, int b, int sl, int st, int sr, int sb)
{
    if (g_NormaSheet)
        g_NormaSheet->DrawRectInclusive(l, t, r, b, 0.0f, sl, st, sr, sb, kWhite, 1);
}

void Centred(std::vector<STextObject>& texts, size_t i, int x, int y, uint32_t colour)
{
    // A text that has not been prepared is skipped, so a short list leaves gaps instead of being
    // read past its end.
    if (i < texts.size())
        Text_DrawMidline(texts[i], x, y, 1, colour, 0, false, false);
}

// The upper banner holds text 0 at its middle. The lower one holds texts 1 and 2, 25 above and 15
// below its own middle at cy + 100.
void DrawResult(int cx, int cy)
{
    SheetPiece(cx - 180, cy - 230, cx + 180, cy - 130, 0, 40, 359, 139);
    Centred(g_NormaResultTexts, 0, cx, cy - 180, kWhite);
    SheetPiece(cx - 180, cy + 50, cx + 180, cy + 150, 0, 140, 359, 239);
    Centred(g_NormaResultTexts, 1, cx, cy + 75, kWhite);
    Centred(g_NormaResultTexts, 2, cx, cy + 115, kGoalGrey);
}

void DrawChoice(const SNormaCheckSequence& s, int W, int H)
{
    const CInGamePlayer* p = Match_GetPlayer(s.player);
    if (!p || p->controllerKind != kControllerLocalHuman)
        return;
    const int level = p->level;
    // A level outside 0 to 4 has no entry in g_NormaChoices and offers nothing.
    const size_t offered = level >= 0 && level < 5 ? g_NormaChoices[level].size() : 0;
    for (int i = 0; i < int(offered) && i < 2; ++i) {
        const float h = s.highlight[i];
        const SNormaPlate plate = Match_GetNormaPlate(i, h, W, H);
        SheetPiece(plate.x, plate.y, plate.x + plate.w, plate.y + plate.h, 0, 450, 511, 499);
        if (size_t(i) < g_NormaChoiceTexts.size()) {
            // The text is scaled on a copy; scaling the shared one would make it grow with each
            // draw. A highlight of 0.5 gives 1.08 times the size.
            STextObject text = g_NormaChoiceTexts[size_t(i)];
            text.scaleX *= 1.0f + 0.16f * h;
            text.scaleY *= 1.0f + 0.16f * h;
            Text_DrawMidline(text, plate.x + plate.w / 2, plate.y + plate.h / 2, 1, kChoiceGrey, 0, false, false);
        }
    }
}

} // namespace

// State 150 shows the result and state 200 the choice; an active check in another state draws
// nothing.
void Match_DrawNormaCheckSequence()
{
    SNormaCheckSequence& s = g_NormaCheckSequence;
    if (!s.active)
        return;
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    if (s.state == 150)
        DrawResult(W / 2, H / 2);
    else if (s.state == 200)
        DrawChoice(s, W, H);
}
