// The shader files: GLSL programs from sources/shaders/<name>.glsl, scrambled with the shader
// file key into data/shader.pak (mounted at "shaders") as <name>.dat.
#include <string>

#include "engine/graphics/shader.h"
#include "tools/datakit/kit.h"

namespace {

// The engine's three vertex shaders, loaded at start-up in this order.
const char* const kShaderNames[] = {"DefaultVS", "LightNormalVS", "DefaultFogVS"};

} // namespace

DATAKIT_GENERATOR(shaders)
{
    for (const char* name : kShaderNames) {
        std::string bytes = kit.ReadSource(std::string("shaders/") + name + ".glsl");
        if (bytes.empty())
            continue;
        Eng_ScrambleShaderBytes(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size());
        kit.AddToArchive("data/shader.pak", std::string(name) + ".dat", std::move(bytes));
    }
}
