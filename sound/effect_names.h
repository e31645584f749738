// The effect slots' clip names and the announcer packs' files.
#pragma once

constexpr int kEffectSlotCount = 152;
constexpr int kFirstAnnouncerSlot = 74; // slots from here on follow the voice volume
constexpr int kFirstPreviewSlot = 101;  // 101 + p: the title clip of announcer pack p
constexpr int kAnnouncerPackCount = 36;

// Pack files by system sound setting: 0..3 the built-in announcers, 4 + i the pack of voice i.
extern const char* const g_AnnouncerPacks[kAnnouncerPackCount];
// The clip name of each slot (null for slots without a fixed clip: 0, 3 and the previews, which
// all load "title.wav" of their own pack).
extern const char* const g_EffectClipNames[kEffectSlotCount];
