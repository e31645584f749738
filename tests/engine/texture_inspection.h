// Looking at loaded textures in the engine tests: what a texture holds (read from its device
// texture), the log without addresses and memory figures, and the test pictures every way of
// loading must treat alike.
#pragma once

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/graphics_fixture.h"

struct SLoaded {
    bool loaded;
    int width, height;
    D3DFORMAT format;
    std::vector<uint8_t> pixels;
};

inline SLoaded Inspect(CTexture* t)
{
    SLoaded out{t->IsLoaded(), t->GetWidth(), t->GetHeight(), t->GetFormat(), {}};
    D3DLOCKED_RECT locked{};
    if (t->GetDeviceTexture() &&
        D3D_SUCCEEDED(t->GetDeviceTexture()->LockRect(0, &locked, nullptr, D3DLOCK_READONLY))) {
        const auto* bits = static_cast<const uint8_t*>(locked.pBits);
        out.pixels.assign(bits, bits + size_t(locked.Pitch) * size_t(t->GetHeight()));
        t->GetDeviceTexture()->UnlockRect(0);
    }
    return out;
}

// The log with the objects' addresses and the memory figures taken out.
inline std::string Normalised(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return std::regex_replace(std::regex_replace(text.str(), std::regex("0x[0-9A-F]{8}"), "ID"),
                              std::regex("VRAM [0-9.]+MB"), "VRAM");
}

// Test pictures (name, descrambling mode): every format, both keys, odd and wide sizes, and the
// files that do not load.
inline const std::pair<const char*, int> kInspectedPictures[] = {
    {"quadrants", 1},     {"odd_size", 1}, {"quadrants_bmp", 1}, {"quadrants_tga", 1},
    {"quadrants_jpg", 1}, {"quadrants_b", 2}, {"mask", 1},       {"wide", 1},
    {"missing", 1},       {"empty", 1},     {"not_image", 1},    {"quadrants", 0}};
