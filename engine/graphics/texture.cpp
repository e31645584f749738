/*
 * Creates, fills, copies and frees Direct3D 9 textures, and rebuilds the unmanaged ones after a
 * device loss. A picture from the archive takes one of three ways: decoded at once, given an empty
 * device texture that a queued job fills, or only measured from its headers, with pixels made on
 * first use. Code that reads device pixels therefore goes through WaitForPixels, and code that
 * writes over them through KeepPixels, which cuts the tie to the file. CPU access uses a separate
 * system-memory copy that UploadSystemCopy sends to the device. The objects share g_TextureList,
 * the bound-texture cache and the video-memory counters.
 */
#include "engine/graphics/texture.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "engine/archive/qza_file_op.h"
#include "engine/debug_log.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/log_numbers.h"
#include "engine/graphics/rect_copy.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/texture_decode_ahead.h"
#include "engine/graphics/texture_deferred.h"
#include "engine/graphics/texture_keys.h"
#include "platform/d3dx/d3dx_texture.h"

float g_TexelInset = 0.5f;

namespace {

// The range matters as much as the power: 64 and 4096 are refused too.
bool IsAllowedPowerOfTwo(int v)
{
    return v == 128 || v == 256 || v == 512 || v == 1024 || v == 2048;
}

// 0 means the format is not handled here: CopyRectFromSurface then gives up, and CopyFromSurface
// copies no pixels.
int CheckBytesPerPixel(D3DFORMAT format)
{
    switch (format) {
    case D3DFMT_A8R8G8B8:
    case D3DFMT_X8R8G8B8:
        return 4;
    case D3DFMT_R5G6B5:
    case D3DFMT_X1R5G5B5:
    case D3DFMT_A1R5G5B5:
    case D3DFMT_A4R4G4B4:
        return 2;
    default:
        return 0;
    }
}

// The surface must not be null. If GetDesc fails, the zeroed description gives a size of 0 × 0.
void SurfaceSize(IDirect3DSurface9* surface, int& w, int& h)
{
    D3DSURFACE_DESC desc{};
    surface->GetDesc(&desc);
    w = int(desc.Width);
    h = int(desc.Height);
}

} // namespace

// n is negative when a texture goes away. The peak only rises, so it keeps the highest total
// reached.
void Eng_AddVideoMemory(int n)
{
    g_VideoMemoryUsed += n;
    if (g_VideoMemoryUsed > g_VideoMemoryPeak)
        g_VideoMemoryPeak = g_VideoMemoryUsed;
}

CTexture::CTexture()
{
    // Being in the list is what lets Eng_ReleaseTextures and Eng_RestoreTextures find this texture
    // on a device loss.
    Eng_InsertResourceFront(&g_TextureList, this);
    // The log line is left open here; in CreateRenderTarget, LogComplete's text or the error text
    // ends it.
    Eng_DebugLog("? CreateTexture / ID [0x%08X] / ", Eng_LogId(this));
}

CTexture::~CTexture()
{
    // A stage still bound to this texture lets it go, on the device too: a texture made later at
    // the same address must not pass the bound-texture cache with this one's picture.
    for (int stage = 0; stage < kCachedStages; ++stage)
        if (g_BoundTextures[stage] == this)
            Eng_SetTexture(nullptr, stage);
    // The decode queue was given this pointer, so it has to be told before the object goes.
    if (m_Pending)
        Eng_DropTextureDecode(this);
    // For a texture still tied to its file this also takes its pixels off the deferred count and
    // nulls m_DeviceTexture, so the release below acts only on the other kinds.
    ReleaseFilePixels();
    if (m_DeviceTexture)
        m_DeviceTexture->Release();
    if (m_SystemCopy)
        m_SystemCopy->Release();
    m_DeviceTexture = nullptr;
    m_SystemCopy = nullptr;
    // Takes back exactly what AddToVideoMemory added. After BecomeUnloaded the amount is 0, so
    // nothing is subtracted twice.
    Eng_AddVideoMemory(-m_CountedBytes);
    SLogFixed3 vram;
    Eng_DebugLog("? ReleaseTexture / ID [0x%08X] / [VRAM %sMB]\n", Eng_LogId(this),
                 Eng_FormatFixed3(vram, Eng_VideoMemoryMegabytes()));
    // The base destructor unlinks the texture from its list.
}

void CTexture::AddToVideoMemory()
{
    // The amount is stored, not worked out again on release, because m_Width, m_Height and
    // m_Format may have been cleared by then.
    m_CountedBytes = Eng_FormatBytesPerPixel(m_Format) * m_Height * m_Width;
    Eng_AddVideoMemory(m_CountedBytes);
}

void CTexture::LogComplete()
{
    SLogFixed3 vram;
    Eng_DebugLog("[%s] / [%dx%d] / %u KByteUse / Complete! [VRAM %sMB]\n",
                 Eng_FormatName(m_Format), m_Width, m_Height,
                 unsigned(GetByteSize() + 76) / 1024u,
                 Eng_FormatFixed3(vram, Eng_VideoMemoryMegabytes()));
}

// Decodes on the calling thread, so the pixels are there on return. With mipLevels of 2 or more
// D3DX is passed 0, which asks for the full mip chain; 0 or 1 gives a single level. Without a
// device it fails like a refused creation.
bool CTexture::CreateFromBytes(const void* bytes, size_t size, int mipLevels,
                               bool powerOfTwoCheck)
{
    IDirect3DTexture9* texture = nullptr;
    HRESULT hr = g_Device ? D3DXCreateTextureFromFileInMemoryEx(
                                g_Device, bytes, size, D3DX_DEFAULT, D3DX_DEFAULT,
                                mipLevels >= 2 ? 0 : 1, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED,
                                D3DX_DEFAULT, D3DX_DEFAULT, 0, nullptr, nullptr, &texture)
                          : D3DERR_INVALIDCALL;
    if (D3D_FAILED(hr) || !texture) {
        Eng_DebugLog("Create texture failed: %s.\n", Eng_ErrorText(hr));
        return false;
    }
    // The texture's reference passes to AcceptDeviceTexture, which releases it on refusal, so
    // nothing is freed here.
    return AcceptDeviceTexture(texture, powerOfTwoCheck);
}

// Picks the way the pixels are made. Deferral goes first, and then `bytes` may hold only the
// file's headers, which is enough for a plan but not for decoding. When decoding ahead is used,
// `bytes` is moved into the job and is empty on return.
bool CTexture::CreateFromFileBytes(std::vector<uint8_t>& bytes, int mipLevels, bool powerOfTwoCheck,
                                   const std::string& path, int descrambleMode)
{
    // LoadFromArchive tests the same two conditions before it reads headers alone; the two tests
    // must stay alike, or a cut-off file would reach the full decoder.
    if (Eng_IsTextureDeferralOn() && g_Device)
        return CreateDeferred(bytes, mipLevels, powerOfTwoCheck, path, descrambleMode);
    if (!Eng_IsTextureDecodeAheadOn() || !g_Device)
        return CreateFromBytes(bytes.data(), bytes.size(), mipLevels, powerOfTwoCheck);
    // The texture from the header; the pixels follow from a worker.
    SD3DXTexturePlan plan{};
    IDirect3DTexture9* texture = nullptr;
    HRESULT hr = D3DXPlanTextureFromFileInMemory(g_Device, bytes.data(), bytes.size(), D3DX_DEFAULT,
                                                 D3DX_DEFAULT, mipLevels >= 2 ? 0 : 1,
                                                 D3DFMT_UNKNOWN, &plan);
    if (D3D_SUCCEEDED(hr))
        hr = g_Device->CreateTexture(plan.width, plan.height, plan.mipLevels, 0, plan.format,
                                     D3DPOOL_MANAGED, &texture);
    if (D3D_FAILED(hr) || !texture) {
        Eng_DebugLog("Create texture failed: %s.\n", Eng_ErrorText(hr));
        return false;
    }
    // The size and memory checks come before the job exists, so a refused picture is never queued
    // and its bytes stay with the caller.
    if (!AcceptDeviceTexture(texture, powerOfTwoCheck))
        return false;
    auto job = std::make_shared<STextureDecodeJob>();
    job->bytes = std::move(bytes);
    job->plan = plan;
    // The texture and the queue share the job. While m_Pending is set, WaitForPixels finishes the
    // decode before anyone uses the pixels.
    m_Pending = job;
    Eng_QueueTextureDecode(this, std::move(job));
    return true;
}

namespace {

// The plan of a texture file's bytes, by the loader's rules.
HRESULT PlanFromBytes(const std::vector<uint8_t>& bytes, int mipLevels, SD3DXTexturePlan& plan)
{
    // The arguments match those of CreateFromBytes, so a deferred picture gets the same size and
    // mip levels as one loaded at once.
    return D3DXPlanTextureFromFileInMemory(g_Device, bytes.data(), bytes.size(), D3DX_DEFAULT,
                                           D3DX_DEFAULT, mipLevels >= 2 ? 0 : 1, D3DFMT_UNKNOWN,
                                           &plan);
}

// Reads the whole of an open file. The length is what the archive claims; memory it cannot have
// is a failed read (and leaves `bytes` empty).
bool ReadWholeFile(QZAFileOp& file, PHYSFS_File* handle, std::vector<uint8_t>& bytes)
{
    // The upper limit keeps the length within a signed 32-bit value and makes the cast to uint32_t
    // below exact.
    const int64_t length = file.GetLength(handle);
    if (length <= 0 || length >= int64_t(0x7FFFFFFF))
        return false;
    try {
        bytes.resize(size_t(length));
        // A short read fails but leaves `bytes` at full size; LoadFromArchive takes a non-empty
        // vector as memory it held.
        return file.Read(handle, bytes.data(), 1, uint32_t(length)) == length;
    } catch (const std::bad_alloc&) {
        bytes.clear();
        return false;
    }
}

// The bytes a deferred texture's plan needs: a PNG's chunks up to its first image data chunk,
// which the first kHeaderBytes hold in the kit's pictures, and nearly always the first
// kFirstHeadBytes (a picture without a palette). True when `bytes` (descrambled) hold them all;
// anything else (another format, chunks that run on) is read whole.
constexpr size_t kFirstHeadBytes = 512;
constexpr size_t kHeaderBytes = 4096;

// Walks the chunks from just after the 8-byte signature until it meets the image data. It never
// reads past the end: each step needs 8 bytes for the length and type, and a chunk whose data runs
// past the buffer ends the walk with false.
bool HoldsPngHeaders(const std::vector<uint8_t>& bytes)
{
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0)
        return false;
    for (size_t at = 8; at + 8 <= bytes.size();) {
        const uint8_t* chunk = bytes.data() + at;
        if (std::memcmp(chunk + 4, "IDAT", 4) == 0)
            return at > 8; // not the first chunk: the header comes first
        // The length is big-endian and counts the data only. The loop condition has ensured at + 8
        // <= size, so the subtraction below cannot wrap.
        const size_t length = (size_t(chunk[0]) << 24) | (size_t(chunk[1]) << 16) | (size_t(chunk[2]) << 8) | chunk[3];
        if (std::memcmp(chunk + 4, "IEND", 4) == 0 || length > bytes.size() - at - 8)
            return false;
        // 12 is the length field, the type and the checksum, 4 bytes each. An IHDR chunk with 13
        // data bytes at offset 8 leads to the next chunk at 8 + 12 + 13 = 33.
        at += 12 + length;
    }
    return false;
}

// Reads what a texture load needs of an open file, descrambled: its headers alone when its pixels
// are made later and they suffice, else the whole file. False as a failed whole read.
bool ReadForLoad(QZAFileOp& file, PHYSFS_File* handle, int descrambleMode, bool headersOnly,
                 std::vector<uint8_t>& bytes)
{
    const int64_t length = file.GetLength(handle);
    // Files of up to kHeaderBytes go the whole-file way below, as do lengths that ReadWholeFile
    // refuses.
    if (headersOnly && length > int64_t(kHeaderBytes) && length < int64_t(0x7FFFFFFF)) {
        // The archive unpacks what it is asked for: a short head first, then the longer one.
        std::vector<uint8_t> head;
        for (const size_t want : {kFirstHeadBytes, kHeaderBytes}) {
            const size_t had = head.size();
            head.resize(want);
            // Only the missing part is read, since the file position is already past the head: 512
            // bytes in the first round, 3584 in the second.
            const uint32_t more = uint32_t(want - had);
            if (file.Read(handle, head.data() + had, 1, more) != int64_t(more)) {
                // The partly filled head is handed over so that `bytes` is not empty, as after a
                // short read of a whole file.
                bytes = std::move(head);
                return false;
            }
            // A copy is descrambled and `head` stays as read. If the headers do not fit, the raw
            // head becomes the start of the whole file, which is descrambled in one go; working on
            // `head` itself would treat those bytes twice.
            std::vector<uint8_t> plain = head;
            Eng_ScrambleTextureBytes(plain.data(), plain.size(), descrambleMode);
            if (HoldsPngHeaders(plain)) {
                bytes = std::move(plain);
                return true;
            }
        }
        // The rest after the head, then the whole descrambled.
        try {
            bytes = std::move(head);
            bytes.resize(size_t(length));
        } catch (const std::bad_alloc&) {
            bytes.clear();
            return false;
        }
        // Both rounds have run by now, so exactly kHeaderBytes are in place: a file of 10000 bytes
        // has 5904 left to read.
        const uint32_t rest = uint32_t(length) - uint32_t(kHeaderBytes);
        if (file.Read(handle, bytes.data() + kHeaderBytes, 1, rest) != int64_t(rest))
            return false;
        Eng_ScrambleTextureBytes(bytes.data(), bytes.size(), descrambleMode);
        return true;
    }
    if (!ReadWholeFile(file, handle, bytes))
        return false;
    if (headersOnly && bytes.size() > kFirstHeadBytes) {
        // A short file is read whole (a short read is found now, as before), but planned from
        // its head as a longer one is when the head holds the headers.
        std::vector<uint8_t> head(bytes.begin(), bytes.begin() + kFirstHeadBytes);
        // The head is again a copy, so that `bytes` is still untouched when the whole has to be
        // descrambled below.
        Eng_ScrambleTextureBytes(head.data(), head.size(), descrambleMode);
        if (HoldsPngHeaders(head)) {
            bytes = std::move(head);
            return true;
        }
    }
    Eng_ScrambleTextureBytes(bytes.data(), bytes.size(), descrambleMode);
    return true;
}

// A deferred texture's file read again, quietly (the archive layer logs a damaged entry itself).
bool ReadFileAgain(const std::string& path, int descrambleMode, std::vector<uint8_t>& bytes)
{
    // Opens the file afresh and always reads it whole, since the first load may have seen only its
    // headers. The handle is closed whether or not the read succeeds.
    QZAFileOp file;
    PHYSFS_File* handle = file.Open(path, QZAFileOp::AccessRead);
    if (!handle)
        return false;
    const bool read = ReadWholeFile(file, handle, bytes);
    file.Close(handle);
    if (read)
        Eng_ScrambleTextureBytes(bytes.data(), bytes.size(), descrambleMode);
    return read;
}

// Width, height and format were given out and counted when the picture was accepted, so pixels
// made later have to fit exactly that.
bool SamePlan(const SD3DXTexturePlan& a, const SD3DXTexturePlan& b)
{
    return a.width == b.width && a.height == b.height && a.mipLevels == b.mipLevels &&
           a.format == b.format;
}

} // namespace

// Makes no device texture, yet the picture counts as loaded afterwards: AcceptPicture sets its
// size, its format and m_Loaded, and adds its full video memory. `bytes` needs to hold only the
// headers.
bool CTexture::CreateDeferred(const std::vector<uint8_t>& bytes, int mipLevels,
                              bool powerOfTwoCheck, const std::string& path, int descrambleMode)
{
    auto file = std::make_unique<STextureFile>();
    HRESULT hr = PlanFromBytes(bytes, mipLevels, file->plan);
    if (D3D_FAILED(hr)) {
        Eng_DebugLog("Create texture failed: %s.\n", Eng_ErrorText(hr));
        return false;
    }
    if (!AcceptPicture(int(file->plan.width), int(file->plan.height), file->plan.format,
                       powerOfTwoCheck))
        return false;
    file->path = path;
    file->descrambleMode = descrambleMode;
    file->mipLevels = mipLevels;
    // Set only once the picture is accepted, so a failed load has no file for WaitForPixels to
    // read.
    m_File = std::move(file);
    Eng_NoteTextureDeviceMade();
    return true;
}

// Needs m_File set and no device texture yet. On success m_File stays, so ReleaseFilePixels can
// drop the pixels and a later use can make them again. On failure the texture becomes unloaded and
// is not tried again.
void CTexture::MakeFilePixels()
{
    IDirect3DTexture9* texture = nullptr;
    // This refers into m_File, so m_File must not be reset until the last use of the plan.
    const SD3DXTexturePlan& plan = m_File->plan;
    // The file is read again (not kept: its bytes are a few megabytes over all pictures); one
    // that no longer reads or has changed its size or format does not make pixels.
    std::vector<uint8_t> bytes;
    SD3DXTexturePlan again{};
    HRESULT hr = ReadFileAgain(m_File->path, m_File->descrambleMode, bytes) &&
                         D3D_SUCCEEDED(PlanFromBytes(bytes, m_File->mipLevels, again)) &&
                         SamePlan(again, plan)
                     ? D3D_OK
                     : D3DXERR_INVALIDDATA;
    if (D3D_SUCCEEDED(hr))
        hr = g_Device ? g_Device->CreateTexture(plan.width, plan.height, plan.mipLevels, 0,
                                                plan.format, D3DPOOL_MANAGED, &texture)
                      : D3DERR_INVALIDCALL;
    if (D3D_SUCCEEDED(hr) && texture) {
        std::vector<uint8_t> pixels;
        hr = D3DXDecodeTexturePixels(bytes.data(), bytes.size(), plan, pixels);
        // The file's bytes are freed before the texture is filled, so they and the work of the
        // fill do not take up memory together.
        std::vector<uint8_t>().swap(bytes);
        if (D3D_SUCCEEDED(hr))
            hr = D3DXFillTexture(g_Device, texture, plan, pixels);
    }
    if (D3D_SUCCEEDED(hr) && texture) {
        m_DeviceTexture = texture;
        Eng_NoteTextureDeviceMade();
        // ReleaseFilePixels and KeepPixels take off the same number of bytes, which keeps the
        // count of deferred pixels balanced.
        Eng_CountTexturePixels((long long)Eng_TexturePlanBytes(plan), 1, 0);
        return;
    }
    if (texture)
        texture->Release();
    // As a load whose decoding failed leaves it; the file is no use any more.
    Eng_DebugLog("Create texture failed: %s.\n", Eng_ErrorText(D3D_FAILED(hr) ? hr : D3DERR_INVALIDCALL));
    // Dropped before BecomeUnloaded, so that nothing can start another read of a file that has
    // just failed.
    m_File.reset();
    BecomeUnloaded();
}

// Gives up the device texture of a deferred picture but keeps its size, m_Loaded and m_File, so
// the next WaitForPixels can rebuild it. False means there was nothing to give up: no file behind
// the texture, or no pixels made.
bool CTexture::ReleaseFilePixels()
{
    if (!m_File || !m_DeviceTexture)
        return false;
    // The stages let go first, so that none stays bound to a device texture this object no longer
    // owns.
    for (int stage = 0; stage < kCachedStages; ++stage)
        if (g_BoundTextures[stage] == this)
            Eng_SetTexture(nullptr, stage);
    m_DeviceTexture->Release();
    m_DeviceTexture = nullptr;
    Eng_CountTexturePixels(-(long long)Eng_TexturePlanBytes(m_File->plan), 0, 1);
    return true;
}

// Has to run before anything writes to the device texture. While m_File is set, ReleaseFilePixels
// may drop the pixels and the file's picture would come back in place of what was written.
void CTexture::KeepPixels()
{
    // This may leave a deferred texture without pixels while Eng_ArePicturesUnseen is true, hence
    // the second try below. If that try fails, m_File is gone and the method ends early.
    WaitForPixels();
    // Pictures nobody sees have none yet: what is written goes over the file's.
    if (m_File && !m_DeviceTexture && m_Loaded)
        MakeFilePixels();
    if (!m_File)
        return;
    // Its pixels are no longer the file's: they stay as they are (and are not counted as the
    // deferred textures' any more).
    Eng_CountTexturePixels(m_DeviceTexture ? -(long long)Eng_TexturePlanBytes(m_File->plan) : 0, 0, 0);
    // From here on ReleaseFilePixels returns false for this texture, and its pixels live until the
    // texture is released or unloaded.
    m_File.reset();
}

// The gate in front of the pixels. It finishes a pending decode or makes a deferred picture, and
// does little more than note the frame of use when neither is due. It is const so that
// GetDeviceTexture can call it, but it may change the object: a failed decode turns it into an
// unloaded texture.
void CTexture::WaitForPixels() const
{
    m_LastUse = Eng_GetTextureFrame();
    if (m_Pending)
        Eng_CompleteTextureDecode(const_cast<CTexture*>(this));
    else if (m_File && !m_DeviceTexture && m_Loaded && !Eng_ArePicturesUnseen())
        const_cast<CTexture*>(this)->MakeFilePixels();
}

bool CTexture::WaitUntilDrawable()
{
    // The wait comes before the test because a failed decode clears m_Loaded during it; testing
    // first could report a picture that no longer exists.
    WaitForPixels();
    return m_Loaded != 0;
}

// Copies a finished job into the device texture made at load time. The caller needs its own
// reference to the job, as the texture's is dropped at once.
void CTexture::ApplyDecodedPixels(STextureDecodeJob& job)
{
    // Cleared first, so that a WaitForPixels from here on does not wait for the job that is being
    // applied.
    m_Pending.reset();
    HRESULT hr = job.result;
    if (D3D_SUCCEEDED(hr))
        hr = m_DeviceTexture && g_Device ? D3DXFillTexture(g_Device, m_DeviceTexture, job.plan, job.pixels)
                                         : D3DERR_INVALIDCALL;
    // The swap frees the memory at once, whether or not the fill worked; clear() would keep the
    // capacity.
    std::vector<uint8_t>().swap(job.pixels);
    if (D3D_SUCCEEDED(hr))
        return;
    // As a load whose decoding failed leaves it.
    Eng_DebugLog("Create texture failed: %s.\n", Eng_ErrorText(hr));
    BecomeUnloaded();
}

// Puts the texture back to the state of a failed load, while the object itself stays valid for
// those who hold it. With width and height 0, RestoreDeviceObjects passes it over.
void CTexture::BecomeUnloaded()
{
    for (int stage = 0; stage < kCachedStages; ++stage)
        if (g_BoundTextures[stage] == this)
            Eng_SetTexture(nullptr, stage);
    if (m_DeviceTexture)
        m_DeviceTexture->Release();
    m_DeviceTexture = nullptr;
    Eng_AddVideoMemory(-m_CountedBytes);
    // Zeroed because the destructor subtracts this amount again.
    m_CountedBytes = 0;
    m_Loaded = 0;
    m_Managed = 0;
    m_Width = m_Height = m_ImageWidth = m_ImageHeight = 0;
    m_InvImageWidth = m_InvImageHeight = 0.0f;
    m_Format = D3DFMT_UNKNOWN;
}

// Takes over the caller's reference. A refused texture is released here and m_DeviceTexture is
// null again, so callers just return false.
bool CTexture::AcceptDeviceTexture(IDirect3DTexture9* texture, bool powerOfTwoCheck)
{
    m_DeviceTexture = texture;
    Eng_NoteTextureDeviceMade();
    D3DSURFACE_DESC desc{};
    texture->GetLevelDesc(0, &desc);
    if (AcceptPicture(int(desc.Width), int(desc.Height), desc.Format, powerOfTwoCheck))
        return true;
    m_DeviceTexture->Release();
    m_DeviceTexture = nullptr;
    return false;
}

// The common check for pictures with and without a device texture. It needs g_Device. Only when
// both tests pass are m_Loaded and the inverse sizes set and the memory counted, so a refusal has
// no count to undo.
bool CTexture::AcceptPicture(int width, int height, D3DFORMAT format, bool powerOfTwoCheck)
{
    m_Width = width;
    m_Height = height;
    if (powerOfTwoCheck && (!IsAllowedPowerOfTwo(m_Width) || !IsAllowedPowerOfTwo(m_Height))) {
        m_Width = m_Height = 0;
        return false;
    }
    m_ImageWidth = m_Width;
    m_ImageHeight = m_Height;
    m_Format = format;
    m_Managed = 1;
    // Video-memory check against what the device reports, in whole megabytes.
    uint32_t need = uint32_t(CheckBytesPerPixel(m_Format)) * uint32_t(m_Width) * uint32_t(m_Height);
    // Clearing the low 20 bits rounds down to whole megabytes, and 10% is added to the need. A
    // 1024 × 1024 picture of 4 bytes per pixel needs 4194304, with the margin about 4613734, so 4
    // MB available is refused and 5 MB is enough.
    uint32_t available = g_Device->GetAvailableTextureMem() & ~0xFFFFFu;
    if (!(uint32_t(float(need) * 1.1f) < available)) {
        Eng_DebugLog("Error: Maximum size exceeded.\n");
        m_Width = m_Height = 0;
        return false;
    }
    m_Loaded = 1;
    m_InvImageWidth = 1.0f / float(m_ImageWidth);
    m_InvImageHeight = 1.0f / float(m_ImageHeight);
    AddToVideoMemory();
    LogComplete();
    return true;
}

// A failed load still returns an object, with IsLoaded false, unless destroyOnFailure is set; then
// the result is null. A loaded texture may have no pixels yet.
CTexture* CTexture::LoadFromArchive(STextureLoadOptions options)
{
    auto* texture = new CTexture();
    QZAFileOp file;
    std::string fullPath = options.path + options.extension;
    Eng_DebugLog("Loading texture %s.\n", fullPath.c_str());

    PHYSFS_File* handle = file.Open(fullPath, QZAFileOp::AccessRead);
    if (!handle) {
        // The path on the same line, so that a missing picture can be found in the log.
        Eng_DebugLog("Error: Could not open texture file: %s (%s).\n", fullPath.c_str(),
                     file.GetLastError().c_str());
    } else {
        std::vector<uint8_t> bytes;
        // A texture whose pixels are made later is planned from its file's headers (the whole
        // file is read again then, and checked).
        const bool headersOnly = Eng_IsTextureDeferralOn() && g_Device;
        const bool read = ReadForLoad(file, handle, options.descrambleMode, headersOnly, bytes);
        const bool held = !bytes.empty(); // the bytes may go on to a worker below
        if (!read) {
            Eng_DebugLog("Read into memory failed.\n");
        } else {
            texture->CreateFromFileBytes(bytes, options.mipLevels, options.powerOfTwoCheck, fullPath,
                                         options.descrambleMode);
        }
        Eng_DebugLog("Closing file handle.\n");
        file.Close(handle); // a failing close logs "Close file error." itself
        if (held)
            Eng_DebugLog("Release temporary image memory data.\n");
    }
    // m_Loaded decides, not the result of CreateFromFileBytes, so a file that did not open, a
    // failed read and a refused picture all end here.
    if (!texture->m_Loaded && options.destroyOnFailure) {
        texture->Release();
        return nullptr;
    }
    return texture;
}

// Always decodes at once, as there is no archive path from which the pixels could be made later.
// Never returns null; empty input gives an unloaded texture.
CTexture* CTexture::LoadFromMemory(const void* bytes, size_t size, const std::string& name,
                                   int mipLevels, bool powerOfTwoCheck)
{
    auto* texture = new CTexture();
    Eng_DebugLog("Loading texture %s.\n", name.c_str());
    if (bytes && size > 0)
        texture->CreateFromBytes(bytes, size, mipLevels, powerOfTwoCheck);
    else
        Eng_DebugLog("Read into memory failed.\n");
    return texture;
}

// Never returns null; a failed creation gives an unloaded texture. The texture lies in the default
// pool and m_Managed is not set here, so it takes part in the device loss steps.
CTexture* CTexture::CreateRenderTarget(int width, int height, bool argb, TextureProgressFn progress)
{
    auto* texture = new CTexture();
    texture->m_ImageWidth = width;
    texture->m_ImageHeight = height;
    D3DFORMAT format = argb ? D3DFMT_A8R8G8B8
                            : (g_BackBufferFormat != D3DFMT_UNKNOWN ? g_BackBufferFormat
                                                                    : D3DFMT_X8R8G8B8);
    texture->m_Format = format;
    IDirect3DTexture9* deviceTexture = nullptr;
    HRESULT hr = width > 0 && height > 0
                     ? D3DXCreateTexture(g_Device, uint32_t(width), uint32_t(height), 1,
                                         D3DUSAGE_RENDERTARGET, format, D3DPOOL_DEFAULT,
                                         &deviceTexture)
                     : D3DERR_INVALIDCALL;
    if (D3D_FAILED(hr) || !deviceTexture) {
        Eng_DebugLog("%s\n", Eng_ErrorText(hr));
        return texture;
    }
    texture->m_DeviceTexture = deviceTexture;
    Eng_NoteTextureDeviceMade();
    if (progress)
        progress(0);
    // D3DX may adjust the size to what the device supports, so the real one is read back. If 640 ×
    // 480 became 1024 × 512, m_Width would be 1024 while m_ImageWidth stays 640 and the inverse
    // width 1/640.
    D3DSURFACE_DESC desc{};
    deviceTexture->GetLevelDesc(0, &desc);
    texture->m_Width = int(desc.Width);
    texture->m_Height = int(desc.Height);
    texture->m_Format = desc.Format;
    if (progress)
        progress(0);
    texture->m_RenderTarget = 1;
    texture->m_Loaded = 1;
    texture->m_ContentLost = 0;
    texture->m_InvImageWidth = 1.0f / float(width);
    texture->m_InvImageHeight = 1.0f / float(height);
    texture->AddToVideoMemory();
    texture->LogComplete();
    return texture;
}

// Direct3D 9 cannot reset a device while default-pool resources exist. Size, format and
// m_RenderTarget are kept, as RestoreDeviceObjects rebuilds from them, and the video-memory count
// is left as it is.
void CTexture::ReleaseDeviceObjects()
{
    if (m_DeviceTexture)
        m_DeviceTexture->Release();
    m_DeviceTexture = nullptr;
}

void CTexture::RestoreDeviceObjects()
{
    // A texture that never had a device texture (a failed load) has nothing to restore.
    if (m_DeviceTexture || m_Width <= 0 || m_Height <= 0)
        return;
    Eng_NoteTextureDeviceMade();
    HRESULT hr;
    if (m_RenderTarget) {
        hr = D3DXCreateTexture(g_Device, uint32_t(m_Width), uint32_t(m_Height), 1,
                               D3DUSAGE_RENDERTARGET, m_Format, D3DPOOL_DEFAULT, &m_DeviceTexture);
        // The new target has none of the old picture. The flag tells the owner to draw it again,
        // and stays set until ClearContentLost.
        if (D3D_SUCCEEDED(hr))
            m_ContentLost = 1;
    } else {
        // An ordinary unmanaged texture comes back with one level and gets its picture from the
        // system copy, which a device loss does not touch.
        hr = D3DXCreateTexture(g_Device, uint32_t(m_Width), uint32_t(m_Height), 1, 0, m_Format,
                               D3DPOOL_DEFAULT, &m_DeviceTexture);
        if (D3D_SUCCEEDED(hr))
            UploadSystemCopy();
    }
    if (D3D_FAILED(hr)) {
        if (m_DeviceTexture)
            m_DeviceTexture->Release();
        m_DeviceTexture = nullptr;
        m_Loaded = 0;
        m_RenderTarget = 0;
        Eng_DebugLog("%s\n", Eng_ErrorText(hr));
    }
}

// Makes a new copy with undefined contents, replacing an old one and whatever was in it. Lock,
// FillColor and the copies from surfaces need it. It has the texture's size and format, so the
// size must be known already.
bool CTexture::CreateSystemCopy()
{
    if (m_SystemCopy)
        m_SystemCopy->Release();
    m_SystemCopy = nullptr;
    if (!g_Device || m_Width <= 0 || m_Height <= 0)
        return false;
    return D3D_SUCCEEDED(g_Device->CreateTexture(uint32_t(m_Width), uint32_t(m_Height), 1, 0,
                                                 m_Format, D3DPOOL_SYSTEMMEM, &m_SystemCopy));
}

void CTexture::UploadSystemCopy()
{
    // The upload writes over the device pixels, so the tie to the file is cut first.
    KeepPixels();
    if (!m_SystemCopy || !m_DeviceTexture || !g_Device)
        return;
    // UpdateTexture moves only regions marked dirty; null marks the whole level.
    m_SystemCopy->AddDirtyRect(nullptr);
    m_DeviceTexture->AddDirtyRect(nullptr);
    HRESULT hr = g_Device->UpdateTexture(m_SystemCopy, m_DeviceTexture);
    if (D3D_FAILED(hr))
        Eng_DebugLog("%s\n", Eng_ErrorText(hr));
}

// Returns null on success, else a message in a static buffer that the next failing call
// overwrites. The surface must be lockable, have the texture's pixel format and be at least
// m_Width × m_Height, since none of this is checked here.
const char* CTexture::CopyFromSurface(IDirect3DSurface9* surface)
{
    WaitForPixels();
    static char error[256];
    if (!m_SystemCopy || !surface) {
        std::snprintf(error, sizeof error, "No system copy or surface to copy from.");
        return error;
    }
    D3DLOCKED_RECT dst{}, src{};
    if (D3D_FAILED(m_SystemCopy->LockRect(0, &dst, nullptr, 0))) {
        std::snprintf(error, sizeof error, "Cannot lock the system copy.");
        return error;
    }
    if (D3D_FAILED(surface->LockRect(&src, nullptr, 0))) {
        // The first lock has to be undone on this way out, or the system copy would stay locked.
        m_SystemCopy->UnlockRect(0);
        std::snprintf(error, sizeof error, "Cannot lock the surface.");
        return error;
    }
    int bpp = (m_Format == D3DFMT_A8R8G8B8 || m_Format == D3DFMT_X8R8G8B8) ? 4
              : CheckBytesPerPixel(m_Format) == 2                          ? 2
                                                                           : 0;
    int sw = m_Width, sh = m_Height, dw = m_ImageWidth, dh = m_ImageHeight;
    if (bpp > 0) {
        // With equal pitches and no scaling the rows lie alike in memory, so one copy takes them
        // all, padding included.
        if (src.Pitch == dst.Pitch && sw == dw && sh == dh) {
            std::memcpy(dst.pBits, src.pBits, size_t(src.Pitch) * size_t(sh));
        } else if (dw > 0 && dh > 0) {
            // Nearest-pixel scaling in 16.16 fixed point. From 256 to 128 wide the step is 131072,
            // so x = 3 reads source column 393216 >> 16 = 6. The 64-bit product keeps wide sources
            // from overflowing, and rounding the step down keeps the last column inside the
            // source.
            uint32_t stepX = uint32_t(uint64_t(sw) * 65536u / uint32_t(dw));
            uint32_t stepY = uint32_t(uint64_t(sh) * 65536u / uint32_t(dh));
            uint32_t sy = 0;
            for (int y = 0; y < dh; ++y, sy += stepY) {
                const uint8_t* srow = static_cast<const uint8_t*>(src.pBits) +
                                      size_t(sy >> 16) * size_t(src.Pitch);
                uint8_t* drow = static_cast<uint8_t*>(dst.pBits) + size_t(y) * size_t(dst.Pitch);
                uint32_t sx = 0;
                for (int x = 0; x < dw; ++x, sx += stepX)
                    std::memcpy(drow + size_t(x) * bpp, srow + size_t(sx >> 16) * bpp, size_t(bpp));
            }
        }
    }
    surface->UnlockRect();
    m_SystemCopy->UnlockRect(0);
    UploadSystemCopy();
    return nullptr;
}

int CTexture::GetWidth() const
{
    return m_Width;
}

int CTexture::GetHeight() const
{
    return m_Height;
}

int CTexture::GetImageWidth() const
{
    return m_ImageWidth;
}

int CTexture::GetImageHeight() const
{
    return m_ImageHeight;
}

float CTexture::GetInvWidth() const
{
    return m_InvImageWidth;
}

float CTexture::GetInvHeight() const
{
    return m_InvImageHeight;
}

D3DFORMAT CTexture::GetFormat() const
{
    return m_Format;
}

// The pointer is borrowed: no reference is added, and ReleaseFilePixels or a device loss can end
// it, so fetch it for each use. It may be null, for instance after a failed decode.
IDirect3DTexture9* CTexture::GetDeviceTexture() const
{
    WaitForPixels();
    return m_DeviceTexture;
}

bool CTexture::IsContentLost() const
{
    return m_ContentLost != 0;
}

void CTexture::ClearContentLost()
{
    m_ContentLost = 0;
}

bool CTexture::SetAsRenderTarget()
{
    if (!m_RenderTarget || !m_DeviceTexture || !g_Device)
        return false;
    IDirect3DSurface9* surface = nullptr;
    HRESULT hr = m_DeviceTexture->GetSurfaceLevel(0, &surface);
    if (D3D_SUCCEEDED(hr)) {
        hr = g_Device->SetRenderTarget(0, surface);
        // GetSurfaceLevel added a reference; the device holds its own on the current target, so
        // this one can go at once.
        surface->Release();
    }
    if (D3D_FAILED(hr)) {
        Eng_DebugLog("%s\n", Eng_ErrorText(hr));
        return false;
    }
    return true;
}

// Gives access to the system copy, not the device texture, so it fails without CreateSystemCopy.
// What is written shows only after UploadSystemCopy, which Unlock does not call. bits and pitch
// may be null and are left alone on failure.
bool CTexture::Lock(void** bits, int* pitch)
{
    WaitForPixels();
    if (!m_Loaded)
        return m_Locked != 0;
    D3DLOCKED_RECT locked{};
    m_Locked = m_SystemCopy && D3D_SUCCEEDED(m_SystemCopy->LockRect(0, &locked, nullptr, 0)) ? 1 : 0;
    if (m_Locked) {
        if (bits)
            *bits = locked.pBits;
        if (pitch)
            *pitch = locked.Pitch;
    }
    return m_Locked != 0;
}

void CTexture::Unlock()
{
    if (m_Locked && m_SystemCopy)
        m_SystemCopy->UnlockRect(0);
    m_Locked = 0;
}

// x, y is the place in the target; l, t, r, b is the part of this texture to copy.
void CTexture::CopyRectToRenderTarget(int x, int y, int l, int t, int r, int b)
{
    WaitForPixels();
    if (!m_Loaded || !m_DeviceTexture || !g_Device)
        return;
    IDirect3DSurface9* level = nullptr;
    IDirect3DSurface9* target = nullptr;
    if (D3D_SUCCEEDED(m_DeviceTexture->GetSurfaceLevel(0, &level)) &&
        D3D_SUCCEEDED(g_Device->GetRenderTarget(0, &target))) {
        int w, h;
        SurfaceSize(target, w, h);
        // Clipped to the size of the destination, here the render target; the copies into this
        // texture clip to m_Width and m_Height instead.
        Eng_ClipRectCopy(x, y, l, t, r, b, w, h);
        Eng_CopySurfaceRect(level, target, x, y, l, t, r, b);
    }
    // Either pointer may be set even when the other call failed, so each is released by itself.
    if (level)
        level->Release();
    if (target)
        target->Release();
}

void CTexture::CopyRectFromRenderTarget(int x, int y, int l, int t, int r, int b)
{
    // The texture is about to be written, so KeepPixels is called and not just WaitForPixels.
    KeepPixels();
    if (!m_Loaded || !m_DeviceTexture || !g_Device)
        return;
    IDirect3DSurface9* level = nullptr;
    IDirect3DSurface9* target = nullptr;
    if (D3D_SUCCEEDED(m_DeviceTexture->GetSurfaceLevel(0, &level)) &&
        D3D_SUCCEEDED(g_Device->GetRenderTarget(0, &target))) {
        Eng_ClipRectCopy(x, y, l, t, r, b, m_Width, m_Height);
        Eng_CopySurfaceRect(target, level, x, y, l, t, r, b);
    }
    if (level)
        level->Release();
    if (target)
        target->Release();
}

void CTexture::CopyRectFromBackBuffer(int x, int y, int l, int t, int r, int b)
{
    // As in CopyRectFromRenderTarget, the new picture must not be replaced by the file's later.
    KeepPixels();
    if (!m_Loaded || !m_DeviceTexture || !g_Device)
        return;
    IDirect3DSurface9* level = nullptr;
    IDirect3DSurface9* back = nullptr;
    if (D3D_SUCCEEDED(m_DeviceTexture->GetSurfaceLevel(0, &level)) && Eng_GetBackBuffer(&back)) {
        Eng_ClipRectCopy(x, y, l, t, r, b, m_Width, m_Height);
        Eng_CopySurfaceRect(back, level, x, y, l, t, r, b);
    }
    if (level)
        level->Release();
    if (back)
        back->Release();
}

// Copies through the CPU into the system copy and then uploads all of it, not just the rectangle.
// Formats must be equal, as bytes are copied without conversion.
void CTexture::CopyRectFromSurface(int x, int y, int l, int t, int r, int b, CSurface* surface)
{
    WaitForPixels();
    if (!m_Loaded || !surface || !surface->IsValid() || surface->GetFormat() != m_Format ||
        !m_SystemCopy)
        return;
    int bpp = CheckBytesPerPixel(m_Format);
    if (bpp == 0)
        return;
    Eng_ClipRectCopy(x, y, l, t, r, b, m_Width, m_Height);
    // An empty rectangle has to stop here: a negative r - l would turn into a huge size_t in the
    // copy below.
    if (r <= l || b <= t)
        return;
    D3DLOCKED_RECT dst{};
    void* srcBits = nullptr;
    int srcPitch = 0;
    if (D3D_FAILED(m_SystemCopy->LockRect(0, &dst, nullptr, 0)))
        return;
    if (surface->Lock(&srcBits, &srcPitch)) {
        // For x = 10, y = 20, l = t = 0, r = 4, b = 2 at 4 bytes per pixel, row 1 copies 16 bytes
        // from srcPitch × 1 to dst.Pitch × 21 + 40.
        for (int row = 0; row < b - t; ++row)
            std::memcpy(static_cast<uint8_t*>(dst.pBits) + size_t(dst.Pitch) * size_t(y + row) +
                            size_t(x) * bpp,
                        static_cast<uint8_t*>(srcBits) + size_t(srcPitch) * size_t(t + row) +
                            size_t(l) * bpp,
                        size_t(r - l) * bpp);
        surface->Unlock();
    }
    m_SystemCopy->UnlockRect(0);
    UploadSystemCopy();
}

// Counts two times the format's bytes per pixel, so 256 × 256 in A8R8G8B8 gives 524288.
// LogComplete prints it; the video-memory total uses m_CountedBytes instead.
int CTexture::GetByteSize() const
{
    switch (m_Format) {
    case D3DFMT_A8R8G8B8:
    case D3DFMT_X8R8G8B8:
        return m_Width * m_Height * 8;
    case D3DFMT_R5G6B5:
    case D3DFMT_X1R5G5B5:
    case D3DFMT_A1R5G5B5:
    case D3DFMT_A4R4G4B4:
        return m_Width * m_Height * 4;
    default:
        return m_Width * m_Height * 2;
    }
}

bool CTexture::IsLoaded() const
{
    return m_Loaded != 0;
}

// Writes a 24-bit bitmap from the system copy, so it returns false for a texture without one.
bool CTexture::SaveAsBitmap(const char* path)
{
    void* bits = nullptr;
    int pitch = 0;
    if (!m_Loaded || !path || !Lock(&bits, &pitch))
        return false;
    FILE* file = std::fopen(path, "wb");
    if (!file) {
        Unlock();
        return false;
    }
    // Rows are padded to whole 32-bit words, as the bitmap format requires.
    uint32_t rowBytes = (uint32_t(m_Width) * 3u + 3u) & ~3u;
    // A width of 5 has 15 bytes of pixels and is padded to 16; with a height of 2 that makes 32
    // bytes of data and a file of 86.
    uint32_t dataSize = rowBytes * uint32_t(m_Height);
    uint8_t header[54] = {};
    auto put32 = [&header](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            header[at + i] = uint8_t(v >> (8 * i));
    };
    header[0] = 'B';
    header[1] = 'M';
    put32(2, dataSize + 54);
    // The pixels start after the 14-byte file header and the 40-byte info header.
    put32(10, 54);
    put32(14, 40);
    put32(18, uint32_t(m_Width));
    put32(22, uint32_t(m_Height));
    header[26] = 1;
    header[28] = 24;
    std::fwrite(header, 1, sizeof header, file);
    std::vector<uint8_t> row(rowBytes, 0);
    // A positive height in the header means that rows are stored bottom up, so the last row is
    // written first.
    for (int y = m_Height - 1; y >= 0; --y) {
        const uint8_t* src = static_cast<const uint8_t*>(bits) + size_t(y) * size_t(pitch);
        for (int x = 0; x < m_Width; ++x) {
            uint8_t b = 0, g = 0, r = 0;
            uint16_t v = 0;
            switch (m_Format) {
            case D3DFMT_A8R8G8B8:
            case D3DFMT_X8R8G8B8:
                b = src[x * 4 + 0];
                g = src[x * 4 + 1];
                r = src[x * 4 + 2];
                break;
            case D3DFMT_R5G6B5:
                v = uint16_t(src[x * 2] | (src[x * 2 + 1] << 8));
                // Multiplying by 255 / 31 stretches 5 bits to the full range: 31 gives 255 and 16
                // gives 131.
                r = uint8_t(((v >> 11) & 31) * 255 / 31);
                g = uint8_t(((v >> 5) & 63) * 255 / 63);
                b = uint8_t((v & 31) * 255 / 31);
                break;
            case D3DFMT_A4R4G4B4:
                v = uint16_t(src[x * 2] | (src[x * 2 + 1] << 8));
                // 4 bits times 17 repeats the digit: 0xF becomes 0xFF and 8 becomes 0x88.
                r = uint8_t(((v >> 8) & 15) * 17);
                g = uint8_t(((v >> 4) & 15) * 17);
                b = uint8_t((v & 15) * 17);
                break;
            case D3DFMT_X1R5G5B5:
            case D3DFMT_A1R5G5B5:
                v = uint16_t(src[x * 2] | (src[x * 2 + 1] << 8));
                r = uint8_t(((v >> 10) & 31) * 255 / 31);
                g = uint8_t(((v >> 5) & 31) * 255 / 31);
                b = uint8_t((v & 31) * 255 / 31);
                break;
            default:
                break;
            }
            // Bitmap pixels are stored blue first. The padding bytes at the row's end keep the
            // zeros they were created with.
            row[size_t(x) * 3 + 0] = b;
            row[size_t(x) * 3 + 1] = g;
            row[size_t(x) * 3 + 2] = r;
        }
        std::fwrite(row.data(), 1, row.size(), file);
    }
    std::fclose(file);
    Unlock();
    return true;
}

// Fills the system copy only; UploadSystemCopy has to follow for the colour to reach the device.
// The alpha byte of `color` is not used.
void CTexture::FillColor(uint32_t color)
{
    if (!m_SystemCopy)
        return;
    D3DLOCKED_RECT locked{};
    if (D3D_FAILED(m_SystemCopy->LockRect(0, &locked, nullptr, 0)))
        return;
    uint32_t r = (color >> 16) & 0xFF, g = (color >> 8) & 0xFF, b = color & 0xFF;
    // Counted by pitch, so the fill runs through any padding between rows.
    size_t bytes = size_t(locked.Pitch) * size_t(m_Height);
    auto* data = static_cast<uint8_t*>(locked.pBits);
    // When the three parts are equal every byte can be the same; black makes every format's pixels
    // all zero bits, alpha included.
    if (r == g && g == b) {
        std::memset(data, int(r), bytes);
    } else {
        uint32_t word = 0;
        switch (m_Format) {
        case D3DFMT_A8R8G8B8:
        case D3DFMT_X8R8G8B8:
            word = color | 0xFF000000u;
            break;
        case D3DFMT_R5G6B5: {
            uint32_t p = ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3);
            // Two equal 16-bit pixels fill one 32-bit word. Colour 0xFF8000 packs to 0xF800 |
            // 0x0400 = 0xFC00, so the word is 0xFC00FC00.
            word = p | (p << 16);
            break;
        }
        case D3DFMT_X1R5G5B5:
        case D3DFMT_A1R5G5B5: {
            // The top bit is set, which is full alpha in A1R5G5B5 and unused in X1R5G5B5. Colour
            // 0xFF8000 gives 0xFE00.
            uint32_t p = 0x8000u | ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3);
            word = p | (p << 16);
            break;
        }
        case D3DFMT_A4R4G4B4:
        case D3DFMT_X4R4G4B4: {
            // The top four bits are set for full alpha. Colour 0xFF8000 gives 0xFF80.
            uint32_t p = 0xF000u | ((r >> 4) << 8) | ((g >> 4) << 4) | (b >> 4);
            word = p | (p << 16);
            break;
        }
        default:
            word = 0;
            break;
        }
        for (size_t i = 0; i + 4 <= bytes; i += 4)
            std::memcpy(data + i, &word, 4);
    }
    m_SystemCopy->UnlockRect(0);
}

// To be called before the device is reset. Direct3D itself brings managed-pool textures back, so
// they are passed over. The casts rely on g_TextureList holding nothing but CTexture objects.
void Eng_ReleaseTextures()
{
    for (CListBase* item = g_TextureList.first; item; item = item->GetNext()) {
        auto* texture = static_cast<CTexture*>(item);
        if (!texture->IsManaged())
            texture->ReleaseDeviceObjects();
    }
}

// To be called after the reset, when the device can create resources again. Textures whose load
// failed may come by here too; RestoreDeviceObjects skips them by their zero size.
void Eng_RestoreTextures()
{
    for (CListBase* item = g_TextureList.first; item; item = item->GetNext()) {
        auto* texture = static_cast<CTexture*>(item);
        if (!texture->IsManaged())
            texture->RestoreDeviceObjects();
    }
}
