/*
 * Turns the player's online counters into table rows of ready-made text cells, each with a unit's
 * head picture. Profile_BuildStatsRowList picks the units from two fixed tables and adds a row for
 * each, summing the totals and counting pages on the way. The cells' texts are also the data for
 * sorting, which parses the numbers back out of them. Rows own loaded head graphics, so a list has
 * to go through Profile_ReleaseStatsRows before it is dropped.
 */
#include "profile/stats_rows.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <sstream>
#include <utility>

#include "database/head_anchors.h"
#include "database/unit_def.h"
#include "database/unit_figure_drawing.h"
#include "database/unit_look.h"
#include "online/steam/steam_services.h"
#include "shell/base/display_state.h"
#include "text/font_slots.h"

namespace {

// The smaller ratio keeps the layout inside the screen both ways: 1920 x 1080 gives min(2.4, 1.8)
// = 1.8.
float Scale()
{
    return std::min(float(g_ResolutionWidth) / 800.0f, float(g_ResolutionHeight) / 600.0f);
}

bool Tall()
{
    return g_ResolutionHeight >= 1200;
}

void Enlarge(STextObject& t)
{
    if (Tall())
        t.scaleX = t.scaleY = 2.0f;
}

// Callers add in 64 bits, so the sum cannot wrap before it is capped at 2147483647; a negative sum
// becomes 0.
int32_t ClampedSum(int64_t v)
{
    return int32_t(std::clamp<int64_t>(v, 0, std::numeric_limits<int32_t>::max()));
}

// Reads the number at the start of the text and ignores what follows, so "55.56%" gives 55.56.
// Text without a number gives zero.
template <class T> T ReadBack(const std::string& text)
{
    std::istringstream in(text);
    T value{};
    in >> value;
    return value;
}

} // namespace

// These units get a row only if the avatar list holds their listed unit. The row shows the entry's
// row unit, which can be a different id.
const std::vector<SStatsUnitEntry>& Profile_GetStatsGroupOne()
{
    static const std::vector<SStatsUnitEntry> table = {
        {100, 100, 26, 41},         {104, 104, 27, 42},         {109, 109, 28, 43},         {101, 101, 29, 44},
        {105, 105, 30, 45},         {110, 110, 31, 46},         {102, 102, 32, 47},         {106, 106, 33, 48},
        {111, 111, 34, 49},         {103, 103, 35, 50},         {107, 107, 36, 51},         {112, 112, 37, 52},
        {10023, 10017, 40, 55},     {10018, 10000, 56, 59},     {10021, 10021, 38, 53},     {10019, 10001, 57, 60},
        {10020, 10002, 58, 61},     {10022, 10016, 39, 54}};
    return table;
}

// These units always get a row. Each triple holds one id, used both as listed and row unit, then
// the games and wins counters. The table is filled once, on the first call.
const std::vector<SStatsUnitEntry>& Profile_GetStatsGroupTwo()
{
    static const std::vector<SStatsUnitEntry> table = [] {
        const int32_t rows[][3] = {
            {20000, 172, 173}, {20001, 169, 170}, {20002, 175, 176}, {20003, 177, 178}, {20004, 180, 181},
            {20005, 183, 184}, {20006, 186, 187}, {20007, 189, 190}, {20008, 192, 193}, {20009, 195, 196},
            {20010, 197, 198}, {20011, 200, 201}, {20012, 204, 205}, {20013, 222, 223}, {20014, 225, 226},
            {20015, 229, 230}, {20016, 232, 233}, {20018, 235, 236}, {20019, 239, 240}, {20020, 242, 243},
            {20021, 247, 248}, {20022, 250, 251}, {20023, 253, 254}, {20024, 256, 257}, {20025, 259, 260},
            {20026, 261, 262}, {20027, 264, 265}, {20028, 267, 268}, {20029, 270, 271}, {20030, 286, 287},
            {20031, 289, 290}, {20032, 293, 294}, {20033, 296, 297}, {20034, 310, 311}};
        std::vector<SStatsUnitEntry> t;
        for (const auto& r : rows)
            t.push_back({r[0], r[0], r[1], r[2]});
        return t;
    }();
    return table;
}

// Keeps four significant digits and drops trailing zeros: 5 wins in 9 games give "55.56%", an even
// rate gives "50%".
std::string Profile_FormatWinRate(float percentage)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4g%%", double(percentage));
    return buffer;
}

// No games counts as a rate of 0, which avoids the division by zero.
float Profile_WinRate(int32_t games, int32_t wins)
{
    return games == 0 ? 0.0f : float(wins) / float(games) * 100.0f;
}

int32_t Profile_CountableStat(int32_t value)
{
    return value < 0 ? 0 : value;
}

STextObject Profile_MakeStatsNumberCell(int32_t value)
{
    const float s = Scale();
    STextObject t = Text_SetTextObject(g_FontGameSystemMedium, std::to_string(value), int(300 * s), int(300 * s));
    Enlarge(t);
    return t;
}

// Takes the three number cells by value and moves them in. The head graphics loaded here belong to
// the row until Profile_ReleaseStatsRows frees them.
SStatsRow Profile_InitStatsRow(int32_t unitId, STextObject games, STextObject wins, STextObject percentage)
{
    SStatsRow row;
    row.name = row.games = row.wins = row.percentage = Menu_InitTextObject();
    Shop_InitUnitGraphics(row.head);
    SUnitLook look = Match_InitUnitLook(0, -1, -1, 0, 0);
    Db_LoadUnitGraphics(row.head, false, unitId, false, look);
    // The head's source rectangle is looked up once and kept in the row, so drawing needs no
    // further lookup.
    const SHeadRect r = Db_GetUnitHeadRect(unitId, look, 128, 98);
    row.headSource[0] = r.x0;
    row.headSource[1] = r.y0;
    row.headSource[2] = r.x1;
    row.headSource[3] = r.y1;
    row.unitId = unitId;
    const float s = Scale();
    row.name = Text_SetTextObject(g_FontGameSystemMedium, Db_GetUnitName(unitId, false), int(110 * s), int(300 * s));
    Enlarge(row.name);
    row.games = std::move(games);
    row.wins = std::move(wins);
    row.percentage = std::move(percentage);
    return row;
}

// Adds to the list's running totals as well as its rows, so the list must start from zero.
// Negative counters count as 0.
void Profile_AddStatsRow(SStatsRowList& list, int32_t unitId, int32_t gamesStat, int32_t winsStat)
{
    const int32_t g = Profile_CountableStat(Net_GetStat(gamesStat));
    const int32_t w = Profile_CountableStat(Net_GetStat(winsStat));
    const float p = Profile_WinRate(g, w);
    list.totalGames = ClampedSum(int64_t(list.totalGames) + g);
    list.totalWins = ClampedSum(int64_t(list.totalWins) + w);
    const float s = Scale();
    STextObject percentage = Text_SetTextObject(g_FontGameSystemMedium, Profile_FormatWinRate(p), int(60 * s), int(300 * s));
    Enlarge(percentage);
    list.rows.push_back(
        Profile_InitStatsRow(unitId, Profile_MakeStatsNumberCell(g), Profile_MakeStatsNumberCell(w), std::move(percentage)));
    ++list.rowCount;
    // lastPage is an index, not a count: rows 1 to 4 leave it at 0, the fifth makes it 1 and the
    // ninth 2.
    if (list.rowCount > 1 && (list.rowCount - 1) % 4 == 0)
        ++list.lastPage;
}

// Group one rows follow the order of avatarUnits, and a unit absent from the table is passed over;
// group two follows in table order.
void Profile_BuildStatsRowList(SStatsRowList& list, const std::vector<int32_t>& avatarUnits)
{
    Profile_ReleaseStatsRows(list);
    // Resets the totals and the page count, which releasing the rows leaves as they were.
    list = SStatsRowList();
    for (int32_t unit : avatarUnits)
        for (const SStatsUnitEntry& e : Profile_GetStatsGroupOne())
            if (e.listedUnit == unit) {
                Profile_AddStatsRow(list, e.rowUnit, e.gamesStat, e.winsStat);
                break;
            }
    for (const SStatsUnitEntry& e : Profile_GetStatsGroupTwo())
        Profile_AddStatsRow(list, e.rowUnit, e.gamesStat, e.winsStat);
    // Computed from the sums, not averaged over rows: 1 of 1 and 1 of 9 give 2 of 10, or 20%.
    list.totalPercentage = Profile_WinRate(list.totalGames, list.totalWins);
}

void Profile_ReleaseStatsRows(SStatsRowList& list)
{
    for (SStatsRow& row : list.rows)
        Db_ReleaseUnitGraphics(row.head);
    list.rows.clear();
}

std::string Profile_GetRowName(const SStatsRow& row)
{
    return row.name.text;
}

int32_t Profile_GetRowGames(const SStatsRow& row)
{
    return ReadBack<int32_t>(row.games.text);
}

int32_t Profile_GetRowWins(const SStatsRow& row)
{
    return ReadBack<int32_t>(row.wins.text);
}

// Returns the rate as rounded for display, so two rates that show the same text compare as equal.
float Profile_GetRowWinRate(const SStatsRow& row)
{
    return ReadBack<float>(row.percentage.text);
}

// Exchanges pairs in place. Descending order with games 3, 5, 4 goes to 5, 3, 4 and then 5, 4, 3.
// Equal rows are not swapped with each other, but may still change their relative order. Names
// compare byte by byte, and any column other than 0 to 2 sorts by win rate.
void Profile_SortStatsRows(std::vector<SStatsRow>& rows, int column, bool descending)
{
    const auto before = [column](const SStatsRow& a, const SStatsRow& b) {
        switch (column) {
        case 0: return Profile_GetRowName(a) < Profile_GetRowName(b);
        case 1: return Profile_GetRowGames(a) < Profile_GetRowGames(b);
        case 2: return Profile_GetRowWins(a) < Profile_GetRowWins(b);
        default: return Profile_GetRowWinRate(a) < Profile_GetRowWinRate(b);
        }
    };
    const size_t n = rows.size();
    // Written as i + 1 < n because n - 1 would wrap around for an empty list.
    for (size_t i = 0; i + 1 < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            const bool swap = descending ? before(rows[i], rows[j]) : before(rows[j], rows[i]);
            if (swap)
                std::swap(rows[i], rows[j]);
        }
}

// The slot indexes the four panel positions, which must be up to date for this frame. The head
// follows its panel, while the texts are placed by firstRowY and rowStep.
void Profile_DrawStatsRow(SStatsRow& row, int slot, const SStatsRowLayout& L)
{
    if (slot < 0 || slot > 3)
        return;
    const int hx = int(L.headX), d = int(42.0f * L.scale);
    const int y = int(L.panelY[slot]), h = int(L.panelHeight[slot]);
    // The larger x goes first, so the head is mirrored, like the portrait on the page; it is 84 px
    // wide at scale 1.
    row.headDestination[0] = hx + d;
    row.headDestination[1] = y;
    row.headDestination[2] = hx - d;
    row.headDestination[3] = y + h;
    const SFigureRect source{row.headSource[0], row.headSource[1], row.headSource[2], row.headSource[3]};
    const SFigureRect destination{row.headDestination[0], row.headDestination[1], row.headDestination[2],
                                  row.headDestination[3]};
    Menu_DrawUnitGraphic(source, destination, row.head, 0, 0, 0xFFFFFFFFu, 1, false, 0.0f);
    const int ty = int(L.firstRowY) + int(L.rowStep) * slot;
    Text_DrawCentered(row.name, int(L.nameX), ty, 0.0f, 0xFFFFFFFFu, true, false);
    Text_DrawCentered(row.games, int(L.gamesX), ty, 0.0f, 0xFFFFFFFFu, true, false);
    Text_DrawCentered(row.wins, int(L.winsX), ty, 0.0f, 0xFFFFFFFFu, true, false);
    Text_DrawCentered(row.percentage, int(L.percentX), ty, 0.0f, 0xFFFFFFFFu, true, false);
}
