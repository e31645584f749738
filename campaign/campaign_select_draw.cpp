// The campaign select's frame: the sky, the tile map with the figures, their shadows, name labels
// and new marks, the back button or the stage list with the difficulty buttons, and the overlays
// (pop-up, banner strip, the wait for an item drop, fades and the pointer).
#include <algorithm>
#include <cmath>
#include <utility>

#include "campaign/campaign_select.h"
#include "campaign/campaign_texts.h"
#include "engine/debug_log.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/model.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "frontend/ui/basic_sprite.h"
#include "frontend/ui/menu_snowfall.h"
#include "frontend/ui/mouse_pointer.h"
#include "frontend/ui/shared_label_buttons.h"
#include "frontend/ui/tooltip.h"
#include "frontend/ui/window_box.h"
#include "seasonal/event_banner_strip.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/window_services.h"
#include "shell/game_globals.h"
#include "shell/interface_sheets.h"
#include "shell/save_data.h"
#include "shell/screen_fade.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr int kBackButton = 20;
constexpr int kFirstDifficultyButton = 23;

// 0 an empty cell, 12..15 the tile slot; rows r = -4..4, columns c = -3..3.
const int kTiles[9][7] = {
    {0, 12, 14, 15, 13, 12, 0},    {0, 12, 14, 15, 13, 12, 0},    {12, 12, 14, 15, 13, 12, 12},
    {12, 12, 14, 15, 13, 12, 12},  {12, 12, 14, 15, 13, 12, 12},  {12, 12, 14, 15, 13, 12, 12},
    {12, 12, 14, 15, 13, 12, 12},  {0, 12, 14, 15, 13, 12, 0},    {0, 12, 14, 15, 13, 12, 0},
};

// Takes the source rectangle first and the target second, the reverse of DrawRect. A sheet that is
// null draws nothing, so callers need no test.
void Blit(CTexture* sheet, int sl, int st, int sr, int sb, int dl, int dt, int dr, int db, uint32_t colour)
{
    if (sheet)
        sheet->DrawRect(dl, dt, dr, db, 0.0f, sl, st, sr, sb, colour, 1);
}

int Trunc(float v)
{
    return int(v);
}

// The campaign the map lights: the pointed-at figure on the list, the chosen one on the stages.
int32_t Highlighted()
{
    const SCampaignSelect& c = g_CampaignSelect;
    if (c.state == CAMPAIGN_SELECT_LIST && c.hover >= 0 && c.hover < kCampaignFigures)
        return c.hover;
    if (c.state == CAMPAIGN_SELECT_STAGES)
        return c.selectedCampaign;
    return -1;
}

bool Drawn(int32_t campaign)
{
    // Figures 8 and 11 are no campaigns of their own; DrawCampaign adds them beside 7 and 10.
    return campaign != 8 && campaign != 11 && Story_IsCampaignOnMap(campaign);
}

void DrawCampaign(int32_t campaign, bool highlighted)
{
    if (!Drawn(campaign))
        return;
    // The second figure goes first, so that the campaign's main figure overlaps it.
    if (campaign == 7 || campaign == 10)
        Story_DrawCampaignFigure(campaign + 1, highlighted);
    Story_DrawCampaignFigure(campaign, highlighted);
}

void DrawBackground(int w, int h)
{
    Eng_ClearColor(0xFF5599DDu);
    Eng_ClearDepth(1.0f);
    Eng_Begin2DDraw(1);
    Eng_DrawGradientRect(0, 0, w, h, 0xFFFFFFFFu, 0xFFFFE6C8u, 0xFFFFC896u, 0xFFFFE1C8u);
    Menu_DrawSnowfallBack(g_Snowfall, 60.0f, h);
    Menu_DrawSnowfallFront(g_Snowfall, 60.0f, h);
    Eng_End2DDraw();
}

void DrawTiles()
{
    SCampaignSelect& c = g_CampaignSelect;
    const float s = c.mapScale;
    Eng_ClearDepth(1.0f); // the sky's pass leaves no depth the map could hide behind
    Eng_SetBlendMode(1);
    for (int r = -4; r <= 4; ++r)
        for (int col = -3; col <= 3; ++col) {
            const int slot = kTiles[r + 4][col + 3];
            CModel* tile = slot ? c.mapModels[slot] : nullptr;
            if (!tile)
                continue;
            tile->ResetTransform();
            tile->SetScale(s, s, s);
            // The tile pitch is 64 at scale 1, so the columns run from -192 to 192 and the rows
            // from -256 to 256. Figures use the same scale factor, which keeps them on their
            // tiles.
            tile->SetPosition(64.0f * s * float(col), 64.0f * s * float(r), 0.0f);
            tile->UpdateTransform(0.0f);
            tile->Draw();
        }
    Eng_ForgetBoundTextures();
}

// Places every loaded figure and projects it to the screen.
void ProjectFigures(int w, int h)
{
    // Turns map positions into the pixels that both the figure drawing and the next update's hit
    // tests read. The figure's first body plane is placed here just to be projected; the figure
    // itself is drawn later as a 2-D picture.
    SCampaignSelect& c = g_CampaignSelect;
    const float s = c.mapScale;
    // Measured against 800x600: 1600x900 gives min(2, 1.5) = 1.5, so the point moves 75 px left
    // and 21 px down.
    const float m = std::min(float(w) / 800.0f, float(h) / 600.0f);
    for (int i = 0; i < kCampaignFigures; ++i) {
        if (!Story_IsCampaignFigureLoaded(i))
            continue;
        CModel* model = c.figures[i].bodyPlanes[0];
        model->ResetTransform();
        model->SetScale(s, s, s);
        model->SetPosition(c.world[i].x * s, c.world[i].y * s, c.world[i].z * s);
        model->UpdateTransform(0.0f);
        SVector3 p;
        // A failed projection keeps the figure's last position.
        if (!model->ProjectToScreen(p, nullptr))
            continue;
        p.x -= float(Trunc(50.0f * m));
        p.y += float(Trunc(14.0f * m));
        c.screen[i] = p;
    }
    if (!c.positionsLogged) {
        c.positionsLogged = 1;
        for (int i = 0; i < kCampaignFigures; ++i)
            if (Story_IsCampaignFigureLoaded(i))
                Eng_DebugLog("Campaign select: figure %d at %d, %d\n", i, Trunc(c.screen[i].x),
                             Trunc(c.screen[i].y));
    }
}

void DrawBackButton(int w, int h)
{
    CQZALabelButton* b = Menu_GetSharedLabelButton(kBackButton);
    b->SetScale(0.9f, 0.9f, 0.0f);
    // At 800x600 the centre is (720, 563), the middle of the box that RunCampaignList tests. The
    // two formulas have to change together.
    b->SetPosition(float(w - Trunc(10.0f * float(w) / 800.0f) - 70), float(h - Trunc(10.0f * float(h) / 600.0f) - 27));
    b->Draw();
}

void DrawDifficultyButtons()
{
    const SCampaignSelect& c = g_CampaignSelect;
    int tx = 0, ty = 0;
    Story_GetDifficultyRow(tx, ty);
    for (int i = 0; i < 4; ++i) {
        CQZALabelButton* b = Menu_GetSharedLabelButton(kFirstDifficultyButton + i);
        b->SetScale(1.0f, 1.0f, 0.0f);
        b->SetPosition(float(tx + 140 * i), float(ty));
        // Lit when it is the saved choice, when the update found it hovered, or when the button's
        // own test hits; the other buttons are greyed.
        const bool lit = g_SaveData.CampaignDifficulty == i || c.hover == kCampaignDifficultyHover + i || b->HitTest(true);
        const bool highlight = b->GetHoverHighlight(); // a shared button: left as it was found
        b->SetHoverHighlight(false);
        b->SetColor(lit ? kWhite : 0xFF969696u);
        b->Draw();
        b->SetHoverHighlight(highlight);
    }
}

void DrawWaiting(int w, int h)
{
    SCampaignSelect& c = g_CampaignSelect;
    Eng_Begin2DDraw(1);
    Eng_FillRect(0, 0, w, h, 0x80000000u);
    Eng_End2DDraw();
    Profile_DrawWindowBox(float(w / 2 - 170), float(h / 2 - 50), 340.0f, 140.0f);
    Text_DrawCentered(c.waitingText, w / 2, h / 2 - c.waitingHeight / 2 + 10, 0.0f, 0xFF606060u, false, false);
    CTexture* dots = g_PrepareSheets[1];
    if (!dots)
        return;
    for (int k = -4; k <= 4; ++k) {
        CBasicSprite dot;
        dot.SetTexture(dots);
        dot.SetSourceRect(420.0f, 0.0f, 40.0f, 40.0f);
        dot.SetSize(20.0f, 20.0f, 0.0f);
        dot.SetPivot(10.0f, 10.0f, 0.0f);
        // Dot sizes swing between 0.6 and 0.8 of 20 px. Each dot is half a radian ahead of the one
        // on its left, so a wave runs along the row as g_UpdateCounter grows.
        const float scale = 0.7f + 0.1f * std::sin(0.5f * float(k) + 0.1f * float(g_UpdateCounter));
        dot.SetScale(scale, scale, 1.0f);
        dot.SetPosition(float(w / 2 + 25 * k), float(h / 2 + 50));
        dot.Draw();
    }
}

} // namespace

// Positions 0 to 9 leave out 8 and 11, which are drawn with their partners. The -1 for other
// positions makes DrawCampaign draw nothing, because no campaign of that number is on the map.
int32_t Story_GetCampaignDrawOrder(int position)
{
    static const int32_t kOrder[10] = {10, 7, 2, 9, 3, 4, 1, 6, 5, 0};
    return position >= 0 && position < 10 ? kOrder[position] : -1;
}

int Story_GetCampaignBob(int32_t frameCounter)
{
    // One cycle takes 50 frames. Truncation cuts the swing: frame 0 gives 4, frame 12 gives 4 + 3
    // = 7 from 3.99, and frame 37 gives 1.
    const float t = float(frameCounter % 50) / 50.0f;
    return 4 - Trunc(-4.0f * std::sin(2.0f * 3.14159265f * t));
}

// top is written even when the answer is false, left only for a mark with a medal, so callers must
// give left a value or heed the result.
bool Story_GetClearMedalCell(uint8_t mark, int& left, int& top)
{
    top = 100;
    switch (mark) {
    case 3: left = 410; return true;
    case 4: left = 360; return true;
    case 5: left = 510; return true;
    case 7: left = 460; return true;
    default: return false;
    }
}

void Story_DrawCampaignFigure(int32_t i, bool highlighted)
{
    SCampaignSelect& c = g_CampaignSelect;
    if (!Story_IsCampaignFigureLoaded(i))
        return;
    c.drawnFigures.push_back(i);
    const float s = c.mapScale;
    const int X = Trunc(c.screen[i].x), Y = Trunc(c.screen[i].y);
    const int b = Story_GetCampaignBob(c.frameCounter);
    int pose = highlighted ? 1 : 0;
    CTexture* sheet = g_CampaignSheet;
    Eng_Begin2DDraw(1);
    const int yc = Y + Trunc(10.0f * s);
    // The shadow lies near the figure's foot and takes no bob, so it stays still while the figure
    // moves.
    Blit(sheet, 360, 0, 509, 49, X - Trunc(75.0f * s), yc - Trunc(25.0f * s), X + Trunc(75.0f * s), yc + Trunc(25.0f * s), kWhite);
    const float a = c.spins[i];
    // The cosine narrows the picture to nothing at a quarter turn; beyond that hw is negative and
    // swaps the left and right edges, which mirrors the picture until three quarters.
    const int hw = Trunc(std::cos(a) * 128.0f * s);
    // Past three quarters of a turn (4.712) the picture changes to pose 3. The width is near zero
    // at that angle, so the change is hardly seen, and the pose stays while the angle rests at a
    // full turn.
    if (a > 4.712389f)
        pose = 3;
    const int yf = Y - Trunc(100.0f * s);
    // The bob moves only the top edge, so the figure stretches and shrinks on a fixed foot instead
    // of floating.
    if (CTexture* body = c.figures[i].bodyTextures[pose])
        body->DrawRect(X - hw, yf - Trunc(128.0f * s) + b, X + hw, yf + Trunc(128.0f * s), 0.0f, 0, 0, 255, 255, kWhite, 1);
    int lx = X;
    const int ly = Y + Trunc(30.0f * s);
    // For a pair the label moves to the midpoint between both figures, provided the second has
    // loaded.
    if ((i == 7 || i == 10) && Story_IsCampaignFigureLoaded(i + 1))
        lx = (Trunc(c.screen[i + 1].x) + X) / 2;
    // Figure 8 has no label, so the sheet's rows close up after it: 7 reads row 7, 9 reads row 8
    // and 11 reads row 10.
    if (i != 8) {
        const int row = i < 9 ? i : i - 1;
        Blit(sheet, 0, 60 * row, 359, 60 * row + 59, lx - Trunc(150.0f * s), ly - Trunc(25.0f * s), lx + Trunc(150.0f * s),
             ly + Trunc(25.0f * s), kWhite);
    }
    if (g_CampaignNewMarks[i] == 1) {
        const int nx = lx + Trunc(46.0f * s);
        int ny = ly - Trunc(26.0f * s);
        if (i == 7)
            ny += Trunc(46.0f * s);
        Blit(g_HudPlayerSheet2, 386, 6, 433, 51, nx - 24, ny - 23, nx + 24, ny + 23, kWhite);
    }
    Eng_End2DDraw();
}

void Story_DrawStageList()
{
    // Walks the list with the same cell and top helpers as the hit test, so the drawn rows and the
    // clickable rows agree.
    SCampaignSelect& c = g_CampaignSelect;
    if (c.selectedCampaign < 0 || c.selectedCampaign >= kCampaignLists)
        return;
    std::vector<SCampaignStageEntry>& list = g_CampaignStageLists[c.selectedCampaign];
    const int n = int(list.size());
    const int yb = Story_GetStageListTop();
    CTexture* sheet = g_CampaignSheet;
    for (int k = 0; k < n; ++k) {
        int x = 0, r = 0;
        Story_GetStageEntryCell(k, n, x, r);
        const int y = yb + 60 * r;
        // A divisor for brightness and opacity: the hovered entry gets 255, the others 255 / 2 =
        // 127, a mid-grey plate with half-clear text.
        const uint32_t d = c.hover == k ? 1 : 2;
        Eng_Begin2DDraw(1);
        Blit(sheet, 510, 0, 889, 39, x - 186, y - 16, x + 194, y + 24, 0x40000000u);
        const uint32_t grey = 255 / d;
        Blit(sheet, 510, 0, 889, 39, x - 190, y - 20, x + 190, y + 20, 0xFF000000u | grey << 16 | grey << 8 | grey);
        Eng_End2DDraw();
        auto title = g_StageTitleTexts.find(list[size_t(k)].stageId);
        STextObject empty;
        STextObject& text = title == g_StageTitleTexts.end() ? empty : title->second;
        const int tx = x - 170, ty = y - text.height / 2;
        const uint32_t outline = (0x40u / d) << 24 | 0x323232u;
        // Four copies, one pixel off along the diagonals, form an outline, so they must come
        // before the text itself.
        for (const auto& [dx, dy] : {std::pair{1, 1}, {-1, -1}, {1, -1}, {-1, 1}})
            Text_Draw(text, tx + dx, ty + dy, 0.0f, outline, false, false);
        Text_Draw(text, tx, ty, 0.0f, (255u / d) << 24 | 0xFFFFFFu, false, false);
        if (k == n - 1)
            continue; // the back entry
        const uint8_t mark = list[size_t(k)].mark;
        int ml = 0, mt = 0;
        Eng_Begin2DDraw(1);
        if (Story_GetClearMedalCell(mark, ml, mt))
            Blit(sheet, ml, mt, ml + 49, mt + 49, x + 150, y - 18, x + 182, y + 14, kWhite);
        else if (mark == 0 && g_CampaignNewMarks[c.selectedCampaign] == list[size_t(k)].stageId)
            Blit(g_HudPlayerSheet2, 330, 6, 363, 37, x + 147, y - 16, x + 181, y + 16, kWhite);
        Eng_End2DDraw();
    }
}

void Story_DrawCampaignSelect()
{
    SCampaignSelect& c = g_CampaignSelect;
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    c.drawnFigures.clear();
    if (Eng_BeginScene()) {
        DrawBackground(w, h);
        Eng_EndScene();
    }
    if (Eng_BeginScene()) {
        Story_SetCampaignCamera(); // the sky's 2-D pass left its own matrices
        DrawTiles();
        // Has to run after the camera is set and before any figure is drawn, as each figure reads
        // its projected point.
        ProjectFigures(w, h);
        const int32_t lit = Highlighted();
        for (int p = 0; p < 10; ++p) {
            const int32_t campaign = Story_GetCampaignDrawOrder(p);
            // The lit campaign is skipped here and drawn after the loop, so that it stands in
            // front of its neighbours.
            if (campaign != lit)
                DrawCampaign(campaign, false);
        }
        if (lit >= 0)
            DrawCampaign(lit, true);
        switch (c.state) {
        case CAMPAIGN_SELECT_LIST:
        case CAMPAIGN_SELECT_LIST_FADE_IN:
        case CAMPAIGN_SELECT_CHOSEN:
        case CAMPAIGN_SELECT_LEAVING: DrawBackButton(w, h); break;
        case CAMPAIGN_SELECT_STAGES:
        case CAMPAIGN_SELECT_STAGES_OPENING:
        case CAMPAIGN_SELECT_STAGES_FADE_IN:
        case CAMPAIGN_SELECT_STAGE_CHOSEN:
        case CAMPAIGN_SELECT_STAGES_BACK:
            Story_DrawStageList();
            DrawDifficultyButtons();
            break;
        default: break;
        }
        Game_DrawTransitionFade();
        if (Story_GetCampaignSelectHooks().drawHeader)
            Story_GetCampaignSelectHooks().drawHeader();
        if (g_SharedTooltip && g_SharedTooltip->IsVisible())
            g_SharedTooltip->Draw();
        Eng_EndScene();
    }
    if (Eng_BeginScene()) {
        const SCampaignSelectHooks& hooks = Story_GetCampaignSelectHooks();
        if (hooks.popupOpen && hooks.popupOpen()) {
            if (hooks.drawPopup)
                hooks.drawPopup();
        } else {
            Season_DrawEventBanner(c.banner);
            if (!c.banner.open && !g_CampaignRewardRequests.empty()) {
                DrawWaiting(w, h);
                // Once per request, for the process tests.
                static int32_t s_LoggedWait = 0;
                if (g_CampaignRewardRequests.front() != s_LoggedWait) {
                    s_LoggedWait = g_CampaignRewardRequests.front();
                    Eng_DebugLog("Campaign select: waits for the item drop\n");
                }
            }
        }
        // The fade covers the overlays, and the pointer comes after it, so it stays visible on a
        // dark screen.
        Game_DrawScreenFade();
        Menu_DrawPointer();
        Game_PresentScaledScreen();
        Eng_EndScene();
    }
    // After a successful present the borderless target, if there is one, is bound again for the
    // drawing that follows.
    if (D3D_SUCCEEDED(Eng_Present()) && g_BorderlessTarget)
        g_BorderlessTarget->SetAsRenderTarget();
}
