// A flake of snow that floats on the board and flies to a player: on arrival with an owner it moves
// the owner's shown snow up by its amount, with a sound, the gain text and a sparkle. Without an
// owner it swings through its end point until someone hands it out or deletes it.
#pragma once

#include <cstdint>

#include "board/game_object.h"

class CTexture;

class CQZAGameObject_SnowCurrency : public CQZAGameObject_Movable {
public:
    CQZAGameObject_SnowCurrency(int32_t owner, int32_t amount, const SVector3& start,
                                const SVector3& end, float speed, float acceleration, bool bright);
    void Update() override;
    void Draw() override;

    int32_t GetAmount() const { return m_Amount; }
    void SetOwner(int32_t owner) { m_Owner = owner; }
    int32_t GetOwner() const { return m_Owner; }
    // A bright flake fades in only after its first second; a dim one starts at half its alpha.
    bool IsBright() const { return m_Bright != 0; }
    float GetAlpha() const { return m_Colour[0]; }
    float GetMaxAlpha() const { return m_MaxAlpha; }

    static void LoadGraphics();
    static void ReleaseGraphics();
    // Slots 0 and 1 hold the two flake pictures (null when not loaded).
    static CTexture* GetTexture(int n);
    // The sparkle at the end point of an arrived flake (the match's effect particles, installed by
    // the start-up; none without).
    static void SetArrivalSparkle(void (*sparkle)(const SVector3& at));

private:
    int32_t m_Owner;
    int32_t m_Amount;
    int32_t m_Variant;
    uint8_t m_Bright;
    float m_Colour[4] = {0.0f, 1.0f, 1.0f, 1.0f}; // alpha, red, green, blue
    float m_MaxAlpha = 1.0f;
};
