// The game's pixel shaders: GLSL programs from sources/shaders/<name>.glsl, one for each name of
// the match view's shader list, scrambled with the shader file key into data/shader.pak as
// <name>.dat.
#include <string>

#include "engine/graphics/shader.h"
#include "matchview/effect_assets.h"
#include "tools/datakit/kit.h"

DATAKIT_GENERATOR(pixel_shaders)
{
    for (const char* name : g_PixelShaderNames) {
        std::string bytes = kit.ReadSource(std::string("shaders/") + name + ".glsl");
        if (bytes.empty())
            continue;
        Eng_ScrambleShaderBytes(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size());
        kit.AddToArchive("data/shader.pak", std::string(name) + ".dat", std::move(bytes));
    }
}
