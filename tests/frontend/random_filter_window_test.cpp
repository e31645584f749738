// The random-pick filter window: its columns, size and entry places, the order of its entries,
// and its update driven by the room's input record (toggling, the last checked entry, the preview
// tick, closing).
#include "frontend/random_filter_window.h"
#include "frontend/room_state.h"
#include "frontend/ui/tooltip.h"
#include "shell/game_globals.h"
#include "shell/base/input_records.h"
#include "sound/sound_requests.h"
#include "tests/frontend/frontend_fixture.h"

namespace {

// Builds filter windows from generated entries and checks their layout, ordering and reaction to
// input. The window reads the pointer and buttons from g_Room.input, so a test writes that record,
// calls Update and looks at the returned code, the entries and the recorded sounds. Update returns
// -1 while the window is hidden, so Show must come first; closing hides it again. Generated labels
// begin with a letter that follows the index, so up to 26 entries keep their order when the window
// sorts them. A negative checked argument checks all of them.
std::vector<SRandomFilterEntry> Entries(int n, int checked = -1)
{
    std::vector<SRandomFilterEntry> out;
    out.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        out[size_t(i)].id = 100 + i;
        out[size_t(i)].label = "Field " + std::string(1, char('A' + i % 26)) + std::to_string(i);
        out[size_t(i)].checked = checked < 0 || i == checked ? 1 : 0;
    }
    return out;
}

class FilterWindow : public fetest::NullScreenTest {
protected:
    void SetUp() override
    {
        fetest::NullScreenTest::SetUp();
        g_Room.input = SInputState();
        fetest::RecordSoundEffects();
    }
    void TearDown() override
    {
        // The hook and the input record are global, so both are put back before the next test
        // runs.
        g_SoundRequestHook = nullptr;
        g_Room.input = SInputState();
        fetest::NullScreenTest::TearDown();
    }
    // The pointer over shown entry i (its label's middle), then one update with the buttons.
    static int At(RandomFilterWindow& w, int i, int left = INPUT_UP, int right = INPUT_UP)
    {
        int x = 0, y = 0;
        w.GetEntryPosition(i, x, y);
        // 12 is half of the 24 pixel row, which keeps the point clear of the neighbouring rows.
        return AtPoint(w, x + 10, y + 12, left, right);
    }
    // Returns Update's code: 0 when nothing was changed, 1 when the window closed, 2 when an entry
    // was toggled, -1 when it is hidden. With the default buttons this is a plain hover.
    static int AtPoint(RandomFilterWindow& w, int x, int y, int left = INPUT_UP, int right = INPUT_UP)
    {
        g_Room.input.pointerX = x;
        g_Room.input.pointerY = y;
        g_Room.input.leftButton = left;
        g_Room.input.rightButton = right;
        return w.Update();
    }
    // A reference to the shared list, so it shows sounds as they are recorded; they pile up within
    // a test until cleared.
    static inline std::vector<int>& s_Sounds = fetest::RecordedSoundEffects();
};

TEST_F(FilterWindow, ColumnsSplitTheShownEntriesEvenly)
{
    // The column count is the entries divided by the rows, rounded up, and the remainder goes one
    // each to the first columns: 25 entries in rows of 12 need three columns, 25 = 3 x 8 + 1,
    // hence 9, 8, 8.
    const struct {
        int n, rows;
        std::vector<int32_t> columns;
    } cases[] = {
        {13, 12, {7, 6}},
        {25, 12, {9, 8, 8}},
        {143, 12, {12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 11}},
        {8, 8, {8}},
        {0, 12, {}},
        {3, 0, {1, 1, 1}}, // no rows per column: one is used
        {2, -5, {1, 1}},
    };
    // On a narrower screen the width limit would lengthen the columns and hide the plain split.
    fetest::SetScreen(4096, 2160); // room for twelve columns
    for (const auto& c : cases) {
        RandomFilterWindow w(Entries(c.n), RANDOM_FILTER_FIELDS, c.rows);
        EXPECT_EQ(c.columns, w.GetColumns()) << c.n << " entries, " << c.rows << " rows";
    }
}

TEST_F(FilterWindow, AWindowTooWideForTheScreenTakesLongerColumnsAndNarrowerLabels)
{
    // 143 entries in columns of 12 would be twelve columns, 1422 px wide.
    const struct {
        int w, h;
        std::vector<int32_t> columns;
        bool narrowed;
    } cases[] = {
        {1280, 720, {18, 18, 18, 18, 18, 18, 18, 17}, false}, // 20 rows fit: eight columns do
        {800, 600, {15, 15, 15, 14, 14, 14, 14, 14, 14, 14}, true},
    };
    // At a label width of 80, twelve columns take 12 x (22 + 80) + 11 x 14 + 44 = 1422. Eight take
    // 958 and fit 1280 without narrowing. At 800 x 600 ten columns would still take 1190, so the
    // labels shrink; 143 = 10 x 14 + 3 gives three columns of 15.
    for (const auto& c : cases) {
        fetest::SetScreen(c.w, c.h);
        RandomFilterWindow w(Entries(143), RANDOM_FILTER_FIELDS, 12);
        EXPECT_EQ(c.columns, w.GetColumns()) << c.w;
        EXPECT_EQ(c.narrowed, w.GetLabelWidth() < 80) << c.w << ": label width " << w.GetLabelWidth();
        const SIntRect r = w.GetRect();
        EXPECT_GE(r.left, 10) << c.w;
        EXPECT_LE(r.right, c.w - 10) << c.w;
        EXPECT_GE(r.top, 10) << c.w;
        // The confirm button lies below the window's rectangle, so its 60 pixels must fit on the
        // screen as well.
        EXPECT_LE(r.bottom + 60, c.h - 10) << c.w << ": the confirm button's row";
        int x = 0, y = 0;
        w.GetEntryPosition(142, x, y);
        // The last entry stands in the rightmost column; 26 is the checkbox of 22 and the gap of 4
        // before the label.
        EXPECT_LE(x + 26 + w.GetLabelWidth(), r.right) << c.w;
        EXPECT_LE(y + 26, r.bottom) << c.w;
    }
}

TEST_F(FilterWindow, OnlyShownEntriesAreListedAndPlacedByColumn)
{
    std::vector<SRandomFilterEntry> entries = Entries(14);
    // Hiding one of 14 entries leaves 13, and the columns are split by that number.
    entries[3].shown = 0;
    RandomFilterWindow w(entries, RANDOM_FILTER_FIELDS, 12);
    ASSERT_EQ(13u, w.GetShown().size());
    ASSERT_EQ((std::vector<int32_t>{7, 6}), w.GetColumns());
    const SIntRect r = w.GetRect();
    // Checkbox, gap, label and the space before the next column. The 4 and the 10 together are the
    // 14 in the width below.
    const int pitch = 22 + 4 + w.GetLabelWidth() + 10;
    int x = 0, y = 0;
    w.GetEntryPosition(0, x, y);
    EXPECT_EQ(r.left + 22, x);
    EXPECT_EQ(r.top + 40, y);
    w.GetEntryPosition(6, x, y);
    EXPECT_EQ(r.top + 40 + 6 * 26, y);
    // The first column holds entries 0 to 6, so 7 opens the second one at the top row.
    w.GetEntryPosition(7, x, y);
    EXPECT_EQ(r.left + 22 + pitch, x);
    EXPECT_EQ(r.top + 40, y);
    // Width: two columns of checkbox and label, the gap of 14, the padding; centred.
    EXPECT_EQ(std::max(320, 2 * (22 + w.GetLabelWidth()) + 14 + 44) / 2 * 2, r.right - r.left);
    // Seven rows of 24, six gaps of 2, and 62 for the 40 above the first row and the 22 below the
    // last: 242.
    EXPECT_EQ(7 * 24 + 6 * 2 + 62, r.bottom - r.top);
    EXPECT_EQ(640, (r.left + r.right) / 2);
}

TEST_F(FilterWindow, WithNoEntriesTheWindowIsTheSmallestAndStillWorks)
{
    RandomFilterWindow w({}, RANDOM_FILTER_EVENTS, 8);
    EXPECT_EQ(320, w.GetWidth());
    EXPECT_EQ(128, w.GetHeight());
    // With no entry to measure, the label width is -1 and not 0.
    EXPECT_EQ(-1, w.GetLabelWidth());
    EXPECT_EQ(-1, w.Update()) << "hidden";
    w.Show();
    // The point is inside the window but on no entry, so the press changes nothing.
    EXPECT_EQ(0, AtPoint(w, 640, 360, INPUT_PRESSED));
    w.Draw(); // no entry, no column: nothing to index
    EXPECT_EQ(1, AtPoint(w, 640, 360, INPUT_UP, INPUT_PRESSED));
}

TEST_F(FilterWindow, EntriesAreSortedByLabelAndHandedBackById)
{
    std::vector<SRandomFilterEntry> entries(4);
    const char* labels[] = {"beta", "Alpha", "gamma", "alpha"};
    const int ids[] = {7, 3, 9, 1};
    for (int i = 0; i < 4; ++i) {
        entries[size_t(i)].label = labels[i];
        entries[size_t(i)].id = ids[i];
    }
    RandomFilterWindow w(entries, RANDOM_FILTER_FIELDS, 12);
    std::vector<int32_t> byLabel, byId;
    for (const SRandomFilterEntry& e : w.GetEntries())
        byLabel.push_back(e.id);
    for (const SRandomFilterEntry& e : w.GetSortedEntries())
        byId.push_back(e.id);
    // Both spellings of alpha compare equal in upper case, so id 3 stays ahead of id 1 as in the
    // input.
    EXPECT_EQ((std::vector<int32_t>{3, 1, 7, 9}), byLabel) << "upper-case bytes, stable";
    EXPECT_EQ((std::vector<int32_t>{1, 3, 7, 9}), byId);
}

TEST_F(FilterWindow, TogglingKeepsOneEntryCheckedAndThePreviewWaitsForThePointerToLeave)
{
    RandomFilterWindow w(Entries(3, 0), RANDOM_FILTER_FIELDS, 12);
    w.Show();
    // Only entry 0 is checked: unchecking it is refused with sound 2.
    EXPECT_EQ(0, At(w, 0, INPUT_PRESSED));
    EXPECT_EQ(1, w.GetEntries()[0].checked);
    EXPECT_EQ((std::vector<int>{2}), s_Sounds);
    // Checking entry 1: sound 1, and no preview tick on it until the pointer has left.
    EXPECT_EQ(2, At(w, 1, INPUT_PRESSED));
    EXPECT_EQ(1, w.GetEntries()[1].checked);
    EXPECT_EQ(1, w.GetLastToggled());
    // The pointer still rests on the entry just toggled, so its tick stays hidden; moving to entry
    // 2 resets the last toggled entry to -1.
    EXPECT_EQ(0, At(w, 1));
    EXPECT_FALSE(w.ShowsPreviewTick(1));
    EXPECT_EQ(0, At(w, 2));
    EXPECT_TRUE(w.ShowsPreviewTick(2));
    EXPECT_EQ(-1, w.GetLastToggled());
    // Two checked: one of them may go.
    EXPECT_EQ(2, At(w, 0, INPUT_PRESSED));
    EXPECT_EQ(0, w.GetEntries()[0].checked);
    // The refusal gave 2 and the two accepted toggles 1 each; hovering was silent.
    EXPECT_EQ((std::vector<int>{2, 1, 1}), s_Sounds);
}

TEST_F(FilterWindow, TheConfirmZoneAndTheRightButtonClose)
{
    RandomFilterWindow w(Entries(5), RANDOM_FILTER_EVENTS, 8);
    const SIntRect r = w.GetRect();
    const int cx = (r.left + r.right) / 2;
    // The confirm zone reaches 64 pixels to either side of the centre and from 1 to 59 below the
    // window, so 65 and 60 just miss. A right press closes from anywhere, even at (5, 5), while a
    // held left button does not count as a press.
    const struct {
        int x, y, left, right, result;
    } cases[] = {
        {cx + 64, r.bottom + 1, INPUT_PRESSED, INPUT_UP, 1},
        {cx - 64, r.bottom + 59, INPUT_PRESSED, INPUT_UP, 1},
        {cx + 65, r.bottom + 30, INPUT_PRESSED, INPUT_UP, 0},
        {cx, r.bottom + 60, INPUT_PRESSED, INPUT_UP, 0},
        {5, 5, INPUT_UP, INPUT_PRESSED, 1},
        {cx, r.bottom + 30, INPUT_HELD, INPUT_UP, 0},
    };
    for (const auto& c : cases) {
        // A closing case hides the window, so it is shown again before the next one.
        w.Show();
        s_Sounds.clear();
        EXPECT_EQ(c.result, AtPoint(w, c.x, c.y, c.left, c.right)) << c.x << "," << c.y;
        EXPECT_EQ(c.result != 1, w.IsVisible());
        EXPECT_EQ(c.result == 1, s_Sounds == std::vector<int>{2});
    }
    w.Show();
    AtPoint(w, cx, r.bottom + 30);
    EXPECT_EQ(kRandomFilterConfirmHover, w.GetHovered());
}

TEST_F(FilterWindow, AHoveredFieldEventShowsItsDescriptionInTheSharedTooltipAtThePointer)
{
    CQZATooltip tip;
    // The shared pointer refers to a local object and must be cleared before the test returns.
    g_SharedTooltip = &tip;
    std::vector<SRandomFilterEntry> entries = Entries(3);
    for (int i = 0; i < 3; ++i)
        entries[size_t(i)].description = "What event " + std::to_string(i) + " does";
    RandomFilterWindow w(entries, RANDOM_FILTER_EVENTS, 8);
    w.Show();
    int x = 0, y = 0;
    w.GetEntryPosition(1, x, y);
    AtPoint(w, x + 10, y + 12);
    w.Draw();
    EXPECT_TRUE(tip.IsVisible());
    EXPECT_EQ(w.GetEntries()[1].description, tip.GetText().text);
    EXPECT_EQ(4, tip.GetPlacement());
    EXPECT_EQ(10, tip.GetOffset().x);
    EXPECT_EQ(20, tip.GetOffset().y);
    // The offset of 10 and 20 is kept apart: the rectangle itself starts exactly at the pointer.
    EXPECT_EQ(x + 10, tip.GetRect().left) << "placed at the pointer";
    EXPECT_EQ(y + 12, tip.GetRect().top);
    // A fields window shows no description.
    tip.Hide();
    // The entries still carry their descriptions, so the kind of window alone decides that no
    // tooltip appears.
    RandomFilterWindow fields(entries, RANDOM_FILTER_FIELDS, 12);
    fields.Show();
    fields.GetEntryPosition(1, x, y);
    AtPoint(fields, x + 10, y + 12);
    fields.Draw();
    EXPECT_FALSE(tip.IsVisible());
    g_SharedTooltip = nullptr;
}

} // namespace
