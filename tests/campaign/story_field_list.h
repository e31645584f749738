// The kit's official field list with what drawing it needs (the field textures, the layer
// shaders, the decorations' pictures), on the device the caller started, for the story band's
// field backdrops. The caller mounts define.pak, system.pak, qzaadd.pak and shader.pak and makes
// the model list (Eng_InitModels) first.
#pragma once

#include <string>
#include <utility>

#include "board/field_flyers.h"
#include "board/field_names.h"
#include "board/field_particles.h"
#include "board/game_object.h"
#include "board/official_field_list.h"
#include "engine/archive/qza_file_op.h"
#include "engine/graphics/light.h"
#include "engine/graphics/model.h"
#include "engine/graphics/resource_list.h"
#include "engine/graphics/shader.h"
#include "engine/math_utils.h"
#include "tests/support/test_paths.h"

namespace storyfields {

inline void Load()
{
    QZAFileOp files;
    for (const auto& [archive, point] : {std::pair<const char*, const char*>{"fields.pak", "officialfieldtextures"},
                                         {"animation.pak", "animation"}})
        files.Mount(testsupport::GameDir() + "/data/" + archive, point, false);
    Eng_LoadVertexShaders();
    // Planes bake the lights into their vertex colours when they are made: white light with full
    // ambient, as the match view sets it.
    SVector3 down = Board_Vector(0.0f, -1.0f, 0.0f);
    Eng_SetAmbientLight(1.0f);
    Eng_SetLightColor(0, 1.0f, 1.0f, 1.0f);
    Eng_SetLightDirection(0, down);
    Board_LoadParticleTextures();
    Board_LoadFlyerTextures();
    Board_LoadPetalTextures();
    Board_LoadFieldNameTable();
    Board_CreateFieldList();
}

inline void Release()
{
    Board_ReleaseFieldList();
    Board_ReleaseParticleTextures();
    Board_ReleaseFlyerTextures();
    Board_ReleasePetalTextures();
    Eng_ReleaseResourceList(&g_VertexShaderList);
    Eng_ReleaseResourceList(&g_PixelShaderList);
}

} // namespace storyfields
