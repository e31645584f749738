// The room's button that switches the match between a standard match and a co-op boss battle:
// one of two faces, a slow breath while the pointer is over it, and a 200 ms horizontal flip to
// the other face on a click. The main menu makes the one instance; the room places, updates and
// draws it and reads its face.
#pragma once

#include <cstdint>
#include <memory>

#include "frontend/ui/button.h"

constexpr float kGameModeFlipMs = 200.0f;

class CQZAGameModeButton : public CButton {
public:
    CQZAGameModeButton() = default;

    // A shadow 3 pixels down and right in 0x40000000, then the button in white.
    void Draw() override;
    // The face of the current game mode (co-op for game mode 3), scale 0.7, pivot at the centre.
    void Load() override;
    void Update(const SInputState& input) override;

    void SetAnimatedFlip(int on) { m_AnimatedFlip = on ? 1 : 0; }
    // 0 standard, 1 co-op: during a flip, the face being shown.
    int32_t GetFace() const { return m_Face; }
    bool IsFlipping() const { return m_Flipping != 0; }
    float GetAnimationTime() const { return m_AnimationTime; }
    float GetTimeSinceLoad() const { return m_TimeSinceLoad; }

private:
    // Whether this machine may change the match type now.
    static bool MayChangeMode();
    void BindFace(int32_t face);

    int32_t m_Loaded = 0;
    int32_t m_Flipping = 0;
    int32_t m_AnimatedFlip = 1;
    float m_TimeSinceLoad = 0.0f;
    float m_AnimationTime = 0.0f;
    int32_t m_Face = 0;
    int32_t m_FaceAtFlipStart = 0;
    float m_BaseScale = 0.7f;
};

extern std::unique_ptr<CQZAGameModeButton> g_GameModeButton;
