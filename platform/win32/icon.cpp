/*
 * Makes window icons as blocks of RGBA pixels, read from a picture file or drawn in code, and
 * passes them to the window. Win32_LoadIconImage tries the file first and falls back to
 * Win32_LoadIcon. The caller owns the handle it gets and releases it with Win32_DestroyIcon.
 */
#include "platform/win32/icon.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/d3dx/image_decoder.h"
#include "platform/win32/window.h"

std::string g_Win32IconFolder = "icons";

struct SIconHandle {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> rgba; // bytes R, G, B, A in memory order
};

namespace {

// The game's icon: a die face in the game's colours, drawn in code.
void DrawProgramIcon(SIconHandle& icon)
{
    icon.width = icon.height = 16;
    // Zero is fully transparent; the loops below start at 1 and stop at 14, so the outermost ring
    // of pixels stays clear.
    icon.rgba.assign(16 * 16, 0);
    auto pixel = [](uint8_t r, uint8_t g, uint8_t b) {
        // Red goes into the lowest byte, which a little-endian machine stores first.
        return uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16) | 0xFF000000u;
    };
    const uint32_t face = pixel(0x2E, 0x6B, 0xD8), edge = pixel(0x12, 0x2A, 0x5C),
                   pip = pixel(0xFF, 0xFF, 0xFF);
    for (int y = 1; y < 15; ++y)
        for (int x = 1; x < 15; ++x)
            icon.rgba[size_t(y * 16 + x)] = (x == 1 || y == 1 || x == 14 || y == 14) ? edge : face;
    const int pips[5][2] = {{4, 4}, {10, 4}, {7, 7}, {4, 10}, {10, 10}};
    for (const auto& p : pips)
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                icon.rgba[size_t((p[1] + dy) * 16 + p[0] + dx)] = pip;
}

} // namespace

HICON Win32_LoadIcon(int resourceId)
{
    if (resourceId != 100)
        return nullptr;
    auto* icon = new SIconHandle;
    DrawProgramIcon(*icon);
    return icon;
}

HICON Win32_LoadIconImage(int resourceId, int width, int height)
{
    const std::string path = g_Win32IconFolder + "/" + std::to_string(resourceId) + ".png";
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    SDecodedImage image;
    const bool decoded = D3DX_DecodeImage(bytes.data(), bytes.size(), image);
    const int w = image.width, h = image.height;
    // The picture is not scaled: one of another size is reported and not used.
    if (decoded && w == width && h == height) {
        const uint8_t* pixels = image.rgba.get();
        auto* icon = new SIconHandle;
        icon->width = w;
        icon->height = h;
        icon->rgba.resize(size_t(w) * size_t(h));
        for (size_t i = 0; i < icon->rgba.size(); ++i)
            icon->rgba[i] = uint32_t(pixels[4 * i]) | (uint32_t(pixels[4 * i + 1]) << 8) |
                            (uint32_t(pixels[4 * i + 2]) << 16) | (uint32_t(pixels[4 * i + 3]) << 24);
        return icon;
    }
    if (decoded)
        std::fprintf(stderr, "Icon %s is %d x %d, not %d x %d.\n", path.c_str(), w, h, width, height);
    // The built-in icon is 16 by 16 whatever size was asked for, so callers must not rely on the
    // requested size.
    return Win32_LoadIcon(resourceId);
}

void Win32_SetWindowIconHandle(HWND window, HICON icon)
{
    // A null icon, as from a failed load, leaves the window's icon unchanged.
    if (icon)
        Win32_SetWindowIcon(window, icon->rgba.data(), icon->width, icon->height);
}

void Win32_DestroyIcon(HICON icon)
{
    delete icon;
}
