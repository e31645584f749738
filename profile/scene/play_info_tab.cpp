/*
 * Builds and draws the play-information and collection tabs from texts prepared in advance. The
 * data goes one way: the collection rows are counted, the percentages are worked out from them,
 * and Profile_BuildPlayInfoTexts turns both into text objects in valueTexts, which the draw
 * functions only read. In valueTexts, slots 0 to 4 belong to the play-information lines and each
 * collection row r has slots 5 + 2r and 6 + 2r. Slot 4, the play time, is the one that
 * Profile_RefreshPlayTimeText renews while the scene runs.
 */
#include "profile/scene/play_info_tab.h"

#include <algorithm>
#include <ctime>

#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "profile/card_binder_list.h"
#include "profile/profile_texts.h"
#include "profile/scene/profile_scene.h"
#include "shell/base/display_state.h"
#include "shell/interface_sheets.h"
#include "shell/profile_records.h"
#include "shell/save_data.h"
#include "text/font_slots.h"

namespace {

constexpr uint32_t kGrey = 0xFF606060u;

STextObject Text(int id)
{
    // The lookup uses find so that an unknown id yields an empty text and adds no entry to the
    // map.
    auto it = g_ProfileTexts.find(id);
    return it == g_ProfileTexts.end() ? STextObject() : it->second;
}

// Left-aligned, vertically centred on the line.
void DrawLeft(STextObject t, int x, int y)
{
    Text_Draw(t, x, y - t.height / 2 - 3, 0.0f, kGrey, true, false);
}

void DrawCentred(STextObject t, int x, int y)
{
    Text_Draw(t, x - t.width / 2, y - t.height / 2 - 3, 0.0f, kGrey, true, false);
}

void Divider(int X, int Y0)
{
    Eng_Begin2DDraw(BLEND_ALPHA);
    // The second line has half the alpha of the first, which gives the divider a soft lower edge.
    Eng_DrawLine(X - 280, Y0 + 20, X + 280, Y0 + 20, 0x40000000u);
    Eng_DrawLine(X - 280, Y0 + 21, X + 280, Y0 + 21, 0x20000000u);
    Eng_End2DDraw();
}

int LinePitch(int id)
{
    const STextObject t = Text(id);
    // At least one pixel, so that rows do not all land on the same y when the line height is 0.
    return std::max(1, t.fontLineHeight);
}

} // namespace

void Profile_CountCollection()
{
    SProfileScene& p = g_ProfileScene;
    std::vector<int32_t> binder;
    // Reads the binder list as it stands, so that list has to be built first, as
    // Profile_EnterScene does.
    for (const SBinderEntry& e : g_CardBinder.list)
        binder.push_back(e.cardId);
    Profile_CountCollectionRows(binder, g_SaveData.OwnedCards, p.collection);
    SCollectionCounts& c = g_ProfileState.collection;
    for (int r = 0; r < 5; ++r) {
        // Rows 0 to 4 are passed on as owned and total, rows 5 and 8 as owned only, and row 7 as a
        // pair. The other rows stay in p.collection for the tab.
        c.groups[r][0] = p.collection[r].owned;
        c.groups[r][1] = p.collection[r].total;
    }
    c.furtherOwned[0] = p.collection[5].owned;
    c.furtherOwned[1] = p.collection[8].owned;
    c.furtherPair[0] = p.collection[7].owned;
    c.furtherPair[1] = p.collection[7].total;
}

void Profile_ComputeProfilePercents()
{
    // Needs the rows from Profile_CountCollection; with older rows the percentages would be out of
    // date.
    g_ProfileScene.percents = Profile_ComputePercents(g_ProfileScene.collection, g_SaveData.StageProgress);
}

std::string Profile_FormatPlayTime(const SPlayTime& t)
{
    return std::to_string(t.hours) + Profile_GetProfileString(450) + " " + std::to_string(t.minutes) +
           Profile_GetProfileString(451) + " " + std::to_string(t.seconds) + Profile_GetProfileString(452);
}

void Profile_BuildPlayInfoTexts()
{
    SProfileScene& p = g_ProfileScene;
    p.labelColumnWidth = 20;
    // Replaces the map entry itself, so whoever looks up this id afterwards gets the label with
    // the number appended.
    g_ProfileTexts[kProfileTextCards] =
        Text_SetTextObject(g_FontSystemLarge,
                           Profile_GetProfileString(kProfileTextCards) + " " + std::to_string(g_SaveData.OwnedCards.size()),
                           204, 28);
    g_ProfileTexts[kProfileTextStars] = Text_SetTextObject(
        g_FontSystemLarge, Profile_GetProfileString(kProfileTextStars) + " " + std::to_string(g_SaveData.Stars), 204, 28);
    int widest = 20;
    for (int id : {446, 447, 448, 453, 449})
        widest = std::max(widest, Text(id).width);
    // The values start 14 pixels after the widest label. If that is 200 wide, the column is 214
    // and 316 of the 530 pixels are left for the values; the lower bound of 1 keeps the width
    // positive.
    p.labelColumnWidth = 14 + widest;
    const int w = std::max(1, 530 - p.labelColumnWidth);
    const std::string values[4] = {std::to_string(g_SaveData.MatchesPlayed), std::to_string(p.percents.collection) + "%",
                                   std::to_string(p.percents.gameProgress) + "%",
                                   std::to_string(p.percents.breakerProgress) + "%"};
    for (int i = 0; i < 4; ++i)
        p.valueTexts[i] = Text_SetTextObject(g_FontSystemLarge, values[i], w, 28);
    // Has to follow the column width, which it uses for the width of its own text.
    Profile_RefreshPlayTimeText();
    for (int r = 0; r < kCollectionRows; ++r) {
        const SCollectionRow& row = p.collection[r];
        // Row 0 fills slots 5 and 6, row 1 slots 7 and 8; Profile_DrawCollectionTab uses the same
        // formula.
        p.valueTexts[5 + 2 * r] =
            Text_SetTextObject(g_FontSystemLarge, std::to_string(row.owned) + " / " + std::to_string(row.total), 106, 28);
        p.valueTexts[6 + 2 * r] = Text_SetTextObject(g_FontSystemLarge, std::to_string(row.copies), 106, 28);
    }
}

void Profile_RefreshPlayTimeText()
{
    SProfileScene& p = g_ProfileScene;
    // The shown time is the saved time plus the seconds since the scene was entered. The saved
    // value is not changed, so repeated calls do not add up.
    const int64_t elapsed = int64_t(std::time(nullptr)) - p.entryTime;
    p.shownPlayTime = Profile_AddPlayTime(p.savedPlayTime, elapsed);
    const std::string text = Profile_FormatPlayTime(p.shownPlayTime);
    // Called every frame, but a new text object is made only when the wording changes, which is at
    // most once a second.
    if (text != p.valueTexts[4].text)
        p.valueTexts[4] = Text_SetTextObject(g_FontSystemLarge, text, std::max(1, 530 - p.labelColumnWidth), 28);
}

void Profile_DrawRowBullet(int X, int y)
{
    // Without a loaded sheet the row simply has no bullet. The source and target are both 30 by
    // 30, so it is drawn unscaled.
    if (g_OptionsSheet && g_OptionsSheet->IsLoaded())
        g_OptionsSheet->DrawRect(X - 260, y - 15, X - 230, y + 15, 0.0f, 3, 730, 33, 760, 0xFFFFFFFFu, BLEND_ALPHA);
}

void Profile_DrawPlayInfoTab()
{
    const SProfileScene& p = g_ProfileScene;
    const int X = g_ResolutionWidth / 2 + 60, Y0 = g_ResolutionHeight / 2 - 110, y1 = g_ResolutionHeight / 2 - 60;
    const int P = LinePitch(446);
    DrawLeft(Text(458), X - 225, Y0);
    Divider(X, Y0);
    // The order must match valueTexts: 453 stands before 449 because slot 3 holds the breaker
    // percentage and slot 4 the play time.
    const int labels[5] = {446, 447, 448, 453, 449};
    for (int i = 0; i < 5; ++i) {
        const int y = y1 + P * i;
        Profile_DrawRowBullet(X, y);
        DrawLeft(Text(labels[i]), X - 225, y);
        DrawLeft(p.valueTexts[i], X - 225 + p.labelColumnWidth, y);
    }
}

void Profile_DrawCollectionTab()
{
    const SProfileScene& p = g_ProfileScene;
    const int X = g_ResolutionWidth / 2 + 60, Y0 = g_ResolutionHeight / 2 - 110, y1 = g_ResolutionHeight / 2 - 60;
    const int P = LinePitch(440);
    DrawLeft(Text(459), X - 225, Y0);
    DrawCentred(Text(460), X + 31, Y0);
    DrawCentred(Text(461), X + 175, Y0);
    Divider(X, Y0);
    for (int r = 0; r < kCollectionRows; ++r) {
        const int y = y1 + P * r;
        Profile_DrawRowBullet(X, y);
        // The label table and p.collection share the index r, so the two must keep the same order.
        DrawLeft(Text(kCollectionLabels[r]), X - 225, y);
        DrawCentred(p.valueTexts[5 + 2 * r], X + 31, y);
        DrawCentred(p.valueTexts[6 + 2 * r], X + 175, y);
    }
}
