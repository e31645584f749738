#include "match/state/match_object_pool_record.h"

SMatchObjectPool g_MatchObjectPool;

namespace {

template <class T>
void DeleteAll(std::vector<std::unique_ptr<T>>& list)
{
    // Deleted front to back; the list is emptied after the last.
    for (auto& object : list)
        object.reset();
    list.clear();
}

} // namespace

SMatchObjectPool::~SMatchObjectPool()
{
    DeleteAll(movableLive);
    DeleteAll(movablePending);
    DeleteAll(animatableLive);
    DeleteAll(animatablePending);
}
