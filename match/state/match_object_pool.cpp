/*
 * Runs the two halves of the object pool, animatable and movable, through the same pass: update
 * the live objects, remove the finished ones, then take in the pending ones. The shared updating
 * flag sends objects added during either pass to pending, because growing a live list under its
 * loop could move its elements. The pool owns the objects through unique_ptr, so erasing one
 * deletes it.
 */
#include "match/state/match_object_pool.h"

#include <algorithm>

namespace {

template <class T>
void DeleteAll(std::vector<std::unique_ptr<T>>& list)
{
    // Deleted front to back; the list is emptied after the last.
    for (auto& object : list)
        object.reset();
    list.clear();
}

template <class T>
void JoinPending(std::vector<std::unique_ptr<T>>& live, std::vector<std::unique_ptr<T>>& pending)
{
    for (auto& object : pending)
        live.push_back(std::move(object));
    pending.clear();
}

} // namespace

void View_AddAnimatableObject(std::unique_ptr<CQZAGameObject_Animatable> object)
{
    if (!object)
        return;
    SMatchObjectPool& pool = g_MatchObjectPool;
    (pool.updating ? pool.animatablePending : pool.animatableLive).push_back(std::move(object));
}

void View_AddMovableObject(std::unique_ptr<CQZAGameObject_Movable> object)
{
    if (!object)
        return;
    SMatchObjectPool& pool = g_MatchObjectPool;
    (pool.updating ? pool.movablePending : pool.movableLive).push_back(std::move(object));
}

void View_UpdateAnimatableObjects()
{
    SMatchObjectPool& pool = g_MatchObjectPool;
    // Pending objects alone still need a pass, since only JoinPending makes them live; an
    // animatable added during the movable pass waits in pending until the next update.
    if (pool.animatableLive.empty() && pool.animatablePending.empty()) {
        pool.updating = 0;
        return;
    }
    pool.updating = 1;
    // Over the count the list had when the pass began (an object added now goes to pending).
    const size_t count = pool.animatableLive.size();
    for (size_t i = 0; i < count && i < pool.animatableLive.size(); ++i)
        pool.animatableLive[i]->Update();
    pool.updating = 0;
    auto& live = pool.animatableLive;
    // Finished objects are removed only after the loop, so its indices stay valid; the order of
    // the rest is kept.
    live.erase(std::remove_if(live.begin(), live.end(),
                              [](const std::unique_ptr<CQZAGameObject_Animatable>& o) {
                                  return o->IsFinished();
                              }),
               live.end());
    JoinPending(live, pool.animatablePending);
}

void View_UpdateMatchObjects()
{
    // The animatable half runs first, so a movable added by it joins the live list at the end of
    // this same call, without an update of its own yet.
    View_UpdateAnimatableObjects();

    SMatchObjectPool& pool = g_MatchObjectPool;
    if (pool.movableLive.empty() && pool.movablePending.empty()) {
        pool.updating = 0;
        return;
    }
    pool.updating = 1;
    const size_t count = pool.movableLive.size();
    for (size_t i = 0; i < count && i < pool.movableLive.size(); ++i)
        pool.movableLive[i]->Update();
    pool.updating = 0;
    auto& live = pool.movableLive;
    live.erase(std::remove_if(live.begin(), live.end(),
                              [](const std::unique_ptr<CQZAGameObject_Movable>& o) {
                                  return o->IsDone();
                              }),
               live.end());
    JoinPending(live, pool.movablePending);
}

void View_DrawMatchObjects()
{
    for (const auto& object : g_MatchObjectPool.animatableLive)
        object->Draw();
    for (const auto& object : g_MatchObjectPool.movableLive)
        object->Draw();
}

void View_ClearMatchObjects()
{
    SMatchObjectPool& pool = g_MatchObjectPool;
    DeleteAll(pool.animatablePending);
    DeleteAll(pool.animatableLive);
    DeleteAll(pool.movablePending);
    DeleteAll(pool.movableLive);
    // With the flag down, the next object added goes straight to its live list.
    pool.updating = 0;
}

const std::vector<std::unique_ptr<CQZAGameObject_Movable>>& View_GetMovableObjects()
{
    return g_MatchObjectPool.movableLive;
}
