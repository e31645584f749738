// Head anchors: where a unit's head sits in its 256 by 256 sprite frame, per alternate outfit and
// pose, and the crop rectangles the head-only screens cut around it.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "database/unit_look.h"

struct SHeadAnchorPoint {
    int32_t x = 128;
    int32_t y = 128;
    bool operator==(const SHeadAnchorPoint&) const = default;
};

constexpr int32_t kHeadAnchorRows = 5;   // alternate outfit 0 to 4
constexpr int32_t kHeadAnchorPoses = 12; // pose 0 to 11

struct SHeadAnchorRecord {
    SHeadAnchorPoint anchors[kHeadAnchorRows][kHeadAnchorPoses];
    bool operator==(const SHeadAnchorRecord&) const = default;
};

// Inclusive crop rectangle in frame pixels.
struct SHeadRect {
    int32_t x0 = 0;
    int32_t y0 = 0;
    int32_t x1 = 0;
    int32_t y1 = 0;
    bool operator==(const SHeadRect&) const = default;
};

extern std::map<int32_t, SHeadAnchorRecord> g_UnitHeadAnchors;

// A record with the frame centre (128, 128) in every point.
SHeadAnchorRecord Db_InitHeadAnchorRecord();
// Copies the first min(12, count) points into the row's poses 0 onward.
void Db_SetHeadAnchorRow(SHeadAnchorRecord& record, int32_t row,
                         const std::vector<SHeadAnchorPoint>& points);
// Fills g_UnitHeadAnchors once; an id already present keeps its record.
void Db_BuildHeadAnchorTable();

// The head point of the look's outfit and pose; the frame centre for a unit without a record, or
// for an outfit or pose outside the record.
SHeadAnchorPoint Db_GetUnitHeadAnchor(int32_t unitId, const SUnitLook& look);
// The w by h crop rectangle around the head point; clamped to the frame for units with a record.
SHeadRect Db_GetUnitHeadRect(int32_t unitId, const SUnitLook& look, int32_t width, int32_t height);
// Appends one crop rectangle per pose of the unit (6 or 12) for the look's outfit.
void Db_AppendUnitHeadRects(int32_t unitId, std::vector<SHeadRect>& rects, const SUnitLook& look,
                            int32_t width, int32_t height);
