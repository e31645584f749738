// The unit picker driven through its own input record: the grid's places, the lock markers, the
// click that opened it, the nearest icon, the card's delay and placement, the random pool with
// the filter window, and the filter window's choices written once into the save.
#include <set>

#include "database/unit_def.h"
#include "engine/graphics/texture.h"
#include "frontend/random_filter_window.h"
#include "frontend/room_state.h"
#include "frontend/unit_picker.h"
#include "match/state/match_state.h"
#include "online/steam/steam_services.h"
#include "platform/steam/steam_platform.h"
#include "room/choice_countdown.h"
#include "shell/base/frame_globals.h"
#include "shell/interface_sheets.h"
#include "shell/menu_event_textures.h"
#include "tests/frontend/scene_fixture.h"
#include "tests/support/test_steam.h"

namespace {

// The fixture drives the picker through injected Win32 cursor and key state and the global tick
// count, the way a real frame would. Nothing moves by itself: time and input change when a test
// calls Frame or ClickAt, or sets the globals directly.
class UnitPicker : public fetest::SceneTest {
protected:
    void SetUp() override
    {
        fetest::SceneTest::SetUp();
        // With Steam off, the lock markers cannot depend on a player's statistics; the one test
        // that needs them switches it back on.
        Steam_SwitchOff(true);
        // The delays compare tick counts, so what matters is the difference each Frame adds and
        // not this starting value.
        g_FrameTickCount = 100000;
    }
    void TearDown() override
    {
        // A failed ASSERT leaves the test body early, and ClickAt can return with the button still
        // down. Releasing both buttons here keeps a held one from reaching the next test.
        Win32_InjectKeyState(VK_LBUTTON, false);
        Win32_InjectKeyState(VK_RBUTTON, false);
        // The picker is one global, so its entries, random pool and hover would otherwise carry
        // over into the next test.
        g_UnitPicker = SUnitPicker();
        Steam_SwitchOff(false);
        fetest::SceneTest::TearDown();
    }
    // Gives the entry's place in the list, or -1 when the grid has no such unit. Testing special
    // == -1 skips the random, filter and cancel icons, which are entries in the same list.
    static int Index(int32_t unit)
    {
        for (int i = 0; i < int(g_UnitPicker.entries.size()); ++i)
            if (g_UnitPicker.entries[size_t(i)].unitId == unit && g_UnitPicker.entries[size_t(i)].special == -1)
                return i;
        return -1;
    }
    // Finds one of the icons that are not units by its UNIT_PICKER_ kind; unit entries hold -1 in
    // that field.
    static int Special(int kind)
    {
        for (int i = 0; i < int(g_UnitPicker.entries.size()); ++i)
            if (g_UnitPicker.entries[size_t(i)].special == kind)
                return i;
        return -1;
    }
    // The index must be a found one: a -1 from Index or Special would turn into a huge size_t and
    // read outside the list.
    static void Centre(int index, int& x, int& y) { Menu_GetUnitPickerCentre(g_UnitPicker.entries[size_t(index)], x, y); }
    // One frame: the pointer at (x, y), the left button down or up, the clock on by `ms`.
    static int Frame(int x, int y, bool leftDown = false, int ms = 16)
    {
        Win32_InjectCursorPos(x, y);
        Win32_InjectKeyState(VK_LBUTTON, leftDown);
        // The clock moves before the update, so the picker sees `ms` as already passed when it
        // handles this pointer position.
        g_FrameTickCount += uint64_t(ms);
        // As the tests below use it: 0 means still open, 1 picked, 2 cancelled, and -1 that the
        // picker is closed.
        return Menu_UpdateUnitPicker();
    }
    // Plays a press frame and then a release frame. If the press already closed the picker its
    // answer is returned at once, because a further update would answer -1 and hide it; the button
    // then stays down until the next Frame.
    static int ClickAt(int x, int y)
    {
        const int down = Frame(x, y, true);
        if (down != 0)
            return down;
        return Frame(x, y, false);
    }
};

// The five cells fit one rule: x = 640 + 60 * (column + row) - 420 and y = 360 + 60 * (row -
// column). Unit 112 at column 0, row 2 gives 640 - 300 and 360 + 120; unit 20025 at column 2, row
// -1 gives 640 - 360 and 360 - 180.
TEST_F(UnitPicker, TheGridPlacesItsFiftyFiveIconsOnTheDiamond)
{
    // Only 100 may be picked, yet all 55 icons are built: the allowed list decides what can be
    // chosen, not what the grid holds.
    Menu_BuildUnitPicker({100}, false, nullptr, false);
    ASSERT_EQ(55u, g_UnitPicker.entries.size());
    const struct {
        int32_t unit;
        int column, row, x, y;
    } cases[] = {
        {20025, 2, -1, 640 - 360, 360 - 180}, {100, 3, 0, 640 - 240, 360 - 180}, {112, 0, 2, 640 - 300, 360 + 120},
        {20034, 8, 5, 640 + 360, 360 - 180},  {20027, 5, 8, 640 + 360, 360 + 180},
    };
    for (const auto& c : cases) {
        const int i = Index(c.unit);
        ASSERT_GE(i, 0) << c.unit;
        const SUnitPickerEntry& e = g_UnitPicker.entries[size_t(i)];
        EXPECT_EQ(c.column, e.column) << c.unit;
        EXPECT_EQ(c.row, e.row) << c.unit;
        int x = 0, y = 0;
        Centre(i, x, y);
        EXPECT_EQ(c.x, x) << c.unit;
        EXPECT_EQ(c.y, y) << c.unit;
        // Atlas cells lie 84 px apart, and a row of -1 is valid: column 2, row -1 reads from (332,
        // 164) to (403, 235).
        EXPECT_EQ((SIntRect{164 + 84 * c.column, 248 + 84 * c.row, 235 + 84 * c.column, 319 + 84 * c.row}), e.source);
        // 36 is the size at rest; the hovered icon grows from it, as the card test below checks.
        EXPECT_EQ(36.0f, e.halfSize);
    }
    EXPECT_EQ(2, g_UnitPicker.entries[size_t(Special(UNIT_PICKER_RANDOM))].column);
    EXPECT_EQ(6, g_UnitPicker.entries[size_t(Special(UNIT_PICKER_CANCEL))].row);
    // Building again replaces the entries and does not add to them, so 112 is really gone once 150
    // has its cell.
    Menu_BuildUnitPicker({100}, true, nullptr, false);
    EXPECT_GE(Index(150), 0) << "the online room's cell of 112";
    EXPECT_LT(Index(112), 0);
    // Building only fills the grid; Menu_OpenUnitPicker is what makes it visible.
    EXPECT_FALSE(Menu_IsUnitPickerOpen());
}

// A marker of 0 means the unit may be picked. Being in the allowed list is enough for that,
// whatever the card or milestone says, and the other values name the reason to show.
TEST_F(UnitPicker, LockMarkersSayWhyAUnitCannotBePicked)
{
    const std::vector<int32_t> allowed = {100, 20007};
    const struct {
        int32_t unit;
        int marker;
    } offline[] = {
        {100, 0},   {20007, 0},                          // allowed
        {101, 2},   {112, 2},                            // below 151, the card not obtained
        {10018, 1}, {10023, 1},                          // the milestones without Steam
        {20002, 2}, {20001, 2},                          // always available, the card not obtained
        {20035, 4}, {30002, 4},                          // neither
    };
    for (const auto& c : offline)
        EXPECT_EQ(c.marker, Menu_GetUnitLockMarker(c.unit, allowed)) << c.unit;

    // With Steam, statistics 9, 11, 13, 14, 15 and 16 at 1 mark units 10018 .. 10023 with 3.
    Steam_SwitchOff(false);
    // Switching Steam back on is not enough by itself: the test service must be running before a
    // statistic is written.
    testsupport::StartTestSteam();
    const int stats[6] = {9, 11, 13, 14, 15, 16};
    for (int k = 0; k < 6; ++k) {
        // Only statistics 9, 13 and 15 are raised, so 10018, 10020 and 10022 turn to 3 while their
        // neighbours keep 1. Raising all six would not notice two units reading each other's
        // statistic.
        if (k % 2 == 0)
            Net_AddToStat(stats[k], 1, true);
    }
    // Steam hands over its results while callbacks are run, so they are run between the writes and
    // the reads.
    Net_RunSteamCallbacks();
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(k % 2 == 0 ? 3 : 1, Menu_GetUnitLockMarker(10018 + k, allowed)) << 10018 + k;
    testsupport::StopTestSteam();
}

TEST_F(UnitPicker, TheOpeningClickDoesNotPickAndTheNearestCentreWins)
{
    Menu_BuildUnitPicker({100, 101, 20018}, false, nullptr, false);
    int x = 0, y = 0;
    Centre(Index(100), x, y);
    Win32_InjectKeyState(VK_LBUTTON, true); // the click that opened it is still down
    Menu_OpenUnitPicker();
    // The pointer is right on a unit that may be picked, so a 0 here comes from ignoring the
    // button held since opening. Its release on the next frame must not pick either.
    EXPECT_EQ(0, Frame(x, y, true));
    EXPECT_TRUE(Menu_IsUnitPickerOpen());
    EXPECT_EQ(0, Frame(x, y, false));
    // 101 at (340, 240) comes before 100 at (400, 180): from (370, 210) both are 60 away and the
    // earlier wins; a pixel nearer 100 takes 100.
    ASSERT_LT(Index(101), Index(100));
    // Nearness here is |dx| + |dy|. At (370, 210) that is 30 + 30 for both icons; at (371, 209) it
    // is 29 + 29 = 58 to 100 against 62 to 101, and (369, 211) is the reverse. The 50 px reach is
    // a separate limit, since a sum of 60 still hits.
    const struct {
        int x, y;
        int32_t unit;
    } hits[] = {{370, 210, 101}, {371, 209, 100}, {369, 211, 101}, {449, 180, 100}};
    for (const auto& h : hits) {
        EXPECT_EQ(0, Frame(h.x, h.y));
        EXPECT_EQ(Index(h.unit), g_UnitPicker.hovered) << h.x << "," << h.y;
    }
    EXPECT_EQ(0, Frame(450, 180));
    EXPECT_NE(Index(100), g_UnitPicker.hovered) << "50 px off is outside";
    EXPECT_EQ(0, Frame(10, 10));
    EXPECT_EQ(-1, g_UnitPicker.hovered);
    // After the opening click has been released, a full new click counts.
    EXPECT_EQ(1, ClickAt(x, y));
    EXPECT_EQ(100, Menu_GetPickedUnit());
    EXPECT_FALSE(Menu_IsUnitPickerOpen());
    // The picked unit stays readable after closing, while further updates only report that the
    // picker is closed.
    EXPECT_EQ(-1, Menu_UpdateUnitPicker());
}

TEST_F(UnitPicker, LockedUnitsKeepThePickerOpenAndCancelAndTheRightButtonClose)
{
    Menu_BuildUnitPicker({100}, false, nullptr, false);
    Menu_OpenUnitPicker();
    int x = 0, y = 0;
    // A frame with the buttons up and the pointer off the icons comes first, so that the next
    // press is seen as a new one.
    Frame(0, 0);
    Centre(Index(101), x, y);
    // Unit 101 is not in the allowed list, so the click is swallowed: nothing is returned as
    // picked and the player can choose again.
    EXPECT_EQ(0, ClickAt(x, y));
    EXPECT_TRUE(Menu_IsUnitPickerOpen());
    Centre(Special(UNIT_PICKER_FILTER), x, y);
    EXPECT_EQ(0, ClickAt(x, y)) << "no filter window: nothing";
    Centre(Special(UNIT_PICKER_CANCEL), x, y);
    EXPECT_EQ(2, ClickAt(x, y));
    Menu_OpenUnitPicker();
    // The cancel click may have left the button down, so it is released here before the right
    // button is tried.
    Frame(0, 0);
    Win32_InjectKeyState(VK_RBUTTON, true);
    // The pointer is over no icon here: the right button cancels wherever it is pressed.
    EXPECT_EQ(2, Frame(5, 5));
    Win32_InjectKeyState(VK_RBUTTON, false);
}

TEST_F(UnitPicker, TheCardShowsAfterThreeHundredMillisecondsOfRestAndSmallJitter)
{
    Menu_BuildUnitPicker({100}, false, nullptr, false);
    Menu_OpenUnitPicker();
    int x = 0, y = 0;
    Centre(Index(100), x, y);
    // The wait starts on the first frame over the icon, so that frame's own 16 ms do not count:
    // 100 + 100 + 99 = 299 is still too short, and 1 ms more shows the card.
    const struct {
        int dx, ms;
        bool shown;
    } steps[] = {
        {0, 16, false},  {1, 100, false}, {0, 100, false}, {1, 99, false}, // 299 ms, 1-px jitter
        {1, 1, true},                                                     // 300 ms
    };
    for (const auto& s : steps) {
        Frame(x + s.dx, y, false, s.ms);
        EXPECT_EQ(s.shown, g_UnitPicker.cardShown) << s.ms;
    }
    EXPECT_EQ(44.0f, g_UnitPicker.entries[size_t(Index(100))].halfSize) << "grown to the largest";
    // A 2-px movement before the card restarts the wait.
    Frame(10, 10);
    Frame(x, y);
    Frame(x + 2, y, false, 200);
    Frame(x + 2, y, false, 200);
    // The 2 px step restarted the wait on the previous frame but one, so only 200 ms count.
    // Without the restart 400 ms would have passed and the card would be up; 100 ms more makes the
    // 300.
    EXPECT_FALSE(g_UnitPicker.cardShown);
    Frame(x + 2, y, false, 100);
    EXPECT_TRUE(g_UnitPicker.cardShown);
}

TEST_F(UnitPicker, CardPreviewsStayOnTheScreen)
{
    // x and y are the middle of the first card, which is 360 x 516 px at scale 1. Two cards for an
    // icon at 640 start at 889 and end at 889 + 180 + 360 = 1429, 149 past the edge, so they go
    // left. One card at 900 ends at 1329, only 49 past, and is pushed back to 1092. A y of 180 is
    // raised to 258, half a card.
    const struct {
        int w, h;
        int32_t unit;
        int iconX, iconY, x, y;
        float scale;
        int count;
    } cases[] = {
        {1280, 720, 100, 400, 180, 400 + 69 + 180, 258, 1.0f, 1},
        {1280, 720, 20018, 300, 360, 300 + 69 + 180, 360, 1.0f, 2},
        {1280, 720, 20018, 640, 360, 640 + 69 + 180 - 143 - 720, 360, 1.0f, 2},
        // 800 wide: two cards at 0.8 pass the right edge by more than 100: left of the icon.
        {800, 600, 20018, 520, 300, 520 + 69 + 144 - 143 - 576, 300, 0.8f, 2},
        // Passing it by 100 or less: against the right edge.
        {1280, 720, 100, 900, 400, 1280 - 180 - 8, 400, 1.0f, 1},
        {1280, 720, 100, 400, 600, 400 + 69 + 180, 720 - 258, 1.0f, 1},
    };
    for (const auto& c : cases) {
        g_ResolutionWidth = c.w;
        g_ResolutionHeight = c.h;
        int x = 0, y = 0, count = 0;
        float k = 0.0f;
        Menu_PlaceUnitPickerCards(c.unit, c.iconX, c.iconY, x, y, k, count);
        EXPECT_EQ(c.x, x) << c.w << " " << c.unit << " " << c.iconX;
        EXPECT_EQ(c.y, y) << c.iconY;
        EXPECT_EQ(c.scale, k);
        EXPECT_EQ(c.count, count);
    }
}

TEST_F(UnitPicker, TheRandomPoolFollowsTheFilterAndItsCloseWritesTheSaveOnce)
{
    // The filter's choice is kept in the save, so a slot must be written and loaded before the
    // window can change it.
    WriteFixtureSave();
    ASSERT_TRUE(Game_LoadSaveSlot(0));
    std::vector<SRandomFilterEntry> entries;
    for (int32_t unit : {100, 101, 102}) {
        SRandomFilterEntry e;
        // The save lists units by their save index and not by unit id, which is why the exclusions
        // below are compared through Game_GetUnitSaveIndex.
        e.id = Game_GetUnitSaveIndex(unit);
        e.unitId = unit;
        e.label = std::to_string(unit);
        e.checked = unit != 101;
        entries.push_back(e);
    }
    RandomFilterWindow filter(entries, RANDOM_FILTER_CHARACTERS, 12);
    Menu_BuildUnitPicker({100, 101, 102}, false, &filter, false);
    std::set<int32_t> pool;
    // The pool holds places in the entry list, so each is turned back into a unit id. Collecting
    // them in a set makes the check independent of the pool's order.
    for (int32_t i : g_UnitPicker.randomPool)
        pool.insert(g_UnitPicker.entries[size_t(i)].unitId);
    EXPECT_EQ((std::set<int32_t>{100, 102}), pool);

    // Open the filter, uncheck 102, close it on its confirm zone: written once, 101 and 102 out.
    Menu_OpenUnitPicker();
    Frame(0, 0);
    int x = 0, y = 0;
    Centre(Special(UNIT_PICKER_FILTER), x, y);
    EXPECT_EQ(0, ClickAt(x, y));
    ASSERT_TRUE(filter.IsVisible());
    const auto writes = [] { return std::filesystem::last_write_time("user.dat"); };
    const auto before = writes();
    int shown102 = 0;
    // GetShown lists indices into GetEntries, and a position on the window belongs to the place in
    // the shown list, so that place is what has to be found.
    for (int i = 0; i < int(filter.GetShown().size()); ++i)
        if (filter.GetEntries()[size_t(filter.GetShown()[size_t(i)])].unitId == 102)
            shown102 = i;
    // The window reads the room's input record; the picker runs its update.
    filter.GetEntryPosition(shown102, x, y);
    g_Room.input.pointerX = x + 5;
    g_Room.input.pointerY = y + 12;
    g_Room.input.leftButton = INPUT_PRESSED;
    EXPECT_EQ(0, Menu_UpdateUnitPicker());
    EXPECT_EQ(before, writes()) << "a toggle writes nothing";
    const SIntRect r = filter.GetRect();
    g_Room.input.pointerX = (r.left + r.right) / 2;
    g_Room.input.pointerY = r.bottom + 30;
    g_Room.input.leftButton = INPUT_PRESSED;
    // The filter window takes its click from the room's record while the picker reads the key
    // state, so the button is put down in both. The picker must not treat the click that closes
    // the window as its own.
    Win32_InjectKeyState(VK_LBUTTON, true);
    EXPECT_EQ(0, Menu_UpdateUnitPicker()) << "the closing click does nothing more";
    EXPECT_FALSE(filter.IsVisible());
    EXPECT_TRUE(Menu_IsUnitPickerOpen());
    // The stored order does not matter, so a sorted copy is compared.
    std::vector<uint16_t> excluded = g_SaveData.RandomFilterUnits;
    std::sort(excluded.begin(), excluded.end());
    EXPECT_EQ((std::vector<uint16_t>{uint16_t(Game_GetUnitSaveIndex(101)), uint16_t(Game_GetUnitSaveIndex(102))}),
              excluded);
    // Loading the slot again replaces the values in memory, so the two exclusions must now come
    // from the file.
    ASSERT_TRUE(Game_LoadSaveSlot(0));
    EXPECT_EQ(2u, g_SaveData.RandomFilterUnits.size()) << "written";
    pool.clear();
    // Closing the window also refreshed the pool, with no new call to Menu_BuildUnitPicker: 100
    // alone is still checked.
    for (int32_t i : g_UnitPicker.randomPool)
        pool.insert(g_UnitPicker.entries[size_t(i)].unitId);
    EXPECT_EQ((std::set<int32_t>{100}), pool);
    // The record keeps its pressed button until someone overwrites it, and the window would see
    // that press again.
    g_Room.input = SInputState();

    // With one unit in the pool the roulette keeps landing on it.
    Centre(Special(UNIT_PICKER_RANDOM), x, y);
    for (int k = 0; k < 5; ++k) {
        Frame(x, y, false, 300);
        EXPECT_EQ(Index(100), g_UnitPicker.randomCandidate);
    }
    EXPECT_EQ(1, ClickAt(x, y));
    EXPECT_EQ(0, Menu_GetPickedUnit()) << "the random icon: the caller chooses";
}

TEST_F(UnitPicker, TheChoiceCountdownShowsWholeSecondsReddeningOverTheLastNine)
{
    g_OnlineSession = true;
    g_Room.countdownRunning = 1;
    g_Room.countdownElapsed = 0.0f;
    // The seconds are the whole thousands of limit - elapsed: 12500 - 2600 = 9900 shows 9, 12500 -
    // 11600 = 900 shows 0, and an elapsed time beyond the limit gives 0, not a negative number.
    g_Room.countdownLimit = 12500.0f;
    struct Case {
        float elapsed;
        int seconds;
        uint32_t tint;
    };
    // From 9 down to 1 the red stays full while green and blue take v = 14 x seconds + 115, so 1
    // gives 129, or 0x81. Above 9 and at 0 the tint is plain white.
    const Case cases[] = {
        {0, 12, 0xFFFFFFFFu},     {2600, 9, 0xFFFFF1F1u}, // v = 14 x 9 + 115 = 241
        {11400, 1, 0xFFFF8181u},  {11600, 0, 0xFFFFFFFFu}, // under a second: nothing shown
        {20000, 0, 0xFFFFFFFFu},
    };
    for (const Case& c : cases) {
        g_Room.countdownElapsed = c.elapsed;
        EXPECT_EQ(c.seconds, Menu_GetChoiceCountdownSeconds()) << c.elapsed;
        EXPECT_EQ(c.tint, Menu_GetChoiceCountdownTint(c.seconds)) << c.elapsed;
    }
    // Not in sub-states 505 and 606, nor in a room that is not online, nor with the timer stopped.
    g_Room.countdownElapsed = 0.0f;
    for (int32_t sub : {505, 606}) {
        g_Room.state = sub;
        EXPECT_EQ(0, Menu_GetChoiceCountdownSeconds()) << sub;
    }
    g_Room.state = 0;
    g_OnlineSession = false;
    EXPECT_EQ(0, Menu_GetChoiceCountdownSeconds());
    g_OnlineSession = true;
    g_Room.countdownRunning = 0;
    EXPECT_EQ(0, Menu_GetChoiceCountdownSeconds());

    // Drawn at 12 s: the stopwatch (375, 99 to 440, 172) around the point, the two digits 24 px
    // square, 20 px apart, the pair centred on it.
    g_Room.countdownRunning = 1;
    // Empty 1024 px targets stand for the two sheets: the quads can be told apart by texture, and
    // a texture coordinate times 1024 is a pixel on the sheet.
    g_HudInfoSheet = CTexture::CreateRenderTarget(1024, 1024, true);
    g_HudFieldSheet = CTexture::CreateRenderTarget(1024, 1024, true);
    struct Piece {
        CTexture* sheet;
        int l, t, r, b, sl, st, sr, sb;
    };
    const int x = 600, y = 140;
    // In drawing order: the stopwatch, the units digit, then the tens. Digit d is the 36 px cell
    // starting at 36 * d, so the 2 reads from 72 and the 1 from 36. The digits cover 578 to 602
    // and 598 to 622, overlapping by 4 px around 600.
    const Piece pieces[] = {{g_HudInfoSheet, x - 33, y - 37, x + 33, y + 37, 375, 99, 441, 173},
                            {g_HudFieldSheet, x - 2, y - 12, x + 22, y + 12, 72, 50, 108, 86},
                            {g_HudFieldSheet, x - 22, y - 12, x + 2, y + 12, 36, 50, 72, 86}};
    const std::vector<fetest::SQuad> quads = fetest::RecordQuads([] { Menu_DrawChoiceCountdown(600, 140); });
    ASSERT_EQ(3u, quads.size());
    for (size_t i = 0; i < 3; ++i) {
        const Piece& p = pieces[i];
        const fetest::SQuad& q = quads[i];
        EXPECT_EQ(fetest::Device(p.sheet), q.texture) << i;
        EXPECT_EQ(p.l, int(q.Left())) << i;
        EXPECT_EQ(p.t, int(q.Top())) << i;
        EXPECT_EQ(p.r, int(q.Right())) << i;
        EXPECT_EQ(p.b, int(q.Bottom())) << i;
        // The device samples half a texel inside the source rectangle.
        const float sl = std::min(q.u[0], q.u[2]) * 1024.0f - 0.5f, sr = std::max(q.u[0], q.u[2]) * 1024.0f + 0.5f;
        const float st = std::min(q.v[0], q.v[2]) * 1024.0f - 0.5f, sb = std::max(q.v[0], q.v[2]) * 1024.0f + 0.5f;
        EXPECT_NEAR(float(p.sl), sl, 0.01f) << i;
        EXPECT_NEAR(float(p.sr), sr, 0.01f) << i;
        EXPECT_NEAR(float(p.st), st, 0.01f) << i;
        EXPECT_NEAR(float(p.sb), sb, 0.01f) << i;
    }
    g_HudInfoSheet = g_HudFieldSheet = nullptr;
    g_Room.countdownRunning = 0;
    g_OnlineSession = false;
}

// The hovered unit's icon wears the badge of its frame group from the pickable atlas, dimmed on a
// unit that cannot be picked; no other icon has one.
TEST_F(UnitPicker, TheHoveredUnitWearsTheBadgeOfItsFrameGroup)
{
    const struct {
        int group, x, y;
    } cells[] = {{1, 164, 920}, {2, 164, 836}, {3, 80, 836}, {4, 80, 920}, {5, 248, 920}, {6, 332, 920}};
    for (const auto& c : cells) {
        int x = 0, y = 0;
        Menu_GetUnitPickerBadgeCell(c.group, x, y);
        EXPECT_EQ(c.x, x) << c.group;
        EXPECT_EQ(c.y, y) << c.group;
    }
    g_UnitPickerCursor = CTexture::CreateRenderTarget(1024, 1024, true);
    g_UnitPickerCursorLit = CTexture::CreateRenderTarget(1024, 1024, true);
    Menu_BuildUnitPicker({100}, false, nullptr, false);
    Menu_OpenUnitPicker();
    // The badge quads drawn from the pickable atlas's badge cells, by their colour.
    auto badges = [&cells] {
        // A quad counts as a badge when its texture is the pickable atlas and its source corner is
        // within a pixel of a badge cell; the icons drawn from the same atlas start at other
        // cells.
        std::vector<uint32_t> out;
        for (const fetest::SQuad& q : fetest::RecordQuads([] { Menu_DrawUnitPicker(); })) {
            if (q.texture != fetest::Device(g_UnitPickerCursor))
                continue;
            const float u = q.SourceLeft() * 1024.0f, v = q.SourceTop() * 1024.0f;
            for (const auto& c : cells)
                if (std::abs(u - float(c.x)) < 1.0f && std::abs(v - float(c.y)) < 1.0f)
                    out.push_back(q.colour);
        }
        return out;
    };
    Frame(5, 5);
    EXPECT_TRUE(badges().empty()) << "nothing hovered";
    // 101 is not in the allowed list, so its badge is dimmed to 0xC0 in all four channels, alpha
    // included.
    for (const auto& [unit, colour] : {std::pair<int32_t, uint32_t>{100, 0xFFFFFFFFu}, {101, 0xC0C0C0C0u}}) {
        // Badge cells exist for groups from 1 upward, so a unit of class 0 would make the check
        // below meaningless.
        ASSERT_GE(Db_FindUnit(unit)->colourClass, 1);
        int x = 0, y = 0;
        Centre(Index(unit), x, y);
        Frame(x, y);
        // Comparing the whole list also fails on a second badge, not only on a wrong colour.
        EXPECT_EQ(std::vector<uint32_t>{colour}, badges()) << unit;
    }
    g_UnitPickerCursor = g_UnitPickerCursorLit = nullptr;
}

} // namespace
