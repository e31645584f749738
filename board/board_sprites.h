// Textured sprite planes: a picture of a board object or field decoration, loaded once at start-up
// as a texture and a square plane model, and drawn with the board's tilted view (-45 degrees
// about z, then +45 degrees about x). One plane serves every object that shows the picture.
#pragma once

#include <cstdint>
#include <string>

#include "engine/graphics/vector_math.h"

class CTexture;
class CModel;

struct SBoardSprite {
    CTexture* texture = nullptr;
    CModel* plane = nullptr;
};

// Loads "<path>.dat" (descrambled, one mip level) and makes a size x size plane of 2 x 2 points
// with the texture on all its materials, mesh flags 0x400. A missing picture is logged by the
// loader and the sprite stays empty (it draws nothing).
void Board_LoadSprite(SBoardSprite& sprite, const std::string& path, float size,
                      unsigned vertexLayout = 0);
// The same picture on a sphere model (radii r, r, r) instead of a plane.
void Board_LoadSphereSprite(SBoardSprite& sprite, const std::string& path, float radius, int rings,
                            int segments);
// Releases both and empties the slots; nothing for an empty sprite.
void Board_ReleaseSprite(SBoardSprite& sprite);

// How one sprite is drawn; colour and scale are left as they are unless given.
struct SSpriteDraw {
    SVector3 position{};
    bool setColour = false;
    float colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};  // alpha, red, green, blue
    bool setScale = false;
    SVector3 scale{};
    // The board's tilt (-45 degrees about z, then 45 about x), then optionally a turn about y.
    bool tilt = true;
    bool rotateY = false;
    int rotationYDegrees = 0;
    // Without the tilt: turns about x, then z, in radians.
    bool rotateXZ = false;
    float rotationX = 0.0f;
    float rotationZ = 0.0f;
    // Decorations: project the position to the screen first, store the point and skip the
    // sprite unless the projection succeeds and both coordinates are above -128.
    bool cull = false;
    int32_t* screenPoint = nullptr;  // two ints, written when culling
};

// A draw at a position with a colour (alpha, red, green, blue) and a scale on each axis.
SSpriteDraw Board_SpriteDraw(const SVector3& position, const float colour[4], const float scale[3]);
// The same with a white tint of the given alpha and one scale on all axes.
SSpriteDraw Board_SpriteDraw(const SVector3& position, float alpha, float scale);

// Returns true when the sprite was drawn.
bool Board_DrawSprite(const SBoardSprite& sprite, const SSpriteDraw& draw);

// Draws the shared 64 x 64 panel plane flat at a position in a tint (alpha, red, green, blue), then
// puts the plane's colour back to white. The colour overlays of the panels use it.
void Board_DrawPanelTint(const SVector3& position, const float colour[4]);

// Drawing state around decorations: the engine's blend mode and the depth test.
void Board_SetBlendMode(int mode);
void Board_SetDepthTest(bool on);

// Loads "<path><extension>" from the archives (descrambled in `descramble` mode, `mipLevels`
// levels); null, and a log line with the path, when it cannot be loaded.
CTexture* Board_LoadTexture(const std::string& path, const char* extension, int descramble,
                            int mipLevels);
// Drop one reference and empty the slot; nothing for an empty slot.
void Board_ReleaseTexture(CTexture*& texture);
void Board_ReleaseModel(CModel*& model);

// Counts of sprites drawn since the last reset (for tests of what a layer shows).
extern int g_BoardSpritesDrawn;
