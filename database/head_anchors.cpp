// Head anchors of the unit sprites.
#include "database/head_anchors.h"

#include <algorithm>

#include "database/sprite_names.h"

std::map<int32_t, SHeadAnchorRecord> g_UnitHeadAnchors;

namespace {

using Points = std::vector<SHeadAnchorPoint>;

// Units whose rows are drawn by hand.
const std::map<int32_t, std::map<int32_t, Points>>& DrawnRows()
{
    static const std::map<int32_t, std::map<int32_t, Points>> rows = {
        {100, {{0, {{122, 135}, {115, 130}, {150, 136}, {135, 133}, {110, 228}, {101, 131}}}}},
        {101,
         {{0, {{125, 124}, {130, 126}, {152, 130}, {128, 110}, {136, 150}, {137, 122}}},
          {1, {{130, 110}, {156, 120}, {141, 110}, {133, 110}, {131, 142}, {135, 118}}},
          {2, {{130, 110}, {156, 120}, {141, 110}, {133, 110}, {131, 142}, {135, 118}}}}},
        {20020,
         {{0,
           {{125, 123}, {125, 128}, {174, 147}, {125, 121}, {118, 178}, {127, 125}, {123, 180},
            {122, 182}, {145, 167}, {123, 184}, {107, 231}, {124, 184}}}}},
        {20004,
         {{0,
           {{130, 120}, {131, 120}, {127, 122}, {127, 122}, {130, 121}, {128, 122}, {130, 120},
            {131, 120}, {127, 122}, {127, 122}, {130, 121}, {128, 122}}}}},
        {10026, {{0, {{110, 65}, {56, 56}, {172, 36}, {113, 65}, {86, 170}, {111, 68}}}}},
    };
    return rows;
}

// Every other unit with a record: its standing head point (pose 0) and the head height of the
// knocked-down pose 4, from the figure's band in the frame (top + 52 and bottom - 24). A band too
// short for a body under a head that low (20017's 156..246) keeps the head higher, 72 above the
// band's foot, so that the figure stands in the band like the others.
struct SHeadGuide {
    int32_t unitId;
    int32_t headY;
    int32_t downY;
};

const SHeadGuide kGuides[] = {
    {102, 115, 224},   {103, 121, 222},   {104, 128, 228},   {105, 120, 221},   {106, 124, 226},
    {107, 163, 216},   {109, 102, 228},   {110, 120, 231},   {111, 115, 229},   {112, 103, 229},
    {10000, 176, 218}, {10001, 173, 157}, {10002, 178, 213}, {10015, 123, 226}, {10016, 78, 222},
    {10017, 77, 182},  {10024, 89, 218},  {10027, 112, 191}, {10028, 127, 225}, {20000, 113, 225},
    {20001, 122, 223}, {20002, 134, 228}, {20003, 110, 220}, {20005, 105, 221}, {20006, 94, 226},
    {20007, 132, 224}, {20008, 123, 223}, {20009, 139, 216}, {20010, 110, 229}, {20011, 119, 225},
    {20012, 120, 229}, {20013, 117, 221}, {20014, 116, 224}, {20015, 92, 225},  {20016, 104, 222},
    {20017, 174, 222}, {20018, 114, 227}, {20019, 104, 222}, {20021, 126, 222}, {20022, 97, 222},
    {20023, 119, 225}, {20024, 162, 219}, {20025, 127, 226}, {20026, 126, 226}, {20027, 119, 222},
    {20028, 129, 221}, {20029, 127, 225}, {20030, 127, 225}, {20031, 127, 225}, {20032, 127, 225},
    {20033, 127, 225}, {20034, 127, 225},
};

// Units that share the record of another.
const std::pair<int32_t, int32_t> kSharedRecords[] = {
    {10012, 107},   {10013, 107},   {10014, 107},   {150, 112},     {10006, 10000},
    {10007, 10000}, {10008, 10000}, {10018, 10000}, {10009, 10001}, {10010, 10001},
    {10011, 10001}, {10019, 10001}, {10020, 10002}, {10021, 10015}, {10022, 10016},
    {10023, 10017}, {20035, 20034},
};

// Rows of the other outfits besides row 0: row 3 of these units, rows 1 and 2 of 105, row 2 of
// 110 (101 is drawn by hand).
const std::pair<int32_t, int32_t> kOutfitRows[] = {
    {102, 3}, {106, 3}, {111, 3}, {20011, 3}, {20027, 3}, {105, 1}, {105, 2}, {110, 2},
};

// Head offsets of the six standing and acting poses from the pose-0 point; pose 4 lies down.
constexpr int32_t kPoseDx[6] = {0, -6, 24, 8, -18, -20};
constexpr int32_t kPoseDy[6] = {0, -4, 2, -2, 0, -3};

Points GuidedRow(const SHeadGuide& guide, int32_t poses, int32_t lift)
{
    Points points;
    for (int32_t pose = 0; pose < poses; ++pose) {
        const int32_t p = pose % 6;
        SHeadAnchorPoint point;
        point.x = 126 + kPoseDx[p];
        point.y = (p == 4 ? guide.downY : guide.headY + kPoseDy[p]) - lift;
        point.y = std::clamp(point.y, 0, 255);
        points.push_back(point);
    }
    return points;
}

} // namespace

SHeadAnchorRecord Db_InitHeadAnchorRecord()
{
    return SHeadAnchorRecord();
}

void Db_SetHeadAnchorRow(SHeadAnchorRecord& record, int32_t row, const Points& points)
{
    if (row < 0 || row >= kHeadAnchorRows) {
        return;
    }
    const size_t count = std::min<size_t>(kHeadAnchorPoses, points.size());
    for (size_t pose = 0; pose < count; ++pose) {
        record.anchors[row][pose] = points[pose];
    }
}

void Db_BuildHeadAnchorTable()
{
    for (const auto& [unitId, rows] : DrawnRows()) {
        SHeadAnchorRecord record = Db_InitHeadAnchorRecord();
        for (const auto& [row, points] : rows) {
            Db_SetHeadAnchorRow(record, row, points);
        }
        g_UnitHeadAnchors.emplace(unitId, record);
    }
    for (const SHeadGuide& guide : kGuides) {
        SHeadAnchorRecord record = Db_InitHeadAnchorRecord();
        const int32_t poses = Db_GetUnitFrameCount(guide.unitId);
        Db_SetHeadAnchorRow(record, 0, GuidedRow(guide, poses, 0));
        for (const auto& [unitId, row] : kOutfitRows) {
            if (unitId == guide.unitId) {
                // The alternate outfits sit a little higher on the head.
                Db_SetHeadAnchorRow(record, row, GuidedRow(guide, poses, 4));
            }
        }
        g_UnitHeadAnchors.emplace(guide.unitId, record);
    }
    for (const auto& [unitId, owner] : kSharedRecords) {
        auto it = g_UnitHeadAnchors.find(owner);
        if (it != g_UnitHeadAnchors.end()) {
            const SHeadAnchorRecord copy = it->second;
            g_UnitHeadAnchors.emplace(unitId, copy);
        }
    }
}

SHeadAnchorPoint Db_GetUnitHeadAnchor(int32_t unitId, const SUnitLook& look)
{
    auto it = g_UnitHeadAnchors.find(unitId);
    if (it == g_UnitHeadAnchors.end() || look.extraValue < 0 || look.extraValue >= kHeadAnchorRows ||
        look.pose < 0 || look.pose >= kHeadAnchorPoses) {
        return SHeadAnchorPoint();
    }
    return it->second.anchors[look.extraValue][look.pose];
}

SHeadRect Db_GetUnitHeadRect(int32_t unitId, const SUnitLook& look, int32_t width, int32_t height)
{
    const int32_t halfW = width / 2;
    const int32_t halfH = height / 2;
    if (g_UnitHeadAnchors.count(unitId) == 0) {
        return {128 - halfW, 128 - halfH, halfW + 127, halfH + 127};
    }
    const SHeadAnchorPoint point = Db_GetUnitHeadAnchor(unitId, look);
    return {std::max(0, point.x - halfW), std::max(0, point.y - halfH),
            std::min(255, point.x + halfW - 1), std::min(255, point.y + halfH - 1)};
}

void Db_AppendUnitHeadRects(int32_t unitId, std::vector<SHeadRect>& rects, const SUnitLook& look,
                            int32_t width, int32_t height)
{
    const int32_t poses = Db_GetUnitFrameCount(unitId);
    for (int32_t pose = 0; pose < poses; ++pose) {
        SUnitLook posed = look;
        posed.pose = pose;
        rects.push_back(Db_GetUnitHeadRect(unitId, posed, width, height));
    }
}
