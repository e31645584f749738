// The picture decoder under the texture helpers, for PNG, BMP and TGA files held in memory. It
// allocates within a budget taken from the size the file's header declares, so that a damaged or
// hostile file (a compressed stream that inflates far beyond its image, say) fails to decode
// instead of taking gigabytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

struct SImageHeader {
    int width = 0;
    int height = 0;
    int channels = 0; // in the file: 1 grey, 2 grey and alpha, 3 RGB, 4 RGBA
};

struct SDecodedImage {
    int width = 0;
    int height = 0;
    std::unique_ptr<uint8_t, decltype(&std::free)> rgba{nullptr, &std::free}; // 4 bytes a pixel
};

// The size and channels of the picture without decoding its pixels; false when the bytes are
// not a PNG, BMP or TGA picture the decoder reads. A PNG with an image data chunk of no bytes is
// refused here, logged, before the decoder sees it.
bool D3DX_ReadImageHeader(const void* data, size_t size, SImageHeader& header);
// The picture's pixels as RGBA, 8 bits a channel; false (and no pixels) when it does not decode.
bool D3DX_DecodeImage(const void* data, size_t size, SDecodedImage& image);
