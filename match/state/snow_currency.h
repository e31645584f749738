// A flake of snow flying from a panel to the player who collected it.
#pragma once

#include <cstdint>

#include "board/game_object.h"

class CQZAGameObject_SnowCurrency : public CQZAGameObject_Movable {
public:
    CQZAGameObject_SnowCurrency(int32_t owner, int32_t amount, const SVector3& start,
                                const SVector3& end, float speed, float acceleration, bool bright);
    // Flies to its end point; on arrival with an owner it is finished.
    void Update() override;
    void Draw() override {}

    int32_t GetAmount() const { return m_Amount; }
    void SetOwner(int32_t owner) { m_Owner = owner; }
    int32_t GetOwner() const { return m_Owner; }
    // The brighter flake of the two kinds (for its drawing).
    bool IsBright() const { return m_Bright != 0; }

private:
    int32_t m_Owner;
    int32_t m_Amount;
    uint8_t m_Bright;
};
