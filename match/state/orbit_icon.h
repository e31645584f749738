// A card icon circling a unit while the player holds the card or its status effect.
#pragma once

#include <cstdint>

struct SOrbitIcon {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float drawValues[4] = {0.0f, 0.0f, 0.0f, 0.0f}; // the drawing's own values
    float rotation = 0.0f;                          // degrees
    float spare0 = 0.0f;
    float spare1 = 0.0f;
    uint8_t rising = 0;
    float zStep = 0.1f;
    float scale = 1.0f;
    float angle = 0.0f; // radians
    float angularSpeed = 0.0f;
    int32_t cardId = 0;
};
