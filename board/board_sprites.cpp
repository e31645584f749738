/*
 * Loads textures onto plane or sphere models and draws them as sprites at board positions. Loading
 * first empties the slot, then creates the texture and the model and sets up the material. A draw
 * resets the transform, applies the colour, scale, rotation and position asked for, and may cull
 * before drawing. The models are shared between draws, so a material colour set by one draw stays
 * until another sets its own.
 */
#include "board/board_sprites.h"

#include <algorithm>

#include "board/game_object.h"

#include "engine/graphics/model.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "engine/math_utils.h"
#include "shell/board_piece_textures.h"

// Goes up only after a real draw: empty and culled sprites and panel tints are not counted.
int g_BoardSpritesDrawn = 0;

namespace {

// The sprite planes' lighting mode for the engine's mesh shaders.
constexpr int kSpriteMeshFlags = 0x400;

void FinishSprite(SBoardSprite& sprite)
{
    if (!sprite.plane)
        return;
    sprite.plane->SetMeshShaderFlags(kSpriteMeshFlags, -1);
    sprite.plane->ApplyVertexLighting(-1);
    sprite.plane->SetMaterialTexture(0, sprite.texture, -1, -1);
}

} // namespace

CTexture* Board_LoadTexture(const std::string& path, const char* extension, int descramble,
                            int mipLevels)
{
    STextureLoadOptions options(path);
    options.extension = extension;
    options.descrambleMode = descramble;
    options.powerOfTwoCheck = false;
    options.mipLevels = mipLevels;
    options.destroyOnFailure = true;
    return CTexture::LoadFromArchive(options);
}

// The slot is passed by reference so that it ends up null, and a second release of it cannot drop
// another reference.
void Board_ReleaseTexture(CTexture*& texture)
{
    if (texture)
        texture->Release();
    texture = nullptr;
}

void Board_ReleaseModel(CModel*& model)
{
    if (model)
        model->Release();
    model = nullptr;
}

void Board_LoadSprite(SBoardSprite& sprite, const std::string& path, float size,
                      unsigned vertexLayout)
{
    // Loading over a filled sprite would otherwise lose the pointers to the old texture and plane
    // without releasing them.
    Board_ReleaseSprite(sprite);
    sprite.texture = Board_LoadTexture(path, ".dat", 1, 1);
    sprite.plane = CModel::CreatePlaneWithVertexType(size, size, 2, 2, 1.0f, nullptr, vertexLayout);
    FinishSprite(sprite);
}

void Board_LoadSphereSprite(SBoardSprite& sprite, const std::string& path, float radius, int rings,
                            int segments)
{
    Board_ReleaseSprite(sprite);
    sprite.texture = Board_LoadTexture(path, ".dat", 1, 1);
    sprite.plane = CModel::CreateSphere(radius, radius, radius, rings, unsigned(segments), nullptr);
    FinishSprite(sprite);
}

void Board_ReleaseSprite(SBoardSprite& sprite)
{
    Board_ReleaseTexture(sprite.texture);
    Board_ReleaseModel(sprite.plane);
}

SSpriteDraw Board_SpriteDraw(const SVector3& position, const float colour[4], const float scale[3])
{
    SSpriteDraw draw;
    draw.position = position;
    draw.setColour = true;
    std::copy(colour, colour + 4, draw.colour);
    draw.setScale = true;
    draw.scale = Board_Vector(scale[0], scale[1], scale[2]);
    return draw;
}

SSpriteDraw Board_SpriteDraw(const SVector3& position, float alpha, float scale)
{
    // Alpha comes first in the colour, so alpha 0.5 with scale 2 gives 0.5, 1, 1, 1 and 2, 2, 2.
    const float colour[4] = {alpha, 1.0f, 1.0f, 1.0f};
    const float scales[3] = {scale, scale, scale};
    return Board_SpriteDraw(position, colour, scales);
}

bool Board_DrawSprite(const SBoardSprite& sprite, const SSpriteDraw& draw)
{
    CModel* plane = sprite.plane;
    if (!plane)
        return false;
    // The previous user of the shared plane may have turned it or moved it elsewhere.
    plane->ResetTransform();
    if (draw.setColour)
        plane->SetMaterialColor(draw.colour[0], draw.colour[1], draw.colour[2], draw.colour[3], -1);
    if (draw.setScale)
        plane->SetScale(draw.scale.x, draw.scale.y, draw.scale.z);
    // `rotateY` counts only with the tilt, `rotateXZ` only without it.
    if (draw.tilt) {
        plane->SetRotationZ(Eng_DegreesToAngle(-45));
        plane->SetRotationX(Eng_DegreesToAngle(45));
        if (draw.rotateY)
            plane->SetRotationY(Eng_DegreesToAngle(draw.rotationYDegrees));
    } else if (draw.rotateXZ) {
        plane->SetRotationX(Eng_RadiansToAngle(draw.rotationX));
        plane->SetRotationZ(Eng_RadiansToAngle(draw.rotationZ));
    }
    plane->SetPosition(draw.position.x, draw.position.y, draw.position.z);
    // Culling follows SetPosition because the projection is that of the placed plane.
    if (draw.cull) {
        SVector3 screen;
        bool projected = plane->ProjectToScreen(screen, nullptr);
        // The point is stored even if the sprite is then skipped as off screen; a failed
        // projection leaves the caller's two ints untouched.
        if (projected && draw.screenPoint) {
            draw.screenPoint[0] = int32_t(screen.x);
            draw.screenPoint[1] = int32_t(screen.y);
        }
        // The coordinates are truncated towards zero first: -127.5 becomes -127 and passes, -128.2
        // becomes -128 and is skipped. The right and bottom edges are not tested here.
        if (!projected || !(int32_t(screen.x) > -128 && int32_t(screen.y) > -128))
            return false;
    }
    plane->UpdateTransform(0.0f);
    plane->Draw();
    ++g_BoardSpritesDrawn;
    return true;
}

void Board_DrawPanelTint(const SVector3& position, const float colour[4])
{
    CModel* plane = g_PanelModels[kAreaOverlayPanelModel];
    if (!plane)
        return;
    plane->ResetTransform();
    plane->SetPosition(position.x, position.y, position.z);
    plane->SetMaterialColor(colour[0], colour[1], colour[2], colour[3], -1);
    plane->UpdateTransform(0.0f);
    plane->Draw();
    // The panel plane is shared, so a tint left on it would show in a later draw that sets no
    // colour.
    plane->SetMaterialColor(1.0f, 1.0f, 1.0f, 1.0f, -1);
}

void Board_SetBlendMode(int mode)
{
    Eng_SetBlendMode(mode);
}

void Board_SetDepthTest(bool on)
{
    Eng_SetRenderState(D3DRS_ZENABLE, on ? 1u : 0u);
}
