#include "engine/graphics/texture_decode_ahead.h"

#include <malloc.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/graphics/texture.h"

namespace {

// Textures decoded but not yet sent stay few: a load waits for the oldest beyond this many.
constexpr size_t kMaxWaiting = 8;
// The main thread makes and fills the textures; a few workers keep ahead of it.
constexpr unsigned kMaxWorkers = 3;

struct SWaiting {
    CTexture* texture;
    std::shared_ptr<STextureDecodeJob> job;
};

struct SQueue {
    std::mutex lock;
    std::condition_variable work, finished;
    std::deque<std::shared_ptr<STextureDecodeJob>> jobs; // not started yet
    std::vector<std::thread> workers;
    bool stopping = false;
    int depth = 0;
    // Main thread only: the textures waiting for their pixels, in the order they were loaded.
    std::deque<SWaiting> waiting;
};

SQueue& Queue()
{
    static SQueue queue;
    return queue;
}

void Work()
{
    SQueue& q = Queue();
    for (;;) {
        std::shared_ptr<STextureDecodeJob> job;
        {
            std::unique_lock<std::mutex> guard(q.lock);
            q.work.wait(guard, [&q] { return q.stopping || !q.jobs.empty(); });
            if (q.jobs.empty())
                return;
            job = std::move(q.jobs.front());
            q.jobs.pop_front();
        }
        job->result = D3DXDecodeTexturePixels(job->bytes.data(), job->bytes.size(), job->plan,
                                               job->pixels);
        std::vector<uint8_t>().swap(job->bytes);
        {
            std::lock_guard<std::mutex> guard(q.lock);
            job->done = true;
        }
        q.finished.notify_all();
    }
}

// Waits for the oldest waiting texture's pixels and sends them.
void SendOldest()
{
    SQueue& q = Queue();
    SWaiting oldest = std::move(q.waiting.front());
    q.waiting.pop_front();
    {
        std::unique_lock<std::mutex> guard(q.lock);
        q.finished.wait(guard, [&oldest] { return oldest.job->done; });
    }
    oldest.texture->ApplyDecodedPixels(*oldest.job);
}

bool OldestDone()
{
    SQueue& q = Queue();
    std::lock_guard<std::mutex> guard(q.lock);
    return q.waiting.front().job->done;
}

} // namespace

void Eng_BeginTextureDecodeAhead()
{
    SQueue& q = Queue();
    if (q.depth++ > 0)
        return;
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    const unsigned count = std::min(kMaxWorkers, cores - 1);
    for (unsigned i = 0; i < count; ++i)
        q.workers.emplace_back(Work);
}

void Eng_EndTextureDecodeAhead()
{
    SQueue& q = Queue();
    if (q.depth == 0 || --q.depth > 0)
        return;
    while (!q.waiting.empty())
        SendOldest();
    {
        std::lock_guard<std::mutex> guard(q.lock);
        q.stopping = true;
    }
    q.work.notify_all();
    for (std::thread& worker : q.workers)
        worker.join();
    q.workers.clear();
    q.stopping = false;
    // The workers' decoding buffers were freed in heaps of their own: hand that memory back.
    malloc_trim(0);
}

bool Eng_IsTextureDecodeAheadOn()
{
    return Queue().depth > 0;
}

void Eng_QueueTextureDecode(CTexture* texture, std::shared_ptr<STextureDecodeJob> job)
{
    SQueue& q = Queue();
    {
        std::lock_guard<std::mutex> guard(q.lock);
        q.jobs.push_back(job);
    }
    q.work.notify_one();
    q.waiting.push_back({texture, std::move(job)});
    while (!q.waiting.empty() && (q.waiting.size() > kMaxWaiting || OldestDone()))
        SendOldest();
}

void Eng_CompleteTextureDecode(CTexture* texture)
{
    SQueue& q = Queue();
    auto it = std::find_if(q.waiting.begin(), q.waiting.end(),
                           [texture](const SWaiting& w) { return w.texture == texture; });
    if (it == q.waiting.end())
        return;
    // Those loaded before it go first, so that the pixels reach the device in load order.
    for (size_t n = size_t(it - q.waiting.begin()) + 1; n > 0; --n)
        SendOldest();
}

void Eng_DropTextureDecode(CTexture* texture)
{
    SQueue& q = Queue();
    auto it = std::find_if(q.waiting.begin(), q.waiting.end(),
                           [texture](const SWaiting& w) { return w.texture == texture; });
    if (it == q.waiting.end())
        return;
    {
        std::lock_guard<std::mutex> guard(q.lock);
        q.jobs.erase(std::remove(q.jobs.begin(), q.jobs.end(), it->job), q.jobs.end());
    }
    q.waiting.erase(it);
}
