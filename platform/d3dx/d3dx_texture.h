// Textures created from image files held in memory (PNG, BMP, TGA, JPEG) and empty textures, with
// the sizing rules of the classic helper library: a default size is the image's size rounded up
// to powers of two, and the image is stretched to fill it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/d3d9/d3d9.h"

constexpr uint32_t D3DX_DEFAULT = 0xFFFFFFFFu;
constexpr uint32_t D3DX_DEFAULT_NONPOW2 = 0xFFFFFFFEu;
constexpr uint32_t D3DX_FROM_FILE = 0xFFFFFFFDu;
constexpr HRESULT D3DXERR_CANNOTMODIFYINDEXBUFFER = MakeDeviceResult(2900);
constexpr HRESULT D3DXERR_INVALIDMESH = MakeDeviceResult(2901);
constexpr HRESULT D3DXERR_CANNOTATTRSORT = MakeDeviceResult(2902);
constexpr HRESULT D3DXERR_SKINNINGNOTSUPPORTED = MakeDeviceResult(2903);
constexpr HRESULT D3DXERR_TOOMANYINFLUENCES = MakeDeviceResult(2904);
constexpr HRESULT D3DXERR_INVALIDDATA = MakeDeviceResult(2905);

enum D3DXIMAGE_FILEFORMAT : uint32_t {
    D3DXIFF_BMP = 0,
    D3DXIFF_JPG = 1,
    D3DXIFF_TGA = 2,
    D3DXIFF_PNG = 3,
    D3DXIFF_UNKNOWN = 0xFFFFFFFFu,
};

struct D3DXIMAGE_INFO {
    uint32_t Width, Height, Depth, MipLevels;
    D3DFORMAT Format;
    D3DRESOURCETYPE ResourceType;
    D3DXIMAGE_FILEFORMAT ImageFileFormat;
};

// Size and format of an image file in memory without decoding its pixels (the format the pixels
// decode to: A8R8G8B8 with alpha, a grey or RGB PNG with a transparency chunk among them, else
// X8R8G8B8). D3DXERR_INVALIDDATA when the bytes are not an image of a format that is read.
HRESULT D3DXGetImageInfoFromFileInMemory(const void* data, size_t size, D3DXIMAGE_INFO* info);

// Decodes the image and creates a texture from it. width/height D3DX_DEFAULT: the image's size
// rounded up to powers of two (D3DX_DEFAULT_NONPOW2 or D3DX_FROM_FILE: the image's own size);
// mipLevels 0 or D3DX_DEFAULT: a full chain; format D3DFMT_UNKNOWN: A8R8G8B8 when the image has
// alpha, else X8R8G8B8. An image larger than the device's largest texture is refused
// (D3DERR_INVALIDCALL); bytes that are not a readable image give D3DXERR_INVALIDDATA. Filter,
// colour key and palette are accepted and not used.
HRESULT D3DXCreateTextureFromFileInMemoryEx(IDirect3DDevice9* device, const void* data,
                                            size_t size, uint32_t width, uint32_t height,
                                            uint32_t mipLevels, uint32_t usage, D3DFORMAT format,
                                            D3DPOOL pool, uint32_t filter, uint32_t mipFilter,
                                            D3DCOLOR colorKey, D3DXIMAGE_INFO* info,
                                            void* palette, IDirect3DTexture9** texture);

// The texture creation above in its three steps, so that the decoding may run on another thread:
// the plan from the file's header alone (sizes and format by the same rules, checked against the
// device's limits), the pixels decoded into level 0 in the plan's format (no device is needed),
// and a texture made from the plan filled with them. A plan that succeeds is followed by pixels
// that decode, or by D3DXERR_INVALIDDATA for a file whose header reads but whose pixels do not.
struct SD3DXTexturePlan {
    D3DXIMAGE_INFO info;
    uint32_t width, height; // of level 0
    uint32_t mipLevels;     // 0: a full chain
    D3DFORMAT format;
    uint32_t maxSide;       // the device's largest texture side
};
HRESULT D3DXPlanTextureFromFileInMemory(IDirect3DDevice9* device, const void* data, size_t size,
                                        uint32_t width, uint32_t height, uint32_t mipLevels,
                                        D3DFORMAT format, SD3DXTexturePlan* plan);
HRESULT D3DXDecodeTexturePixels(const void* data, size_t size, const SD3DXTexturePlan& plan,
                                std::vector<uint8_t>& pixels);
// The texture's level 0 must have the plan's size and format; levels below are made from it.
HRESULT D3DXFillTexture(IDirect3DDevice9* device, IDirect3DTexture9* texture,
                        const SD3DXTexturePlan& plan, const std::vector<uint8_t>& pixels);

// An empty texture (levels 0: a full chain).
HRESULT D3DXCreateTexture(IDirect3DDevice9* device, uint32_t width, uint32_t height,
                          uint32_t mipLevels, uint32_t usage, D3DFORMAT format, D3DPOOL pool,
                          IDirect3DTexture9** texture);
