// The save file user.dat: three save slots and the account-wide block, read into and written from
// the save image g_SaveData (shell/save_data.h). Layout, keys and migrations: docs/save_file.md.
//
// Every write is atomic: the new file is written beside the old one, flushed to disk and renamed
// over it, so a crash leaves the old file or the new one, never a part. A file written by a newer
// release is refused with a message and never overwritten. A short or inconsistent file is
// treated as damaged: nothing beyond its end is read and no count or id from it indexes a table.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "shell/base/save_backup.h"
#include "shell/base/user_folder.h"
#include "shell/save_data.h"
#include "shell/daily_challenge_slots.h"

class CSaveReader;
class CSaveWriter;

// The 92-byte slot header, kept as stored so that carried-over slots keep their bytes.
struct SSaveSlotHeader {
    uint8_t bytes[92] = {};

    int32_t I32(int offset) const;
    void SetI32(int offset, int32_t value);
    int32_t Version() const { return I32(0); }
    bool Used() const { return bytes[4] != 0; }
    void SetUsed(bool used) { bytes[4] = used ? 1 : 0; }
    const uint8_t* Name() const { return bytes + 5; }
    int32_t StartingUnit() const { return I32(20); }
    int32_t Reserved() const { return I32(24); }
    int32_t MaskWord() const { return I32(28); }
    uint8_t MaskByte() const { return bytes[32]; }
    int32_t Stars() const { return I32(36); }         // unmasked in a read header
    int32_t OwnedCount() const { return I32(40); }    // unmasked in a read header
    int32_t ObtainedCount() const { return I32(44); }
    int32_t StageCount() const { return I32(48); }
    int32_t MatchesPlayed() const { return I32(52); }
    SPlayTime PlayTime() const;
};

// An owned-card entry (8 bytes) or an obtained-card entry (16 bytes) as stored; the card id is
// unmasked in a full read and masked in a raw read.
struct SOwnedCardEntry {
    uint8_t bytes[8] = {};
    int32_t CardId() const;
    void SetCardId(int32_t id);
};
struct SObtainedCardEntry {
    uint8_t bytes[16] = {};
    int32_t CardId() const;
    void SetCardId(int32_t id);
    int32_t Word(int index) const; // 0 card id, 1 countdown, 2 value
    void SetWord(int index, int32_t value);
};
struct SOldStageClear {
    int32_t stageId = 0;
    uint8_t cleared = 0;
};

// One slot's sections as read from the file.
struct SSaveSlotData {
    SSaveSlotHeader header;
    std::vector<SOwnedCardEntry> owned;
    std::vector<SObtainedCardEntry> obtained;
    std::vector<SOldStageClear> oldStages;
    std::vector<SStageProgress> stages;
    std::vector<SUnitDeckRecord> decks;
    int32_t profile[9] = {2, 0, 0, -1, -1, 0, -1, -1, -1};
    std::vector<SUnitLook> looks;
    std::vector<SUnitLookSet> lookSets;
};

struct SSaveFileSlots {
    SSaveSlotData slots[kSaveSlots];
};

// The save files live in g_SaveFolder (shell/user_folder.h). The documents folder for the backups
// is found from XDG_DOCUMENTS_DIR, else $HOME/Documents.
// The texts of the newer-file message: 849 the caption, 850 the message (replaced by the start-up's
// error text table; the defaults are used when an id is missing).
extern std::map<int, std::string> g_SaveErrorTexts;
// Called when a file from a newer release is met: shows the message and ends the program. Tests
// replace it (it must not return to the save code, or the save code stops after it returns).
using SaveTooNewFn = void (*)(const std::string& message, const std::string& caption);
extern SaveTooNewFn g_SaveTooNewHandler;

// Reads the whole file: the three slots (header words and card ids unmasked, looks corrected) and
// the shared block into g_SaveData. A missing file gives three empty slots. Makes the version
// backups of an older file. Always true; a newer file ends the program.
bool Game_ReadSaveFile(SSaveFileSlots& out);
// The writer's read: the three slots exactly as stored (masked), the same gates, nothing applied.
// Without a file, three empty slots. False when the file exists but is damaged or newer.
bool Game_ReadSaveSlotsRaw(SSaveFileSlots& out);
// The three headers only (unmasked), for the slot-select screen. Without a file: three empty
// headers and the shared block reset to its no-file state.
bool Game_ReadSaveSlotHeaders(SSaveSlotHeader (&headers)[kSaveSlots]);
// Copies a used slot into g_SaveData; false (nothing changed) for an empty slot.
bool Game_ApplySaveSlot(int slot, const SSaveSlotData& data);
bool Game_LoadSaveSlot(int slot);
// Loading the last slot and completing a load (the main menu's figure, the colour grants, the
// backup): frontend/save_slot_load.h.
// Writes g_SaveData into the slot (user.bak with the backup flag), carrying the other slots over,
// then copies the file into the backup folder. False when nothing could be written.
bool Game_WriteSaveFile(int slot, bool toBackup);

// The stored form of the image's slot under the given masks: the header (version from
// SaveVersion, used, counts, play time as in the image), card entries masked with check bytes,
// stages, decks, profile words, looks and look sets with their pets.
SSaveSlotData Game_MakeStoredSlot(const SSaveData& image, int32_t maskWord, uint8_t maskByte);
// The whole file from three stored slots and the shared block, laid out for V = the highest
// version among the used slots. The game always writes the current version; the tests also write
// older layouts with it (with `withMarker` false for files from before the marker byte).
std::string Game_EncodeSaveFile(const SSaveFileSlots& stored, const SSaveData& shared,
                                const SDailyChallenge (&challenges)[3], uint8_t fileMask, bool withMarker = true);

// Decodes file bytes into the three slots (raw: as stored) without applying anything to the image
// or the events: for tools, tests and the fuzz target.
enum class ESaveDecode { Ok, Damaged, TooNew };
ESaveDecode Game_DecodeSaveFile(const std::string& bytes, bool raw, SSaveFileSlots& out);

// Item S34, the co-op saved-deck grid.
void Game_ReadUnitDeckGrid(CSaveReader& file, int version, SSaveData& target);
void Game_WriteUnitDeckGrid(CSaveWriter& file, const SSaveData& source);
