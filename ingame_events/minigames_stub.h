// Stand-ins for the in-match minigames until the minigames are built (docs/stubs.md): the objects
// as the match state constructs them, with the virtual operations in their order and bodies that do
// nothing (no minigame runs, none is ever finished). The card shuffle is built: its header comes in.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "ingame_events/minigame_card_shuffle.h"
#include "match/state/minigame_base.h"

class CMinigame_MemoryMatch : public CMinigame_Base {
public:
    ~CMinigame_MemoryMatch() override = default;
    void Start() override {}
    void Update() override {}
    void Draw() override {}

    std::vector<int32_t> m_Cards;
    std::vector<int32_t> m_Open;
    std::map<int32_t, int32_t> m_Pairs;
    std::vector<int32_t> m_Found;
    std::vector<int32_t> m_Order;
};

class CMinigame_Roulette_Wheel {
public:
    virtual ~CMinigame_Roulette_Wheel() = default;
    std::vector<int32_t> m_Slots;
};

class CMinigame_Roulette : public CMinigame_Base {
public:
    ~CMinigame_Roulette() override = default;
    void Start() override {}
    void Update() override {}
    void Draw() override {}

    CMinigame_Roulette_Wheel m_Wheel;
    // Per roulette level 0..2: the target count and the time for it (milliseconds).
    int32_t m_TargetCounts[3] = {4, 6, 9};
    float m_TargetTimes[3] = {3000.0f, 2500.0f, 2000.0f};
};

class CMinigame_WhackBombo : public CMinigame_Base {
public:
    ~CMinigame_WhackBombo() override = default;
    void HandleInput(const SInputState&) override {}
    void Start() override {}
    void Update() override {}
    void Draw() override {}
};
