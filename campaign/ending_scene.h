// The ending (scene 13): the campaign's picture zooming out over a warm gradient with rising
// bubbles, then the credits roll. The clear is recorded on the way; a click ends it from 25
// seconds on, and it hands back to the campaign flow.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/vector_math.h"
#include "shell/base/input_records.h"

class CTexture;

struct SEndingBubble {
    uint8_t alive = 1;
    float speed = 0.0f;
    float scale = 1.0f;
    float x = 0.0f;
    float y = 0.0f;
    float alpha = 1.0f;
};

struct SEnding {
    int32_t state = 0; // 100 running, 900 fading out
    int32_t counter = 0;
    SInputState input;
    CTexture* picture = nullptr;
    uint8_t recorded = 0;
    std::vector<SEndingBubble> bubbles;
    std::vector<SVector3> rollPlacements; // width, start y, height
    std::vector<SVector3> rollSources;    // the rectangle's corner in the roll texture
};
extern SEnding g_Ending;

void Story_UpdateEnding();
void Story_EnterEnding();
void Story_DrawEnding();

// The ending picture of a stage ("ending/toren" for any stage without its own).
std::string Story_GetEndingPicture(int32_t stage);
// The 2048 x 1536 pictures' destination height on a screen (taller than the screen when wide).
int Story_GetEndingPictureHeight(int w, int h);
// The line a roll entry is at for a counter.
int Story_GetRollLine(size_t entry, int32_t counter, int h);
