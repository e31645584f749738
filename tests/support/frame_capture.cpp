/*
 * Saves an RGBA picture as a PNG in the build folder's frames directory, which it creates when
 * needed.
 */
#include "tests/support/frame_capture.h"

#include <filesystem>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "tests/support/test_paths.h"

namespace testsupport {

std::string SaveFramePng(const std::string& name, int width, int height,
                         const std::vector<uint8_t>& rgba)
{
    std::filesystem::path dir = std::filesystem::path(BuildDir()) / "frames";
    std::filesystem::create_directories(dir);
    std::string path = (dir / (name + ".png")).string();
    // A 640 by 480 frame needs 1228800 bytes; with fewer, nothing is written and the path is still
    // returned.
    if (width > 0 && height > 0 && rgba.size() >= size_t(width) * size_t(height) * 4)
        stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4);
    return path;
}

} // namespace testsupport
