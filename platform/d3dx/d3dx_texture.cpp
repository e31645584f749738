/*
 * Turns image files held in memory into textures in three steps. The plan reads the header,
 * settles size, format and mip count, and checks them against the device's limits; decoding turns
 * the file into pixels of the planned format without needing a device; filling copies those pixels
 * into level 0 of a matching texture. The plan passes from step to step, and the later steps check
 * their input against it. JPEG data goes through libjpeg and the rest through the image decoder,
 * both giving RGBA that is resampled if needed and then packed.
 * D3DXCreateTextureFromFileInMemoryEx runs the whole sequence.
 */
#include "platform/d3dx/d3dx_texture.h"

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <jpeglib.h>

#include "platform/d3dx/image_decoder.h"

namespace {

bool IsJpeg(const uint8_t* data, size_t size)
{
    return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

// JPEG files go through libjpeg, whose decoder holds up against damaged files.
struct SJpegError {
    // Must stay the first member: OnJpegError gets a pointer to this manager and casts it to the
    // enclosing SJpegError.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// libjpeg requires that its error handler does not return, so this jumps back to the setjmp in
// DecodeJpeg, which cleans up and reports failure.
void OnJpegError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<SJpegError*>(info->err)->jump, 1);
}

// Replaces the library's message output, so warnings and traces are dropped. Damage that libjpeg
// reports as a mere warning therefore does not fail the decode.
void OnJpegMessage(j_common_ptr, int)
{
}

// Reads the size of a JPEG image, and its pixels as RGBA when `pixels` is given and the image is
// no larger than maxSide on either side.
bool DecodeJpeg(const uint8_t* data, size_t size, uint32_t& width, uint32_t& height,
                std::vector<uint8_t>* pixels, uint32_t maxSide)
{
    jpeg_decompress_struct info;
    SJpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = OnJpegError;
    error.manager.emit_message = OnJpegMessage;
    // Locals changed after setjmp are volatile or set only before it.
    volatile bool created = false;
    // Has to be set before the first libjpeg call that can fail. The jump skips C++ destructors,
    // so no local in this function may own memory through one; the pixel vector belongs to the
    // caller. While `created` is false the struct is not yet set up and must not be destroyed.
    if (setjmp(error.jump)) {
        if (created)
            jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    created = true;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || info.image_width == 0 ||
        info.image_height == 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    width = info.image_width;
    height = info.image_height;
    // Size query: the header is enough, and maxSide is not looked at.
    if (!pixels) {
        jpeg_destroy_decompress(&info);
        return true;
    }
    // Checked before the buffer is allocated, since the size comes from the file. Width and height
    // have already been handed back by now.
    if (width > maxSide || height > maxSide) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // A libjpeg-turbo extension that writes four bytes per pixel with alpha 255. It has to be set
    // after the header is read, which resets the output defaults, and before decompression starts.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    pixels->assign(size_t(width) * height * 4, 0);
    // jpeg_read_scanlines advances output_scanline, which both ends the loop and places the next
    // row.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels->data() + size_t(info.output_scanline) * width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// Smallest power of two not below v: 300 gives 512, 256 stays 256, and 0 gives 1. The second loop
// condition stops at the top bit, where another shift would give 0 and the loop would never end.
uint32_t NextPowerOfTwo(uint32_t v)
{
    uint32_t p = 1;
    while (p < v && p < 0x80000000u)
        p <<= 1;
    return p;
}

D3DXIMAGE_FILEFORMAT DetectFileFormat(const uint8_t* data, size_t size)
{
    if (size >= 8 && std::memcmp(data, "\x89PNG\r\n\x1a\n", 8) == 0)
        return D3DXIFF_PNG;
    if (size >= 2 && data[0] == 'B' && data[1] == 'M')
        return D3DXIFF_BMP;
    if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF)
        return D3DXIFF_JPG;
    // TGA has no signature at the start of the file, so it is the answer for whatever matched none
    // of the others.
    return D3DXIFF_TGA;
}

// Resamples an RGBA image with linear interpolation between pixel centres (edges clamped).
std::vector<uint8_t> Resample(const uint8_t* src, uint32_t sw, uint32_t sh, uint32_t dw,
                              uint32_t dh)
{
    std::vector<uint8_t> out(size_t(dw) * dh * 4);
    if (sw == dw && sh == dh) {
        std::memcpy(out.data(), src, out.size());
        return out;
    }
    std::vector<int> x0(dw), x1(dw);
    std::vector<float> fx(dw);
    for (uint32_t x = 0; x < dw; ++x) {
        // Maps the centre of a target pixel into source pixel positions. From 4 pixels to 2, x = 0
        // gives 0.5 × 4 / 2 − 0.5 = 0.5, an even mix of pixels 0 and 1. From 2 to 4 it gives
        // −0.25, which the clamp raises to 0.
        float s = (float(x) + 0.5f) * float(sw) / float(dw) - 0.5f;
        s = std::clamp(s, 0.0f, float(sw - 1));
        x0[x] = int(s);
        // In the last column both indices name the same pixel, so the blend never reads past the
        // row.
        x1[x] = std::min(int(sw - 1), x0[x] + 1);
        fx[x] = s - float(x0[x]);
    }
    for (uint32_t y = 0; y < dh; ++y) {
        float t = (float(y) + 0.5f) * float(sh) / float(dh) - 0.5f;
        t = std::clamp(t, 0.0f, float(sh - 1));
        int y0 = int(t), y1 = std::min(int(sh - 1), y0 + 1);
        float fy = t - float(y0);
        const uint8_t* r0 = src + size_t(y0) * sw * 4;
        const uint8_t* r1 = src + size_t(y1) * sw * 4;
        uint8_t* d = &out[size_t(y) * dw * 4];
        for (uint32_t x = 0; x < dw; ++x) {
            for (int c = 0; c < 4; ++c) {
                // Blends along x in the upper and the lower row, then along y between the two
                // results. Adding 0.5 before the cast rounds to nearest.
                float a = r0[x0[x] * 4 + c] + (r0[x1[x] * 4 + c] - r0[x0[x] * 4 + c]) * fx[x];
                float b = r1[x0[x] * 4 + c] + (r1[x1[x] * 4 + c] - r1[x0[x] * 4 + c]) * fx[x];
                d[x * 4 + c] = uint8_t(std::clamp(a + (b - a) * fy + 0.5f, 0.0f, 255.0f));
            }
        }
    }
    return out;
}

// Writes RGBA pixels into a locked level in the texture's format.
bool StorePixels(const uint8_t* rgba, uint32_t w, uint32_t h, D3DFORMAT format, uint8_t* bits,
                 int pitch)
{
    // Source rows are tightly packed, while target rows are `pitch` bytes apart. The 32-bit and
    // 8-bit formats write their bytes and continue; the 16-bit ones build v16 and break to the
    // shared store below the switch.
    for (uint32_t y = 0; y < h; ++y) {
        const uint8_t* s = rgba + size_t(y) * w * 4;
        uint8_t* d = bits + size_t(y) * size_t(pitch);
        for (uint32_t x = 0; x < w; ++x, s += 4) {
            uint32_t r = s[0], g = s[1], b = s[2], a = s[3];
            uint16_t v16 = 0;
            switch (format) {
            case D3DFMT_A8R8G8B8:
            case D3DFMT_X8R8G8B8:
                // The format names run from the high bits down, so in little-endian memory blue
                // comes first and alpha last.
                d[x * 4 + 0] = uint8_t(b);
                d[x * 4 + 1] = uint8_t(g);
                d[x * 4 + 2] = uint8_t(r);
                d[x * 4 + 3] = format == D3DFMT_X8R8G8B8 ? 0xFF : uint8_t(a);
                continue;
            case D3DFMT_R5G6B5:
                // Keeps the top 5, 6 and 5 bits: (255, 128, 0) becomes 0xF800 | 0x0400 = 0xFC00.
                v16 = uint16_t(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
                break;
            case D3DFMT_X1R5G5B5:
            case D3DFMT_A1R5G5B5:
                // One bit of alpha: 128 and above counts as opaque. The X variants here and below
                // set their unused bits to ones.
                v16 = uint16_t(((format == D3DFMT_X1R5G5B5 || a >= 128) ? 0x8000 : 0) |
                               ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3));
                break;
            case D3DFMT_A4R4G4B4:
            case D3DFMT_X4R4G4B4:
                v16 = uint16_t(((format == D3DFMT_X4R4G4B4 ? 0xF : (a >> 4)) << 12) |
                               ((r >> 4) << 8) | ((g >> 4) << 4) | (b >> 4));
                break;
            case D3DFMT_A8:
                d[x] = uint8_t(a);
                continue;
            case D3DFMT_L8:
                // The weights add up to 256, so white stays 255 after the shift.
                d[x] = uint8_t((r * 77 + g * 150 + b * 29) >> 8);
                continue;
            default:
                // Reached on the first pixel, before anything has been written, so an unsupported
                // format leaves the target untouched.
                return false;
            }
            d[x * 2 + 0] = uint8_t(v16 & 0xFF);
            d[x * 2 + 1] = uint8_t(v16 >> 8);
        }
    }
    return true;
}

} // namespace

namespace {

uint32_t ReadBigEndian32(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

// Whether a PNG's pixels decode with alpha, from its chunks before the first image data: an alpha
// colour type (4 or 6), or a transparency chunk (which the decoder reads only before the image
// data). The decoder's own header scan stops before that chunk.
bool PngHasAlpha(const uint8_t* data, size_t size, bool headerSaysAlpha)
{
    if (headerSaysAlpha)
        return true;
    // Chunks begin after the 8-byte signature. Each has a 4-byte big-endian length, a 4-byte type,
    // the data and a 4-byte checksum.
    size_t at = 8;
    while (at + 8 <= size) {
        const uint32_t length = ReadBigEndian32(data + at);
        const uint8_t* type = data + at + 4;
        if (std::memcmp(type, "IDAT", 4) == 0 || std::memcmp(type, "IEND", 4) == 0)
            return false;
        if (std::memcmp(type, "tRNS", 4) == 0)
            return true;
        // The length comes from the file and can be as large as 32 bits allow. Subtracting from
        // what remains, rather than adding to `at`, keeps the test from overflowing; the loop
        // condition guarantees that size − at − 8 is not negative.
        if (length > size - at - 8 || size - at - 8 - length < 4)
            return false;
        // 12 covers length, type and checksum: a 13-byte IHDR at offset 8 leads to the next chunk
        // at 33.
        at += 12 + size_t(length);
    }
    return false;
}

// Two channels are grey with alpha and four are RGBA; the other counts carry no alpha.
D3DFORMAT FormatOfChannels(int channels)
{
    return (channels == 2 || channels == 4) ? D3DFMT_A8R8G8B8 : D3DFMT_X8R8G8B8;
}

} // namespace

// With a null `info` this still reads the header, and so tells whether the data is a recognisable
// image.
HRESULT D3DXGetImageInfoFromFileInMemory(const void* data, size_t size, D3DXIMAGE_INFO* info)
{
    if (!data || size == 0 || size > size_t(INT_MAX))
        return D3DERR_INVALIDCALL;
    const auto* bytes = static_cast<const uint8_t*>(data);
    if (IsJpeg(bytes, size)) {
        uint32_t jw = 0, jh = 0;
        if (!DecodeJpeg(bytes, size, jw, jh, nullptr, 0))
            return D3DXERR_INVALIDDATA;
        if (info) {
            *info = D3DXIMAGE_INFO{jw, jh, 1, 1, D3DFMT_X8R8G8B8, D3DRTYPE_TEXTURE, D3DXIFF_JPG};
        }
        return D3D_OK;
    }
    SImageHeader header;
    if (!D3DX_ReadImageHeader(data, size, header))
        return D3DXERR_INVALIDDATA;
    if (info) {
        info->Width = uint32_t(header.width);
        info->Height = uint32_t(header.height);
        info->Depth = 1;
        info->MipLevels = 1;
        info->ResourceType = D3DRTYPE_TEXTURE;
        info->ImageFileFormat = DetectFileFormat(bytes, size);
        // The format of the pixels as they decode: a PNG's transparency chunk gives a grey or RGB
        // picture its alpha.
        info->Format = FormatOfChannels(header.channels);
        if (info->ImageFileFormat == D3DXIFF_PNG)
            info->Format = PngHasAlpha(bytes, size, info->Format == D3DFMT_A8R8G8B8)
                               ? D3DFMT_A8R8G8B8
                               : D3DFMT_X8R8G8B8;
    }
    return D3D_OK;
}

HRESULT D3DXPlanTextureFromFileInMemory(IDirect3DDevice9* device, const void* data, size_t size,
                                        uint32_t width, uint32_t height, uint32_t mipLevels,
                                        D3DFORMAT format, SD3DXTexturePlan* plan)
{
    if (!device || !data || size == 0 || !plan)
        return D3DERR_INVALIDCALL;
    SD3DXTexturePlan p{};
    HRESULT hr = D3DXGetImageInfoFromFileInMemory(data, size, &p.info);
    if (D3D_FAILED(hr))
        return hr;
    // Zero and D3DX_DEFAULT round the image's own side up to a power of two, so 300 becomes 512.
    // The other two markers keep 300, and an explicit size is taken as given.
    auto pick = [](uint32_t asked, uint32_t own) {
        if (asked == D3DX_DEFAULT || asked == 0)
            return NextPowerOfTwo(own);
        if (asked == D3DX_DEFAULT_NONPOW2 || asked == D3DX_FROM_FILE)
            return own;
        return asked;
    };
    p.width = pick(width, p.info.Width);
    p.height = pick(height, p.info.Height);
    // Refuse what the device cannot hold before decoding a single pixel.
    D3DCAPS9 caps{};
    device->GetDeviceCaps(&caps);
    // The image's own size is checked as well as the texture's, because the file is decoded at
    // full size before it is resampled.
    if (p.width > caps.MaxTextureWidth || p.height > caps.MaxTextureHeight ||
        p.info.Width > caps.MaxTextureWidth || p.info.Height > caps.MaxTextureHeight)
        return D3DERR_INVALIDCALL;
    p.maxSide = std::min(caps.MaxTextureWidth, caps.MaxTextureHeight);
    p.format = (format == D3DFMT_UNKNOWN || format == D3DFORMAT(D3DX_FROM_FILE)) ? p.info.Format
                                                                                 : format;
    // Direct3D takes a level count of 0 as a request for the full mip chain.
    p.mipLevels = (mipLevels == D3DX_DEFAULT || mipLevels == D3DX_FROM_FILE) ? 0 : mipLevels;
    *plan = p;
    return D3D_OK;
}

HRESULT D3DXDecodeTexturePixels(const void* data, size_t size, const SD3DXTexturePlan& plan,
                                std::vector<uint8_t>& pixels)
{
    pixels.clear();
    if (!data || size == 0 || size > size_t(INT_MAX))
        return D3DERR_INVALIDCALL;
    const uint32_t w = plan.width, h = plan.height;
    const D3DXIMAGE_INFO& found = plan.info;
    const int bpp = D3D9_FormatBytesPerPixel(plan.format);
    if (bpp == 0 || w == 0 || h == 0)
        return D3DERR_INVALIDCALL;
    std::vector<uint8_t> decoded, scaled;
    // Points into whichever of `decoded`, `image` or `scaled` holds the current pixels, so all
    // three must outlive the branches below.
    const uint8_t* rgba = nullptr;
    SDecodedImage image;
    if (found.ImageFileFormat == D3DXIFF_JPG) {
        uint32_t jw = 0, jh = 0;
        // The decoded size must equal the planned one: Resample and StorePixels compute their
        // offsets from the plan and would otherwise read outside the buffer.
        if (!DecodeJpeg(static_cast<const uint8_t*>(data), size, jw, jh, &decoded, plan.maxSide) ||
            jw != found.Width || jh != found.Height)
            return D3DXERR_INVALIDDATA;
        rgba = decoded.data();
    } else {
        if (!D3DX_DecodeImage(data, size, image) || uint32_t(image.width) != found.Width ||
            uint32_t(image.height) != found.Height)
            return D3DXERR_INVALIDDATA;
        rgba = image.rgba.get();
    }
    // Stretched to the texture's size when that is not the image's own.
    if (w != found.Width || h != found.Height) {
        scaled = Resample(rgba, found.Width, found.Height, w, h);
        rgba = scaled.data();
    }
    // Rows are packed without padding, the layout D3DXFillTexture expects when it checks the
    // vector's size.
    pixels.resize(size_t(w) * h * size_t(bpp));
    const bool stored = StorePixels(rgba, w, h, plan.format, pixels.data(), int(w) * bpp);
    if (!stored) {
        pixels.clear();
        return D3DERR_INVALIDCALL;
    }
    return D3D_OK;
}

HRESULT D3DXFillTexture(IDirect3DDevice9* device, IDirect3DTexture9* texture,
                        const SD3DXTexturePlan& plan, const std::vector<uint8_t>& pixels)
{
    if (!device || !texture)
        return D3DERR_INVALIDCALL;
    D3DSURFACE_DESC desc{};
    texture->GetLevelDesc(0, &desc);
    const uint32_t rowBytes = plan.width * uint32_t(D3D9_FormatBytesPerPixel(plan.format));
    // The copy below relies on these matches: the row length and row count come from the plan, not
    // from the texture or the vector.
    if (desc.Width != plan.width || desc.Height != plan.height || desc.Format != plan.format ||
        pixels.size() != size_t(rowBytes) * plan.height)
        return D3DERR_INVALIDCALL;
    // Default-pool textures that are not render targets cannot be locked: fill a system-memory
    // copy and send it over.
    IDirect3DTexture9* fill = texture;
    const bool staged = desc.Pool == D3DPOOL_DEFAULT;
    if (staged) {
        HRESULT hr = device->CreateTexture(plan.width, plan.height, 1, 0, plan.format,
                                           D3DPOOL_SYSTEMMEM, &fill);
        if (D3D_FAILED(hr))
            return hr;
    }
    D3DLOCKED_RECT locked{};
    // Every pixel is written: the lock need not read the old ones back.
    HRESULT hr = fill->LockRect(0, &locked, nullptr, D3DLOCK_DISCARD);
    if (D3D_SUCCEEDED(hr)) {
        // Copied row by row because the locked pitch may be larger than a row of pixels.
        for (uint32_t y = 0; y < plan.height; ++y)
            std::memcpy(static_cast<uint8_t*>(locked.pBits) + size_t(y) * size_t(locked.Pitch),
                        pixels.data() + size_t(y) * rowBytes, rowBytes);
        fill->UnlockRect(0);
    }
    if (staged) {
        // The upload runs only if the copy was filled, but the staging texture is released either
        // way, and the first failure is what the caller gets.
        if (D3D_SUCCEEDED(hr))
            hr = device->UpdateTexture(fill, texture);
        fill->Release();
    }
    return hr;
}

// On failure *texture stays null and `info` is not written. The unnamed parameters are accepted
// and ignored.
HRESULT D3DXCreateTextureFromFileInMemoryEx(IDirect3DDevice9* device, const void* data,
                                            size_t size, uint32_t width, uint32_t height,
                                            uint32_t mipLevels, uint32_t usage, D3DFORMAT format,
                                            D3DPOOL pool, uint32_t, uint32_t, D3DCOLOR,
                                            D3DXIMAGE_INFO* info, void*,
                                            IDirect3DTexture9** texture)
{
    if (!texture)
        return D3DERR_INVALIDCALL;
    *texture = nullptr;
    if (!device || !data || size == 0)
        return D3DERR_INVALIDCALL;
    SD3DXTexturePlan plan{};
    HRESULT hr = D3DXPlanTextureFromFileInMemory(device, data, size, width, height, mipLevels,
                                                 format, &plan);
    if (D3D_FAILED(hr))
        return hr;
    std::vector<uint8_t> pixels;
    // Decoding comes before the texture is created, so a damaged file costs no device resource.
    hr = D3DXDecodeTexturePixels(data, size, plan, pixels);
    if (D3D_FAILED(hr))
        return hr;
    IDirect3DTexture9* target = nullptr;
    hr = device->CreateTexture(plan.width, plan.height, plan.mipLevels, usage, plan.format, pool,
                               &target);
    if (D3D_FAILED(hr))
        return hr;
    hr = D3DXFillTexture(device, target, plan, pixels);
    if (D3D_FAILED(hr)) {
        // The new texture has not been handed out yet, so its reference has to be dropped here.
        target->Release();
        return hr;
    }
    if (info)
        *info = plan.info;
    *texture = target;
    return D3D_OK;
}

// Fills in defaults and leaves the rest to the device: a side of 0 or D3DX_DEFAULT becomes 256, an
// unknown format becomes A8R8G8B8, and default mip levels become 0, the full chain. Sizes are
// neither rounded nor checked against the device's limits here.
HRESULT D3DXCreateTexture(IDirect3DDevice9* device, uint32_t width, uint32_t height,
                          uint32_t mipLevels, uint32_t usage, D3DFORMAT format, D3DPOOL pool,
                          IDirect3DTexture9** texture)
{
    if (!texture)
        return D3DERR_INVALIDCALL;
    *texture = nullptr;
    if (!device)
        return D3DERR_INVALIDCALL;
    if (width == 0 || width == D3DX_DEFAULT)
        width = 256;
    if (height == 0 || height == D3DX_DEFAULT)
        height = 256;
    if (mipLevels == D3DX_DEFAULT)
        mipLevels = 0;
    if (format == D3DFMT_UNKNOWN)
        format = D3DFMT_A8R8G8B8;
    return device->CreateTexture(width, height, mipLevels, usage, format, pool, texture);
}
