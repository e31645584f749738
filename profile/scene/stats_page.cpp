/*
 * Builds, updates and draws a paged, sortable table of units with a summary above it. The
 * rectangle must be set before Profile_OpenStatsPage, which loads the textures, fixes the
 * positions and then has Profile_BuildStatsRows make the rows, totals and buttons. Clicks handled
 * by the update change the page number and row order in g_StatsPage, and the next draw reads them
 * from there. Textures, sprites, buttons and captions live in one file-wide set of widgets, which
 * Profile_ReleaseStatsPage empties so that the page can be opened again.
 */
#include "profile/scene/stats_page.h"

#include <cmath>
#include <string>
#include <vector>

#include "database/unit_def.h"
#include "database/unit_figure_drawing.h"
#include "database/unit_look.h"
#include "engine/graphics/texture.h"
#include "frontend/ui/label_button.h"
#include "profile/results/stats_sprite.h"
#include "profile/scene/profile_scene.h"
#include "profile/stats_texts.h"
#include "shell/base/display_state.h"
#include "shell/texture_registry.h"
#include "sound/effect_table.h"
#include "text/font_slots.h"
#include "text/language.h"

SStatsPageState g_StatsPage;

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kGrey = 0xFF606060u;

// These values index the captions array, and CAPTION_COUNT gives its size, so it has to stay last.
enum ECaption {
    CAPTION_TITLE,
    CAPTION_UNIT_NAME,
    CAPTION_GAMES_LABEL,
    CAPTION_WINS_LABEL,
    CAPTION_PERCENT_LABEL,
    CAPTION_TOTAL_GAMES,
    CAPTION_TOTAL_WINS,
    CAPTION_TOTAL_PERCENT,
    CAPTION_GAMES_HEADER,
    CAPTION_WINS_HEADER,
    CAPTION_PERCENT_HEADER,
    CAPTION_COUNT
};

// Holds what the page draws with, between opening and release. SetAnchor receives addresses of the
// header and of elements in rowPanels, so that vector must not grow or be reordered once the
// anchors are set.
struct SStatsWidgets {
    CTexture* panels[4] = {};
    CTexture* descending = nullptr;
    CTexture* ascending = nullptr;
    CTexture* portraitFrame = nullptr;
    CStatsSprite banner, header, portrait;
    std::vector<CStatsSprite> rowPanels;
    std::vector<CQZALabelButton> paging;
    std::vector<CQZALabelButton> sorting;
    SUnitGraphics mostUsed;
    STextObject captions[CAPTION_COUNT];
    float titleX = 0, titleY = 0, headerY = 0, totalsX = 0, totals1Y = 0, totals2Y = 0, pagingX = 0;
    float cx = 0, cy = 0;
};
SStatsWidgets s_W;
CQZALabelButton s_SpareButton;

float S()
{
    return Profile_UiScale();
}

bool Tall()
{
    return g_ResolutionHeight >= 1200;
}

// The box size is cut to whole pixels. tallScale matters only on screens at least 1200 px high;
// below that the text keeps the scale it was made with.
STextObject Caption(int font, const std::string& text, float w, float h, float tallScale)
{
    STextObject t = Text_SetTextObject(font, text, int(w), int(h));
    if (Tall())
        t.scaleX = t.scaleY = tallScale;
    return t;
}

CTexture* Load(const std::string& path)
{
    return Game_LoadRegistryTexture(path);
}

// Takes the pointer by reference and clears it, so a second release of the same slot does nothing.
void Release(CTexture*& t)
{
    if (t)
        Game_ReleaseRegistrySlot(t);
    t = nullptr;
}

// Switches the texture and sets the geometry again with it: a 34 x 48 source squeezed into a 16 x
// 16 square at scale 1, with the pivot at the middle of the top edge.
void SetSortPicture(CQZALabelButton& b, bool ascending)
{
    const float s = S();
    b.SetTexture(ascending ? s_W.ascending : s_W.descending);
    b.SetSourceRect(0.0f, 0.0f, 34.0f, 48.0f);
    b.SetSize(16.0f * s, 16.0f * s, 0.0f);
    b.SetPivot(8.0f * s, 0.0f, 0.0f);
}

// Puts one sort button to the right of each column heading. It measures the finished captions, so
// the unit name and the three headers must exist before it runs.
void SortButtons()
{
    const float s = S();
    auto& captions = s_W.captions;
    const float nameX = g_StatsPage.layout.nameX, gamesX = g_StatsPage.layout.gamesX,
                winsX = g_StatsPage.layout.winsX, percentX = g_StatsPage.layout.percentX;
    struct SLabel {
        STextObject* text;
        float x;
    };
    // The order here is the column number used everywhere else: 0 name, 1 games, 2 wins, 3 win
    // rate.
    const SLabel labels[4] = {{&captions[CAPTION_UNIT_NAME], nameX},
                              {&captions[CAPTION_GAMES_HEADER], gamesX},
                              {&captions[CAPTION_WINS_HEADER], winsX},
                              {&captions[CAPTION_PERCENT_HEADER], percentX}};
    s_W.sorting.clear();
    for (int c = 0; c < 4; ++c) {
        // The reference points into a vector and goes stale when the next button is appended, so
        // it is used within this pass only.
        CQZALabelButton& b = Profile_AddStatsButton(1);
        b.SetSkin(39);
        SetSortPicture(b, false);
        Text_MeasureWidth(*labels[c].text);
        const int half = labels[c].text->width / 2;
        // The button starts 10 units past the heading's right end, then is pulled back if it comes
        // within 16 units of the next heading. At scale 1, with both headings 90 px wide, the
        // games button wants 170 + 45 + 10 = 225 from cx, but the wins heading at 270 allows only
        // 270 - 45 - 16 = 209. Tall screens keep 32 units free instead. The last column has no
        // neighbour and no limit.
        float x = labels[c].x + float(half) + 10.0f * s;
        if (c < 3) {
            Text_MeasureWidth(*labels[c + 1].text);
            const int nextHalf = labels[c + 1].text->width / 2;
            const float limit = labels[c + 1].x - float(nextHalf) - 16.0f * s;
            if (x >= limit)
                x = limit;
            if (Tall() && x >= labels[c + 1].x - float(nextHalf) - 32.0f * s)
                x = labels[c + 1].x - float(nextHalf) - 32.0f * s;
        }
        b.SetPositionVector(x, s_W.headerY, 0.0f);
        b.SetPulse(false);
        b.SetHoverHighlight(false);
    }
}

// Only the row order changes; the current page number stays, so the same page then shows other
// units.
void Sort(int column, bool descending)
{
    Profile_SortStatsRows(g_StatsPage.rows.rows, column, descending);
}

// Copies the panels' settled positions into the layout that Profile_DrawStatsRow reads. Each panel
// hangs on the one before it, so they are updated from top to bottom, after the header.
void LayOutRowsForDraw()
{
    SStatsRowLayout& L = g_StatsPage.layout;
    for (int k = 0; k < 4 && k < int(s_W.rowPanels.size()); ++k) {
        s_W.rowPanels[size_t(k)].UpdateAnchoredPosition();
        L.panelY[k] = s_W.rowPanels[size_t(k)].GetY();
        L.panelHeight[k] = s_W.rowPanels[size_t(k)].GetHeight();
    }
}

} // namespace

// The returned reference is good only until another button of the same kind is appended.
CQZALabelButton& Profile_AddStatsButton(int kind)
{
    if (kind == 0) {
        s_W.paging.emplace_back();
        return s_W.paging.back();
    }
    if (kind == 1) {
        s_W.sorting.emplace_back();
        return s_W.sorting.back();
    }
    return s_SpareButton;
}

// Only stores the edges. Column positions are computed from them on opening, so a page already
// built keeps its old ones until it is released and opened again.
void Profile_SetStatsPageRect(float left, float top, float right, float bottom)
{
    float* r = g_StatsPage.rect;
    r[0] = left;
    r[1] = top;
    r[2] = right;
    r[3] = bottom;
}

bool Profile_IsStatsPageBuilt()
{
    return g_StatsPage.built;
}

// Does nothing while the page is built, so textures are not loaded a second time over the old
// pointers.
void Profile_OpenStatsPage()
{
    SStatsPageState& P = g_StatsPage;
    if (P.built)
        return;
    const float s = S(), L = P.rect[0], T = P.rect[1], R = P.rect[2];
    // Index 0 is the header strip, 1 and 2 are the two alternating row strips and 3 is the banner.
    for (int i = 0; i < 4; ++i)
        s_W.panels[i] = Load("qzaadd/stats0" + std::to_string(i + 1));
    s_W.descending = Load("qzaadd/statsbtn01");
    s_W.ascending = Load("qzaadd/statsbtn02");
    P.rows = SStatsRowList();
    P.currentPage = 0;
    P.sortColumn = 1;
    // The rows start sorted by games, descending. With these flags false, the first click on any
    // column sorts it ascending, including the games column.
    for (int c = 0; c < 4; ++c)
        P.nextDescending[c] = P.ascendingPicture[c] = false;

    // Assigning a fresh sprite discards the settings left from an earlier opening.
    s_W.banner = CStatsSprite();
    s_W.banner.SetTexture(s_W.panels[3]);
    s_W.banner.SetSourceRect(0.0f, 0.0f, 740.0f, 130.0f);
    s_W.banner.SetPositionVector(L, T, 0.0f);
    s_W.banner.SetSize(R - L, 90.0f * s, 0.0f);
    s_W.header = CStatsSprite();
    s_W.header.SetTexture(s_W.panels[0]);
    s_W.header.SetSourceRect(0.0f, 0.0f, 740.0f, 60.0f);
    s_W.header.SetSize(R - L, 60.0f * s, 0.0f);
    // The header gets no position of its own; it follows the banner through this anchor, and the
    // rows in turn follow the header.
    s_W.header.SetAnchor(&s_W.banner, 1, 0.0f, 1.0f, 0.0f);
    s_W.portraitFrame = Load("qzaadd/stats00");
    s_W.portrait = CStatsSprite();
    s_W.portrait.SetTexture(s_W.portraitFrame);
    s_W.portrait.SetSourceRect(0.0f, 0.0f, 110.0f, 60.0f);
    s_W.portrait.SetPositionVector(L + 100.0f * s, T + 30.0f * s, 0.0f);
    s_W.portrait.SetSize(110.0f * s, 60.0f * s, 0.0f);

    const bool exact = Profile_Is800x600();
    // Relies on the order of the language enum: every value from Japanese to Korean counts. These
    // languages keep the medium label font even at 800 x 600.
    const bool eastAsian = g_CurrentLanguage >= LANGUAGE_JAPANESE && g_CurrentLanguage <= LANGUAGE_KOREAN;
    const int labelFont = exact && !eastAsian ? g_FontGameSystemSmall : g_FontGameSystemMedium;
    // The unit name and the three totals are missing here because they depend on the rows;
    // Profile_BuildStatsRows makes them.
    auto& c = s_W.captions;
    c[CAPTION_TITLE] = Caption(g_FontGameSystemMedium, Profile_GetStatsText(554),
                               (g_CurrentLanguage == LANGUAGE_KOREAN ? 150.0f : 300.0f) * s, 300.0f * s, 2.0f);
    c[CAPTION_GAMES_LABEL] = Caption(labelFont, Profile_GetStatsText(555), 300.0f * s, 300.0f * s, 1.3f);
    c[CAPTION_WINS_LABEL] = Caption(labelFont, Profile_GetStatsText(556), 300.0f * s, 300.0f * s, 1.3f);
    c[CAPTION_PERCENT_LABEL] = Caption(g_FontGameSystemMedium, Profile_GetStatsText(559), 300.0f * s, 300.0f * s, 2.0f);
    c[CAPTION_GAMES_HEADER] = Caption(g_FontGameSystemMedium, Profile_GetStatsText(557), 300.0f * s, 300.0f * s, 2.0f);
    c[CAPTION_WINS_HEADER] = Caption(g_FontGameSystemMedium, Profile_GetStatsText(558), 300.0f * s, 300.0f * s, 2.0f);
    c[CAPTION_PERCENT_HEADER] = Caption(g_FontGameSystemMedium, Profile_GetStatsText(559), 300.0f * s, 300.0f * s, 2.0f);

    // The portrait frame's position is the origin for the title, the columns, the totals and the
    // paging buttons, so changing it moves them all.
    s_W.cx = L + 100.0f * s;
    s_W.cy = T + 30.0f * s;
    const float ch = 60.0f * s;
    s_W.titleX = s_W.cx + 40.0f * s;
    s_W.titleY = s_W.cy + 30.0f * s;
    // At scale 1 this is cy + 60 + 15 - 10, or 95 below the top of the page, and the first row's
    // text follows 70 lower, at 165.
    s_W.headerY = s_W.cy + ch + ch * 0.25f - 10.0f * s;
    SStatsRowLayout& RL = P.layout;
    RL.scale = s;
    RL.firstRowY = s_W.headerY + 70.0f * s;
    // Must equal the height of a row panel, or the texts would drift away from their panels from
    // row to row.
    RL.rowStep = 60.0f * s;
    RL.headX = s_W.cx - 40.0f * s;
    RL.nameX = s_W.cx + 20.0f * s;
    RL.gamesX = s_W.cx + 170.0f * s;
    RL.winsX = s_W.cx + 270.0f * s;
    RL.percentX = s_W.cx + 370.0f * s;
    s_W.totalsX = s_W.cx + 250.0f * s;
    s_W.totals1Y = s_W.cy - 30.0f * s;
    s_W.totals2Y = s_W.cy + 10.0f * s;
    s_W.pagingX = s_W.cx + 430.0f * s;
    // Needs the textures, the header sprite and the layout set above. The page counts as built
    // only after it returns.
    Profile_BuildStatsRows();
    P.built = true;
}

// Makes the four panels and paging buttons, then the data rows, and last the captions and sort
// buttons that depend on the sorted rows.
void Profile_BuildStatsRows()
{
    SStatsPageState& P = g_StatsPage;
    const float s = S(), L = P.rect[0], R = P.rect[2];
    s_W.rowPanels.clear();
    for (int k = 0; k < 4; ++k) {
        CStatsSprite panel;
        panel.SetTexture(s_W.panels[k % 2 == 0 ? 1 : 2]);
        panel.SetSourceRect(0.0f, 0.0f, 740.0f, 60.0f);
        panel.SetSize(R - L, 60.0f * s, 0.0f);
        s_W.rowPanels.push_back(panel);
    }
    // Anchors are set only after all four panels are in the vector, since adding a panel can move
    // the earlier ones and leave their addresses stale.
    s_W.rowPanels[0].SetAnchor(&s_W.header, 1, 0.0f, 1.0f, 0.0f);
    for (int k = 1; k < 4; ++k)
        s_W.rowPanels[size_t(k)].SetAnchor(&s_W.rowPanels[size_t(k - 1)], 1, 0.0f, 1.0f, 0.0f);
    s_W.header.UpdateAnchoredPosition();
    s_W.paging.clear();
    // In button order: first, previous, next, last. The index of a button is also the number
    // Profile_PageStats receives.
    const int skins[4] = {32, 28, 29, 33};
    for (int k = 0; k < 4; ++k) {
        s_W.rowPanels[size_t(k)].UpdateAnchoredPosition();
        CQZALabelButton& b = Profile_AddStatsButton(0);
        b.SetSkin(skins[k]);
        b.SetSize(30.0f * s, 50.0f * s, 0.0f);
        b.SetPivot(15.0f * s, b.GetPivotY(), b.GetPivotZ());
        // A starting position only; with more than one page, the draw places each button again
        // every frame.
        b.SetPositionVector(s_W.pagingX, s_W.rowPanels[size_t(k)].GetY(), 0.0f);
        b.SetPulse(false);
        b.SetHoverHighlight(false);
    }
    SProfileScene& scene = g_ProfileScene;
    Profile_BuildStatsRowList(P.rows, scene.avatarUnits);
    auto& c = s_W.captions;
    const int totalsFont = Profile_Is800x600() ? g_FontGameSystemSmall : g_FontGameSystemMedium;
    // The totals are summed while the list is built, so these captions have to follow it.
    c[CAPTION_TOTAL_GAMES] = Caption(totalsFont, std::to_string(P.rows.totalGames), 300.0f * s, 300.0f * s, 1.6f);
    c[CAPTION_TOTAL_WINS] = Caption(totalsFont, std::to_string(P.rows.totalWins), 300.0f * s, 300.0f * s, 1.6f);
    c[CAPTION_TOTAL_PERCENT] =
        Caption(g_CurrentLanguage == LANGUAGE_JAPANESE ? g_FontGameSystemMedium : g_FontGameSystemLarge,
                Profile_FormatWinRate(P.rows.totalPercentage), (Profile_Is800x600() ? 140.0f : 300.0f) * s,
                300.0f * s, 2.0f);
    // Puts the unit with the most games into row 0, which the next lines take as the most used
    // one; the sort must stay ahead of them.
    Sort(1, true);
    // Frees the portrait of an earlier build before the same object is loaded again.
    Db_ReleaseUnitGraphics(s_W.mostUsed);
    P.mostUsedUnit = P.rows.rows.empty() ? 0 : P.rows.rows[0].unitId;
    SUnitLook look = Match_InitUnitLook(0, -1, -1, 0, 0);
    Db_LoadUnitGraphics(s_W.mostUsed, false, P.mostUsedUnit, false, look);
    c[CAPTION_UNIT_NAME] =
        Caption(g_FontGameSystemMedium, Db_GetUnitName(P.mostUsedUnit, true), 300.0f * s, 300.0f * s, 2.0f);
    SortButtons();
}

// One sine wave every 50 frames, cut toward zero: frame 0 gives 4, frame 12 gives 4 + int(3.99) =
// 7 and frame 38 gives 1. The double remainder keeps a negative counter in range, so -1 counts as
// 49.
int Profile_StatsPortraitBob(int32_t frameCounter)
{
    const float angle = 6.2831855f * float(((frameCounter % 50) + 50) % 50) / 50.0f;
    return 4 + int(4.0f * float(std::sin(angle)));
}

// The sound plays only when the page really changes: buttons 0 and 1 do nothing on the first page,
// 2 and 3 nothing on the last.
void Profile_PageStats(int button)
{
    SStatsPageState& P = g_StatsPage;
    const int32_t last = P.rows.lastPage;
    if ((button == 0 || button == 1) && P.currentPage != 0) {
        P.currentPage = button == 0 ? 0 : P.currentPage - 1;
        Snd_PlayEffect(1);
    } else if ((button == 2 || button == 3) && P.currentPage != last) {
        P.currentPage = button == 2 ? P.currentPage + 1 : last;
        Snd_PlayEffect(1);
    }
}

// Sorts in the direction stored for the column, then stores the opposite for its next click. After
// opening, a click on games sorts ascending and shows the ascending picture; a second click sorts
// descending again.
void Profile_SortStatsColumn(int column)
{
    SStatsPageState& P = g_StatsPage;
    if (column < 0 || column > 3)
        return;
    Snd_PlayEffect(1);
    // Resets all pictures when another column is chosen; on a repeated click only the clicked
    // button's picture changes, further down.
    if (column != P.sortColumn)
        for (int c = 0; c < 4; ++c) {
            P.ascendingPicture[c] = false;
            if (size_t(c) < s_W.sorting.size())
                SetSortPicture(s_W.sorting[size_t(c)], false);
        }
    P.sortColumn = column;
    // Read before the loop below clears all four flags. That clearing makes a column start
    // ascending again when the player returns to it.
    const bool descending = P.nextDescending[column];
    Sort(column, descending);
    for (int c = 0; c < 4; ++c)
        P.nextDescending[c] = false;
    P.nextDescending[column] = !descending;
    P.ascendingPicture[column] = !descending;
    if (size_t(column) < s_W.sorting.size())
        SetSortPicture(s_W.sorting[size_t(column)], !descending);
}

// With a single page neither paging nor sorting reacts, matching the draw, which then hides both
// sets of buttons.
void Profile_UpdateStatsPage()
{
    SStatsPageState& P = g_StatsPage;
    if (!P.built || P.rows.lastPage == 0)
        return;
    const SInputState& input = g_ProfileScene.input;
    for (int k = 0; k < int(s_W.paging.size()); ++k) {
        CQZALabelButton& b = s_W.paging[size_t(k)];
        b.SetColor(b.HitTest(true) ? kWhite : kGrey);
        b.Update(input);
        if (b.ConsumeClick())
            Profile_PageStats(k);
    }
    for (int c = 0; c < int(s_W.sorting.size()); ++c) {
        CQZALabelButton& b = s_W.sorting[size_t(c)];
        // The sorted column's button stays white without the pointer, marking the active column.
        b.SetColor(b.HitTest(true) || c == P.sortColumn ? kWhite : kGrey);
        b.Update(input);
        if (b.ConsumeClick())
            Profile_SortStatsColumn(c);
    }
}

// Settles the anchored positions first, since both the panels and the unit heads use them, then
// draws the strips, the portrait, the captions, the buttons and finally the rows.
void Profile_DrawStatsPage()
{
    SStatsPageState& P = g_StatsPage;
    if (!P.built)
        return;
    const float s = S();
    s_W.header.UpdateAnchoredPosition();
    LayOutRowsForDraw();
    s_W.header.DrawHighlight();
    s_W.banner.DrawHighlight();
    for (CStatsSprite& r : s_W.rowPanels)
        r.DrawHighlight();
    s_W.header.Draw();
    s_W.banner.Draw();
    s_W.portrait.Draw();
    for (CStatsSprite& r : s_W.rowPanels)
        r.Draw();
    // The bob is added to the top edge alone, so the portrait stretches and shrinks by a few
    // pixels while its lower edge stands still. The larger x is passed first, which mirrors the
    // figure.
    const int b = Profile_StatsPortraitBob(g_ProfileScene.frameCounter);
    const int px = int(s_W.cx - 25.0f * s), py = int(s_W.cy + 25.0f * s), e = int(85.0f * s);
    Menu_DrawUnitGraphic({0, 0, 255, 255}, {px + e, py - e + b, px - e, py + e}, s_W.mostUsed, 0, 10021, kWhite, 1,
                         false, 0.0f);
    auto& c = s_W.captions;
    const SStatsRowLayout& L = P.layout;
    const auto at = [](STextObject& t, float x, float y, uint32_t colour = kWhite) {
        Text_DrawCentered(t, int(x), int(y), 0.0f, colour, true, false);
    };
    at(c[CAPTION_TITLE], s_W.titleX, s_W.titleY);
    at(c[CAPTION_UNIT_NAME], L.nameX, s_W.headerY);
    at(c[CAPTION_GAMES_LABEL], L.gamesX, s_W.totals1Y);
    at(c[CAPTION_WINS_LABEL], L.gamesX, s_W.totals2Y);
    at(c[CAPTION_PERCENT_LABEL], L.percentX, s_W.totals1Y);
    at(c[CAPTION_TOTAL_GAMES], s_W.totalsX, s_W.totals1Y);
    at(c[CAPTION_TOTAL_WINS], s_W.totalsX, s_W.totals2Y);
    at(c[CAPTION_TOTAL_PERCENT], L.percentX, float(int(s_W.totals2Y) - int(5.0f * s)), 0xFFFFFF5Au);
    at(c[CAPTION_PERCENT_HEADER], L.percentX, s_W.headerY);
    at(c[CAPTION_GAMES_HEADER], L.gamesX, s_W.headerY);
    at(c[CAPTION_WINS_HEADER], L.winsX, s_W.headerY);
    if (P.rows.lastPage != 0) {
        for (int k = 0; k < int(s_W.paging.size()) && k < int(s_W.rowPanels.size()); ++k) {
            CQZALabelButton& button = s_W.paging[size_t(k)];
            const CStatsSprite& row = s_W.rowPanels[size_t(k)];
            // Paging button k sits at the right end of row panel k, its centre three quarters of
            // its width in from the edge: 22.5 px for a 30 px button.
            button.SetPositionVector(row.GetX() + row.GetWidth() - 0.75f * button.GetWidth(),
                                     row.GetY() + row.GetHeight() / 2.0f, 0.0f);
            button.SetPivot(button.GetWidth() / 2.0f, button.GetHeight() / 2.0f, button.GetDepth() / 2.0f);
            button.Draw();
        }
        for (CQZALabelButton& button : s_W.sorting)
            button.Draw();
    }
    for (int k = 0; k < 4; ++k) {
        // The last page can be partly filled. With 34 rows, page 8 covers indices 32 to 35, and
        // the check skips 34 and 35.
        const size_t i = size_t(4 * P.currentPage + k);
        if (i < P.rows.rows.size())
            Profile_DrawStatsRow(P.rows.rows[i], k, L);
    }
}

// Returns at once if the page is not built, so repeated calls do no harm. Row panels and buttons
// let go of their textures before those are released.
void Profile_ReleaseStatsPage()
{
    SStatsPageState& P = g_StatsPage;
    if (!P.built)
        return;
    s_W.portrait.SetTexture(nullptr);
    Release(s_W.portraitFrame);
    Db_ReleaseUnitGraphics(s_W.mostUsed);
    Profile_ReleaseStatsRows(P.rows);
    s_W.rowPanels.clear();
    for (CQZALabelButton& b : s_W.paging)
        b.SetTexture(nullptr);
    for (CQZALabelButton& b : s_W.sorting)
        b.SetTexture(nullptr);
    s_W.paging.clear();
    s_W.sorting.clear();
    for (CTexture*& t : s_W.panels)
        Release(t);
    Release(s_W.descending);
    Release(s_W.ascending);
    s_W.banner.SetTexture(nullptr);
    s_W.header.SetTexture(nullptr);
    // Allows Profile_OpenStatsPage to load everything anew.
    P.built = false;
}
