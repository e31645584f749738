/*
 * Lists the entries a random pick may use as checkboxes in a centred window and edits their
 * checked flags in place. SetEntries sorts the entries, then derives the shown list, columns,
 * label width and window rectangle from them in that order. Update and Draw both place entries
 * through GetEntryPosition, so hit areas follow the drawing. Update finds the hovered item, which
 * Draw then uses for the preview and the highlight. The owner reads the outcome through
 * GetSortedEntries.
 */
#include "frontend/random_filter_window.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "database/unit_def.h"
#include "engine/debug_log.h"
#include "engine/graphics/texture.h"
#include "frontend/room_state.h"
#include "frontend/ui/menu_texts.h"
#include "frontend/ui/tooltip.h"
#include "matchview/card_drawing.h"
#include "shell/game_globals.h"
#include "shell/base/display_state.h"
#include "shell/base/input_records.h"
#include "shell/interface_sheets.h"
#include "sound/effect_table.h"
#include "text/font_slots.h"

namespace {

constexpr uint32_t kTextColour = 0xFF5A5A5Au;
// A window wider than the screen keeps this far inside it, with the confirm button's row below.
constexpr int kScreenMargin = 10;
constexpr int kConfirmBelow = 60;
constexpr int kTitleTexts[3] = {738, 739, 740}; // RANDOMFILTER_EVENTS, _MAPS, _CHARACTERS

} // namespace

RandomFilterWindow::RandomFilterWindow(const std::vector<SRandomFilterEntry>& entries, int mode, int rowsPerColumn)
    : CQZAUIWindow(1)
{
    // Init supplies the row height and gaps, and the padding must also be set before SetEntries,
    // because the fitting and layout it runs read them all.
    Init();
    m_Mode = mode;
    if (rowsPerColumn < 1)
        Eng_DebugLog("Filter window: %d rows per column; one is used.", rowsPerColumn);
    m_RowsPerColumn = std::max(1, rowsPerColumn);
    SetPadding(22, 40, 22, 22);
    m_NoSettings = Text_SetTextObject(g_FontSystemMedium, "No settings available.", 280, 28);
    SetEntries(entries);
}

void RandomFilterWindow::Init()
{
    m_Hovered = -1;
    m_LastToggled = -1;
    m_MinimumChecked = 1;
    m_RowHeight = 24;
    m_ColumnGap = 10;
    m_RowGap = 2;
    m_CheckboxWidth = 22;
    m_Spare = 24;
    m_LabelGap = 4;
    m_ConfirmShown = 1;
}

bool RandomFilterWindow::CompareLabels(const SRandomFilterEntry& a, const SRandomFilterEntry& b)
{
    return std::lexicographical_compare(a.label.begin(), a.label.end(), b.label.begin(), b.label.end(),
                                        [](char x, char y) {
                                            // The cast matters because toupper is undefined for
                                            // negative char values. Labels that differ only in
                                            // case compare equal, and the stable sort leaves them
                                            // in the order given.
                                            return std::toupper(static_cast<unsigned char>(x)) <
                                                   std::toupper(static_cast<unsigned char>(y));
                                        });
}

bool RandomFilterWindow::CompareIds(const SRandomFilterEntry& a, const SRandomFilterEntry& b)
{
    return a.id < b.id;
}

// m_Shown holds indexes into the sorted m_Entries, so the sort has to come before BuildShown, and
// any later reordering would need all these steps again.
void RandomFilterWindow::SetEntries(const std::vector<SRandomFilterEntry>& entries)
{
    m_Entries = entries;
    std::stable_sort(m_Entries.begin(), m_Entries.end(), CompareLabels);
    BuildShown();
    BuildColumns();
    m_LabelWidth = MeasureLabelWidth();
    FitToScreen();
    Layout();
}

// Example: 60 entries, 12 rows per column, labels 160 wide, paddings of 44 across and 62 down, on
// 800 x 600. Five columns need 5 * 182 + 4 * 14 + 44 = 1010, over the 780 allowed. The height
// holds (600 - 140 - 62 + 2) / 26 = 15 rows, which gives 4 columns; each then has (780 - 44 - 42)
// / 4 - 22 = 151 left, so labels shrink to 151.
void RandomFilterWindow::FitToScreen()
{
    if (m_Columns.empty())
        return;
    const SIntRect pad = GetPadding();
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    auto width = [&](int columns, int labelWidth) {
        return columns * (22 + labelWidth) + (columns - 1) * 14 + pad.left + pad.right;
    };
    if (width(int(m_Columns.size()), m_LabelWidth) <= W - 2 * kScreenMargin)
        return;
    // Longer columns, as many rows as the screen holds: the window is centred, with the confirm
    // button's row below it.
    const int rows = std::max(1, (H - 2 * (kScreenMargin + kConfirmBelow) - pad.top - pad.bottom + m_RowGap) /
                                     (m_RowHeight + m_RowGap));
    if (rows > m_RowsPerColumn) {
        const int asked = m_RowsPerColumn;
        m_RowsPerColumn = rows;
        BuildColumns();
        // The raised row count serves only this fit; the caller's value returns so that the next
        // SetEntries starts from it.
        m_RowsPerColumn = asked;
    }
    // Then narrower labels, each fitted into the width left.
    const int c = int(m_Columns.size());
    const int room = (W - 2 * kScreenMargin - pad.left - pad.right - (c - 1) * 14) / c - 22;
    if (m_LabelWidth > room) {
        m_LabelWidth = std::max(1, room);
        // The label texts were laid out before the narrowing, so they are laid out again, still
        // under BuildShown's limit of 228.
        for (size_t k = 0; k < m_Shown.size(); ++k)
            m_Labels[k] = Text_SetTextObject(g_FontSystemMedium, m_Entries[size_t(m_Shown[k])].label,
                                             std::min(m_LabelWidth, 228), 28);
    }
    Eng_DebugLog("Filter window: %d entries in %d columns with labels of %d px, to fit the screen.",
                 int(m_Shown.size()), c, m_LabelWidth);
}

std::vector<SRandomFilterEntry> RandomFilterWindow::GetSortedEntries() const
{
    // Sorts a copy, because reordering m_Entries would break the indexes in m_Shown. Entries that
    // are not shown are returned too.
    std::vector<SRandomFilterEntry> out = m_Entries;
    std::stable_sort(out.begin(), out.end(), CompareIds);
    return out;
}

// m_Labels runs parallel to m_Shown, one text per index, so both are always filled together.
// Skipped entries stay in m_Entries with their checked flag unchanged.
void RandomFilterWindow::BuildShown()
{
    m_Shown.clear();
    m_Labels.clear();
    for (size_t i = 0; i < m_Entries.size(); ++i) {
        if (m_Entries[i].shown != 1)
            continue;
        m_Shown.push_back(int32_t(i));
        m_Labels.push_back(Text_SetTextObject(g_FontSystemMedium, m_Entries[i].label, 228, 28));
    }
}

void RandomFilterWindow::BuildColumns()
{
    m_Columns.clear();
    const int n = int(m_Shown.size());
    if (n == 0)
        return;
    // Rounds up to the number of columns needed, then spreads the entries evenly, with the
    // remainder going to the first columns: 25 entries at 12 rows give 3 columns of 9, 8 and 8.
    // The first column is therefore never shorter than another, which Layout relies on.
    const int c = (n + m_RowsPerColumn - 1) / m_RowsPerColumn;
    const int base = n / c;
    for (int k = 0; k < c; ++k)
        m_Columns.push_back(k < n % c ? base + 1 : base);
}

int RandomFilterWindow::MeasureLabelWidth() const
{
    int widest = -1;
    for (int32_t i : m_Shown) {
        // The very large limits keep the text from being wrapped or cut while measuring. With
        // nothing shown the result is -1, which Layout leaves unused because there are no columns.
        const STextObject t = Text_SetTextObject(g_FontSystemMedium, m_Entries[size_t(i)].label, 9999, 9999);
        widest = std::max(widest, Text_GetAdvanceWidth(t));
    }
    return widest;
}

void RandomFilterWindow::Layout()
{
    const SIntRect pad = GetPadding();
    int width = 320, height = 0;
    if (!m_Columns.empty()) {
        const int c = int(m_Columns.size()), rows = m_Columns[0];
        // The literals must agree with the fields used by GetEntryPosition: 22 is the checkbox
        // width, 14 the label gap plus column gap, and 24 and 2 below are the row height and row
        // gap. For 3 columns of 9 rows, labels of 100 and paddings of 44 and 62, the window is 438
        // by 294.
        width = std::max(320, c * (22 + m_LabelWidth) + (c - 1) * 14 + pad.left + pad.right);
        height = rows * 24 + (rows - 1) * 2 + pad.top + pad.bottom;
    }
    height = std::max(128, height);
    const int cx = g_ResolutionWidth / 2, cy = g_ResolutionHeight / 2;
    SetRect(cx - width / 2, cy - height / 2, cx + width / 2, cy + height / 2);
    // Clamped so that an unknown mode still picks one of the three titles. The title comes after
    // SetRect because its width limit is read from the content rectangle.
    const int mode = std::clamp(m_Mode, 0, 2);
    m_Title = Text_SetTextObject(g_FontSystemMedium, Menu_GetMenuText(kTitleTexts[mode]).text,
                                 GetContentRect().right - GetContentRect().left, 22);
}

void RandomFilterWindow::GetEntryPosition(int i, int& x, int& y) const
{
    int k = 0, first = 0;
    // Walks the columns until i falls inside one: with columns of 9, 8 and 8, entry 10 passes the
    // first and lands in the second at row 10 - 9 = 1. The last column is never passed, so the
    // column index stays in range, even with no columns.
    while (k + 1 < int(m_Columns.size()) && i >= first + m_Columns[size_t(k)]) {
        first += m_Columns[size_t(k)];
        ++k;
    }
    const SIntRect r = GetRect(), pad = GetPadding();
    x = r.left + pad.left + k * ColumnPitch();
    y = r.top + pad.top + (i - first) * (m_RowHeight + m_RowGap);
}

int RandomFilterWindow::Update()
{
    m_Hovered = -1;
    if (!IsVisible())
        return -1;
    const SInputState& in = g_Room.input;
    const int px = in.pointerX, py = in.pointerY;
    for (int i = 0; i < int(m_Shown.size()); ++i) {
        int x = 0, y = 0;
        GetEntryPosition(i, x, y);
        // The area is 26 pixels high, equal to the row pitch, so neighbouring rows neither overlap
        // nor leave a gap. Across, a strip between the columns belongs to no entry.
        if (px >= x && px <= x + 22 + 4 + m_LabelWidth + 1 && py >= y + 2 && py <= y + 27)
            m_Hovered = i;
    }
    const SIntRect r = GetRect();
    const int cx = (r.left + r.right) / 2;
    if (std::abs(px - cx) <= 64 && py >= r.bottom + 1 && py <= r.bottom + 59)
        m_Hovered = kRandomFilterConfirmHover;
    // Holds back the preview tick on an entry just toggled until the pointer leaves it; otherwise
    // a box just cleared would at once show a faint tick again.
    if (m_LastToggled != -1 && m_LastToggled != m_Hovered)
        m_LastToggled = -1;

    if (in.leftButton == INPUT_PRESSED && m_Hovered >= 0 && m_Hovered < int(m_Shown.size())) {
        SRandomFilterEntry& e = m_Entries[size_t(m_Shown[size_t(m_Hovered)])];
        if (!e.checked) {
            e.checked = 1;
            Snd_PlayEffect(1);
            m_LastToggled = m_Hovered;
            return 2;
        }
        // Only shown entries count towards the minimum. With a minimum of 1, two checked entries
        // let one be cleared, while the last one stays checked, plays the other sound and carries
        // on to the closing test.
        int checked = 0;
        for (int32_t i : m_Shown)
            checked += m_Entries[size_t(i)].checked ? 1 : 0;
        if (checked > m_MinimumChecked) {
            e.checked = 0;
            Snd_PlayEffect(1);
            m_LastToggled = m_Hovered;
            return 2;
        }
        Snd_PlayEffect(2);
    }
    // Both ways of closing keep the changes, since toggles were written to m_Entries as they
    // happened; the right button does not cancel.
    if ((in.leftButton == INPUT_PRESSED && m_Hovered == kRandomFilterConfirmHover) || in.rightButton == INPUT_PRESSED) {
        Snd_PlayEffect(2);
        Hide();
        return 1;
    }
    return 0;
}

void RandomFilterWindow::Draw()
{
    if (!IsVisible())
        return;
    DrawFrame();
    const SIntRect r = GetRect(), pad = GetPadding(), content = GetContentRect();
    Text_Draw(m_Title, content.left, r.top + 5, 0.0f, kTextColour, false, false);
    if (m_Shown.empty())
        Text_Draw(m_NoSettings, r.left + pad.left, r.top + pad.top, 0.0f, kTextColour, false, false);
    for (int i = 0; i < int(m_Shown.size()); ++i) {
        int x = 0, y = 0;
        GetEntryPosition(i, x, y);
        const SRandomFilterEntry& e = m_Entries[size_t(m_Shown[size_t(i)])];
        if (CTexture* sheet = g_OptionsSheet) {
            sheet->DrawRectInclusive(x, y, x + 20, y + 24, 0.0f, 794, 772, 815, 797, 0xFFFFFFFFu, 1);
            // A checked entry gets an opaque tick; a hovered unchecked one gets a half-transparent
            // tick as a preview of the click.
            if (e.checked || ShowsPreviewTick(i))
                sheet->DrawRectInclusive(x + 4, y - 4, x + 20, y + 20, 0.0f, 720, 500, 749, 529,
                                         e.checked ? 0xFFFFFFFFu : 0x80FFFFFFu, 1);
        }
        STextObject& label = m_Labels[size_t(i)];
        // Centres the text on the 24 pixel high checkbox, whatever height the label has.
        Text_Draw(label, x + 26, y + 12 - label.height / 2, 0.0f, kTextColour, false, false);
    }
    if (m_Hovered >= 0 && m_Hovered < int(m_Shown.size())) {
        const SRandomFilterEntry& e = m_Entries[size_t(m_Shown[size_t(m_Hovered)])];
        const int W = g_ResolutionWidth, H = g_ResolutionHeight;
        if (m_Mode == RANDOM_FILTER_EVENTS) {
            if (CQZATooltip* tip = g_Game.sharedTooltip) {
                tip->SetText(e.description, 4, W - 120, H - 120);
                tip->SetPosition(g_Room.input.pointerX, g_Room.input.pointerY);
                tip->SetOffset(10, 20);
                tip->Show();
            }
        } else if (m_Mode == RANDOM_FILTER_CHARACTERS && W - GetWidth() > 250) {
            if (const SUnitDef* unit = Db_FindUnit(e.unitId))
                View_DrawCard(unit->unitCard, 1, r.right + 100, r.bottom - 128, 1.0f, 1.0f, 0.0f, 0xFFFFFFFFu, false,
                              false);
        }
    }
    if (m_ConfirmShown) {
        const float phase = float(g_Room.frameCounter % 50) / 50.0f * 2.0f * std::numbers::pi_v<float>;
        // The pulse repeats every 50 frames and grows the button by b on each side. The cast
        // truncates towards zero, so b stays in 0 to 3: frame 0 gives (4 - 0) / 2 = 2, frame 12
        // gives (4 + 3) / 2 = 3 and frame 37 gives (4 - 3) / 2 = 0.
        const int b = (4 - int(-4.0f * std::sin(phase))) / 2;
        const int cx = (r.left + r.right) / 2, cy = r.bottom + 30;
        if (CTexture* sheet = g_PrepareSheets[2]) {
            // The same image in half-transparent black, shifted right and down, forms the shadow,
            // so it has to be drawn before the button that covers it.
            sheet->DrawRectInclusive(cx - b - 55, cy - b - 15, cx + b + 65, cy + b + 35, 0.0f, 280, 450, 419, 499,
                                     0x80000000u, 1);
            sheet->DrawRectInclusive(cx - b - 60, cy - b - 24, cx + b + 60, cy + b + 24, 0.0f, 280, 450, 419, 499,
                                     m_Hovered == kRandomFilterConfirmHover ? 0xFFFFFFFFu : 0xFF7F7F7Fu, 1);
        }
    }
}
