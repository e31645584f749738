// The room's deck panel: the pool grid fitted to the window (two rows below 0.75 at 600 px high,
// at least one column and row however small), the page count, and the hover codes of the deck
// slots, pool cards, tabs and page buttons that the room's update reads from the pointer.
#include "engine/graphics/texture.h"
#include "match/state/match_globals.h"
#include "room/room_deck_panel.h"
#include "shell/base/display_state.h"
#include "match/state/match_state.h"
#include "match/state/player_records.h"
#include "frontend/room_flags_stub.h"
#include "frontend/screen_records.h"
#include "tests/frontend/scene_fixture.h"

namespace {

class RoomDeckPanel : public fetest::SceneTest {
protected:
    void TearDown() override
    {
        g_RoomPanel = SRoomPanelState();
        g_RoomSeats.clear();
        g_LetterTexture = g_SmallLetterTexture = nullptr;
        g_GameMode = GameModeStandard;
        fetest::SceneTest::TearDown();
    }
};

TEST_F(RoomDeckPanel, ThePoolGridFitsTheWindow)
{
    struct Case {
        int w, h;
        int rows, columns;
        float minScale, maxScale;
    };
    const Case cases[] = {
        {1280, 720, 2, 7, 0.70f, 0.72f},
        {800, 600, 2, 4, 0.50f, 0.60f},
        {1920, 1080, 3, 8, 0.90f, 0.96f},
        {1024, 768, 2, 4, 0.78f, 0.83f},
    };
    for (const Case& c : cases) {
        const SPoolGrid g = Room_FitPoolGrid(c.w, c.h);
        EXPECT_EQ(c.rows, g.rows) << c.w << "x" << c.h;
        EXPECT_EQ(c.columns, g.columns) << c.w << "x" << c.h;
        EXPECT_GE(g.scale, c.minScale) << c.w << "x" << c.h;
        EXPECT_LE(g.scale, c.maxScale) << c.w << "x" << c.h;
        EXPECT_EQ(g.rows * g.columns, g.perPage);
        // The page's cards stay inside the pool area.
        g_ResolutionWidth = c.w;
        g_ResolutionHeight = c.h;
        int x = 0, y = 0;
        Room_GetPoolCardCentre(g, g.perPage - 1, x, y);
        EXPECT_LE(x + int(90.0f * g.scale), c.w - 253 - 56) << c.w << "x" << c.h;
        EXPECT_LE(y + int(125.0f * g.scale), c.h - 14) << c.w << "x" << c.h;
    }
    // A pool narrower than one card still has a column and a row.
    const SPoolGrid narrow = Room_FitPoolGrid(300, 600);
    EXPECT_GE(narrow.columns, 1);
    EXPECT_GE(narrow.rows, 1);
    EXPECT_EQ(1, Room_CountPoolPages(narrow, 0));
    EXPECT_EQ(25, Room_CountPoolPages(Room_FitPoolGrid(800, 600), 200)); // more than nine pages
    EXPECT_EQ("12/25", Room_FormatPageIndicator(11, 25));
    EXPECT_EQ("1/1", Room_FormatPageIndicator(0, 1));
}

TEST_F(RoomDeckPanel, HoverCodesFollowThePointer)
{
    g_RoomPanel.pool.assign(20, SRoomPoolCard{100, 1});
    const SPoolGrid g = Room_FitPoolGrid(1280, 720);
    int x = 0, y = 0;
    for (int j : {0, 9}) {
        Room_GetDeckSlotCentre(j, x, y);
        EXPECT_EQ(ROOM_HOVER_DECK_SLOT + j, Room_FindPanelHover(x, y));
    }
    for (int k : {0, 6, 13}) {
        Room_GetPoolCardCentre(g, k, x, y);
        EXPECT_EQ(ROOM_HOVER_POOL_CARD + k, Room_FindPanelHover(x, y)) << k;
    }
    // The second page holds six cards: the seventh place is empty.
    g_RoomPanel.page = 1;
    Room_GetPoolCardCentre(g, 6, x, y);
    EXPECT_EQ(ROOM_HOVER_NONE, Room_FindPanelHover(x, y));
    int l = 0, t = 0, r = 0, b = 0;
    Room_GetTabRect(2, l, t, r, b);
    EXPECT_EQ(ROOM_HOVER_TAB + 2, Room_FindPanelHover((l + r) / 2, (t + b) / 2));
    Room_GetPageButtonRect(1, l, t, r, b);
    EXPECT_EQ(ROOM_HOVER_PAGE + 1, Room_FindPanelHover((l + r) / 2, (t + b) / 2));
    int cx = 0, py = 0, pickerY = 0, editorY = 0;
    Room_GetCharacterColumn(cx, py, pickerY, editorY);
    EXPECT_EQ(ROOM_HOVER_UNIT_PICKER, Room_FindPanelHover(cx, pickerY));
    EXPECT_EQ(ROOM_HOVER_LOOK_EDITOR, Room_FindPanelHover(cx, editorY));
    EXPECT_EQ(ROOM_HOVER_UNIT_PICKER, Room_FindPanelHover(cx, py)); // the figure itself
    EXPECT_EQ(30, editorY - pickerY) << "the look label 30 px below the character label";
}

// The page indicator in the small letter glyphs and the co-op deck points in the large ones
// (glyph codes 70..79 the digits, 83 the slash; ten 24- or 48-px cells to a row).
TEST_F(RoomDeckPanel, ThePageIndicatorAndTheCoopPointsAreDrawnInLetterGlyphs)
{
    g_LetterTexture = CTexture::CreateRenderTarget(512, 512, true);
    g_SmallLetterTexture = CTexture::CreateRenderTarget(256, 256, true);
    g_RoomSeats.assign(1, SRoomPlayer());
    g_RoomSeats[0].unitId = 100;
    g_RoomLocalSeat = 0;
    g_RoomPanel.pool.assign(30, SRoomPoolCard{100, 1}); // three pages of fourteen
    g_RoomPanel.page = 1;
    g_RoomPanel.coopPointsLeft = 12;
    g_GameMode = GameModeCoopBoss;
    // The cells (left, top) each sheet's quads were cut from, in drawing order.
    auto cells = [](CTexture* sheet, int size) {
        std::vector<std::pair<int, int>> out;
        for (const fetest::SQuad& q : fetest::RecordQuads([] { Room_DrawDeckPanel(); }))
            if (q.texture == fetest::Device(sheet))
                out.push_back({int(q.SourceLeft() * float(size) + 0.5f), int(q.SourceTop() * float(size) + 0.5f)});
        return out;
    };
    using Cells = std::vector<std::pair<int, int>>;
    EXPECT_EQ((Cells{{48, 144}, {72, 168}, {72, 144}}), cells(g_SmallLetterTexture, 256)) << "2/3";
    EXPECT_EQ((Cells{{48, 288}, {96, 288}}), cells(g_LetterTexture, 512)) << "12";
}

} // namespace
