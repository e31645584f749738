// The pixel shaders of the unit figures: GLSL programs from sources/shaders/<name>.glsl,
// scrambled with the shader file key into data/shader.pak as <name>.dat.
#include <string>

#include "engine/graphics/shader.h"
#include "tools/datakit/kit.h"

DATAKIT_GENERATOR(unit_shaders)
{
    for (const char* name : {"BodyShader", "HairShader"}) {
        std::string bytes = kit.ReadSource(std::string("shaders/") + name + ".glsl");
        if (bytes.empty())
            continue;
        Eng_ScrambleShaderBytes(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size());
        kit.AddToArchive("data/shader.pak", std::string(name) + ".dat", std::move(bytes));
    }
}
