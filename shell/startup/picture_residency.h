// When the pictures decoded on first use (engine/graphics/texture_deferred.h) let their pixels go
// again: a second into a new scene, those the new scene has not drawn (the last scene's own), and
// every ten seconds those no frame drew for ten seconds (a battle's screen, an event's pictures).
// They are decoded again when next drawn.
#pragma once

#include <cstdint>

// Frames into a scene after which the last scene's pictures go.
constexpr uint32_t kSceneSettleFrames = 60;
// Frames a picture may go undrawn before its pixels go.
constexpr uint32_t kPictureIdleFrames = 600;

// Once a frame, before its updates: advances the frame count the pictures' uses are stamped with
// and lets the pixels go by the rules above.
void Game_ReleaseIdlePictures();
