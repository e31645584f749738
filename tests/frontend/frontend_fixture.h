// The front end's tests on the null device: a screen of a chosen size, fixed-size fake fonts in
// every menu font slot, and the draw log read back as quads (corners, colour, texture, source).
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/graphics/graphics_device.h"
#include "engine/graphics/texture.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "sound/sound_requests.h"
#include "tests/support/fixed_font.h"
#include "tests/support/null_graphics.h"
#include "text/bitmap_font.h"
#include "text/font_slots.h"

namespace fetest {

using testsupport::FixedFont;

// The sound effects requested while RecordSoundEffects' hook is set, in order.
inline std::vector<int>& RecordedSoundEffects()
{
    static std::vector<int> sounds;
    return sounds;
}
// Clears the record and sets the sound request hook that fills it (the test sets it back to null).
inline void RecordSoundEffects()
{
    RecordedSoundEffects().clear();
    g_SoundRequestHook = [](ESoundRequest kind, int value, int) {
        if (kind == SOUND_REQUEST_EFFECT)
            RecordedSoundEffects().push_back(value);
    };
}

// Fonts 0..3: medium 8 x 16, large 10 x 20, larger 12 x 24, labels 10 x 22; 4 the main menu
// texts 14 x 28 and 5 the comment font 8 x 18.
inline void UseFakeMenuFonts()
{
    g_Fonts = {FixedFont(8, 16), FixedFont(10, 20), FixedFont(12, 24), FixedFont(10, 22),
               FixedFont(14, 28), FixedFont(8, 18)};
    g_FontSystemMedium = 0;
    g_FontSystemLarge = 1;
    g_FontSystemLarger = 2;
    g_FontSystemLabels = 3;
    g_FontMainMenu = 4;
    g_FontComment = 5;
}

inline void SetScreen(int w, int h)
{
    g_ResolutionWidth = w;
    g_ResolutionHeight = h;
    g_ScaleX = float(w) / 800.0f;
    g_ScaleY = float(h) / 600.0f;
}

// One textured or flat quad of the draw log: corners back on the caller's coordinates (the
// device's half-pixel shift undone), colour, texture and texture coordinates.
struct SQuad {
    float x[4], y[4];
    uint32_t colour;
    float u[4], v[4];
    IDirect3DTexture9* texture;
    float Left() const { return std::min(std::min(x[0], x[1]), std::min(x[2], x[3])); }
    float Right() const { return std::max(std::max(x[0], x[1]), std::max(x[2], x[3])); }
    float Top() const { return std::min(std::min(y[0], y[1]), std::min(y[2], y[3])); }
    float Bottom() const { return std::max(std::max(y[0], y[1]), std::max(y[2], y[3])); }
    // The source rectangle's edges in texture coordinates (0 to 1).
    float SourceLeft() const { return std::min(std::min(u[0], u[1]), std::min(u[2], u[3])); }
    float SourceRight() const { return std::max(std::max(u[0], u[1]), std::max(u[2], u[3])); }
    float SourceTop() const { return std::min(std::min(v[0], v[1]), std::min(v[2], v[3])); }
    float SourceBottom() const { return std::max(std::max(v[0], v[1]), std::max(v[2], v[3])); }
};

// The quads (two-triangle fans of 20-byte untextured, 28-byte or 36-byte textured vertices) of a
// draw log.
inline std::vector<SQuad> Quads(const std::vector<SDrawRecord>& draws)
{
    std::vector<SQuad> quads;
    for (const SDrawRecord& d : draws) {
        if (d.type != D3DPT_TRIANGLEFAN || d.vertexCount != 4 || (d.stride != 28 && d.stride != 20 && d.stride != 36))
            continue;
        SQuad q{};
        for (int i = 0; i < 4; ++i) {
            const uint8_t* p = d.bytes.data() + size_t(i) * d.stride;
            std::memcpy(&q.x[i], p, 4);
            std::memcpy(&q.y[i], p + 4, 4);
            q.x[i] += 0.5f;
            q.y[i] += 0.5f;
            std::memcpy(&q.colour, p + 16, 4);
            if (d.stride >= 28) {
                std::memcpy(&q.u[i], p + 20, 4);
                std::memcpy(&q.v[i], p + 24, 4);
            }
        }
        q.texture = d.textures[0];
        quads.push_back(q);
    }
    return quads;
}

// The quads the null device draws for `draw`.
template <typename F>
std::vector<SQuad> RecordQuads(F&& draw)
{
    D3D9_StartDrawLog(g_Device);
    draw();
    std::vector<SDrawRecord> log;
    D3D9_GetDrawLog(g_Device, log);
    D3D9_StopDrawLog(g_Device);
    return Quads(log);
}

inline IDirect3DTexture9* Device(const CTexture* t)
{
    return t ? t->GetDeviceTexture() : nullptr;
}

class NullScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testsupport::StartNullGraphics(1280, 720));
        SetScreen(1280, 720);
        UseFakeMenuFonts();
    }
    void TearDown() override
    {
        g_Fonts.clear();
        Eng_ReleaseResourceList(&g_TextureList);
        Eng_DestroyGraphics();
    }
    // The quads drawn by `draw`.
    template <typename F>
    std::vector<SQuad> Record(F&& draw)
    {
        return RecordQuads(std::forward<F>(draw));
    }
    // A loaded texture of the size (a render target, which reports itself loaded).
    static CTexture* Texture(int w, int h) { return CTexture::CreateRenderTarget(w, h, true); }
};

} // namespace fetest
