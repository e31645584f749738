/*
 * Runs two background threads, one for sound and one for streamed audio, each fed by its own ring
 * of command slots. The free functions pass calls on to two static workers: Start clears the ring
 * and launches the thread, Post fills a slot and wakes it, Run takes slots out until the stop code
 * arrives, and Stop posts that code and joins. A lock per worker guards its slots, while one
 * atomic counter shared by both tells how many threads are running.
 */
#include "engine/audio_workers.h"

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "engine/debug_log.h"

namespace {

std::atomic<int> s_Running{0};

class CAudioWorker {
public:
    explicit CAudioWorker(int32_t stopCode) : m_StopCode(stopCode) {}

    // Starts the worker's thread on `main`, which runs Run(), and waits until it runs.
    void Start(void (*main)())
    {
        // A joinable thread means the worker was started and not yet stopped, so a second Start
        // leaves the queue alone.
        if (m_Thread.joinable())
            return;
        // Resetting before the thread exists keeps a restarted worker from serving signals left
        // over from an earlier run.
        for (int i = 0; i < kAudioWorkerSlots; ++i) {
            m_Slots[i] = SAudioWorkerCommand{};
            m_Signalled[i] = false;
        }
        m_WriteIndex = 0;
        m_LastWritten = -1;
        m_Drained = true;
        std::promise<void> started;
        std::future<void> running = started.get_future();
        m_Thread = std::thread([main, started = std::move(started)]() mutable {
            // Counted before the promise is set, so the caller finds the new thread in the count
            // once Start returns.
            ++s_Running;
            started.set_value();
            main();
            --s_Running;
        });
        running.wait();
    }

    void Post(const SAudioWorkerCommand& command)
    {
        if (!m_Thread.joinable())
            return;
        {
            std::lock_guard<std::mutex> guard(m_Lock);
            m_Slots[m_WriteIndex] = command;
            m_Signalled[m_WriteIndex] = true;
            m_LastWritten = m_WriteIndex;
            // Wraps from slot 63 back to slot 0.
            m_WriteIndex = (m_WriteIndex + 1) % kAudioWorkerSlots;
            m_Drained = false;
        }
        m_Event.notify_one();
    }

    void Stop()
    {
        if (!m_Thread.joinable())
            return;
        SAudioWorkerCommand stop;
        stop.used = 1;
        stop.code = m_StopCode;
        Post(stop);
        // After the join the thread is no longer joinable, so a later Stop or Post does nothing
        // and Start can launch it again.
        m_Thread.join();
    }

    std::mutex& Lock() { return m_Lock; }
    bool IsRunning() const { return m_Thread.joinable(); }

    // Waits for any slot, lowest first; the stop code ends the loop. The game posts no other
    // command (their targets would be the worker's own sound objects, of which there are none).
    void Run()
    {
        for (;;) {
            SAudioWorkerCommand command;
            {
                std::unique_lock<std::mutex> guard(m_Lock);
                int slot = -1;
                // The flags are tested before sleeping as well, so a command posted before the
                // thread got here is not missed.
                m_Event.wait(guard, [&] {
                    for (int i = 0; i < kAudioWorkerSlots; ++i)
                        if (m_Signalled[i]) {
                            slot = i;
                            return true;
                        }
                    return false;
                });
                m_Signalled[slot] = false;
                command = m_Slots[slot];
                m_Slots[slot].used = 0;
                if (slot == m_LastWritten)
                    m_Drained = true;
            }
            if (command.used && command.code == m_StopCode)
                return;
        }
    }

private:
    int32_t m_StopCode;
    std::thread m_Thread;
    std::mutex m_Lock;
    std::condition_variable m_Event;
    SAudioWorkerCommand m_Slots[kAudioWorkerSlots];
    bool m_Signalled[kAudioWorkerSlots] = {};
    int m_WriteIndex = 0;
    int m_LastWritten = -1;
    bool m_Drained = true;
};

// A std::thread destroyed while joinable terminates the program, so a started worker must be
// stopped before static destruction.
CAudioWorker s_SoundWorker(kSoundWorkerStopCode);
CAudioWorker s_StreamWorker(kStreamWorkerStopCode);

} // namespace

// The two workers' threads.
void Eng_SoundWorkerMain()
{
    s_SoundWorker.Run();
}

void Eng_StreamWorkerMain()
{
    s_StreamWorker.Run();
}

int Eng_StartSoundWorker()
{
    Eng_DebugLog("\n============================================== Initialize DirectSound\n");
    s_SoundWorker.Start(Eng_SoundWorkerMain);
    return 1;
}

int Eng_StartStreamWorker()
{
    Eng_DebugLog("\n============================================== Initialize DirectShow(Audio)\n");
    s_StreamWorker.Start(Eng_StreamWorkerMain);
    return 1;
}

void Eng_PostSoundWorkerCommand(const SAudioWorkerCommand& command)
{
    s_SoundWorker.Post(command);
}

void Eng_PostStreamWorkerCommand(const SAudioWorkerCommand& command)
{
    s_StreamWorker.Post(command);
}

void Eng_StopSoundWorker()
{
    // Asked before Stop, since afterwards IsRunning is false and the line would not be logged.
    if (s_SoundWorker.IsRunning())
        Eng_DebugLog("\n============================================== Destroy DirectSound\n");
    s_SoundWorker.Stop();
}

void Eng_StopStreamWorker()
{
    if (s_StreamWorker.IsRunning())
        Eng_DebugLog("\n============================================== Destroy DirectShow(Audio)\n");
    s_StreamWorker.Stop();
}

void Eng_OnStreamEvent()
{
    // No streamed-audio player is ever registered: nothing to seek, loop or stop.
    std::lock_guard<std::mutex> guard(s_StreamWorker.Lock());
}

int Eng_GetRunningAudioWorkerCount()
{
    return s_Running.load();
}
