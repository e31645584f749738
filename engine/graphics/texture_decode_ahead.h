// Decoding pictures ahead on worker threads while the start-up goes on loading.
//
// Between Eng_BeginTextureDecodeAhead and Eng_EndTextureDecodeAhead, a texture loaded from an
// archive is made at once from its file's header (size, format, the loaded flag and every log
// line as before), and its pixels are decoded by a worker. The main thread sends the decoded
// pixels to the device in the order the textures were loaded: whenever a load finds earlier ones
// done, before anything reads or draws a texture still waiting (it and the ones loaded before
// it), and all of them at the end. A file whose header reads but whose pixels do not decode is
// found then: its failure is logged and the texture becomes unloaded, as a failed load leaves it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/d3dx/d3dx_texture.h"

class CTexture;

// One picture's decoding: the file's bytes and plan in, the pixels and result out.
struct STextureDecodeJob {
    std::vector<uint8_t> bytes;
    SD3DXTexturePlan plan{};
    std::vector<uint8_t> pixels;
    HRESULT result = D3D_OK;
    bool done = false; // guarded by the queue's lock
};

// Starts the workers (a few, fewer than the machine's cores). Calls nest: only the outermost
// pair starts and stops them.
void Eng_BeginTextureDecodeAhead();
// Sends every texture still waiting to the device, in load order, and stops the workers.
void Eng_EndTextureDecodeAhead();
bool Eng_IsTextureDecodeAheadOn();

// For CTexture: hands a loaded texture's decoding to the workers (the texture waits for its
// pixels), sends the finished ones loaded before it, and keeps the number waiting bounded.
void Eng_QueueTextureDecode(CTexture* texture, std::shared_ptr<STextureDecodeJob> job);
// Waits for the texture's pixels and sends them, and those of every texture loaded before it.
// Nothing when it is not waiting.
void Eng_CompleteTextureDecode(CTexture* texture);
// A texture going away while it waits: dropped from the queue (its decoding runs to its end).
void Eng_DropTextureDecode(CTexture* texture);
