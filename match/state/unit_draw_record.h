// One drawing of a unit on the board: its position, pose, roll and the passes of its model. The
// unit pass keeps the last ten of a player (its afterimage trail) and the last one in the player
// record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/graphics/vector_math.h"

// One pass of a unit model.
struct SUnitDrawLayer {
    int32_t blendMode = 1;
    float colour[4] = {1.0f, 1.0f, 1.0f, 1.0f}; // alpha, red, green, blue
    uint8_t shaderFlag = 0;  // 1: drawn through the tint shader at shaderLevel
    int32_t shaderLevel = -1;
    float yaw = 0.0f;        // radians
    float scale = 1.0f;
};

struct SUnitDrawRecord {
    SVector3 position{};
    int32_t pose = 0;
    int32_t pose2 = 0;
    int32_t pose3 = 0;
    float roll = 0.0f; // radians
    std::vector<SUnitDrawLayer> layers;
};

constexpr size_t kUnitTrailRecords = 10;
