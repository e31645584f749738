// The engine's two audio worker threads (sound and streamed audio). Each serves a 64-slot command
// queue for the whole run; the game posts nothing to them, so the only command they ever receive
// is their stop command at engine shutdown.
#pragma once

#include <cstdint>

// One command slot: used flag, command code, target object (none for the stop command), arguments.
struct SAudioWorkerCommand {
    int32_t used = 0;
    int32_t code = 0;
    void* target = nullptr;
    uint8_t arguments[256] = {};
};

constexpr int kAudioWorkerSlots = 64;
constexpr int32_t kSoundWorkerStopCode = 18;
constexpr int32_t kStreamWorkerStopCode = 9;

// Start a worker and wait until its thread runs; 1.
int Eng_StartSoundWorker();
int Eng_StartStreamWorker();
// Copy a command into the worker's next slot (nothing when the worker does not run).
void Eng_PostSoundWorkerCommand(const SAudioWorkerCommand& command);
void Eng_PostStreamWorkerCommand(const SAudioWorkerCommand& command);
// Post the stop command and wait for the thread to end (nothing when it does not run).
void Eng_StopSoundWorker();
void Eng_StopStreamWorker();
// Completion notices of the streamed-audio players (WM_USER + 1); the list is empty in this game.
void Eng_OnStreamEvent();
// The workers' thread functions: serve the queue until the stop command.
void Eng_SoundWorkerMain();
void Eng_StreamWorkerMain();
// Worker threads running now.
int Eng_GetRunningAudioWorkerCount();
