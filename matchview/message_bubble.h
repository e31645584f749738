// The match's one message bubble: a speech box with one line of text at a screen position for a
// number of match updates, optionally following one player's unit above its head. The three-part
// speech box is shared with other screens (View_DrawMessageBox).
#pragma once

#include <cstdint>
#include <string>

#include "text/text_object.h"

class CTexture;

struct SMessageBubble {
    bool visible = false;
    int32_t updatesShown = 0;
    int32_t end = 0; // 0 or less: stays until replaced or hidden
    STextObject text;
    int32_t followedPlayer = -1;
    float lift = 0.0f; // added, divided by the view scale, to y while following
    float x = 0.0f, y = 0.0f;
};

extern SMessageBubble g_MessageBubble;
// system/game_sys_menu, the speech box's sheet.
extern CTexture*& g_GameSystemMenuSkin;

// Shows game message `id` (312: `customText`) unless the bubble is visible and `force` is clear.
void View_ShowGameMessage(int32_t id, float x, float y, int32_t duration, bool force, int32_t followedPlayer = -1,
                          float lift = 0.0f, const std::string& customText = std::string());
// The announcement of field event `eventId`: the event prefix, the event's name, the suffix.
void View_ShowFieldEventMessage(int32_t eventId, float x, float y, int32_t duration, bool force);
// The bubble closes after n more updates.
void View_SetMessageBubbleDuration(int32_t n);
void View_HideMessageBubble();
void View_UpdateMessageBubble();
void View_DrawMessageBubble();
// The speech box: left cap, a middle `middleWidth` wide and the mirrored right cap, 56 high from
// `top` (28 higher when raised).
void View_DrawMessageBox(float left, float top, float middleWidth, bool raised);

// The bubble height of a unit's figure (20 for an unknown unit) and its hit-flash size (256).
int32_t Game_GetUnitBubbleHeight(int32_t unitId);
int32_t Game_GetUnitFlashSize(int32_t unitId);
