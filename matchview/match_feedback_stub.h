// Stand-ins for the feedback the match rules start in the match presentation, until it is built
// (docs/stubs.md): popups, pickup sprites and the message bubble. Nothing is drawn; each request
// is counted and the last one kept, so that headless runs and tests can see what the rules asked for. Pickup sprites arrive at the next
// View_UpdatePickupSprites, raising their owner's shown counter as the real ones do on arrival.
#pragma once

#include <cstdint>
#include <vector>

#include "board/game_object.h"

struct SMessagePopupRequest {
    int32_t kind = -1;
    int32_t value = -1;
    int32_t player = -1;
    SVector3 position = Board_Vector(0.0f, 0.0f, 0.0f);
    int32_t mode = 0;
    int32_t lifetime = 0;
};

struct SPickupSprite {
    int32_t motion = 0;
    int32_t owner = -1;
    float x = 0.0f, y = 0.0f;
    int32_t itemType = 0; // 0 star, 1..6 chocolate, 7 and 8 snow
};

struct SGameMessageRequest {
    int32_t messageId = -1;
    int32_t x = 0, y = 0;
    int32_t duration = 0;
    int32_t player = -1;
};

struct SMatchFeedbackLog {
    std::vector<SMessagePopupRequest> popups;
    std::vector<SPickupSprite> pickups; // flying
    int32_t pickupsSpawned = 0;
    SGameMessageRequest lastMessage;
    int32_t messagesShown = 0;
    int32_t bubbleDuration = -1;
    int32_t clears = 0; // the clears of sprites, confetti and popups
    int32_t lastFieldEvent = 0;
    int32_t fieldEventBanners = 0;
    int32_t starConfetti = 0;
};
extern SMatchFeedbackLog g_MatchFeedback;

void View_AddMessagePopup(int32_t kind, int32_t value, int32_t player, float x, float y, float z, int32_t mode,
                          int32_t lifetime, bool lifetimeInMs);
void View_SpawnPickupSprite(int32_t motion, int32_t owner, float screenX, float screenY, int32_t itemType);
// The flying sprites arrive: stars (motion 100) raise their owner's shown stars, chips its shown
// chips and snow its shown snow, each by one and never above the real counter.
void View_UpdatePickupSprites();
void View_ClearPickupSprites();
void View_ClearStarConfetti();
void View_ClearMessagePopups();
void View_HideMessageBubble();
void View_ShowGameMessage(int32_t messageId, int32_t x, int32_t y, int32_t duration, bool replace, int32_t player);
void View_SetMessageBubbleDuration(int32_t frames);
// The board event's banner (its name between the event prefix and suffix texts).
void View_ShowFieldEventMessage(int32_t eventId, int32_t x, int32_t y, int32_t duration, bool flag);
// Replaces the star confetti with n particles.
void View_SpawnStarConfetti(int32_t n);
