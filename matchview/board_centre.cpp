// The middle of the board: the draw pile as a stack of cards, the turning centre ornament, the
// Research preview of the top cards (their pictures from the deck preview) and the
// remaining-steps balloon.
#include <algorithm>
#include <cmath>

#include "board/field_info.h"
#include "database/card_def.h"
#include "match/state/card_id_mappings.h"
#include "engine/graphics/model.h"
#include "engine/graphics/texture.h"
#include "match/state/match_globals.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "matchview/board_models.h"
#include "matchview/board_pass.h"
#include "matchview/board_pass_common.h"
#include "matchview/card_picture_cache.h"
#include "matchview/deck_preview.h"
#include "matchview/message_popups.h"
#include "matchview/unit_draw_list.h"
#include "match/state/card_entry_packing.h"
#include "rules/field_effects.h"
#include "rules/status_effects.h"
#include "shell/board_piece_textures.h"
#include "shell/interface_sheets.h"
#include "match/state/match_state.h"
#include "shell/game_utils.h"
#include "match/state/player_records.h"
#include "sound/effect_table.h"

// Replaces the weak definition in board_centre_stub.cpp when both are linked. It stays at 0, 0
// until View_DrawBoardCentre first projects the centre successfully.
int32_t g_BoardCentreScreenPos[2] = {0, 0};

namespace {

constexpr float kPi = 3.14159265f;
constexpr int32_t kResearchStatus = 1003;

SVector3 Centre(float z = 0.0f)
{
    return View_Point(g_Board.specialX, g_Board.specialY, z);
}

// The cards the local player's Research shows: the largest stacks among it and (in co-op) its
// team, at most the draw pile.
int ResearchCount()
{
    const int local = g_LocalPlayer;
    if (!Match_IsValidPlayerIndex(local) || local >= 4)
        return 0;
    // The largest stack counts, not the sum: 2 stacks on the local player and 3 on a teammate show
    // 3 cards.
    int n = Rule_GetMaxStatusStacks(local, kResearchStatus);
    if (Match_IsCoopMode())
        for (size_t i = 0; i < g_Players.size(); ++i)
            if (int(i) != local && Match_IsSameTeam(g_Players[size_t(local)], int(i)))
                n = std::max(n, int(Rule_GetMaxStatusStacks(int(i), kResearchStatus)));
    return std::clamp(n, 0, int(g_DrawPile.size()));
}

} // namespace

void View_DrawDrawPileStack()
{
    // Each card lies 1.5 above the one before, so a pile of 21 reaches a height of 30 and an empty
    // pile draws nothing.
    for (size_t i = 0; i < g_DrawPile.size(); ++i)
        View_DrawBoardModel(g_CenterCardModel, Centre(float(i) * 1.5f), SBoardModelDraw());
}

void View_DrawBoardCentre()
{
    View_DrawBoardModel(g_NolletEmblemBaseModel, Centre(), SBoardModelDraw());
    SBoardModelDraw disc;
    // One full turn takes 2000 frames, so frame 500 stands at a quarter turn. The remainder is
    // taken on the whole number, which keeps the angle exact however long the match runs.
    disc.rotationZ = View_AngleFromRadians(float(View_MatchFrameCounter() % 2000) / 2000.0f * 2.0f * kPi);
    View_DrawBoardModel(g_NolletEmblemModel, Centre(), disc);
    float s[2] = {0.0f, 0.0f};
    // When the projection fails, the last good point stays in place for its readers. The stored
    // point lies 12 pixels above the centre.
    if (Match_ProjectToScreen(Centre(), s)) {
        g_BoardCentreScreenPos[0] = int32_t(s[0]);
        g_BoardCentreScreenPos[1] = int32_t(s[1]) - 12;
    }
}

void View_DrawResearchPreview()
{
    // There are three places at most, so larger stacks still show three cards.
    const int n = std::min(ResearchCount(), 3);
    const SVector3 c = Centre();
    for (int i = 0; i < n; ++i) {
        SVector3 at = c;
        // One card lies on the centre itself. Two lie 20 to either side of it along a diagonal,
        // and three lie at -40, 0 and 40 on the same diagonal.
        if (n == 2)
            at = View_Point(c.x - 20.0f + 40.0f * float(i), c.y + 20.0f - 40.0f * float(i), 0.0f);
        else if (n == 3)
            at = View_Point(c.x - 40.0f + 40.0f * float(i), c.y + 40.0f - 40.0f * float(i), 0.0f);
        SBoardModelDraw how;
        how.rotationX = View_AngleFromDegrees(90.0f);
        how.rotationY = View_AngleFromDegrees(-45.0f);
        // The plane shows the picture of the card the rules put on top of the pile, for this
        // draw only; the centre card when the preview has none for it.
        CModel* plane = g_CardPlanes[i];
        CTexture* picture = nullptr;
        // The preview can hold fewer cards than the stacks allow, so its count is checked before
        // the card is read.
        if (plane && i < g_DeckPreview.count)
            if (CTexture** slot = View_GetCardPicture(g_DeckPreview.cards[i], 1))
                picture = *slot;
        if (picture)
            plane->SetMaterialTexture(0, picture, -1, -1);
        View_DrawBoardModel(plane, at, how);
        // The plane keeps its texture between draws, so without this the picture would still be
        // there the next time the plane is used.
        if (picture)
            plane->SetMaterialTexture(0, g_CenterCard, -1, -1);
    }
}

// Draws the balloon with the steps left beside the player whose turn it is. It is hidden while a
// panel choice is open, and also once no steps remain and the player has arrived on the next
// panel.
void View_DrawStepCounter()
{
    const int p = View_TurnPlayer();
    if (!Match_IsValidPlayerIndex(p) || View_IsPanelChoiceOpen())
        return;
    const CInGamePlayer& player = g_Players[size_t(p)];
    if (player.stepsLeft <= 0 && player.panel == player.nextPanel)
        return;
    CTexture* sheet = g_HudFieldSheet;
    if (!sheet)
        return;
    float s[2] = {0.0f, 0.0f};
    Match_GetPlayerScreenPos(player, s);
    const int sx = int(s[0]), sy = int(s[1]);
    const int cx = sx + 50, cy = sy - 190;
    // The balloon is a square reaching 80 pixels each way from a point 50 right of and 190 above
    // the player.
    sheet->DrawRectInclusive(cx - 80, sy - 270, cx + 80, sy - 110, 0.0f, 0, 100, 159, 259, 0xFFFFFFFFu, 1);
    // The step being walked has already been taken off the count, so the last one still shows 1
    // and not 0.
    const int value = player.stepsLeft + 1;
    const int digits = Game_CountDigits(value);
    // Digits are 50 wide and centred as a group: two of them span cx - 50 to cx + 50. The loop
    // runs from the right, and digit 7 is cut from the sheet at 350 to 399.
    const int right = cx + digits * 25;
    for (int k = 1; k <= digits; ++k) {
        const int d = Game_GetDigit(value, k);
        const int r = right - (k - 1) * 50;
        sheet->DrawRectInclusive(r - 50, cy - 30, r, cy + 20, 0.0f, d * 50, 0, d * 50 + 49, 49,
                                 0xFFFFFFFFu, 1);
    }
}
