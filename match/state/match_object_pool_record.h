// The match's pool of short-lived board objects that belong to no panel and no sequence (star
// clouds, snowballs, their hit effects and chunks): the pool owns what it is given; objects handed
// over during a pass wait in a pending list and join the live list when the pass is over
// (match/state/match_object_pool.h adds, updates and draws them).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/game_object.h"

struct SMatchObjectPool {
    uint8_t updating = 0; // 1 while a pass calls the objects' updates
    std::vector<std::unique_ptr<CQZAGameObject_Animatable>> animatablePending;
    std::vector<std::unique_ptr<CQZAGameObject_Animatable>> animatableLive;
    std::vector<std::unique_ptr<CQZAGameObject_Movable>> movablePending;
    std::vector<std::unique_ptr<CQZAGameObject_Movable>> movableLive;

    SMatchObjectPool() = default;
    SMatchObjectPool(const SMatchObjectPool&) = delete;
    SMatchObjectPool& operator=(const SMatchObjectPool&) = delete;
    // Deletes the movable live, movable pending, animatable live and animatable pending objects,
    // in that order.
    ~SMatchObjectPool();
};

// A member of the match state (g_MatchState.matchObjectPool).
extern SMatchObjectPool g_MatchObjectPool;
